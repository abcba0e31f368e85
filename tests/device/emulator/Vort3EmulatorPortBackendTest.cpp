/*
 * Drives the emulator through its port back end as an application would, by opening an input and
 * an output by identifier and exchanging raw messages. A handler for a made-up function answers
 * each request with one status reply, so the tests can count replies without relying on any real
 * device function. Requests go in through the output, the emulator's thread handles them, and
 * replies arrive at a recorder behind the started input. A test that expects silence first waits
 * for the emulator to be idle, since a count of 0 proves nothing while a request is still queued.
 */
#include "device/emulator/Vort3EmulatorAnswers.h"
#include "device/emulator/Vort3EmulatorPortBackend.h"
#include "device/link/CombinedPortBackend.h"
#include "support/ManualClock.h"
#include "support/WaitFor.h"

#include <gtest/gtest.h>

namespace
{
// A test-only function whose answer is one status reply echoing it.
constexpr uint8_t kEchoFunction = 0x70;

// An empty-payload device message, framed by hand so that these tests stand apart
// from the message builders.
juce::MidiMessage Request (uint8_t function, uint8_t model = 0x10)
{
    // The byte before the closing 0xF7 is the XOR of all bytes before it, cut to seven bits
    // because data bytes inside a SysEx message must stay below 0x80. For the echo function and
    // model 0x10 the XOR is 0xE5, which leaves 0x65.
    uint8_t b[] = { 0xF0, 0x00, 0x01, 0x74, model, function, 0, 0xF7 };
    for (int i = 0; i < 6; ++i)
        b[6] ^= b[i];
    b[6] &= 0x7F;
    return juce::MidiMessage (b, 8);
}

// The echo request with a number in two septets, to tell requests apart.
juce::MidiMessage NumberedRequest (int number)
{
    // Two septets hold 0 to 16383, low part first: 300 becomes 44 and 2, and NumberOf rebuilds it
    // as 44 + 2 * 128. Larger numbers lose their upper bits, so callers mask them first.
    uint8_t b[] = { 0xF0, 0x00, 0x01, 0x74, 0x10, kEchoFunction, uint8_t (number & 0x7F), uint8_t ((number >> 7) & 0x7F), 0, 0xF7 };
    for (int i = 0; i < 8; ++i)
        b[8] ^= b[i];
    b[8] &= 0x7F;
    return juce::MidiMessage (b, 10);
}

// Any message that is not ten bytes long gives -1, which no numbered request can carry.
int NumberOf (const juce::MidiMessage& m)
{
    return m.getRawDataSize() == 10 ? m.getRawData()[6] | (m.getRawData()[7] << 7) : -1;
}

// Collects what an input delivers. The callbacks come from the emulator's side while the test
// thread polls, so the list is used under the lock.
struct RecordingInput final : juce::MidiInputCallback
{
    void handleIncomingMidiMessage (juce::MidiInput*, const juce::MidiMessage& m) override
    {
        const juce::ScopedLock l (lock);
        whole.push_back (m);
    }
    // Pieces of a divided message are only counted; the finished message is expected through the
    // other callback.
    void handlePartialSysexMessage (juce::MidiInput*, const juce::uint8*, int, double) override
    {
        const juce::ScopedLock l (lock);
        ++partials;
    }
    int Count() { const juce::ScopedLock l (lock); return (int) whole.size(); }
    // Needs at least one recorded message, so tests wait on Count before they call it.
    juce::MidiMessage Last() { const juce::ScopedLock l (lock); return whole.back(); }

    juce::CriticalSection lock;
    std::vector<juce::MidiMessage> whole;
    int partials = 0;
};

struct Vort3EmulatorPortBackendTest : ::testing::Test
{
    Vort3EmulatorPortBackendTest()
    {
        emulator.SetHandler (kEchoFunction, [] (const juce::MidiMessage&, VORT3_EMULATOR_STATE& s) {
            return juce::Array<juce::MidiMessage> { BuildVort3EmulatorStatusReply (s.model, kEchoFunction, 0) };
        });
        Open();
    }

    // Also used by the unplug test to open a second pair. The input is started here because an
    // input that is not running delivers nothing.
    void Open()
    {
        input = backend.OpenInput (Vort3EmulatorPortBackend::kPortIdentifier, recorder);
        output = backend.OpenOutput (Vort3EmulatorPortBackend::kPortIdentifier);
        if (input != nullptr)
            input->Start();
    }

    // The order of these members matters. The emulator reference is taken from the back end, and
    // as members are destroyed in reverse, the ports go before the recorder they call and the back
    // end they came from.
    Vort3EmulatorPortBackend backend;
    Vort3Emulator& emulator = backend.GetEmulator();
    RecordingInput recorder;
    std::unique_ptr<MidiInputPort> input;
    std::unique_ptr<MidiOutputPort> output;
};
} // namespace

TEST_F (Vort3EmulatorPortBackendTest, ListsOnePairNamedAfterTheEmulator)
{
    for (const auto& list : { backend.ListInputs(), backend.ListOutputs() })
    {
        ASSERT_EQ (list.size(), 1);
        EXPECT_EQ (list[0].name, "Vortane III Emulator");
        EXPECT_EQ (list[0].secondName, "Vortane III Emulator");
        EXPECT_EQ (list[0].kind, 0);
    }
    auto standard = Vort3EmulatorPortBackend::CreateStandardBackend();
    bool listed = false;
    // The system may list ports of its own in any number, so the emulator is searched for by name
    // rather than expected at an index.
    for (const auto& p : standard->ListInputs())
        listed = listed || p.name == "Vortane III Emulator";
    EXPECT_TRUE (listed) << "beside whatever the system lists";
    EXPECT_EQ (backend.OpenInput ("unknown", recorder), nullptr);
}

TEST_F (Vort3EmulatorPortBackendTest, AnswersOnItsOwnThreadAfterTheReplyDelay)
{
    ManualClock clock;
    emulator.SetReplyDelay (200, 200);
    output->SendMessageNow (Request (kEchoFunction));
    // Idle means that the request has been handled, not that the reply has gone out: the reply is
    // still held back by the delay, which runs on the manual clock.
    ASSERT_TRUE (emulator.WaitUntilIdle (5000));
    EXPECT_EQ (recorder.Count(), 0);
    clock.Advance (199);
    ASSERT_TRUE (emulator.WaitUntilIdle (5000));
    EXPECT_EQ (recorder.Count(), 0);
    clock.Advance (1);
    ASSERT_TRUE (WaitFor ([&] { return recorder.Count() == 1; }));
    // In a status reply, byte 4 is the model, byte 5 the function 0x64, byte 6 the function being
    // answered and byte 7 the status.
    EXPECT_EQ (recorder.Last().getRawData()[6], kEchoFunction);
}

TEST_F (Vort3EmulatorPortBackendTest, DropsBadChecksumsForeignModelsAndStrayBytes)
{
    auto bad = Request (kEchoFunction);
    juce::MemoryBlock b (bad.getRawData(), (size_t) bad.getRawDataSize());
    // Flipping the lowest bit keeps the byte below 0x80, so the message is still well formed and
    // only its checksum is wrong.
    b[6] = (char) ((uint8_t) b[6] ^ 0x01);
    const juce::MidiMessage cases[] = {
        juce::MidiMessage (b.getData(), (int) b.getSize()),
        Request (kEchoFunction, 0x03),
        juce::MidiMessage::noteOn (1, 60, (juce::uint8) 1),
    };
    for (const auto& m : cases)
        output->SendMessageNow (m);
    ASSERT_TRUE (emulator.WaitUntilIdle (5000));
    EXPECT_EQ (recorder.Count(), 0);
    // Dropped messages are counted, which shows that all three arrived and were turned away.
    EXPECT_EQ (emulator.GetNumDropped(), 3);

    output->SendMessageNow (Request (kEchoFunction, 0x7F));
    EXPECT_TRUE (WaitFor ([&] { return recorder.Count() == 1; })) << "0x7F addresses any device";
}

TEST_F (Vort3EmulatorPortBackendTest, ProducesEachFaultForTheRequestsItIsToldTo)
{
    ManualClock clock;
    emulator.SetLateDelay (3500);
    emulator.SetRefusalStatus (5);

    // One fault is armed for the echo function, and the next request uses it up. The later calls
    // rely on the defaults, which the plain request at the end shows to last for one request as
    // well.
    emulator.InjectFault (EMULATOR_FAULT_SILENCE, 1, kEchoFunction);
    output->SendMessageNow (Request (kEchoFunction));
    ASSERT_TRUE (emulator.WaitUntilIdle (5000));
    EXPECT_EQ (recorder.Count(), 0);

    emulator.InjectFault (EMULATOR_FAULT_BAD_CHECKSUM);
    output->SendMessageNow (Request (kEchoFunction));
    ASSERT_TRUE (WaitFor ([&] { return recorder.Count() == 1; }));
    const auto corrupt = recorder.Last();
    uint8_t sum = 0;
    // The sum leaves out the last two bytes, the checksum itself and the closing 0xF7, and must
    // then differ from the checksum sent.
    for (int i = 0; i < corrupt.getRawDataSize() - 2; ++i)
        sum ^= corrupt.getRawData()[i];
    EXPECT_NE (sum & 0x7F, corrupt.getRawData()[corrupt.getRawDataSize() - 2]);
    EXPECT_EQ (emulator.GetCorruptedRequests().size(), 1u);

    emulator.InjectFault (EMULATOR_FAULT_REFUSE);
    output->SendMessageNow (Request (kEchoFunction));
    ASSERT_TRUE (WaitFor ([&] { return recorder.Count() == 2; }));
    EXPECT_EQ (recorder.Last().getRawData()[5], 0x64);
    EXPECT_EQ (recorder.Last().getRawData()[7], 5);

    // The recorder gets both kinds of call for this reply: partial pieces while it comes in and
    // one whole message at the end, which is why the count still rises to 3.
    emulator.InjectFault (EMULATOR_FAULT_SPLIT_REPLY);
    output->SendMessageNow (Request (kEchoFunction));
    ASSERT_TRUE (WaitFor ([&] { return recorder.Count() == 3; }));
    EXPECT_GT (recorder.partials, 0);

    emulator.InjectFault (EMULATOR_FAULT_LATE_REPLY);
    output->SendMessageNow (Request (kEchoFunction));
    ASSERT_TRUE (emulator.WaitUntilIdle (5000));
    // One millisecond short of the late delay nothing may arrive; the next step completes the
    // 3500.
    clock.Advance (3499);
    ASSERT_TRUE (emulator.WaitUntilIdle (5000));
    EXPECT_EQ (recorder.Count(), 3);
    clock.Advance (1);
    ASSERT_TRUE (WaitFor ([&] { return recorder.Count() == 4; }));

    output->SendMessageNow (Request (kEchoFunction));
    EXPECT_TRUE (WaitFor ([&] { return recorder.Count() == 5; })) << "faults were used up";
}

// Issue 45: the emulator kept every request it was sent, so the running application
// grew by the minute. It counts them all and keeps only the latest.
TEST_F (Vort3EmulatorPortBackendTest, KeepsOnlyTheLatestRequestsOfAHundredThousand)
{
    constexpr int kSent = 100000;
    constexpr auto kKept = (int) Vort3Emulator::kDefaultKeptRequests;
    emulator.SetCorruptionRate (1.0); // every request goes on the garbled list too
    // Numbers start again from 0 after 16384 requests, so the expected ones below are masked in
    // the same way. The last request, 99999, carries 99999 - 6 * 16384 = 1695.
    for (int i = 0; i < kSent; ++i)
        output->SendMessageNow (NumberedRequest (i & 0x3FFF));
    // The limit is far longer than in the other tests because all hundred thousand requests have
    // to pass through the emulator's thread.
    ASSERT_TRUE (WaitFor ([&] { return emulator.GetNumReceived() == kSent; }, 60000));
    ASSERT_TRUE (emulator.WaitUntilIdle (5000));

    for (const auto& kept : { emulator.GetReceived(), emulator.GetCorruptedRequests() })
    {
        ASSERT_EQ ((int) kept.size(), kKept);
        // With the latest kKept requests held, the oldest of them was sent at index kSent - kKept.
        EXPECT_EQ (NumberOf (kept.front()), (kSent - kKept) & 0x3FFF) << "oldest first";
        EXPECT_EQ (NumberOf (kept.back()), (kSent - 1) & 0x3FFF);
    }
    EXPECT_EQ (emulator.GetNumDropped(), 0);

    // Lowering the limit takes effect on the requests already held, without waiting for another to
    // arrive.
    emulator.SetKeptRequests (10);
    const auto fewer = emulator.GetReceived();
    ASSERT_EQ (fewer.size(), 10u);
    EXPECT_EQ (NumberOf (fewer.back()), (kSent - 1) & 0x3FFF) << "the latest stay";

    emulator.ClearRecords();
    EXPECT_EQ (emulator.GetNumReceived(), 0);
    EXPECT_TRUE (emulator.GetReceived().empty());
    emulator.ClearFaults();
}

TEST_F (Vort3EmulatorPortBackendTest, AFaultForAnotherFunctionLeavesThisOneAlone)
{
    // A count of -1 keeps the fault armed without end, so it is cleared explicitly once the test
    // is done.
    emulator.InjectFault (EMULATOR_FAULT_SILENCE, -1, 0x08);
    output->SendMessageNow (Request (kEchoFunction));
    EXPECT_TRUE (WaitFor ([&] { return recorder.Count() == 1; }));
    emulator.ClearFaults();
}

TEST_F (Vort3EmulatorPortBackendTest, UnpluggingMakesThePortsVanishUntilReopenedAfterPlugging)
{
    ManualClock clock;
    emulator.SetReplyDelay (50, 50);
    output->SendMessageNow (Request (kEchoFunction));
    // The request must be handled before the unplug, so that what gets lost is a reply already
    // waiting for its 50 ms and not the request.
    ASSERT_TRUE (emulator.WaitUntilIdle (5000));

    emulator.Unplug();
    EXPECT_TRUE (backend.ListInputs().isEmpty());
    EXPECT_TRUE (backend.ListOutputs().isEmpty());
    EXPECT_EQ (backend.OpenOutput (Vort3EmulatorPortBackend::kPortIdentifier), nullptr);
    clock.Advance (50);
    ASSERT_TRUE (emulator.WaitUntilIdle (5000));
    EXPECT_EQ (recorder.Count(), 0) << "the reply on its way was lost";

    emulator.Plug();
    // The clock stands still from here on, so without a zero delay a missing reply would say
    // nothing about the dead ports.
    emulator.SetReplyDelay (0, 0);
    output->SendMessageNow (Request (kEchoFunction));
    ASSERT_TRUE (emulator.WaitUntilIdle (5000));
    EXPECT_EQ (recorder.Count(), 0) << "ports opened before the unplug stay dead";

    // The old input is closed before its successor is opened on the same recorder.
    input.reset();
    Open();
    ASSERT_NE (output, nullptr);
    output->SendMessageNow (Request (kEchoFunction));
    EXPECT_TRUE (WaitFor ([&] { return recorder.Count() == 1; }));
}

TEST_F (Vort3EmulatorPortBackendTest, AStoppedInputReceivesNothing)
{
    input->Stop();
    output->SendMessageNow (Request (kEchoFunction));
    // Waiting here makes sure the request was handled, so the empty recorder is due to the stopped
    // input.
    ASSERT_TRUE (emulator.WaitUntilIdle (5000));
    EXPECT_EQ (recorder.Count(), 0);
}

TEST (Vort3EmulatorPortBackendUnits, NamedUnitsStandSideBySideInACombinedBackEnd)
{
    auto first = std::make_unique<Vort3EmulatorPortBackend>();
    auto second = std::make_unique<Vort3EmulatorPortBackend> ("Vortane III Spare");
    // The emulators are owned by their back ends on the heap, so these references stay valid when
    // the pointers are moved into the combined back end below.
    auto& a = first->GetEmulator();
    auto& b = second->GetEmulator();
    b.WithState ([] (VORT3_EMULATOR_STATE& s) { s.model = 0x11; });
    for (auto* e : { &a, &b })
        e->SetHandler (kEchoFunction, [] (const juce::MidiMessage&, VORT3_EMULATOR_STATE& s) {
            return juce::Array<juce::MidiMessage> { BuildVort3EmulatorStatusReply (s.model, kEchoFunction, 0) };
        });
    // Compared before the moves, after which first and second are null. The identifiers must
    // differ, as they are all that tells the combined back end which unit to open.
    EXPECT_EQ (first->GetPortIdentifier(), Vort3EmulatorPortBackend::kPortIdentifier) << "the default unit keeps its identifier";
    EXPECT_NE (second->GetPortIdentifier(), first->GetPortIdentifier());

    CombinedPortBackend combined;
    combined.Add (std::move (first));
    combined.Add (std::move (second));
    const auto inputs = combined.ListInputs();
    const auto outputs = combined.ListOutputs();
    ASSERT_EQ (inputs.size(), 2);
    ASSERT_EQ (outputs.size(), 2);
    EXPECT_EQ (inputs[0].name, "Vortane III Emulator");
    EXPECT_EQ (inputs[1].name, "Vortane III Spare");
    EXPECT_EQ (outputs[1].secondName, "Vortane III Spare");

    // Each unit's output reaches only that unit, which answers on its own input.
    RecordingInput onA, onB;
    auto inA = combined.OpenInput (inputs[0].identifier, onA);
    auto inB = combined.OpenInput (inputs[1].identifier, onB);
    auto outB = combined.OpenOutput (outputs[1].identifier);
    ASSERT_NE (inA, nullptr);
    ASSERT_NE (inB, nullptr);
    ASSERT_NE (outB, nullptr);
    inA->Start();
    inB->Start();
    // Model 0x11 is the second unit's. The first unit's untouched receive count shows that the
    // message never reached it, rather than being dropped there for its foreign model.
    outB->SendMessageNow (Request (kEchoFunction, 0x11));
    ASSERT_TRUE (WaitFor ([&] { return onB.Count() == 1; }));
    ASSERT_TRUE (a.WaitUntilIdle (5000));
    EXPECT_EQ (onA.Count(), 0);
    EXPECT_EQ (a.GetNumReceived(), 0);
    EXPECT_EQ (onB.Last().getRawData()[4], 0x11) << "the unit answers with its own model byte";
}
