#pragma once

#include <juce_core/juce_core.h>

#include <functional>
#include <memory>
#include <mutex>
#include <vector>

/** One location on the device as the librarian edits it. */
struct DEVICE_SLOT
{
    enum FLAGS
    {
        EMPTIED = 1,
        DATA_CHANGED = 2,
        RENAMED_OR_MOVED = 4,
        MARKED_FOR_UPDATE = 0x10
    };

    int32_t flags = 0;
    juce::String name;
    bool attributeFlag = false;
    int32_t attributeValue = 0;
    int32_t tag = -1;
    juce::MemoryBlock data;
};

/** The librarian's editable mirror of one list of device locations (presets, user
    cabs of one kind, NAM models). Owned by the librarian window. The flags are shared
    with the librarian's writer thread and are read and cleared under the bank's lock;
    everything else runs while the writer leaves the bank alone. */
class DeviceSlotBank
{
public:
    DeviceSlotBank() = default;

    void Initialize (int kind, int count);
    int GetNumSlots() const { return (int) m_slots.size(); }
    int GetKind() const { return m_kind; }
    DEVICE_SLOT* GetSlot (int index);
    void ResetSlot (DEVICE_SLOT* slot);
    void RemoveAllSlots();

    bool SetSlotName (int index, const juce::String& name, bool markRenamed);
    bool GetSlotName (int index, juce::String& name) const;
    bool SetSlotAttributes (int index, bool flag, int value);
    bool GetSlotAttributes (int index, bool& flag, int& value) const;
    bool SetSlotTag (int index, int tag);
    int GetSlotTag (int index) const;
    bool SetSlotData (int index, const juce::MemoryBlock& data, bool markChanged);
    bool GetSlotData (int index, juce::MemoryBlock& data) const;
    bool ClearSlotData (int index);
    bool SlotHasData (int index) const;
    bool ClearSlot (int index);
    bool CopySlot (int index, const DEVICE_SLOT* source);
    bool CopySlotTo (int from, int to, bool clearSource);
    bool SwapSlots (int a, int b);
    bool MoveSlot (int from, int to);
    bool SortByName (int first, int count);
    bool MarkSlotForUpdate (int index);

    bool GetSlotFlags (int index, int& flags) const;
    bool ClearSlotFlags (int index);
    void GetMarkedSlots (juce::Array<int>& indices) const;
    int FindMarkedSlot (int start) const;

    /** Whether the slot holds one cab dump already in the format that needs no conversion. */
    bool CheckSlotCabFormat (int index) const;

    /** Decodes a cab dump into its raw cab data (the content files' cab codec); false
        for data that is not a valid dump. Until one is set no slot passes the check. */
    using CabDumpDecoder = std::function<bool (const juce::MemoryBlock& dump, juce::MemoryBlock& raw)>;
    static void SetCabDumpDecoder (CabDumpDecoder decoder);

private:
    bool IsValid (int index) const { return index >= 0 && index < (int) m_slots.size(); }
    static void Reset (DEVICE_SLOT& slot);
    static void CopyInto (DEVICE_SLOT& target, const DEVICE_SLOT& source);

    int m_kind = 0;
    mutable std::mutex m_flagLock;
    std::vector<std::unique_ptr<DEVICE_SLOT>> m_slots;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (DeviceSlotBank)
};
