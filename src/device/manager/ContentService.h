#pragma once

#include "device/manager/DeviceClipboards.h"
#include "device/manager/roles/ContentOps.h"

#include <functional>

class OperationStarter;

/** The content role of the device manager: the starters of the block library reads,
    block and channel copies and pastes, cab name reads, user cab imports and downloads,
    and the clipboards and library entries their jobs fill and send. The manager owns it,
    hands it out as ContentOps and moves the clipboards to and from its jobs. Message
    thread; the clipboards copy in and out under their own lock. */
class ContentService final : public ContentOps
{
public:
    /** What it asks of the manager: whether the device's version is known (cab names are
        read only then), and the model's cab dump of an IR for a user cab slot. */
    struct ModelQueries
    {
        std::function<bool()> versionKnown;
        std::function<bool (int bank, int slot, const juce::MemoryBlock& ir, juce::MemoryBlock& sysex)> cabDumpOfIr;
    };

    ContentService (OperationStarter& starter, ModelQueries queries);

    bool LibraryLoad (OpCompletion done = {}) override;
    bool QueryLibrary (int blockId, OpCompletion done = {}) override;
    void GetLibraryEntries (juce::OwnedArray<BlockLibraryEntry>& out) const override;
    bool CopyBlock (int blockId, OpCompletion done = {}) override;
    bool PasteBlock (int blockId, const BlockLibraryEntry* entry, bool skipFailedInserts,
                     OpCompletion done = {}) override;
    bool CopyChannel (int blockId, int channel, OpCompletion done = {}) override;
    bool PasteChannel (int blockId, int channel, const BlockLibraryEntry* entry, bool skipFailedInserts,
                       OpCompletion done = {}) override;
    bool CopyBlockChannel (int blockId, int channelA, int channelB, OpCompletion done = {}) override;
    bool CopyChannelToAll (int blockId, int channel, OpCompletion done = {}) override;
    void GetChannelClipboardName (juce::String& out) const override;
    bool RefreshCabinetNames (bool scratchpadOnly, OpCompletion done = {}) override;
    bool ImportUserCab (int bank, int slot, const juce::MemoryBlock& ir, OpCompletion done = {}) override;
    bool Download (const juce::MemoryBlock* data, OpCompletion done = {}) override;

    /** 0 while the clipboard is empty. */
    int GetBlockClipboardType() const { return m_clipboards.GetBlockClipboardType(); }
    int GetChannelClipboardType() const { return m_clipboards.GetChannelClipboardType(); }
    /** What the manager's copy and paste steps fill and send. */
    DeviceClipboards& Clipboards() { return m_clipboards; }

private:
    OperationStarter& m_starter;
    ModelQueries m_queries;
    DeviceClipboards m_clipboards;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ContentService)
};
