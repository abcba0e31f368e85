#pragma once

#include <juce_core/juce_core.h>

#include <map>
#include <tuple>
#include <utility>

/** What the emulated device keeps for a block editor beyond the current values: each
    value in the parameter's own units, the values of the channels not in use, the
    change counters a panel polls, and the levels and global blocks a test sets. Part of
    the emulator's state. */
struct VORT3_EMULATOR_EDITING
{
    struct STORED
    {
        float normalised = 0.0f;
        juce::String text;
        float own = 0.0f;
        float raw = 0.0f; // what the plain parameter store holds alongside, as it was sent
    };

    /** (block, parameter) -> the current channel's value of a parameter set through its
        definition. The plain store keeps the number as sent beside it; when a test
        writes the plain store directly, that entry holds again. */
    std::map<std::pair<int, int>, STORED> current;
    /** (block, channel, parameter) -> a value of a channel the block does not use now. */
    std::map<std::tuple<int, int, int>, STORED> otherChannels;
    /** Block -> its change counter (action 132); moves with every change to the block. */
    std::map<int, int> blockCounters;
    /** (block, line) -> what a test adds to the block's counter for one curve (action 34). */
    std::map<std::pair<int, int>, int> lineBumps;
    /** (block, parameter) -> a level a test sets (action 25); else the normalised value. */
    std::map<std::pair<int, int>, float> levels;
    /** Global block n (1-based) -> parameter -> value, filled when a block links to it. */
    std::map<int, std::map<int, STORED>> globalBlocks;
};
