#include "widgets/FirstClickFocus.h"

FirstClickFocus::FirstClickFocus()
{
    JUCE_ASSERT_MESSAGE_THREAD
    juce::Desktop::getInstance().addGlobalMouseListener (this);
    juce::Desktop::getInstance().addFocusChangeListener (this);
}

FirstClickFocus::~FirstClickFocus()
{
    JUCE_ASSERT_MESSAGE_THREAD
    juce::Desktop::getInstance().removeFocusChangeListener (this);
    juce::Desktop::getInstance().removeGlobalMouseListener (this);
}

void FirstClickFocus::mouseDown (const juce::MouseEvent& e)
{
    // The framework has already tried to focus what was pressed (or its nearest parent that
    // takes keys). Whether or not that worked, the focus the server gives the window next
    // goes to the window itself; a press in the window that already holds the keyboard needs
    // nothing.
    m_pending = nullptr;
    auto* wanted = e.eventComponent;
    while (wanted != nullptr && ! wanted->getWantsKeyboardFocus())
        wanted = wanted->getParentComponent();
    if (wanted == nullptr || ! wanted->getMouseClickGrabsKeyboardFocus() || ! wanted->isEnabled())
        return;
    if (wanted->getTopLevelComponent() != m_focusedWindow.get())
        m_pending = wanted;
}

void FirstClickFocus::globalFocusChanged (juce::Component* focused)
{
    // No focus at all is the moment between the old window losing it and the new one
    // getting it.
    if (focused == nullptr)
        return;
    auto* window = focused->getTopLevelComponent();
    m_focusedWindow = window;
    if (m_pending == nullptr || focused == m_pending.get())
        return;
    juce::Component* pending = m_pending.get();
    m_pending = nullptr;
    if (focused == window && window->isParentOf (pending) && pending->isShowing())
        pending->grabKeyboardFocus();
}
