#pragma once

#include <cstdint>
#include <variant>

// The inputs of the device jobs that take more than one number. A starter fills the
// record, the operation carries it, the job reads its fields; nothing is packed into
// bits on the way. The field widths are those the device takes.

/** A block and the channel to set it to, paste into it or copy from it to the others. */
struct BLOCK_CHANNEL_ARGS
{
    uint16_t blockId = 0;
    uint16_t channel = 0;
};

/** A block and the bypass state it takes in every scene. */
struct BLOCK_BYPASS_ARGS
{
    uint16_t blockId = 0;
    uint16_t state = 0;
};

/** A scene copied onto the scenes whose bits are set in `targets` (bit n: scene n). */
struct SCENE_COPY_ARGS
{
    uint16_t source = 0;
    uint16_t targets = 0;
};

/** Two scenes that change places. */
struct SCENE_SWAP_ARGS
{
    uint16_t first = 0;
    uint16_t second = 0;
};

/** The parameter whose definition is read again. */
struct PARAM_REF_ARGS
{
    uint16_t effectId = 0;
    uint16_t paramId = 0;
};

/** One switch of a foot-controller layout. */
struct SWITCH_REF_ARGS
{
    uint16_t layout = 0;
    uint16_t switchIndex = 0;
};

/** A switch moved onto another of the same layout: mode 1 moves it, 2 copies it,
    3 swaps the two. */
struct SWITCH_MOVE_ARGS
{
    uint8_t layout = 0;
    uint8_t from = 0;
    uint8_t to = 0;
    uint8_t mode = 0;
};

/** What one job start takes: a plain number for the jobs that need at most one (a
    block, a preset, a bank, a layout or switch with -1 for all, a bypass state),
    else the job's record. */
using DM_JOB_ARGUMENT = std::variant<int32_t, BLOCK_CHANNEL_ARGS, BLOCK_BYPASS_ARGS, SCENE_COPY_ARGS,
                                     SCENE_SWAP_ARGS, PARAM_REF_ARGS, SWITCH_REF_ARGS, SWITCH_MOVE_ARGS>;

/** The argument as a T; T's default when it holds something else (an operation queued
    without its starter runs with the default, as a zero argument did). */
template <typename T>
T JobArgumentAs (const DM_JOB_ARGUMENT& argument)
{
    if (const auto* value = std::get_if<T> (&argument))
        return *value;
    return T {};
}
