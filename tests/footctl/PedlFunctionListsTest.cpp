/*
 * Checks the free functions that turn names, value ranges and block data into the lists, texts and
 * ring colours for pedl functions. Each test calls them directly with small tables, with no dialog
 * or device. PlanPedlValueList decides between presets and a first value with a count, and
 * MakePedlListItems turns such a count into texts, captions and ids.
 */
#include "footctl/PedlFunctionLists.h"

#include <gtest/gtest.h>

TEST (PedlFunctionLists, EmptyNamesAreSkippedAndCaptionsCountTheItemsMade)
{
    juce::StringArray names;
    // Fourteen names with blanks at 3 and 9 make twelve items. Captions number the items made, but
    // ids keep the place in the source: N4 gets 5 + 4 = 9 and N13 gets 5 + 13 = 18.
    for (int i = 0; i < 14; ++i)
        names.add (i == 3 || i == 9 ? juce::String() : "N" + juce::String (i));
    PEDL_LIST_ITEMS items;
    ASSERT_TRUE (MakePedlListItems (&names, names.size(), 5, items));
    ASSERT_EQ (items.texts.size(), 12);
    EXPECT_EQ (items.captions[0], "01  ");
    EXPECT_EQ (items.captions[11], "12  ");
    EXPECT_EQ (items.texts[3], "N4");
    EXPECT_EQ (items.ids[3], 9);
    EXPECT_EQ (items.ids[11], 18);
}

TEST (PedlFunctionLists, NoNamesMeansNumericEntry)
{
    PEDL_LIST_ITEMS items;
    // A missing list with a count and a list with a count of 0 both return false and leave the
    // items empty.
    EXPECT_FALSE (MakePedlListItems (nullptr, 12, 0, items));
    const juce::StringArray names { "A" };
    EXPECT_FALSE (MakePedlListItems (&names, 0, 0, items));
    EXPECT_TRUE (items.texts.isEmpty());
}

TEST (PedlFunctionLists, ReadingStopsAtTheEndOfTheNames)
{
    // issue 66: a bank size or channel count above the names read past them
    const juce::StringArray names { "1", "2", "3" };
    PEDL_LIST_ITEMS items;
    // The count of 40 is cut to the three names there are.
    ASSERT_TRUE (MakePedlListItems (&names, 40, 1, items));
    EXPECT_EQ (items.texts, names);
    EXPECT_EQ (items.ids, juce::Array<int> ({ 1, 2, 3 }));
}

TEST (PedlFunctionLists, PresetValuesListPresetsAndBankValuesEndAtTheBankSize)
{
    PEDL_VALUE_DESC desc;
    desc.lowest = 1;
    desc.highest = 12;
    struct CASE { int category, function, value; bool presets; int count; };
    // The range is 1 to 12 and the bank size 5. In category 2 some values are picked from the
    // presets, those within a bank end at 5, and the rest keep the full 12. Category 3 with the
    // same function and value gets 12, so the bank size does not leak into other categories.
    const CASE cases[] = {
        { 2, 0, 0, true, 0 },  { 2, 2, 0, true, 0 },  { 2, 2, 1, true, 0 },  { 2, 4, 2, true, 0 },
        { 2, 4, 3, true, 0 },  { 2, 1, 0, false, 5 }, { 2, 3, 0, false, 5 }, { 2, 3, 1, false, 5 },
        { 2, 1, 1, false, 12 }, { 2, 4, 0, false, 12 }, { 3, 1, 0, false, 12 }, { 1, 0, 0, false, 12 },
    };
    for (const auto& c : cases)
    {
        const auto source = PlanPedlValueList (c.category, c.function, c.value, desc, 5);
        EXPECT_EQ (source.presets, c.presets) << c.category << "/" << c.function << "/" << c.value;
        if (! c.presets)
        {
            EXPECT_EQ (source.count, c.count) << c.category << "/" << c.function << "/" << c.value;
            EXPECT_EQ (source.first, 1);
        }
    }
}

TEST (PedlFunctionLists, BankSizeFiveOffersOneToFiveOnTheLatestTables)
{
    const auto* presets = GetPedlCategory (PedlGeneration::E, 2);
    ASSERT_NE (presets, nullptr);
    const auto& inBank = presets->functions[1].values[0];
    // Category, function and value must be the ones inBank was taken from, as the plan looks at
    // the numbers as well as the description.
    const auto source = PlanPedlValueList (2, 1, 0, inBank, 5);
    PEDL_LIST_ITEMS items;
    ASSERT_TRUE (MakePedlListItems (&inBank.options, source.count, source.first, items));
    EXPECT_EQ (items.texts, juce::StringArray ({ "1", "2", "3", "4", "5" }));
    EXPECT_EQ (items.ids.getFirst(), 1);
}

TEST (PedlFunctionLists, ChannelListsFollowTheBlocksChannelCount)
{
    struct CASE { int function, value, channels, count; };
    // -1 means the value is not a channel list. Function 3, value 4 offers one channel fewer than
    // the block has, but at least one: 4 gives 3 and 1 gives 1.
    const CASE cases[] = {
        { 3, 3, 1, 1 }, { 3, 4, 1, 1 }, { 3, 3, 4, 4 }, { 3, 4, 4, 3 }, { 1, 1, 2, 2 }, { 2, 1, 6, 6 },
        { 2, 2, 6, 6 }, { 1, 2, 4, -1 }, { 3, 1, 4, -1 }, { 0, 0, 4, -1 }, { 4, 1, 4, -1 },
    };
    for (const auto& c : cases)
        EXPECT_EQ (PedlChannelListCount (c.function, c.value, c.channels), c.count) << c.function << "/" << c.value;
}

TEST (PedlFunctionLists, LcdTextsSplitAtTheElevenCharacterFields)
{
    struct CASE { const char* raw; const char* tap; const char* hold; };
    // The first 11 characters are the tap text and the rest the hold text, with the padding
    // removed: "ABCDEFG" and four spaces fill the first field. A shorter text leaves the hold text
    // empty.
    const CASE cases[] = {
        { "ABCDEFG    HIJKLMNOP  ", "ABCDEFG", "HIJKLMNOP" },
        { "ABCDEFG    HIJ", "ABCDEFG", "HIJ" },
        { "SHORT", "SHORT", "" },
        { "", "", "" },
    };
    for (const auto& c : cases)
    {
        juce::String tap, hold;
        SplitPedlLcdText (c.raw, tap, hold);
        EXPECT_EQ (tap, c.tap);
        EXPECT_EQ (hold, c.hold);
    }
}

TEST (PedlFunctionLists, DefaultRingColoursByCategory)
{
    struct CASE { int category, function, deviceDefault, expected; };
    // Category 8 chooses by function; categories 0, 9 and 14 give 12. Those rows pass a device
    // default of 3, which would show if it were used. Categories 2 and 13 return the device
    // default.
    const CASE cases[] = {
        { 8, 0, 3, 1 }, { 8, 1, 3, 4 }, { 8, 5, 3, 9 }, { 8, 6, 3, 12 }, { 0, 0, 3, 12 },
        { 9, 0, 3, 12 }, { 14, 0, 3, 12 }, { 2, 0, 6, 6 }, { 13, 0, 10, 10 },
    };
    for (const auto& c : cases)
        EXPECT_EQ (PedlDefaultRingColour (c.category, c.function, c.deviceDefault), c.expected) << c.category;
}
