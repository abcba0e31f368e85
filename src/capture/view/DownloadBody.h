#pragma once

#include "capture/view/NamCaptureView.h"

/** The body of the "INSTALL" progress dialog: what is being downloaded, over a bar that
    counts the answers (indeterminate for a single model). The dialog owns it; message
    thread. */
class NamCaptureView::DownloadBody final : public juce::Component
{
public:
    static constexpr int kHeight = 80;

    DownloadBody();

    /** `done` answers of `total`; `firstName` is shown as it is (not markup). */
    void SetProgress (int done, int total, const juce::String& firstName);

    const juce::String& GetStatusText() const { return m_status; }
    /** -1 while indeterminate, else 0 to 1. */
    double GetProgress() const { return m_progress; }
    juce::ProgressBar& GetBar() { return m_bar; }

    void paint (juce::Graphics& g) override;
    void resized() override;

private:
    juce::String m_status;
    double m_progress = 0.0;
    juce::ProgressBar m_bar { m_progress };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (DownloadBody)
};
