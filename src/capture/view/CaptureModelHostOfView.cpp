/*
 * Passes models on to the view's listener behind a null test, so that with no listener an install
 * answers false and an audition is dropped.
 */
#include "capture/view/CaptureModelHostOfView.h"

#include "capture/view/NamCaptureView.h"

bool CaptureModelHostOfView::IsPresent()
{
    return m_view.m_listener != nullptr;
}

bool CaptureModelHostOfView::InstallModel (const juce::String& name, const juce::MemoryBlock& model)
{
    // False means either no listener or the listener's own refusal; IsPresent() tells the two
    // apart.
    return m_view.m_listener != nullptr && m_view.m_listener->namCaptureInstallModel (m_view, name, model);
}

bool CaptureModelHostOfView::InstallModels (const juce::StringArray& names, const juce::Array<juce::MemoryBlock>& models)
{
    return m_view.m_listener != nullptr && m_view.m_listener->namCaptureInstallModels (m_view, names, models);
}

void CaptureModelHostOfView::AuditionModel (const juce::String& name, const juce::MemoryBlock& model)
{
    if (m_view.m_listener != nullptr)
        m_view.m_listener->namCaptureAuditionModel (m_view, name, model);
}
