/*
 * Takes the place of the shared picker popup and keeps everything a control passes to it in public
 * fields for the test to inspect. A typical run goes from ShowPicker, which stores the content and
 * the listener, to Announce or AnnounceChosen, which set the result and call the listener, which
 * then reads the result through GetResult or GetResultItems. The mode setters only store their
 * arguments, and ShowPicker does not reset them, so a mode set before showing is still in force
 * afterwards.
 */
#pragma once

#include "editor/EditorPicker.h"

#include <vector>

// Records what a control asks of the shared picker and answers with a scripted result;
// Announce sends the change message a real picker sends when the user acts. Like the real
// one, showing keeps only the given listener and closing lets it go.
class FakeEditorPicker final : public EditorPicker
{
public:
    void ShowPicker (juce::ChangeListener* newListener, const std::vector<SLC_ITEM>& newItems,
                     const std::vector<PICKER_BANK>& newBanks, int value, bool presets,
                     const juce::String& search) override
    {
        listener = newListener;
        // The previous control must be detached first, or it would also be told of results meant
        // for the new one. With a null listener the picker still counts as shown, but an
        // announcement reaches nobody.
        broadcaster.removeAllChangeListeners();
        if (listener != nullptr)
            broadcaster.addChangeListener (listener);
        items = newItems;
        banks = newBanks;
        currentValue = value;
        presetsMode = presets;
        searchText = search;
        visible = true;
        ++shows;
    }
    int GetResult (int& firstItem) override
    {
        firstItem = resultItem;
        return result;
    }
    // Moves the current value without a change message; only the Announce methods notify.
    void SelectItem (int number) override { currentValue = number; }
    void ClosePicker() override
    {
        // Listeners go, but the items, search text and last result stay readable after closing. Of
        // the texts only the list title is cleared; the one given to SetTitle is kept in
        // `pickerTitle`.
        broadcaster.removeAllChangeListeners();
        listener = nullptr;
        visible = false;
        title = {};
        ++closes;
    }
    juce::String GetSearchText() override { return searchText; }
    void SetSearchPlaceholder (const juce::String& text) override { placeholder = text; }
    void ShowManageButton (bool show) override { manageButton = show; }
    void SetColorAssignMode (bool on, int kind) override
    {
        colourAssign = on;
        colourKind = kind;
    }
    void ShowColumnDividers (bool show) override { columnDividers = show; }
    void ShowJumpButtons (bool show) override { jumpButtons = show; }
    void SetListTitle (const juce::String& text) override { title = text; }
    void SetPinned (bool on) override { pinned = on; }
    bool IsPinned() override { return pinned; }
    juce::ChangeBroadcaster& GetBroadcaster() override { return broadcaster; }
    void SetAutoColumnLayout (bool on) override { autoColumns = on; }
    void ShowRefreshButton (bool show) override { refreshButton = show; }
    void SetSortFilter (const PICKER_SORT_FILTER& sortFilter) override
    {
        sortNames = sortFilter.sortNames;
        filterNames = sortFilter.filterNames;
    }

    void SetTitle (bool show, const juce::String& text, juce::uint32 argb) override
    {
        titleShown = show;
        pickerTitle = text;
        titleColour = argb;
    }
    void SetSearchMode (int mode, juce::uint32 markArgb) override
    {
        searchMode = mode;
        searchMark = markArgb;
    }
    void ShowSaveCancelButtons (bool show) override { saveCancelButtons = show; }
    void SetMultiSelectEnabled (bool on) override { multiSelect = on; }
    void SetRenameEnabled (bool on) override { renameEnabled = on; }
    int GetResultItems (juce::Array<int32_t>& chosen) override
    {
        // Without a multiple selection the base class answers, so a plain Announce also works for
        // controls that read their results as a list.
        if (chosenItems.isEmpty())
            return EditorPicker::GetResultItems (chosen);
        // The selection is handed over only with RESULT_CHOSEN; with another result the caller
        // gets an empty list, not the stale numbers.
        chosen = result == RESULT_CHOSEN ? chosenItems : juce::Array<int32_t>();
        return result;
    }

    /** The user acted: the result is read back in the change callback, at once. */
    void Announce (int newResult, int item = 0)
    {
        result = newResult;
        resultItem = item;
        // A selection left from an earlier AnnounceChosen would otherwise make GetResultItems
        // return the old items instead of this one.
        chosenItems.clear();
        // The listener runs inside this call, so all result fields have to be set before it. JUCE
        // expects it on the message thread.
        broadcaster.sendSynchronousChangeMessage();
    }
    /** The user selected these items and pressed Save. */
    void AnnounceChosen (const juce::Array<int32_t>& numbers)
    {
        result = RESULT_CHOSEN;
        // The first number also serves callers that read a single item: { 7, 9 } gives 7, and an
        // empty selection gives -1.
        resultItem = numbers.isEmpty() ? -1 : numbers[0];
        chosenItems = numbers;
        broadcaster.sendSynchronousChangeMessage();
    }

    juce::ChangeBroadcaster broadcaster;
    juce::ChangeListener* listener = nullptr;
    std::vector<SLC_ITEM> items;
    std::vector<PICKER_BANK> banks;
    int currentValue = -1;
    bool presetsMode = false;
    juce::String searchText, placeholder, title;
    bool visible = false, pinned = false;
    bool manageButton = false, columnDividers = false, jumpButtons = false, autoColumns = false;
    bool refreshButton = true, colourAssign = false;
    bool saveCancelButtons = false, renameEnabled = false, multiSelect = false;
    juce::Array<int32_t> chosenItems;
    int colourKind = -1;
    bool titleShown = false;
    juce::String pickerTitle;
    juce::uint32 titleColour = 0, searchMark = 0;
    int searchMode = 0;
    juce::StringArray sortNames, filterNames;
    int result = RESULT_NONE, resultItem = 0;
    int shows = 0, closes = 0;
};
