#pragma once

#include <cstdint>

/** Channels of the block's effect type on model 16, 17, 18, 20 or 21; 0 for other models. */
int GetChannelCountForModel (uint8_t model, uint16_t blockId);
/** Parameters per channel of the block on model 16, 17, 18, 20 or 21; 0 for other models. */
int GetParamCountForModel (uint8_t model, uint16_t blockId);
