#pragma once

#include <juce_events/juce_events.h>

class SysExTransaction;

/** Keeps the transactions whose requesters went away while a transport still held them,
    and frees each one once the transport has let go of it: every 100 ms on the message
    thread, and whenever a transport stops or goes, which ends all it holds. The list
    outlives this timer, so what a transport still held when the timer went at shut-down
    is freed when that transport goes. Any thread. */
class OrphanedTransactions final : private juce::Timer,
                                   private juce::DeletedAtShutdown
{
public:
    /** Takes ownership of the transaction. */
    static void Adopt (SysExTransaction* transaction);
    /** Frees every adopted transaction the transport no longer holds. */
    static void Collect();
    static int GetNumHeld();

    ~OrphanedTransactions() override;

    JUCE_DECLARE_SINGLETON_SINGLETHREADED_MINIMAL (OrphanedTransactions)

private:
    OrphanedTransactions() = default;
    void timerCallback() override;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (OrphanedTransactions)
};
