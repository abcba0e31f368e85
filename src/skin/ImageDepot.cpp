/*
 * Keeps the block image sets in the order added and finds one by scanning for its block id; an
 * effect type is first turned into a block id.
 */
#include "skin/ImageDepot.h"

#include "device/family/BlockIds.h"

bool ImageDepot::AddBlockImages (std::unique_ptr<BLOCK_IMAGES> images)
{
    if (images == nullptr)
        return false;
    m_blockImages.add (images.release());
    return true;
}

BLOCK_IMAGES* ImageDepot::FindBlockImages (juce::uint16 blockId) const
{
    // When two sets hold the same id, the one added first wins.
    for (auto* images : m_blockImages)
        if (images->blockIds.contains (blockId))
            return images;
    return nullptr;
}

BLOCK_IMAGES* ImageDepot::FindBlockImagesForEffect (int effectType) const
{
    const int blockId = GetEffectIdOfType (effectType);
    // Checked before the cast, which would wrap 0x10001 to 1.
    if (blockId < 0 || blockId > 0xffff)
        return nullptr;
    return FindBlockImages ((juce::uint16) blockId);
}

void ImageDepot::SetCursor (CURSOR_KIND kind, std::unique_ptr<juce::MouseCursor> cursor)
{
    if (kind >= 0 && kind < CURSOR_COUNT)
        m_cursors[kind] = std::move (cursor);
}

const juce::MouseCursor* ImageDepot::GetCursor (CURSOR_KIND kind) const
{
    return (kind >= 0 && kind < CURSOR_COUNT) ? m_cursors[kind].get() : nullptr;
}

