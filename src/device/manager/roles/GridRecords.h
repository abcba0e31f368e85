#pragma once

#include <cstdint>

/** A block to insert and the grid cell it goes to. */
struct BLOCK_INSERTION
{
    uint8_t cell = 0;
    uint16_t blockId = 0;
};

/** A pending channel change of one block. */
struct CHANNEL_SET
{
    uint16_t blockId = 0;
    int32_t channel = 0;
};

/** A connection between two grid cells as the routing grid describes it; the device
    manager only carries these to the job that makes them. */
struct GRID_CONNECTION
{
    int32_t fromCell = 0;
    int32_t toCell = 0;
    int32_t value = 0;      // what the device makes of the pair: 1 connects, 2 disconnects
};
