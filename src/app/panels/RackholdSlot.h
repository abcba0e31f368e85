#pragma once

#include "app/panels/PanelSlot.h"

/** The librarian (presets, cabs and NAM models). Its listener (the command target) is
    the adapter's to wire. */
class RackholdSlot : public PanelSlot
{
public:
    /** Closes the librarian when the device went away. */
    virtual void OnConnectionChanged (bool connected) = 0;
    /** The tick's handler. */
    virtual void RefreshAll() = 0;
    virtual void ProcessReplies() = 0;
    /** False when the user keeps a running transfer. */
    virtual bool CloseManager() = 0;
    /** 0 presets, 1 user cabs, 2 Plenix cabs, 3 NAM models. */
    virtual void ShowManager (int tab) = 0;
    virtual int GetBrowserItemCount (bool selectedOnly) = 0;
    virtual bool IsShowOnlyFavorites() = 0;
    virtual bool CanAudition() = 0;
    virtual bool IsAutoAudition() = 0;
    /** 0..15. */
    virtual int GetAuditionScratchpad() = 0;
    /** 1..4 while the list is as last sorted, else 0. */
    virtual int GetSortMode() = 0;
    /** A command of the Browser menu (its bridges); false for an id that is not one. */
    virtual bool RunBrowserCommand (int commandId) = 0;
    /** The current tab's audition help. */
    virtual void ShowAuditionHelp() = 0;
};

/** Holds the slot until the panel lands: no component, every call ignored. Tests
    derive their fakes from it. */
class RackholdPlaceholder : public RackholdSlot
{
public:
    RackholdPlaceholder() = default;
    juce::Component* GetComponent() override { return nullptr; }
    void OnConnectionChanged (bool) override {}
    void RefreshAll() override {}
    void ProcessReplies() override {}
    bool CloseManager() override { return true; }
    void ShowManager (int) override {}
    int GetBrowserItemCount (bool) override { return 0; }
    bool IsShowOnlyFavorites() override { return false; }
    bool CanAudition() override { return false; }
    bool IsAutoAudition() override { return false; }
    int GetAuditionScratchpad() override { return 0; }
    int GetSortMode() override { return 0; }
    bool RunBrowserCommand (int) override { return false; }
    void ShowAuditionHelp() override {}

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (RackholdPlaceholder)
};
