#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

/*  Little-endian 16-bit words of packed preset bodies, shared by the translator
    and the content editor so both read and write the same layout. */
namespace presetwords
{
/** The word at index `word` of `d`. */
inline uint16_t Word (const uint8_t* d, size_t word) { return uint16_t (d[2 * word] | (d[2 * word + 1] << 8)); }

/** Writes `v` as the word at index `word` of `d`. */
inline void PutWord (uint8_t* d, size_t word, uint16_t v)
{
    d[2 * word] = uint8_t (v & 0xFF);
    d[2 * word + 1] = uint8_t (v >> 8);
}

/** Appends `w` to `out`, low byte first. */
inline void Append (std::vector<uint8_t>& out, uint16_t w)
{
    out.push_back (uint8_t (w & 0xFF));
    out.push_back (uint8_t (w >> 8));
}
} // namespace presetwords
