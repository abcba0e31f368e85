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

/** Copies the plain file `source` to the new file `target` (which must not exist), with
    the source's permissions, its bytes flushed to the disk; no other file is made beside it.
    A failed or interrupted copy may leave part of `target`: the caller removes it. */
juce::Result CopyToNewFile (const juce::File& source, const juce::File& target);

/** Makes `to` (which must not exist) a symbolic link with the same target as `link`. */
juce::Result CopySymbolicLink (const juce::File& link, const juce::File& to);

/** True for a regular file itself: not a link, a pipe, a socket or a device. */
bool IsRegularFile (const juce::File& file);

/** Flushes the folder's entries to the disk, so that renames in it last a crash. */
juce::Result FlushFolder (const juce::File& folder);

inline juce::Result ReplaceFileSafely (const juce::File& target, const juce::MemoryBlock& block)
{
    return ReplaceFileSafely (target, block.getData(), block.getSize());
}
