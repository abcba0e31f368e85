#pragma once

#include <juce_core/juce_core.h>

#include <cstdint>
#include <initializer_list>
#include <vector>

/** The block lists through which one family's foot-controller functions name blocks:
    a pair for the newest firmware (the first list holds 0 for the blocks that cannot
    be bypassed), then one pair for each older firmware range, which lacks some entries
    of the range before it. Built once from constant data, then read-only: any thread. */
class PedlBlockLists
{
public:
    struct ID_RUN
    {
        int32_t firstId;
        int32_t count;
    };

    /** The entries an older range lacks: count entries from index on. */
    struct DROP
    {
        int index;
        int count;
    };

    /** newestSecond holds the newest second list as runs of consecutive block ids. */
    PedlBlockLists (std::initializer_list<ID_RUN> newestSecond, int newestLength,
                    std::initializer_list<int> notInFirst, std::initializer_list<DROP> olderRanges);

    /** MapPedlFunctionIdInList over the list of firmware range (0 the newest). */
    int Map (int range, bool firstList, int direction, int value) const;

private:
    std::vector<std::vector<int32_t>> m_first, m_second;   // by range

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PedlBlockLists)
};
