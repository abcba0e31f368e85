/*
 * Checks how the emulator answers for footswitch parameters: blocks 199 and 200, and a few of
 * block 1. The fixture passes its own copy of the emulator's state to every handler call, so what
 * Set writes is what later reads in the same test see, with no thread or transport between them.
 * Parameters are flat numbers worked out from layout, switch and tap or hold, and most tests pick
 * numbers at the ends of those ranges. Values are read both as an integer and as text, because the
 * two come from different actions.
 */
#include "device/emulator/Vort3EmulatorCatalogue.h"
#include "device/emulator/Vort3EmulatorPedlAnswers.h"
#include "device/emulator/Vort3EmulatorPresetValues.h"
#include "device/family/BlockIds.h"
#include "device/link/DeviceProtocol.h"
#include "device/link/ParamMessageCodec.h"
#include "support/EmulatorHandlerCall.h"

#include <gtest/gtest.h>

#include <cstring>

namespace
{
/** Calls the emulator's handlers directly, without its thread or ports. */
struct PedlAnswers : ::testing::Test
{
    PedlAnswers() { state = emulator.GetState(); }

    PARAM_MESSAGE Ask (int action, int effectId, int paramId, int32_t value = 0)
    {
        return AskEmulatorHandler (emulator, state, action, effectId, paramId, value);
    }

    // The set action takes the float's bit pattern in its integer field, so the value is copied
    // bit for bit. A plain cast would send 5.0f as the integer 5, which is a different pattern.
    void Set (int effectId, int paramId, float value)
    {
        int32_t bits;
        std::memcpy (&bits, &value, sizeof (bits));
        Ask (ACTION_SET_PARAM, effectId, paramId, bits);
    }

    int ReadInt (int effectId, int paramId) { return Ask (ACTION_GET_PARAM_VALUE_EX, effectId, paramId).value; }

    juce::String ReadText (int effectId, int paramId)
    {
        // The buffer has one byte more than the 32 that may be copied and starts zeroed, so the
        // text is terminated even when the reply fills it.
        const auto reply = Ask (ACTION_GET_PARAM_VALUE, effectId, paramId);
        char text[33] = {};
        std::memcpy (text, reply.data, (size_t) juce::jmin (32, reply.dataLength));
        return juce::String (text);
    }

    Vort3Emulator emulator;
    VORT3_EMULATOR_STATE state;
};
} // namespace

TEST_F (PedlAnswers, CategoriesAndFunctionsReadAsTheirNames)
{
    // Block 199 holds nine layouts of twelve switches. With both counted from 0, a tap category
    // sits at 12 * layout + switch and its function 108 higher: layout 1, switch 1 gives 13 and
    // 121. The holds repeat this from 972 and 1080. The function's text depends on the category:
    // function 0 is "Record" under 8 but "--" under 0.
    struct CASE { int categoryParam, functionParam, category, function; const char* categoryText; const char* functionText; };
    const CASE cases[] = {
        { 0, 108, 4, 1, "Effect", "Chan Select" },
        { 13, 121, 2, 4, "Preset", "Inc / Dec" },              // layout 1, switch 1
        { 972, 1080, 8, 0, "Looper", "Record" },               // hold
        { 5, 113, 0, 0, "--", "--" },
    };
    for (const auto& c : cases)
    {
        Set (199, c.categoryParam, (float) c.category);
        Set (199, c.functionParam, (float) c.function);
        EXPECT_EQ (ReadText (199, c.categoryParam), c.categoryText);
        EXPECT_EQ (ReadText (199, c.functionParam), c.functionText);
        EXPECT_EQ (ReadInt (199, c.categoryParam), c.category);
    }
}

TEST_F (PedlAnswers, PerPresetCategoriesAndFunctionsReadAsTheirNames)
{
    // Block 200: taps at 0 + w and 24 + w, holds at 216 + w and 240 + w.
    struct CASE { int categoryParam, functionParam, category, function; const char* categoryText; const char* functionText; };
    // Here the 24 switches stand in one row, so w runs from 0 to 23 and switch 24 has its hold
    // category at 216 + 23 = 239 and its function at 240 + 23 = 263.
    const CASE cases[] = {
        { 0, 24, 4, 1, "Effect", "Chan Select" },      // tap of per-preset switch 1
        { 23, 47, 2, 4, "Preset", "Inc / Dec" },       // tap of switch 24
        { 239, 263, 8, 0, "Looper", "Record" },        // hold of switch 24
        { 216, 240, 0, 0, "--", "--" },
    };
    for (const auto& c : cases)
    {
        Set (200, c.categoryParam, (float) c.category);
        Set (200, c.functionParam, (float) c.function);
        EXPECT_EQ (ReadText (200, c.categoryParam), c.categoryText) << c.categoryParam;
        EXPECT_EQ (ReadText (200, c.functionParam), c.functionText) << c.functionParam;
        EXPECT_EQ (ReadInt (200, c.categoryParam), c.category);
    }
    EXPECT_EQ (ReadInt (200, 960 + 107), -1) << "the overrides still read -1 until set";
}

TEST_F (PedlAnswers, MiniDisplayTextsFollowTheLayoutTheEditorNames)
{
    Set (199, 12 + 3, 5);            // layout 1, switch 3: Utility, Tuner
    Set (199, 108 + 12 + 3, 0);
    // Parameter 5602 chooses the layout whose texts are read from 5603 on, one for each switch. It
    // has to be written before the read, and the texts are padded with spaces to 22 characters.
    Set (199, 5602, 1);
    EXPECT_EQ (ReadText (199, 5603 + 3), "Tuner                 ");
    // A custom label wins over the function's name: 2241 + 132L + 11s
    const juce::String label = "BOOST";
    // Each character is a parameter of its own. With eleven to a label and twelve labels to a
    // layout, layout 1 and switch 3 start at 2241 + 132 + 33 = 2406, so "BOOST" fills 2406 to
    // 2410.
    for (int i = 0; i < label.length(); ++i)
        Set (199, 2241 + 132 + 33 + i, (float) label[i]);
    EXPECT_EQ (ReadText (199, 5603 + 3), "BOOST                 ");
    // Layout 0 has nothing on switch 3, so the same parameter now gives only padding.
    Set (199, 5602, 0);
    EXPECT_EQ (ReadText (199, 5603 + 3), juce::String::repeatedString (" ", 22));
}

TEST_F (PedlAnswers, OverridesReadMinusOneUntilSetAndDefaultsStandWhereNothingWasWritten)
{
    EXPECT_EQ (ReadInt (200, 960 + 5), -1);
    Set (200, 960 + 5, 3);
    EXPECT_EQ (ReadInt (200, 960 + 5), 3);
    // Block 1 has defaults of its own: an unwritten parameter reads its default, which need not be
    // 0, until a write replaces it.
    EXPECT_EQ (ReadInt (1, 6107), 6);
    EXPECT_EQ (ReadInt (1, 7499), 0);
    Set (1, 6107, 8);
    EXPECT_EQ (ReadInt (1, 6107), 8);
}

TEST_F (PedlAnswers, LayoutsStayAcrossPresetChangesWhileOverridesGoWithThePreset)
{
    // Preset 4 is stored before anything is changed. Stored afterwards, it would hold the override
    // too, and loading it could not show that the override goes.
    StoreVort3EmulatorPresetValues (state, 4);
    Set (199, 7, 3);
    Set (200, 960 + 7, 2);
    ASSERT_EQ (Ask (ACTION_CHANGE_PRESET, 0, 0, 4).result, RESULT_OK);
    EXPECT_EQ (ReadInt (199, 7), 3);
    EXPECT_EQ (ReadInt (200, 960 + 7), -1);
}

TEST_F (PedlAnswers, TheCategoryParametersListTheFourteenCategoryNames)
{
    struct CASE { int block, param; };
    for (const auto [block, param] : { CASE { 199, 0 }, CASE { 199, 972 }, CASE { 200, 0 }, CASE { 200, 216 } })
    {
        SCOPED_TRACE (juce::String (block) + "/" + juce::String (param));
        const int type = GetEffectType (block);
        VORT3_EMULATOR_PARAM p;
        ASSERT_TRUE (GetVort3EmulatorParam (type, param, p));
        EXPECT_TRUE (p.deviceNames);
        // The limit is the highest index, not the number of names: 0 to 13 are the fourteen
        // categories, and asking for 14 must fail.
        EXPECT_EQ ((int) p.highLimit, 13);
        juce::String name;
        ASSERT_TRUE (GetVort3EmulatorValueName (type, param, 4, name));
        EXPECT_EQ (name, "Effect");
        ASSERT_TRUE (GetVort3EmulatorValueName (type, param, 13, name));
        EXPECT_EQ (name, "Song Section");
        EXPECT_FALSE (GetVort3EmulatorValueName (type, param, 14, name));
    }
}

// Issue 138: the views of the layout links read 0, which no View item has.
TEST_F (PedlAnswers, LinkViewsReadViewOneUntilSetAndThenWhatWasSet)
{
    struct CASE { int block, param; };
    // These are first and last numbers of the view ranges. In block 199 the taps run from 5653 to
    // 6084, which is 432 = 9 * 12 * 4, and the holds from 6085 to 6516. In block 200 each range
    // has 96 = 24 * 4.
    const CASE views[] = {
        { 199, 5653 }, { 199, 5657 }, { 199, 6084 }, { 199, 6085 }, { 199, 6516 }, // layout 1-9 tap and hold
        { 200, 1333 }, { 200, 1428 }, { 200, 1429 }, { 200, 1524 },                 // per-preset 1-24 tap and hold
    };
    for (const auto& c : views)
    {
        SCOPED_TRACE (juce::String (c.block) + "/" + juce::String (c.param));
        EXPECT_EQ (ReadInt (c.block, c.param), 1);
        EXPECT_EQ (ReadText (c.block, c.param), "1");
        Set (c.block, c.param, 2);
        EXPECT_EQ (ReadInt (c.block, c.param), 2);
    }
    // Their neighbours, the links' layouts, still read 0 ("--") where nothing was set.
    EXPECT_EQ (ReadInt (199, 4734), 0);
    EXPECT_EQ (ReadInt (200, 1095), 0);
    // 5652 lies directly below the first view, so this catches a default of 1 that starts one
    // parameter early.
    EXPECT_EQ (ReadInt (199, 5652), 0);
}
