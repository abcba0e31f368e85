#include "widgets/VEXLProgressBar.h"

// The framework bar reads the value as it is constructed: a member of ours would not be
// set yet (issue 23), so the value sits in a base constructed before it.
VEXLProgressBar::VEXLProgressBar() : juce::ProgressBar (m_progress) {}

VEXLProgressBar::~VEXLProgressBar()
{
    m_frames.reset();
    m_copier.cancelPendingUpdate();
}

juce::Timer& VEXLProgressBar::FrameworkStep()
{
    // The framework's bar keeps its step in a private timer base; a C-style cast is the
    // language's one conversion to an inaccessible base.
    return (juce::Timer&) static_cast<juce::ProgressBar&> (*this);
}

void VEXLProgressBar::visibilityChanged()
{
    FrameworkStep().stopTimer();
    FollowShowing();
}

void VEXLProgressBar::FollowShowing()
{
    if (! isShowing())
        m_frames.reset();
    else if (m_frames == nullptr)
        m_frames = std::make_unique<juce::VBlankAttachment> (this, [this] { OnFrame (juce::Time::getMillisecondCounter()); });
}

void VEXLProgressBar::OnFrame (uint32_t nowMs)
{
    // The clock first: asking whether the bar shows walks its parents, on every frame.
    if (m_stepped && nowMs - m_lastStep < kStepMs)
        return;
    m_stepped = true;
    m_lastStep = nowMs;
    if (isShowing())
        FrameworkStep().timerCallback();
}

void VEXLProgressBar::SetProgressFromAnyThread (double progress)
{
    m_pendingProgress.store (progress);
    m_hasPending.store (true);
    m_copier.triggerAsyncUpdate();
}

void VEXLProgressBar::Copier::handleAsyncUpdate()
{
    if (m_bar.m_hasPending.exchange (false))
        m_bar.m_progress = m_bar.m_pendingProgress.load();
}

void VEXLProgressBar::SetText (const juce::String& text)
{
    m_text = text;
    if (m_textLabel == nullptr)
        setTextToDisplay (text);
    else
    {
        m_textLabel->setText (text, juce::dontSendNotification);
        setTextToDisplay ({});
    }
}

void VEXLProgressBar::SetTextLabel (const VEXLLabelComponent::PROPERTIES& properties)
{
    if (m_textLabel != nullptr)
        removeChildComponent (m_textLabel.get());
    auto label = VEXLLabelComponent::CreateFromProperties (properties);
    m_textLabel = std::move (label);
    if (m_textLabel != nullptr)
        addAndMakeVisible (*m_textLabel);
}

void VEXLProgressBar::Rescale (bool applyTransform)
{
    ApplyStandardRescale (*this, applyTransform);
}

VEXLProgressDialog::VEXLProgressDialog (const juce::String& title, bool hasCancelButton, const juce::String& cancelButtonText)
    : juce::ThreadWithProgressWindow (title, true, hasCancelButton, kCancellingTimeOutMs, cancelButtonText, nullptr)
{
}

void VEXLProgressDialog::SetProgress (double progress)
{
    m_target.store (progress);
    setProgress (progress);
}

void VEXLProgressDialog::run()
{
    while (! threadShouldExit())
    {
        const double target = m_target.load();
        if (target != m_shown)
        {
            m_shown = target;
            setProgress (m_shown);
        }
        wait (kCheckIntervalMs);
    }
}
