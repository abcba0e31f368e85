/*
 * Turns content requests into device operations. A method checks its arguments, asks the starter
 * for an operation of the matching kind and, once it has one, writes the parameters into it. A
 * null operation means the request was refused, and the method then returns false without setting
 * parameters. Pastes also choose the entry to send, which the clipboards hold until a job fetches
 * it. What the device returns is read back through the clipboards object, not through these calls.
 */
#include "device/manager/ContentService.h"

#include "device/family/BlockIds.h"
#include "device/manager/OperationStarter.h"

ContentService::ContentService (OperationStarter& starter, ModelQueries queries)
    : m_starter (starter), m_queries (std::move (queries))
{
}

bool ContentService::LibraryLoad (OpCompletion done)
{
    return m_starter.Start (DeviceOp::LibraryLoad, std::move (done)) != nullptr;
}

bool ContentService::QueryLibrary (int blockId, OpCompletion done)
{
    // Only the low 16 bits name the block, here and below, because the operation stores the id in
    // 16 bits.
    if (IsShunt ((uint16_t) (blockId & 0xFFFF)))
        return false;
    // Low bits of zero that pass the shunt test ask for the whole library: an id of 0x10000 masks
    // to 0 and so selects LibraryQueryAll, while 0x10025 masks to 0x25 and queries that one block.
    auto* op = m_starter.Start ((blockId & 0xFFFF) != 0 ? DeviceOp::LibraryQuery : DeviceOp::LibraryQueryAll,
                                std::move (done));
    if (op == nullptr)
        return false;
    op->m_blockId = (uint16_t) blockId;
    return true;
}

void ContentService::GetLibraryEntries (juce::OwnedArray<BlockLibraryEntry>& out) const
{
    m_clipboards.GetLibraryEntries (out);
}

bool ContentService::CopyBlock (int blockId, OpCompletion done)
{
    // A bad block id never reaches Start, so it cannot take up an operation; both refusals arrive
    // as the same null below.
    auto* op = IsBlockArgument (blockId) ? m_starter.Start (DeviceOp::BlockCopy, std::move (done)) : nullptr;
    if (op == nullptr)
        return false;
    op->m_blockId = (uint16_t) blockId;
    return true;
}

bool ContentService::PasteBlock (int blockId, const BlockLibraryEntry* entry, bool skipFailedInserts, OpCompletion done)
{
    auto* op = IsBlockArgument (blockId) ? m_starter.Start (DeviceOp::BlockPaste, std::move (done)) : nullptr;
    if (op == nullptr)
        return false;
    op->m_blockId = (uint16_t) blockId;
    op->m_skipFailedInserts = skipFailedInserts ? 1 : 0;
    // Set only after Start has accepted the paste, so a refused call leaves the previously chosen
    // source as it was. A null entry falls back to the block clipboard.
    m_clipboards.SetPasteSource (entry, DeviceClipboards::PasteFrom::BlockClipboard);
    return true;
}

bool ContentService::CopyChannel (int blockId, int channel, OpCompletion done)
{
    auto* op = IsBlockArgument (blockId) ? m_starter.Start (DeviceOp::ChannelCopy, std::move (done)) : nullptr;
    if (op == nullptr)
        return false;
    op->m_blockId = (uint16_t) blockId;
    op->m_channel = channel;
    return true;
}

bool ContentService::PasteChannel (int blockId, int channel, const BlockLibraryEntry* entry, bool skipFailedInserts,
                                   OpCompletion done)
{
    auto* op = IsBlockArgument (blockId) ? m_starter.Start (DeviceOp::ChannelPaste, std::move (done)) : nullptr;
    if (op == nullptr)
        return false;
    op->m_skipFailedInserts = skipFailedInserts ? 1 : 0;
    // Block and channel travel together as the job argument here, unlike CopyChannel, which fills
    // the operation's own block and channel fields. Both are narrowed to 16 bits.
    op->m_jobArgument = BLOCK_CHANNEL_ARGS { (uint16_t) blockId, (uint16_t) channel };
    m_clipboards.SetPasteSource (entry, DeviceClipboards::PasteFrom::ChannelClipboard);
    return true;
}

bool ContentService::CopyBlockChannel (int blockId, int channelA, int channelB, OpCompletion done)
{
    auto* op = IsBlockArgument (blockId) ? m_starter.Start (DeviceOp::CopyBlockChannel, std::move (done)) : nullptr;
    if (op == nullptr)
        return false;
    op->m_blockId = (uint16_t) blockId;
    // Source and target ids are the same, so the copy stays within one block and only the two
    // channels differ.
    op->m_copyBlockId = (uint16_t) blockId;
    op->m_copyChannelA = channelA;
    op->m_copyChannelB = channelB;
    return true;
}

bool ContentService::CopyChannelToAll (int blockId, int channel, OpCompletion done)
{
    auto* op = IsBlockArgument (blockId) ? m_starter.Start (DeviceOp::ChannelCopyToAll, std::move (done)) : nullptr;
    if (op == nullptr)
        return false;
    op->m_jobArgument = BLOCK_CHANNEL_ARGS { (uint16_t) blockId, (uint16_t) channel };
    return true;
}

void ContentService::GetChannelClipboardName (juce::String& out) const
{
    out = m_clipboards.GetChannelClipboardName();
}

bool ContentService::RefreshCabinetNames (bool scratchpadOnly, OpCompletion done)
{
    // With the version unknown Start is not called at all, so no operation is begun.
    auto* op = m_queries.versionKnown() ? m_starter.Start (DeviceOp::RefreshCabinetNames, std::move (done)) : nullptr;
    if (op == nullptr)
        return false;
    // The job argument tells the two scopes apart: -2 for the scratchpad only, -1 otherwise.
    op->m_jobArgument = scratchpadOnly ? -2 : -1;
    return true;
}

bool ContentService::ImportUserCab (int bank, int slot, const juce::MemoryBlock& ir, OpCompletion done)
{
    // Refused before the conversion, which may rename the slot in the name lists.
    if (m_starter.IsActive (DeviceOp::ImportUserCab))
        return false;
    juce::MemoryBlock sysex;
    // Converted before Start, so an IR that cannot be converted never begins an operation.
    if (! m_queries.cabDumpOfIr (bank, slot, ir, sysex))
        return false;
    auto* op = m_starter.Start (DeviceOp::ImportUserCab, std::move (done));
    if (op == nullptr)
        return false;
    op->m_data = sysex;
    return true;
}

bool ContentService::Download (const juce::MemoryBlock* data, OpCompletion done)
{
    // The null test comes first, which makes both isEmpty here and the dereference below valid; a
    // null or empty block gives no operation.
    auto* op = data != nullptr && ! data->isEmpty() ? m_starter.Start (DeviceOp::Download, std::move (done)) : nullptr;
    if (op == nullptr)
        return false;
    op->m_data = *data;
    op->m_fullProgress = false;
    return true;
}
