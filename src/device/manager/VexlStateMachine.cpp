/*
 * Walks an operation through its step list and records its result, end step and times. Start
 * resets and activates it, Advance or SetStepIndex moves it, and Finish closes it.
 */
#include "device/manager/VexlStateMachine.h"

#include "core/Clock.h"

void VexlStateMachine::Reset()
{
    // Steps, name, settings and the last start time stay, so the same operation can be started
    // again.
    m_result = OPERATION_IDLE;
    m_endStep = 0;
    m_active = false;
    m_stepIndex = 0;
    m_startTimeMs = 0;
    m_endTimeMs = 0;
    m_retryCount = 0;
}

void VexlStateMachine::Advance()
{
    ++m_stepIndex;
    m_retryCount = 0;
}

void VexlStateMachine::Start()
{
    // Must come first: Reset is virtual and clears the state that the next lines set.
    Reset();
    m_active = true;
    m_failureShown = false;
    m_startTimeMs = Clock::Get().Now();
    m_result = OPERATION_RUNNING;
}

void VexlStateMachine::Finish (int result)
{
    m_active = false;
    m_result = result;
    // Stores the step code, not the index; past the list's end this is 1.
    m_endStep = GetCurrentStep();
    m_endTimeMs = Clock::Get().Now();
    m_lastStartTimeMs = m_startTimeMs;
}

void VexlStateMachine::SetNotificationIds (int begin, int end)
{
    m_beginNotification = begin;
    m_endNotification = end;
}

void VexlStateMachine::GetNotificationIds (int& begin, int& end) const
{
    begin = m_beginNotification;
    end = m_endNotification;
}

void VexlStateMachine::AddStep (int code, uint8_t failFlag)
{
    m_steps.add (code);
    m_stepFailFlags.add (failFlag);
}

int VexlStateMachine::GetStepCode (int index) const
{
    if (index < 0)
        return 0;
    if (index >= m_steps.size())
        return 1;
    return m_steps.getUnchecked (index);
}

uint8_t VexlStateMachine::GetCurrentStepFailFlag() const
{
    if (m_stepIndex < 0 || m_stepIndex >= m_stepFailFlags.size())
        return 0;
    return m_stepFailFlags.getUnchecked (m_stepIndex);
}

bool VexlStateMachine::SetStepIndex (int index)
{
    if (index < 0 || index >= m_steps.size())
        return false;
    // Unlike Advance, a jump leaves the retry count as it is.
    m_stepIndex = index;
    return true;
}

bool VexlStateMachine::IsProgressDue() const
{
    return Clock::ElapsedSince (m_startTimeMs) > (uint32_t) m_progressDelayMs;
}
