/*
 * Turns mouse events heard from the watched component trees into one wait at a time. Rest notes
 * the component and the screen position and starts the timer; timerCallback then asks that
 * component for its tip and opens a window for it. Rest hides first, so an old tip is gone before
 * the next wait begins.
 */
#include "app/HoverTooltips.h"

HoverTooltips::HoverTooltips (int delayMs) : m_delayMs (juce::jmax (0, delayMs)) {}

HoverTooltips::~HoverTooltips()
{
    stopTimer();
    m_window.reset();
    for (auto& top : m_watched)
        if (top != nullptr)
            top->removeMouseListener (this);
}

void HoverTooltips::Watch (juce::Component& top)
{
    JUCE_ASSERT_MESSAGE_THREAD
    for (auto& watched : m_watched)
        if (watched.getComponent() == &top)
            return;
    m_watched.add (&top);
    top.addMouseListener (this, true);
}

void HoverTooltips::Unwatch (juce::Component& top)
{
    JUCE_ASSERT_MESSAGE_THREAD
    top.removeMouseListener (this);
    // Runs backwards so that a removal does not shift the entries still to be visited; those whose
    // component was deleted go too.
    for (int i = m_watched.size(); --i >= 0;)
        if (m_watched.getReference (i) == nullptr || m_watched.getReference (i).getComponent() == &top)
            m_watched.remove (i);
    if (m_under != nullptr && (m_under == &top || top.isParentOf (m_under)))
        Hide();
}

void HoverTooltips::Rest (const juce::MouseEvent& e)
{
    // A move hides what shows and starts the wait again, as the framework's window does.
    Hide();
    m_under = e.eventComponent;
    m_screenPosition = e.getScreenPosition();
    startTimer (m_delayMs > 0 ? m_delayMs : 1);
}

void HoverTooltips::Hide()
{
    stopTimer();
    m_window.reset();
}

void HoverTooltips::timerCallback()
{
    // The timer would repeat; one rest gives one try.
    stopTimer();
    auto* client = dynamic_cast<juce::TooltipClient*> (m_under.getComponent());
    if (client == nullptr || m_under->isCurrentlyBlockedByAnotherModalComponent())
        return;
    const auto tip = client->getTooltip();
    if (tip.isEmpty())
        return;
    // It shows the tip at once: the wait has been had.
    m_window = std::make_unique<juce::TooltipWindow> (nullptr, 0);
    m_window->displayTip (m_screenPosition, tip);
}
