#pragma once

#include "model/catalogue/ValueListGroup.h"

#include <vector>

/** The definition store as the cache file holds it. */
struct EFFECT_CACHE_CONTENT
{
    uint32_t firmwareMajor = 0;
    uint32_t firmwareMinor = 0;
    uint16_t formatVersion = 0;
    char firmwareBuild[32] = {}; // read from version 4 only
    std::vector<ValueListGroupPtr> groups;
};

/** The bytes of the effect-definition cache file: versions 1 to 4 read, 4 written.
    Little-endian, no gaps, no terminator, no checksum, so the reader trusts nothing:
    every count is checked against the bytes left before anything is allocated. Any
    thread; works on a store no other thread can see. */
class EffectCacheFile
{
public:
    static constexpr uint16_t kWrittenVersion = 4;

    enum class READ_RESULT
    {
        OK,
        BAD_HEADER, // too short or an unknown version: nothing of it is used
        BAD_BODY    // the header was sound but the groups are short, damaged or run on
    };

    static READ_RESULT Decode (const void* data, size_t size, EFFECT_CACHE_CONTENT& out);
    static juce::MemoryBlock Encode (uint32_t firmwareMajor, uint32_t firmwareMinor, const char (&firmwareBuild)[32],
                                     const std::vector<ValueListGroupPtr>& groups);

    /** "effectDefinitions_10.cache", or "effectDefinitions_10_24p5.cache" when major
        or minor is not zero. */
    static juce::String GetFileName (uint8_t model, uint32_t major, uint32_t minor, bool withVersion);

private:
    EffectCacheFile() = delete;
};
