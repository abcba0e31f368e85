/*
 * Tests a text entry that asks a provider for suggestions after a short wait and turns typed or
 * chosen values into chips. PickerRig's provider stores each query with its reply callback, so the
 * test decides when an answer arrives and how often. A test types, waits for the timer to stop,
 * calls a stored reply, and lets posted messages run before it checks the menu, the values and the
 * change count.
 */
#include "ui/SuggestPicker.h"
#include "ui/UiFixtures.h"
#include "widgets/PopupMenuSeam.h"

#include <gtest/gtest.h>

namespace
{
/** A picker whose provider only records its calls; the test replies. */
struct PickerRig
{
    PickerRig()
        : picker ("Tags", "Type to find tags...", [this] (const juce::String& query, ui::SuggestPicker::Reply reply) {
              // Both lists grow together, so replies[i] answers queries[i].
              queries.add (query);
              replies.push_back (std::move (reply));
          })
    {
        picker.setSize (600, 88);
        picker.onChange = [this] { ++changes; };
    }

    /** The editor reports the change through a posted message, which starts the wait. */
    void Type (const juce::String& text)
    {
        // The second argument makes the editor report the change. Tests that pass false alter the
        // text without starting a wait.
        picker.entry.setText (text, true);
        EXPECT_TRUE (uifix::Service::Settle());
    }
    /** The 250 ms wait, waited out. */
    bool Settle (size_t calls)
    {
        // The number of calls is a running total since the rig was made, so the second query of a
        // test waits for 2.
        return DispatchUntil ([&] { return ! picker.isTimerRunning() && replies.size() >= calls; });
    }

    juce::StringArray queries;
    std::vector<ui::SuggestPicker::Reply> replies;
    int changes = 0;
    // Declared last, so the lists and the counter its callbacks write to exist before it and
    // outlive it.
    ui::SuggestPicker picker;
};

juce::Array<ui::Suggestion> Two()
{
    juce::Array<ui::Suggestion> list;
    list.add ({ "blues", "12 tones" });
    // No detail, so its menu item shows the bare value with no padding after it.
    list.add ({ "fuzz", "" });
    return list;
}
} // namespace

TEST (UiSuggestPicker, DebounceAsksOncePerNewTrimmedQuery)
{
    PickerRig rig;
    rig.Type ("ab");
    ASSERT_TRUE (rig.Settle (1));
    // Both changes are queued before the wait can end: the query is "ab" again.
    rig.picker.entry.setText ("abc", true);
    rig.Type ("ab ");
    // Shows that typing did start a wait, so the unchanged list of queries below comes from
    // comparing the trimmed text and not from a missed change.
    ASSERT_TRUE (rig.picker.isTimerRunning());
    ASSERT_TRUE (DispatchUntil ([&] { return ! rig.picker.isTimerRunning(); }));
    ASSERT_TRUE (uifix::Service::Settle());
    EXPECT_EQ (rig.queries, juce::StringArray ({ "ab" }));

    rig.Type ("   ");
    ASSERT_TRUE (DispatchUntil ([&] { return ! rig.picker.isTimerRunning(); }));
    ASSERT_TRUE (uifix::Service::Settle());
    EXPECT_EQ (rig.queries.size(), 1);
    // Return on blank text adds no chip and reports no change.
    rig.picker.entry.onReturnKey();
    EXPECT_TRUE (rig.picker.values.isEmpty());
    EXPECT_EQ (rig.changes, 0);
}

TEST (UiSuggestPicker, ReturnAddsTheTrimmedTextOnceAndLetterCaseCounts)
{
    PickerRig rig;
    // " Fuzz " is trimmed and added, "Fuzz" is then a duplicate, and "fuzz" counts as a new value:
    // three returns, two changes. The entry is cleared each time, even for the duplicate.
    for (const char* text : { " Fuzz ", "Fuzz", "fuzz" })
    {
        rig.picker.entry.setText (text, false);
        rig.picker.entry.onReturnKey();
        EXPECT_TRUE (rig.picker.entry.isEmpty());
    }
    EXPECT_EQ (rig.picker.values, juce::StringArray ({ "Fuzz", "fuzz" }));
    EXPECT_EQ (rig.changes, 2);
    ASSERT_EQ (rig.picker.getChips().size(), 2u);
    // The chip shows the value, two spaces and a multiplication sign, given here as its UTF-8
    // bytes.
    EXPECT_EQ (rig.picker.getChips()[0]->getButtonText(), juce::String::fromUTF8 ("Fuzz  \xc3\x97"));
    EXPECT_EQ (rig.picker.getChips()[0]->getTooltip(), "Remove Fuzz");
    EXPECT_EQ (rig.picker.preferredHeight(), 88);

    // triggerClick posts the click, so the chip is removed only once the messages have run.
    rig.picker.getChips()[0]->triggerClick();
    ASSERT_TRUE (uifix::Service::Settle());
    EXPECT_EQ (rig.picker.values, juce::StringArray ({ "fuzz" }));
    EXPECT_EQ (rig.changes, 3);

    // Setting values from code does not call onChange, so the count stays at 3. Without chips
    // their row of 30 goes and the height falls from 88 to 58.
    rig.picker.setValues ({});
    EXPECT_EQ (rig.changes, 3);
    EXPECT_EQ (rig.picker.preferredHeight(), 58);
    EXPECT_TRUE (rig.picker.getChips().empty());
}

TEST (UiSuggestPicker, MenuItemsAndAChoiceAddAChip)
{
    PickerRig rig;
    rig.picker.setValues ({ "fuzz" });
    juce::StringArray items;
    std::vector<bool> enabled;
    int answer = 1;
    // Stands in for the menu on screen: it records the items and answers at once with the id in
    // answer, 1 for the first item and 2 for the second.
    PopupMenuSeam::ScopedAsyncPresenter presenter ([&] (const juce::PopupMenu& menu, const juce::PopupMenu::Options&, std::function<void (int)> done) {
        for (juce::PopupMenu::MenuItemIterator it (menu); it.next();)
        {
            items.add (it.getItem().text);
            enabled.push_back (it.getItem().isEnabled);
        }
        done (answer);
    });
    rig.Type ("bl");
    ASSERT_TRUE (rig.Settle (1));
    rig.replies[0] (Two());
    ASSERT_TRUE (DispatchUntil ([&] { return rig.picker.values.size() == 2; }));
    EXPECT_EQ (items, juce::StringArray ({ "blues   12 tones", "fuzz" }));
    // "fuzz" is already a value, so its item is listed but disabled.
    EXPECT_EQ (enabled, (std::vector<bool> { true, false }));
    EXPECT_EQ (rig.picker.values, juce::StringArray ({ "fuzz", "blues" }));
    EXPECT_EQ (rig.changes, 1);
    EXPECT_TRUE (rig.picker.entry.isEmpty());

    // A value chosen meanwhile adds nothing but still clears the entry; the query asks again.
    answer = 2;
    rig.Type ("bl");
    ASSERT_TRUE (rig.Settle (2));
    rig.replies[1] (Two());
    ASSERT_TRUE (DispatchUntil ([&] { return rig.picker.entry.isEmpty(); }));
    EXPECT_EQ (rig.changes, 1);
    EXPECT_EQ (rig.picker.values.size(), 2);
}

TEST (UiSuggestPicker, RepliesAfterMoreTypingOrAfterThePickerAreDropped)
{
    int menus = 0;
    PopupMenuSeam::ScopedAsyncPresenter presenter ([&] (const juce::PopupMenu&, const juce::PopupMenu::Options&, std::function<void (int)> done) {
        ++menus;
        // 0 is JUCE's result for a menu dismissed without a choice.
        done (0);
    });
    ui::SuggestPicker::Reply late;
    {
        PickerRig rig;
        rig.Type ("bl");
        ASSERT_TRUE (rig.Settle (1));
        // Changed silently, so no new wait starts; the reply to "bl" now finds other text in the
        // entry and opens no menu.
        rig.picker.entry.setText ("blu", false);
        rig.replies[0] (Two());
        ASSERT_TRUE (uifix::Service::Settle());
        EXPECT_EQ (menus, 0);
        rig.picker.entry.setText ("bl", false);
        // The text matches again, but an empty list opens no menu either.
        rig.replies[0] ({});
        ASSERT_TRUE (uifix::Service::Settle());
        EXPECT_EQ (menus, 0);
        // This copy outlives the rig, so calling it below reaches a picker that is already
        // destroyed and must do nothing.
        late = rig.replies[0];
    }
    late (Two());
    ASSERT_TRUE (uifix::Service::Settle());
    EXPECT_EQ (menus, 0);
}

TEST (UiSuggestPicker, LayoutOfCaptionEntryAndChips)
{
    PickerRig rig;
    rig.picker.setValues ({ "a first value wider than the picker", "second", "third" });
    // The chips have a single row. At 100 wide the first is cut to the full width and the others,
    // left without room, get width 0.
    rig.picker.setSize (100, 88);
    EXPECT_EQ (rig.picker.caption.getBounds(), juce::Rectangle<int> (0, 0, 100, 18));
    EXPECT_EQ (rig.picker.entry.getBounds(), juce::Rectangle<int> (0, 22, 100, 36));
    const auto& chips = rig.picker.getChips();
    EXPECT_EQ (chips[0]->getBounds(), juce::Rectangle<int> (0, 64, 100, 24));
    EXPECT_EQ (chips[1]->getWidth(), 0);
    EXPECT_EQ (chips[2]->getWidth(), 0);

    rig.picker.setValues ({ "ab", "cd" });
    rig.picker.setSize (300, 88);
    // A chip is its text plus 20 wide, and the next one starts 4 further on.
    const int w = ui::iconTextWidth (ui::makeFont (12.0f), chips[0]->getButtonText()) + 20;
    EXPECT_EQ (chips[0]->getBounds(), juce::Rectangle<int> (0, 64, w, 24));
    EXPECT_EQ (chips[1]->getX(), w + 4);
}
