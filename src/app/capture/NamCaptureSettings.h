#pragma once

#include "device/manager/DeviceEvents.h"
#include "device/manager/Vort3ComponentComm.h"
#include "device/manager/ops/OpResult.h"
#include "model/catalogue/EffectValueList.h"

#include <juce_events/juce_events.h>

#include <functional>
#include <memory>
#include <vector>

class EffectManager;
class Era3DeviceManager;

/** One system parameter (of the global block, effect 1) that a capture changes. */
struct CAPTURE_SETTING
{
    uint16_t paramId = 0;
    bool floatValue = false; // read with action 25, restored with action 82
    bool added = false;      // added for the connected device (the recording gain)
    float captureValue = 0.0f;
    float savedValue = 0.0f;
    bool read = false;
};

enum CAPTURE_SETTINGS_STATE
{
    CAPTURE_IDLE = 0,
    CAPTURE_READ_SETTINGS = 1,
    CAPTURE_READ_PRESET = 2,
    CAPTURE_WRITE_SETTINGS = 3,
    CAPTURE_SEND_PRESET = 4,
    CAPTURE_RESTORE_SETTINGS = 5,
    CAPTURE_RESTORE_PRESET = 6,
    CAPTURE_WAIT_IDLE = 7
};

/** Puts the device into the wiring a capture needs and takes it back out: Apply reads
    the system parameters it will touch and the edit buffer, writes the capture values
    and sends the capture preset; Restore writes the saved values back and pastes the
    saved preset. Between the two it sets the input sensitivity and the recording gain
    and reads the recorded level. Every completion handed in is called exactly once.
    Driven by a 20 ms timer and the device manager's notifications; message thread. */
class NamCaptureSettings : public Vort3ComponentComm,
                           private juce::Timer,
                           private DeviceEvents::Listener
{
public:
    using Completion = std::function<void (bool ok, const juce::String& error)>;
    using RestoreCompletion = std::function<void()>;

    static constexpr const char* kBusyText = "The Vortane III is busy. Wait for it to finish, then try again.";
    static constexpr const char* kStillRestoringText =
        "The Vortane III settings are still being restored. Try again in a moment.";

    NamCaptureSettings (Era3DeviceManager* deviceManager, EffectManager* effects,
                        const VORT3_COMM_SERVICES& services = VORT3_COMM_SERVICES::FromProcess());
    ~NamCaptureSettings() override;

    /** False when busy: nothing started and the completion not kept. */
    bool Apply (Completion completion);
    void Restore (RestoreCompletion completion);
    bool IsRestoreNeeded() const;
    bool IsRestoring() const;
    bool IsApplied() const { return m_applied; }
    CAPTURE_SETTINGS_STATE GetState() const { return m_state; }

    void SetInputSensitivity (float value) { SetLevel (false, value); }
    void SetRecordingGain (float value) { SetLevel (true, value); }
    bool GetLevelRange (bool gain, float& minimum, float& maximum) const;
    bool HasRecordingGain() const;
    void MonitorLevel (bool on);
    /** The recorded level in dB (NaN until one arrives). */
    float GetLevel() const { return m_level; }

    /** Called with (gain knob, the device's text) as the sets are answered. */
    std::function<void (bool gain, const juce::String& text)> onKnobText;
    /** Called with the text of a failed restore. */
    std::function<void (const juce::String& error)> onRestoreFailed;

    const std::vector<CAPTURE_SETTING>& GetEntries() const { return m_entries; }

    /** One pass of the timer; tests call it on their clock. */
    void Step() { timerCallback(); }

protected:
    void OnParamValue (const PARAM_VALUE& value) override;
    void OnParamAction25 (const PARAM_VALUE& value) override;
    void OnParamValueEx (const PARAM_VALUE& value) override;
    void OnParameterReply (SysExTransaction& transaction) override;

private:
    void timerCallback() override;
    /** Each of the device manager's events, in order: a paste's begin and end, a time-out. */
    void OnDeviceEvent (const DeviceEvent& event) override;

    void RefreshAddedEntries();
    void Begin (CAPTURE_SETTINGS_STATE state);
    void BeginWhenIdle (CAPTURE_SETTINGS_STATE state);
    void Advance();
    /** The completion of the edit buffer's read `read`. */
    void OnPresetRead (uint32_t read, const OpResult& result);
    /** Asks the device how the edit buffer stands now (a poll may be up to a period old). */
    bool RequestPresetStatus();
    void OnPresetStatus (const PRESET_STATUS& status);
    /** The edit buffer is read and the status answered (or left unanswered): on to the writes. */
    void AdvanceWhenPresetKnown();
    /** Reads the stored preset: at Apply as it stands, at the restore to see whether it
        still does; false when the device manager is busy. */
    bool StartStoredCheck();
    void OnStoredRead (uint32_t read, const OpResult& result);
    /** Asks the device manager to put the preset back; false when it is busy. */
    bool StartPresetRestore();
    /** The completion of the stored preset's reload `reload`, then of its scene. */
    void OnPresetReloaded (uint32_t reload, const OpResult& result);
    void OnSceneRestored (uint32_t reload);
    void Finish (bool ok, const juce::String& text);
    void StoreReadValue (const PARAM_VALUE& value, bool asFloat);
    void CountReceived();
    bool FindParam (bool gain, uint16_t& paramId) const;
    bool FindLevelDefinition (bool gain, uint16_t& paramId, PARAM_DEFINITION& definition) const;
    void SetLevel (bool gain, float value);
    void StartTimerIfStopped();
    /** Calls every restore completion kept, in the order given. */
    void CallRestoreCompletions();

    Era3DeviceManager* m_deviceManager;
    EffectManager* m_effects;
    std::vector<CAPTURE_SETTING> m_entries;
    juce::MemoryBlock m_savedPreset;
    uint32_t m_presetReads = 0;
    /** Lets a read's completion that comes after this object went find out. */
    std::shared_ptr<int> m_lifeToken = std::make_shared<int> (0);
    bool m_applied = false;
    float m_pendingValue[2] = { 0.0f, 0.0f };
    bool m_pending[2] = { false, false };
    bool m_monitoring = false;
    float m_level;
    bool m_levelInFlight = false;
    uint32_t m_lastLevelRequest = 0;
    CAPTURE_SETTINGS_STATE m_state = CAPTURE_IDLE;
    CAPTURE_SETTINGS_STATE m_nextState = CAPTURE_IDLE;
    bool m_retryPreset = false;
    bool m_restorePasteBegun = false; // the restore's own paste has told its begin
    // A preset that was as stored goes back by loading it again, on the scene it was on: a
    // paste of it would leave it marked edited, and the next preset change would ask about
    // an edit the user never made. An edited one goes back by the paste.
    // Whether it was as stored is asked of the device at Apply; at the restore the stored
    // preset is read again, since it may have been saved over during the session.
    bool m_savedAsStored = false;
    bool m_statusPending = false;    // the Apply's status request has not been answered
    bool m_presetReadDone = false;   // the Apply's read of the edit buffer has ended
    bool m_checkingStored = false;   // the stored preset is being read
    bool m_storedReadTried = false;  // the Apply's read of it has been started
    juce::MemoryBlock m_storedAtApply;
    uint32_t m_storedReads = 0;
    int32_t m_savedNumber = 0;
    uint32_t m_savedScene = 0;
    bool m_restoreByReload = false; // the running restore reloads rather than pastes
    bool m_restoringScene = false;  // the reload is done; its scene is being chosen
    uint32_t m_presetReloads = 0;
    uint32_t m_deadline = 0;
    int m_expected = 0;
    int m_received = 0;
    Completion m_completion;
    std::vector<RestoreCompletion> m_restoreCompletions;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (NamCaptureSettings)
};
