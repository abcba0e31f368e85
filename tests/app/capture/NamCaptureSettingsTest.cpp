#include "capture/engine/CapturePresets.h"
#include "app/capture/NamCaptureSettings.h"

#include "device/emulator/Vort3EmulatorPresetAnswers.h"
#include "device/link/DeviceProtocol.h"
#include "device/link/ParamMessageCodec.h"
#include "device/link/SysExMessageWalker.h"
#include "device/manager/Era3CommDevice.h"
#include "device/manager/MidiProcessingTransport.h"
#include "device/manager/Vort3DeviceManager.h"
#include "model/catalogue/Vort3EffectManager.h"
#include "model/settings/Vort3GlobalConfiguration.h"
#include "support/CaptureRig.h"
#include "support/TempFolder.h"

#include "device/emulator/EmulatedAnalogInput.h"
#include "device/emulator/EmulatedUsbAudioType.h"
#include "support/WaitFor.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>

namespace
{
const std::vector<int> kListOrder { 132, 50, 58, 54, 102, 8457, 41, kSensitivity, 122 };
} // namespace

TEST (CapturePreset, IsAWholeDumpOfEighteenMessages)
{
    const auto dump = GetCapturePresetSyx10();
    ASSERT_EQ (dump.getSize(), 49336u);
    SysExMessageWalker walker (dump.getData(), (int) dump.getSize(), 0x10);
    const uint8_t* m = nullptr;
    int size = 0;
    std::vector<std::pair<int, int>> messages;
    while (walker.Next (m, size))
        messages.emplace_back (m[5], size);
    ASSERT_EQ (messages.size(), 18u);
    EXPECT_EQ (messages.front(), std::make_pair (0x77, 13));
    EXPECT_EQ (messages[1], std::make_pair (0x78, 3082));
    EXPECT_EQ (messages.back(), std::make_pair (0x79, 11));
}

// Apply reads each setting with the read of its kind, reads the edit buffer, writes the
// capture values and sends the capture preset; Restore gives back every value read and
// the preset, so the device is as it was. From firmware 33.03 the recording gain joins.
TEST (NamCaptureSettings, ApplyThenRestoreLeavesTheDeviceAsItWas)
{
    for (const auto& [major, minor] : { std::pair { 32, 0 }, std::pair { 33, 3 } })
    {
        CaptureRig rig (major, minor);
        const bool gain = major == 33;
        auto order = kListOrder;
        if (gain)
            order.push_back (kGain);
        const auto bufferBefore = rig.EditBuffer();
        std::map<int, float> before;
        for (const int id : order)
            before[id] = rig.Stored (id);

        CaptureRig::RESULT r;
        ASSERT_TRUE (rig.ApplyAndWait (r)) << major;
        EXPECT_TRUE (r.ok) << r.text;
        EXPECT_EQ (r.calls, 1);
        EXPECT_TRUE (rig.guard->IsApplied());

        std::vector<std::pair<int, int>> expected;
        for (const int id : order)
            expected.emplace_back (id == kSensitivity || id == kGain ? ACTION_GET_PARAM_FLOAT : ACTION_GET_PARAM_VALUE_EX, id);
        for (const int id : order)
            expected.emplace_back (ACTION_SET_PARAM, id);
        EXPECT_EQ (rig.GlobalParamTraffic(), expected) << major;
        EXPECT_EQ (rig.CountFunction (FUNC_PRESET_HEADER), 1) << "the capture preset";
        EXPECT_FLOAT_EQ (rig.Stored (50), 2.0f);
        EXPECT_FLOAT_EQ (rig.Stored (41), 1.0f);

        rig.emulator.ClearRecords();
        ASSERT_TRUE (rig.RestoreAndWait());
        EXPECT_FALSE (rig.guard->IsApplied());
        for (const int id : order)
            EXPECT_FLOAT_EQ (rig.Stored (id), before[id]) << "parameter " << id << " on " << major;
        std::vector<std::pair<int, int>> restores;
        for (const int id : order)
            restores.emplace_back (id == kSensitivity || id == kGain ? ACTION_SET_PARAM_VALUE : ACTION_SET_PARAM, id);
        // Issue 29: the recording gain goes back as it was read, not as 0.0.
        EXPECT_EQ (rig.GlobalParamTraffic(), restores);
        EXPECT_EQ (rig.EditBuffer(), bufferBefore) << "the edit buffer as before";
    }
}

TEST (NamCaptureSettings, ASecondApplyReadsNothingAndTheRestoreKeepsTheFirstRead)
{
    CaptureRig rig;
    const float sensitivity = rig.Stored (kSensitivity);
    CaptureRig::RESULT first, second;
    ASSERT_TRUE (rig.ApplyAndWait (first));
    rig.emulator.ClearRecords();
    ASSERT_TRUE (rig.ApplyAndWait (second));
    EXPECT_TRUE (second.ok);
    for (const auto& [action, id] : rig.GlobalParamTraffic())
        EXPECT_EQ (action, ACTION_SET_PARAM) << "no read, parameter " << id;
    EXPECT_EQ (rig.CountFunction (FUNC_PRESET_HEADER), 1);
    ASSERT_TRUE (rig.RestoreAndWait());
    EXPECT_FLOAT_EQ (rig.Stored (kSensitivity), sensitivity);
}

TEST (NamCaptureSettings, RestoreWithoutApplyCompletesAtOnceAndSendsNothing)
{
    CaptureRig rig;
    bool done = false;
    rig.guard->Restore ([&] { done = true; });
    EXPECT_TRUE (done);
    rig.Turn();
    EXPECT_TRUE (rig.emulator.GetReceived().empty());
}

// Issue 29: a restore that cuts an apply short tells the apply's caller once (false, no
// text), and a restore asked while one runs hears when that one ends.
TEST (NamCaptureSettings, EveryCompletionIsCalledOnce)
{
    CaptureRig rig;
    // Each reply falls due a clock step after its request, so each pass of the apply lasts
    // a turn and the test sees the write pass. Without it a loaded machine lets the emulator
    // answer every set before the guard's step in the same turn, and the guard is past the
    // write pass, and done, before the test looks.
    rig.emulator.SetReplyDelay (1, 1);
    CaptureRig::RESULT apply;
    ASSERT_TRUE (rig.guard->Apply ([&] (bool ok, const juce::String& text) {
        ++apply.calls;
        apply.ok = ok;
        apply.text = text;
    }));
    // Into the write pass, with the device holding the capture values.
    ASSERT_TRUE (rig.TickUntil ([&] { return rig.guard->GetState() == CAPTURE_WRITE_SETTINGS; }));
    int restores = 0;
    rig.guard->Restore ([&] { ++restores; });
    EXPECT_EQ (apply.calls, 1);
    EXPECT_FALSE (apply.ok);
    EXPECT_TRUE (apply.text.isEmpty());
    rig.guard->Restore ([&] { ++restores; });
    ASSERT_TRUE (rig.TickUntil ([&] { return restores == 2; }));
    rig.TickUntil ([&] { return rig.guard->GetNumPending() == 0; });
    EXPECT_EQ (apply.calls, 1);
    EXPECT_EQ (restores, 2);

    // A restore during the first read abandons the apply: nothing was changed.
    CaptureRig::RESULT late;
    ASSERT_TRUE (rig.guard->Apply ([&] (bool ok, const juce::String&) { ++late.calls; late.ok = ok; }));
    bool done = false;
    rig.guard->Restore ([&] { done = true; });
    EXPECT_TRUE (done);
    EXPECT_EQ (late.calls, 1);
    EXPECT_FALSE (rig.guard->IsApplied());
    rig.TickUntil ([&] { return rig.guard->GetNumPending() == 0; });
    EXPECT_EQ (rig.guard->GetState(), CAPTURE_IDLE) << "its late replies change nothing";
}

TEST (NamCaptureSettings, FailuresSayWhatWentWrongAndKeepAppliedAsItWas)
{
    struct CASE
    {
        const char* situation;
        std::function<void (CaptureRig&)> arrange; // before Apply
        CAPTURE_SETTINGS_STATE silenceFrom;        // the device goes quiet on entering this state
        int silenced;                              // on this function, -1 on all
        const char* text;
        bool applied;
    };
    const CASE cases[] = {
        { "silent while the settings are read", [] (CaptureRig& r) { r.emulator.InjectFault (EMULATOR_FAULT_SILENCE, -1, FUNC_PARAM_MESSAGE); },
          CAPTURE_IDLE, -1,
          "The System Settings could not be read from the Vortane III, so nothing was changed. Check the connection and try again.", false },
        { "silent while the preset is read", nullptr, CAPTURE_READ_PRESET, -1,
          "The Vortane III stopped responding. Check the connection and try again.", false },
        // Parameter messages go unanswered from the preset read on: the sets that follow it
        // find the device silent, the preset read itself does not.
        { "silent while the capture values are written", nullptr, CAPTURE_READ_PRESET, FUNC_PARAM_MESSAGE,
          "The Vortane III did not confirm the System Settings. Check the connection and press Apply Settings and Load Preset again.", true },
        { "a busy device manager", [] (CaptureRig& r) { ASSERT_TRUE (r.dm->RequestPresetData (127, 127, 2)); },
          CAPTURE_IDLE, -1, NamCaptureSettings::kBusyText, false },
    };
    for (const auto& c : cases)
    {
        CaptureRig rig;
        if (c.arrange)
            c.arrange (rig);
        CaptureRig::RESULT r;
        ASSERT_TRUE (rig.guard->Apply ([&r] (bool ok, const juce::String& text) {
            r.called = true;
            ++r.calls;
            r.ok = ok;
            r.text = text;
        })) << c.situation;
        if (c.silenceFrom != CAPTURE_IDLE)
        {
            ASSERT_TRUE (rig.TickUntil ([&] { return rig.guard->GetState() == c.silenceFrom || r.called; })) << c.situation;
            rig.emulator.InjectFault (EMULATOR_FAULT_SILENCE, -1, c.silenced);
        }
        ASSERT_TRUE (rig.TickUntil ([&] { return r.called; }, 100)) << c.situation;
        EXPECT_FALSE (r.ok) << c.situation;
        EXPECT_EQ (r.text, juce::String (c.text)) << c.situation;
        EXPECT_EQ (r.calls, 1) << c.situation;
        EXPECT_EQ (rig.guard->IsApplied(), c.applied) << c.situation;
        rig.emulator.ClearFaults();
    }
}

TEST (NamCaptureSettings, ApplyIsRefusedWhileARestoreRuns)
{
    CaptureRig rig;
    CaptureRig::RESULT r;
    ASSERT_TRUE (rig.ApplyAndWait (r));
    bool done = false;
    rig.guard->Restore ([&] { done = true; });
    EXPECT_TRUE (rig.guard->IsRestoring());
    EXPECT_FALSE (rig.guard->Apply ([] (bool, const juce::String&) { FAIL() << "a refused apply keeps nothing"; }));
    ASSERT_TRUE (rig.TickUntil ([&] { return done; }));
}

namespace
{
/** Plays a sine on the loop output; the emulated gear sends it back to IN 2. */
struct SineOut final : juce::AudioIODeviceCallback
{
    void audioDeviceIOCallbackWithContext (const float* const*, int, float* const* outputs, int numOutputs, int n,
                                           const juce::AudioIODeviceCallbackContext&) override
    {
        for (int c = 0; c < numOutputs; ++c)
            for (int i = 0; i < n; ++i)
                outputs[c][i] = 0.25f * std::sin (0.05f * (float) (phase + i));
        phase += n;
    }
    void audioDeviceAboutToStart (juce::AudioIODevice*) override {}
    void audioDeviceStopped() override {}
    int phase = 0;
};
} // namespace

TEST (NamCaptureSettings, TheRecordedLevelIsWhatTheEmulatedAudioBringsBackToIn2)
{
    // Issue 116: the emulated unit's IN 2 meter read nothing while REC moved: its meter read
    // answered 0 whatever came back.
    CaptureRig rig;
    EmulatedAnalogInput::TakePeak(); // what earlier runs in this process left
    rig.guard->MonitorLevel (true);
    rig.TickUntil ([&] { return rig.guard->GetNumPending() == 0 && rig.CountFunction (FUNC_PARAM_MESSAGE) >= 2; });
    EXPECT_LE (rig.guard->GetLevel(), -80.0f) << "silence at rest";

    EmulatedUsbAudioType type;
    auto& switches = type.GetSwitches();
    switches.pacing = EmulatedAudioPacing::stepped;
    std::unique_ptr<juce::AudioIODevice> device (type.createDevice (EmulatedUsbAudioType::kDeviceName, {}));
    ASSERT_EQ (device->open (1 << 6, 1 << 6, 48000.0, 512), juce::String());
    SineOut sine;
    device->start (&sine);
    switches.AllowBlocks (20);
    ASSERT_TRUE (WaitFor ([&] { return switches.blocksRun.load() == 20; }));
    ASSERT_TRUE (rig.TickUntil ([&] { return rig.guard->GetLevel() > -40.0f; }));
    EXPECT_LT (rig.guard->GetLevel(), 0.0f);
    device->stop();
    device->close();
}

TEST (NamCaptureSettings, LevelsReadInDecibelsOneRequestAtATime)
{
    CaptureRig rig;
    rig.guard->MonitorLevel (true);
    for (const auto& [value, db] : { std::pair { 0.0f, -120.0f }, std::pair { -0.5f, -120.0f }, std::pair { 1.0f, 0.0f },
                                     std::pair { 0.001f, -60.0f } })
    {
        rig.emulator.WithState ([v = value] (VORT3_EMULATOR_STATE& s) { s.meterLevels[2] = v; });
        rig.emulator.ClearRecords();
        ASSERT_TRUE (rig.TickUntil ([&] { return rig.CountFunction (FUNC_PARAM_MESSAGE) >= 2; })) << value;
        rig.TickUntil ([&] { return rig.guard->GetNumPending() == 0; });
        EXPECT_NEAR (rig.guard->GetLevel(), db, 0.01f) << value;
    }

    // Over a second of 20 ms turns: at most one request per 50 ms.
    rig.emulator.ClearRecords();
    const auto start = rig.clock->Now();
    while (rig.clock->Now() - start < 1000)
        rig.Turn();
    const int requests = rig.CountFunction (FUNC_PARAM_MESSAGE);
    EXPECT_GE (requests, 5);
    EXPECT_LE (requests, 20);
}

TEST (NamCaptureSettings, AKnobMovedDuringARestoreIsSentAfterItClamped)
{
    CaptureRig rig (33, 3);
    CaptureRig::RESULT r;
    ASSERT_TRUE (rig.ApplyAndWait (r));
    float low = 0, high = 0;
    ASSERT_TRUE (rig.guard->GetLevelRange (false, low, high));
    bool done = false;
    rig.guard->Restore ([&] { done = true; });
    rig.guard->SetInputSensitivity (high + 50.0f);
    rig.guard->SetRecordingGain (std::numeric_limits<float>::quiet_NaN());
    ASSERT_TRUE (rig.TickUntil ([&] { return done; }));
    rig.TickUntil ([&] { return rig.guard->GetNumPending() == 0; });
    const auto traffic = rig.GlobalParamTraffic();
    ASSERT_FALSE (traffic.empty());
    EXPECT_EQ (traffic.back(), std::make_pair ((int) ACTION_SET_PARAM, kSensitivity)) << "after the restore";
    EXPECT_FLOAT_EQ (rig.Stored (kSensitivity), high) << "clamped to the range";
    EXPECT_EQ (std::count (traffic.begin(), traffic.end(), std::make_pair ((int) ACTION_SET_PARAM, kGain)), 1)
        << "the capture value only: a value that is no number is never sent";
}

// Issue 57: a restore that cuts in while the capture preset is still being sent waits for that send
// to end before pasting the saved preset, and ends once the saved one is back: the end of
// the capture preset's send, told a tick late, is not taken for the restore's own.
TEST (NamCaptureSettings, ARestoreDuringThePresetSendEndsWithTheSavedPresetBack)
{
    CaptureRig rig;
    const auto bufferBefore = rig.EditBuffer();
    CaptureRig::RESULT apply;
    ASSERT_TRUE (rig.guard->Apply ([&] (bool ok, const juce::String&) { ++apply.calls; apply.ok = ok; }));
    ASSERT_TRUE (rig.TickUntil ([&] { return rig.guard->GetState() == CAPTURE_SEND_PRESET || apply.calls > 0; }));
    ASSERT_EQ (apply.calls, 0) << "the capture preset takes many turns to send";
    bool done = false;
    rig.guard->Restore ([&] { done = true; });
    ASSERT_TRUE (rig.TickUntil ([&] { return done; }));
    EXPECT_EQ (rig.dm->GetNumQueuedOperations(), 0) << "no paste left running";
    EXPECT_EQ (rig.EditBuffer(), bufferBefore) << "the saved preset is back when the restore ends";
    EXPECT_FALSE (rig.guard->IsApplied());
    rig.RunToIdle();
    EXPECT_EQ (rig.EditBuffer(), bufferBefore);
}

// A preset that was as stored comes back as stored, on the scene it was on: a paste of it
// would leave it marked edited, and the next preset change would ask about an edit that was
// never made. An edited preset comes back edited, with its edits.
TEST (NamCaptureSettings, ThePresetComesBackMarkedAsItWasOnItsScene)
{
    for (const bool edited : { false, true })
    {
        TempFolder home;
        Vort3GlobalConfiguration config { GlobalConfiguration::Folders::UnderHome (home.Get()) };
        CaptureRig rig;
        rig.PollStatus (config);
        rig.dm->Scenes().ChangeScene (2);
        rig.RunToIdle();
        rig.emulator.WithState ([&] (VORT3_EMULATOR_STATE& s) { s.edit.edited = edited; });
        PRESET_STATUS status;
        ASSERT_TRUE (rig.TickUntil ([&] {
            return rig.dm->GetPresetStatus (status) && status.scene == 2 && (status.edited != 0) == edited;
        })) << edited;
        ASSERT_EQ (status.edited != 0, edited);
        const auto bufferBefore = rig.EditBuffer();

        CaptureRig::RESULT r;
        ASSERT_TRUE (rig.ApplyAndWait (r)) << edited;
        ASSERT_TRUE (r.ok) << r.text;
        ASSERT_NE (rig.EditBuffer(), bufferBefore) << "the capture preset is in the edit buffer";
        ASSERT_TRUE (rig.RestoreAndWait()) << edited;
        EXPECT_FALSE (rig.guard->IsApplied());

        bool editedAfter = ! edited;
        int sceneAfter = -1;
        rig.emulator.WithState ([&] (VORT3_EMULATOR_STATE& s) {
            editedAfter = s.edit.edited;
            sceneAfter = s.edit.currentScene;
        });
        EXPECT_EQ (editedAfter, edited) << "marked as before";
        EXPECT_EQ (sceneAfter, 2) << edited;
        EXPECT_EQ (rig.EditBuffer(), bufferBefore) << edited;
        ASSERT_TRUE (rig.TickUntil ([&] { return rig.dm->GetPresetStatus (status) && (status.edited != 0) == edited; })) << edited;
    }
}

namespace
{
/** A guard on a polling device manager, the preset as stored and the poll seen to say so;
    then the poll stops, so what it last said is all the manager knows. */
struct StalePollRig
{
    StalePollRig()
    {
        rig.PollStatus (config);
        rig.dm->ChangePreset (kPreset, false, {});
        rig.RunToIdle();
        rig.emulator.WithState ([] (VORT3_EMULATOR_STATE& s) { s.edit.edited = false; });
        PRESET_STATUS status;
        EXPECT_TRUE (rig.TickUntil ([&] {
            return rig.dm->GetPresetStatus (status) && status.preset == kPreset && status.edited == 0;
        }));
        config.m_pollIntervals[0] = 0;
        rig.RunToIdle();
        editor = std::make_unique<Vort3ComponentComm> (rig.commServices);
    }

    /** What the editor sends the unit, as the user edits. */
    void Send (const juce::MidiMessage& m) { editor->SendRequest (m, 0); }
    bool Answered()
    {
        return rig.TickUntil ([&] {
            editor->ProcessReplies();
            return editor->GetNumPending() == 0;
        });
    }
    bool Edited()
    {
        bool edited = false;
        rig.emulator.WithState ([&] (VORT3_EMULATOR_STATE& s) { edited = s.edit.edited; });
        return edited;
    }
    juce::MemoryBlock Stored (int preset)
    {
        juce::MemoryBlock words;
        rig.emulator.WithState ([&] (VORT3_EMULATOR_STATE& s) { GetVort3EmulatorPreset (s, preset, words); });
        return words;
    }

    static constexpr int kPreset = 5;
    TempFolder home;
    Vort3GlobalConfiguration config { GlobalConfiguration::Folders::UnderHome (home.Get()) };
    CaptureRig rig;
    std::unique_ptr<Vort3ComponentComm> editor; // made on the rig's last device manager
};
} // namespace

// The unit is asked at Apply whether its preset is edited: the poll may be up to a period
// old, and an edit it had not seen went lost when the exit loaded the stored preset.
TEST (NamCaptureSettings, AnEditSentJustBeforeApplyComesBackOnExit)
{
    StalePollRig r;
    juce::MidiMessage rename;
    ASSERT_TRUE (r.editor->GetCodec().BuildSetPresetName (rename, "Edited Just Now"));
    r.Send (rename);
    CaptureRig::RESULT applied;
    ASSERT_TRUE (r.rig.ApplyAndWait (applied));
    ASSERT_TRUE (applied.ok) << applied.text;
    ASSERT_TRUE (r.Answered());
    const auto storedBefore = r.Stored (StalePollRig::kPreset);

    ASSERT_TRUE (r.rig.RestoreAndWait());
    juce::String name;
    r.rig.emulator.WithState ([&] (VORT3_EMULATOR_STATE& s) { name = s.edit.current.name; });
    EXPECT_EQ (name.trim(), "Edited Just Now") << "the edit is back in the edit buffer";
    EXPECT_TRUE (r.Edited()) << "and marked as the unedited stored preset is not";
    EXPECT_EQ (r.Stored (StalePollRig::kPreset), storedBefore);
}

// The capture preset saved over the slot during the session stays there; the preset the
// user had comes back in the edit buffer, not the slot's new content.
TEST (NamCaptureSettings, ThePresetSavedOverItsSlotDuringTheSessionSurvivesExit)
{
    StalePollRig r;
    const auto bufferBefore = r.rig.EditBuffer();
    CaptureRig::RESULT applied;
    ASSERT_TRUE (r.rig.ApplyAndWait (applied));
    ASSERT_TRUE (applied.ok) << applied.text;
    const auto capture = r.rig.EditBuffer();
    ASSERT_NE (capture, bufferBefore);

    juce::MidiMessage store;
    ASSERT_TRUE (r.editor->GetCodec().BuildStorePreset (store, StalePollRig::kPreset));
    r.Send (store);
    ASSERT_TRUE (r.Answered());
    ASSERT_EQ (r.Stored (StalePollRig::kPreset), capture) << "saved over its own slot";

    ASSERT_TRUE (r.rig.RestoreAndWait());
    EXPECT_FALSE (r.rig.guard->IsApplied());
    EXPECT_EQ (r.Stored (StalePollRig::kPreset), capture) << "what the user saved stays in the slot";
    EXPECT_EQ (r.rig.EditBuffer(), bufferBefore) << "the preset of Apply is back in the edit buffer";
}
