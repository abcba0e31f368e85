#pragma once

#include <juce_events/juce_events.h>

#include <functional>
#include <map>
#include <string>

/** How a refused second start reaches the running instance: the running one listens on
    a local socket of this user, which the message loop watches, and the starting one
    writes a line to it before it quits. Nothing runs while nobody writes. The framework
    refuses the second start itself but cannot tell the first on this platform. Owned
    by the application; message thread, and the callback runs there. */
class InstanceNotice final
{
public:
    /** The socket of this instance name and user. */
    static juce::String GetPipeName (const juce::String& instanceName);

    InstanceNotice (const juce::String& pipeName, std::function<void()> onNotice);
    ~InstanceNotice();

    bool IsListening() const { return m_listener >= 0; }

    /** From a starting instance: true when a running instance took the notice. */
    static bool TellRunningInstance (const juce::String& pipeName, int timeoutMs = 500);

private:
    void AcceptWaiting();
    void ReadFrom (int connection);
    void Close (int connection);

    std::function<void()> m_onNotice;
    int m_listener = -1;
    // What each open connection has sent so far.
    std::map<int, std::string> m_connections;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (InstanceNotice)
};
