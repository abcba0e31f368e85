#pragma once

#include "librarian/rackhold/RackholdSession.h"

#include <functional>

class BrowserListComponent;

/** The Browser menu command that chooses an audition scratchpad (0-15). */
int GetScratchpadCommand (int index);

/** The Browser menu's commands over the computer browser pane: folders and banks opened,
    favourites marked, entries selected, cleared and sorted, the audition switched and its
    scratchpad chosen, and the states the menu shows. Each does nothing without the pane.
    Owned by the librarian window, which gives it the pane once built; message thread. */
class RackholdBrowserCommands
{
public:
    /** `toggleBrowser` shows or hides the pane; `showAutoAudition` sets the window's button. */
    RackholdBrowserCommands (const RACKHOLD_FLOW_CONTEXT& context, std::function<void()> toggleBrowser,
                             std::function<void (bool)> showAutoAudition)
        : m_context (context), m_toggleBrowser (std::move (toggleBrowser)), m_showAutoAudition (std::move (showAutoAudition)) {}

    void SetBrowser (BrowserListComponent* browser) { m_browser = browser; }

    /** Carries out a command of the Browser menu (2200-2224, 2230, 2231, 2497-2508); false
        for an id that is not one. */
    bool Run (int commandId);
    void OpenBrowserFolder (const juce::StringArray& folders, bool append);
    void OpenCabBank();
    void SaveCabBankAs();
    void ShowInFolder();
    void SetShowOnlyFavorites (bool on);
    /** 1 mark, 0 unmark, 2 toggle the selected entries. */
    void MarkFavorites (int mode);
    void ClearFavorites();
    /** 1 all, 0 none, -1 inverse. */
    void SelectBrowserItems (int how);
    void ClearBrowserEntries (bool all);
    /** 1 alphabetical, 2 order added, 3 date, 4 file name. */
    void SortBrowser (int mode);
    /** Forced off on the NAM tab of a device that cannot install models. */
    void SetAutoAudition (bool on);
    /** 0-15. */
    void AuditionToScratchpad (int index);
    void ShowAuditionHelp();

    int GetBrowserItemCount (bool selectedOnly) const;
    bool IsShowOnlyFavorites() const;
    bool CanAudition() const;
    bool IsAutoAudition() const;
    int GetAuditionScratchpad() const;
    /** The last sort's mode while the browser holds as many entries as it did then, else 0. */
    int GetSortMode() const;
    /** " Scratchpad n" of the audition target, n counted from 1. */
    juce::String GetScratchpadText() const;

private:
    RACKHOLD_FLOW_CONTEXT m_context;
    std::function<void()> m_toggleBrowser;
    std::function<void (bool)> m_showAutoAudition;
    BrowserListComponent* m_browser = nullptr;
    int m_sortMode = 0, m_sortCount = -1;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (RackholdBrowserCommands)
};
