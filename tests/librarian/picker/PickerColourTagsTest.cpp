/*
 * Checks how PickerColourTags marks items with colours, saves a colour under the item's name and
 * kind of list, and filters by colour. SetMode chooses the kind and has to come first, because
 * saved colours are shown, and the filter takes effect, while tagging is on.
 */
#include "librarian/picker/PickerColourTags.h"

#include "model/settings/ColorAssignments.h"

#include <gtest/gtest.h>

namespace
{
SLC_ITEM Item (int id, const char* name)
{
    SLC_ITEM item;
    item.id = id;
    item.name = name;
    return item;
}

constexpr juce::uint32 kRed = 0xffff0000, kNumber = 0xff00ff00;
} // namespace

TEST (PickerColourTags, AColourGivenIsSavedForTheNameAndShownOnlyWhileTaggingTheSameKind)
{
    ColorAssignments saved;
    PickerColourTags tags (&saved);
    EXPECT_TRUE (tags.SetMode (true, 2));
    std::vector<SLC_ITEM> items { Item (5, "Lead"), Item (0x10005, "Lead 2"), Item (6, "Clean") };
    // 0x20005 has the low 16 bits 5, as have 5 and 0x10005, so the first two items are tagged and
    // item 6 is not.
    tags.Assign (items, 0x20005, kRed, kNumber);
    EXPECT_TRUE (items[0].numberMarker && items[0].hasNumberColour);
    EXPECT_TRUE (items[1].numberMarker) << "ids are matched on their low 16 bits";
    EXPECT_FALSE (items[2].numberMarker);
    EXPECT_EQ ((juce::uint32) saved.GetColor (2, "Lead"), kRed);
    EXPECT_EQ (saved.GetColor (3, "Lead"), 0);

    std::vector<SLC_ITEM> fresh { Item (1, "Lead"), Item (2, "Clean") };
    tags.ShowSaved (fresh, kNumber);
    EXPECT_EQ (fresh[0].numberMarkerColour, juce::Colour (kRed));
    EXPECT_EQ (fresh[0].numberColour, juce::Colour (kNumber));
    // An item without a saved colour still gets a marker while tagging, but no number colour.
    EXPECT_TRUE (fresh[1].numberMarker);
    EXPECT_FALSE (fresh[1].hasNumberColour);

    EXPECT_TRUE (tags.SetMode (true, 3));
    tags.ShowSaved (fresh, kNumber);
    EXPECT_FALSE (fresh[0].hasNumberColour) << "another kind of list has its own colours";
    EXPECT_TRUE (tags.SetMode (false, 3));
    tags.ShowSaved (fresh, kNumber);
    EXPECT_FALSE (fresh[0].numberMarker);
    // Repeating the current mode and kind returns false; the calls above each changed one of them
    // and returned true.
    EXPECT_FALSE (tags.SetMode (false, 3));
}

TEST (PickerColourTags, TheFilterLastsUntilTheModeChangesAndAppliesOnlyWhileTagging)
{
    PickerColourTags tags (nullptr);
    tags.SetFilter (kRed);
    EXPECT_EQ (tags.ViewFilter(), 0u);
    tags.SetMode (true, 1);
    EXPECT_EQ (tags.GetFilter(), 0u) << "entering the mode drops the filter";
    tags.SetFilter (kRed);
    EXPECT_EQ (tags.ViewFilter(), kRed);
    // With kRed as the filter, an item given kRed stays in view, and one given 0 drops out.
    EXPECT_FALSE (tags.AssignmentLeavesFilter (kRed));
    EXPECT_TRUE (tags.AssignmentLeavesFilter (0));
    std::vector<SLC_ITEM> items { Item (1, "Lead") };
    tags.Assign (items, 1, kRed, kNumber);   // nothing to save to
    EXPECT_TRUE (items[0].numberMarker);
}
