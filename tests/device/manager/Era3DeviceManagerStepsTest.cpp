#include "device/family/BlockIds.h"
#include "device/link/TransferMessages.h"
#include "support/FakeDeviceReplies.h"
#include "support/FakeParamDevice.h"
#include "support/ManualClock.h"
#include "support/ScriptedDialogs.h"
#include "support/ScriptedTransport.h"
#include "support/SysExBytes.h"
#include "support/TestDeviceManager.h"
#include "support/WaitFor.h"

#include <gtest/gtest.h>

namespace FR = FakeDeviceReplies;

namespace
{
const juce::String kTimeoutStart ("Communication time-out:\n\nUnable to complete the following communication request: ");
const juce::String kTimeoutEnd ("\n\nPlease check the selected ports in the Settings / Preferences dialog and try again.");

using FakeDevice = FakeParamDevice;

class StepExecutor : public ::testing::Test
{
protected:
    void SetUp() override { transport.SetResponder (std::ref (device)); }

    /** One main-window tick: broadcast, one step and one reply, then the transport's turn. */
    void Tick (int count = 1)
    {
        for (int i = 0; i < count; ++i)
        {
            for (auto code : dm.TakeNotifications())
                notifications.add (code);
            dm.ProcessOperations (false);
            clock.Advance (33);
            transport.Pump();
        }
    }

    /** Ticks until the queue is empty (or a limit, so a fault cannot hang the test). */
    int RunToIdle (int limit = 5000)
    {
        int ticks = 0;
        while ((dm.GetNumQueuedOperations() > 0 || dm.IsNotificationPending()) && ticks < limit)
        {
            Tick();
            ++ticks;
        }
        return ticks;
    }

    /** The operation's public record: how it ended, and where a step-level case needs it, its step. */
    const PresetStateMachine& Op (DeviceOp op) const { return dm.GetOperation (op); }

    std::vector<FR::REQUEST> Sent() const
    {
        std::vector<FR::REQUEST> out;
        for (const auto& m : transport.GetSent())
            out.push_back (FR::Decode (m));
        return out;
    }

    std::vector<int> SentActions() const
    {
        std::vector<int> out;
        for (const auto& r : Sent())
            out.push_back (r.action);
        return out;
    }

    ManualClock clock;
    ScriptedDialogs dialogs;
    FakeDevice device;
    ScriptedTransport transport;
    bool busyShown = false;
    TestDeviceManager dm { WithBusyIndicator (TestDeviceManager::Services (&transport)) };
    juce::Array<int32_t> notifications;
    const juce::MemoryBlock hundredBytes { 100, true };

private:
    DEVICE_MANAGER_SERVICES WithBusyIndicator (DEVICE_MANAGER_SERVICES services)
    {
        services.busyIndicator = [this] (bool busy) { busyShown = busy; };
        return services;
    }
};
} // namespace

TEST_F (StepExecutor, IdentificationAsksInOrderAndFillsTheRecords)
{
    ASSERT_TRUE (dm.Resync());
    RunToIdle();

    EXPECT_EQ (transport.GetSentFunctions(), (std::vector<uint8_t> { 0x00, 0x08, 0x47, 0x01 }));
    const auto sent = Sent();
    EXPECT_EQ (transport.GetSent()[0].getRawData()[4], 0x7F);
    EXPECT_EQ (sent[3].action, 26);
    EXPECT_EQ (sent[3].effectId, 1);
    EXPECT_EQ (sent[3].paramId, 1334);

    DEVICE_INFO info;
    DEVICE_CAPS caps;
    ASSERT_TRUE (dm.GetDeviceVersion (info, true));
    ASSERT_TRUE (dm.GetDeviceLimits (caps));
    EXPECT_EQ (info.model, 0x10);
    EXPECT_EQ (info.major, 33u);
    EXPECT_EQ (info.minor, 4u);
    EXPECT_EQ (caps.words[4], 1024);
    EXPECT_EQ (caps.words[1], 128);
    juce::String name;
    dm.GetDeviceName (name);
    EXPECT_EQ (name, "Stage Rig");
    EXPECT_EQ (notifications, (juce::Array<int32_t> { DEVICE_NOTIFICATION_QUERY_VERSION_BEGIN, DEVICE_NOTIFICATION_QUERY_VERSION_END }));
    EXPECT_EQ (Op (DeviceOp::QueryDeviceVersion).GetResult(), OPERATION_COMPLETED);
    EXPECT_EQ (dm.m_lockRequests, juce::StringArray ("16:Test In:Test Out"));
    EXPECT_TRUE (dialogs.GetShown().empty());
    EXPECT_EQ (dm.m_pollingPause, 0);
}

// Identified again as another model, the manager frames everything for the new one.
TEST_F (StepExecutor, RequestsAfterIdentificationCarryTheModelOfTheIdentifiedDevice)
{
    for (const uint8_t model : { 0x12, 0x11 })
    {
        device.model = model;
        transport.ClearSent();
        dm.Resync();
        RunToIdle();
        ASSERT_EQ (transport.GetSentFunctions(), (std::vector<uint8_t> { 0x00, 0x08, 0x47, 0x01 }));
        EXPECT_EQ (transport.GetSent()[0].getRawData()[4], kAnyDeviceModel);
        for (size_t i = 1; i < transport.GetSent().size(); ++i)
            EXPECT_EQ (transport.GetSent()[i].getRawData()[4], model) << "request " << i;
    }

    // The requests are laid out for the model too, so compare them whole.
    transport.ClearSent();
    ASSERT_NE (dm.SendPresetDumpRequest (2, 44, 0), nullptr);
    ASSERT_NE (dm.SendCabDumpRequest (300, 0), nullptr);
    SysExTransaction preset (3000), cab (3000);
    ASSERT_TRUE (BuildRequestPresetDump (preset, 0x11, 2, 44));
    ASSERT_TRUE (BuildRequestCabDump (cab, 0x11, 300));
    ASSERT_EQ (transport.GetSent().size(), 2u);
    EXPECT_EQ (ToBytes (transport.GetSent()[0]), ToBytes (preset.GetRequest()));
    EXPECT_EQ (ToBytes (transport.GetSent()[1]), ToBytes (cab.GetRequest()));
}

TEST_F (StepExecutor, DeviceInUseIsDeliveredBeforeTheModelQueryGoesOut)
{
    // The window gives up the ports on this notice; the query must not run on past it.
    struct SentAtNotice final : DeviceEvents::Listener
    {
        explicit SentAtNotice (const ScriptedTransport& t) : transport (t) {}
        void OnDeviceEvent (const DeviceEvent& event) override
        {
            if (event.code == DEVICE_NOTIFICATION_DEVICE_IN_USE)
                sent = (int) transport.GetSent().size();
        }
        const ScriptedTransport& transport;
        int sent = -1;
    } listener (transport);
    dm.GetEvents().AddListener (&listener);
    dm.m_lockFree = false;
    ASSERT_TRUE (dm.Resync());
    for (int i = 0; i < 20 && listener.sent < 0; ++i)
        Tick();
    dm.GetEvents().RemoveListener (&listener);
    EXPECT_EQ (listener.sent, 0);
    EXPECT_EQ (notifications, (juce::Array<int32_t> { 3, DEVICE_NOTIFICATION_DEVICE_IN_USE }));
}

TEST_F (StepExecutor, IdentificationWithoutDeviceNameSupportSkipsTheNameQuery)
{
    dm.m_supportsDeviceName = false;
    dm.m_editorRefresh = true;
    dm.Resync();
    RunToIdle();
    EXPECT_EQ (transport.GetSentFunctions(), (std::vector<uint8_t> { 0x00, 0x08, 0x47, 0x01 }));
    EXPECT_EQ (Sent()[3].action, 26);
    EXPECT_EQ (Sent()[3].paramId, 14654);
}

TEST_F (StepExecutor, SilentDeviceIsAskedThreeTimesPerStepThenReported)
{
    device.answersModel = device.answersVersion = false;
    dm.Resync();
    RunToIdle (20000);

    // Three model queries of 10000 ms, skipped; three version requests to model 16.
    EXPECT_EQ (transport.GetSentFunctions(), (std::vector<uint8_t> { 0x00, 0x00, 0x00, 0x08, 0x08, 0x08 }));
    for (int i = 3; i < 6; ++i)
        EXPECT_EQ (transport.GetSent()[(size_t) i].getRawData()[4], 0x10);
    EXPECT_EQ (Op (DeviceOp::QueryDeviceVersion).GetResult(), OPERATION_FAILED);
    ASSERT_EQ (dialogs.GetShown().size(), 1u);
    EXPECT_EQ (dialogs.GetShown()[0].title, "Rigwright III");
    EXPECT_EQ (dialogs.LastText(), kTimeoutStart + "Query device version : query_device_version" + kTimeoutEnd);
    EXPECT_EQ (notifications.getLast(), DEVICE_NOTIFICATION_TIMEOUT);
    EXPECT_FALSE (notifications.contains (DEVICE_NOTIFICATION_QUERY_VERSION_END));
}

TEST_F (StepExecutor, UnansweredLimitsQueryNamesItsStep)
{
    device.answersCaps = false;
    dm.Resync();
    RunToIdle (20000);
    EXPECT_EQ (transport.GetSentFunctions(), (std::vector<uint8_t> { 0x00, 0x08, 0x47, 0x47, 0x47 }));
    EXPECT_EQ (dialogs.LastText(), kTimeoutStart + "Query device version : query_sys_info" + kTimeoutEnd);
}

TEST_F (StepExecutor, UnusableVersionReplyFailsAtOnce)
{
    device.versionIsStatusReply = true;
    dm.Resync();
    RunToIdle();
    EXPECT_EQ (transport.GetSentFunctions(), (std::vector<uint8_t> { 0x00, 0x08 }));
    EXPECT_EQ (Op (DeviceOp::QueryDeviceVersion).GetResult(), OPERATION_FAILED);
    EXPECT_EQ (Op (DeviceOp::QueryDeviceVersion).GetEndStep(), 6);
}

TEST_F (StepExecutor, NoReportWhenTheOperationDoesNotAskForOne)
{
    device.answersCaps = false;
    // No public knob turns an operation's report off; the table sets it per operation.
    dm.m_opQueryDeviceVersion.SetReportTimeout (false);
    dm.Resync();
    RunToIdle (20000);
    EXPECT_EQ (Op (DeviceOp::QueryDeviceVersion).GetResult(), OPERATION_FAILED);
    EXPECT_TRUE (dialogs.GetShown().empty());
    EXPECT_FALSE (notifications.contains (DEVICE_NOTIFICATION_TIMEOUT));
}

TEST_F (StepExecutor, StepsThatEndAtOnceRunOnWithinATick)
{
    // Issue 102: each code used to hold the next step back a tick, so that the newest
    // code could not hide it; Set Tempo then took six ticks to its end code. The codes
    // now wait in the event queue and the step executor runs on.
    ASSERT_TRUE (dm.Scenes().SetTempo (120));
    Tick(); // begin code, and step 37's request goes out; the transport answers after the tick
    ASSERT_EQ (transport.GetSent().size(), 1u);
    EXPECT_EQ (Op (DeviceOp::SetTempo).GetCurrentStep(), 37);
    Tick(); // the begin code is delivered; the dispatcher takes the answer after the step
    EXPECT_EQ (notifications, (juce::Array<int32_t> { 57 }));
    EXPECT_EQ (Op (DeviceOp::SetTempo).GetCurrentStep(), 37);
    Tick(); // the step sees its request dispatched and the end step runs on
    EXPECT_FALSE (Op (DeviceOp::SetTempo).IsActive());
    EXPECT_EQ (Op (DeviceOp::SetTempo).GetResult(), OPERATION_COMPLETED);
    Tick();
    EXPECT_EQ (notifications, (juce::Array<int32_t> { 57, 58 }));
    EXPECT_EQ (transport.GetSent().size(), 1u);

    // Two finished requests outside any step leave the reply queue one per tick.
    juce::MidiMessage m;
    ParamMessageCodec codec;
    codec.BuildGetParamValue (m, 1, 5);
    dm.SendRequest (m, 0, 3000);
    dm.SendRequest (m, 0, 3000);
    transport.Pump();
    EXPECT_EQ (dm.GetNumQueuedReplies(), 2);
    dm.ProcessOperations (false);
    EXPECT_EQ (dm.GetNumQueuedReplies(), 1);
    dm.ProcessOperations (false);
    EXPECT_EQ (dm.GetNumQueuedReplies(), 0);
}

TEST_F (StepExecutor, APendingCodeNoLongerHoldsTheNextStep)
{
    ASSERT_TRUE (dm.Scenes().SetTempo (120));
    dm.ProcessOperations (false); // step 0 posts the begin code, step 37 runs on
    EXPECT_TRUE (dm.IsNotificationPending());
    EXPECT_EQ (transport.GetSent().size(), 1u);
    for (int i = 0; i < 5; ++i)
        dm.ProcessOperations (false);
    EXPECT_EQ (transport.GetSent().size(), 1u); // the step waits for its answer, not for the code
    EXPECT_EQ (dm.TakeNotifications(), (juce::Array<int32_t> { 57 }));
}

TEST_F (StepExecutor, OneOperationEndsBeforeTheNextBeginsInTheSameCall)
{
    // The next operation begins a call later, so its begin step cannot change what the
    // end code of the first speaks of before that code is delivered.
    ASSERT_TRUE (dm.Scenes().SetTempo (120));
    dm.Scenes().ChangeScene (3);
    RunToIdle();
    EXPECT_EQ (notifications, (juce::Array<int32_t> { 57, 58, 49, 50 }));
}

TEST_F (StepExecutor, EventsNameTheirOperationPhaseAndOutcome)
{
    struct Recorder final : DeviceEvents::Listener
    {
        void OnDeviceEvent (const DeviceEvent& event) override { events.push_back (event); }
        std::vector<DeviceEvent> events;
    } recorder;
    dm.GetEvents().AddListener (&recorder);
    // The three bypass operations share their codes; the event tells them apart.
    ASSERT_TRUE (dm.BypassBlock (58, 1, false));
    RunToIdle();
    dm.GetEvents().RemoveListener (&recorder);

    ASSERT_EQ (recorder.events.size(), 2u);
    EXPECT_EQ (recorder.events[0].op, DeviceOp::BypassBlock);
    EXPECT_EQ (recorder.events[0].phase, DevicePhase::Begin);
    EXPECT_EQ (recorder.events[0].outcome, OPERATION_RUNNING);
    EXPECT_EQ (recorder.events[0].code, 63);
    EXPECT_EQ (recorder.events[1].op, DeviceOp::BypassBlock);
    EXPECT_EQ (recorder.events[1].phase, DevicePhase::End);
    EXPECT_EQ (recorder.events[1].outcome, OPERATION_COMPLETED);
    EXPECT_EQ (recorder.events[1].code, 64);
    EXPECT_EQ (notifications, (juce::Array<int32_t> { 63, 64 }));
}

TEST_F (StepExecutor, PausedStartedOperationRunsOn)
{
    ASSERT_TRUE (dm.Scenes().SetTempo (120));
    EXPECT_FALSE (dm.IsOperationActive()); // queued, not started
    transport.m_paused = true;
    dm.ProcessOperations (false);
    EXPECT_FALSE (dm.IsOperationActive()); // paused: a queued operation does not start
    transport.m_paused = false;
    dm.ProcessOperations (false);
    EXPECT_TRUE (dm.IsOperationActive());
    transport.m_paused = true;
    transport.Pump();
    for (int i = 0; i < 3; ++i)
        dm.ProcessOperations (false);
    EXPECT_FALSE (dm.IsOperationActive()); // started before the pause, it ran to its end
    EXPECT_EQ (dm.TakeNotifications(), (juce::Array<int32_t> { 57, 58 }));
}

TEST_F (StepExecutor, OperationsRunInQueueOrder)
{
    dm.ChangePreset (42, false);
    dm.Scenes().ChangeScene (3);
    ASSERT_TRUE (dm.Scenes().SetTempo (120));
    EXPECT_EQ (dm.m_pollingPause, 3);
    RunToIdle();
    EXPECT_EQ (SentActions(), (std::vector<int> { 39, 36, 9 }));
    EXPECT_EQ (Sent()[0].value, 42);
    EXPECT_EQ (Sent()[1].value, 3);
    EXPECT_EQ (notifications, (juce::Array<int32_t> { 25, 26, 49, 50, 57, 58 }));
    EXPECT_EQ (dm.m_pollingPause, 0);
}

TEST_F (StepExecutor, PausedCommunicationHoldsOperationsThatHaveNotStarted)
{
    ASSERT_TRUE (dm.Scenes().SetTempo (120));
    transport.m_paused = true;
    Tick (5);
    EXPECT_EQ (Op (DeviceOp::SetTempo).GetCurrentStep(), 0);
    transport.m_paused = false;
    Tick (2);
    EXPECT_EQ (transport.GetSent().size(), 1u);
    transport.m_paused = true;
    RunToIdle(); // a started operation goes on
    EXPECT_EQ (Op (DeviceOp::SetTempo).GetResult(), OPERATION_COMPLETED);
}

TEST_F (StepExecutor, DeleteBlockLoopsOverItsCells)
{
    ASSERT_TRUE (dm.DeleteBlocks ({ 5, 9, 12 }));
    RunToIdle();
    EXPECT_EQ (SentActions(), (std::vector<int> { 48, 51, 48, 51, 48, 51 }));
    EXPECT_EQ (Sent()[0].value, 5);
    EXPECT_EQ (Sent()[2].value, 9);
    EXPECT_EQ (Sent()[4].value, 12);
    // The loop used its cells up: the next delete takes only its own.
    transport.ClearSent();
    ASSERT_TRUE (dm.DeleteBlock (7));
    RunToIdle();
    EXPECT_EQ (SentActions(), (std::vector<int> { 48, 51 }));
    EXPECT_EQ (Sent()[0].value, 7);
}

TEST_F (StepExecutor, BypassChannelAndSwapStepsSendTheirArguments)
{
    ASSERT_TRUE (dm.BypassBlock (58, 2, false));
    RunToIdle();
    EXPECT_EQ (SentActions(), std::vector<int> { 20 }); // toggle instead of a set

    transport.ClearSent();
    // The starter gives one set and refuses a second while the first runs; the step
    // sends each set its operation holds, so this case still fills the operation itself.
    dm.QueueOperation (&dm.m_opSetChannel);
    dm.m_opSetChannel.m_channelSets.add ({ 58, 1 });
    dm.m_opSetChannel.m_channelSets.add ({ 70, 3 });
    RunToIdle();
    EXPECT_EQ (SentActions(), (std::vector<int> { 22, 22 }));
    EXPECT_EQ (Sent()[1].effectId, 70);
    EXPECT_EQ (Sent()[1].value, 3);

    transport.ClearSent();
    ASSERT_TRUE (dm.SwapBlocks (58, 0x107, 0, 0));
    RunToIdle();
    ASSERT_EQ (transport.GetSent().size(), 1u);
    auto record = std::make_unique<PARAM_MESSAGE>();
    ParamMessageCodec codec;
    ASSERT_TRUE (codec.ReadParamMessage (&transport.GetSent()[0], record.get()));
    ASSERT_EQ (record->dataLength, 3);
    EXPECT_EQ (record->data[0], 0x07);
    EXPECT_EQ (record->data[1], 0);
}

TEST_F (StepExecutor, UnavailableBlockTypeIsRecordedOnceAndNotInserted)
{
    device.insertTypeValue = -1;
    ASSERT_TRUE (dm.InsertBlocks ({ BLOCK_INSERTION { 3, 58 }, BLOCK_INSERTION { 4, 58 } }));
    RunToIdle();
    EXPECT_EQ (SentActions(), (std::vector<int> { 48, 56, 48, 56 }));
    EXPECT_EQ (Sent()[1].value, GetEffectType (58)); // the type is asked for, not the id
    EXPECT_EQ (dm.GetInsertResult(), 2);
    EXPECT_TRUE (dm.IsInsertFailedBlock (58 | 0x30000));
    EXPECT_FALSE (dm.IsInsertFailedBlock (59));
}

TEST_F (StepExecutor, UntranslatablePastedPresetIsReportedAndNotSent)
{
    dm.m_translates = false;
    ASSERT_TRUE (dm.PastePreset (0, 1, &hundredBytes));
    RunToIdle();
    EXPECT_EQ (transport.m_multiMsgRuns, 0);
    EXPECT_EQ (dialogs.LastText(), "Import Preset Error: Unable to convert preset data.");
    // issue 9: a paste that sent nothing is a failure, told once, not a success.
    EXPECT_EQ (Op (DeviceOp::PastePreset).GetResult(), OPERATION_FAILED);
    EXPECT_EQ (dialogs.GetShown().size(), 1u);
}

// issue 9: a transfer the device refused or never answered did not paste the preset.
TEST_F (StepExecutor, PastedPresetWhoseTransferFailsIsAFailure)
{
    for (const int ending : { 5 /* refused */, 6 /* no output */, 7 /* timed out */ })
    {
        ASSERT_TRUE (dm.PastePreset (0, 1, &hundredBytes));
        Tick (3);
        ASSERT_EQ (Op (DeviceOp::PastePreset).GetCurrentStep(), 36);
        transport.m_multiMsgState = ending;
        RunToIdle (20000);
        EXPECT_EQ (Op (DeviceOp::PastePreset).GetResult(), OPERATION_FAILED) << ending;
    }
}

TEST_F (StepExecutor, PastedPresetWaitsForTheSender)
{
    transport.m_multiMsgState = 1; // another transfer runs
    ASSERT_TRUE (dm.PastePreset (0, 1, &hundredBytes));
    Tick (10);
    EXPECT_EQ (Op (DeviceOp::PastePreset).GetCurrentStep(), 33);
    EXPECT_EQ (transport.m_multiMsgRuns, 0);
    transport.m_multiMsgState = 4;
    Tick();
    EXPECT_EQ (transport.m_multiMsgRuns, 1);
    EXPECT_EQ (transport.m_multiMsgData.getSize(), 100u);
    Tick (5);
    EXPECT_EQ (Op (DeviceOp::PastePreset).GetCurrentStep(), 36); // the transfer runs
    transport.m_multiMsgState = 4;
    RunToIdle();
    EXPECT_EQ (Op (DeviceOp::PastePreset).GetResult(), OPERATION_COMPLETED);
}

TEST_F (StepExecutor, ProgressAndBusyCursorWhileRunning)
{
    device.answersParams = false;
    ASSERT_TRUE (dm.Scenes().SetTempo (120));
    Tick (2);
    EXPECT_FALSE (dm.m_progressShown); // not yet 125 ms
    EXPECT_TRUE (dm.m_busy);
    Tick (4);
    EXPECT_TRUE (dm.m_progressShown);
    EXPECT_EQ (dm.m_progressText, "Please wait... Communicating");
    EXPECT_EQ (dm.m_progressValue, 1.0);
    RunToIdle (20000);
    EXPECT_FALSE (dm.m_progressShown);
    EXPECT_FALSE (dm.m_busy);
    EXPECT_EQ (dialogs.LastText(), kTimeoutStart + "Set Tempo : set_tempo" + kTimeoutEnd);
}

TEST_F (StepExecutor, TheGivenProgressBarIsShownFilledAndHidden)
{
    struct Bar final : ProgressDisplay
    {
        void ShowProgress (double value, const juce::String& text) override { shown.add (text + " " + juce::String (value)); }
        void HideProgress() override { ++hides; }
        juce::StringArray shown;
        int hides = 0;
    } bar;
    dm.SetProgressBar (&bar);
    device.answersParams = false;
    ASSERT_TRUE (dm.Scenes().SetTempo (120));
    Tick (6);
    ASSERT_FALSE (bar.shown.isEmpty());
    EXPECT_EQ (bar.shown[0], "Please wait... Communicating 1");
    EXPECT_EQ (bar.hides, 0);
    RunToIdle (20000);
    EXPECT_EQ (bar.hides, 1);

    dm.SetProgressBar (nullptr);
    const int shows = bar.shown.size();
    ASSERT_TRUE (dm.Scenes().SetTempo (120));
    RunToIdle (20000);
    EXPECT_EQ (bar.shown.size(), shows) << "a cleared bar is not reached";
}

TEST_F (StepExecutor, BusyIndicatorIsShownWhileAnOperationThatAsksForItRuns)
{
    ASSERT_TRUE (dm.Scenes().SetTempo (120));
    Tick (2);
    EXPECT_TRUE (busyShown);
    RunToIdle();
    EXPECT_FALSE (busyShown);

    ASSERT_TRUE (dm.BypassBlock (58, 1, false)); // runs without the wait cursor
    Tick (2);
    EXPECT_FALSE (busyShown);
    RunToIdle();
}

TEST_F (StepExecutor, CancelAllCancelsQueuedAndEndsStartedOnesWithoutLink)
{
    device.answersParams = false;
    ASSERT_TRUE (dm.Scenes().SetTempo (120));
    Tick (2); // started, request out
    dm.Scenes().ChangeScene (3);
    ASSERT_GT (transport.GetNumPendingTransactions(), 0);
    transport.m_portsOpen = false;

    dm.ProcessOperations (true);
    EXPECT_EQ (Op (DeviceOp::ChangeScene).GetResult(), OPERATION_CANCELLED);
    EXPECT_EQ (dm.GetEvents().GetCurrent().code, DEVICE_NOTIFICATION_TIMEOUT);
    EXPECT_TRUE (Op (DeviceOp::SetTempo).IsActive());

    for (int i = 0; i < 200 && dm.GetNumQueuedOperations() > 0; ++i)
    {
        clock.Advance (33);
        transport.Pump();
        dm.ProcessOperations (true);
    }
    EXPECT_EQ (Op (DeviceOp::SetTempo).GetResult(), OPERATION_NO_LINK);
    EXPECT_EQ (dm.GetNumQueuedOperations(), 0);
    EXPECT_EQ (dm.m_pollingPause, 0);
    EXPECT_TRUE (dialogs.GetShown().empty());
}

TEST_F (StepExecutor, ResyncWhileIdentifyingRunsItAgain)
{
    dm.Resync();
    Tick (4);
    EXPECT_TRUE (dm.Resync()); // marks the running identification to start over
    EXPECT_EQ (dm.GetNumQueuedOperations(), 1);
    RunToIdle();
    // The first run was cut short and started over: two model queries in all.
    const auto functions = transport.GetSentFunctions();
    EXPECT_EQ (std::count (functions.begin(), functions.end(), 0x00), 2);
    DEVICE_INFO info;
    EXPECT_TRUE (dm.GetDeviceVersion (info, false));
}

namespace
{
/** Runs ProcessOperations again from inside the report, as a modal loop's tick would. */
class ReenteringDialogs final : public Dialogs
{
public:
    explicit ReenteringDialogs (Era3DeviceManager& dm) : m_dm (dm) { Dialogs::Install (this); }
    ~ReenteringDialogs() override { Dialogs::Install (nullptr); }
    void ShowMessage (Icon, const juce::String&, const juce::String&, std::function<void()> onClosed) override
    {
        ++m_shown;
        m_queuedBefore = m_dm.GetNumQueuedOperations();
        m_dm.ProcessOperations (false);
        m_queuedAfter = m_dm.GetNumQueuedOperations();
        if (onClosed)
            onClosed();
    }
    void AskYesNo (Icon, const juce::String&, const juce::String&, const juce::String&, const juce::String&,
                   std::function<void (bool)>) override {}
    void ChooseFile (bool, const juce::String&, const juce::File&, const juce::String&,
                     std::function<void (juce::File)>) override {}
    Era3DeviceManager& m_dm;
    int m_shown = 0, m_queuedBefore = -1, m_queuedAfter = -1;
};
} // namespace

TEST_F (StepExecutor, TickInsideTheReportChangesNothing)
{
    device.answersParams = false;
    ReenteringDialogs reentering (dm);
    ASSERT_TRUE (dm.Scenes().SetTempo (120));
    dm.Scenes().ChangeScene (3);
    for (int i = 0; i < 1000 && reentering.m_shown == 0; ++i)
        Tick();
    ASSERT_EQ (reentering.m_shown, 1);
    EXPECT_EQ (reentering.m_queuedBefore, reentering.m_queuedAfter);
    EXPECT_EQ (Op (DeviceOp::ChangeScene).GetCurrentStep(), 0);
}

TEST_F (StepExecutor, QuietOperationRunsWithoutNotifications)
{
    // Nothing in the program queues it through a starter yet, so the test queues it.
    dm.QueueOperation (&dm.m_opListPresetSceneNamesQuiet);
    // Its step waits for a real job thread to end.
    ASSERT_TRUE (WaitFor ([this] { Tick(); return dm.GetNumQueuedOperations() == 0; }));
    EXPECT_TRUE (notifications.isEmpty());
    EXPECT_EQ (Op (DeviceOp::ListPresetSceneNamesQuiet).GetResult(), OPERATION_COMPLETED);
    EXPECT_EQ (dm.m_threadsCreated, 1); // the idle job ran on a thread of its own
}

TEST_F (StepExecutor, ACompletionHearsOnceHowItsOperationEndedAfterItsEndCode)
{
    dm.Resync();
    RunToIdle();
    std::vector<std::pair<int, int>> heard; // the outcome, and the code told last before it
    const auto keep = [&] (const OpResult& r) { heard.push_back ({ r.outcome, (int) dm.GetEvents().GetCurrent().code }); };

    ASSERT_TRUE (dm.Scenes().SetTempo (100, keep));
    EXPECT_FALSE (dm.Scenes().SetTempo (101, keep)) << "refused while the first runs: never called";
    RunToIdle();
    ASSERT_EQ (heard.size(), 1u);
    EXPECT_EQ (heard[0], std::make_pair ((int) OPERATION_COMPLETED, 58));

    // Without a link the operation ends unsent.
    transport.m_portsOpen = false;
    ASSERT_TRUE (dm.Scenes().SetTempo (102, keep));
    RunToIdle();
    transport.m_portsOpen = true;
    ASSERT_EQ (heard.size(), 2u);
    EXPECT_EQ (heard[1].first, OPERATION_NO_LINK);

    // Cancelled before its first step, as when communication goes off: after the notice.
    ASSERT_TRUE (dm.Scenes().SetTempo (103, keep));
    dm.ProcessOperations (true);
    RunToIdle();
    ASSERT_EQ (heard.size(), 3u);
    EXPECT_EQ (heard[2], std::make_pair ((int) OPERATION_CANCELLED, (int) DEVICE_NOTIFICATION_TIMEOUT));
}
