/*
 * Checks the helpers that describe NAM models in a picker: type words and labels, sub-items with
 * icons, sorting, filtering, the remembered choice and the decoding of a slot record. Nearly all
 * the tests walk a table of cases, pass a row's inputs to one helper and print them when the
 * result differs. Icons are solid colours, so a result can be compared as a list of pixel values.
 * The sort and filter choice outlives the object it was read into, so the test that changes it
 * resets it before and after.
 */
#include "editor/controls/NamTypeHelpers.h"

#include <gtest/gtest.h>

#include <cstring>
#include <limits>

namespace
{
// Fills the whole 8 by 8 image, so the top-left pixel that EntryColour reads stands for all of it.
juce::Image Solid (juce::Colour colour)
{
    juce::Image image (juce::Image::ARGB, 8, 8, true);
    image.clear (image.getBounds(), colour);
    return image;
}

NAM_PICKER_SKIN Icons()
{
    NAM_PICKER_SKIN icons;
    // Size and spacing differ, so a helper that swapped them would fail the sub-item test.
    icons.iconSize = 14;
    icons.iconSpacing = 3;
    icons.icons[NAM_PICKER_SKIN::AMP] = Solid (juce::Colours::red);
    icons.icons[NAM_PICKER_SKIN::CAB] = Solid (juce::Colours::green);
    icons.icons[NAM_PICKER_SKIN::PEDAL] = Solid (juce::Colours::blue);
    icons.icons[NAM_PICKER_SKIN::OTHER] = Solid (juce::Colours::white);
    return icons;
}

// Which image an entry carries: the colour of its top-left pixel, or 0 for an empty entry.
juce::uint32 EntryColour (const OwnedDrawable& entry)
{
    // The cast gives null for an empty entry and for a drawable that is not an image, and both
    // read as 0. The four icon colours are opaque, so none of them can be mistaken for that 0.
    const auto* image = dynamic_cast<const juce::DrawableImage*> (entry.get());
    return image == nullptr ? 0u : image->getImage().getPixelAt (0, 0).getARGB();
}

// Puts the type in the first sub-item, where the sort and filter helpers are expected to find it.
SLC_ITEM Item (const juce::String& name, const juce::String& type)
{
    SLC_ITEM item;
    item.name = name;
    SLC_SUBITEM text;
    text.text = type;
    item.subItems.push_back (text);
    return item;
}
// Has no sub-item at all, unlike Item with an empty type, which has one holding an empty text. A
// comparison must not index into the list without looking at its size.
SLC_ITEM Untyped (const juce::String& name)
{
    SLC_ITEM item;
    item.name = name;
    return item;
}
} // namespace

TEST (NamTypeHelpers, TypeWordsMatchWholeWordsAcrossSeparatorRuns)
{
    // A run of separators counts as one, so "full--rig" matches "full-rig". A digit after the word
    // does not spoil a match ("amp2" has "amp"), but a letter on either side does ("camp",
    // "full_rigs").
    const struct { const char* text; const char* word; bool found; } cases[] = {
        { "full_rig", "full-rig", true }, { "Full Rig", "full-rig", true }, { "full--rig", "full-rig", true },
        { "fullrig", "full-rig", false }, { "amp_cab", "amp", true }, { "amp2", "amp", true },
        { "amp_pedal_cab", "amp", true }, { "amp_pedal_cab", "pedal", true }, { "ampcab", "amp", false },
        { "AMP", "amp", true }, { "camp", "amp", false }, { "", "amp", false }, { "full_rigs", "full-rig", false },
        { "a full rig x", "full-rig", true },
    };
    for (const auto& c : cases)
        EXPECT_EQ (ContainsTypeWord (c.text, c.word), c.found) << c.text << " / " << c.word;
}

TEST (NamTypeHelpers, TypeLabelsNormaliseCaseAndDashesButNotBlanks)
{
    // The label needs the whole type to match, not a word in it. Blanks are kept, so "amp cab" and
    // " amp" get the empty label although the word search above accepts "Full Rig" for "full-rig".
    const struct { const char* type; const char* label; } cases[] = {
        { "amp", "Amp Head - Requires Cabinet IR" }, { "Amp-Cab", "Amp+Cab - No IR Required" },
        { "amp_pedal_cab", "Full Rig - No IR Required" }, { "FULL-RIG", "Full Rig - No IR Required" },
        { "pedal", "Pedal" }, { "amp cab", "" }, { " amp", "" }, { "fuzz", "" }, { "", "" },
    };
    for (const auto& c : cases)
        EXPECT_EQ (GetNamTypeLabel (c.type), juce::String (c.label)) << c.type;
}

TEST (NamTypeHelpers, SubItemsCarryTheTypeAndItsIcons)
{
    const auto icons = Icons();
    const auto red = juce::Colours::red.getARGB(), green = juce::Colours::green.getARGB();
    const auto blue = juce::Colours::blue.getARGB(), white = juce::Colours::white.getARGB();
    // A recognised type fills three positions of span 1, with 0 for a gap: "amp_cab" gives red,
    // green, 0. An unknown or empty type gives one white icon spanning all three. A free slot
    // drops its type, so "amp" with occupied false yields no text and three gaps.
    const struct { const char* type; bool occupied; const char* text; std::vector<juce::uint32> colours; std::vector<int> spans; } cases[] = {
        { "amp_cab", true, "amp_cab", { red, green, 0 }, { 1, 1, 1 } },
        { " full_rig ", true, "full_rig", { red, green, blue }, { 1, 1, 1 } },
        { "amp_pedal_cab", true, "amp_pedal_cab", { red, green, blue }, { 1, 1, 1 } },
        { "fuzz", true, "fuzz", { white }, { 3 } },
        { "", true, "", { white }, { 3 } },
        { "amp", false, "", { 0, 0, 0 }, { 1, 1, 1 } },
    };
    for (const auto& c : cases)
    {
        SLC_SUBITEM text, iconItem;
        // Both sub-items start dirty. A helper that appended instead of replacing would leave one
        // icon too many and the old text.
        text.text = "stale";
        iconItem.icons.emplace_back();
        MakeNamTypeSubItems (c.type, c.occupied, icons, text, iconItem);
        EXPECT_EQ (text.text, juce::String (c.text)) << c.type;
        EXPECT_EQ (text.justification, juce::Justification::centredLeft);
        EXPECT_TRUE (text.icons.empty());
        std::vector<juce::uint32> colours;
        for (const auto& entry : iconItem.icons)
            colours.push_back (EntryColour (entry));
        EXPECT_EQ (colours, c.colours) << c.type;
        EXPECT_EQ (iconItem.spans, c.spans) << c.type;
        EXPECT_EQ (iconItem.iconSize, 14);
        EXPECT_EQ (iconItem.spacing, 3);
    }
}

TEST (NamTypeHelpers, AnOccupiedSlotWithoutAnOtherIconKeepsThreeEmptyPositions)
{
    auto icons = Icons();
    icons.icons[NAM_PICKER_SKIN::OTHER] = {};
    SLC_SUBITEM text, iconItem;
    MakeNamTypeSubItems ("fuzz", true, icons, text, iconItem);
    // Checked first because the loop below would pass on an empty list.
    ASSERT_EQ (iconItem.icons.size(), 3u);
    for (const auto& entry : iconItem.icons)
        EXPECT_FALSE (entry);
}

TEST (NamTypeHelpers, SortsPutFreeSlotsLastAndOrderWithoutCase)
{
    // Sort 0 ranks "b" and "a" equal, sort 1 goes by name and sort 2 by type, then by name: "beta"
    // and "Alpha" are both amps, so the names decide and the sign is 1. A missing type sorts
    // before "amp".
    const struct { SLC_ITEM a, b; int sort; int sign; } cases[] = {
        { Item ("b", "amp"), Item ("a", "pedal"), 0, 0 },
        { Item ("<EMPTY>", ""), Item ("zz", "amp"), 1, 1 },
        { Item ("zz", "amp"), Item ("<EMPTY>", ""), 1, -1 },
        { Item ("<EMPTY>", ""), Item ("<EMPTY>", ""), 2, 0 },
        { Item ("Crunch", "amp"), Item ("crunch", "pedal"), 1, 0 },
        { Item ("alpha", "amp"), Item ("Beta", "amp"), 1, -1 },
        { Item ("alpha", "pedal"), Item ("beta", "AMP"), 2, 1 },
        { Item ("beta", "amp"), Item ("Alpha", "Amp"), 2, 1 },
        { Item ("alpha", "amp"), Untyped ("beta"), 2, 1 },
    };
    for (const auto& c : cases)
    {
        const int result = CompareNamPickerItems (c.a, c.b, c.sort);
        // Reduces any result to -1, 0 or 1, since just the sign matters: 7 gives 1 - 0 = 1.
        EXPECT_EQ ((result > 0) - (result < 0), c.sign) << c.a.name << " / " << c.b.name << " sort " << c.sort;
    }
}

TEST (NamTypeHelpers, FiltersKeepTheirGearTypes)
{
    // Filter 0 keeps all of these rows, and a free slot passes no other. Filter 6 lies past the
    // six filter names and acts like 5, "Other".
    const struct { const char* name; const char* type; std::vector<int> keptBy; } cases[] = {
        { "<EMPTY>", "", { 0 } },
        { "a", "amp", { 0, 1 } },
        { "a", "Amp-Cab", { 0, 2 } },
        { "a", "full_rig", { 0, 3 } },
        { "a", "FULL-RIG", { 0, 3 } },
        { "a", "amp_pedal_cab", { 0, 3 } },
        { "a", "pedal", { 0, 4 } },
        { "a", "fuzz", { 0, 5, 6 } },
        { "a", "", { 0, 5, 6 } },
    };
    for (const auto& c : cases)
    {
        const auto item = Item (c.name, c.type);
        std::vector<int> keptBy;
        for (int filter = 0; filter <= 6; ++filter)
            if (FilterNamPickerItem (item, filter))
                keptBy.push_back (filter);
        EXPECT_EQ (keptBy, c.keptBy) << c.type;
    }
}

TEST (NamTypeHelpers, ThePickersChoiceIsRememberedForTheNextPickerUntilARestart)
{
    // Another test in the same process may have left a choice behind.
    ResetNamPickerChoice();
    PICKER_SORT_FILTER first;
    GetNamPickerSortFilter (first);
    EXPECT_EQ (first.sortNames, juce::StringArray ({ "Number", "Name", "Type" }));
    EXPECT_EQ (first.filterNames, juce::StringArray ({ "All", "Amp Head", "Amp+Cab", "Full-Rig", "Pedal", "Other" }));
    EXPECT_EQ (first.sortIndex, 0);
    EXPECT_EQ (first.filterIndex, 0);
    ASSERT_TRUE (first.onChoiceChanged && first.compare && first.accept);
    // Chooses sort "Type" and filter "Pedal", which the next picker must start with.
    first.onChoiceChanged (2, 4);

    PICKER_SORT_FILTER next;
    GetNamPickerSortFilter (next);
    EXPECT_EQ (next.sortIndex, 2);
    EXPECT_EQ (next.filterIndex, 4);
    EXPECT_FALSE (next.accept (Item ("a", "amp"), next.filterIndex));
    EXPECT_TRUE (next.accept (Item ("a", "pedal"), next.filterIndex));

    ResetNamPickerChoice();
    PICKER_SORT_FILTER restarted;
    GetNamPickerSortFilter (restarted);
    EXPECT_EQ (restarted.sortIndex, 0);
    EXPECT_EQ (restarted.filterIndex, 0);
}

TEST (NamTypeHelpers, SlotTextsAreReadUpToTheirFirstZeroOrAllThirtyTwoBytes)
{
    NAM_SLOT_INFO record;
    // Leaves no terminator in the name, so the reader has to stop after 32 bytes by itself.
    std::memset (record.name, 'N', 32);
    // Copies seven bytes without a terminator, so the text ends at the zero already in the fresh
    // record.
    std::memcpy (record.metadata + 96, "amp_cab", 7);
    std::memcpy (record.metadata + 160, "trainer\0junk", 12);
    // NaN means no calibration. Zero is a real value, so the check further down expects 0.0 to
    // count as calibrated.
    record.values[2] = std::numeric_limits<float>::quiet_NaN();
    const auto texts = ReadNamSlotTexts (record);
    EXPECT_EQ (texts.name, juce::String::repeatedString ("N", 32));
    EXPECT_EQ (texts.gearType, "amp_cab");
    EXPECT_EQ (texts.trainer, "trainer");
    EXPECT_FALSE (texts.calibrated);
    record.values[2] = 0.0f;
    EXPECT_TRUE (ReadNamSlotTexts (record).calibrated);

    // The device's texts are Latin-1, as its names come from the emulator too (issue 60).
    std::memset (record.name, 0, 32);
    // Byte C6 is one Latin-1 letter, which UTF-8 writes as the two bytes C3 86. Reading the name
    // as UTF-8 would not give that letter.
    std::memcpy (record.name, "\xc6ther", 5);
    EXPECT_EQ (ReadNamSlotTexts (record).name, juce::String (juce::CharPointer_UTF8 ("\xc3\x86ther")));
}
