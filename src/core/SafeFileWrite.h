#pragma once

#include <juce_core/juce_core.h>

/** Writes `data` to `target` through a temporary file beside it that is renamed over
    the old file only once every byte is on disk, so a failed write leaves the old file
    as it was. The new file keeps the old one's permissions, and its bytes and the rename
    are flushed to the disk. Creates the parent folder when it is missing. Any thread. */
juce::Result ReplaceFileSafely (const juce::File& target, const void* data, size_t size);
/** The same, the new file made with exactly these permissions (0600, 0700), never more
    while it is written, whatever the old one had. */
juce::Result ReplaceFileSafely (const juce::File& target, const void* data, size_t size, int permissions);

/** Copies the plain file `source` to `target` the same way, the copy made with the
    source's permissions. Fails when the source cannot be read whole. */
juce::Result CopyFileSafely (const juce::File& source, const juce::File& target);

inline juce::Result ReplaceFileSafely (const juce::File& target, const juce::MemoryBlock& block)
{
    return ReplaceFileSafely (target, block.getData(), block.getSize());
}
