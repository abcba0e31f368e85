// The switches and layouts that the foot-controller copy jobs leave and the paste
// jobs take; touched by the message thread only while the thread does not run.
#include "device/manager/DeviceManagerThread.h"

void DeviceManagerThread::SetSwitches (const juce::Array<PEDL_SWITCH>& switches)
{
    if (! isThreadRunning())
        m_jobData.switches = switches;
}

void DeviceManagerThread::GetSwitches (juce::Array<PEDL_SWITCH>& out) const
{
    if (! isThreadRunning())
        out = m_jobData.switches;
}

void DeviceManagerThread::SetLayouts (const juce::Array<PEDL_LAYOUT>& layouts)
{
    if (! isThreadRunning())
        m_jobData.layouts = layouts;
}

void DeviceManagerThread::GetLayouts (juce::Array<PEDL_LAYOUT>& out) const
{
    if (! isThreadRunning())
        out = m_jobData.layouts;
}
