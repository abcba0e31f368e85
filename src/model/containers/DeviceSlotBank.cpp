/*
 * Keeps an editable row of slots and records in each slot's flags what was done to it, so that
 * GetMarkedSlots and FindMarkedSlot can pick out the slots with a flag set until ClearSlotFlags
 * resets them. Initialize sets the number of slots, and calls that take an index reject one out of
 * range. Swapping, moving and sorting hand the slot objects themselves to new positions, while
 * copying duplicates their contents. The cab decoder is static and shared by all banks.
 */
#include "model/containers/DeviceSlotBank.h"

#include "device/link/DeviceModelTables.h"

namespace
{
// The local static is built on first use, so a decoder can be set during start-up whatever the
// order in which other statics are initialised.
DeviceSlotBank::CabDumpDecoder& CabDecoder()
{
    static DeviceSlotBank::CabDumpDecoder decoder;
    return decoder;
}

constexpr size_t kCabDataTypeOffset = 31;
constexpr uint8_t kCabDataNeedsNoConversion = 0xA0;

bool IsEmptyName (const juce::String& name)
{
    return name == "EMPTY" || name == "<EMPTY>";
}

/** Negative when a sorts before b. */
int CompareSlots (const DEVICE_SLOT& a, const DEVICE_SLOT& b)
{
    // Empty names go behind all others and count as equal to each other.
    const bool ea = IsEmptyName (a.name), eb = IsEmptyName (b.name);
    if (ea && eb)
        return 0;
    if (ea)
        return 1;
    if (eb)
        return -1;
    // Natural order ignores case and compares digits as numbers, so "Amp 2" comes before "amp 10".
    return a.name.compareNatural (b.name, false);
}
} // namespace

void DeviceSlotBank::SetCabDumpDecoder (CabDumpDecoder decoder)
{
    CabDecoder() = std::move (decoder);
}

void DeviceSlotBank::Reset (DEVICE_SLOT& slot)
{
    slot.flags = 0;
    slot.name = {};
    slot.attributeFlag = false;
    slot.attributeValue = 0;
    slot.tag = -1;
    slot.data.reset();
}

// The source's flags come along and DATA_CHANGED is added, so 4 becomes 6. An EMPTIED source stays
// at its own flags, which keeps the target marked as emptied rather than as holding new data.
void DeviceSlotBank::CopyInto (DEVICE_SLOT& target, const DEVICE_SLOT& source)
{
    target.flags = source.flags;
    target.name = source.name;
    target.attributeFlag = source.attributeFlag;
    target.attributeValue = source.attributeValue;
    target.tag = source.tag;
    target.data = source.data;
    if ((target.flags & DEVICE_SLOT::EMPTIED) == 0)
        target.flags |= DEVICE_SLOT::DATA_CHANGED;
}

// Slots are allocated anew only when the count changes; otherwise the same objects are reset, and
// pointers from GetSlot stay valid. A negative count gives an empty bank.
void DeviceSlotBank::Initialize (int kind, int count)
{
    m_kind = kind;
    count = juce::jmax (0, count);
    if (count != (int) m_slots.size())
    {
        m_slots.clear();
        for (int i = 0; i < count; ++i)
            m_slots.push_back (std::make_unique<DEVICE_SLOT>());
    }
    for (auto& s : m_slots)
        Reset (*s);
}

// The pointer belongs to the slot object, not to the index: after a swap, move or sort it still
// refers to the same contents at their new position. The bank keeps ownership.
DEVICE_SLOT* DeviceSlotBank::GetSlot (int index)
{
    return IsValid (index) ? m_slots[(size_t) index].get() : nullptr;
}

void DeviceSlotBank::ResetSlot (DEVICE_SLOT* slot)
{
    if (slot != nullptr)
        Reset (*slot);
}

void DeviceSlotBank::RemoveAllSlots()
{
    m_slots.clear();
}

bool DeviceSlotBank::SetSlotName (int index, const juce::String& name, bool markRenamed)
{
    if (! IsValid (index))
        return false;
    auto& s = *m_slots[(size_t) index];
    s.name = name;
    if (markRenamed)
        s.flags |= DEVICE_SLOT::RENAMED_OR_MOVED;
    return true;
}

bool DeviceSlotBank::GetSlotName (int index, juce::String& name) const
{
    if (! IsValid (index))
        return false;
    name = m_slots[(size_t) index]->name;
    return true;
}

bool DeviceSlotBank::SetSlotAttributes (int index, bool flag, int value)
{
    if (! IsValid (index))
        return false;
    m_slots[(size_t) index]->attributeFlag = flag;
    m_slots[(size_t) index]->attributeValue = value;
    return true;
}

bool DeviceSlotBank::GetSlotAttributes (int index, bool& flag, int& value) const
{
    if (! IsValid (index))
        return false;
    flag = m_slots[(size_t) index]->attributeFlag;
    value = m_slots[(size_t) index]->attributeValue;
    return true;
}

bool DeviceSlotBank::SetSlotTag (int index, int tag)
{
    if (! IsValid (index))
        return false;
    m_slots[(size_t) index]->tag = tag;
    return true;
}

int DeviceSlotBank::GetSlotTag (int index) const
{
    return IsValid (index) ? m_slots[(size_t) index]->tag : -1;
}

bool DeviceSlotBank::SetSlotData (int index, const juce::MemoryBlock& data, bool markChanged)
{
    if (! IsValid (index))
        return false;
    auto& s = *m_slots[(size_t) index];
    s.data = data;
    // Fresh data cancels an earlier emptying while the other flags stay: 5 (emptied and renamed)
    // becomes 6. Without markChanged the flags are left alone.
    if (markChanged)
        s.flags = (s.flags & ~DEVICE_SLOT::EMPTIED) | DEVICE_SLOT::DATA_CHANGED;
    return true;
}

bool DeviceSlotBank::GetSlotData (int index, juce::MemoryBlock& data) const
{
    if (! IsValid (index))
        return false;
    data = m_slots[(size_t) index]->data;
    return true;
}

// Drops only the data; name, tag and flags stay, unlike in ClearSlot.
bool DeviceSlotBank::ClearSlotData (int index)
{
    if (! IsValid (index))
        return false;
    m_slots[(size_t) index]->data.reset();
    return true;
}

bool DeviceSlotBank::SlotHasData (int index) const
{
    return IsValid (index) && m_slots[(size_t) index]->data.getSize() > 0;
}

bool DeviceSlotBank::ClearSlot (int index)
{
    if (! IsValid (index))
        return false;
    Reset (*m_slots[(size_t) index]);
    // Assigned, not added: earlier change marks no longer matter once the slot is emptied.
    m_slots[(size_t) index]->flags = DEVICE_SLOT::EMPTIED;
    return true;
}

bool DeviceSlotBank::CopySlot (int index, const DEVICE_SLOT* source)
{
    if (! IsValid (index) || source == nullptr)
        return false;
    auto& target = *m_slots[(size_t) index];
    // Copying a slot onto itself leaves the contents alone but still marks it as changed, with the
    // same exception for emptied slots as in CopyInto.
    if (&target != source)
        CopyInto (target, *source);
    else if ((target.flags & DEVICE_SLOT::EMPTIED) == 0)
        target.flags |= DEVICE_SLOT::DATA_CHANGED;
    return true;
}

bool DeviceSlotBank::CopySlotTo (int from, int to, bool clearSource)
{
    if (! IsValid (from) || ! IsValid (to))
        return false;
    // The copy has to come first, because the reset below wipes the source.
    CopySlot (to, m_slots[(size_t) from].get());
    if (clearSource)
    {
        Reset (*m_slots[(size_t) from]);
        m_slots[(size_t) from]->flags = DEVICE_SLOT::EMPTIED;
    }
    return true;
}

bool DeviceSlotBank::SwapSlots (int a, int b)
{
    if (! IsValid (a) || ! IsValid (b))
        return false;
    // Only the owning pointers trade places, so names, data and flags travel with their slots.
    // Both positions now hold something else and are marked, except where the slot is an emptied
    // one.
    std::swap (m_slots[(size_t) a], m_slots[(size_t) b]);
    for (int i : { a, b })
        if ((m_slots[(size_t) i]->flags & DEVICE_SLOT::EMPTIED) == 0)
            m_slots[(size_t) i]->flags |= DEVICE_SLOT::DATA_CHANGED;
    return true;
}

// Moving 1 to 3 turns A B C D E into A C D B E. The slot lands exactly at "to" because that index
// is applied after the removal, and positions 1 to 3 are marked since each of them now holds
// another slot.
bool DeviceSlotBank::MoveSlot (int from, int to)
{
    if (! IsValid (from) || ! IsValid (to))
        return false;
    auto slot = std::move (m_slots[(size_t) from]);
    m_slots.erase (m_slots.begin() + from);
    m_slots.insert (m_slots.begin() + to, std::move (slot));
    for (int i = juce::jmin (from, to); i <= juce::jmax (from, to); ++i)
        m_slots[(size_t) i]->flags |= DEVICE_SLOT::DATA_CHANGED;
    return true;
}

bool DeviceSlotBank::SortByName (int first, int count)
{
    if (first < 0 || first >= (int) m_slots.size())
        return false;
    // The sum is done in 64 bits so that a huge count cannot overflow, then cut to the last slot:
    // first 2 and count 100 in a bank of 10 give 9. A count of zero or less sorts nothing and
    // still succeeds.
    const int last = (int) juce::jmin ((juce::int64) first + count - 1, (juce::int64) m_slots.size() - 1);
    if (last < first)
        return true;

    // Builds the new order by binary insertion on plain pointers; ownership stays in m_slots until
    // the order is complete.
    std::vector<DEVICE_SLOT*> sorted;
    for (int i = first; i <= last; ++i)
    {
        auto* slot = m_slots[(size_t) i].get();
        size_t lo = 0, hi = sorted.size(), pos = 0;
        bool decided = false;
        while (lo < hi)
        {
            // An equal slot at lo ends the search and the new one goes directly behind it, so
            // three equal slots 1, 2, 3 come out as 1, 3, 2.
            if (CompareSlots (*slot, *sorted[lo]) == 0)
            {
                pos = lo + 1;
                decided = true;
                break;
            }
            const size_t mid = (lo + hi) / 2;
            const bool atOrAfter = CompareSlots (*slot, *sorted[mid]) >= 0;
            // Only one candidate is left, so the new slot goes right before or after it. Leaving
            // here also keeps the loop from repeating with lo unchanged.
            if (mid == lo)
            {
                pos = atOrAfter ? lo + 1 : lo;
                decided = true;
                break;
            }
            if (atOrAfter)
                lo = mid;
            else
                hi = mid;
        }
        // The search ends undecided only when the sorted list is still empty, and lo is then 0.
        sorted.insert (sorted.begin() + (std::ptrdiff_t) (decided ? pos : lo), slot);
    }

    // The owners are parked here so that filling a position cannot destroy a slot that is still to
    // be placed. Moving a unique_ptr leaves the object where it is, so the pointers in sorted stay
    // valid.
    std::vector<std::unique_ptr<DEVICE_SLOT>> range;
    for (int i = first; i <= last; ++i)
        range.push_back (std::move (m_slots[(size_t) i]));
    for (size_t k = 0; k < sorted.size(); ++k)
    {
        // Owners already taken remain in range as null entries, so the offset found is still the
        // slot's old position.
        const int oldIndex = first + (int) std::distance (
                                 range.begin(), std::find_if (range.begin(), range.end(),
                                                              [&] (const auto& p) { return p.get() == sorted[k]; }));
        const int newIndex = first + (int) k;
        auto& owner = range[(size_t) (oldIndex - first)];
        // A slot that kept its position gets no new flags, so sorting an ordered range marks
        // nothing.
        if (oldIndex != newIndex)
            owner->flags |= DEVICE_SLOT::DATA_CHANGED | DEVICE_SLOT::RENAMED_OR_MOVED;
        m_slots[(size_t) newIndex] = std::move (owner);
    }
    return true;
}

bool DeviceSlotBank::MarkSlotForUpdate (int index)
{
    if (! IsValid (index))
        return false;
    const std::lock_guard<std::mutex> lock (m_flagLock);
    m_slots[(size_t) index]->flags |= DEVICE_SLOT::MARKED_FOR_UPDATE;
    return true;
}

bool DeviceSlotBank::GetSlotFlags (int index, int& flags) const
{
    if (! IsValid (index))
        return false;
    const std::lock_guard<std::mutex> lock (m_flagLock);
    flags = m_slots[(size_t) index]->flags;
    return true;
}

// Clears all flags at once, EMPTIED included, so the slot drops out of GetMarkedSlots and
// FindMarkedSlot.
bool DeviceSlotBank::ClearSlotFlags (int index)
{
    if (! IsValid (index))
        return false;
    const std::lock_guard<std::mutex> lock (m_flagLock);
    m_slots[(size_t) index]->flags = 0;
    return true;
}

// Appends to the array without clearing it first. GetSlotFlags takes the lock for each slot, so
// this loop must not hold it: the mutex is not recursive. The flags may therefore change between
// two slots.
void DeviceSlotBank::GetMarkedSlots (juce::Array<int>& indices) const
{
    for (int i = 0; i < (int) m_slots.size(); ++i)
    {
        int flags = 0;
        if (GetSlotFlags (i, flags) && flags != 0)
            indices.add (i);
    }
}

// A negative start counts as 0, and -1 means no slot from there on has a flag. Passing the last
// result plus one continues the search.
int DeviceSlotBank::FindMarkedSlot (int start) const
{
    for (int i = juce::jmax (0, start); i < (int) m_slots.size(); ++i)
    {
        int flags = 0;
        if (GetSlotFlags (i, flags) && flags != 0)
            return i;
    }
    return -1;
}

bool DeviceSlotBank::CheckSlotCabFormat (int index) const
{
    if (! IsValid (index) || CabDecoder() == nullptr)
        return false;
    const auto& data = m_slots[(size_t) index]->data;
    if (GetSysExFileType (data) != 1)
        return false;
    juce::MemoryBlock raw;
    // The size check guards the read below: offset 31 needs at least 32 decoded bytes.
    if (! CabDecoder() (data, raw) || raw.getSize() <= kCabDataTypeOffset)
        return false;
    // The cast matters because the block yields plain char; where that is signed, 0xA0 would read
    // as -96 and never match.
    return (uint8_t) raw[kCabDataTypeOffset] == kCabDataNeedsNoConversion;
}
