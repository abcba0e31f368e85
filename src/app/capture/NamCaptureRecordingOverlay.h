#pragma once

#include "widgets/PausedCommContent.h"

/** Covers the editor while the capture tool records: it shows its two texts and takes
    every click and key, so nothing reaches the editor (or the pause command of the
    overlay it is built on). Owned by the main content, hidden; message thread. */
class NamCaptureRecordingOverlay final : public PausedCommContent
{
public:
    NamCaptureRecordingOverlay (const SkinManager* skin, const juce::String& largeText, const juce::String& smallText);

    /** Shown in front, taking the keyboard focus only from a component of its parent
        (the editor), so a focused window elsewhere keeps it; hidden, it no longer
        wants the focus. */
    void Cover (bool recording);

    void mouseDown (const juce::MouseEvent& event) override;
    bool keyPressed (const juce::KeyPress& key) override;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (NamCaptureRecordingOverlay)
};
