#include "device/manager/OrphanedTransactions.h"

#include "device/link/MidiProcessing.h"
#include "device/link/SysExTransaction.h"

JUCE_IMPLEMENT_SINGLETON (OrphanedTransactions)

namespace
{
constexpr int kCollectMs = 100;
}

void OrphanedTransactions::Adopt (SysExTransaction* transaction)
{
    JUCE_ASSERT_MESSAGE_THREAD
    if (transaction == nullptr)
        return;
    auto* self = getInstance();
    self->m_held.addIfNotAlreadyThere (transaction);
    self->startTimer (kCollectMs);
}

void OrphanedTransactions::Collect()
{
    JUCE_ASSERT_MESSAGE_THREAD
    if (auto* self = getInstanceWithoutCreating())
        self->FreeReleased();
}

int OrphanedTransactions::GetNumHeld()
{
    auto* self = getInstanceWithoutCreating();
    return self != nullptr ? self->m_held.size() : 0;
}

void OrphanedTransactions::FreeReleased()
{
    for (int i = m_held.size(); --i >= 0;)
    {
        auto* t = m_held.getUnchecked (i);
        if (t->IsActive())
            continue;
        m_held.remove (i);
        delete t;
    }
    if (m_held.isEmpty())
        stopTimer();
}

void OrphanedTransactions::timerCallback()
{
    FreeReleased();
}

OrphanedTransactions::~OrphanedTransactions()
{
    stopTimer();
    FreeReleased();
    // With no transport left nothing can touch the rest. A transport still running at
    // shut-down may be using them: leaving those is safer than freeing them under it.
    if (MidiProcessing::GetInstance() == nullptr)
        for (auto* t : m_held)
            delete t;
    m_held.clear();
    clearSingletonInstance();
}
