/*
 * Expands runs of block ids into full lists, one pair for each firmware range, and looks values up
 * in them. The constructor builds the pairs from newest to oldest, and Map picks one by range.
 */
#include "device/family/PedlBlockLists.h"

#include "device/family/PedlParamIds.h"

PedlBlockLists::PedlBlockLists (std::initializer_list<ID_RUN> newestSecond, int newestLength,
                                std::initializer_list<int> notInFirst, std::initializer_list<DROP> olderRanges)
{
    std::vector<int32_t> second;
    for (const auto& run : newestSecond)
        for (int i = 0; i < run.count; ++i)
            second.push_back (run.firstId + i);
    jassertquiet ((int) second.size() == newestLength);

    auto first = second;
    // These indexes count in the newest list, so the zeroing has to come before any erase.
    for (const int index : notInFirst)
        first[(size_t) index] = 0;

    m_first.push_back (first);
    m_second.push_back (second);
    for (const auto& drop : olderRanges)
    {
        // Both lists lose the same entries, so an index keeps naming the same block in each. Drops
        // add up: 104 entries become 102, then 100.
        for (auto* list : { &first, &second })
            list->erase (list->begin() + drop.index, list->begin() + drop.index + drop.count);
        m_first.push_back (first);
        m_second.push_back (second);
    }
}

int PedlBlockLists::Map (int range, bool firstList, int direction, int value) const
{
    // The range must not exceed the number of older ranges given to the constructor.
    const auto& list = (firstList ? m_first : m_second)[(size_t) range];
    return MapPedlFunctionIdInList (list.data(), (int) list.size(), direction, value);
}
