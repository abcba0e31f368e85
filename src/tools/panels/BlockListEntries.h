#pragma once

#include <juce_core/juce_core.h>

#include <cstdint>
#include <functional>
#include <vector>

/** A block as the scene manager's column selectors and the quick-build panel list it. */
/** The effect blocks a device may offer. */
constexpr uint16_t kFirstEffectBlock = 37, kLastEffectBlock = 209;

struct BLOCK_LIST_ENTRY
{
    juce::String name;
    uint16_t blockId = 0;

    bool operator== (const BLOCK_LIST_ENTRY&) const = default;
};

/** The order of the block lists: the input and output blocks (ids 37 to 45) before all
    others, by id among themselves; every other block by name, code point by code point
    (case-sensitive). */
bool ComesBefore (const BLOCK_LIST_ENTRY& a, const BLOCK_LIST_ENTRY& b);

/** Inserts the entry after every entry that does not come after it. */
void InsertSorted (std::vector<BLOCK_LIST_ENTRY>& list, const BLOCK_LIST_ENTRY& entry);

/** The blocks of a preset's 84 grid words (bits 0-15 the block id), shunts and empty
    cells left out, each once, named with its instance ("Amp 1"), plus the Controllers
    block, which is always there; sorted. Any thread. */
std::vector<BLOCK_LIST_ENTRY> BuildBlockList (const uint32_t (&cells)[84]);

/** Every effect block (37 to 209) the device offers, named with its instance; sorted. */
std::vector<BLOCK_LIST_ENTRY> BuildAvailableBlockList (const std::function<bool (uint16_t)>& isAvailable);
