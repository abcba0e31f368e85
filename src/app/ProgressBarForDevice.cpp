/*
 * Drives the progress bar for the device manager, limiting values to 0 to 1.
 */
#include "app/ProgressBarForDevice.h"

#include "widgets/VEXLProgressBar.h"

void ProgressBarForDevice::ShowProgress (double value, const juce::String& text)
{
    JUCE_ASSERT_MESSAGE_THREAD
    m_bar.m_progress = juce::jlimit (0.0, 1.0, value);
    m_bar.SetText (text);
    // Only a hidden bar is raised, without taking keyboard focus.
    if (! m_bar.isVisible())
    {
        m_bar.setVisible (true);
        m_bar.toFront (false);
    }
}

void ProgressBarForDevice::HideProgress()
{
    JUCE_ASSERT_MESSAGE_THREAD
    m_bar.setVisible (false);
}
