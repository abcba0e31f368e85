/*
 * Checks how block indices stored in layouts are carried from the block list of one firmware to
 * that of another. TranslateLayoutFunctionValues takes the target device first and the source
 * device last, and changes the layouts in place; swapping the two devices reverses the direction.
 * The helpers fill only the switch at index 4 and put marker values beside the index, so that a
 * moved index, an emptied function and an untouched record can be told apart.
 */
#include "footctl/PedlLayoutTranslation.h"
#include "support/DeviceInfos.h"

#include <gtest/gtest.h>

namespace
{
    PEDL_SWITCH_FUNCTION Function (int category, int function, int value0)
    {
        PEDL_SWITCH_FUNCTION f;
        f.valid = 1;
        f.category = category;
        f.function = function;
        f.displayFunction = 2;
        f.values[0] = value0;
        // Not a block index: it has to survive a move unchanged and turn to zero when the function
        // is emptied.
        f.values[1] = 3;
        f.ringColor = 5;
        return f;
    }

    juce::Array<PEDL_LAYOUT> OneLayout (const PEDL_SWITCH_FUNCTION& tap, const PEDL_SWITCH_FUNCTION& hold)
    {
        juce::Array<PEDL_LAYOUT> layouts;
        layouts.add ({});
        // juce::Array's operator[] returns a copy, so writing needs getReference; for reading, the
        // tests can use either.
        layouts.getReference (0).valid = 1;
        layouts.getReference (0).switches[4].tap = tap;
        layouts.getReference (0).switches[4].hold = hold;
        return layouts;
    }
}

TEST (PedlLayoutTranslation, NewRecordsHoldTheDefaults)
{
    PEDL_LAYOUT layout;
    EXPECT_EQ (layout.valid, 0);
    EXPECT_TRUE (layout.name.isEmpty());
    for (const auto& s : layout.switches)
    {
        EXPECT_EQ (s.override, -1);
        EXPECT_EQ (s.tap.category, 0);
        EXPECT_TRUE (s.hold.label.isEmpty());
    }
    auto copy = layout;
    copy.switches[0].tap.label = "COPY";
    EXPECT_TRUE (layout.switches[0].tap.label.isEmpty());
}

TEST (PedlLayoutTranslation, BlockIndicesMoveBetweenFirmwareListsByFunction)
{
    const auto connected = MakeDeviceInfo (16, 33, 4);
    const auto file = MakeDeviceInfo (16, 19, 5);
    struct CASE
    {
        int category, function, value0;
        int expectedCategory, expectedValue0;
    };
    const CASE cases[] = {
        { 4, 0, 30, 4, 32 },   // Bypass, past the Dynamic Distortions 19.x lacks
        { 4, 0, 61, 4, 65 },   // and past the NAM Players
        { 4, 1, 30, 4, 32 },   // Chan Select: second list
        { 4, 2, 10, 4, 10 },   // second list keeps index 10, which the first leaves out
        { 4, 0, 10, 0, 0 },    // Bypass of index 10 names no block: emptied
        { 4, 0, 500, 0, 0 },   // past the list
        { 3, 0, 30, 3, 30 },   // scenes are not blocks
    };
    for (const auto& c : cases)
    {
        auto layouts = OneLayout (Function (c.category, c.function, c.value0), Function (c.category, c.function, c.value0));
        TranslateLayoutFunctionValues (connected, layouts, file);
        for (const auto* f : { &layouts.getReference (0).switches[4].tap, &layouts.getReference (0).switches[4].hold })
        {
            SCOPED_TRACE (juce::String (c.category) + "/" + juce::String (c.function) + "/" + juce::String (c.value0));
            EXPECT_EQ (f->valid, 1);
            EXPECT_EQ (f->category, c.expectedCategory);
            EXPECT_EQ (f->values[0], c.expectedValue0);
            // Emptying clears the category, the function and its values but leaves valid and the
            // ring colour, so the record stays a valid one that has no function.
            const bool emptied = c.expectedCategory == 0;
            EXPECT_EQ (f->function, emptied ? 0 : c.function);
            EXPECT_EQ (f->values[1], emptied ? 0 : 3);
            EXPECT_EQ (f->ringColor, 5);
        }
    }
}

TEST (PedlLayoutTranslation, SameFirmwareBetaAndInvalidRecordsAreLeftAlone)
{
    const auto bypass = Function (4, 0, 30);
    auto same = OneLayout (bypass, bypass);
    // The two majors differ only in the beta bit, which must not count as another firmware: index
    // 30 stays, where going from 19 to 33 makes it 32.
    TranslateLayoutFunctionValues (MakeDeviceInfo (16, 20, 1), same, MakeDeviceInfo (16, 20 | kFirmwareBetaBit, 1));
    EXPECT_EQ (same[0].switches[4].tap.values[0], 30);

    auto invalidFunction = bypass;
    invalidFunction.valid = 0;
    auto layouts = OneLayout (invalidFunction, bypass);
    // Both functions in this layout are valid, so only the layout's own flag keeps index 30 from
    // becoming 32. In the first layout the tap's flag does the same for the tap alone, and the
    // hold beside it moves.
    layouts.add (OneLayout (bypass, bypass)[0]);
    layouts.getReference (1).valid = 0;
    TranslateLayoutFunctionValues (MakeDeviceInfo (16, 33, 4), layouts, MakeDeviceInfo (16, 19, 5));
    EXPECT_EQ (layouts[0].switches[4].tap.values[0], 30);
    EXPECT_EQ (layouts[0].switches[4].hold.values[0], 32);
    EXPECT_EQ (layouts[1].switches[4].tap.values[0], 30);
}

TEST (PedlLayoutTranslation, ModelsWithoutListsEmptyTheBlockFunctions)
{
    // issue 66: a missing block used to become -1 and go to the device as it was
    auto fromUnknown = OneLayout (Function (4, 0, 30), Function (5, 1, 2));
    TranslateLayoutFunctionValues (MakeDeviceInfo (16, 33, 4), fromUnknown, MakeDeviceInfo (99, 1, 0));
    EXPECT_EQ (fromUnknown[0].switches[4].tap.category, 0);
    EXPECT_EQ (fromUnknown[0].switches[4].tap.valid, 1);
    EXPECT_EQ (fromUnknown[0].switches[4].hold.category, 5);

    // Now the target has no list. Index 5 must end as 0 in an emptied function, not be passed on
    // as it was.
    auto toUnknown = OneLayout (Function (4, 1, 5), Function (4, 1, 5));
    TranslateLayoutFunctionValues (MakeDeviceInfo (99, 1, 0), toUnknown, MakeDeviceInfo (16, 33, 4));
    EXPECT_EQ (toUnknown[0].switches[4].tap.category, 0);
    EXPECT_EQ (toUnknown[0].switches[4].tap.values[0], 0);
}
