#include "editor/block/EditorBatchPicker.h"

#include "support/FakeEditorPicker.h"

#include <gtest/gtest.h>

namespace
{
struct Listener final : juce::ChangeListener
{
    // Asks for the result inside the callback, through a pointer that is not checked, so picker
    // must be set before the first broadcast.
    void changeListenerCallback (juce::ChangeBroadcaster*) override
    {
        result = picker->GetResultItems (chosen);
        ++calls;
    }
    ParamBatchPicker* picker = nullptr;
    // The filler -7 keeps an array that nobody touched from passing for an empty one.
    juce::Array<int32_t> chosen { -7 };
    int result = -1, calls = 0;
};

/** A picker that, like a single-choice list, reports only its first chosen item. */
struct SingleChoicePicker final : EditorPicker
{
    // Keeps the listener and ignores rows, banks and current value, because the tests set the
    // answer by hand.
    void ShowPicker (juce::ChangeListener* l, const std::vector<SLC_ITEM>&, const std::vector<PICKER_BANK>&, int,
                     bool, const juce::String&) override { broadcaster.addChangeListener (l); }
    // This single item is all the class reports, so the adapter has to build its list from it.
    int GetResult (int& first) override
    {
        first = item;
        return result;
    }
    void SelectItem (int) override {}
    // With the listeners gone, a broadcast after closing reaches nobody.
    void ClosePicker() override { broadcaster.removeAllChangeListeners(); }
    juce::String GetSearchText() override { return {}; }
    void SetSearchPlaceholder (const juce::String&) override {}
    void ShowManageButton (bool) override {}
    void SetColorAssignMode (bool, int) override {}
    void ShowColumnDividers (bool) override {}
    void ShowJumpButtons (bool) override {}
    void SetListTitle (const juce::String&) override {}
    void SetPinned (bool) override {}
    bool IsPinned() override { return false; }
    juce::ChangeBroadcaster& GetBroadcaster() override { return broadcaster; }

    juce::ChangeBroadcaster broadcaster;
    int result = EditorPicker::RESULT_NONE, item = -1;
};
} // namespace

TEST (EditorBatchPicker, SeveralChosenPresetsComeBackInTheirOrder)
{
    FakeEditorPicker shared;
    EditorBatchPicker picker (shared);
    Listener listener;
    listener.picker = &picker;
    picker.ShowPicker (&listener, std::vector<PICKER_ITEM> (20), {}, 3, true, {});
    picker.ShowSaveCancelButtons (true);
    picker.ShowManageButton (false);
    picker.ShowRefreshButton (false);
    picker.SetRenameEnabled (true);
    EXPECT_TRUE (shared.saveCancelButtons);
    EXPECT_FALSE (shared.manageButton);
    EXPECT_FALSE (shared.refreshButton);
    EXPECT_TRUE (shared.renameEnabled);
    EXPECT_TRUE (shared.multiSelect) << "several presets are selected before Save";
    EXPECT_EQ (shared.currentValue, 3);
    EXPECT_TRUE (shared.presetsMode);

    // 12, 4, 11 is in neither rising nor falling order, so any sorting on the way would show.
    shared.AnnounceChosen ({ 12, 4, 11 });
    EXPECT_EQ (listener.result, PICKER_CHOSEN);
    EXPECT_EQ (listener.chosen, juce::Array<int32_t> ({ 12, 4, 11 }));

    shared.Announce (EditorPicker::RESULT_CLOSED);
    // chosen still held three numbers before this call, so finding it empty shows that
    // GetResultItems clears the caller's array.
    EXPECT_EQ (listener.result, PICKER_CANCELLED);
    EXPECT_TRUE (listener.chosen.isEmpty()) << "cancel chooses nothing";
}

TEST (EditorBatchPicker, APickerOfOneChoiceGivesThatOne)
{
    struct Case
    {
        int result, item;
        juce::Array<int32_t> expected;
    };
    // The closed and refresh rows still carry item 9: the result code decides whether the item
    // counts at all.
    const Case cases[] = {
        { EditorPicker::RESULT_CHOSEN, 9, { 9 } },
        { EditorPicker::RESULT_CHOSEN, -1, {} }, // chosen, but nothing selected
        { EditorPicker::RESULT_CLOSED, 9, {} },
        { EditorPicker::RESULT_REFRESH, 9, {} },
    };
    for (const auto& c : cases)
    {
        // Declared before the adapter that is built on it, so it is also destroyed after it.
        SingleChoicePicker shared;
        EditorBatchPicker picker (shared);
        Listener listener;
        listener.picker = &picker;
        picker.ShowPicker (&listener, {}, {}, 0, true, {});
        shared.result = c.result;
        shared.item = c.item;
        // The synchronous form calls the listeners before it returns, so the checks below need no
        // message loop.
        shared.broadcaster.sendSynchronousChangeMessage();
        // The shared picker's code is expected to come through as the same number, so the PICKER_
        // and RESULT_ constants have to stay in step.
        EXPECT_EQ (listener.result, c.result);
        EXPECT_EQ (listener.chosen, c.expected) << c.result << " " << c.item;
    }
}

TEST (EditorBatchPicker, APresetRowKeepsItsTextsMarkAndRenameLimits)
{
    PICKER_ITEM plain;
    plain.number = 41;
    plain.text1 = "041";
    plain.text2 = "Lead";
    plain.justification1 = plain.justification2 = 33; // left, centred vertically
    plain.colourValid = true;                          // but no colour given to the name
    plain.renameMaxLength = 31;
    plain.renameCharacters = "abc ";

    auto marked = plain;
    // The value is too large for a positive int32_t, hence the cast; its bits are kept and come
    // back below as the same colour.
    marked.colour = (int32_t) 0xFF20C040;
    // text1 is still "041" here, so the empty number in the row comes from showNumber alone.
    // Justification 0 has to fall back to centred left, and a rename length of 0 with no
    // characters means no limits.
    auto unnumbered = plain;
    unnumbered.showNumber = false;
    unnumbered.justification2 = 0;
    unnumbered.renameMaxLength = 0;
    unnumbered.renameCharacters = {};

    const auto row = EditorBatchPicker::ToPickerItem (plain);
    EXPECT_EQ (row.id, 41);
    EXPECT_EQ (row.number, "041");
    EXPECT_EQ (row.name, "Lead");
    EXPECT_EQ (row.numberJustification, juce::Justification::centredLeft);
    EXPECT_FALSE (row.numberMarker) << "colour 0 is no mark";
    EXPECT_TRUE (row.hasRenameLimits);
    EXPECT_EQ (row.renameMaxLength, 31);
    EXPECT_EQ (row.renameAllowedCharacters, "abc ");

    const auto markedRow = EditorBatchPicker::ToPickerItem (marked);
    EXPECT_TRUE (markedRow.numberMarker);
    EXPECT_EQ (markedRow.numberMarkerColour, juce::Colour (0xFF20C040));

    const auto bare = EditorBatchPicker::ToPickerItem (unnumbered);
    EXPECT_TRUE (bare.number.isEmpty());
    EXPECT_EQ (bare.nameJustification, juce::Justification::centredLeft);
    EXPECT_FALSE (bare.hasRenameLimits);
}
