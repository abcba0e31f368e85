#pragma once

#include "librarian/rackhold/RackholdSession.h"

#include <functional>

class RackholdAudition;
class RackholdExportFlow;
class RackholdImportFlow;
class RackholdSlotEdits;
class RackholdTransfers;

/** The flows the slot menu's items run, and the few the window keeps. */
struct RACKHOLD_SLOT_MENU_TARGETS
{
    RackholdSlotEdits& edits;
    RackholdTransfers& transfers;
    RackholdImportFlow& import;
    RackholdExportFlow& exports;
    RackholdAudition& audition;
    std::function<void()> selectAll;
    /** Opens the in-place rename; false when it did not. */
    std::function<bool()> startRename;
    std::function<void()> loadSelectedPreset;
    /** Escape: the window closes (after its questions). */
    std::function<void()> close;
    /** While a job or an IR import runs the keys do nothing. */
    std::function<bool()> busy;
    /** F3: the search field takes the keys, with Shift the browser's search. */
    std::function<void (bool browser)> focusSearch;
};

/** The slot list's context menu and its keys: which of the tab's items can be chosen for
    the selection as it stands, and what each one does. Owned by the librarian window,
    which shows the menu; message thread. */
class RackholdSlotMenuFlow
{
public:
    RackholdSlotMenuFlow (const RACKHOLD_FLOW_CONTEXT& context, RACKHOLD_SLOT_MENU_TARGETS targets)
        : m_context (context), m_targets (std::move (targets)) {}

    /** The menu of the current tab as shown (ids, 0 for a separator). */
    juce::Array<int> Items() const;
    /** Whether an item (its command id) can be chosen now. */
    bool IsItemEnabled (int id) const;
    /** Carries out an item; false when the rename editor opened. */
    bool Run (int id);
    /** The window's keys (no rename open): Escape, Delete, F2, F3 and the Ctrl letters of
        the items; false for a key that is none of them. */
    bool HandleKey (const juce::KeyPress& key);

private:
    bool IsSelectionQueryable() const;
    bool IsSelectionOneRun() const;
    int CountSelectedEmpty() const;

    RACKHOLD_FLOW_CONTEXT m_context;
    RACKHOLD_SLOT_MENU_TARGETS m_targets;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (RackholdSlotMenuFlow)
};
