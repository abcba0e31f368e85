/*
 * Maps block state to the shown link number, and a user request to the values to send.
 */
#include "editor/block/EditorGlobalBlock.h"

namespace
{
constexpr int kGlobalNumberWord = 18;
constexpr uint16_t kControllersBlock = 2, kFirstLinkable = 37, kLastLinkable = 209;
} // namespace

bool GlobalBlockNumberOf (uint16_t blockId, const BLOCK_STATE* state, int& number)
{
    if (blockId != kControllersBlock && (blockId < kFirstLinkable || blockId > kLastLinkable))
        return false;
    // Read as signed, so 0xFFFFFFFF becomes -1 and hides the link.
    number = state != nullptr ? (int) (int32_t) state->words[kGlobalNumberWord] : 0;
    return number >= 0;
}

bool GlobalBlockSendOf (int request, int index, GLOBAL_BLOCK_SEND& out)
{
    switch (request)
    {
        // The index counts from 0 and the sent number from 1, as 0 means unlink: loading index 2
        // gives { 3, 1 }.
        case EditorGlobalBlockControl::GBR_LINK: out = { index + 1, 0 }; return index >= 0;
        case EditorGlobalBlockControl::GBR_LOAD: out = { index + 1, 1 }; return index >= 0;
        case EditorGlobalBlockControl::GBR_LINK_AND_LOAD: out = { index + 1, 2 }; return index >= 0;
        case EditorGlobalBlockControl::GBR_UNLINK: out = { 0, 0 }; return true;
        default: return false;
    }
}
