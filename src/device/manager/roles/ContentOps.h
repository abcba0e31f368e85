#pragma once

#include "device/manager/ops/OpResult.h"

#include <juce_core/juce_core.h>

class BlockLibraryEntry;

/** What the device holds beside presets: the block library and the block and channel
    clipboards, the user cabs and their names, and SysEx downloads; the starters' rules
    are PresetOps'. The device manager's ContentService implements it; message thread. */
class ContentOps
{
public:
    virtual ~ContentOps() = default;

    virtual bool LibraryLoad (OpCompletion done = {}) = 0;
    virtual bool QueryLibrary (int blockId, OpCompletion done = {}) = 0;
    virtual void GetLibraryEntries (juce::OwnedArray<BlockLibraryEntry>& out) const = 0;
    virtual bool CopyBlock (int blockId, OpCompletion done = {}) = 0;
    /** A null entry pastes the block clipboard. */
    virtual bool PasteBlock (int blockId, const BlockLibraryEntry* entry, bool skipFailedInserts,
                             OpCompletion done = {}) = 0;
    virtual bool CopyChannel (int blockId, int channel, OpCompletion done = {}) = 0;
    /** A null entry pastes the channel clipboard. */
    virtual bool PasteChannel (int blockId, int channel, const BlockLibraryEntry* entry, bool skipFailedInserts,
                               OpCompletion done = {}) = 0;
    virtual bool CopyBlockChannel (int blockId, int channelA, int channelB, OpCompletion done = {}) = 0;
    virtual bool CopyChannelToAll (int blockId, int channel, OpCompletion done = {}) = 0;
    virtual void GetChannelClipboardName (juce::String& out) const = 0;
    virtual bool RefreshCabinetNames (bool scratchpadOnly, OpCompletion done = {}) = 0;
    virtual bool ImportUserCab (int bank, int slot, const juce::MemoryBlock& ir, OpCompletion done = {}) = 0;
    virtual bool Download (const juce::MemoryBlock* data, OpCompletion done = {}) = 0;
};
