#pragma once

#include "app/InstanceNoticeGate.h"

#include <juce_events/juce_events.h>

#include <functional>
#include <map>
#include <string>

/** How a refused second start reaches the running instance: the running one listens on
    a socket file in this user's runtime folder, which the message loop watches, and the
    starting one writes a line to it before it quits. Only peers of this user count, a
    few connections at a time, each for a second at most (InstanceNoticeGate). Nothing
    runs while nobody writes. Owned by the single-instance claim; message thread, and the
    callback runs there. */
class InstanceNotice final : private juce::Timer
{
public:
    /** Listens on `socketFile` unless a live listener has it; a socket left by an
        instance that ended is replaced. */
    InstanceNotice (const juce::File& socketFile, std::function<void()> onNotice);
    ~InstanceNotice() override;

    bool IsListening() const { return m_listener >= 0; }
    /** Connections open now, and accepts that failed so far: how a test sees the limits. */
    int GetOpenConnections() const { return m_gate.GetOpenCount(); }
    int GetFailedAccepts() const { return m_failedAccepts; }

    /** From a starting instance: true when a running instance took the notice. */
    static bool TellRunningInstance (const juce::File& socketFile, int timeoutMs = 500);

private:
    void timerCallback() override;
    void AcceptWaiting();
    void ReadFrom (int connection);
    void Close (int connection);
    void WatchListener (bool watch);
    void ScheduleNextLook();

    std::function<void()> m_onNotice;
    juce::File m_socketFile;
    int m_listener = -1;
    bool m_watchingListener = false;
    int m_failedAccepts = 0;
    InstanceNoticeGate m_gate;
    // What each open connection has sent so far.
    std::map<int, std::string> m_connections;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (InstanceNotice)
};
