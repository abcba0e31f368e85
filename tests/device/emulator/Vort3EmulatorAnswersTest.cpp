/*
 * Sends requests through the rig's transport to the emulated unit and decodes the replies with the
 * same link readers the program uses. A test usually plants values with WithState, builds a
 * request, passes it to Ask and compares the decoded reply with what it planted. Faults and the
 * refusal status are set on the emulator before the request goes out, because they shape the
 * answer to it. The rig's clock is moved by hand where a timeout is wanted.
 */
#include "device/link/DeviceMessages.h"
#include "device/link/DeviceProtocol.h"
#include "device/link/SysExUtils.h"
#include "device/link/TransferMessages.h"
#include "device/link/ParamMessageCodec.h"
#include "device/family/BlockIds.h"
#include "support/EmulatorRig.h"

#include <gtest/gtest.h>

namespace
{
struct Vort3EmulatorAnswersTest : ::testing::Test, EmulatorRig
{
    Vort3EmulatorAnswersTest() { StartTransport(); }

    /** Sends the request and gives the first reply; fails the test when none came. */
    juce::MidiMessage Ask (const juce::MidiMessage& request)
    {
        // The EXPECT macros are needed here: gtest's ASSERT macros return without a value and do
        // not compile in a function that returns a message. After a failure the function therefore
        // carries on and returns whatever the reply holds.
        auto t = Queue (request);
        EXPECT_TRUE (Finished (*t));
        EXPECT_EQ (t->GetStatus(), TRANSACTION_COMPLETE);
        juce::MidiMessage reply;
        t->GetResponse (0, reply);
        return reply;
    }
};
} // namespace

TEST_F (Vort3EmulatorAnswersTest, TheStatusQueryIsAnsweredWithTheDeviceModel)
{
    juce::MidiMessage query;
    ASSERT_TRUE (BuildDeviceQuery (query));
    uint8_t model = 0;
    EXPECT_TRUE (ReadQueryReplyModel (Ask (query), model));
    EXPECT_EQ (model, 0x10);
}

TEST_F (Vort3EmulatorAnswersTest, FirmwareVersionCarriesTheConfiguredVersionBetaFlagAndText)
{
    // The state is changed under WithState before the request is queued, so the answer is built
    // from these values.
    emulator.WithState ([] (VORT3_EMULATOR_STATE& s) {
        s.firmwareMajor = 2;
        s.firmwareMinor = 5;
        s.firmwareBeta = true;
        s.firmwareText = "Build 2.05 beta";
    });
    juce::MidiMessage request;
    ASSERT_TRUE (BuildQueryFirmwareVersion (request, 0x10));
    DEVICE_INFO info;
    ASSERT_TRUE (ReadFirmwareVersionReply (Ask (request), info));
    EXPECT_EQ (info.model, 0x10);
    // The beta flag travels inside the major number: version 2 with the flag set reads 0x42, which
    // is 0x40 plus 2. The minor number stays plain.
    EXPECT_EQ (info.major, 0x42u);
    EXPECT_EQ (info.minor, 5u);
    // The length of 32 bounds the read of the text field; the string ends earlier at a terminator.
    EXPECT_EQ (juce::String (info.text, 32), "Build 2.05 beta");
}

// An emulated unit is an updated one: the Tools menu's capture tool opens without the USB
// firmware warning (a unit reporting 0.00 would always get it).
TEST_F (Vort3EmulatorAnswersTest, FirmwareVersionReportsAUsbFirmwareTheCaptureToolTakes)
{
    juce::MidiMessage request;
    ASSERT_TRUE (BuildQueryFirmwareVersion (request, 0x10));
    DEVICE_INFO info;
    ASSERT_TRUE (ReadFirmwareVersionReply (Ask (request), info));
    EXPECT_EQ (info.extra2, 1u);
    EXPECT_EQ (info.extra3, 32u);
}

TEST_F (Vort3EmulatorAnswersTest, DeviceLimitsGivePresetCountAndUserCabSlots)
{
    // Three separate words get different values, so a reply that shifts or swaps its words fails.
    emulator.WithState ([] (VORT3_EMULATOR_STATE& s) {
        s.caps[1] = 4096;
        s.caps[2] = 256;
        s.caps[4] = 1024;
    });
    juce::MidiMessage request;
    ASSERT_TRUE (BuildQueryDeviceCaps (request, 0x10));
    DEVICE_CAPS caps;
    uint8_t status[2] = {};
    ASSERT_TRUE (ReadDeviceCapsReply (Ask (request), caps, status));
    EXPECT_EQ (caps.words[1], 4096);
    EXPECT_EQ (caps.words[2], 256);
    EXPECT_EQ (caps.words[4], 1024);
}

TEST_F (Vort3EmulatorAnswersTest, TheDeviceNameIsParameter1334OfEffect1)
{
    // Parameters are keyed by effect and parameter number. The name is planted as the entry's
    // text, and the reply must carry that text next to both numbers.
    emulator.WithState ([] (VORT3_EMULATOR_STATE& s) { s.params[{ 1, 1334 }].text = "Stage Left"; });
    ParamMessageCodec codec;
    juce::MidiMessage request;
    ASSERT_TRUE (codec.BuildGetParamValue (request, 1, 1334));
    const auto reply = Ask (request);
    int effect = 0, param = 0;
    float value = -1.0f;
    char text[32] = {};
    // A result of 0 means the unit accepted the read; the text buffer is filled from the same
    // reply.
    ASSERT_EQ (codec.ReadParamValueReply (&reply, effect, param, value, text), 0);
    EXPECT_EQ (effect, 1);
    EXPECT_EQ (param, 1334);
    EXPECT_STREQ (text, "Stage Left");
}

TEST_F (Vort3EmulatorAnswersTest, KnowsTheBlocksOfTheLiveFamilyAndRefusesOthers)
{
    const auto state = emulator.GetState();
    // The block table must have as many entries as the family's id list, and block 1024 must have
    // the type the family gives it.
    EXPECT_EQ (state.blocks.size(), (size_t) GetAllBlockIds().size());
    EXPECT_EQ (state.blocks.at (1024).effectType, GetEffectType (1024));

    ParamMessageCodec codec;
    struct Case { int effect; int result; };
    // Effects 1 and 2 are blocks of the unit and read with result 0. Effect 1023 is not one, and
    // its read is still answered, but with result 1.
    for (const auto c : { Case { 1, 0 }, Case { 2, 0 }, Case { 1023, 1 } })
    {
        juce::MidiMessage request;
        ASSERT_TRUE (codec.BuildGetParamValue (request, c.effect, 5));
        const auto reply = Ask (request);
        int effect = 0, param = 0;
        float value = 0;
        EXPECT_EQ (codec.ReadParamValueReply (&reply, effect, param, value), c.result) << c.effect;
    }
}

// Preset dumps are checked before they are acknowledged: Vort3EmulatorPresetAnswersTest.
// Cab dump data and end messages are checked against their dump since issue 43: a chunk
// without its header or an end that does not decode is refused (Vort3EmulatorCabAnswersTest).
TEST_F (Vort3EmulatorAnswersTest, EveryDumpHeaderAndUncheckedDumpMessageIsAcknowledgedWithStatusZero)
{
    for (const uint8_t function : { 0x7A, 0x74, 0x75, 0x76, 0x5A, 0x54 })
    {
        // The status starts at 99 so that the zero checked below has to come from the reply.
        uint8_t echoed = 0, status = 99;
        ASSERT_TRUE (ReadStatusReplyBytes (Ask (DeviceMessage (function, { 1, 2, 3 })), echoed, status)) << (int) function;
        EXPECT_EQ (echoed, function);
        EXPECT_EQ (status, 0);
    }
}

TEST_F (Vort3EmulatorAnswersTest, ARefusedRequestGetsANonZeroStatusReply)
{
    // The status is chosen first, then the fault is armed; the next request is the one refused.
    emulator.SetRefusalStatus (7);
    emulator.InjectFault (EMULATOR_FAULT_REFUSE);
    juce::MidiMessage request;
    ASSERT_TRUE (BuildQueryDeviceCaps (request, 0x10));
    DEVICE_CAPS caps;
    uint8_t status[2] = {};
    EXPECT_FALSE (ReadDeviceCapsReply (Ask (request), caps, status));
    // The reader returns false on a refusal but still hands out the two status bytes: the function
    // number that was refused, then the configured status 7.
    EXPECT_EQ (status[0], 0x47);
    EXPECT_EQ (status[1], 7);
}

// A refused request is not carried out: the unit refusing a sweep stays idle, refusing a
// capture's name keeps its destination. The same request unrefused is carried out.
TEST_F (Vort3EmulatorAnswersTest, ARefusedRequestIsNotCarriedOut)
{
    SysExTransaction sweep;
    ASSERT_TRUE (BuildRequestCaptureData (sweep, 0x10, 2, 0));
    SAVE_CAPTURE_RECORD record;
    record.slot = 1024 + 5;
    juce::MidiMessage name;
    ASSERT_TRUE (BuildSaveCapture (name, 0x10, record));
    // Pairs a request with a reader for the one state value it should change, so a single loop can
    // check refusal and execution for both.
    struct CASE
    {
        const char* what;
        juce::MidiMessage request;
        std::function<int (const VORT3_EMULATOR_STATE&)> effect;
    };
    const CASE cases[] = {
        { "sweep", sweep.GetRequest(), [] (const VORT3_EMULATOR_STATE& s) { return s.irCapture.sweeps; } },
        { "capture name", name, [] (const VORT3_EMULATOR_STATE& s) { return s.irCapture.destination; } },
    };
    for (const auto& c : cases)
    {
        // Takes the value afresh from the emulator's state at each call, which lets the loop
        // compare before, after the refusal and after the accepted request.
        const auto effect = [&] {
            int value = 0;
            emulator.WithState ([&] (VORT3_EMULATOR_STATE& s) { value = c.effect (s); });
            return value;
        };
        const int before = effect();
        // Byte 5 of the raw message is its function number, which limits the fault to this
        // request. The count of 1 uses the fault up on the first Ask, so the second Ask of the
        // same message is accepted.
        emulator.InjectFault (EMULATOR_FAULT_REFUSE, 1, c.request.getRawData()[5]);
        uint8_t function = 0, status = 0;
        ASSERT_TRUE (ReadStatusReplyBytes (Ask (c.request), function, status)) << c.what;
        EXPECT_NE (status, 0) << c.what;
        EXPECT_EQ (effect(), before) << c.what;
        ASSERT_TRUE (ReadStatusReplyBytes (Ask (c.request), function, status)) << c.what;
        EXPECT_EQ (status, 0) << c.what;
        // This shows that the unchanged value above came from the refusal and not from a request
        // that has no effect anyway.
        EXPECT_NE (effect(), before) << c.what;
    }
}

TEST_F (Vort3EmulatorAnswersTest, RequestsForAnotherModelGoUnanswered)
{
    juce::MidiMessage request;
    ASSERT_TRUE (BuildQueryFirmwareVersion (request, 3)); // the model byte before the device has answered
    auto t = Queue (request);
    // The emulator must have dealt with the message before the clock moves; together with the drop
    // count this shows that the timeout follows from a discarded request, not from one still on
    // its way.
    ASSERT_TRUE (Answered (1));
    EXPECT_EQ (emulator.GetNumDropped(), 1);
    // Moves the rig's clock past the transaction's time limit, so the test does not have to wait
    // in real time.
    Advance (3001);
    ASSERT_TRUE (Finished (*t));
    EXPECT_EQ (t->GetStatus(), TRANSACTION_TIMED_OUT);
}

TEST_F (Vort3EmulatorAnswersTest, FunctionEighteenIsAcknowledgedWithItsOwnNumber)
{
    for (const uint8_t code : { (uint8_t) 30, (uint8_t) 8 })
    {
        juce::MidiMessage request;
        ASSERT_GT (BuildSysExMessage (request, FUNC_COMMAND_18, &code, 1, 0x10), 0);
        const auto reply = Ask (request);
        ASSERT_EQ (GetSysExFunction (reply), FUNC_STATUS_REPLY);
        // The length is asserted before bytes 6 and 7 are read straight from the raw data.
        ASSERT_GE (reply.getRawDataSize(), 9);
        // Byte 6 repeats the function being acknowledged, and byte 7 is the status. Both codes get
        // the same acknowledgement, so it depends on the function and not on its payload.
        EXPECT_EQ (reply.getRawData()[6], FUNC_COMMAND_18) << (int) code;
        EXPECT_EQ (reply.getRawData()[7], kStatusAccepted);
    }
}

namespace
{
// The songs dialog asks each section's preset for its information under the model's own
// number of action 104; the answer carries that number back.
TEST_F (Vort3EmulatorAnswersTest, APresetsInformationIsAnsweredUnderEachModelsOwnActionNumber)
{
    // The same request has a different number per model: 104 for model 0x10, 159 for 0x11 and 164
    // for 0x12.
    struct Case { uint8_t model; int32_t code; };
    for (const auto& c : { Case { 0x10, 104 }, Case { 0x11, 159 }, Case { 0x12, 164 } })
    {
        SCOPED_TRACE (c.model);
        emulator.WithState ([&] (VORT3_EMULATOR_STATE& s) {
            s.model = c.model;
            s.edit.stored[7].scene = 3;
            s.edit.stored[7].sceneNames[2] = "Chorus";
        });
        ParamMessageCodec codec;
        // The codec must be set to the model the emulator was just given, since it picks the
        // action number from it.
        codec.SetModel (c.model);
        juce::MidiMessage request;
        ASSERT_TRUE (codec.BuildAction104 (request, 7));
        const auto reply = FirstReply (request);
        int32_t action = 0;
        // Reads the action number without the codec's model, so an answer under another model's
        // number is caught here before the payload is decoded.
        ASSERT_TRUE (ParamMessageCodec::ReadParamMessageAction (reply, action));
        EXPECT_EQ (action, c.code);
        juce::MemoryBlock data;
        ASSERT_EQ (codec.ReadAction104Reply (&reply, data), RESULT_OK);
        // The exact size is asserted first, so the copy below fills the whole information record.
        ASSERT_EQ ((int) data.getSize(), kPresetInfoBytes);
        PRESET_STATUS info;
        data.copyTo (&info, 0, (size_t) kPresetInfoBytes);
        EXPECT_EQ (info.preset, 7);
        EXPECT_EQ (info.scene, 3u);
        EXPECT_STREQ (info.sceneNames[2], "Chorus");
    }
}
} // namespace
