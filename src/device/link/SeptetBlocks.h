#pragma once

#include <cstdint>

/* Whole buffers of words to and from septets, as ReadSeptets and WriteSeptets lay out
   one word: count little-endian words of wordBytes bytes each, k septets a word, least
   significant group first. The dumps' bulk data goes through here. Free functions
   without state; any thread. */

void PackSeptetWords (const uint8_t* words, int count, int wordBytes, int k, uint8_t* septets);
void UnpackSeptetWords (const uint8_t* septets, int count, int k, uint8_t* words, int wordBytes);
