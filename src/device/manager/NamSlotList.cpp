/*
 * Keeps the slot records and the separate edit buffer record consistent under one mutex.
 * TakeRecords fills both, Clear empties both, and the other calls copy single records or the list
 * while holding the lock.
 */
#include "device/manager/NamSlotList.h"

#include <cmath>

namespace
{
void EmptyRecord (NAM_SLOT_INFO& slot)
{
    slot = {};
    // Not-a-number marks the values as unknown; the zeros left by the reset could pass for real
    // settings.
    for (auto& v : slot.values)
        v = std::nanf ("");
}
} // namespace

NamSlotList::NamSlotList()
{
    EmptyRecord (m_current);
}

bool NamSlotList::Get (int n, NAM_SLOT_INFO& out) const
{
    const std::lock_guard<std::mutex> lock (m_lock);
    if (juce::isPositiveAndBelow (n, m_slots.size()))
    {
        out = m_slots.getReference (n);
        return true;
    }
    // The edit buffer's record sits just behind the slots: with 2 slots, n = 2 returns it. Size
    // and flag are read under the same lock, so they belong to the same read.
    if (n == m_slots.size() && m_currentValid)
    {
        out = m_current;
        return true;
    }
    return false;
}

void NamSlotList::GetAll (juce::Array<NAM_SLOT_INFO>& out) const
{
    const std::lock_guard<std::mutex> lock (m_lock);
    out = m_slots;
}

int NamSlotList::GetCount() const
{
    const std::lock_guard<std::mutex> lock (m_lock);
    return m_slots.size();
}

bool NamSlotList::GetCurrent (NAM_SLOT_INFO& out) const
{
    const std::lock_guard<std::mutex> lock (m_lock);
    out = m_current;
    return m_currentValid;
}

int NamSlotList::SetCurrent (const NAM_SLOT_INFO& record)
{
    const std::lock_guard<std::mutex> lock (m_lock);
    if (! m_currentValid)
        return -1;
    m_current = record;
    return m_slots.size();
}

bool NamSlotList::SetSlot (int n, const NAM_SLOT_INFO& record)
{
    const std::lock_guard<std::mutex> lock (m_lock);
    if (! juce::isPositiveAndBelow (n, m_slots.size()))
        return false;
    m_slots.getReference (n) = record;
    return true;
}

void NamSlotList::Clear()
{
    const std::lock_guard<std::mutex> lock (m_lock);
    m_slots.clear();
    m_slots.minimiseStorageOverheads();
    EmptyRecord (m_current);
    m_currentValid = false;
}

void NamSlotList::TakeRecords (const juce::Array<NAM_SLOT_INFO>& records, int slotCount, bool lastIsEditBuffer)
{
    const std::lock_guard<std::mutex> lock (m_lock);
    m_slots = records;
    EmptyRecord (m_current);
    m_currentValid = false;
    const int d = m_slots.size();
    // With 3 records and a slotCount of 2, the third becomes m_current and 2 slots remain. With
    // just 2 records there is no extra one, and the edit buffer stays unknown.
    if (lastIsEditBuffer && slotCount < d)
    {
        // Copy before removeLast, which destroys the element the reference points to.
        m_current = m_slots.getReference (d - 1);
        m_currentValid = true;
        m_slots.removeLast(); // juce::Array shrinks its storage when less than half is used
    }
}
