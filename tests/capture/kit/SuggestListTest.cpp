/*
 * Exercises a suggestion list placed in a plain parent component, without a window. Keys go in
 * through HandleKey, whose result says whether the list used the key, and a click goes straight to
 * mouseDown. Picks come back as row indices through onPick, which is assigned before Show in the
 * tests that check picks. Each test builds its own Tab, so no highlight or visibility carries
 * over.
 */
#include "capture/kit/SuggestList.h"
#include "support/MouseEvents.h"

#include <gtest/gtest.h>

namespace
{
const juce::KeyPress kDown (juce::KeyPress::downKey), kUp (juce::KeyPress::upKey),
    kReturn (juce::KeyPress::returnKey), kEscape (juce::KeyPress::escapeKey), kTab (juce::KeyPress::tabKey);

struct Tab
{
    Tab()
    {
        parent.setBounds (0, 0, 400, 500);
        editor.setBounds (20, 40, 200, 30);
        parent.addAndMakeVisible (editor);
    }
    juce::Component parent;
    juce::TextEditor editor;
    ncu::SuggestList list; // declared last: goes first, while the editor still exists
};

TEST (SuggestList, ArrowKeysWrapAndReturnPicks)
{
    Tab tab;
    std::vector<int> picks;
    tab.list.onPick = [&] (int i) { picks.push_back (i); };
    tab.list.Show (tab.editor, tab.parent, "am", { "Amp one", "Clean", "Cam" }, {});
    ASSERT_TRUE (tab.list.isVisible());
    std::vector<int> seen;
    for (int i = 0; i < 4; ++i)
    {
        EXPECT_TRUE (tab.list.HandleKey (kDown));
        seen.push_back (tab.list.GetHighlighted());
    }
    // Show leaves no row highlighted, so the first Down lands on 0 and the fourth wraps from 2
    // back to 0.
    EXPECT_EQ (seen, (std::vector<int> { 0, 1, 2, 0 }));
    EXPECT_TRUE (tab.list.HandleKey (kReturn));
    EXPECT_EQ (picks, std::vector<int> { 0 });
    EXPECT_FALSE (tab.list.isVisible());
    // The pick closed the list, and a closed list lets the keys through.
    EXPECT_FALSE (tab.list.HandleKey (kDown));

    tab.list.Show (tab.editor, tab.parent, "", { "A", "B", "C" }, {});
    // Up without a highlight starts from the end: row 2 of three.
    EXPECT_TRUE (tab.list.HandleKey (kUp));
    EXPECT_EQ (tab.list.GetHighlighted(), 2);
}

TEST (SuggestList, ReturnWithoutHighlightAndTabPassOnEscapeOnlyCloses)
{
    Tab tab;
    int picks = 0;
    tab.list.onPick = [&] (int) { ++picks; };
    tab.list.Show (tab.editor, tab.parent, "", { "A", "B" }, "Search for more");
    // Two items plus the extra row.
    EXPECT_EQ (tab.list.GetRowCount(), 3);
    EXPECT_FALSE (tab.list.HandleKey (kReturn));
    EXPECT_FALSE (tab.list.HandleKey (kTab));
    // Down with Shift held is not taken as a plain Down.
    EXPECT_FALSE (tab.list.HandleKey (juce::KeyPress (juce::KeyPress::downKey, juce::ModifierKeys::shiftModifier, 0)));
    EXPECT_TRUE (tab.list.HandleKey (kEscape));
    EXPECT_FALSE (tab.list.isVisible());
    EXPECT_EQ (picks, 0);
}

TEST (SuggestList, OpensAboveNearTheBottomUnlessThereIsNoRoom)
{
    Tab tab;
    const juce::StringArray items { "A", "B", "C" }; // 130 px high
    tab.list.Show (tab.editor, tab.parent, "", items, {});
    // Opens 4 px under the editor: 40 + 30 + 4 = 74.
    EXPECT_EQ (tab.list.getBounds(), juce::Rectangle<int> (20, 74, 220, 130));
    tab.editor.setBounds (20, 420, 200, 30);
    tab.list.Show (tab.editor, tab.parent, "", items, {});
    // Below, the list would end at 454 + 130 = 584, past the parent's 500, so it opens above at
    // 286.
    EXPECT_EQ (tab.list.getY(), 420 - 4 - 130);
    tab.parent.setSize (400, 160);
    tab.editor.setBounds (20, 100, 200, 30);
    tab.list.Show (tab.editor, tab.parent, "", items, {});
    // Neither side fits: below would end at 264 of 160, above would start at -34. The list then
    // stays below, at 100 + 30 + 4.
    EXPECT_EQ (tab.list.getY(), 134);
}

TEST (SuggestList, ClickOnTheExtraRowPicksPastTheItems)
{
    Tab tab;
    int picked = -1;
    tab.list.onPick = [&] (int i) { picked = i; };
    tab.list.Show (tab.editor, tab.parent, "", { "A", "B" }, "More");
    // y 97 lies past the two item rows, so the index reported is 2, the number of items.
    tab.list.mouseDown (mouse::At (tab.list, 30.0f, 28.0f + 64.0f + 5.0f));
    EXPECT_EQ (picked, 2);
    EXPECT_FALSE (tab.list.isVisible());
}
} // namespace
