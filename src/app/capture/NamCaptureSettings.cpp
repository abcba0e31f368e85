/*
 * Drives the device through an apply or a restore as a state machine. Begin sends a state's
 * requests, replies and device events report them done, and Advance picks the next state: read
 * settings, read preset, write settings, send preset for an apply; write saved settings, put the
 * preset back for a restore. Finish ends either one and returns to idle. The timer handles
 * replies, polls the level meter, retries a refused preset restore and checks the deadline.
 * m_applied, set once both reads are done, tells a restore whether there is anything to put back.
 */
#include "app/capture/NamCaptureSettings.h"

#include "capture/engine/CapturePresets.h"
#include "core/Clock.h"
#include "device/link/DeviceProtocol.h"
#include "device/link/MeterReplies.h"
#include "device/link/ParamMessageCodec.h"
#include "device/manager/Era3DeviceManager.h"
#include "model/catalogue/EffectManager.h"

#include <cstring>

#include <cmath>
#include <limits>

namespace
{
constexpr int kGlobalBlock = 1;
constexpr uint16_t kSensitivityParam = 45;
constexpr int kEditBuffer = 127;
constexpr int kGetPresetData = 2;
constexpr int kSettingsMs = 5000, kPresetMs = 30000;
constexpr int kTimerMs = 20;
// Both are compared with a strict greater-than on the 20 ms timer: a new level request goes out at
// the first tick 50 ms or more after the last one, and an unanswered one is given up after more
// than 500 ms.
constexpr int kLevelPaceMs = 49, kLevelDropMs = 500;
constexpr int kRecordedLevelMeter = 2;
constexpr float kFloorDb = -120.0f;
constexpr int kNotifyTimedOut = 1, kNotifyPastePresetBegin = 43, kNotifyPastePresetEnd = 44;

const char* const kPresetUnreadable = "The current preset could not be read from the Vortane III, so nothing was changed. Try again.";
const char* const kStoppedResponding = "The Vortane III stopped responding. Check the connection and try again.";

const char* DeadlineText (CAPTURE_SETTINGS_STATE state)
{
    switch (state)
    {
        case CAPTURE_READ_SETTINGS:
            return "The System Settings could not be read from the Vortane III, so nothing was changed. Check the connection and try again.";
        case CAPTURE_READ_PRESET:
            return "The current preset could not be read from the Vortane III, so nothing was changed. Check the connection and try again.";
        case CAPTURE_WRITE_SETTINGS:
            return "The Vortane III did not confirm the System Settings. Check the connection and press Apply Settings and Load Preset again.";
        case CAPTURE_SEND_PRESET:
            return "The NAM Capture preset could not be sent to the Vortane III. Check the connection and press Apply Settings and Load Preset again.";
        // Both restore states end here, so a failed restore gives the same text whichever half it
        // stopped in.
        default:
            return "The System Settings and edit buffer could not be restored.";
    }
}

// The signed difference keeps the test right when the 32-bit clock wraps: with a deadline of 0x10
// and a clock at 0xFFFFFFF0 it is -32, so not passed. A clock equal to the deadline has not passed
// it either.
bool Passed (uint32_t deadline) { return (int32_t) (Clock::Get().Now() - deadline) > 0; }

bool IsRestoreState (CAPTURE_SETTINGS_STATE s) { return s == CAPTURE_RESTORE_SETTINGS || s == CAPTURE_RESTORE_PRESET; }

} // namespace

NamCaptureSettings::NamCaptureSettings (Era3DeviceManager* deviceManager, EffectManager* effects,
                                        const VORT3_COMM_SERVICES& services)
    : Vort3ComponentComm (services),
      m_deviceManager (deviceManager),
      m_effects (effects),
      m_level (std::numeric_limits<float>::quiet_NaN())
{
    struct ROW { uint16_t id; float value; bool asFloat; };
    // The value is what a capture writes. The flag picks the kind of read and the action that
    // writes the saved value back; the capture value itself goes out by the same action for every
    // row.
    static const ROW kRows[] = {
        { 132, 0.0f, false }, // GLOBAL_USB_MAPPING
        { 50, 2.0f, false },  // GLOBAL_OUT3_CONFIG
        { 58, 0.0f, false },  // GLOBAL_OUT3_PAD
        { 54, 0.0f, false },  // GLOBAL_OUT3_PHASE
        { 102, 0.0f, false }, // GLOBAL_OUT3_COPY_IN1
        { 8457, 0.0f, false }, // GLOBAL_IN2_SOURCE
        { 41, 1.0f, false },  // GLOBAL_IN2_CONFIG
        { kSensitivityParam, 0.5f, true }, // GLOBAL_IN2_TRIM
        { 122, 0.0f, false }, // GLOBAL_USB78_SOURCE
    };
    for (const auto& row : kRows)
    {
        CAPTURE_SETTING entry;
        entry.paramId = row.id;
        entry.captureValue = row.value;
        entry.floatValue = row.asFloat;
        m_entries.push_back (entry);
    }
    if (m_deviceManager != nullptr)
        m_deviceManager->GetEvents().AddListener (this);
}

NamCaptureSettings::~NamCaptureSettings()
{
    stopTimer();
    if (m_deviceManager != nullptr)
        m_deviceManager->GetEvents().RemoveListener (this);
}

bool NamCaptureSettings::HasRecordingGain() const
{
    uint16_t id = 0;
    return m_deviceManager != nullptr && m_deviceManager->GetNamCaptureParam (id);
}

bool NamCaptureSettings::IsRestoring() const
{
    // A restore that still waits for earlier replies counts as running, so a second Restore joins
    // it instead of starting another.
    return IsRestoreState (m_state) || (m_state == CAPTURE_WAIT_IDLE && IsRestoreState (m_nextState));
}

// m_applied stays true when a restore fails, so the need remains and Restore can be called again.
bool NamCaptureSettings::IsRestoreNeeded() const { return m_applied || IsRestoring(); }

void NamCaptureSettings::RefreshAddedEntries()
{
    // Counted down so that erasing an entry does not shift one that is still to be looked at. The
    // test comes before the decrement, so the unsigned index ends after 0 without wrapping into
    // the body.
    for (auto i = m_entries.size(); i-- > 0;)
        if (m_entries[i].added)
            m_entries.erase (m_entries.begin() + (std::ptrdiff_t) i);
    uint16_t id = 0;
    if (m_deviceManager != nullptr && m_deviceManager->GetNamCaptureParam (id))
    {
        // captureValue keeps its default, so a capture starts with this parameter written as 0.
        CAPTURE_SETTING gain;
        gain.paramId = id;
        gain.floatValue = true;
        gain.added = true;
        m_entries.push_back (gain);
    }
}

bool NamCaptureSettings::Apply (Completion completion)
{
    if (m_state != CAPTURE_IDLE)
        return false;
    m_completion = std::move (completion);
    // A recording gain still held from a run that Restore cut short is dropped here; a held
    // sensitivity stays and goes out when this run finishes.
    m_pending[1] = false;
    if (m_applied)
    {
        // The device still holds the capture settings: write them and the preset again,
        // keeping what the first read saved.
        BeginWhenIdle (CAPTURE_WRITE_SETTINGS);
    }
    else
    {
        // The entries are rebuilt only while nothing is applied. Doing it later would throw away
        // the saved value of the added entry, and the restore would write 0 in its place.
        RefreshAddedEntries();
        BeginWhenIdle (CAPTURE_READ_SETTINGS);
    }
    return true;
}

void NamCaptureSettings::Restore (RestoreCompletion completion)
{
    const bool running = IsRestoring();
    MonitorLevel (false);

    // An apply that a restore cuts short still hears that it ended, once.
    auto abandoned = std::exchange (m_completion, nullptr);
    if (completion)
        m_restoreCompletions.push_back (std::move (completion));

    if (running)
    {
        // Called when the running restore ends.
    }
    else if (! m_applied)
    {
        m_state = CAPTURE_IDLE; // late replies of an abandoned apply change nothing
        m_retryPreset = false;
        CallRestoreCompletions();
    }
    else
    {
        BeginWhenIdle (CAPTURE_RESTORE_SETTINGS);
    }
    // Called last, when the state is already idle or restoring, so the callback sees where things
    // stand. The empty text sets it apart from a failure, which brings a message.
    if (abandoned)
        abandoned (false, {});
}

void NamCaptureSettings::CallRestoreCompletions()
{
    // The list is emptied before the calls, so a callback that asks for another restore adds to a
    // fresh list and none is called twice.
    auto completions = std::exchange (m_restoreCompletions, {});
    for (auto& c : completions)
        if (c)
            c();
}

void NamCaptureSettings::StartTimerIfStopped()
{
    // Starting a JUCE timer that already runs restarts its countdown, so repeated calls could keep
    // putting off the next tick.
    if (! isTimerRunning())
        startTimer (kTimerMs);
}

void NamCaptureSettings::Begin (CAPTURE_SETTINGS_STATE state)
{
    m_state = state;
    m_retryPreset = false;
    // Five seconds suit the settings passes; the states that move a preset replace this with
    // thirty.
    m_deadline = Clock::Get().Now() + (uint32_t) kSettingsMs;
    switch (state)
    {
        case CAPTURE_READ_SETTINGS:
            m_received = 0;
            // One reply is due for each entry: the nine fixed rows, or ten with the recording
            // gain, when the tenth reply moves on to the preset.
            m_expected = (int) m_entries.size();
            for (auto& e : m_entries)
            {
                e.read = false;
                if (e.floatValue)
                    RequestParamAction25 (kGlobalBlock, e.paramId);
                else
                    RequestParamValueEx (kGlobalBlock, e.paramId);
            }
            StartTimerIfStopped();
            break;

        case CAPTURE_READ_PRESET:
        {
            m_deadline = Clock::Get().Now() + (uint32_t) kPresetMs;
            // The poll only stands in until the device answers: an edit sent since would
            // be lost by a reload of the stored preset.
            PRESET_STATUS status;
            m_savedAsStored = false;
            if (m_deviceManager != nullptr && m_deviceManager->GetPresetStatus (status))
            {
                // This is the fallback if the status request below gets no answer. The scene is
                // the low 16 bits, so 0x00010002 gives scene 2.
                m_savedNumber = status.preset;
                m_savedScene = status.scene & 0xffffu;
            }
            m_presetReadDone = false;
            m_storedReadTried = false;
            m_checkingStored = false;
            m_storedAtApply.reset();
            // If the request cannot be sent, nothing is waited for: m_savedAsStored stays false
            // and the restore will paste the preset.
            m_statusPending = RequestPresetStatus();
            // The callback tests the weak token before it touches this object, which may be gone
            // by then. The number taken with ++m_presetReads then shows whether a newer read has
            // replaced this one.
            if (m_deviceManager != nullptr
                && m_deviceManager->RequestPresetData (kEditBuffer, kEditBuffer, kGetPresetData,
                                                       [this, alive = std::weak_ptr<int> (m_lifeToken),
                                                        read = ++m_presetReads] (const OpResult& result) {
                                                           if (! alive.expired())
                                                               OnPresetRead (read, result);
                                                       }))
                StartTimerIfStopped();
            else
                Finish (false, kBusyText);
            break;
        }

        case CAPTURE_WRITE_SETTINGS:
        case CAPTURE_RESTORE_SETTINGS:
            // The two passes differ only in the value and the action sent. OnParamValue counts the
            // answers of both against the number of entries.
            m_received = 0;
            m_expected = (int) m_entries.size();
            for (const auto& e : m_entries)
            {
                PARAM_SET set;
                set.effectId = (uint16_t) kGlobalBlock;
                set.paramId = e.paramId;
                if (state == CAPTURE_WRITE_SETTINGS)
                {
                    set.action = ACTION_SET_PARAM;
                    set.value = e.captureValue;
                }
                else
                {
                    // Every value read goes back as it was read; float entries (the
                    // sensitivity and the recording gain) as floats.
                    set.action = e.floatValue ? ACTION_SET_PARAM_VALUE : ACTION_SET_PARAM;
                    set.value = e.savedValue;
                }
                SetParamValue (set, false, nullptr);
            }
            StartTimerIfStopped();
            break;

        case CAPTURE_SEND_PRESET:
        {
            // No reply is counted for the paste; the state is left when OnDeviceEvent hears of the
            // paste's end, at a time-out or at this deadline.
            m_deadline = Clock::Get().Now() + (uint32_t) kPresetMs;
            const auto dump = GetCapturePresetSyx10();
            if (m_deviceManager != nullptr && m_deviceManager->PastePreset (kEditBuffer, kEditBuffer, &dump))
                StartTimerIfStopped();
            else
                Finish (false, kBusyText);
            break;
        }

        case CAPTURE_RESTORE_PRESET:
            m_deadline = Clock::Get().Now() + (uint32_t) kPresetMs;
            m_restorePasteBegun = false;
            m_restoreByReload = false;
            // A preset that was as stored needs its slot read first, since that decides between
            // reload and paste. OnStoredRead then starts the restore itself.
            m_checkingStored = m_savedAsStored;
            m_restoringScene = false;
            if (m_deviceManager == nullptr)
                Finish (false, kBusyText);
            else if (m_checkingStored ? StartStoredCheck() : StartPresetRestore())
                StartTimerIfStopped();
            else if (m_savedPreset.getSize() > 0 || m_checkingStored)
            {
                // The deadline is renewed only when a retry is accepted, so a manager that stays
                // busy for thirty seconds ends the restore as failed.
                m_retryPreset = true; // the timer asks again
                StartTimerIfStopped();
            }
            else
                Finish (false, kBusyText);
            break;

        case CAPTURE_IDLE:
        case CAPTURE_WAIT_IDLE:
            break;
    }
}

void NamCaptureSettings::BeginWhenIdle (CAPTURE_SETTINGS_STATE state)
{
    // OnParamValue counts any answer for a listed parameter, so answers still due from an earlier
    // pass could be taken for those of the new one. The timer begins the state once nothing is
    // pending, or after five seconds regardless.
    if (GetNumPending() > 0)
    {
        m_state = CAPTURE_WAIT_IDLE;
        m_nextState = state;
        m_deadline = Clock::Get().Now() + (uint32_t) kSettingsMs;
        StartTimerIfStopped();
        return;
    }
    Begin (state);
}

void NamCaptureSettings::Advance()
{
    switch (m_state)
    {
        case CAPTURE_READ_SETTINGS: Begin (CAPTURE_READ_PRESET); break;
        case CAPTURE_READ_PRESET:
            // Set after both reads and before the first write: from here on the device may differ
            // from what was saved, so even an apply that fails halfway leaves a restore to do.
            m_applied = true;
            Begin (CAPTURE_WRITE_SETTINGS);
            break;
        case CAPTURE_WRITE_SETTINGS: Begin (CAPTURE_SEND_PRESET); break;
        case CAPTURE_SEND_PRESET: Finish (true, {}); break;
        case CAPTURE_RESTORE_SETTINGS: Begin (CAPTURE_RESTORE_PRESET); break;
        case CAPTURE_RESTORE_PRESET:
            // Cleared only now that the preset is back as well. Until then a failed restore keeps
            // the saved values and can be run again from the start.
            m_applied = false;
            m_savedPreset.reset();
            m_storedAtApply.reset();
            m_savedAsStored = false;
            m_restoreByReload = false;
            m_checkingStored = false;
            m_restoringScene = false;
            Finish (true, {});
            break;
        case CAPTURE_IDLE:
        case CAPTURE_WAIT_IDLE:
            break;
    }
}

void NamCaptureSettings::Finish (bool ok, const juce::String& text)
{
    // Taken out before any callback runs, because a callback may start a new Apply, whose
    // completion must not be overwritten or called for this run.
    auto completion = std::exchange (m_completion, nullptr);
    const auto previous = m_state;
    // Must come before the held levels are sent: SetLevel transmits only when idle and would
    // otherwise just hold them again.
    m_state = CAPTURE_IDLE;
    m_retryPreset = false;
    m_statusPending = false;
    m_checkingStored = false;
    if (! ok && IsRestoreState (previous) && onRestoreFailed)
        onRestoreFailed (text);
    for (const bool gain : { false, true })
        if (m_pending[gain ? 1 : 0])
            SetLevel (gain, m_pendingValue[gain ? 1 : 0]);
    // Restore completions are called after a failure too; they say that the restore has ended,
    // while onRestoreFailed reports that it went wrong.
    if (IsRestoreState (previous))
        CallRestoreCompletions();
    if (completion)
        completion (ok, ok ? juce::String() : text);
}

void NamCaptureSettings::StoreReadValue (const PARAM_VALUE& value, bool asFloat)
{
    // A read reply that comes after its state has ended must not replace a saved value, which the
    // restore will write back.
    if (value.effectId != kGlobalBlock || m_state != CAPTURE_READ_SETTINGS)
        return;
    for (auto& e : m_entries)
    {
        if (e.paramId != value.paramId)
            continue;
        // Only the first entry of the id counts, and only the read of its own kind.
        if (e.read || e.floatValue != asFloat)
            return;
        e.savedValue = asFloat ? value.floatValue : (float) value.intValue;
        e.read = true;
        // This may end the pass, and if the preset read is then refused, run the completion, which
        // can apply again and rebuild m_entries. The loop is therefore left at once.
        CountReceived();
        return;
    }
}

void NamCaptureSettings::CountReceived()
{
    if (m_expected <= 0)
        return;
    if (++m_received >= m_expected)
    {
        // Cleared before Advance, because Begin sets the count for the next pass and clearing it
        // afterwards would wipe that. While it is 0, further answers are ignored.
        m_expected = 0;
        Advance();
    }
}

void NamCaptureSettings::OnParamValueEx (const PARAM_VALUE& value) { StoreReadValue (value, false); }

void NamCaptureSettings::OnParamAction25 (const PARAM_VALUE& value) { StoreReadValue (value, true); }

void NamCaptureSettings::OnParamValue (const PARAM_VALUE& value)
{
    if (value.effectId != kGlobalBlock)
        return;
    const bool settingsPass = m_state == CAPTURE_WRITE_SETTINGS || m_state == CAPTURE_RESTORE_SETTINGS;
    // Noted before CountReceived, which can change the state: the last answer of a restore moves
    // on to the preset, and its text would then reach the knob as if the user had set it.
    const bool restoring = m_state == CAPTURE_RESTORE_SETTINGS;
    if (settingsPass)
        for (const auto& e : m_entries)
            if (e.paramId == value.paramId)
            {
                CountReceived();
                break;
            }
    uint16_t gainId = 0;
    const bool hasGain = FindParam (true, gainId);
    if (! restoring && onKnobText)
    {
        if (value.paramId == kSensitivityParam)
            onKnobText (false, value.text);
        else if (hasGain && value.paramId == gainId)
            onKnobText (true, value.text);
    }
}

void NamCaptureSettings::OnParameterReply (SysExTransaction& transaction)
{
    Vort3ComponentComm::OnParameterReply (transaction);
    juce::MidiMessage reply;
    int32_t action = 0;
    if (transaction.GetNumResponses() > 0 && transaction.GetResponse (0, reply)
        && ParamMessageCodec::ReadParamMessageAction (reply, action) && action == ACTION_GET_PRESET_STATUS)
    {
        juce::MemoryBlock data;
        PRESET_STATUS status;
        // The block is copied into the struct only if its size matches exactly. A reply that does
        // not fit leaves m_statusPending set, and the timer clears it once nothing is pending.
        if (GetCodec().ReadAction46Reply (&reply, data) == RESULT_OK && data.getSize() == sizeof (status))
        {
            std::memcpy (&status, data.getData(), sizeof (status));
            OnPresetStatus (status);
        }
        return;
    }
    int meter = 0;
    float value = 0.0f;
    if (! ReadMeterReply (transaction, GetCodec(), meter, value) || meter != kRecordedLevelMeter)
        return;
    m_levelInFlight = false;
    // A linear reading becomes decibels: 1.0 gives 0 dB and 0.5 about -6 dB. Zero, negative and
    // non-finite readings give -120, and so does 0.0000001, which would be -140. After monitoring
    // stops, a late reply leaves the last level as it is.
    if (m_monitoring)
        m_level = value > 0.0f && std::isfinite (value) ? juce::jmax (kFloorDb, 20.0f * std::log10 (value)) : kFloorDb;
}

bool NamCaptureSettings::FindParam (bool gain, uint16_t& paramId) const
{
    if (! gain)
    {
        paramId = kSensitivityParam;
        return true;
    }
    // Asked afresh at each call, since the parameter comes from the device manager and may not
    // exist; the sensitivity has a fixed id.
    return m_deviceManager != nullptr && m_deviceManager->GetNamCaptureParam (paramId);
}

bool NamCaptureSettings::FindLevelDefinition (bool gain, uint16_t& paramId, PARAM_DEFINITION& definition) const
{
    if (! FindParam (gain, paramId) || m_effects == nullptr)
        return false;
    const auto list = m_effects->GetValueList ((uint16_t) kGlobalBlock, paramId);
    if (list == nullptr)
        return false;
    definition = list->GetDefinition();
    return true;
}

bool NamCaptureSettings::GetLevelRange (bool gain, float& minimum, float& maximum) const
{
    uint16_t id = 0;
    PARAM_DEFINITION d;
    if (! FindLevelDefinition (gain, id, d))
        return false;
    // A negative multiplier turns the limits round, so they are sorted after scaling: limits 0 and
    // 20 with a multiplier of -0.5 give -10 to 0.
    const float a = d.highLimit * d.multiplier, b = d.lowLimit * d.multiplier;
    minimum = juce::jmin (a, b);
    maximum = juce::jmax (a, b);
    return true;
}

void NamCaptureSettings::SetLevel (bool gain, float value)
{
    const int slot = gain ? 1 : 0;
    uint16_t id = 0;
    PARAM_DEFINITION d;
    if (! FindLevelDefinition (gain, id, d) || ! std::isfinite (value))
    {
        // A value that cannot be sent also cancels an older one held for the same knob, so Finish
        // does not bring it back.
        m_pending[slot] = false;
        return;
    }
    const float a = d.highLimit * d.multiplier, b = d.lowLimit * d.multiplier;
    value = value < juce::jmin (a, b) ? juce::jmin (a, b) : juce::jmin (juce::jmax (a, b), value);
    if (m_state != CAPTURE_IDLE)
    {
        // One value is held for each knob and a newer one replaces it, so moving a knob during an
        // apply or a restore costs a single set, sent by Finish.
        m_pendingValue[slot] = value;
        m_pending[slot] = true;
        return;
    }
    m_pending[slot] = false;
    // The scaled value is turned back into the device's own units: with a multiplier of 0.5, a
    // value of 6 is sent as 12.
    PARAM_SET set;
    set.effectId = (uint16_t) kGlobalBlock;
    set.paramId = id;
    set.action = ACTION_SET_PARAM;
    // A multiplier of 0 (or not a number) leaves the number as it is.
    set.value = d.multiplier != 0.0f && std::isfinite (d.multiplier) ? value / d.multiplier : value;
    SetParamValue (set, true, nullptr);
    // The answer is picked up by ProcessReplies in the timer's tick, so the timer has to run even
    // though the state is idle.
    StartTimerIfStopped();
}

void NamCaptureSettings::MonitorLevel (bool on)
{
    m_monitoring = on;
    if (! on)
        return;
    m_level = std::numeric_limits<float>::quiet_NaN();
    m_levelInFlight = false;
    // Set back by 50 ms, just over the pace, so the first tick sends a request without waiting.
    m_lastLevelRequest = Clock::Get().Now() - 50u;
    StartTimerIfStopped();
}

void NamCaptureSettings::timerCallback()
{
    // Replies are handled before the deadline is looked at, so an answer that is already here
    // counts even if the tick comes late.
    ProcessReplies();
    const auto now = Clock::Get().Now();

    // The wait ends when nothing is pending, so no new level request is started while it lasts.
    if (m_monitoring && m_state != CAPTURE_WAIT_IDLE)
    {
        if (m_levelInFlight && now - m_lastLevelRequest > (uint32_t) kLevelDropMs)
            m_levelInFlight = false;
        if (! m_levelInFlight && now - m_lastLevelRequest > (uint32_t) kLevelPaceMs)
        {
            juce::MidiMessage request;
            if (GetCodec().BuildAction76 (request, kRecordedLevelMeter) && SendRequest (request, 0) != nullptr)
            {
                // Noted only when the request went out; after a failed send the next tick tries
                // again.
                m_levelInFlight = true;
                m_lastLevelRequest = now;
            }
        }
    }

    // A status request that went unanswered leaves the preset to be pasted back.
    if (m_state == CAPTURE_READ_PRESET && m_statusPending && m_presetReadDone && GetNumPending() == 0)
    {
        // Has to be cleared first, since AdvanceWhenPresetKnown does nothing while an answer is
        // still awaited.
        m_statusPending = false;
        AdvanceWhenPresetKnown();
    }

    if (m_state == CAPTURE_RESTORE_PRESET && m_retryPreset)
    {
        if (m_deviceManager != nullptr && (m_checkingStored ? StartStoredCheck() : StartPresetRestore()))
        {
            // The accepted request gets a full thirty seconds of its own, whatever the retries
            // have used up.
            m_retryPreset = false;
            m_deadline = now + (uint32_t) kPresetMs;
        }
    }

    if (m_state == CAPTURE_WAIT_IDLE)
    {
        if (GetNumPending() == 0 || Passed (m_deadline))
            Begin (m_nextState);
    }
    else if (m_state == CAPTURE_RESTORE_PRESET && m_restoringScene && Passed (m_deadline))
    {
        Advance(); // the preset is back; only its scene went unconfirmed
    }
    else if (m_state != CAPTURE_IDLE && Passed (m_deadline))
    {
        Finish (false, DeadlineText (m_state));
    }
    else if (m_state == CAPTURE_IDLE && GetNumPending() == 0 && ! m_monitoring)
    {
        // The timer ends itself here, once the state is idle, no reply is due and the level is not
        // monitored. Until then it keeps running, even after Finish.
        stopTimer();
    }
}

void NamCaptureSettings::OnPresetRead (uint32_t read, const OpResult& result)
{
    // A read that failed or was cancelled is left to the deadline and the time-out notice,
    // as before; only the latest read counts.
    if (read != m_presetReads || m_state != CAPTURE_READ_PRESET || result.outcome != OPERATION_COMPLETED)
        return;
    m_savedPreset = result.dump;
    if (m_savedPreset.getSize() == 0)
        return Finish (false, kPresetUnreadable);
    // The edit buffer and the status may arrive in either order; the one that comes second gets
    // past the test in AdvanceWhenPresetKnown.
    m_presetReadDone = true;
    AdvanceWhenPresetKnown();
}

bool NamCaptureSettings::RequestPresetStatus()
{
    juce::MidiMessage request;
    return GetCodec().BuildAction46 (request) && SendRequest (request, 0) != nullptr;
}

void NamCaptureSettings::OnPresetStatus (const PRESET_STATUS& status)
{
    // Only the first answer to the request made by this apply counts. It replaces the number and
    // scene taken from the poll.
    if (m_state != CAPTURE_READ_PRESET || ! m_statusPending)
        return;
    m_statusPending = false;
    m_savedAsStored = status.edited == 0;
    m_savedNumber = status.preset;
    m_savedScene = status.scene & 0xffffu;
    AdvanceWhenPresetKnown();
}

void NamCaptureSettings::AdvanceWhenPresetKnown()
{
    if (m_state != CAPTURE_READ_PRESET || ! m_presetReadDone || m_statusPending || m_checkingStored)
        return;
    // As stored: the slot's own dump is kept, so the restore can tell whether it was saved
    // over during the session.
    if (m_savedAsStored && ! m_storedReadTried)
    {
        // Remembered because this method runs again when the stored read ends; without the flag
        // that call would start the same read once more.
        m_storedReadTried = true;
        m_checkingStored = StartStoredCheck();
        if (m_checkingStored)
            return;
        m_savedAsStored = false; // busy: the preset goes back by the paste
    }
    Advance();
}

bool NamCaptureSettings::StartStoredCheck()
{
    constexpr int kBankSize = 128;
    // The number is split into bank and slot, 128 to a bank: 300 gives bank 2, slot 44. A negative
    // number is read as 0. The device manager must not be null here; the callers see to that.
    const int number = juce::jmax (0, (int) m_savedNumber);
    return m_deviceManager->RequestPresetData (number / kBankSize, number % kBankSize, kGetPresetData,
                                               [this, alive = std::weak_ptr<int> (m_lifeToken),
                                                read = ++m_storedReads] (const OpResult& result) {
                                                   if (! alive.expired())
                                                       OnStoredRead (read, result);
                                               });
}

void NamCaptureSettings::OnStoredRead (uint32_t read, const OpResult& result)
{
    // Serves both reads of the slot, told apart by the state. The one at Apply keeps the dump for
    // comparison, and the one at the restore compares with it.
    if (read != m_storedReads || ! m_checkingStored)
        return;
    const bool ok = result.outcome == OPERATION_COMPLETED && result.dump.getSize() > 0;
    if (m_state == CAPTURE_READ_PRESET)
    {
        m_checkingStored = false;
        if (ok)
            m_storedAtApply = result.dump;
        else
            m_savedAsStored = false;
        AdvanceWhenPresetKnown();
        return;
    }
    if (m_state != CAPTURE_RESTORE_PRESET)
        return;
    m_checkingStored = false;
    // Saved over since Apply (or unreadable): the preset of Apply goes back by the paste,
    // and what the slot now holds stays there.
    m_restoreByReload = ok && result.dump == m_storedAtApply;
    // Reading the slot used part of the time, so the reload or paste starts with a new deadline.
    // If it is refused, the timer repeats it without reading the slot again, as m_checkingStored
    // is already false.
    m_deadline = Clock::Get().Now() + (uint32_t) kPresetMs;
    if (! StartPresetRestore())
        m_retryPreset = true;
}

bool NamCaptureSettings::StartPresetRestore()
{
    // The two ways end differently: a paste is followed through the begin and end events, a reload
    // through its own completion.
    if (! m_restoreByReload)
        return m_deviceManager->PastePreset (kEditBuffer, kEditBuffer, &m_savedPreset);
    return m_deviceManager->ChangePreset ((int) m_savedNumber, false,
                                          [this, alive = std::weak_ptr<int> (m_lifeToken),
                                           reload = ++m_presetReloads] (const OpResult& result) {
                                              if (! alive.expired())
                                                  OnPresetReloaded (reload, result);
                                          });
}

void NamCaptureSettings::OnPresetReloaded (uint32_t reload, const OpResult& result)
{
    // Passes only the completion of the latest reload, and only once, before the scene change has
    // begun.
    if (reload != m_presetReloads || m_state != CAPTURE_RESTORE_PRESET || ! m_restoreByReload || m_restoringScene)
        return;
    if (result.outcome != OPERATION_COMPLETED)
        return Finish (false, DeadlineText (CAPTURE_RESTORE_PRESET));
    // The reload opens the preset on its stored scene; the user may have been on another.
    m_restoringScene = true;
    // The outcome of the scene change is not looked at: the preset is already back, so either way
    // the restore ends as done.
    m_deviceManager->Scenes().ChangeScene ((int) m_savedScene,
                                           [this, alive = std::weak_ptr<int> (m_lifeToken), reload] (const OpResult&) {
                                               if (! alive.expired())
                                                   OnSceneRestored (reload);
                                           });
}

void NamCaptureSettings::OnSceneRestored (uint32_t reload)
{
    if (reload == m_presetReloads && m_state == CAPTURE_RESTORE_PRESET && m_restoringScene)
        Advance();
}

void NamCaptureSettings::OnDeviceEvent (const DeviceEvent& event)
{
    switch (event.code)
    {
        case kNotifyPastePresetBegin:
            // A begin is taken as the restore's own only after its paste was accepted, so not
            // while it is being retried, while the slot is still being read or when the preset
            // goes back by a reload.
            if (m_state == CAPTURE_RESTORE_PRESET && ! m_retryPreset && ! m_restoreByReload && ! m_checkingStored)
                m_restorePasteBegun = true;
            break;
        case kNotifyPastePresetEnd:
            // The tick tells a change after the manager has moved on: a restore that cut into
            // the capture preset's send may have its own paste taken before that send's end is
            // told. Only the end of a paste whose begin came after ours was taken is ours.
            if (m_state == CAPTURE_SEND_PRESET || (m_state == CAPTURE_RESTORE_PRESET && ! m_retryPreset && m_restorePasteBegun))
                Advance();
            break;
        case kNotifyTimedOut:
            // A time-out ends any running state at once instead of at its deadline. Waiting for
            // idle is left alone, since the timer goes on from there by itself.
            if (m_state != CAPTURE_IDLE && m_state != CAPTURE_WAIT_IDLE)
                Finish (false, kStoppedResponding);
            break;
        default:
            break;
    }
}
