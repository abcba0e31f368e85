/*
 * Ties one wake callback to mouse, focus, command and device events. The constructor registers
 * with each source and the destructor undoes that in reverse order.
 */
#include "app/TickWakeSources.h"

#include "device/manager/DeviceEvents.h"

TickWakeSources::TickWakeSources (std::function<void()> wake, juce::Component* window,
                                  juce::ApplicationCommandManager* commands, DeviceEvents* events)
    : m_wake (std::move (wake)), m_window (window), m_commands (commands), m_events (events)
{
    JUCE_ASSERT_MESSAGE_THREAD
    jassert (m_wake);
    // With true the events of nested children come too; otherwise clicks on controls inside the
    // window would be missed.
    if (window != nullptr)
        window->addMouseListener (this, true);
    juce::Desktop::getInstance().addFocusChangeListener (this);
    if (m_commands != nullptr)
        m_commands->addListener (this);
    if (m_events != nullptr)
        m_events->SetWatch (m_wake);
}

TickWakeSources::~TickWakeSources()
{
    JUCE_ASSERT_MESSAGE_THREAD
    if (m_events != nullptr)
        m_events->SetWatch ({});
    // A plain pointer, like m_events: both must outlive this object. The window may go first, as
    // its SafePointer then turns null.
    if (m_commands != nullptr)
        m_commands->removeListener (this);
    juce::Desktop::getInstance().removeFocusChangeListener (this);
    if (m_window != nullptr)
        m_window->removeMouseListener (this);
}
