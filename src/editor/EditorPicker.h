#pragma once

#include "widgets/SlcItem.h"

#include <juce_events/juce_events.h>

#include <functional>
#include <vector>

/** What the picker's "Sort by" and "Filter" drop-downs offer and do. Empty names hide a
    drop-down; `compare` is negative when the first item goes first, `accept` keeps an
    item in the view, `onChoiceChanged` hears the user's new choice of either. */
struct PICKER_SORT_FILTER
{
    juce::StringArray sortNames;
    int sortIndex = 0;
    juce::StringArray filterNames;
    int filterIndex = 0;
    std::function<int (const SLC_ITEM& a, const SLC_ITEM& b, int sortIndex)> compare;
    std::function<bool (const SLC_ITEM& item, int filterIndex)> accept;
    std::function<void (int sortIndex, int filterIndex)> onChoiceChanged;
};

/** One bank of a picker list: its name and how many consecutive items it holds. */
struct PICKER_BANK
{
    juce::String name;
    int count = 0;
};

/** The shared picker of the main window, as the editor panels use it: a searchable list
    of numbered items in banks that announces the user's choice by change message (the
    sender is GetBroadcaster()). The librarian's picker window implements it; tests give
    a fake. Message thread. */
class EditorPicker
{
public:
    enum RESULT
    {
        RESULT_NONE = 0,
        RESULT_CLOSED = 1,
        RESULT_CHOSEN = 2,
        RESULT_REFRESH = 3,
        RESULT_MANAGE = 4
    };

    virtual ~EditorPicker() = default;

    virtual void ShowPicker (juce::ChangeListener* listener, const std::vector<SLC_ITEM>& items,
                             const std::vector<PICKER_BANK>& banks, int currentValue, bool presetsMode,
                             const juce::String& searchText) = 0;
    /** The result code; `firstItem` the number of the first chosen item. */
    virtual int GetResult (int& firstItem) = 0;
    /** Selects the item with that number and keeps it as the current value. */
    virtual void SelectItem (int number) = 0;
    virtual void ClosePicker() = 0;
    virtual juce::String GetSearchText() = 0;
    virtual void SetSearchPlaceholder (const juce::String& text) = 0;
    virtual void ShowManageButton (bool show) = 0;
    virtual void SetColorAssignMode (bool on, int kind) = 0;
    virtual void ShowColumnDividers (bool show) = 0;
    virtual void ShowJumpButtons (bool show) = 0;
    virtual void SetListTitle (const juce::String& title) = 0;
    virtual void SetPinned (bool pinned) = 0;
    virtual bool IsPinned() = 0;
    virtual juce::ChangeBroadcaster& GetBroadcaster() = 0;

    // Presentation options the drop-downs set; a picker without them ignores them.
    virtual void SetAutoColumnLayout (bool) {}
    virtual void ShowRefreshButton (bool) {}
    virtual void SetSortFilter (const PICKER_SORT_FILTER&) {}
    /** A title above the list (argb 0: the skin's colour). */
    virtual void SetTitle (bool /*show*/, const juce::String& /*text*/, juce::uint32 /*argb*/) {}
    /** Mode 1: typing marks the matching items in `markArgb` instead of hiding the others. */
    virtual void SetSearchMode (int /*mode*/, juce::uint32 /*markArgb*/) {}

    // Choosing several items (Set In Multiple Presets): the Save and Cancel buttons
    // confirm the selection, and the user may rename items in place.
    virtual void ShowSaveCancelButtons (bool) {}
    /** Shift-click selects a range, Ctrl-click adds or removes one item. */
    virtual void SetMultiSelectEnabled (bool) {}
    virtual void SetRenameEnabled (bool) {}
    /** The result code and the numbers of every chosen item, in list order. A picker
        that only lets the user choose one item gives that one. */
    virtual int GetResultItems (juce::Array<int32_t>& items)
    {
        items.clear();
        int first = -1;
        const int result = GetResult (first);
        if (result == RESULT_CHOSEN && first >= 0)
            items.add (first);
        return result;
    }
};
