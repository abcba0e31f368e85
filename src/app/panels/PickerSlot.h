#pragma once

#include "app/panels/PanelSlot.h"
#include "editor/EditorPicker.h"

#include <vector>

/** The shared picker over the main content (the block editor reaches the same window
    as its EditorPicker, with the same bank records). Close is its ClosePicker; the
    result reaches the listener as a change message from GetChangeBroadcaster(). */
class PickerSlot : public DialogSlot
{
public:
    virtual void ShowPicker (juce::ChangeListener* listener, const std::vector<SLC_ITEM>& items,
                             const std::vector<PICKER_BANK>& banks, int value, bool presetsMode,
                             const juce::String& searchText) = 0;
    /** 0 none, 1 closed, 2 chosen, 3 refresh, 4 manage. */
    virtual int GetResult (int& firstItem) = 0;
    virtual bool IsPinned() = 0;
    virtual bool IsSortAlphaOn() = 0;
    virtual bool IsPedlBankOn() = 0;
    virtual void SetEnabledAll (bool on) = 0;
    virtual void ShowManageButton (bool on) = 0;
    virtual void ShowSaveCancelButtons (bool on) = 0;
    virtual void ShowRefreshButton (bool on) = 0;
    virtual void ShowSortAlphaButton (bool show, bool on) = 0;
    virtual void ShowPedlBankButton (bool show, bool on) = 0;
    /** argb 0: the default title colour. */
    virtual void SetTitle (bool show, const juce::String& text, juce::uint32 argb) = 0;
    virtual void SetColorAssignMode (bool on, int kind) = 0;
};

/** Holds the slot until the panel lands: no component, every call ignored. Tests
    derive their fakes from it. */
class PickerPlaceholder : public PickerSlot
{
public:
    PickerPlaceholder() = default;
    juce::Component* GetComponent() override { return nullptr; }
    void Close() override {}
    void ShowPicker (juce::ChangeListener*, const std::vector<SLC_ITEM>&, const std::vector<PICKER_BANK>&, int,
                     bool, const juce::String&) override {}
    int GetResult (int&) override { return 0; }
    bool IsPinned() override { return false; }
    bool IsSortAlphaOn() override { return false; }
    bool IsPedlBankOn() override { return false; }
    void SetEnabledAll (bool) override {}
    void ShowManageButton (bool) override {}
    void ShowSaveCancelButtons (bool) override {}
    void ShowRefreshButton (bool) override {}
    void ShowSortAlphaButton (bool, bool) override {}
    void ShowPedlBankButton (bool, bool) override {}
    void SetTitle (bool, const juce::String&, juce::uint32) override {}
    void SetColorAssignMode (bool, int) override {}

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PickerPlaceholder)
};
