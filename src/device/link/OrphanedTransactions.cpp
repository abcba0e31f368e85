#include "device/link/OrphanedTransactions.h"

#include "device/link/SysExTransaction.h"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <vector>

JUCE_IMPLEMENT_SINGLETON (OrphanedTransactions)

namespace
{
constexpr int kCollectMs = 100;
std::atomic<bool> g_timerGone { false };

struct HELD
{
    std::mutex lock;
    std::vector<SysExTransaction*> list;
};

// Not the timer's: a transport may still hold some when the timer goes at shut-down.
HELD& Held()
{
    static HELD held;
    return held;
}

/** Frees what no transport holds; true when nothing is left. */
bool FreeReleased()
{
    auto& held = Held();
    const std::lock_guard<std::mutex> lock (held.lock);
    auto& list = held.list;
    for (auto i = list.size(); i-- > 0;)
    {
        auto* t = list[i];
        if (t->IsActive())
            continue;
        list.erase (list.begin() + (std::ptrdiff_t) i);
        delete t;
    }
    return list.empty();
}
} // namespace

void OrphanedTransactions::Adopt (SysExTransaction* transaction)
{
    if (transaction == nullptr)
        return;
    {
        auto& held = Held();
        const std::lock_guard<std::mutex> lock (held.lock);
        if (std::find (held.list.begin(), held.list.end(), transaction) == held.list.end())
            held.list.push_back (transaction);
    }
    // Off the message thread, or once the timer went at shut-down, the transport's stop
    // frees it.
    auto* mm = juce::MessageManager::getInstanceWithoutCreating();
    if (mm != nullptr && mm->isThisTheMessageThread() && ! g_timerGone)
        getInstance()->startTimer (kCollectMs);
}

void OrphanedTransactions::Collect()
{
    FreeReleased();
}

int OrphanedTransactions::GetNumHeld()
{
    auto& held = Held();
    const std::lock_guard<std::mutex> lock (held.lock);
    return (int) held.list.size();
}

void OrphanedTransactions::timerCallback()
{
    if (FreeReleased())
        stopTimer();
}

OrphanedTransactions::~OrphanedTransactions()
{
    stopTimer();
    FreeReleased();
    g_timerGone = true;
    clearSingletonInstance();
}
