#pragma once

#include "device/family/DeviceRecords.h"

#include <juce_core/juce_core.h>

#include <mutex>

/** The NAM model slots as the NAM-name job last read them, and the record of the
    model in the device's edit buffer when the device gave one. The device manager
    owns it; the message thread writes it, the NAM tools read it, each call copying
    in or out under the list's own lock. */
class NamSlotList
{
public:
    NamSlotList();

    /** Slot n, or for n = the slot count the edit buffer's record when known. */
    bool Get (int n, NAM_SLOT_INFO& out) const;
    void GetAll (juce::Array<NAM_SLOT_INFO>& out) const;
    int GetCount() const;
    /** Copies the edit buffer's record, known or not (empty: not-a-number values);
        whether it is known. */
    bool GetCurrent (NAM_SLOT_INFO& out) const;

    /** Replaces the edit buffer's record when there is one; its place in the name
        list (the slot count), or -1 when there is none. */
    int SetCurrent (const NAM_SLOT_INFO& record);
    /** Replaces slot n; false when there is no slot n. */
    bool SetSlot (int n, const NAM_SLOT_INFO& record);
    /** No slots and no edit buffer record; the storage is given back. */
    void Clear();
    /** Takes the records a job read. Where models can be installed the device lists
        one record more than it has slots: that last one is the edit buffer's. */
    void TakeRecords (const juce::Array<NAM_SLOT_INFO>& records, int slotCount, bool lastIsEditBuffer);

private:
    mutable std::mutex m_lock;
    juce::Array<NAM_SLOT_INFO> m_slots;
    NAM_SLOT_INFO m_current;
    bool m_currentValid = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (NamSlotList)
};
