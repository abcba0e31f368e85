#include "updater/window/RetiredTransactions.h"

#include <algorithm>

JUCE_IMPLEMENT_SINGLETON (RetiredTransactions)

RetiredTransactions::~RetiredTransactions()
{
    stopTimer();
    clearSingletonInstance();
}

void RetiredTransactions::Retire (std::unique_ptr<SysExTransaction> transaction)
{
    JUCE_ASSERT_MESSAGE_THREAD
    if (transaction == nullptr)
        return;
    if (! transaction->IsActive())
        return; // let go already: freed here
    auto* self = getInstance();
    if (self == nullptr)
    {
        (void) transaction.release(); // shutting down: the transports are gone with what they held
        return;
    }
    self->m_held.push_back (std::move (transaction));
    if (! self->isTimerRunning())
        self->startTimer (100);
}

size_t RetiredTransactions::GetHeldCount()
{
    auto* self = getInstanceWithoutCreating();
    return self != nullptr ? self->m_held.size() : 0;
}

void RetiredTransactions::FreeReleased()
{
    m_held.erase (std::remove_if (m_held.begin(), m_held.end(), [] (const auto& t) { return ! t->IsActive(); }),
                  m_held.end());
}

void RetiredTransactions::timerCallback()
{
    FreeReleased();
    if (m_held.empty())
        stopTimer();
}
