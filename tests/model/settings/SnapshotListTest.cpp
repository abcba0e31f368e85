/*
 * Checks that a snapshot list shows its newest entry at row 0, while the number in the menu text
 * counts up from the oldest entry.
 */
#include "model/settings/SnapshotList.h"

#include "core/PackShorts.h"

#include <gtest/gtest.h>



TEST (SnapshotList, NewestComesFirstAndCarriesTheHighestNumber)
{
    SnapshotList list;
    list.Add ("a", "/p/a.syx");
    list.Add ("b", "/p/b.syx");
    list.Add ("c", "/p/c.syx");
    juce::String text;
    ASSERT_TRUE (list.GetName (0, text));
    EXPECT_EQ (text, "c");
    EXPECT_FALSE (list.GetPath (3, text));

    juce::StringArray texts;
    for (const auto& entry : list.GetMenuEntries (4100, false))
    {
        texts.add (entry.text);
        EXPECT_FALSE (entry.enabled);
    }
    EXPECT_EQ (texts, juce::StringArray ({ "3: c", "2: b", "1: a" }));
    EXPECT_EQ (list.GetMenuEntries (4100, true)[1].id, PackShorts (4100, 1));

    // The rows are c, b, a, so removing row 1 drops b; a moves up to row 1 and row 2 no longer
    // exists.
    EXPECT_TRUE (list.Remove (1));
    EXPECT_FALSE (list.Remove (2));
    list.GetName (1, text);
    EXPECT_EQ (text, "a");
}
