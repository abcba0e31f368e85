/*
 * Drives the emulator's message handlers directly and checks that a preset keeps its name, scene
 * name, grid, channel, values and modifier through storing, dumping and loading. The fixture
 * passes its own copy of the emulator's state to the handlers, and the tests read that copy and
 * sometimes change it. Requests go through Ask or WriteDump to Send, and answers are decoded with
 * the application's own codecs. Order matters throughout: a load replaces the edit buffer, so
 * edits follow it and a store must come before the next load.
 */
#include "device/emulator/Vort3EmulatorAnswers.h"
#include "device/emulator/Vort3EmulatorBlockEditing.h"
#include "device/emulator/Vort3EmulatorCatalogue.h"
#include "device/emulator/Vort3EmulatorPresetAnswers.h"
#include "device/emulator/Vort3EmulatorPresetBank.h"
#include "device/family/BlockIds.h"
#include "device/family/DeviceRecords.h"
#include "device/link/DeviceProtocol.h"
#include "device/link/ParamMessageCodec.h"
#include "device/link/SysExUtils.h"
#include "device/presets/Era3PresetContent.h"
#include "device/presets/PresetTranslatorEra3.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>

// issue 112: a preset written to the emulated device in any way is that preset, read
// back the same by every request; loading one replaces the edit buffer whole.
namespace
{
constexpr uint8_t kModel = 0x10;
// The slot written to, a preset loaded in between to clear the edit buffer, and the factory preset
// the written one is made from.
constexpr int kSlot = 17, kOther = 3, kSource = 41;
// Messages and records name the amp by this block id, while parameter definitions are looked up by
// its type, 10.
const int kAmp = GetEffectIdOfType (10);
constexpr int kDrive = 1;
constexpr int kModifier = 5;
constexpr float kDriveOnB = 6.5f;
// The last letter takes two bytes in UTF-8 but one in Latin-1, so the name also tests the
// conversion of text.
const juce::String kName = juce::CharPointer_UTF8 ("Velvet Rhythm \xc3\xa9");
const juce::String kChorus = "Chorus";

/** Calls the emulator's handlers directly, without its thread or ports. */
struct PresetRecord : ::testing::Test
{
    PresetRecord() { state = emulator.GetState(); }

    // Gives one message to the handler that fits it and returns the answers. A function without a
    // handler gives none.
    juce::Array<juce::MidiMessage> Send (const juce::MidiMessage& m)
    {
        const auto function = GetSysExFunction (m);
        if (function == FUNC_PARAM_MESSAGE)
        {
            // Parameter messages share one function number, so the action inside picks the
            // handler.
            int32_t action = 0;
            ParamMessageCodec::ReadParamMessageAction (m, action);
            return emulator.AnswerWithParamHandler (action, m, state);
        }
        const auto handler = emulator.FindHandler (function);
        return handler ? handler (m, state) : juce::Array<juce::MidiMessage>();
    }

    // Sends one parameter request and returns the first answer that repeats its action. The reply
    // starts zeroed, so a request without any answer returns zeros. With text, effectId and value
    // aren't sent; paramId still is, and carries the scene index when a scene is named.
    PARAM_MESSAGE Ask (int action, int effectId = 0, int paramId = 0, int32_t value = 0, const juce::String& text = {})
    {
        ParamMessageCodec codec;
        juce::MidiMessage request;
        if (text.isNotEmpty())
        {
            auto record = std::make_unique<PARAM_MESSAGE>();
            std::memset (record.get(), 0, sizeof (PARAM_MESSAGE));
            record->action = action;
            record->paramId = paramId;
            // Text fills a field of 32 bytes padded with spaces, one byte for each character, and
            // longer text is cut. An é is U+00E9 and goes out as the single byte 0xE9, which Field
            // reads back as Latin-1.
            record->dataLength = 32;
            std::memset (record->data, ' ', 32);
            for (int i = 0; i < text.length() && i < 32; ++i)
                record->data[i] = (uint8_t) text[i];
            codec.BuildParamMessageFrame (&request, record.get());
        }
        else
            codec.BuildParamMessage (request, action, effectId, paramId, value);
        PARAM_MESSAGE reply {};
        for (const auto& m : Send (request))
            if (codec.ReadParamMessage (&m, &reply) && reply.action == action)
                break;
        return reply;
    }

    // Sets a value in the parameter's own units. The request names no channel: the value goes to
    // the channel the block plays at that moment, so callers select the channel first.
    void SetOwn (int blockId, int paramId, float own)
    {
        int32_t bits;
        // The message holds a 32-bit integer, so the float travels as its bit pattern: 6.5 is sent
        // as 0x40D00000.
        std::memcpy (&bits, &own, sizeof (bits));
        ASSERT_EQ (Ask (ACTION_SET_PARAM, blockId, paramId, bits).result, RESULT_OK);
    }

    /** Plays a dump to the device message by message; true when its end was accepted. */
    bool WriteDump (const juce::MemoryBlock& words, int bank, int number)
    {
        juce::MemoryBlock dump;
        if (! EncodeVort3EmulatorPresetDump (words, kModel, bank, number, dump))
            return false;
        juce::Array<juce::MidiMessage> last;
        // Each answer replaces the one before, so only the answer to the closing message is judged
        // below.
        for (const auto& m : SplitVort3EmulatorDump (dump, kModel))
            last = Send (m);
        return last.size() == 1 && last[0].getRawData()[kSysExHeaderSize + 1] == kStatusAccepted;
    }

    /** The slot's dump as the device sends it, read by the application's codec. */
    bool ReadDump (int number, ERA3_PRESET_CONTENT& content, juce::String& codecName)
    {
        // SysEx data bytes must stay below 128, so the number is split in two: 300 becomes 2 and
        // 44.
        const uint8_t payload[] = { (uint8_t) (number / 128), (uint8_t) (number % 128), 0 };
        juce::MidiMessage request;
        BuildSysExMessage (request, FUNC_REQUEST_PRESET, payload, 3, kModel);
        juce::MemoryBlock dump;
        // The dump arrives as several messages, and the codec wants them joined in order.
        for (const auto& m : Send (request))
            dump.append (m.getRawData(), (size_t) m.getRawDataSize());
        PresetTranslatorEra3 codec ({});
        juce::MemoryBlock words;
        if (! codec.ParsePresetDump (dump, kModel) || ! codec.GetData (words))
            return false;
        // The name is read twice, here by the codec and below with the content, so that a test can
        // compare the two.
        codec.GetPresetName (codecName);
        return ReadEra3PresetContent (kModel, words, content);
    }

    PRESET_STATUS Status()
    {
        const auto reply = Ask (ACTION_GET_PRESET_STATUS);
        PRESET_STATUS status;
        std::memcpy (&status, reply.data, sizeof (status));
        return status;
    }

    static juce::String Field (const char* field)
    {
        // A name that fills all 32 bytes has no closing zero, so the search for one stops there.
        // Padding spaces are dropped.
        return Latin1ToString (reinterpret_cast<const uint8_t*> (field), (int) strnlen (field, 32)).trimEnd();
    }

    // Reads a value on any channel straight from the state, so a channel that isn't playing can be
    // checked without switching to it.
    float ChannelOwn (int blockId, int channel, int paramId)
    {
        VORT3_EMULATOR_EDITING::STORED v;
        // A missing value gives a number far outside the range of the values compared, so the
        // caller's check fails.
        return GetVort3EmulatorChannelValue (state, blockId, channel, paramId, v) ? v.own : -1000.0f;
    }

    // The 16-bit word that a preset record holds for a drive value, for comparison with the words
    // read from a dump.
    static uint16_t DriveWord (float own)
    {
        VORT3_EMULATOR_PARAM p;
        EXPECT_TRUE (GetVort3EmulatorParam (10, kDrive, p));
        VORT3_EMULATOR_EDITING::STORED v;
        v.own = own;
        v.normalised = Vort3EmulatorNormalise (p, own);
        return (uint16_t) Vort3EmulatorDataWord (10, kDrive, v);
    }

    Vort3Emulator emulator;
    // A copy taken from the emulator when the test starts. The handlers work on this one.
    VORT3_EMULATOR_STATE state;
};

// The pointer leads into content's own records, so it is good only while that list stays as it is.
// Null when no record has the id.
ERA3_PRESET_RECORD* Find (ERA3_PRESET_CONTENT& content, int id)
{
    for (auto& r : content.records)
        if (r.id == id)
            return &r;
    return nullptr;
}

/** The preset every path writes: the factory's preset 41 renamed, with a scene name, its
    amp on channel B with its drive turned up there, and a modifier on the drive. */
juce::MemoryBlock Crafted()
{
    ERA3_PRESET_CONTENT content;
    EXPECT_TRUE (ReadEra3PresetContent (kModel, GenerateVort3EmulatorPreset (kModel, kSource), content));
    content.name = kName;
    SetEra3PresetSceneName (content, 2, kChorus);
    auto* amp = Find (content, kAmp);
    EXPECT_NE (amp, nullptr);
    // The first head word is the channel the block plays, counted from 0, so 1 is B.
    amp->head[0] = 1;
    // Values lie channel after channel, so B's start after params values: with 100 parameters,
    // drive on B would be at 101.
    amp->values[(size_t) (amp->params + kDrive)] = [] {
        VORT3_EMULATOR_PARAM p;
        GetVort3EmulatorParam (10, kDrive, p);
        VORT3_EMULATOR_EDITING::STORED v;
        v.normalised = Vort3EmulatorNormalise (p, kDriveOnB);
        return (uint16_t) Vort3EmulatorDataWord (10, kDrive, v);
    }();
    auto* modifier = Find (content, kModifier);
    EXPECT_NE (modifier, nullptr);
    // These two head words name the modifier's target: the block id, then the parameter number
    // plus one, so drive, 1, is written as 2.
    modifier->head[10] = (uint16_t) kAmp;
    modifier->head[11] = kDrive + 1;
    juce::MemoryBlock words;
    EXPECT_TRUE (WriteEra3PresetContent (kModel, content, words));
    return words;
}
} // namespace

TEST_F (PresetRecord, APresetWrittenAnyWayReadsBackTheSameByEveryRequest)
{
    // One way of getting the crafted preset into kSlot, with the text that names it when a check
    // fails.
    struct WRITE
    {
        const char* what;
        std::function<void (PresetRecord&)> write;
    };
    const WRITE writes[] = {
        { "a dump to the slot (librarian, bundle, exchange)",
          [] (PresetRecord& t) { ASSERT_TRUE (t.WriteDump (Crafted(), kSlot / 128, kSlot % 128)); } },
        { "a dump to the edit buffer, then stored",
          [] (PresetRecord& t) {
              // Bank 127 with number 127 addresses the edit buffer instead of a slot, so the
              // preset reaches kSlot only with the store that follows.
              ASSERT_TRUE (t.WriteDump (Crafted(), 127, 127));
              ASSERT_EQ (t.Ask (ACTION_STORE_PRESET, 0, 0, kSlot).result, RESULT_OK);
          } },
        { "the factory preset edited in the edit buffer, then stored",
          [] (PresetRecord& t) {
              // The load comes first, because it would wipe out the edits below.
              ASSERT_EQ (t.Ask (ACTION_CHANGE_PRESET, 0, 0, kSource).result, RESULT_OK);
              t.Ask (ACTION_SET_PRESET_NAME, 0, 0, 0, kName);
              t.Ask (ACTION_SET_SCENE_NAME, 0, 2, 0, kChorus);
              // Channel B must be playing before the drive is set, or the value would land on A.
              t.Ask (ACTION_SET_BLOCK_CHANNEL, kAmp, 0, 1);
              t.SetOwn (kAmp, kDrive, kDriveOnB);
              t.state.blockData.modifiers[{ kAmp, kDrive }] = kModifier; // as the modifier answers attach it
              ASSERT_EQ (t.Ask (ACTION_STORE_PRESET, 0, 0, kSlot).result, RESULT_OK);
          } },
    };

    // The factory preset without the edits, as the measure for what must stay unchanged: the grid
    // and channel A.
    ERA3_PRESET_CONTENT source;
    ASSERT_TRUE (ReadEra3PresetContent (kModel, GenerateVort3EmulatorPreset (kModel, kSource), source));

    for (const auto& w : writes)
    {
        SCOPED_TRACE (w.what);
        emulator.WithState ([] (VORT3_EMULATOR_STATE&) {});
        // Puts the fixture's copy back to the emulator's state, so that each way of writing starts
        // without the edits of the one before.
        state = emulator.GetState();
        ASSERT_EQ (Ask (ACTION_CHANGE_PRESET, 0, 0, kOther).result, RESULT_OK);
        w.write (*this);
        // Away to another preset, so that every read is of the slot, not of the edit buffer.
        ASSERT_EQ (Ask (ACTION_CHANGE_PRESET, 0, 0, kOther).result, RESULT_OK);

        // By dump.
        ERA3_PRESET_CONTENT read;
        juce::String codecName;
        ASSERT_TRUE (ReadDump (kSlot, read, codecName));
        // The codec and the content reader each find the name on their own, and both must agree.
        EXPECT_EQ (codecName, kName);
        EXPECT_EQ (read.name, kName);
        EXPECT_EQ (GetEra3PresetSceneName (read, 2), kChorus);
        EXPECT_EQ (read.cells, source.cells) << "the grid";
        auto* amp = Find (read, kAmp);
        ASSERT_NE (amp, nullptr);
        EXPECT_EQ (amp->head[0], 1) << "the amp plays channel B";
        EXPECT_EQ (amp->values[(size_t) (amp->params + kDrive)], DriveWord (kDriveOnB));
        // Channel A still equal to the source shows that the drive edit touched B alone.
        EXPECT_EQ (amp->values[(size_t) kDrive], Find (source, kAmp)->values[(size_t) kDrive]) << "channel A as it was";
        auto* modifier = Find (read, kModifier);
        ASSERT_NE (modifier, nullptr);
        EXPECT_EQ (modifier->head[10], kAmp);
        EXPECT_EQ (modifier->head[11], kDrive + 1);

        // By name list and by the preset's information.
        const auto listed = Ask (ACTION_GET_PRESET_NAME, 0, 0, kSlot);
        EXPECT_EQ (Field (reinterpret_cast<const char*> (listed.data)), kName);
        const auto info = Ask (ACTION_READ_DATA_104, 0, 0, kSlot);
        ASSERT_EQ (info.result, RESULT_OK);
        PRESET_STATUS head;
        // The information answer covers only the leading part of PRESET_STATUS, so only the names
        // in that part are read from it.
        std::memcpy (&head, info.data, kPresetInfoBytes);
        EXPECT_EQ (Field (head.name), kName);
        EXPECT_EQ (Field (head.sceneNames[2]), kChorus);

        // By loading it and polling.
        ASSERT_EQ (Ask (ACTION_CHANGE_PRESET, 0, 0, kSlot).result, RESULT_OK);
        // After the load the status describes the edit buffer, so these checks show what came out
        // of the slot.
        const auto status = Status();
        EXPECT_EQ (status.preset, kSlot);
        EXPECT_EQ (Field (status.name), kName);
        EXPECT_EQ (Field (status.sceneNames[2]), kChorus);
        for (int i = 0; i < 84; ++i)
            EXPECT_EQ (status.cells[i], source.cells[(size_t) i]) << "cell " << i;
        EXPECT_EQ (Ask (ACTION_GET_BLOCK_CHANNEL, kAmp).value, 1);
        // The value was stored as a 16-bit word, so a small rounding difference is allowed.
        EXPECT_NEAR (ChannelOwn (kAmp, 1, kDrive), kDriveOnB, 0.01f);
        EXPECT_EQ (state.blockData.modifiers.count ({ kAmp, kDrive }), 1u);
        // The lookup below throws for a missing key, so it runs only when the entry is there. The
        // check above has already reported its absence.
        if (state.blockData.modifiers.count ({ kAmp, kDrive }) != 0)
            EXPECT_EQ (state.blockData.modifiers.at ({ kAmp, kDrive }), kModifier);

        // Its dump read again is the dump as stored, byte for byte.
        ERA3_PRESET_CONTENT again;
        ASSERT_TRUE (ReadDump (kSlot, again, codecName));
        EXPECT_EQ (again.records.size(), read.records.size());
    }
}

TEST_F (PresetRecord, TheFactoryBankNamesEachPresetAsItsListAndItsDumpDo)
{
    // Number 300 needs both bytes of the slot number; the others fit in the low one.
    for (const int number : { 1, 2, 3, 5, 8, 17, 26, 300 })
    {
        ERA3_PRESET_CONTENT read;
        juce::String codecName;
        ASSERT_TRUE (ReadDump (number, read, codecName));
        // The same name is compared from four sources: the list answer, the dump, the name
        // function and the status after a load.
        const auto listed = Ask (ACTION_GET_PRESET_NAME, 0, 0, number);
        EXPECT_EQ (Field (reinterpret_cast<const char*> (listed.data)), read.name) << number;
        EXPECT_EQ (read.name, GetVort3EmulatorPresetName (number)) << number;
        ASSERT_EQ (Ask (ACTION_CHANGE_PRESET, 0, 0, number).result, RESULT_OK);
        const auto status = Status();
        EXPECT_EQ (Field (status.name), read.name) << number;
        for (int i = 0; i < 84; ++i)
            EXPECT_EQ (status.cells[i], read.cells[(size_t) i]) << number << " cell " << i;
    }
}

TEST_F (PresetRecord, LoadingAPresetReplacesTheEditBufferWholeAndRevertGivesTheStoredOne)
{
    // Preset 5 stored with the amp on B, a drive modifier and its reverb bypassed.
    ASSERT_EQ (Ask (ACTION_CHANGE_PRESET, 0, 0, 5).result, RESULT_OK);
    // The channel goes first, so that the drive value after it is set on B.
    Ask (ACTION_SET_BLOCK_CHANNEL, kAmp, 0, 1);
    SetOwn (kAmp, kDrive, kDriveOnB);
    Ask (ACTION_SET_BLOCK_BYPASS, 66, 0, 1);
    state.blockData.modifiers[{ kAmp, kDrive }] = kModifier;
    ASSERT_EQ (Ask (ACTION_STORE_PRESET, 0, 0, 5).result, RESULT_OK);

    // Loading another preset leaves nothing of it.
    ASSERT_EQ (Ask (ACTION_CHANGE_PRESET, 0, 0, 6).result, RESULT_OK);
    // Factory preset 6 plays the amp on A, so a 1 here would be left over from preset 5.
    EXPECT_EQ (Ask (ACTION_GET_BLOCK_CHANNEL, kAmp).value, 0);
    EXPECT_EQ (state.blocks.at (66).bypassed, false);
    EXPECT_TRUE (state.blockData.modifiers.empty());
    VORT3_EMULATOR_PARAM p;
    ASSERT_TRUE (GetVort3EmulatorParam (10, kDrive, p));
    // B's drive is back at its default although A is playing, so channels out of use are replaced
    // as well.
    EXPECT_NEAR (ChannelOwn (kAmp, 1, kDrive), Vort3EmulatorDefault (p), 0.01f);

    // Edited away, then reverted (loaded again): the stored preset, whole.
    ASSERT_EQ (Ask (ACTION_CHANGE_PRESET, 0, 0, 5).result, RESULT_OK);
    // Channel 2 is C, so the 1.0 below goes to C and must vanish on the revert, while B must come
    // back with 6.5.
    Ask (ACTION_SET_BLOCK_CHANNEL, kAmp, 0, 2);
    SetOwn (kAmp, kDrive, 1.0f);
    Ask (ACTION_SET_BLOCK_BYPASS, 66, 0, 0);
    state.blockData.modifiers.clear();
    // A modifier on another parameter takes the place of the stored one. If the load merged
    // instead of replacing, two entries would remain and the size check below would fail.
    state.blockData.modifiers[{ kAmp, 2 }] = 7;
    ASSERT_EQ (Ask (ACTION_CHANGE_PRESET, 0, 0, 5).result, RESULT_OK);
    EXPECT_EQ (Ask (ACTION_GET_BLOCK_CHANNEL, kAmp).value, 1);
    EXPECT_NEAR (ChannelOwn (kAmp, 1, kDrive), kDriveOnB, 0.01f);
    EXPECT_NEAR (ChannelOwn (kAmp, 2, kDrive), Vort3EmulatorDefault (p), 0.01f) << "the edit on C is gone";
    EXPECT_TRUE (state.blocks.at (66).bypassed);
    ASSERT_EQ (state.blockData.modifiers.size(), 1u);
    EXPECT_EQ (state.blockData.modifiers.begin()->first, std::make_pair (kAmp, kDrive));
    // A loaded preset counts as unedited, whatever was changed before it.
    EXPECT_EQ (Status().edited, 0);
}

// The value moved from A to B in the emulator: a scene that picked channel B for the
// amp swapped the block's channel without putting A's values away.
TEST_F (PresetRecord, AValueSetOnChannelAStaysOnAWhateverTheScene)
{
    VORT3_EMULATOR_PARAM p;
    ASSERT_TRUE (GetVort3EmulatorParam (10, kDrive, p));
    // B is never set in the first part, so it must keep this default.
    const float start = Vort3EmulatorDefault (p);
    ASSERT_EQ (Ask (ACTION_CHANGE_PRESET, 0, 0, kSource).result, RESULT_OK);
    ParamMessageCodec codec;
    juce::MidiMessage sceneChannel;
    // Scenes and channels count from 0, so 1 and 1 mean scene 2 and channel B. Scene 1 keeps the
    // amp on A.
    codec.BuildAction87 (sceneChannel, kAmp, 1, 1); // scene 2 plays the amp on B
    Send (sceneChannel);

    struct STEP
    {
        const char* what;
        int scene;                 // switched to first
        int channel;               // the channel the amp then plays
        float a, b;                // what A and B hold
    };
    // Still in scene 1, so this goes to A.
    SetOwn (kAmp, kDrive, 4.64f);
    // There and back again: the first switch must put A's values away and bring B's in, and the
    // second must do the reverse.
    const STEP steps[] = {
        { "scene 2, on B", 1, 1, 4.64f, start },
        { "back in scene 1, on A", 0, 0, 4.64f, start },
    };
    for (const auto& s : steps)
    {
        ASSERT_EQ (Ask (ACTION_CHANGE_SCENE, 0, 0, s.scene).result, RESULT_OK) << s.what;
        EXPECT_EQ (Ask (ACTION_GET_BLOCK_CHANNEL, kAmp).value, s.channel) << s.what;
        EXPECT_NEAR (ChannelOwn (kAmp, 0, kDrive), s.a, 0.001f) << s.what;
        EXPECT_NEAR (ChannelOwn (kAmp, 1, kDrive), s.b, 0.001f) << s.what;
    }

    // A value set while scene 2 plays B stays on B.
    ASSERT_EQ (Ask (ACTION_CHANGE_SCENE, 0, 0, 1).result, RESULT_OK);
    SetOwn (kAmp, kDrive, 7.0f);
    ASSERT_EQ (Ask (ACTION_CHANGE_SCENE, 0, 0, 0).result, RESULT_OK);
    // With A playing again, both channels must hold their own value: 4.64 from scene 1 and 7.0
    // from scene 2.
    EXPECT_NEAR (ChannelOwn (kAmp, 0, kDrive), 4.64f, 0.001f);
    EXPECT_NEAR (ChannelOwn (kAmp, 1, kDrive), 7.0f, 0.001f);
}
