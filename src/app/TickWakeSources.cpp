#include "app/TickWakeSources.h"

#include "device/manager/DeviceEvents.h"

TickWakeSources::TickWakeSources (std::function<void()> wake, juce::ApplicationCommandManager* commands,
                                  DeviceEvents* events)
    : m_wake (std::move (wake)), m_commands (commands), m_events (events)
{
    JUCE_ASSERT_MESSAGE_THREAD
    jassert (m_wake);
    auto& desktop = juce::Desktop::getInstance();
    desktop.addGlobalMouseListener (this);
    desktop.addFocusChangeListener (this);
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
    if (m_commands != nullptr)
        m_commands->removeListener (this);
    auto& desktop = juce::Desktop::getInstance();
    desktop.removeFocusChangeListener (this);
    desktop.removeGlobalMouseListener (this);
}
