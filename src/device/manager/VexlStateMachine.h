#pragma once

#include "device/manager/ops/OpResult.h"

#include <juce_core/juce_core.h>

#include <cstdint>

/** A named device operation: an ordered list of step codes walked one at a time,
    with its notification codes, busy text and how it ended. Owned by the device
    manager; message thread only. */
class VexlStateMachine
{
public:
    VexlStateMachine() = default;
    virtual ~VexlStateMachine() = default;

    virtual void Reset();
    virtual void Advance();

    void Start();
    void Finish (int result);

    bool IsActive() const { return m_active; }
    int GetResult() const { return m_result; }
    int GetEndStep() const { return m_endStep; }

    void SetName (const juce::String& name) { m_name = name; }
    void GetName (juce::String& out) const { out = m_name; }
    const juce::String& GetName() const { return m_name; }
    void SetStatusText (const juce::String& text) { m_statusText = text; }
    void GetStatusText (juce::String& out) const { out = m_statusText; }
    void SetNotificationIds (int begin, int end);
    void GetNotificationIds (int& begin, int& end) const;

    void AddStep (int code, uint8_t failFlag);
    int GetNumSteps() const { return m_steps.size(); }
    /** 1 (the end step) at or past the end of the list, 0 for a negative index. */
    int GetCurrentStep() const { return GetStepCode (m_stepIndex); }
    int GetStepCode (int index) const;
    uint8_t GetCurrentStepFailFlag() const;
    int GetStepIndex() const { return m_stepIndex; }
    /** Moves only to an index inside the list. */
    bool SetStepIndex (int index);

    void SetShowProgress (bool show) { m_showProgress = show; }
    bool ShowsProgress() const { return m_showProgress; }
    void SetProgressDelay (int ms) { m_progressDelayMs = ms; }
    int GetProgressDelay() const { return m_progressDelayMs; }
    bool IsProgressDue() const;
    void SetShowBusyCursor (bool show) { m_showBusyCursor = show; }
    bool ShowsBusyCursor() const { return m_showBusyCursor; }
    void SetReportTimeout (bool report) { m_reportTimeout = report; }
    bool ReportsTimeout() const { return m_reportTimeout; }
    /** Ends the operation as failed when its step has already told the user why, so the
        communication report does not follow with a second alert. */
    void FinishFailedAndShown() { m_failureShown = true; Finish (OPERATION_FAILED); }
    bool WasFailureShown() const { return m_failureShown; }

    uint8_t IncrementRetries() { return ++m_retryCount; }
    uint8_t GetRetries() const { return m_retryCount; }
    void ClearRetries() { m_retryCount = 0; }

    uint32_t GetStartTime() const { return m_startTimeMs; }
    uint32_t GetEndTime() const { return m_endTimeMs; }
    uint32_t GetLastStartTime() const { return m_lastStartTimeMs; }

private:
    bool m_active = false;
    int32_t m_stepIndex = 0;
    int32_t m_beginNotification = 0;
    int32_t m_endNotification = 0;
    juce::Array<int32_t> m_steps;
    juce::Array<uint8_t> m_stepFailFlags;
    juce::String m_name;
    juce::String m_statusText { "Please wait... Communicating" };
    bool m_showProgress = true;
    int32_t m_progressDelayMs = 125;
    bool m_showBusyCursor = true;
    bool m_reportTimeout = true;
    bool m_failureShown = false;
    uint32_t m_startTimeMs = 0;
    uint32_t m_endTimeMs = 0;
    uint32_t m_lastStartTimeMs = 0;
    uint8_t m_retryCount = 0;
    int32_t m_result = OPERATION_IDLE;
    int32_t m_endStep = 0;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (VexlStateMachine)
};
