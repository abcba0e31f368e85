/*
 * Builds the sorted block lists, one from a preset's grid cells and one from what a device offers.
 * Both name each block through EntryOf and place it with InsertSorted, so the list is in
 * ComesBefore order after every step and needs no final sort.
 */
#include "tools/panels/BlockListEntries.h"

#include "device/family/BlockIds.h"

#include <algorithm>

namespace
{
// Equal numbers of different kinds: a block id and an effect type.
constexpr uint16_t kControllersBlock = 2, kControllersType = 2;

bool IsInputOrOutput (uint16_t id) { return id >= 37 && id <= 45; }

BLOCK_LIST_ENTRY EntryOf (uint16_t id)
{
    BLOCK_LIST_ENTRY entry { {}, id };
    if (! GetBlockName (id, entry.name))
        entry.name = "Block " + juce::String (id);
    return entry;
}
} // namespace

bool ComesBefore (const BLOCK_LIST_ENTRY& a, const BLOCK_LIST_ENTRY& b)
{
    // Ordering by id whenever either is an input or output would put the Controllers (id 2)
    // before the inputs and make the order depend on what is compared with what.
    const bool ioA = IsInputOrOutput (a.blockId), ioB = IsInputOrOutput (b.blockId);
    // Exactly one is an input or output here, and it goes first whatever the names are.
    if (ioA != ioB)
        return ioA;
    if (ioA)
        return a.blockId < b.blockId;
    return a.name.compare (b.name) < 0;
}

void InsertSorted (std::vector<BLOCK_LIST_ENTRY>& list, const BLOCK_LIST_ENTRY& entry)
{
    // Stops at the first entry that must follow the new one, so equal entries keep their order of
    // insertion.
    const auto at = std::find_if (list.begin(), list.end(), [&] (const BLOCK_LIST_ENTRY& e) { return ComesBefore (entry, e); });
    list.insert (at, entry);
}

std::vector<BLOCK_LIST_ENTRY> BuildBlockList (const uint32_t (&cells)[84])
{
    std::vector<BLOCK_LIST_ENTRY> list;
    const auto has = [&list] (uint16_t id) {
        return std::any_of (list.begin(), list.end(), [id] (const BLOCK_LIST_ENTRY& e) { return e.blockId == id; });
    };
    for (const auto cell : cells)
    {
        // The upper 16 bits are dropped: 0x0001003A gives id 58.
        const auto id = (uint16_t) (cell & 0xFFFF);
        if (id == 0 || IsShunt (id) || has (id))
            continue;
        InsertSorted (list, EntryOf (id));
    }
    // Added only when no cell held it, so it cannot appear twice.
    if (! has (kControllersBlock))
    {
        BLOCK_LIST_ENTRY controllers { {}, kControllersBlock };
        GetEffectTypeName (kControllersType, controllers.name);
        InsertSorted (list, controllers);
    }
    return list;
}

std::vector<BLOCK_LIST_ENTRY> BuildAvailableBlockList (const std::function<bool (uint16_t)>& isAvailable)
{
    std::vector<BLOCK_LIST_ENTRY> list;
    // An empty function offers nothing and gives an empty list.
    for (uint16_t id = kFirstEffectBlock; id <= kLastEffectBlock; ++id)
        if (isAvailable && isAvailable (id))
            InsertSorted (list, EntryOf (id));
    return list;
}
