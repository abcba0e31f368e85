/*
 * Keeps a first-in, first-out list of operation pointers behind a mutex. The lock covers the list
 * only, not what a caller later does with a returned pointer.
 */
#include "device/manager/OperationQueue.h"

#include "device/manager/PresetStateMachine.h"

#include <algorithm>

void OperationQueue::Append (PresetStateMachine* operation)
{
    if (operation == nullptr)
        return;
    const std::lock_guard<std::mutex> lock (m_lock);
    m_entries.push_back (operation);
}

PresetStateMachine* OperationQueue::GetFront() const
{
    const std::lock_guard<std::mutex> lock (m_lock);
    return m_entries.empty() ? nullptr : m_entries.front();
}

bool OperationQueue::IsFrontStarted() const
{
    const std::lock_guard<std::mutex> lock (m_lock);
    // Step 0 means queued but not yet run. All three tests share one lock, so the front cannot
    // change between them.
    return ! m_entries.empty() && m_entries.front()->IsActive() && m_entries.front()->GetCurrentStep() != 0;
}

int OperationQueue::GetSize() const
{
    const std::lock_guard<std::mutex> lock (m_lock);
    return (int) m_entries.size();
}

void OperationQueue::RemoveFront()
{
    const std::lock_guard<std::mutex> lock (m_lock);
    if (! m_entries.empty())
        m_entries.erase (m_entries.begin());
}

bool OperationQueue::Remove (PresetStateMachine* operation)
{
    const std::lock_guard<std::mutex> lock (m_lock);
    const auto newest = std::find (m_entries.rbegin(), m_entries.rend(), operation);
    if (newest == m_entries.rend())
        return false;
    // A reverse iterator's base() points one element further on, hence the step. In {A, B, A},
    // removing A erases index 2 and leaves the older A at the front.
    m_entries.erase (std::next (newest).base());
    return true;
}

std::vector<PresetStateMachine*> OperationQueue::GetNewestFirst() const
{
    const std::lock_guard<std::mutex> lock (m_lock);
    return { m_entries.rbegin(), m_entries.rend() };
}
