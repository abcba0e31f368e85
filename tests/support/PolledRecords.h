#pragma once

#include "device/family/DeviceRecords.h"

/** A block's state record as polling brings it: word 0 the id, word 4 the channel. */
inline BLOCK_STATE BlockStateOf (uint32_t blockId, uint32_t channel)
{
    BLOCK_STATE s;
    s.words[0] = blockId;
    s.words[4] = channel;
    return s;
}
