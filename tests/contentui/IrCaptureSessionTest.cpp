/*
 * Runs a capture session against the device emulator, with fakes for the picker and the device. A
 * turn updates the session, lets the emulator answer and moves the time on; the requests the
 * emulator received then show what was sent and in which order. The first idle status makes the
 * session fetch samples and raw data by itself. Tests of a sweep or a save therefore wait for that
 * fetch to end before they clear the records or inject a fault, or its requests would mix with
 * theirs.
 */
#include "contentui/IrCaptureSession.h"

#include "content/CabData.h"
#include "device/emulator/Vort3EmulatorCabAnswers.h"
#include "device/emulator/Vort3EmulatorIrCaptureAnswers.h"
#include "device/link/DeviceProtocol.h"
#include "model/catalogue/Vort3EffectManager.h"
#include "support/EmulatorRig.h"
#include "support/FakeEditorPicker.h"
#include "support/FakeIrCaptureDevice.h"
#include "support/WaitFor.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <tuple>

namespace
{
// Counts the calls for control polls, which shows whether the session has paused or resumed them.
struct Client final : IrCaptureSession::Client
{
    int polls = 0;
    void PollControls() override { ++polls; }
};

/** The session on the emulator, the test being the main window's tick. */
struct CaptureSessionRig : EmulatorRig
{
    // The firmware version goes into both the emulator's state and the device info, so that the
    // two sides agree on it. The services are filled before the session is built, and the client
    // is set before the start. Clearing the records comes last, so the lists begin with what the
    // test itself causes.
    explicit CaptureSessionRig (int major = 28, int minor = 6)
    {
        StartTransport();
        emulator.WithState ([&] (VORT3_EMULATOR_STATE& s) {
            s.firmwareMajor = major;
            s.firmwareMinor = minor;
        });
        device.info.model = 0x10;
        device.info.major = (uint32_t) major;
        device.info.minor = (uint32_t) minor;
        services.transport = &transport;
        services.effects = &catalogue;
        session = std::make_unique<IrCaptureSession> (&device, services);
        session->SetClient (&client);
        session->Start (0x10, &picker);
        emulator.ClearRecords();
    }

    // Ends the session before the objects it was given pointers to, among them the client, the
    // picker and the base's transport.
    ~CaptureSessionRig() { session.reset(); }

    // One tick of the main window. The time moves on only if the emulator became idle within 5
    // seconds, so a slow machine doesn't use up stepped time while an answer is still being made.
    void Turn (uint32_t stepMs = 20)
    {
        session->PeriodicUpdate();
        if (emulator.WaitUntilIdle (5000))
            Advance (stepMs);
        juce::Thread::sleep (1);
    }

    // At the default step, 3000 turns are at most 60 seconds of stepped time. Callers assert the
    // result, because reaching the limit leaves the condition unmet.
    bool TurnUntil (const std::function<bool()>& done, int maxTurns = 3000)
    {
        return StepUntil (done, [this] {
            Turn();
            return true;
        }, maxTurns);
    }

    /** Requests of a function, in arrival order. */
    std::vector<juce::MidiMessage> Sent (uint8_t function) const
    {
        // Byte 5 is the function and byte 6 the first byte after it: in F0 00 01 74 10 40 06 00 53
        // F7 they are 0x40 and the kind 0x06. Messages of six bytes or fewer are left out, so
        // callers can read byte 6 without a check of their own.
        std::vector<juce::MidiMessage> out;
        for (const auto& m : emulator.GetReceived())
            if (m.getRawDataSize() > 6 && m.getRawData()[5] == function)
                out.push_back (m);
        return out;
    }

    /** Kind bytes of the function-64 requests other than the status. */
    std::vector<int> Kinds() const
    {
        // The number of status polls in between depends on timing. Without them the list has a
        // fixed order that a test can compare whole.
        std::vector<int> kinds;
        for (const auto& m : Sent (FUNC_REQUEST_CAPTURE))
            if (m.getRawData()[6] != IrCaptureSession::KIND_STATUS)
                kinds.push_back (m.getRawData()[6]);
        return kinds;
    }

    /** Status requests the device has taken. */
    size_t Statuses() const
    {
        // A test can note this count and wait for it to grow, which proves that a new poll went
        // out after that moment.
        const auto sent = Sent (FUNC_REQUEST_CAPTURE);
        return (size_t) std::count_if (sent.begin(), sent.end(), [] (const juce::MidiMessage& m) {
            return m.getRawData()[6] == IrCaptureSession::KIND_STATUS;
        });
    }

    // Covers the session's own requests only. A test that needs nothing on its way at all asks the
    // transport as well.
    bool Idle() { return session->GetNumPending() == 0; }

    // Sets the parameter in the catalogue and in the emulator, so that the session's side and the
    // device's side agree. Call it before the turns that fetch, because the kinds requested depend
    // on it: 8 and 10 instead of 5 and 4.
    void SetPlenix()
    {
        PARAM_VALUE v;
        v.effectId = 1;
        v.paramId = 37;
        v.intValue = 2;
        v.floatValue = 2.0f;
        catalogue.StoreParamValue (0, v);
        emulator.WithState ([] (VORT3_EMULATOR_STATE& s) { s.params[{ 1, 37 }].value = 2.0f; });
    }

    FakeCaptureDevice device;
    Client client;
    FakeEditorPicker picker;
    Vort3EffectManager catalogue;
    VORT3_COMM_SERVICES services;
    std::unique_ptr<IrCaptureSession> session;
};

// Copies the whole message, F0 and F7 included, into a form that the test macros can compare and
// print.
std::vector<uint8_t> Bytes (const juce::MidiMessage& m)
{
    return { m.getRawData(), m.getRawData() + m.getRawDataSize() };
}
} // namespace

// The first status reply after the start (idle) fetches the capture the device holds:
// samples (5) before raw data (4); the samples are the device's IR.
TEST (IrCaptureSession, FirstIdleStatusFetchesTheHeldCapture)
{
    CaptureSessionRig rig;
    // The empty queue is part of the condition so that both fetches have ended before the results
    // are read.
    ASSERT_TRUE (rig.TurnUntil ([&] { return rig.session->CanExport() && rig.Idle(); }));
    const auto status = rig.Sent (FUNC_REQUEST_CAPTURE).front();
    // The byte before F7 is a checksum, the exclusive-or of the bytes before it kept to seven
    // bits: here they give 0xD3, and 0xD3 & 0x7F is 0x53.
    EXPECT_EQ (Bytes (status), (std::vector<uint8_t> { 0xF0, 0x00, 0x01, 0x74, 0x10, 0x40, 0x06, 0x00, 0x53, 0xF7 }));
    EXPECT_EQ (rig.Kinds(), (std::vector<int> { 5, 4 }));
    const auto ir = GetVort3EmulatorCaptureIr (8192, 0);
    ASSERT_EQ (rig.session->GetSamples().size(), 8192u);
    for (size_t i = 0; i < ir.size(); ++i)
        ASSERT_DOUBLE_EQ (rig.session->GetSamples()[i], (double) ir[i]) << i;
    // The raw data is the replies as they arrived and not the decoded samples, so it begins with
    // F0 and has the header's function at byte 5.
    EXPECT_GT (rig.session->GetRawData().getSize(), 8192u);
    EXPECT_EQ (rig.session->GetRawData()[0], (char) 0xF0);
    EXPECT_EQ (rig.session->GetRawData()[5], (char) FUNC_CAB_HEADER);
}

TEST (IrCaptureSession, PlenixFetchesKindsEightThenTen)
{
    CaptureSessionRig rig;
    rig.SetPlenix();
    // The parameter was set before the first turn, so the very first fetch already asks for the
    // long form, 65536 samples instead of 8192.
    ASSERT_TRUE (rig.TurnUntil ([&] { return rig.session->CanExport() && rig.Idle(); }));
    EXPECT_EQ (rig.Kinds(), (std::vector<int> { 8, 10 }));
    EXPECT_EQ (rig.session->GetSamples().size(), 65536u);
    EXPECT_EQ (rig.session->GetRawData()[5], (char) FUNC_HIGHRES_CAB_HEADER);
}

// A capture pauses the parameter and graph polls while the status goes on; busy then
// idle fetches the new capture, and the buttons follow the status.
TEST (IrCaptureSession, CapturePausesControlPollsUntilTheSweepEnds)
{
    CaptureSessionRig rig;
    ASSERT_TRUE (rig.TurnUntil ([&] { return rig.session->CanExport() && rig.Idle(); }));
    // The opening fetch is over here, so the kinds recorded from now on belong to the sweep.
    rig.emulator.ClearRecords();
    ASSERT_TRUE (rig.session->RunSweep (true, "My Cab"));
    // The state changes inside RunSweep, before a single turn has passed. Busy is awaited
    // separately over the turns that follow.
    EXPECT_EQ (rig.session->GetCaptureState(), IrCaptureSession::CAPTURE_REQUESTED);
    ASSERT_TRUE (rig.TurnUntil ([&] { return rig.session->IsBusy(); }));
    EXPECT_FALSE (rig.session->CanSave());
    EXPECT_FALSE (rig.session->CanExport());
    // Both counts are taken while the capture runs. Over the next 20 turns, at most 400 ms of
    // stepped time, one must stand still and the other must grow.
    const int polls = rig.client.polls;
    const auto statuses = rig.Sent (FUNC_REQUEST_CAPTURE).size();
    for (int i = 0; i < 20; ++i)
        rig.Turn();
    EXPECT_EQ (rig.client.polls, polls) << "paused while the capture runs";
    EXPECT_GT (rig.Sent (FUNC_REQUEST_CAPTURE).size(), statuses) << "the status goes on";
    // Waiting for "not busy" alone could end before the fetch has been sent. The third kind and
    // the empty queue show that the sweep and both fetches are done.
    ASSERT_TRUE (rig.TurnUntil ([&] { return ! rig.session->IsBusy() && rig.Kinds().size() == 3 && rig.Idle(); }));
    EXPECT_EQ (rig.Kinds(), (std::vector<int> { 2, 5, 4 }));
    EXPECT_TRUE (rig.session->CanExport());
    EXPECT_TRUE (rig.session->CanSave()) << "a capture of this session can be saved";
    // Six turns are up to 120 ms of stepped time, which leaves room for the next control poll; a
    // single turn need not contain one.
    rig.Turn();
    rig.Turn();
    rig.Turn();
    rig.Turn();
    rig.Turn();
    rig.Turn();
    EXPECT_GT (rig.client.polls, polls) << "polling resumes";
}

TEST (IrCaptureSession, TestSweepAlsoFetchesItsData)
{
    CaptureSessionRig rig;
    ASSERT_TRUE (rig.TurnUntil ([&] { return rig.session->CanExport() && rig.Idle(); }));
    rig.emulator.ClearRecords();
    // The flag false selects the test sweep, sent as kind 1 where a capture is kind 2. The fetch
    // that follows is the same.
    ASSERT_TRUE (rig.session->RunSweep (false, "x"));
    ASSERT_TRUE (rig.TurnUntil ([&] { return rig.session->IsBusy(); }));
    ASSERT_TRUE (rig.TurnUntil ([&] { return ! rig.session->IsBusy() && rig.Idle() && rig.Kinds().size() == 3; }));
    EXPECT_EQ (rig.Kinds(), (std::vector<int> { 1, 5, 4 }));
    // Issue 114: a test sweep's data is no capture to save.
    EXPECT_FALSE (rig.session->CanSave());
}

TEST (IrCaptureSession, SweepWithoutANameSendsNothing)
{
    CaptureSessionRig rig;
    // Blanks count as no name, and the test sweep needs a name as well. The refusal happens in the
    // call, so the state and the queue can be checked without a turn.
    EXPECT_FALSE (rig.session->RunSweep (true, "   "));
    EXPECT_FALSE (rig.session->RunSweep (false, {}));
    EXPECT_EQ (rig.session->GetCaptureState(), IrCaptureSession::CAPTURE_IDLE);
    EXPECT_EQ (rig.session->GetNumPending(), 0);
}

// A capture the device refuses, or that gets no answer, must not leave the polls paused.
TEST (IrCaptureSession, RefusedOrUnansweredCaptureReturnsToIdle)
{
    // One fault answers with a refusal and the other with nothing, where the session has to give
    // up by itself.
    for (const auto fault : { EMULATOR_FAULT_REFUSE, EMULATOR_FAULT_SILENCE })
    {
        CaptureSessionRig rig;
        // The fault takes the next capture-function request: no status poll may still be on
        // its way, or the poll takes it instead of the sweep.
        ASSERT_TRUE (rig.TurnUntil ([&] { return rig.session->CanExport() && rig.Idle() && rig.transport.IsIdle(); }));
        // Only one request is hit, so the status polls after it are answered again.
        rig.emulator.InjectFault (fault, 1, FUNC_REQUEST_CAPTURE);
        ASSERT_TRUE (rig.session->RunSweep (true, "My Cab"));
        ASSERT_TRUE (rig.TurnUntil ([&] { return rig.session->GetCaptureState() == IrCaptureSession::CAPTURE_IDLE; }))
            << (int) fault;
        // The sweep never ran: a status asked after the return finds the unit idle, and the
        // control polls go on. Once nothing is on its way, any status is asked after it.
        ASSERT_TRUE (rig.TurnUntil ([&] { return rig.Idle() && rig.transport.IsIdle(); })) << (int) fault;
        const auto statuses = rig.Statuses();
        const int polls = rig.client.polls;
        // The empty queue is asked for too, so the new status has also been dealt with before the
        // busy flag is read.
        ASSERT_TRUE (rig.TurnUntil ([&] { return rig.Statuses() > statuses && rig.Idle(); })) << (int) fault;
        EXPECT_FALSE (rig.session->IsBusy()) << (int) fault;
        EXPECT_EQ (rig.session->GetCaptureState(), IrCaptureSession::CAPTURE_IDLE) << (int) fault;
        EXPECT_GT (rig.client.polls, polls) << (int) fault;
    }
}

// Data of the wrong length is dropped: no samples, SAVE and EXPORT stay off.
TEST (IrCaptureSession, ShortSampleDataIsDropped)
{
    CaptureSessionRig rig;
    // The emulator's own handler is looked up while the arguments are evaluated, before SetHandler
    // replaces it. So plain is the original and not this lambda calling itself.
    rig.emulator.SetHandler (FUNC_REQUEST_CAPTURE, [plain = rig.emulator.FindHandler (FUNC_REQUEST_CAPTURE)] (
                                                       const juce::MidiMessage& r, VORT3_EMULATOR_STATE& s) {
        // The original runs for all kinds, and its replies are exchanged only for kind 5. The raw
        // data request is answered as usual.
        auto replies = plain (r, s);
        if (r.getRawData()[6] != 5)
            return replies;
        // 8191 words: 32764 bytes.
        juce::Array<juce::MidiMessage> cut;
        // The replies agree among themselves: header, data and checksum all cover 8191 words. Only
        // the length is unexpected, one word short of 8192, so nothing else can be the cause of
        // the drop.
        std::vector<uint32_t> words (8191, 7u);
        juce::MidiMessage m;
        BuildGCabIrHeader (m, s.model, 5, 8191);
        cut.add (m);
        uint32_t sum = 0;
        // 31 full blocks of 256 words cover 7936, and the last block carries the remaining 255.
        for (int first = 0; first < 8191; first += 256)
        {
            BuildGCabIrData (m, s.model, words.data() + first, juce::jmin (256, 8191 - first));
            cut.add (m);
        }
        // The checksum is the exclusive-or of all words. Their number is odd, so equal words of 7
        // leave 7.
        for (auto w : words)
            sum ^= w;
        BuildGCabIrEnd (m, s.model, sum);
        cut.add (m);
        return cut;
    });
    // CanExport can't be waited for here because it stays false. Two kinds show that the raw data
    // is requested even though the samples were dropped.
    ASSERT_TRUE (rig.TurnUntil ([&] { return rig.Kinds().size() == 2 && rig.Idle(); }));
    EXPECT_TRUE (rig.session->GetSamples().empty());
    // Raw data did arrive, so this also shows that it isn't enough for an export without samples.
    EXPECT_GT (rig.session->GetRawData().getSize(), 0u);
    EXPECT_FALSE (rig.session->CanSave());
    EXPECT_FALSE (rig.session->CanExport());
}

TEST (IrCaptureSession, NameFieldIsPrintableSevenBit)
{
    struct CASE
    {
        juce::String name;
        std::string field;
    };
    // Forty letters come back as 31, the longest name the field gives. A sign with no plain
    // letter, such as the trademark sign, becomes a question mark, while the sharp s becomes a
    // single s.
    const CASE cases[] = {
        { "My Cab", "My Cab" },
        { "   ", "unnamed" },
        { {}, "unnamed" },
        { "  Trim me ", "Trim me" },
        // Latin-1 letters as their plain letters: the message takes no byte above 0x7F
        { juce::String (juce::CharPointer_UTF8 ("Caf\xc3\xa9 \xe2\x84\xa2")), "Cafe ?" },
        { juce::String (juce::CharPointer_UTF8 ("Walk Cab \xc3\x9c \xc3\x98\xc3\x9f\xc3\xbf\xc2\xa9")), "Walk Cab U Osy?" },
        { juce::String::repeatedString ("A", 40), std::string (31, 'A') },
    };
    for (const auto& c : cases)
    {
        // The array starts with undefined bytes, and the loop below reads all of them, so
        // MakeNameField has to fill the field to its end and not only up to the name.
        uint8_t field[IrCaptureSession::kNameBytes];
        IrCaptureSession::MakeNameField (c.name, field);
        // strnlen stops at the end of the field, so a missing terminator would give a wrong text
        // and not a read beyond the array.
        std::string got (reinterpret_cast<const char*> (field), strnlen (reinterpret_cast<const char*> (field), sizeof (field)));
        EXPECT_EQ (got, c.field) << c.name;
        for (auto b : field)
            EXPECT_LT (b, 0x80);
    }
}

TEST (IrCaptureSession, DestinationNumberFollowsTheFirmware)
{
    DEVICE_INFO modern, old;
    modern.model = old.model = 16;
    modern.major = 28;
    old.major = 16;
    // Firmware 28 counts the user banks from zero in steps of 1024: bank 2 gives 0, bank 3 gives 1
    // and bank 6 gives 2, so bank 6 slot 7 is 2055. Firmware 16 keeps the bank number itself,
    // which makes bank 3 slot 5 3077.
    EXPECT_EQ (IrCaptureSession::DestinationNumber (modern, 3, 5), 1 * 1024 + 5);
    EXPECT_EQ (IrCaptureSession::DestinationNumber (modern, 2, 0), 0);
    EXPECT_EQ (IrCaptureSession::DestinationNumber (modern, 6, 7), 2 * 1024 + 7);
    EXPECT_EQ (IrCaptureSession::DestinationNumber (old, 3, 5), 3 * 1024 + 5);
}

// Choosing bank 3 slot 5: function 63 with the destination and name, then kind 3, then
// the cab-name query; the device's U2 slot 6 holds the capture named "My Cab".
TEST (IrCaptureSession, SaveToTheChosenSlotStoresTheCaptureThere)
{
    // The bytes are the destination in groups of seven bits, low group first. On firmware 28 it is
    // 1 * 1024 + 5 = 1029, which gives 0x05 and 1029 >> 7 = 0x08. On firmware 16 it is 3077, which
    // gives 0x05 and 0x18.
    for (const auto& [major, bytes] : { std::pair { 28, std::pair<uint8_t, uint8_t> { 0x05, 0x08 } },
                                        std::pair { 16, std::pair<uint8_t, uint8_t> { 0x05, 0x18 } } })
    {
        CaptureSessionRig rig (major, major == 28 ? 6 : 0);
        // Bank 3 lists seven entries, so slot 5 is among those offered; it is the one named "Old",
        // and the save replaces it.
        rig.device.names[2] = juce::StringArray ("A", "B");
        rig.device.names[3] = juce::StringArray ("", "", "", "", "", "Old", "");
        ASSERT_TRUE (rig.TurnUntil ([&] { return ! rig.session->GetSamples().empty() && rig.Idle(); }));
        rig.emulator.ClearRecords();
        rig.session->ShowSlotPicker ("My Cab");
        ASSERT_TRUE (rig.picker.visible);
        // Result 2 makes the session store into the chosen item. The item's id is bank * 1024 +
        // slot on both firmwares; the renumbering happens only for the message. The change is sent
        // synchronously, so the session has reacted when the call returns.
        rig.picker.result = 2;
        rig.picker.resultItem = 3 * 1024 + 5;
        rig.picker.broadcaster.sendSynchronousChangeMessage();
        EXPECT_FALSE (rig.picker.visible);
        ASSERT_TRUE (rig.TurnUntil ([&] { return rig.Idle() && ! rig.device.stored.empty(); })) << major;

        const auto names = rig.Sent (FUNC_SAVE_CAPTURE);
        ASSERT_EQ (names.size(), 1u);
        const auto b = Bytes (names.front());
        // Bytes 0 to 5 lead up to the function, 6 and 7 hold the destination, 8 to 38 the name
        // filled up with zeros, and two closing bytes make 41.
        ASSERT_EQ (b.size(), 41u);
        EXPECT_EQ (b[6], bytes.first);
        EXPECT_EQ (b[7], bytes.second);
        EXPECT_EQ (std::string (b.begin() + 8, b.begin() + 14), "My Cab");
        for (size_t i = 14; i < 39; ++i)
            EXPECT_EQ (b[i], 0) << i;
        EXPECT_EQ (b.back(), 0xF7);
        EXPECT_EQ (rig.Kinds(), (std::vector<int> { 3 }));
        // The device is told the bank and slot as they were chosen, not the renumbered
        // destination.
        EXPECT_EQ (std::get<0> (rig.device.stored.front()), 3);
        EXPECT_EQ (std::get<1> (rig.device.stored.front()), 5);

        juce::MemoryBlock block;
        // The emulator's memory is read at the same bank and slot for both firmwares, so both
        // forms of the number must have led there.
        ASSERT_TRUE (GetVort3EmulatorCabBlock (rig.emulator.GetState(), 3, 5, block));
        EXPECT_EQ (juce::String (static_cast<const char*> (block.getData()), 6), "My Cab");
    }
}

TEST (IrCaptureSession, PickerCarriesTheUserBanks)
{
    CaptureSessionRig rig;
    rig.device.names[2] = juce::StringArray ("Bright", "");
    rig.device.names[3] = juce::StringArray ("Dark");
    // Bank 6 has names from the start but isn't offered yet. After SetPlenix it takes the place of
    // banks 2 and 3.
    rig.device.names[6] = juce::StringArray ("P", "", "Q");
    rig.session->ShowSlotPicker ("x");
    ASSERT_EQ (rig.picker.banks.size(), 2u);
    EXPECT_EQ (rig.picker.banks[0].name, "User 1");
    EXPECT_EQ (rig.picker.banks[1].name, "User 2");
    ASSERT_EQ (rig.picker.items.size(), 3u);
    EXPECT_EQ (rig.picker.items[0].number, "U1.1  ");
    // A slot without a name stays in the list in grey, so it can be chosen as a place to save.
    EXPECT_EQ (rig.picker.items[1].name, "<EMPTY>");
    EXPECT_TRUE (rig.picker.items[1].hasNameColour);
    EXPECT_EQ (rig.picker.items[1].nameColour, juce::Colour (0xff666666));
    // The id comes from bank and slot and not from the position: the third item is the first slot
    // of bank 3.
    EXPECT_EQ (rig.picker.items[2].id, 3 * 1024);
    EXPECT_FALSE (rig.picker.manageButton);
    EXPECT_TRUE (rig.picker.saveCancelButtons);
    EXPECT_TRUE (rig.picker.colourAssign);
    EXPECT_EQ (rig.picker.colourKind, 11);

    // Result 3 asks the device to read the names again. The picker reopens when the device reports
    // them, so the number of shows is noted just before that report.
    rig.picker.result = 3;
    rig.picker.broadcaster.sendSynchronousChangeMessage();
    EXPECT_EQ (rig.device.refreshes, (std::vector<bool> { false }));
    const int shows = rig.picker.shows;
    rig.device.Tell (IrCaptureSession::kCabNamesRefreshed);
    EXPECT_EQ (rig.picker.shows, shows + 1) << "reopened with the new names";

    rig.picker.ClosePicker();
    // The offer is made up at each showing, so the same session now lists the three slots of bank
    // 6 alone.
    rig.SetPlenix();
    rig.session->ShowSlotPicker ("x");
    ASSERT_EQ (rig.picker.banks.size(), 1u);
    EXPECT_EQ (rig.picker.banks[0].name, "User PX 1");
    ASSERT_EQ (rig.picker.items.size(), 3u);
    EXPECT_EQ (rig.picker.items[2].number, "UPX1.3  ");
}

// A choice the picker did not offer (another bank, or none) stores nothing.
TEST (IrCaptureSession, NoStoreIntoASlotThePickerDidNotOffer)
{
    CaptureSessionRig rig;
    rig.device.names[2] = juce::StringArray ("A");
    rig.session->ShowSlotPicker ("My Cab");
    // Neither bank 5 nor bank 0 was in the list. The last call, with the first slot of bank 2,
    // succeeds with the same name, so it was the slot that caused the refusals.
    EXPECT_FALSE (rig.session->ChooseDestination (5 * 1024 + 0, "My Cab"));
    EXPECT_FALSE (rig.session->ChooseDestination (0, "My Cab"));
    EXPECT_EQ (rig.session->GetNumPending(), 0);
    EXPECT_TRUE (rig.session->ChooseDestination (2 * 1024, "My Cab"));
}

TEST (IrCaptureSession, ProcessingTextNamesTheValue)
{
    EXPECT_EQ (IrCaptureSession::ProcessingValueOfText ("NONE"), 0);
    EXPECT_EQ (IrCaptureSession::ProcessingValueOfText ("AUTO-TRIM"), 1);
    EXPECT_EQ (IrCaptureSession::ProcessingValueOfText ("MINIMUM-PHASE"), 2);
    // The text must match in full; the beginning of a valid text gives -1 like any unknown one.
    EXPECT_EQ (IrCaptureSession::ProcessingValueOfText ("MINIMUM"), -1);
}

TEST (IrCaptureSession, StopAsksForTheCabNames)
{
    CaptureSessionRig rig;
    rig.session->Stop();
    // Stop asks for one refresh with the flag true, where the picker's request passes false.
    EXPECT_EQ (rig.device.refreshes, (std::vector<bool> { true }));
}
