#include "widgets/FirstClickFocus.h"

FirstClickFocus::FirstClickFocus() : m_focusedSince (juce::Time::currentTimeMillis())
{
    JUCE_ASSERT_MESSAGE_THREAD
    juce::Desktop::getInstance().addFocusChangeListener (this);
}

FirstClickFocus::~FirstClickFocus()
{
    JUCE_ASSERT_MESSAGE_THREAD
    juce::Desktop::getInstance().removeFocusChangeListener (this);
}

void FirstClickFocus::globalFocusChanged (juce::Component* focused)
{
    // No focus at all is the moment between the old window losing it and the new one
    // getting it.
    if (focused == nullptr)
        return;
    auto* window = focused->getTopLevelComponent();
    if (window == m_focusedWindow.get())
        return;
    const auto previousSince = m_focusedSince;
    m_focusedWindow = window;
    m_focusedSince = juce::Time::currentTimeMillis();
    if (focused != window)
        return;

    // The last press, if it came after the window before this one got the keyboard: this
    // window lacked it then. Event times count on the same clock.
    const auto mouse = juce::Desktop::getInstance().getMainMouseSource();
    if (mouse.getLastMouseDownTime().toMilliseconds() < previousSince)
        return;
    const auto at = window->getLocalPoint (nullptr, mouse.getLastMouseDownPosition()).roundToInt();
    if (! window->getLocalBounds().contains (at))
        return;
    auto* wanted = window->getComponentAt (at);
    while (wanted != nullptr && wanted != window && ! wanted->getWantsKeyboardFocus())
        wanted = wanted->getParentComponent();
    if (wanted != nullptr && wanted != window && wanted->getMouseClickGrabsKeyboardFocus() && wanted->isEnabled()
        && wanted->isShowing())
        wanted->grabKeyboardFocus();
}
