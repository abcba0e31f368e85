#pragma once

#include <juce_events/juce_events.h>

class SysExTransaction;

/** Keeps the transactions of panels that closed while the transport still held them,
    and frees each one once the transport has let go of it (checked every 100 ms).
    Process-wide, deleted at shut-down; message thread only. */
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
    void FreeReleased();

    juce::Array<SysExTransaction*> m_held;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (OrphanedTransactions)
};
