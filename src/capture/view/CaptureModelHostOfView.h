#pragma once

#include "capture/flows/CaptureModelHost.h"

class NamCaptureView;

/** The capture view's host as the place its downloaded models go: each call goes to the
    view's listener, read at the call, and answers as a view without a host does when there
    is none. Holds the view, which owns it; message thread. */
class CaptureModelHostOfView final : public ncu::CaptureModelHost
{
public:
    explicit CaptureModelHostOfView (NamCaptureView& view) : m_view (view) {}

    bool IsPresent() override;
    bool InstallModel (const juce::String& name, const juce::MemoryBlock& model) override;
    bool InstallModels (const juce::StringArray& names, const juce::Array<juce::MemoryBlock>& models) override;
    void AuditionModel (const juce::String& name, const juce::MemoryBlock& model) override;

private:
    NamCaptureView& m_view;
};
