#pragma once

#include <cstdint>

/*  Huffman coder of packed preset bodies. Stored presets depend on its exact bit
    stream (tree in pre-order, codes MSB first), so it must not be "improved".
    Free functions without shared state: any thread. Nothing is allocated; the
    node tables live on the stack. */

/** Encodes `length` bytes into `output`, which holds `outputCapacity` bytes. Returns
    the number of output bytes touched (a partly filled last byte included); 0 for an
    empty input and 0 when the stream would not fit. Bits after the last code keep
    what the buffer held. */
uint32_t HuffmanEncode (const uint8_t* input, uint8_t* output, uint32_t length, uint32_t outputCapacity);

/** Decodes `count` symbols from a stream of `length` bytes. Does nothing (true) for
    a length of 0. False when the stream is malformed: it ends early or its tree has
    more than 511 nodes; the symbols decoded before that stay in `output`. */
bool HuffmanDecode (const uint8_t* input, uint8_t* output, uint32_t length, uint32_t count);

/** The same over 32-bit units that carry one stream byte each in their low 8 bits;
    each symbol is written as one unit. */
bool HuffmanDecodeWords (const uint32_t* input, uint32_t* output, uint32_t length, uint32_t count);
