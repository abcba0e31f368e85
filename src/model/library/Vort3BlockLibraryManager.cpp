/*
 * Extends the family's compatibility check by deciding whether an accepted block of the connected
 * model needs its values converted, and directs conversions to model 16. The base rules run first;
 * NeedsTranslation then compares effect type and firmware.
 */
#include "model/library/Vort3BlockLibraryManager.h"

const LIBRARY_MODEL_ROW Vort3BlockLibraryManager::kConnectedModelRows[] = { { 16, 3, 2, 0 }, { -1, 0, 0, 0 } };
const LIBRARY_MODEL_ROW Vort3BlockLibraryManager::kFamilyModelRows[] = {
    { 16, 1, 0, 0 }, { 17, 1, 0, 1 }, { 18, 1, 0, 1 }, { -1, 0, 0, 0 }
};

int Vort3BlockLibraryManager::CheckBlockCompatibility (const LIBRARY_BLOCK_HEADER* header, int32_t effectType,
                                                       bool& translate)
{
    const juce::ScopedLock sl (GetLock());
    const int code = Era3BlockLibraryManager::CheckBlockCompatibility (header, effectType, translate);
    // For a block of another model the base call has already settled the result and translate.
    if (code != BLR_OKAY || header == nullptr || header->model != (int32_t) m_deviceModel)
        return code;
    if (NeedsTranslation (effectType, m_deviceMajor & ~0x40, m_deviceMinor, header->major & ~0x40, header->minor))
        translate = true;
    return BLR_OKAY;
}

bool Vort3BlockLibraryManager::NeedsTranslation (int32_t effectType, int L, int l, int B, int b)
{
    // Holds when the block is at or below a major that the library has passed: crossed (25) is
    // true for block 25 with library 31, false for block 26.
    auto crossed = [&] (int version) { return L > version && B <= version; };
    // The same test on minors within major 31: within31 (3) is true for a 31.3 block at 31.4.
    auto within31 = [&] (int minor) { return L == 31 && B == 31 && l > minor && b <= minor; };

    switch (effectType)
    {
        case 10: return crossed (20) || crossed (30) || within31 (3);
        case 11: return crossed (25);
        case 23: return crossed (30) || within31 (2);
        case 35:
        case 41:
        case 42:
        case 43:
        case 44:
        case 45: return crossed (30) || within31 (3);
        default: return false;
    }
}

int Vort3BlockLibraryManager::TranslateBlockData (const DEVICE_INFO& header, juce::MemoryBlock& data)
{
    return TranslateToModel (header, 16, data);
}
