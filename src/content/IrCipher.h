#pragma once

#include <cstdint>

/* The sample cipher of .ir files, Brillix cab blocks and captured-IR dumps: XTEA (64-bit
   blocks of two little-endian words, 32 rounds, 128-bit key). The key is part of the
   format, shared with the device, not a secret. Blocks are changed in place, one after
   the other; an odd last word stays plain. Free functions without state; any thread. */

/** Enciphers count / 2 blocks of the count little-endian words at `words`. */
void EncipherIrSamples (uint8_t* words, int count);
/** Undoes EncipherIrSamples. */
void DecipherIrSamples (uint8_t* words, int count);
