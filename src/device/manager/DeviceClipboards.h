#pragma once

#include "model/library/BlockLibraryEntry.h"

#include <juce_core/juce_core.h>

#include <mutex>

/** What the block copy jobs took from the device and the paste jobs give it: the block
    and channel clipboards, the entry the next paste sends and the blocks read for the
    library (the foot controller's clipboards are PedlService's). The device manager
    owns it; each call copies in or out under the clipboards' own lock, so no caller
    holds a reference into them. */
class DeviceClipboards
{
public:
    /** The clipboard a paste without an entry of its own takes. */
    enum class PasteFrom
    {
        BlockClipboard,
        ChannelClipboard
    };

    DeviceClipboards() = default;

    void GetBlockClipboard (BlockLibraryEntry& out) const;
    void SetBlockClipboard (const BlockLibraryEntry& entry);
    /** 0 while the clipboard is empty. */
    int GetBlockClipboardType() const;
    void GetChannelClipboard (BlockLibraryEntry& out) const;
    void SetChannelClipboard (const BlockLibraryEntry& entry);
    int GetChannelClipboardType() const;
    /** The source block's name and the channel letter ("Compressor 1-B"); empty while
        the channel clipboard is. */
    juce::String GetChannelClipboardName() const;

    /** The next paste sends a copy of the entry, or without one of the clipboard. */
    void SetPasteSource (const BlockLibraryEntry* entry, PasteFrom fallback);
    void GetPasteSource (BlockLibraryEntry& out) const;

    /** Takes the entries over; the array is left empty. */
    void SetLibraryEntries (juce::OwnedArray<BlockLibraryEntry>& entries);
    /** Appends a copy of each entry. */
    void GetLibraryEntries (juce::OwnedArray<BlockLibraryEntry>& out) const;

private:
    mutable std::mutex m_lock;
    BlockLibraryEntry m_blockClipboard { 0 }, m_channelClipboard { 0 }, m_pasteSource { 0 };
    juce::OwnedArray<BlockLibraryEntry> m_libraryEntries;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (DeviceClipboards)
};
