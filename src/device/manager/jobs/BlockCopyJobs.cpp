// Block and channel copy and paste: a block's settings travel as its data image (a
// header, data messages and an end message), its modifiers as images of their own.
#include "device/manager/jobs/BlockCopyJobs.h"

#include "device/manager/DeviceManagerThread.h"

#include "device/link/MidiProcessing.h"
#include "device/link/SysExTransaction.h"
#include "device/family/BlockIds.h"
#include "model/catalogue/EffectManager.h"

#include <memory>

namespace
{
constexpr int kShuntType = 6;
constexpr int kModifierSourceIndex = 8; // value of a modifier image naming the block it drives
constexpr uint16_t kControllersId = 2, kPerformanceId = 201;

bool ParseImage (const BlockLibraryEntry& entry, std::vector<int32_t>& values)
{
    juce::MemoryBlock image;
    BLOCK_DATA data;
    if (! entry.GetBlockData (image) || image.getSize() == 0 || ! ParseBlockDataMessages (image, data))
        return false;
    values = data.values;
    return true;
}
} // namespace

void BlockCopyJobs::ReadBlockEntry (BlockLibraryEntry& entry, int blockId)
{
    const int type = GetEffectType ((uint16_t) blockId);
    if (type == kShuntType)
        return;
    entry.SetEffectType (type);
    entry.SetSourceEffectId ((uint16_t) blockId);
    juce::String name;
    GetBlockName ((uint16_t) blockId, name);
    m_thread.SetStatusText ("Copying block: " + name);

    BLOCK_STATE state;
    if (! m_thread.ReadBlockState (blockId, state))
        return;

    BLOCK_DATA data;
    juce::MemoryBlock image;
    if (m_thread.ReadBlockDataAndWait (blockId, data, &image))
        entry.SetBlockData (image, true);

    const int params = (int) state.words[7];
    for (int i = 0; i < params && ! m_thread.threadShouldExit(); ++i)
    {
        auto list = m_thread.m_effectManager != nullptr ? m_thread.m_effectManager->GetValueList ((uint16_t) blockId, (uint16_t) i) : nullptr;
        if (list == nullptr || (list->GetFlags() & 1) == 0)
            continue;
        int32_t modifier = 0;
        if (! m_thread.GetModifierAndWait (blockId, i, modifier) || modifier == 0)
            continue;
        BLOCK_DATA modifierData;
        juce::MemoryBlock modifierImage;
        if (m_thread.ReadBlockDataAndWait (modifier, modifierData, &modifierImage))
            entry.AddRecordOfKind (0, (uint16_t) i, modifierImage);
    }
}

void BlockCopyJobs::Run_CopyBlocks()
{
    m_thread.m_blockEntries.clear();
    if (const int32_t blockId = m_thread.JobNumber(); blockId != 0)
    {
        ReadBlockEntry (*m_thread.m_blockEntries.add (new BlockLibraryEntry (0)), blockId);
        return;
    }

    m_thread.SetStatusText ({});
    PRESET_STATUS status;
    if (! m_thread.ReadPresetStatus (false) || ! m_thread.GetWorkingStatus (status))
        return;
    for (int cell = 0; cell < kGridCells && ! m_thread.threadShouldExit(); ++cell)
    {
        const auto id = (uint16_t) (status.cells[cell] & 0xFFFF);
        if (id != 0 && ! IsShunt (id))
            ReadBlockEntry (*m_thread.m_blockEntries.add (new BlockLibraryEntry (0)), id);
    }
    for (const auto id : { kControllersId, kPerformanceId })
        if (! m_thread.threadShouldExit())
            ReadBlockEntry (*m_thread.m_blockEntries.add (new BlockLibraryEntry (0)), id);
}

void BlockCopyJobs::Run_PasteBlocks()
{
    const int target = m_thread.JobNumber();
    juce::String name;
    GetBlockName ((uint16_t) target, name);
    bool pastedAll = ! m_thread.m_blockEntries.isEmpty();
    for (const auto* entry : m_thread.m_blockEntries)
    {
        if (m_thread.threadShouldExit())
            break;
        m_thread.SetStatusText ("Pasting block: " + name);
        // An entry whose settings were never read has nothing to send: that paste fails.
        juce::MemoryBlock image;
        const bool sent = entry->GetBlockData (image) && RetargetBlockData (target, image) && m_thread.SendMessagesAndWait (image);
        m_thread.SetStatusText ("Assigning modifiers...");
        if (sent)
            AssignModifiers (*entry, target);
        else
            pastedAll = false;
        if (! m_thread.threadShouldExit())
        {
            BLOCK_STATE state;
            m_thread.ReadBlockState (target, state);
        }
    }
    m_thread.m_jobFailed = ! pastedAll;
}

void BlockCopyJobs::AssignModifiers (const BlockLibraryEntry& entry, int targetId)
{
    for (int r = 0; r < entry.GetNumRecords() && ! m_thread.threadShouldExit(); ++r)
    {
        const auto* record = entry.GetRecord (r);
        if (record == nullptr)
            continue;
        const int param = record->id;
        int32_t modifier = 0;
        if (! m_thread.GetModifierAndWait (targetId, param, modifier) || modifier == 0)
            if (! m_thread.AssignModifierAndWait (targetId, param, modifier))
                continue;

        BLOCK_DATA data;
        if (! ParseBlockDataMessages (record->data, data))
            continue;
        std::vector<int32_t> values = data.values;
        if (values.size() > (size_t) kModifierSourceIndex)
            values[(size_t) kModifierSourceIndex] = targetId;
        juce::MemoryBlock image;
        BuildBlockDataImage (m_thread.m_deviceInfo.model, modifier, values, image);
        m_thread.SendMessagesAndWait (image);
    }
}

bool BlockCopyJobs::WriteChannelData (const BlockLibraryEntry& entry, int targetId, int channel)
{
    int32_t source = 0;
    entry.GetChannelState (source);

    // Without the source's values or the target's own, a write would only put made-up
    // settings on the device: nothing is sent.
    std::vector<int32_t> sourceValues;
    if (! ParseImage (entry, sourceValues))
        return false;
    BLOCK_DATA target;
    BLOCK_STATE state;
    if (! m_thread.ReadBlockDataAndWait (targetId, target, nullptr) || ! m_thread.ReadBlockState (targetId, state))
        return false;

    const int channels = (int) state.words[6];
    const int params = (int) state.words[7];
    const int n = channels > 0 ? (int) sourceValues.size() / channels : params;
    const auto sourceAt = [&] (int i) {
        const size_t k = (size_t) (source * n + i);
        return k < sourceValues.size() ? sourceValues[k] : 0;
    };
    auto& values = target.values;
    if (channel < 0)
    {
        values.clear();
        for (int c = 0; c < channels; ++c)
            for (int i = 0; i < n; ++i)
                values.push_back (sourceAt (i));
    }
    else
    {
        for (int i = 0; i < juce::jmin (n, params); ++i)
        {
            const size_t k = (size_t) (channel * params + i);
            if (k < values.size())
                values[k] = sourceAt (i);
        }
    }

    juce::MemoryBlock image;
    BuildBlockDataImage (m_thread.m_deviceInfo.model, targetId, values, image);
    if (! m_thread.SendMessagesAndWait (image))
        return false;
    if (! m_thread.threadShouldExit())
        AssignModifiers (entry, targetId);
    return true;
}

void BlockCopyJobs::Run_PasteChannel()
{
    const auto args = m_thread.JobArgument<BLOCK_CHANNEL_ARGS>();
    m_thread.m_jobFailed = m_thread.m_blockEntries.isEmpty()
               || ! WriteChannelData (*m_thread.m_blockEntries.getFirst(), args.blockId, args.channel);
}

void BlockCopyJobs::Run_CopyChannelToAll()
{
    const auto args = m_thread.JobArgument<BLOCK_CHANNEL_ARGS>();
    const int blockId = args.blockId;
    BlockLibraryEntry entry (0);
    entry.SetChannelState (true, args.channel);
    ReadBlockEntry (entry, blockId);
    m_thread.m_jobFailed = ! WriteChannelData (entry, blockId, -1);
}
