#include "device/emulator/Vort3EmulatorAnswers.h"
#include "device/emulator/Vort3EmulatorCatalogue.h"
#include "device/emulator/Vort3EmulatorDemoPresets.h"
#include "device/emulator/Vort3EmulatorEditAnswers.h"
#include "device/emulator/Vort3EmulatorPresetAnswers.h"
#include "device/link/ParamMessageCodec.h"
#include "device/link/SysExTransaction.h"
#include "device/family/BlockIds.h"
#include "device/link/TransferMessages.h"
#include "device/family/CabSlots.h"

#include <gtest/gtest.h>

#include <cstring>

namespace
{
/** Calls the emulator's handlers directly, without its thread or ports. */
struct EditAnswers : ::testing::Test
{
    EditAnswers() { state = emulator.GetState(); }

    PARAM_MESSAGE Ask (int action, int effectId = 0, int paramId = 0, int value = 0, const char* text = nullptr)
    {
        ParamMessageCodec codec;
        juce::MidiMessage request;
        if (text != nullptr)
        {
            uint8_t field[32];
            std::memset (field, ' ', sizeof (field));
            std::memcpy (field, text, std::strlen (text));
            auto record = std::make_unique<PARAM_MESSAGE>();
            std::memset (record.get(), 0, sizeof (PARAM_MESSAGE));
            record->action = action;
            record->paramId = paramId;
            record->dataLength = 32;
            std::memcpy (record->data, field, 32);
            codec.BuildParamMessageFrame (&request, record.get());
        }
        else
        {
            codec.BuildParamMessage (request, action, effectId, paramId, value);
        }
        return Answer (action, request);
    }

    /** The handler's one reply to the request. */
    PARAM_MESSAGE Answer (int action, const juce::MidiMessage& request)
    {
        ParamMessageCodec codec;
        const auto replies = emulator.FindParamHandler (action) (request, state);
        PARAM_MESSAGE reply {};
        EXPECT_EQ (replies.size(), 1) << action;
        if (! replies.isEmpty())
        {
            EXPECT_TRUE (codec.ReadParamMessage (&replies.getReference (0), &reply));
        }
        return reply;
    }

    /** The scene manager's per-scene reads (88, 90) and writes (87, 89). */
    PARAM_MESSAGE AskScene (int action, int block, int scene, int value = 0)
    {
        ParamMessageCodec codec;
        juce::MidiMessage request;
        switch (action)
        {
            case 87: codec.BuildAction87 (request, block, scene, value); break;
            case 88: codec.BuildAction88 (request, block, scene); break;
            case 89: codec.BuildAction89 (request, block, scene, value); break;
            default: codec.BuildAction90 (request, block, scene); break;
        }
        return Answer (action, request);
    }

    PRESET_STATUS Status()
    {
        const auto reply = Ask (46);
        PRESET_STATUS status;
        EXPECT_EQ (reply.dataLength, 640);
        std::memcpy (&status, reply.data, sizeof (status));
        return status;
    }

    Vort3Emulator emulator;
    VORT3_EMULATOR_STATE state;
};
} // namespace

TEST_F (EditAnswers, StatusShowsPresetNamesSceneAndGrid)
{
    state.presets.current = 17;
    state.edit.current.name = "Crunch";
    state.edit.current.sceneNames[2] = "Solo";
    state.edit.currentScene = 2;
    state.edit.current.cells[6] = 58 | (1u << 16);
    const auto status = Status();
    EXPECT_EQ (status.preset, 17);
    EXPECT_EQ (status.edited, 0);
    EXPECT_EQ (status.scene, 2u);
    EXPECT_STREQ (status.name, "Crunch");
    EXPECT_STREQ (status.sceneNames[2], "Solo");
    EXPECT_EQ (status.cells[6], 58u | (1u << 16));
}

TEST_F (EditAnswers, WritesShowInTheNextRead)
{
    Ask (40, 0, 0, 0, "Lead Tone");
    Ask (43, 0, 3, 0, "Verse");
    Ask (36, 0, 1, 3);
    auto status = Status();
    EXPECT_STREQ (status.name, "Lead Tone");
    EXPECT_STREQ (status.sceneNames[3], "Verse");
    EXPECT_EQ (status.scene, 3u);
    EXPECT_NE (status.edited, 0);

    Ask (38, 0, 0, 5); // store as 5, then load another and come back
    Ask (39, 0, 0, 6);
    status = Status();
    EXPECT_EQ (status.preset, 6);
    // issue 112: a preset never stored loads as the factory bank holds it, named as its list names it.
    EXPECT_EQ (juce::String (status.name), GetVort3EmulatorPresetName (6));
    Ask (39, 0, 0, 5);
    status = Status();
    EXPECT_STREQ (status.name, "Lead Tone");
    EXPECT_EQ (status.edited, 0);
    EXPECT_EQ (Ask (39, 0, 0, 100000).result, 1);
}

// Issue 46: a written name was read as ASCII and given back in UTF-8.
TEST_F (EditAnswers, NamesTravelInLatin1BothWays)
{
    Ask (40, 0, 0, 0, "Cr\xe8me");
    Ask (43, 0, 1, 0, "S\xf6lo");
    const auto status = Status();
    EXPECT_STREQ (status.name, "Cr\xe8me");
    EXPECT_STREQ (status.sceneNames[1], "S\xf6lo");
    EXPECT_EQ (state.edit.current.name, juce::String (juce::CharPointer_UTF8 ("Cr\xc3\xa8me")));
}

TEST_F (EditAnswers, GridEditsInsertMoveSwapAndDelete)
{
    Ask (48, 0, 0, 6);
    EXPECT_EQ (Ask (50, 58).result, 0);
    EXPECT_EQ (Ask (50, 58).result, 1) << "the block is already in the grid";
    Ask (54, 0, 0, 1); // move code 1, one column right: cell 6 to cell 12 (issue 35)
    EXPECT_EQ (Status().cells[12], 58u);
    EXPECT_EQ (Status().cells[6], 0u);

    Ask (48, 0, 0, 0);
    Ask (50, 70);
    auto record = std::make_unique<PARAM_MESSAGE>();
    std::memset (record.get(), 0, sizeof (PARAM_MESSAGE));
    record->action = 122;
    record->dataLength = 3;
    record->data[0] = 0;
    record->data[1] = 12;
    ParamMessageCodec codec;
    juce::MidiMessage swap;
    codec.BuildParamMessageFrame (&swap, record.get());
    emulator.FindParamHandler (122) (swap, state);
    EXPECT_EQ (Status().cells[0], 58u);
    EXPECT_EQ (Status().cells[12], 70u);

    Ask (48, 0, 0, 0);
    Ask (51);
    EXPECT_EQ (Status().cells[0], 0u);
}

TEST_F (EditAnswers, InsertTypeGivesAFreeInstanceOrNone)
{
    const int ampType = GetEffectType (58);
    juce::Array<uint16_t> ids;
    GetEffectIdsOfType (ampType, ids);
    ASSERT_EQ (ids.getFirst(), 58) << ampType;
    EXPECT_EQ (Ask (56, 0, 0, ampType).value, 58);
    for (int i = 0; i < ids.size(); ++i)
        state.edit.current.cells[i] = ids[i];
    const auto none = Ask (56, 0, 0, ampType);
    EXPECT_EQ (none.result, 2);
}

TEST_F (EditAnswers, BypassAndChannelSetsShowInTheBlockStateInBothForms)
{
    Ask (18, 58, 0, 1);
    Ask (22, 58, 0, 2);
    auto reply = Ask (1, 58);
    ASSERT_EQ (reply.dataLength, 80);
    BLOCK_STATE fresh;
    std::memcpy (&fresh, reply.data, sizeof (fresh));
    EXPECT_EQ (fresh.words[0], 58u);
    EXPECT_EQ (fresh.words[5], 1u);
    EXPECT_EQ (fresh.words[4], 2u);
    EXPECT_EQ (Ask (20, 58).value, 0); // toggled back

    // The older form widens to the same record.
    state.edit.oldBlockStateForm = true;
    Ask (18, 58, 0, 1);
    reply = Ask (1, 58);
    ASSERT_EQ (reply.dataLength, 56);
    BLOCK_STATE widened;
    NormalizeBlockState (reply.data, reply.dataLength, widened);
    EXPECT_EQ (std::memcmp (&widened, &fresh, sizeof (fresh)), 0);

    EXPECT_EQ (Ask (1, 5000).result, 1);
}

// The scene manager reads and sets each scene's channel and bypass of a block (88/90, 87/89);
// 18 and 22 keep acting on the current scene, and changing scenes brings each scene's back.
TEST_F (EditAnswers, EachSceneKeepsItsOwnChannelAndBypass)
{
    Ask (18, 58, 0, 1);
    Ask (22, 58, 0, 2);
    // Scenes never set are as the current one.
    EXPECT_EQ (AskScene (88, 58, 5).value, 2);
    EXPECT_EQ (AskScene (90, 58, 5).value, 1);

    AskScene (87, 58, 3, 1);
    AskScene (89, 58, 3, 0);
    EXPECT_EQ (AskScene (88, 58, 3).value, 1);
    EXPECT_EQ (AskScene (90, 58, 3).value, 0);
    EXPECT_EQ (AskScene (88, 58, 0).value, 2);
    EXPECT_EQ (AskScene (90, 58, 0).value, 1);
    EXPECT_EQ (Ask (23, 58).value, 2); // the current scene is untouched

    // The current scene through 87/89 is the block's own state.
    AskScene (87, 58, 0, 3);
    EXPECT_EQ (Ask (23, 58).value, 3);

    Ask (36, 0, 1, 3); // to scene 4
    EXPECT_EQ (Ask (23, 58).value, 1);
    EXPECT_EQ (AskScene (90, 58, 3).value, 0);
    EXPECT_EQ (AskScene (88, 58, 0).value, 3);
    Ask (18, 58, 0, 1);
    Ask (36, 0, 1, 0);
    EXPECT_EQ (Ask (23, 58).value, 3);
    EXPECT_EQ (AskScene (90, 58, 3).value, 1);

    // Unknown blocks, scenes past 8 and channels past D are refused.
    EXPECT_NE (AskScene (88, 5000, 0).result, 0);
    EXPECT_NE (AskScene (90, 58, 8).result, 0);
    EXPECT_NE (AskScene (87, 58, 1, 4).result, 0);
}

// Issue 34: the tiles read instance, bypass, channel count, names and the global number.
TEST_F (EditAnswers, BlockStateCarriesTheWordsTheGridTilesRead)
{
    struct CASE { int blockId; bool bypassed; int link; uint32_t instance; int32_t global; const char* name; };
    const CASE cases[] = {
        { 59, true, -1, 1, 0, "Amp 2" },      // second amplifier, bypassed, not linked
        { 47, false, 2, 1, 3, "Compressor 2" }, // linked to the third global block
        { 37, false, -1, 0, -1, "Input 1" },  // inputs cannot be linked
    };
    for (const auto& c : cases)
    {
        state.blocks[c.blockId].bypassed = c.bypassed;
        if (c.link >= 0)
            state.blockData.globalLinks[c.blockId] = c.link;
        const auto reply = Ask (1, c.blockId);
        ASSERT_EQ (reply.dataLength, 80) << c.blockId;
        BLOCK_STATE record;
        std::memcpy (&record, reply.data, sizeof (record));
        const auto type = GetEffectType ((uint16_t) c.blockId);
        EXPECT_EQ (record.words[0], (uint32_t) c.blockId);
        EXPECT_EQ (record.words[1], (uint32_t) type) << c.blockId;
        EXPECT_EQ (record.words[2], c.instance) << c.blockId;
        EXPECT_EQ (record.words[5], c.bypassed ? 1u : 0u) << c.blockId;
        EXPECT_EQ (record.words[6], (uint32_t) GetChannelCount (type)) << c.blockId;
        EXPECT_EQ (juce::String (reinterpret_cast<const char*> (&record.words[8]), 32), c.name);
        EXPECT_NE (reinterpret_cast<const char*> (&record.words[16])[0], 0) << c.blockId;
        EXPECT_EQ ((int32_t) record.words[18], c.global) << c.blockId;
    }
}

TEST_F (EditAnswers, DemoPresetsLoadTheSplitRigAndChangeToTheTwinAmps)
{
    PlaceVort3EmulatorDemoPresets (state);
    auto status = Status();
    EXPECT_EQ (status.preset, 0);
    EXPECT_EQ (status.cells[GridCellIndex (1, 4)] & 0xFFFFu, 1024u);          // the splitting shunt
    EXPECT_EQ (status.cells[GridCellIndex (1, 6)] >> 16, (1u << 0) | (1u << 2)); // the mixer takes both
    Ask (ACTION_CHANGE_PRESET, 0, 0, 1);
    status = Status();
    EXPECT_EQ (status.preset, 1);
    EXPECT_EQ (status.cells[GridCellIndex (3, 2)] & 0xFFFFu, 59u);            // the second amp
    EXPECT_EQ (status.cells[GridCellIndex (1, 4)], 0u);
}

TEST_F (EditAnswers, ParameterSetsAreStoredAndReadBack)
{
    // The store keeps the number as sent; the replies carry the proportion of the
    // parameter's range it stands for (a million lies beyond the top of any range: 1.0).
    // Not the tempo (parameter 32), which the device answers in beats per minute.
    const float sent = 1.0e6f, top = 1.0f;
    int32_t bits, topBits;
    std::memcpy (&bits, &sent, sizeof (bits));
    std::memcpy (&topBits, &top, sizeof (topBits));
    const auto reply = Ask (9, 2, 30, bits);
    EXPECT_EQ (reply.value, topBits);
    EXPECT_EQ (state.params[std::make_pair (2, 30)].value, sent);
    EXPECT_EQ (Ask (26, 2, 30).value, topBits);
}

TEST_F (EditAnswers, StoringKeepsTheEditBuffersDumpWords)
{
    juce::MemoryBlock three, stored;
    ASSERT_TRUE (GetVort3EmulatorPreset (state, 3, three));
    Ask (39, 0, 0, 3);
    Ask (38, 0, 0, 5);
    ASSERT_TRUE (GetVort3EmulatorPreset (state, 5, stored));
    EXPECT_EQ (stored, three);
    EXPECT_EQ (state.presets.current, 5);
}

TEST_F (EditAnswers, CabDumpIsAWholeSeries)
{
    SysExTransaction cab (3000);
    BuildRequestCabDump (cab, 0x10, 2050);
    for (const auto& m : emulator.FindHandler (0x19) (cab.GetRequest(), state))
        cab.AddResponse (m);
    ASSERT_EQ (cab.GetState(), TRANSACTION_COMPLETE);
    CAB_DUMP cabDump;
    EXPECT_TRUE (ReadCabDump (cab, cabDump));
}

TEST_F (EditAnswers, APresetsInformationGivesItsStoredSceneAndSceneNames)
{
    Ask (43, 0, 2, 0, "Chorus");
    Ask (36, 0, 1, 3);
    Ask (38, 0, 0, 7); // stored with scene 3
    Ask (43, 0, 2, 0, "Bridge"); // edited afterwards, not stored
    Ask (36, 0, 1, 5);

    ParamMessageCodec codec;
    const auto info = [&] (int preset, juce::MemoryBlock& data) {
        juce::MidiMessage request;
        codec.BuildAction104 (request, preset);
        const auto replies = emulator.FindParamHandler (ACTION_READ_DATA_104) (request, state);
        return replies.size() == 1 ? codec.ReadAction104Reply (&replies.getReference (0), data) : -1;
    };
    juce::MemoryBlock data;
    ASSERT_EQ (info (7, data), RESULT_OK);
    ASSERT_EQ ((int) data.getSize(), kPresetInfoBytes);
    PRESET_STATUS read;
    data.copyTo (&read, 0, (size_t) kPresetInfoBytes);
    EXPECT_EQ (read.preset, 7);
    EXPECT_EQ (read.scene, 3u);
    EXPECT_STREQ (read.sceneNames[2], "Chorus");
    EXPECT_EQ (juce::String (read.name, strnlen (read.name, sizeof (read.name))), state.edit.stored[7].name);

    // One never stored: its factory name, the first scene, no scene names.
    ASSERT_EQ (info (300, data), RESULT_OK);
    PRESET_STATUS factory;
    data.copyTo (&factory, 0, (size_t) kPresetInfoBytes);
    EXPECT_EQ (factory.preset, 300);
    EXPECT_EQ (factory.scene, 0u);
    EXPECT_STREQ (factory.sceneNames[2], "");
    EXPECT_EQ (juce::String (factory.name, strnlen (factory.name, sizeof (factory.name))), GetVort3EmulatorPresetName (300));

    EXPECT_NE (info (100000, data), RESULT_OK);
    EXPECT_NE (info (-1, data), RESULT_OK);
}

// The foot controller's layouts are the device's, not the preset's: choosing the layout the
// switch editor shows leaves the preset unedited, while a per-preset switch edits it.
TEST_F (EditAnswers, LayoutWritesLeaveThePresetUneditedAndPerPresetSwitchesEditIt)
{
    EXPECT_EQ (Ask (ACTION_SET_PARAM, 199, 5602, 2).result, 0);
    EXPECT_EQ (Status().edited, 0);
    EXPECT_EQ (Ask (ACTION_SET_PARAM, 200, 1, 3).result, 0);
    EXPECT_NE (Status().edited, 0);
}
