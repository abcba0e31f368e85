#pragma once

#include <juce_core/juce_core.h>

#include <functional>

namespace juce
{
class Component;
}

/** The main content's side tools made on first use: the TONE3000 browser window and the
    capture tool window, with their bridges to the device. Without them (the default)
    the commands that open them do nothing. Owned by the main content; message thread. */
class SideToolWindows
{
public:
    virtual ~SideToolWindows() = default;
    /** Command 2551: creates the window if needed and shows it anchored on the content. */
    virtual void ShowTone3000Browser (juce::Component& anchor) = 0;
    /** Commands 2553-2555: the open browser re-reads TONE3000_AUDITION_GUIDANCE. */
    virtual void RereadAuditionGuidance() = 0;
    /** Command 2556. */
    virtual void OpenNamCapture (juce::Component& anchor) = 0;
    /** The connection changed: the capture page stops what it is doing. */
    virtual void StopCaptureActivity() = 0;
    /** Presses the browser window's close button when it is visible; true when it was. */
    virtual bool CloseTone3000Window() = 0;
    /** Quitting: when the device still holds the capture settings, closes the capture
        window, starts their restore and answers true; `continuation` then runs on a
        later turn of the message loop, whatever the restore's outcome. False (and
        nothing done) when there is nothing to restore. */
    virtual bool RestoreBeforeQuit (std::function<void()> continuation) = 0;
    /** Before quitting for an update: the open capture tool asks its exit question, and
        `answered` learns whether the user exited it. False (and nothing asked) when the
        tool is not open. */
    virtual bool AskToCloseCapture (std::function<void (bool exited)>) { return false; }
};

/** No side tools yet: every call ignored. */
class NoSideToolWindows final : public SideToolWindows
{
public:
    NoSideToolWindows() = default;
    void ShowTone3000Browser (juce::Component&) override {}
    void RereadAuditionGuidance() override {}
    void OpenNamCapture (juce::Component&) override {}
    void StopCaptureActivity() override {}
    bool CloseTone3000Window() override { return false; }
    bool RestoreBeforeQuit (std::function<void()>) override { return false; }

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (NoSideToolWindows)
};
