// The starters seen from outside: what each one refuses, which operation it begins (its
// events), the requests that operation sends, the job it starts with the record and the
// inputs the job is given, and what the manager's public readers show afterwards.
#include "device/manager/Vort3DeviceManager.h"

#include "device/link/SysExUtils.h"
#include "device/link/TransferMessages.h"
#include "model/catalogue/Vort3EffectManager.h"
#include "model/settings/Vort3GlobalConfiguration.h"
#include "support/FakeParamDevice.h"
#include "support/ManualClock.h"
#include "support/RecordingJobThread.h"
#include "support/ScriptedDialogs.h"
#include "support/ScriptedTransport.h"
#include "support/SysExBytes.h"
#include "support/TempFolder.h"
#include "support/TestDeviceManager.h"
#include "support/WaitFor.h"

#include <gtest/gtest.h>

namespace
{
/** The begin events, each naming its operation. */
struct BeginRecorder final : DeviceEvents::Listener
{
    void OnDeviceEvent (const DeviceEvent& event) override
    {
        if (event.op.has_value() && event.phase == DevicePhase::Begin)
            begun.push_back (*event.op);
    }
    std::vector<DeviceOp> begun;
};

/** One main-window tick: the events, one step, then the transport's turn. */
void Tick (Era3DeviceManager& dm, ScriptedTransport& transport, ManualClock& clock)
{
    while (dm.TakeNotificationPending()) {}
    dm.ProcessOperations (false);
    clock.Advance (33);
    transport.Pump();
}

/** Ticks until nothing is queued or waits to be told. A job runs on a thread of its own,
    so the ticks go on in real time until it has ended (a minute at most: the machine
    may be loaded). */
void RunToIdle (Era3DeviceManager& dm, ScriptedTransport& transport, ManualClock& clock)
{
    const auto idle = [&dm] { return dm.GetNumQueuedOperations() == 0 && ! dm.IsNotificationPending(); };
    EXPECT_TRUE (WaitFor ([&] {
        if (! idle())
            Tick (dm, transport, clock);
        return idle();
    }, 60000));
}

/** The message the codec builds, as bytes, so a sent request can be compared whole. */
template <typename Build>
Bytes Built (Build build)
{
    ParamMessageCodec codec;
    juce::MidiMessage m;
    EXPECT_TRUE (build (codec, m));
    return ToBytes (m);
}

/** The requests a run of builds on one codec makes. The codec keeps the value of its last
    request for those that carry none, as the manager's does, so a run is built in order. */
struct Wire
{
    template <typename Build>
    Wire& Add (Build build)
    {
        juce::MidiMessage m;
        EXPECT_TRUE (build (codec, m));
        requests.push_back (ToBytes (m));
        return *this;
    }
    Wire& Select (int cell) { return Add ([=] (ParamMessageCodec& c, juce::MidiMessage& m) { return c.BuildSelectBlock (m, cell); }); }

    ParamMessageCodec codec;
    std::vector<Bytes> requests;
};

template <typename T>
T ArgumentOf (const STARTED_JOB& job)
{
    const auto* args = std::get_if<T> (&job.argument);
    EXPECT_NE (args, nullptr) << "job " << job.kind << " holds another record";
    return args != nullptr ? *args : T {};
}

/** A manager's surroundings: settings, catalogue, dialogs, the clock and a device answering
    on the scripted transport. */
struct StarterRig
{
    StarterRig()
    {
        services.transport = &transport;
        services.effectManager = &catalogue;
        services.config = &settings;
        transport.SetResponder (std::ref (device));
    }

    ManualClock clock;
    TempFolder home;
    Vort3GlobalConfiguration settings { GlobalConfiguration::Folders::UnderHome (home.Get()) };
    ScriptedDialogs dialogs;
    FakeParamDevice device;
    ScriptedTransport transport;
    Vort3EffectManager catalogue;
    DEVICE_MANAGER_SERVICES services;
};

struct Starters : ::testing::Test, StarterRig
{
    Starters()
    {
        dm = std::make_unique<TestDeviceManager> (services);
        dm->m_threadFactory = [this] (const DEVICE_INFO& info, const juce::String& name) {
            return std::make_unique<RecordingJobThread> (info, name, jobLog);
        };
        dm->GetEvents().AddListener (&events);
    }

    ~Starters() override
    {
        dm->GetEvents().RemoveListener (&events);
        dm->StopAllThreads();
    }

    void Run() { RunToIdle (*dm, transport, clock); }
    void Tick() { ::Tick (*dm, transport, clock); }

    /** Identifies the device, then forgets what that sent and began. */
    void Identify()
    {
        ASSERT_TRUE (dm->Resync());
        Run();
        DEVICE_INFO info;
        ASSERT_TRUE (dm->GetDeviceVersion (info, false));
        transport.ClearSent();
        events.begun.clear();
    }

    std::vector<Bytes> Sent() const
    {
        std::vector<Bytes> out;
        for (const auto& m : transport.GetSent())
            out.push_back (ToBytes (m));
        return out;
    }

    std::vector<int32_t> JobKinds() const
    {
        std::vector<int32_t> out;
        for (const auto& job : jobLog.Jobs())
            out.push_back (job.kind);
        return out;
    }

    JOB_LOG jobLog;
    BeginRecorder events;
    std::unique_ptr<TestDeviceManager> dm;
};

Bytes Reset (int block) { return Built ([=] (ParamMessageCodec& c, juce::MidiMessage& m) { return c.BuildResetBlock (m, block); }); }
} // namespace

TEST_F (Starters, BlockStartersRefuseNoBlockAndShuntsAndAnOperationThatIsActive)
{
    EXPECT_FALSE (dm->ResetBlock (1024));
    EXPECT_FALSE (dm->ResetBlock (0));
    EXPECT_FALSE (dm->ResetBlock (0x10000));
    EXPECT_EQ (dm->GetNumQueuedOperations(), 0);
    EXPECT_TRUE (dm->ResetBlock (106));
    EXPECT_FALSE (dm->ResetBlock (58)); // refused: the running reset keeps its block
    EXPECT_TRUE (dm->Content().CopyBlock (58));   // another operation waits its turn
    EXPECT_EQ (dm->GetNumQueuedOperations(), 2);
    Run();

    EXPECT_EQ (events.begun, (std::vector<DeviceOp> { DeviceOp::ResetBlock, DeviceOp::BlockCopy }));
    EXPECT_EQ (Sent(), std::vector<Bytes> { Reset (106) });
    const auto jobs = jobLog.Jobs();
    ASSERT_EQ (jobs.size(), 1u);
    EXPECT_EQ (jobs[0].kind, DM_JOB_COPY_BLOCKS);
    EXPECT_EQ (ArgumentOf<int32_t> (jobs[0]), 58);
}

TEST_F (Starters, BypassAndChannelStartersPickTheirOperationAndWriteTheirArguments)
{
    EXPECT_TRUE (dm->BypassBlock (-1, 1, false));
    EXPECT_TRUE (dm->BypassBlock (106, 0, true));
    EXPECT_TRUE (dm->BypassBlock (58, 2, false));
    EXPECT_FALSE (dm->BypassBlock (0, 1, false));
    EXPECT_TRUE (dm->SetChannel (58, 3, true));
    EXPECT_TRUE (dm->SetChannel (62, 1, false));
    // A block id carries 16 bits; what lies above them is dropped, as the device would.
    EXPECT_TRUE (dm->Content().CopyChannelToAll (0x3003A, 2));
    Run();

    EXPECT_EQ (events.begun, (std::vector<DeviceOp> { DeviceOp::BypassAllBlocks, DeviceOp::BypassAllScenes,
                                                       DeviceOp::BypassBlock, DeviceOp::SetChannelAllScenes,
                                                       DeviceOp::SetChannel, DeviceOp::ChannelCopyToAll }));
    const auto jobs = jobLog.Jobs();
    ASSERT_EQ (JobKinds(), (std::vector<int32_t> { DM_JOB_BYPASS_ALL_BLOCKS, DM_JOB_SET_BYPASS_ALL_SCENES,
                                                    DM_JOB_SET_CHANNEL_ALL_SCENES, DM_JOB_COPY_CHANNEL_TO_ALL }));
    EXPECT_EQ (ArgumentOf<int32_t> (jobs[0]), 1);
    EXPECT_EQ (ArgumentOf<BLOCK_BYPASS_ARGS> (jobs[1]).blockId, 106);
    EXPECT_EQ (ArgumentOf<BLOCK_BYPASS_ARGS> (jobs[1]).state, 0);
    EXPECT_EQ (ArgumentOf<BLOCK_CHANNEL_ARGS> (jobs[2]).blockId, 58);
    EXPECT_EQ (ArgumentOf<BLOCK_CHANNEL_ARGS> (jobs[2]).channel, 3);
    EXPECT_EQ (ArgumentOf<BLOCK_CHANNEL_ARGS> (jobs[3]).blockId, 58);
    EXPECT_EQ (ArgumentOf<BLOCK_CHANNEL_ARGS> (jobs[3]).channel, 2);

    // State 2 toggles instead of setting.
    const auto toggle = Built ([] (ParamMessageCodec& c, juce::MidiMessage& m) { return c.BuildToggleBlockBypass (m, 58); });
    const auto channel = Built ([] (ParamMessageCodec& c, juce::MidiMessage& m) { return c.BuildSetBlockChannel (m, 62, 1); });
    EXPECT_EQ (Sent(), (std::vector<Bytes> { toggle, channel }));
}

TEST_F (Starters, TwoValueStartersNameEachValueOfTheirRecord)
{
    EXPECT_TRUE (dm->Scenes().CopyScene (2, 0xF0));
    EXPECT_TRUE (dm->Scenes().SwapScenes (1, 6));
    EXPECT_TRUE (dm->Pedl().SwapSwitches (3, 4, 5, 1));
    EXPECT_TRUE (dm->Scenes().SetTempo (0x10078)); // 120 in the low 16 bits
    Run();

    const auto jobs = jobLog.Jobs();
    ASSERT_EQ (JobKinds(), (std::vector<int32_t> { DM_JOB_COPY_SCENE, DM_JOB_SWAP_SCENES, DM_JOB_MOVE_SWITCH }));
    EXPECT_EQ (ArgumentOf<SCENE_COPY_ARGS> (jobs[0]).source, 2);
    EXPECT_EQ (ArgumentOf<SCENE_COPY_ARGS> (jobs[0]).targets, 0xF0);
    EXPECT_EQ (ArgumentOf<SCENE_SWAP_ARGS> (jobs[1]).first, 1);
    EXPECT_EQ (ArgumentOf<SCENE_SWAP_ARGS> (jobs[1]).second, 6);
    const auto move = ArgumentOf<SWITCH_MOVE_ARGS> (jobs[2]);
    EXPECT_EQ (move.layout, 3);
    EXPECT_EQ (move.from, 4);
    EXPECT_EQ (move.to, 5);
    EXPECT_EQ (move.mode, 1);
    const auto tempo = Built ([] (ParamMessageCodec& c, juce::MidiMessage& m) {
        return c.BuildParamAction (m, 2, 32, ACTION_SET_PARAM, 120.0f);
    });
    EXPECT_EQ (Sent(), std::vector<Bytes> { tempo });
}

// The scene manager's row keeps a refused rename and submits it again (issue 76).
TEST_F (Starters, ARenameWhileOneIsQueuedIsRefusedAndAcceptedOnceItHasRun)
{
    EXPECT_TRUE (dm->Scenes().SetSceneName (2, "Verse"));
    EXPECT_FALSE (dm->Scenes().SetSceneName (3, "Chorus"));
    EXPECT_EQ (dm->m_opSetSceneName.m_value, 2);
    Run();
    EXPECT_TRUE (dm->Scenes().SetSceneName (3, "Chorus"));
    EXPECT_EQ (dm->m_opSetSceneName.m_text, "Chorus");
}

TEST_F (Starters, FootControllerPastesQueueTheirTargetsAndFillTheClipboards)
{
    PEDL_SWITCH boost;
    boost.tap.valid = 1;
    boost.tap.label = "Boost";
    boost.override = 4;
    EXPECT_TRUE (dm->Pedl().PasteSwitch (3, 9, &boost));
    juce::Array<PEDL_SWITCH> clip;
    dm->Pedl().GetSwitchClipboard (clip);
    ASSERT_EQ (clip.size(), 1);
    EXPECT_EQ (clip[0].tap.label, "Boost");
    EXPECT_EQ (clip[0].override, 4);
    EXPECT_FALSE (dm->Pedl().PasteSwitch (1, 1, nullptr)); // already queued

    juce::Array<PEDL_SWITCH> row { PEDL_SWITCH {}, boost, PEDL_SWITCH {} };
    EXPECT_TRUE (dm->Pedl().PastePresetSwitch (21, row));
    row.clear(); // the starter took its own copy
    dm->Pedl().GetSwitchClipboard (clip);
    ASSERT_EQ (clip.size(), 3);
    EXPECT_EQ (clip[1].tap.label, "Boost");
    EXPECT_FALSE (dm->Pedl().PastePresetSwitch (0, row));
    dm->Pedl().GetSwitchClipboard (clip);
    EXPECT_EQ (clip.size(), 3);

    juce::Array<PEDL_LAYOUT> layouts;
    layouts.add ({});
    layouts.getReference (0).name = "Alpha";
    EXPECT_TRUE (dm->Pedl().PasteLayouts (7, layouts));
    juce::Array<PEDL_LAYOUT> layoutClip;
    dm->Pedl().GetLayoutClipboard (layoutClip);
    ASSERT_EQ (layoutClip.size(), 1);
    EXPECT_EQ (layoutClip[0].name, "Alpha");
    EXPECT_FALSE (dm->Pedl().PasteLayouts (0, {}));
    dm->Pedl().GetLayoutClipboard (layoutClip);
    EXPECT_EQ (layoutClip.size(), 1);
    EXPECT_EQ (dm->GetNumQueuedOperations(), 3);
    Run();

    // Each job is given the clipboard as it stood when its paste was started.
    const auto jobs = jobLog.Jobs();
    ASSERT_EQ (JobKinds(), (std::vector<int32_t> { DM_JOB_PASTE_SWITCH, DM_JOB_PASTE_PRESET_SWITCHES, DM_JOB_PASTE_LAYOUTS }));
    EXPECT_EQ (ArgumentOf<SWITCH_REF_ARGS> (jobs[0]).layout, 3);
    EXPECT_EQ (ArgumentOf<SWITCH_REF_ARGS> (jobs[0]).switchIndex, 9);
    EXPECT_EQ (ArgumentOf<int32_t> (jobs[1]), 21);
    ASSERT_EQ (jobs[1].switches.size(), 3);
    EXPECT_EQ (jobs[1].switches[1].tap.label, "Boost");
    EXPECT_EQ (ArgumentOf<int32_t> (jobs[2]), 7);
    ASSERT_EQ (jobs[2].layouts.size(), 1);
    EXPECT_EQ (jobs[2].layouts[0].name, "Alpha");
}

TEST_F (Starters, PastingTheClipboardsOntoThemselvesKeepsThem)
{
    juce::Array<PEDL_SWITCH> switches;
    juce::Array<PEDL_LAYOUT> layouts;
    switches.resize (2);
    layouts.resize (9);
    ASSERT_TRUE (dm->Pedl().PastePresetSwitch (0, switches));
    ASSERT_TRUE (dm->Pedl().PasteLayouts (0, layouts));
    Run();

    EXPECT_TRUE (dm->Pedl().PasteSwitch (0, 0, nullptr));
    dm->Pedl().GetSwitchClipboard (switches);
    EXPECT_TRUE (dm->Pedl().PastePresetSwitch (0, switches));
    dm->Pedl().GetLayoutClipboard (layouts);
    EXPECT_TRUE (dm->Pedl().PasteLayouts (-1, layouts));
    dm->Pedl().GetSwitchClipboard (switches);
    dm->Pedl().GetLayoutClipboard (layouts);
    EXPECT_EQ (switches.size(), 2);
    EXPECT_EQ (layouts.size(), 9);
    Run();
    const auto jobs = jobLog.Jobs();
    ASSERT_EQ (jobs.size(), 5u);
    EXPECT_EQ (jobs[4].kind, DM_JOB_PASTE_LAYOUTS);
    EXPECT_EQ (ArgumentOf<int32_t> (jobs[4]), -1);
    EXPECT_EQ (jobs[4].layouts.size(), 9);
}

TEST_F (Starters, LibraryQueryOfBlockZeroAsksForAllAndShuntsAreRefused)
{
    EXPECT_FALSE (dm->Content().QueryLibrary (1030));
    EXPECT_TRUE (dm->Content().QueryLibrary (0));
    EXPECT_TRUE (dm->Content().QueryLibrary (58));
    Run();
    EXPECT_EQ (events.begun, (std::vector<DeviceOp> { DeviceOp::LibraryQueryAll, DeviceOp::LibraryQuery }));
    const auto jobs = jobLog.Jobs();
    ASSERT_EQ (jobs.size(), 2u);
    EXPECT_EQ (ArgumentOf<int32_t> (jobs[1]), 58);
}

TEST_F (Starters, InsertDeleteAndMoveStartersWriteTheirCellsAndLoopLimits)
{
    EXPECT_TRUE (dm->InsertBlocks ({}));
    EXPECT_EQ (dm->GetNumQueuedOperations(), 0);

    // An insert the device refuses leaves its failure and its block behind...
    device.insertTypeValue = -1;
    ASSERT_TRUE (dm->InsertBlock (0x107, 77));
    Run();
    ASSERT_NE (dm->GetInsertResult(), 0);
    ASSERT_TRUE (dm->IsInsertFailedBlock (77));
    device.insertTypeValue = 1;
    transport.ClearSent();

    // ...which the next insert forgets as it is started.
    EXPECT_TRUE (dm->InsertBlock (0x105, 58));
    EXPECT_EQ (dm->GetInsertResult(), 0);
    EXPECT_FALSE (dm->IsInsertFailedBlock (77));
    Run();
    const auto deleteSelected = [] (ParamMessageCodec& c, juce::MidiMessage& m) { return c.BuildDeleteSelectedBlock (m); };
    const auto move = [] (ParamMessageCodec& c, juce::MidiMessage& m) { return c.BuildMoveSelectedBlock (m, 10); };
    EXPECT_EQ (Sent(), Wire()
                           .Select (5)
                           .Add ([] (ParamMessageCodec& c, juce::MidiMessage& m) { return c.BuildInsertBlockType (m, 58); })
                           .Add ([] (ParamMessageCodec& c, juce::MidiMessage& m) { return c.BuildInsertBlock (m, 58); })
                           .requests);

    transport.ClearSent();
    EXPECT_TRUE (dm->DeleteBlocks ({ 9, 3, 4 }));
    Run();
    EXPECT_EQ (Sent(), Wire().Select (9).Add (deleteSelected).Select (3).Add (deleteSelected).Select (4).Add (deleteSelected).requests);

    // The move loop tests its count after each move, so a count of 0 still moves once.
    transport.ClearSent();
    EXPECT_TRUE (dm->MoveBlock (4, 10, 0));
    Run();
    EXPECT_EQ (Sent(), Wire().Select (4).Add (move).requests);
    transport.ClearSent();
    EXPECT_TRUE (dm->MoveBlock (6, 10, 2));
    Run();
    EXPECT_EQ (Sent(), Wire().Select (6).Add (move).Add (move).requests);
}

TEST_F (Starters, DataStartersRefuseWhatIsMissingOrUnknown)
{
    juce::MemoryBlock empty;
    EXPECT_FALSE (dm->PastePreset (0, 1, &empty));
    EXPECT_FALSE (dm->PastePreset (0, 1, nullptr));
    EXPECT_FALSE (dm->Content().Download (&empty));
    EXPECT_FALSE (dm->RequestPresetData (0, 3, 1));
    EXPECT_EQ (dm->GetNumQueuedOperations(), 0);

    // Bank and preset keep their low eight bits.
    EXPECT_TRUE (dm->RequestPresetData (0x101, 0x1FF, 0));
    Run();
    ASSERT_FALSE (transport.GetSent().empty());
    SysExTransaction request (3000);
    ASSERT_TRUE (BuildRequestPresetDump (request, transport.GetSent()[0].getRawData()[4], 1, 0xFF));
    EXPECT_EQ (Sent()[0], ToBytes (request.GetRequest()));
    EXPECT_EQ (events.begun, std::vector<DeviceOp> { DeviceOp::FileExportSysex });

    events.begun.clear();
    EXPECT_TRUE (dm->RequestPresetData (127, 127, 5));
    Run();
    EXPECT_EQ (events.begun, std::vector<DeviceOp> { DeviceOp::ExportPresetBundle });
}

TEST_F (Starters, APastedPresetIsSentWholeAndShowsTheSendersProgress)
{
    struct Bar final : ProgressDisplay
    {
        void ShowProgress (double value, const juce::String&) override { values.push_back (value); }
        void HideProgress() override {}
        std::vector<double> values;
    } bar;
    dm->SetProgressBar (&bar);
    transport.m_multiMsgProgress = 0.25;

    const juce::MemoryBlock dump ("\xF0\x00\x01\x74\x10\x77\xF7", 7);
    ASSERT_TRUE (dm->PastePreset (2, 3, &dump));
    for (int i = 0; i < 200 && transport.m_multiMsgRuns == 0; ++i)
        Tick();
    ASSERT_EQ (transport.m_multiMsgRuns, 1);
    EXPECT_EQ (transport.m_multiMsgData, dump);
    // Until the sender ends, the bar follows its progress rather than standing full.
    for (int i = 0; i < 20; ++i)
        Tick();
    ASSERT_FALSE (bar.values.empty());
    EXPECT_EQ (bar.values.back(), 0.25);
    transport.m_multiMsgState = 4;
    Run();
    EXPECT_EQ (dm->GetNumQueuedOperations(), 0);
    dm->SetProgressBar (nullptr);
}

TEST_F (Starters, NameReadsNeedAnIdentifiedDevice)
{
    EXPECT_FALSE (dm->RefreshPresetNames());
    EXPECT_FALSE (dm->Content().RefreshCabinetNames (true));
    Identify();
    EXPECT_TRUE (dm->Content().RefreshCabinetNames (true));
    Run();
    EXPECT_TRUE (dm->QueryAllParamDefinitions());
    Run();

    // The scratchpad's names only (-2); with every definition, every bank's (-1).
    const auto jobs = jobLog.Jobs();
    ASSERT_GE (jobs.size(), 2u);
    EXPECT_EQ (jobs[0].kind, DM_JOB_READ_CAB_NAMES);
    EXPECT_EQ (ArgumentOf<int32_t> (jobs[0]), -2);
    bool readsAllBanks = false;
    for (size_t i = 1; i < jobs.size(); ++i)
        if (jobs[i].kind == DM_JOB_READ_CAB_NAMES)
            readsAllBanks = ArgumentOf<int32_t> (jobs[i]) == -1;
    EXPECT_TRUE (readsAllBanks);
    EXPECT_EQ (events.begun, (std::vector<DeviceOp> { DeviceOp::RefreshCabinetNames, DeviceOp::QueryAllParamDefinitions }));
}

TEST_F (Starters, ChangingAwayFromAnEditedPresetAsksFirst)
{
    settings.m_promptEdited = true;
    dm->EditStatus ([] (PRESET_STATUS& s) { s.preset = 4; s.edited = 1; });

    dialogs.AnswerNext (false);
    dm->ChangePreset (5, true);
    EXPECT_EQ (dm->GetNumQueuedOperations(), 0);
    ASSERT_EQ (dialogs.GetShown().size(), 1u);
    EXPECT_EQ (dialogs.LastText(), "The current preset is edited.\nDo you want to change preset?");

    dialogs.AnswerNext (true);
    dm->ChangePreset (6, true);
    EXPECT_EQ (dm->GetNumQueuedOperations(), 1);
    dm->ChangePreset (7, true); // busy: no box
    EXPECT_EQ (dialogs.GetShown().size(), 2u);
    Run();
    const auto change = Built ([] (ParamMessageCodec& c, juce::MidiMessage& m) { return c.BuildChangePreset (m, 6); });
    EXPECT_EQ (Sent(), std::vector<Bytes> { change });
}

// Issue 138: the Next Preset clicks counted during a load wait on its end; the answer no
// to the question ends it as well, and a change refused because one runs says so.
TEST_F (Starters, AChangeTellsItsCallerWhenTheUserKeepsTheEditedPresetOrItIsRefused)
{
    settings.m_promptEdited = true;
    dm->EditStatus ([] (PRESET_STATUS& s) { s.preset = 4; s.edited = 1; });
    std::vector<int> heard;
    auto hear = [&heard] (const OpResult& r) { heard.push_back (r.outcome); };

    dialogs.AnswerNext (false);
    EXPECT_TRUE (dm->ChangePreset (5, true, hear));
    EXPECT_EQ (heard, std::vector<int> { OPERATION_CANCELLED });

    dialogs.AnswerNext (true);
    EXPECT_TRUE (dm->ChangePreset (6, true, hear));
    EXPECT_FALSE (dm->ChangePreset (7, false, hear)) << "one change runs";
    EXPECT_EQ (heard.size(), 1u);
    Run();
    while (dm->GetEvents().DeliverNext()) {}
    ASSERT_EQ (heard.size(), 2u) << "the change's own end is heard";
    EXPECT_NE (heard[1], OPERATION_CANCELLED);
}

TEST_F (Starters, SavingAPresetNamesItsEntryInThePresetList)
{
    for (int i = 0; i < 4; ++i)
        catalogue.AppendValueString (1, 0xFFFF, "old");
    dm->EditStatus ([] (PRESET_STATUS& s) {
        s.preset = 2;
        s.edited = 0;
        std::strcpy (s.name, "Live Name");
    });
    dm->SavePreset (3);
    juce::String name;
    catalogue.GetValueList (1, 0xFFFF)->GetString (3, name);
    EXPECT_EQ (name, "Live Name");
    Run();
    const auto store = Built ([] (ParamMessageCodec& c, juce::MidiMessage& m) { return c.BuildStorePreset (m, 3); });
    EXPECT_EQ (Sent(), std::vector<Bytes> { store });
}

TEST_F (Starters, UpdateAllPresetsResetsItsCancelAndProgress)
{
    juce::String progress ("x");
    dm->GetUpdateAllPresetsProgress (progress);
    EXPECT_TRUE (progress.isEmpty());
    EXPECT_TRUE (dm->UpdateAllPresets());
    EXPECT_FALSE (dm->UpdateAllPresets());
    dm->CancelUpdateAllPresets(); // before its job began: the job never starts
    Run();
    EXPECT_TRUE (jobLog.Jobs().empty());

    // The next run starts afresh, reports its job's progress and hears its cancel.
    jobLog.hold = true;
    jobLog.statusText = "Saving preset 3...";
    ASSERT_TRUE (dm->UpdateAllPresets());
    ASSERT_TRUE (WaitFor ([this] {
        Tick();
        return jobLog.started.wait (0);
    }));
    Tick();
    dm->GetUpdateAllPresetsProgress (progress);
    EXPECT_EQ (progress, "Saving preset 3...");
    dm->CancelUpdateAllPresets();
    ASSERT_TRUE (WaitFor ([this] {
        Tick();
        return dm->GetNumQueuedOperations() == 0;
    }));
    EXPECT_EQ (JobKinds(), std::vector<int32_t> { DM_JOB_RESAVE_ALL_PRESETS });
}

namespace
{
/** The model's own dump helpers, on a device identified over the scripted transport. */
struct DumpStarters : ::testing::Test, StarterRig
{
    DumpStarters() { dm = std::make_unique<Vort3DeviceManager> (services); }

    ~DumpStarters() override { dm->StopAllThreads(); }

    std::unique_ptr<Vort3DeviceManager> dm;
};

/** A one-message dump header of the model, then one more byte. */
juce::MemoryBlock DumpWithHeader (int bank, int preset, uint8_t model = 0x10)
{
    juce::MidiMessage header;
    EXPECT_TRUE (BuildPresetDumpHeader (header, model, bank, preset, 1024));
    juce::MemoryBlock dump (header.getRawData(), (size_t) header.getRawDataSize());
    const uint8_t more[] = { 0xF0, 0x00, 0xF7 };
    dump.append (more, sizeof (more));
    return dump;
}
} // namespace

TEST_F (DumpStarters, ADumpsDestinationIsRewrittenInPlace)
{
    juce::MemoryBlock tiny ("\xF0\x00\x01\x74\x10", 5);
    EXPECT_FALSE (dm->SetPresetDumpDestination (0, 1, tiny));
    juce::MemoryBlock other ("\xF0\x00\x01\x74\x10\x78\x00\xF7", 8);
    EXPECT_FALSE (dm->SetPresetDumpDestination (0, 1, other));

    auto dump = DumpWithHeader (0, 12);
    const auto size = dump.getSize();
    ASSERT_TRUE (dm->SetPresetDumpDestination (1, 77, dump));
    EXPECT_EQ (dump.getSize(), size);
    int bank = 0, preset = 0, words = 0;
    const juce::MidiMessage header (dump.getData(), (int) size - 3);
    ASSERT_TRUE (ReadPresetDumpHeader (header, bank, preset, words));
    EXPECT_EQ (bank, 1);
    EXPECT_EQ (preset, 77);
    EXPECT_EQ (words, 1024);
}

// Issue 7: a rebuilt header of another size corrupted the dump it was written into.
TEST_F (DumpStarters, AHeaderThatWouldNotFitBackIsLeftAsItIs)
{
    // A header carrying one byte more than its rebuilt form: writing that back in place
    // would leave a stray byte inside the dump.
    auto dump = DumpWithHeader (0, 12);
    juce::MemoryBlock longer;
    const auto* bytes = static_cast<const uint8_t*> (dump.getData());
    longer.append (bytes, dump.getSize() - 5);          // the header up to its checksum
    const uint8_t extra = 0x05;
    longer.append (&extra, 1);
    longer.append (bytes + dump.getSize() - 5, 5);      // checksum, F7, the next message
    const auto copy = longer;
    EXPECT_FALSE (dm->SetPresetDumpDestination (1, 77, longer));
    EXPECT_EQ (longer, copy);
}

TEST_F (DumpStarters, ADumpOfTheDevicesModelNeedsNoTranslation)
{
    ASSERT_TRUE (dm->Resync());
    RunToIdle (*dm, transport, clock);
    ASSERT_EQ (dm->GetModel(), 0x10);

    auto same = DumpWithHeader (0, 1, 0x10);
    const auto copy = same;
    EXPECT_TRUE (dm->TranslatePresetForDevice (same));
    EXPECT_EQ (same, copy);
    juce::MemoryBlock notSysEx ("abc", 3);
    EXPECT_FALSE (dm->TranslatePresetForDevice (notSysEx));
    auto foreign = DumpWithHeader (0, 1, 0x03);
    EXPECT_FALSE (dm->TranslatePresetForDevice (foreign)); // another family
    auto related = DumpWithHeader (0, 1, 0x11);
    const auto relatedCopy = related;
    EXPECT_TRUE (dm->TranslatePresetForDevice (related)); // no translator: left as it is
    EXPECT_EQ (related, relatedCopy);
}
