/*
 * Checks how a MidiPortPair opens, closes and uses one input and one output, with a
 * FakePortBackend in place of the system's ports. A test sets the ports the backend offers, has
 * the pair refresh its lists, and then opens by index, name or identifier. Messages go in through
 * the backend's Deliver and out through the pair's Send. The backend's counts and sent messages
 * show what really reached the ports, beside what the pair reports about itself.
 */
#include "device/link/MidiPortPair.h"
#include "support/FakePortBackend.h"

#include "device/link/SysExTransaction.h"

#include <gtest/gtest.h>

#include <future>

namespace
{
// Both names are the same here, so a test that must tell them apart fills in the struct itself.
// The last field is the kind that GetOpenPortKind reports.
MIDI_PORT_INFO Port (const juce::String& name, const juce::String& id) { return { name, name, id, 0 }; }

struct MidiPortPairTest : ::testing::Test
{
    FakePortBackend backend;
    // Declared after the backend it is built on, so it is also destroyed first.
    MidiPortPair pair { backend };

    // Offers the same ports in both directions, so an index, name or identifier fits the input and
    // the output alike.
    void List (juce::Array<MIDI_PORT_INFO> ports)
    {
        backend.SetInputs (ports);
        backend.SetOutputs (ports);
        pair.RefreshPortLists();
    }

    // The marker stands for no open input, which lets one comparison cover both success and
    // failure. The flag true asks for the first name, false for the second.
    juce::String OpenInputName()
    {
        juce::String name;
        return pair.GetOpenInputName (true, name) ? name : juce::String ("<none>");
    }
};

// Takes only the data bytes; JUCE adds the F0 and F7 around them. A body of three bytes therefore
// has a SysEx data size of 3 but a raw size of 5.
juce::MidiMessage SysEx (std::initializer_list<juce::uint8> body)
{
    std::vector<juce::uint8> b (body);
    return juce::MidiMessage::createSysExMessage (b.data(), (int) b.size());
}
} // namespace

TEST_F (MidiPortPairTest, OpenInputWithIndexEqualToCountFailsAndKeepsTheOpenInput)
{
    List ({ Port ("Unit MIDI 1", "a"), Port ("Other", "b") });
    ASSERT_TRUE (pair.OpenInput (0));
    // Two ports are listed, so 0 and 1 are valid and 2 is the first index past the end. An index
    // out of range is turned down before the open port is touched, unlike a port that the system
    // refuses.
    EXPECT_FALSE (pair.OpenInput (2));
    EXPECT_FALSE (pair.OpenInput (-1));
    EXPECT_EQ (OpenInputName(), "Unit MIDI 1");
}

TEST_F (MidiPortPairTest, APortTheSystemRefusesClosesThePreviousPortOfThatDirection)
{
    List ({ Port ("Good", "a"), Port ("Refuses", "b") });
    backend.Refuse ("b");
    ASSERT_TRUE (pair.OpenInput (0));
    ASSERT_TRUE (pair.OpenOutput (0));
    EXPECT_FALSE (pair.OpenInput (1));
    EXPECT_FALSE (pair.IsInputOpen());
    // The backend's own count shows that the old input was really stopped, not just forgotten by
    // the pair.
    EXPECT_EQ (backend.StartedInputs(), 0);
    EXPECT_TRUE (pair.IsOutputOpen()) << "the other direction is not touched";
}

TEST_F (MidiPortPairTest, OpenByNameMatchesExactlyOrByContainment)
{
    struct Case { const char* text; bool exact; const char* opened; };
    const Case cases[] = {
        { "MIDI", false, "Unit MIDI 1" },
        { "MIDI", true, "<none>" },
        { "Unit MIDI 1", true, "Unit MIDI 1" },
        { "", false, "Unit MIDI 1" },
        { "nothing", false, "<none>" },
    };
    for (const auto& c : cases)
    {
        List ({ Port ("Unit MIDI 1", "a") });
        // Closes what the row before opened, so that a row expecting no port cannot pass or fail
        // on a leftover.
        pair.CloseInput();
        pair.OpenInputByName (c.text, c.exact);
        EXPECT_EQ (OpenInputName(), c.opened) << c.text << " exact " << c.exact;
    }
}

TEST_F (MidiPortPairTest, OpenByNameTriesTheNextMatchWhenTheFirstRefuses)
{
    List ({ Port ("Unit MIDI 1", "a"), Port ("Unit MIDI 2", "b") });
    // Both names contain the text and the refused port is listed first, so only going on to the
    // second match can succeed.
    backend.Refuse ("a");
    EXPECT_TRUE (pair.OpenInputByName ("Unit", false));
    juce::String id;
    ASSERT_TRUE (pair.GetOpenPortIdentifier (true, id));
    EXPECT_EQ (id, "b");
}

TEST_F (MidiPortPairTest, OpenByNameComparesTheSecondNameToo)
{
    // Only the second name contains "alias", so a match on the first name alone would find
    // nothing.
    backend.SetInputs ({ { "Shown", "Hidden alias", "x", 0 } });
    pair.RefreshPortLists();
    EXPECT_TRUE (pair.OpenInputByName ("alias", false));
    juce::String second;
    ASSERT_TRUE (pair.GetOpenInputName (false, second));
    EXPECT_EQ (second, "Hidden alias");
}

TEST_F (MidiPortPairTest, OpenByIdentifierOpensThatPort)
{
    List ({ Port ("One", "a"), Port ("Two", "b") });
    // The first argument picks the direction: false opens an output, true an input.
    EXPECT_TRUE (pair.OpenByIdentifier (false, "b"));
    juce::String name;
    ASSERT_TRUE (pair.GetOpenOutputName (true, name));
    EXPECT_EQ (name, "Two");
    EXPECT_FALSE (pair.OpenByIdentifier (true, "zz"));
}

TEST_F (MidiPortPairTest, CloseReportsWhetherAPortWasOpenAndClearsItsInfo)
{
    List ({ Port ("One", "a") });
    EXPECT_FALSE (pair.CloseInput());
    ASSERT_TRUE (pair.OpenInput (0));
    // Starts at a value other than the expected 0, so the check shows that the call wrote it.
    int32_t kind = -1;
    EXPECT_TRUE (pair.GetOpenPortKind (true, kind));
    EXPECT_EQ (kind, 0);
    EXPECT_TRUE (pair.CloseInput());
    EXPECT_FALSE (pair.GetOpenPortKind (true, kind));
    juce::String id;
    EXPECT_FALSE (pair.GetOpenPortIdentifier (true, id));
    EXPECT_EQ (backend.StartedInputs(), 0);
}

TEST_F (MidiPortPairTest, EveryArrivingMessageGoesToTheReceiverInOrderAndSetsTheInputFlag)
{
    struct Recorder final : MidiPortReceiver
    {
        // Keeps copies, so the messages can be examined after all deliveries are over.
        void OnMidiReceived (const juce::MidiMessage& m) override { got.push_back (m); }
        std::vector<juce::MidiMessage> got;
    } recorder;

    List ({ Port ("One", "a") });
    ASSERT_TRUE (pair.OpenInput (0));
    backend.Deliver (SysEx ({ 0 })); // nobody receives it yet: dropped
    EXPECT_TRUE (pair.CheckInputActivity());
    // Reading the flag clears it, so the second call finds nothing new.
    EXPECT_FALSE (pair.CheckInputActivity());

    pair.SetReceiver (&recorder);
    backend.Deliver (SysEx ({ 1 }));
    backend.Deliver (juce::MidiMessage::noteOn (1, 60, (juce::uint8) 100));
    backend.Deliver (SysEx ({ 3 }));
    // Also needed for lifetime: the recorder is local to the test and dies before the fixture's
    // pair, which would otherwise keep a pointer to it.
    pair.SetReceiver (nullptr);
    backend.Deliver (SysEx ({ 4 }));

    ASSERT_EQ (recorder.got.size(), 3u);
    EXPECT_EQ (recorder.got[0].getSysExData()[0], 1);
    EXPECT_TRUE (recorder.got[1].isNoteOn()) << "every kind of message is handed on";
    EXPECT_EQ (recorder.got[2].getSysExData()[0], 3);
    EXPECT_TRUE (pair.CheckInputActivity());
}

TEST_F (MidiPortPairTest, SendSetsTheOutputFlagEvenWithoutAnOutput)
{
    pair.Send (SysEx ({ 5 }));
    EXPECT_TRUE (pair.CheckOutputActivity());
    EXPECT_TRUE (backend.Sent().empty());

    List ({ Port ("One", "a") });
    ASSERT_TRUE (pair.OpenOutput (0));
    pair.Send (SysEx ({ 5 }));
    EXPECT_EQ (backend.Sent().size(), 1u);
    // Each direction has its own flag: sending leaves the input's unset.
    EXPECT_FALSE (pair.CheckInputActivity());
}

// A reply can arrive on the input's thread while the request is still going out; its
// matching reads the request. Sending it under the request's lock made a lock cycle with
// a port that delivers under its own lock, and a deadlock against a port being opened
// meanwhile (issue 45, found by ThreadSanitizer).
TEST_F (MidiPortPairTest, ATransactionsRequestStaysReadableWhileItIsBeingSent)
{
    List ({ Port ("One", "a") });
    ASSERT_TRUE (pair.OpenOutput (0));
    SysExTransaction transaction (SysEx ({ 1, 2, 3 }), 3000);
    bool readDuringSend = false;
    std::future<int> read; // outlives the send: a read left waiting ends after it
    backend.WhileSending ([&] {
        // The async policy forces a second thread. A deferred task would run only when its result
        // is asked for, and the timed wait below would report it as deferred, not ready.
        read = std::async (std::launch::async, [&] { return transaction.GetRequest().getRawDataSize(); });
        // The wait is bounded, so a read blocked by the send gives false after five seconds
        // instead of hanging the test.
        readDuringSend = read.wait_for (std::chrono::seconds (5)) == std::future_status::ready;
    });

    pair.Send (transaction);
    EXPECT_TRUE (readDuringSend) << "another thread waited for the send to let go of the request";
    ASSERT_EQ (backend.Sent().size(), 1u);
    EXPECT_EQ (backend.Sent()[0].getSysExDataSize(), 3);
}

TEST_F (MidiPortPairTest, AVanishedPortIsNoLongerListedAfterTheNextRefresh)
{
    List ({ Port ("One", "a") });
    ASSERT_TRUE (pair.OpenInput (0));
    EXPECT_TRUE (pair.IsOpenInputListed());
    List ({});
    // Being open and being listed are separate: the refresh drops the port from the list but does
    // not close it.
    EXPECT_TRUE (pair.IsInputOpen());
    EXPECT_FALSE (pair.IsOpenInputListed());
    EXPECT_FALSE (pair.IsInputListed ("One"));
}
