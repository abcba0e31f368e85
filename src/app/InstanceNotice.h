#pragma once

#include <juce_events/juce_events.h>

#include <functional>

/** How a refused second start reaches the running instance: the running one listens on
    a named pipe of this user, the starting one writes a line to it before it quits.
    The framework refuses the second start itself but cannot tell the first on this
    platform. Owned by the application; the callback runs on the message thread. */
class InstanceNotice final : private juce::InterprocessConnection
{
public:
    /** The pipe of this application and user. */
    static juce::String GetPipeName (const juce::String& applicationName);

    InstanceNotice (const juce::String& pipeName, std::function<void()> onNotice);
    ~InstanceNotice() override;

    bool IsListening() const { return m_listening; }

    /** From a starting instance: true when a running instance took the notice. */
    static bool TellRunningInstance (const juce::String& pipeName, int timeoutMs = 500);

    /** Whether another process holds the framework's single-instance lock. Only before
        this process holds it: the probe's release would release that too. */
    static bool IsAnotherInstanceRunning (const juce::String& applicationName);

private:
    void connectionMade() override {}
    void connectionLost() override {}
    void messageReceived (const juce::MemoryBlock& message) override;

    std::function<void()> m_onNotice;
    bool m_listening = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (InstanceNotice)
};
