/*
 * Checks that storing a preset in the emulator saves its blocks' values and that loading one puts
 * them back. The tests send set, channel, store and load requests straight to the handlers, which
 * change the fixture's own copy of the state, and then look into that copy for the outcome. Steps
 * build on each other within a test, since a load works on what earlier requests left in the
 * state.
 */
#include "device/emulator/Vort3EmulatorPresetValues.h"
#include "device/family/BlockIds.h"
#include "device/link/DeviceProtocol.h"
#include "device/link/ParamMessageCodec.h"
#include "support/EmulatorHandlerCall.h"

#include <gtest/gtest.h>

#include <cstring>

namespace
{
const int kAmp = GetEffectIdOfType (10);
constexpr int kDrive = 1, kLevel = 21;

/** Calls the emulator's handlers directly, without its thread or ports. */
struct PresetValues : ::testing::Test
{
    PresetValues() { state = emulator.GetState(); }

    PARAM_MESSAGE Ask (int action, int effectId, int paramId, int32_t value)
    {
        return AskEmulatorHandler (emulator, state, action, effectId, paramId, value);
    }

    void SetOwn (int paramId, float value)
    {
        int32_t bits;
        // The request field is an integer, so the float's bits are copied into it unchanged. 3.0f
        // travels as its bit pattern, not as the number 3.
        std::memcpy (&bits, &value, sizeof (bits));
        Ask (ACTION_SET_PARAM, kAmp, paramId, bits);
    }

    float Stored (int preset, int channel, int paramId)
    {
        VORT3_EMULATOR_EDITING::STORED v;
        // -1000 stands for "nothing stored", so it must stay outside the values the tests set.
        return GetVort3EmulatorStoredValue (state, preset, kAmp, channel, paramId, v) ? v.own : -1000.0f;
    }

    // Indexing adds a default entry when the key is missing, so absence has to be tested with
    // count.
    float Own (int paramId) { return state.editing.current[std::make_pair (kAmp, paramId)].own; }
    juce::String DeviceName() { return state.params[std::make_pair (1, 1334)].text; }

    Vort3Emulator emulator;
    VORT3_EMULATOR_STATE state;
};
} // namespace

TEST_F (PresetValues, AStoredPresetKeepsEveryChannelAndALoadBringsThemBack)
{
    SetOwn (kDrive, 3.0f);
    Ask (ACTION_SET_BLOCK_CHANNEL, kAmp, 0, 2);
    SetOwn (kDrive, 7.0f);
    Ask (ACTION_SET_BLOCK_CHANNEL, kAmp, 0, 1); // the channel the preset plays
    ASSERT_EQ (Ask (ACTION_STORE_PRESET, 0, 0, 12).result, RESULT_OK);

    EXPECT_EQ (Stored (12, 0, kDrive), 3.0f);
    EXPECT_EQ (Stored (12, 2, kDrive), 7.0f);
    EXPECT_EQ (Stored (11, 0, kDrive), -1000.0f) << "never stored";

    // Edited away, then the preset loaded again.
    Ask (ACTION_SET_BLOCK_CHANNEL, kAmp, 0, 0);
    SetOwn (kDrive, 9.0f);
    SetOwn (kLevel, -20.0f);
    ASSERT_EQ (Ask (ACTION_CHANGE_PRESET, 0, 0, 12).result, RESULT_OK);
    EXPECT_EQ (state.blocks[kAmp].channel, 1);
    EXPECT_EQ (state.params.count ({ kAmp, kLevel }), 0u) << "a value the stored preset did not have is gone";
    Ask (ACTION_SET_BLOCK_CHANNEL, kAmp, 0, 0);
    EXPECT_EQ (Own (kDrive), 3.0f);
    Ask (ACTION_SET_BLOCK_CHANNEL, kAmp, 0, 2);
    EXPECT_EQ (Own (kDrive), 7.0f);
}

TEST_F (PresetValues, TheDevicesOwnBlocksAndRefusedRequestsAreLeftAlone)
{
    state.params[{ 1, 1334 }] = { 0.0f, "My Unit" };
    // Stored before the drive is set, so preset 4 holds no drive and loading it must drop the 5.0
    // set below.
    StoreVort3EmulatorPresetValues (state, 4);
    state.params[{ 1, 1334 }] = { 0.0f, "Renamed" };
    SetOwn (kDrive, 5.0f);
    ASSERT_EQ (Ask (ACTION_CHANGE_PRESET, 0, 0, 4).result, RESULT_OK);
    EXPECT_EQ (DeviceName(), "Renamed") << "the Global block is not a preset's";
    EXPECT_EQ (state.params.count ({ kAmp, kDrive }), 0u);

    SetOwn (kDrive, 6.0f);
    EXPECT_NE (Ask (ACTION_STORE_PRESET, 0, 0, 100000).result, RESULT_OK);
    EXPECT_NE (Ask (ACTION_CHANGE_PRESET, 0, 0, -1).result, RESULT_OK);
    // The single entry is preset 4, stored at the start of this test.
    EXPECT_EQ (state.edit.stored.size(), 1u) << "nothing stored under a preset the device refused";
    EXPECT_EQ (Own (kDrive), 6.0f) << "nothing loaded for a refused load";
}
