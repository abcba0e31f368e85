#pragma once

#include "skin/VEXLResizableComponent.h"
#include "widgets/VEXLLabelComponent.h"

#include <atomic>
#include <memory>

/** Holds the bar's value ahead of the framework bar, whose constructor reads it. */
struct VEXLProgressValue
{
    /** The value shown (0.0 to 1.0); message thread only. */
    double m_progress = 0.0;
};

/** The framework's progress bar, zoomed with the skin, with a text shown on the bar or in
    a label of its own. It moves and animates only while it is on screen, on the window's
    frame callbacks. Lives on the message thread; a worker reports progress through
    SetProgressFromAnyThread, which the message thread then copies into the value it shows. */
class VEXLProgressBar : public VEXLProgressValue, public juce::ProgressBar, public VEXLResizableComponent
{
public:
    VEXLProgressBar();
    ~VEXLProgressBar() override;

    /** Safe from any thread: the bar takes the value on the message thread soon after. */
    void SetProgressFromAnyThread (double progress);

    void SetText (const juce::String& text);
    const juce::String& GetText() const { return m_text; }
    void SetTextLabel (const VEXLLabelComponent::PROPERTIES& properties);
    VEXLLabelComponent* GetTextLabel() const { return m_textLabel.get(); }

    void Rescale (bool applyTransform) override;

    /** One frame callback at `nowMs`: steps the bar's animation when it shows. For tests. */
    void OnFrame (uint32_t nowMs);

    /** Keeps the framework's own timer off: it would run for as long as the bar's own flag
        says visible, inside a closed dialog too (30 wake-ups a second). */
    void visibilityChanged() override;
    /** True while the bar takes the window's frame callbacks: only while it shows. */
    bool IsOnFrames() const { return m_frames != nullptr; }

private:
    // The framework steps its bar every 30 ms.
    static constexpr uint32_t kStepMs = 30;

    juce::Timer& FrameworkStep();
    /** Takes the frame callbacks while the bar shows, and drops them otherwise. */
    void FollowShowing();

    // Tells the bar when it or a parent is shown or hidden, or the window changes.
    struct ShowingWatcher final : juce::ComponentMovementWatcher
    {
        explicit ShowingWatcher (VEXLProgressBar& bar) : juce::ComponentMovementWatcher (&bar), m_bar (bar) {}
        void componentMovedOrResized (bool, bool) override {}
        void componentPeerChanged() override { m_bar.FollowShowing(); }
        void componentVisibilityChanged() override { m_bar.FollowShowing(); }
        using juce::ComponentMovementWatcher::componentVisibilityChanged;
        VEXLProgressBar& m_bar;
    };

    // Copies a pending value across when one was set: nothing wakes while no worker reports,
    // so an idle bar costs nothing.
    struct Copier : juce::AsyncUpdater
    {
        explicit Copier (VEXLProgressBar& bar) : m_bar (bar) {}
        void handleAsyncUpdate() override;
        VEXLProgressBar& m_bar;
    };

    // A worker writing the shown double while the framework's timer reads it would race:
    // workers write here, and the message thread copies it across.
    std::atomic<double> m_pendingProgress { 0.0 };
    std::atomic<bool> m_hasPending { false };
    std::unique_ptr<VEXLLabelComponent> m_textLabel;
    juce::String m_text;
    Copier m_copier { *this };
    uint32_t m_lastStep = 0;
    bool m_stepped = false;
    // The frame callbacks wake the message thread anyway: stepping on them costs no wake-up.
    // Held while the bar shows: a bar visible in a closed dialog took them on every frame.
    std::unique_ptr<juce::VBlankAttachment> m_frames;
    ShowingWatcher m_showing { *this };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (VEXLProgressBar)
};

/** A modal progress window on a worker thread; the worker or its owner sets the progress.
    The loop only carries the progress to the window; subclasses do the real task. */
class VEXLProgressDialog : public juce::ThreadWithProgressWindow
{
public:
    VEXLProgressDialog (const juce::String& title, bool hasCancelButton, const juce::String& cancelButtonText);

    /** Any thread. */
    void SetProgress (double progress);

    void run() override;

    /** How long the loop waits between checks, so it does not spin a core. */
    static constexpr int kCheckIntervalMs = 10;
    /** How long a cancel waits for the worker to end. */
    static constexpr int kCancellingTimeOutMs = 1000;

private:
    std::atomic<double> m_target { 0.0 };
    double m_shown = 0.0;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (VEXLProgressDialog)
};
