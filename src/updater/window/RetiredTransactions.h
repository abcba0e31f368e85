#pragma once

#include "device/link/SysExTransaction.h"

#include <juce_events/juce_events.h>

#include <memory>
#include <vector>

/** Transactions whose owner went while the transport still held them: each is freed once
    the transport lets go of it, polled on the message thread; whatever is left goes at
    shutdown, after the transports. Message thread only. */
class RetiredTransactions final : private juce::Timer, public juce::DeletedAtShutdown
{
public:
    RetiredTransactions() = default;
    ~RetiredTransactions() override;

    /** Takes the transaction; frees it at once when the transport no longer holds it. */
    static void Retire (std::unique_ptr<SysExTransaction> transaction);
    /** How many are still held, for tests. */
    static size_t GetHeldCount();

    JUCE_DECLARE_SINGLETON (RetiredTransactions, true)

private:
    void timerCallback() override;
    void FreeReleased();

    std::vector<std::unique_ptr<SysExTransaction>> m_held;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (RetiredTransactions)
};
