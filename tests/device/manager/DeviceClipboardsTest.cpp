/*
 * Checks the clipboards for blocks and channels, the source of a pending paste and the list of
 * library entries. What they have in common is ownership: entries are copied in and out, or taken
 * over whole, so later changes by the caller do not reach the stored ones. The tests tell entries
 * apart by their source effect id.
 */
#include "device/manager/DeviceClipboards.h"

#include "device/family/BlockIds.h"

#include <gtest/gtest.h>

namespace
{
constexpr uint16_t kCompressor1 = 46, kAmp1 = 58;
constexpr int kCompressorType = 7;

// The entry starts with type 0 and is filled by the call, so the id returned is that of the stored
// paste source.
int SourceOf (const DeviceClipboards& clipboards)
{
    BlockLibraryEntry source (0);
    clipboards.GetPasteSource (source);
    return source.GetSourceEffectId();
}
} // namespace

TEST (DeviceClipboards, APasteTakesItsEntryOrTheClipboardAsItWasThen)
{
    DeviceClipboards clipboards;
    BlockLibraryEntry block (kCompressorType), channel (1);
    block.SetSourceEffectId (kCompressor1);
    channel.SetSourceEffectId (kAmp1);
    clipboards.SetBlockClipboard (block);
    clipboards.SetChannelClipboard (channel);

    struct Case
    {
        const BlockLibraryEntry* entry;
        DeviceClipboards::PasteFrom fallback;
        int source;
    };
    BlockLibraryEntry given (9);
    given.SetSourceEffectId (60);
    const Case cases[] = {
        { nullptr, DeviceClipboards::PasteFrom::BlockClipboard, kCompressor1 },
        { nullptr, DeviceClipboards::PasteFrom::ChannelClipboard, kAmp1 },
        { &given, DeviceClipboards::PasteFrom::BlockClipboard, 60 },
        { &given, DeviceClipboards::PasteFrom::ChannelClipboard, 60 },
    };
    for (const auto& c : cases)
    {
        // A given entry wins over either clipboard; the fallback counts just when the pointer is
        // null.
        clipboards.SetPasteSource (c.entry, c.fallback);
        EXPECT_EQ (SourceOf (clipboards), c.source);
    }

    // The paste goes out later: a copy taken meanwhile must not change what it sends.
    clipboards.SetPasteSource (nullptr, DeviceClipboards::PasteFrom::BlockClipboard);
    block.SetSourceEffectId (47);
    clipboards.SetBlockClipboard (block);
    given.SetSourceEffectId (61);
    EXPECT_EQ (SourceOf (clipboards), kCompressor1);
}

TEST (DeviceClipboards, LibraryEntriesAreTakenOverAndHandedOutAsCopies)
{
    DeviceClipboards clipboards;
    juce::OwnedArray<BlockLibraryEntry> read;
    // The array owns the new entry, and add returns the pointer, which allows the id to be set in
    // the same statement.
    read.add (new BlockLibraryEntry (kCompressorType))->SetSourceEffectId (kCompressor1);
    read.add (new BlockLibraryEntry (1))->SetSourceEffectId (kAmp1);
    clipboards.SetLibraryEntries (read);
    EXPECT_TRUE (read.isEmpty());

    juce::OwnedArray<BlockLibraryEntry> out;
    out.add (new BlockLibraryEntry (3));
    clipboards.GetLibraryEntries (out);
    ASSERT_EQ (out.size(), 3) << "appended after what was there";
    EXPECT_EQ (out[2]->GetSourceEffectId(), kAmp1);
    // Changing a handed-out entry must not alter the stored one, which the second read below
    // confirms by its count and first id.
    out[1]->SetSourceEffectId (99);

    juce::OwnedArray<BlockLibraryEntry> again;
    clipboards.GetLibraryEntries (again);
    ASSERT_EQ (again.size(), 2);
    EXPECT_EQ (again[0]->GetSourceEffectId(), kCompressor1);

    juce::OwnedArray<BlockLibraryEntry> none;
    clipboards.SetLibraryEntries (none);
    again.clear();
    clipboards.GetLibraryEntries (again);
    EXPECT_TRUE (again.isEmpty()) << "a read that found nothing replaces the old entries";
}

TEST (DeviceClipboards, TheChannelClipboardIsNamedByBlockAndChannelLetter)
{
    DeviceClipboards clipboards;
    EXPECT_TRUE (clipboards.GetChannelClipboardName().isEmpty());
    EXPECT_EQ (clipboards.GetChannelClipboardType(), 0);

    juce::String block;
    // The expected name is looked up, so the test fixes the channel suffix and not the wording of
    // the block name.
    GetBlockName (kAmp1, block);
    // Channels count from zero, so 0 becomes "-A" and 3 becomes "-D".
    for (const auto& [channel, letter] : { std::pair<int, const char*> { 0, "-A" }, { 3, "-D" } })
    {
        BlockLibraryEntry entry (1);
        entry.SetSourceEffectId (kAmp1);
        entry.SetChannelState (true, channel);
        clipboards.SetChannelClipboard (entry);
        EXPECT_EQ (clipboards.GetChannelClipboardName(), block + letter);
    }
    EXPECT_EQ (clipboards.GetChannelClipboardType(), 1);
    // Filling the channel clipboard leaves the block clipboard empty, which reads as type 0.
    EXPECT_EQ (clipboards.GetBlockClipboardType(), 0);
}
