/*
 * Runs the updater's request list against an emulated device: requests go out through a transport,
 * and ProcessReplies hands the finished ones to virtual hooks in the order they were sent.
 * RecordingComm notes those hook calls, and the fixture starts the transport and collects timeout
 * alerts as text. A request leaves the list when ProcessReplies has handled it, so tests call that
 * repeatedly while real threads or the rig's clock bring the replies. Much of the rest is about
 * who frees a transaction: the sender if it asked to keep it, otherwise the list, also when the
 * list is destroyed with requests queued or in flight.
 */
#include "updater/window/ComponentComm.h"

#include "device/link/DeviceMessages.h"
#include "device/link/DeviceProtocol.h"
#include "device/link/OrphanedTransactions.h"
#include "device/link/ParamMessageCodec.h"
#include "support/EmulatorRig.h"
#include "updater/device/VortaneIIIDevice.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

namespace
{
/** Records what the hooks were given; hands other replies to a device description. */
struct RecordingComm final : ComponentComm
{
    using ComponentComm::ComponentComm;

    // The records are copied, so a test can read them after the hook has returned.
    void OnFirmwareVersion (const DEVICE_INFO* info, const bool* ok) override
    {
        events.push_back ("firmware");
        lastInfo = *info;
        lastOk = *ok;
        // Runs while ProcessReplies is still at work, so a test can look at the list between two
        // replies.
        if (onHook)
            onHook();
    }
    void OnDeviceCaps (const DEVICE_CAPS* caps, const bool* ok) override
    {
        events.push_back ("caps");
        lastCaps = *caps;
        lastOk = *ok;
        if (onHook)
            onHook();
    }
    void OnOtherReply (const SysExTransaction& finished) override
    {
        events.push_back ("other");
        if (device != nullptr)
            device->HandleReply (finished);
    }

    std::vector<std::string> events;
    DEVICE_INFO lastInfo;
    DEVICE_CAPS lastCaps;
    bool lastOk = false;
    std::function<void()> onHook;
    // Not owned; while it is null other replies are noted and go no further.
    firmletDevice* device = nullptr;
};

// The rig is a base class, so its transport exists before comm takes its address and is still
// there when comm is destroyed.
struct ComponentCommOnEmulator : ::testing::Test, EmulatorRig
{
    ComponentCommOnEmulator()
    {
        StartTransport();
        // Alerts go into a list, so a timeout can be checked as text.
        comm->SetAlertPoster ([this] (const juce::String& text) { alerts.add (text); });
    }

    // Static, because tests that do not use the fixture build their requests with it as well.
    static juce::MidiMessage Request (uint8_t function)
    {
        juce::MidiMessage m;
        BuildSysExMessage (m, function, nullptr, 0, 0x10);
        return m;
    }

    /** Calls ProcessReplies until the list is empty (the replies arrive on other threads). */
    bool ProcessUntilEmpty()
    {
        // The pending count drops in ProcessReplies and not when a reply arrives, so each poll has
        // to call it.
        return WaitFor ([&] {
            comm->ProcessReplies();
            return comm->GetNumPending() == 0;
        }, 30000);
    }

    // Held by pointer so that a test can destroy it while the transport is still running.
    std::unique_ptr<RecordingComm> comm = std::make_unique<RecordingComm> (&transport);
    juce::StringArray alerts;
};

bool IsAllZero (const DEVICE_INFO& info)
{
    // Compared field by field, so padding bytes in the record have no say.
    bool zero = info.major == 0 && info.minor == 0 && info.extra1 == 0 && info.extra2 == 0 && info.extra3 == 0
                && info.extra4 == 0 && info.extra5 == 0 && info.version == 0.0f && info.model == 0;
    for (const char c : info.text)
        zero = zero && c == 0;
    return zero;
}
} // namespace

TEST (ComponentComm, TimeoutTextNamesTheFunctionInHexWithoutALeadingZero)
{
    EXPECT_EQ (ComponentComm::MakeTimeoutText (0x47, 0, 1), "ComponentComm: Message timed out for opCode: 47. Recvd 0, expected 1");
    // The function is printed in lower-case hex without padding, 0x08 as "8" and 0x1C as "1c",
    // while the two counts are decimal.
    EXPECT_EQ (ComponentComm::MakeTimeoutText (0x08, 0, 1), "ComponentComm: Message timed out for opCode: 8. Recvd 0, expected 1");
    EXPECT_EQ (ComponentComm::MakeTimeoutText (0x1C, 12, 130), "ComponentComm: Message timed out for opCode: 1c. Recvd 12, expected 130");
}

TEST (ComponentComm, WithoutATransportNothingIsSent)
{
    ComponentComm comm (nullptr);
    // Without a transport there is no transaction to return, so a sender has to expect null.
    EXPECT_EQ (comm.SendMessage (ComponentCommOnEmulator::Request (0x08), 0), nullptr);
    comm.QueryFirmwareVersion (0x10);
    EXPECT_EQ (comm.GetNumPending(), 0);
    comm.ProcessReplies();
}

TEST_F (ComponentCommOnEmulator, AFinishedRequestWaitsForTheOneBeforeIt)
{
    // The firmware reply comes late; the limits query behind it is cancelled meanwhile, so
    // it is finished first.
    emulator.SetLateDelay (1000);
    emulator.InjectFault (EMULATOR_FAULT_LATE_REPLY, 1, FUNC_FIRMWARE_VERSION);
    comm->QueryFirmwareVersion (0x10);
    // Kept by the sender, so its status and flags can still be read after it has been handled; the
    // test frees it at the end.
    auto* second = comm->SendMessage (Request (FUNC_DEVICE_CAPS), ComponentComm::OWNER_KEEPS);
    // The first request must have reached the emulator before the second is cancelled, so that the
    // first is in flight and the second still queued behind it.
    ASSERT_TRUE (Answered (1));
    transport.CancelTransactions ({ second });
    transport.PurgeCancelledTransactions();
    ASSERT_EQ (second->GetStatus(), TRANSACTION_CANCELLED);

    comm->ProcessReplies();
    // The list is worked through from the front and stops at the first unfinished request, so the
    // cancelled one behind it stays unhandled and both still count as pending.
    EXPECT_TRUE (comm->events.empty());
    EXPECT_EQ (comm->GetNumPending(), 2);
    EXPECT_EQ (second->m_ownerFlags, ComponentComm::OWNER_KEEPS);

    int secondFlagsInHook = -1;
    // Read from inside the first request's hook: the second must not carry the handled flag yet at
    // that moment.
    comm->onHook = [&] { secondFlagsInHook = second->m_ownerFlags; };
    ASSERT_TRUE (AdvanceUntil ([&] {
        comm->ProcessReplies();
        return comm->GetNumPending() == 0;
    }));
    // The cancelled request calls no hook; it is just marked as handled.
    EXPECT_EQ (comm->events, (std::vector<std::string> { "firmware" }));
    EXPECT_TRUE (comm->lastOk);
    EXPECT_EQ (secondFlagsInHook, ComponentComm::OWNER_KEEPS); // handled after the first
    EXPECT_EQ (second->m_ownerFlags, ComponentComm::OWNER_KEEPS | ComponentComm::OWNER_HANDLED);
    delete second;
}

TEST_F (ComponentCommOnEmulator, RepliesGoToTheirHooksInOrder)
{
    // Values set on the emulator before the queries, so that what the hooks receive can be traced
    // back to the device.
    emulator.WithState ([] (VORT3_EMULATOR_STATE& s) {
        s.firmwareMajor = 33;
        s.firmwareMinor = 2;
        s.caps[4] = 1024;
    });
    comm->QueryFirmwareVersion (0x10);
    comm->QueryDeviceCaps (0x10);
    comm->SendMessage (Request (FUNC_DEVICE_QUERY), 0);
    ASSERT_TRUE (ProcessUntilEmpty());
    EXPECT_EQ (comm->events, (std::vector<std::string> { "firmware", "caps" })); // the status query reaches no hook
    EXPECT_EQ (comm->lastInfo.major, 33u);
    EXPECT_EQ (comm->lastInfo.minor, 2u);
    EXPECT_EQ (comm->lastCaps.words[4], 1024);
    EXPECT_TRUE (alerts.isEmpty());
}

TEST_F (ComponentCommOnEmulator, AnUndecodableFirmwareReplyGivesFalseAndAZeroRecord)
{
    // A status reply in place of the version: it answers the request but is no version.
    emulator.InjectFault (EMULATOR_FAULT_REFUSE, 1, FUNC_FIRMWARE_VERSION);
    comm->QueryFirmwareVersion (0x10);
    ASSERT_TRUE (ProcessUntilEmpty());
    ASSERT_EQ (comm->events, (std::vector<std::string> { "firmware" }));
    // The hook is called even so: the request was answered, and false tells the receiver that the
    // record holds nothing.
    EXPECT_FALSE (comm->lastOk);
    EXPECT_TRUE (IsAllZero (comm->lastInfo));
}

TEST_F (ComponentCommOnEmulator, ATimeOutAlertsOnceOnlyWhenTheSenderAskedForIt)
{
    struct CASE
    {
        uint8_t function;
        int32_t flags;
        const char* alert; // nullptr: none
    };
    // The last case repeats the first function without the flag, so the flag alone decides whether
    // there is an alert.
    const CASE cases[] = {
        { FUNC_DEVICE_CAPS, ComponentComm::OWNER_TIMEOUT_ALERT, "ComponentComm: Message timed out for opCode: 47. Recvd 0, expected 1" },
        { FUNC_FIRMWARE_VERSION, ComponentComm::OWNER_TIMEOUT_ALERT, "ComponentComm: Message timed out for opCode: 8. Recvd 0, expected 1" },
        { FUNC_DEVICE_CAPS, 0, nullptr },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE ((int) c.function);
        alerts.clear();
        comm->events.clear();
        emulator.InjectFault (EMULATOR_FAULT_SILENCE, 1, c.function);
        // The emulator counts across all cases, so each case waits for one more than it had
        // before.
        const int before = emulator.GetNumReceived();
        comm->SendMessage (Request (c.function), c.flags);
        // The request must be out before the clock is moved on, or the time would pass before the
        // device was asked.
        ASSERT_TRUE (Answered (before + 1));
        ASSERT_TRUE (AdvanceUntil ([&] {
            comm->ProcessReplies();
            return comm->GetNumPending() == 0;
        }, 500));
        // A further round on the empty list, which would bring out an alert that is posted twice.
        comm->ProcessReplies();
        EXPECT_TRUE (comm->events.empty());
        if (c.alert != nullptr)
            EXPECT_EQ (alerts, juce::StringArray (c.alert));
        else
            EXPECT_TRUE (alerts.isEmpty());
    }
}

TEST_F (ComponentCommOnEmulator, ATransactionTheSenderKeepsIsMarkedHandledAndNotFreed)
{
    auto* kept = comm->SendMessage (Request (FUNC_FIRMWARE_VERSION), ComponentComm::OWNER_KEEPS);
    ASSERT_NE (kept, nullptr);
    ASSERT_TRUE (ProcessUntilEmpty());
    // Both flags together mean that the list is done with the transaction and that freeing it is
    // left to the sender.
    EXPECT_EQ (kept->m_ownerFlags, ComponentComm::OWNER_KEEPS | ComponentComm::OWNER_HANDLED);
    EXPECT_EQ (kept->GetStatus(), TRANSACTION_COMPLETE); // still there to read
    delete kept;
}

TEST_F (ComponentCommOnEmulator, DestructionCancelsTheQueuedAndLeavesTheOneInFlight)
{
    // The silent device keeps the first request in flight, so the ones that follow stay in the
    // transport's queue.
    emulator.InjectFault (EMULATOR_FAULT_SILENCE, 1, FUNC_FIRMWARE_VERSION);
    auto* inFlight = comm->SendMessage (Request (FUNC_FIRMWARE_VERSION), ComponentComm::OWNER_KEEPS);
    ASSERT_TRUE (Answered (1));
    comm->QueryDeviceCaps (0x10);
    comm->QueryDeviceCaps (0x10);
    auto* queuedKept = comm->SendMessage (Request (FUNC_DEVICE_CAPS), ComponentComm::OWNER_KEEPS);

    // Measured in real time, as the destructor's wait does not depend on the rig's clock being
    // moved.
    const auto start = juce::Time::getMillisecondCounter();
    comm.reset();
    const auto took = juce::Time::getMillisecondCounter() - start;
    EXPECT_GE (took, 100u); // it waited for the one in flight, in vain
    EXPECT_EQ (queuedKept->GetStatus(), TRANSACTION_CANCELLED);
    // The transport still holds the request in flight, so destruction leaves it pending; deleting
    // it at this point would take it from under the transport.
    EXPECT_EQ (inFlight->GetStatus(), TRANSACTION_PENDING);
    EXPECT_EQ (emulator.GetNumReceived(), 1);

    // The transport ends what it still holds when it stops; only then is it ours to free.
    transport.Stop();
    EXPECT_NE (inFlight->GetStatus(), TRANSACTION_PENDING);
    delete inFlight;
    delete queuedKept;
}

// The window used to leave its request in flight to the transport, which never frees a
// transaction: a window closed mid-request leaked it.
TEST_F (ComponentCommOnEmulator, ARequestInFlightWhenItGoesIsFreedOnceTheTransportStops)
{
    emulator.InjectFault (EMULATOR_FAULT_SILENCE, 1, FUNC_FIRMWARE_VERSION);
    OrphanedTransactions::Collect(); // earlier tests' leftovers that are free to go
    // The store of orphans is shared by the whole process, so the test compares with the count it
    // found and not with zero.
    const int heldBefore = OrphanedTransactions::GetNumHeld();
    comm->QueryFirmwareVersion (0x10);
    ASSERT_TRUE (Answered (1));
    comm.reset();
    // Nobody kept this request, so on destruction it is passed to the store, which holds it until
    // the transport has let go.
    EXPECT_EQ (OrphanedTransactions::GetNumHeld(), heldBefore + 1);

    transport.Stop(); // ends what it holds, and that frees it
    EXPECT_EQ (OrphanedTransactions::GetNumHeld(), heldBefore);
}

TEST_F (ComponentCommOnEmulator, TheDeviceDescriptionStoresTheOffsetTheDeviceReports)
{
    // The device takes its preset offset from parameter 72 of group 1, set to 1 here.
    emulator.WithState ([] (VORT3_EMULATOR_STATE& s) { s.params[{ 1, 72 }] = { 1.0f, "1" }; });
    VortaneIIIDevice device;
    comm->device = &device;
    juce::MidiMessage query;
    ASSERT_TRUE (device.BuildPresetOffsetQuery (query));
    comm->SendMessage (query, 0);
    ASSERT_TRUE (ProcessUntilEmpty());
    // A reply that is neither version nor limits goes to the general hook, and from there to the
    // device description.
    EXPECT_EQ (comm->events, (std::vector<std::string> { "other" }));
    EXPECT_EQ (device.GetPresetNumberOffset(), 1);

    // Replies to something else leave it as it is: another parameter read the same way,
    // and a set.
    ParamMessageCodec codec;
    codec.SetModel (0x10);
    juce::MidiMessage presetsPerBank;
    // Read with the same kind of request but for parameter 67, so the device has to compare the
    // parameter and not just the function.
    ASSERT_TRUE (codec.BuildGetParamValueEx (presetsPerBank, 1, 67));
    comm->SendMessage (presetsPerBank, 0);
    ASSERT_TRUE (ProcessUntilEmpty());
    EXPECT_EQ (device.GetPresetNumberOffset(), 1);
    juce::MidiMessage on;
    ASSERT_TRUE (device.BuildTransferModeMessage (true, on));
    comm->SendMessage (on, 0);
    ASSERT_TRUE (ProcessUntilEmpty());
    EXPECT_EQ (device.GetPresetNumberOffset(), 1);
    const auto state = emulator.GetState();
    EXPECT_EQ (state.system.transferMode, 1.0f);
    // One set and no more: the message was neither lost nor sent twice.
    EXPECT_EQ (state.system.transferModeSets, 1);
}

TEST (ComponentComm, DestructionTakesBackWhatAStoppedTransportStillQueues)
{
    EmulatorRig rig; // ports open, transport not started: nothing goes out
    auto comm = std::make_unique<ComponentComm> (&rig.transport);
    comm->QueryFirmwareVersion (0x10);
    auto* kept = comm->SendMessage (ComponentCommOnEmulator::Request (FUNC_DEVICE_CAPS), ComponentComm::OWNER_KEEPS);
    EXPECT_EQ (kept->GetStatus(), TRANSACTION_PENDING);
    comm.reset();
    // Both requests are still queued, and destruction has to take them out; otherwise the
    // transport would go on holding transactions that have been given up.
    EXPECT_EQ (kept->GetStatus(), TRANSACTION_CANCELLED);
    EXPECT_EQ (rig.transport.GetNumPendingTransactions(), 0);
    EXPECT_EQ (rig.emulator.GetNumReceived(), 0);
    delete kept;
}
