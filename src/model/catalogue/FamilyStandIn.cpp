/*
 * Answers which type, name and type parameter a block id has, mostly from a small table of id
 * ranges.
 */
#include "model/catalogue/FamilyStandIn.h"

namespace
{
    struct Row { int first, last, type, typeParam; const char* name; };
    // Both ends of a range are included and the ranges do not overlap. A typeParam of -1 means
    // none. An id in a gap, such as 36, gets type 0, no name and type parameter -1.
    const Row kRows[] = {
        { 0, 0, 0, -1, "NULL" }, { 1, 1, 1, -1, "Global" }, { 2, 2, 2, -1, "Control" },
        { 3, 34, 3, 0, "Modifier" }, { 35, 35, 4, -1, "Tuner" }, { 37, 37, 41, -1, "Input 1" },
        { 46, 49, 7, 12, "Compressor" }, { 58, 61, 10, 0, "Amp" }, { 62, 65, 11, 31, "Cab" },
        { 66, 69, 12, 0, "Reverb" }, { 70, 73, 13, 0, "Delay" }, { 166, 169, 50, -1, "Looper" },
        { 199, 199, 56, -1, "Foot Controller" }, { 200, 200, 57, -1, "Preset Pedl" },
        { 206, 209, 60, 0, "NAM Player" },
    };

    const Row* Find (uint16_t id)
    {
        for (auto& r : kRows)
            if (id >= r.first && id <= r.last)
                return &r;
        return nullptr;
    }
}

bool IsShunt (uint16_t blockId) { return blockId >= 1024 && blockId <= 1087; }

int GetEffectType (uint16_t blockId)
{
    // Wider than IsShunt: 1088 also gives type 6 but has no name.
    if (blockId >= 1024)
        return 6;
    auto* r = Find (blockId);
    return r != nullptr ? r->type : 0;
}

bool GetBlockName (uint16_t blockId, juce::String& text, bool)
{
    if (IsShunt (blockId))
    {
        text = "Shunt";
        return true;
    }
    auto* r = Find (blockId);
    if (r == nullptr)
        return false;
    text = r->name;
    // Ranges of several ids are numbered from 1: id 60 gives 60 - 58 + 1, so "Amp 3". A single id
    // such as 35 stays "Tuner".
    if (r->last > r->first)
        text << " " << (blockId - r->first + 1);
    return true;
}

int GetTypeParamId (uint16_t blockId)
{
    auto* r = Find (blockId);
    return blockId >= 1 && blockId < 1024 && r != nullptr ? r->typeParam : -1;
}
