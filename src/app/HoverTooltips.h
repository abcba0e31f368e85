#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

/** Tooltips that cost nothing while the pointer rests or is elsewhere: a tip shows once
    the pointer has stayed over a component with one for the delay, and goes with the
    next move, click or exit. The framework's own tooltip window looks for the pointer
    ten times a second for as long as it lives, and has the desktop do so too (issue
    45); here the pointer's own events start the wait, and that window lives only while
    it shows a tip. Owned by the application; message thread. */
class HoverTooltips final : public juce::MouseListener,
                            private juce::Timer
{
public:
    explicit HoverTooltips (int delayMs);
    ~HoverTooltips() override;

    /** Tips show over this component and everything in it until Unwatch or it goes. */
    void Watch (juce::Component& top);
    void Unwatch (juce::Component& top);

    bool IsShowingTip() const { return m_window != nullptr; }
    /** Whether a tip is due to show once the pointer has rested. */
    bool IsWaiting() const { return isTimerRunning(); }

private:
    void mouseEnter (const juce::MouseEvent& e) override { Rest (e); }
    void mouseMove (const juce::MouseEvent& e) override { Rest (e); }
    void mouseExit (const juce::MouseEvent&) override { Hide(); }
    void mouseDown (const juce::MouseEvent&) override { Hide(); }
    void mouseDrag (const juce::MouseEvent&) override { Hide(); }
    void mouseWheelMove (const juce::MouseEvent&, const juce::MouseWheelDetails&) override { Hide(); }
    void timerCallback() override;

    void Rest (const juce::MouseEvent& e);
    void Hide();

    const int m_delayMs;
    juce::Array<juce::Component::SafePointer<juce::Component>> m_watched;
    juce::Component::SafePointer<juce::Component> m_under;
    juce::Point<int> m_screenPosition;
    std::unique_ptr<juce::TooltipWindow> m_window;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (HoverTooltips)
};
