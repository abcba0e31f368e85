#pragma once

#include <juce_core/juce_core.h>

#include <array>
#include <map>
#include <vector>

/** What the emulated device keeps of whole blocks: the data images written to it, the
    modifiers attached to parameters, and the grid and scene work it was asked for.
    Part of the emulator's state. */
struct VORT3_EMULATOR_BLOCK_DATA
{
    /** Block id -> values (channel x parameter count + parameter) as last written. */
    std::map<int, std::vector<int32_t>> images;
    /** (block id, parameter id) -> the modifier block attached to it. */
    std::map<std::pair<int, int>, int> modifiers;
    /** An image on its way in: header seen, end not yet. */
    struct WRITE
    {
        int blockId = -1;
        int count = 0;
        std::vector<int32_t> values;
    } write;
    /** Block id -> its global-block link; absent ones are not linked. */
    std::map<int, int> globalLinks;
    /** Connection requests (first cell, second cell, value), in order. */
    std::vector<std::array<int, 3>> connections;
    /** (target, source) of each scene copy; (first, second) of each swap. */
    std::vector<std::pair<int, int>> sceneCopies, sceneSwaps;
};
