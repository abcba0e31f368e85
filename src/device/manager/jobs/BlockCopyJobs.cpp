// Block and channel copy and paste: a block's settings travel as its data image (a
// header, data messages and an end message), its modifiers as images of their own.
#include "device/manager/jobs/BlockCopyJobs.h"

#include "device/manager/jobs/BlockDataImage.h"
#include "device/manager/jobs/DeviceJobData.h"
#include "device/manager/jobs/DeviceJobRequests.h"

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

// Leaves values untouched when it returns false, which happens for an entry without an image, an
// empty image or one that does not parse.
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

// Fills the entry in steps: type and source id, then the data image, then one record per modifier.
// A shunt leaves the entry as it came. If a read fails, the entry stays in the list without
// settings, and the paste methods report that as a failure.
void BlockCopyJobs::ReadBlockEntry (BlockLibraryEntry& entry, int blockId)
{
    const int type = GetEffectType ((uint16_t) blockId);
    if (type == kShuntType)
        return;
    entry.SetEffectType (type);
    entry.SetSourceEffectId ((uint16_t) blockId);
    juce::String name;
    GetBlockName ((uint16_t) blockId, name);
    m_requests.SetStatusText ("Copying block: " + name);

    BLOCK_STATE state;
    if (! m_requests.ReadBlockState (blockId, state))
        return;

    BLOCK_DATA data;
    juce::MemoryBlock image;
    if (m_requests.ReadBlockDataAndWait (blockId, data, &image))
        entry.SetBlockData (image, true);

    // words[7] is the block's parameter count, which is why the state has to be read before this
    // loop.
    const int params = (int) state.words[7];
    for (int i = 0; i < params && ! m_requests.ShouldExit(); ++i)
    {
        // Only parameters whose value list has flag bit 0 set are asked for a modifier, which
        // spares a device round trip for each of the others.
        auto list = m_services.effectManager != nullptr ? m_services.effectManager->GetValueList ((uint16_t) blockId, (uint16_t) i) : nullptr;
        if (list == nullptr || (list->GetFlags() & 1) == 0)
            continue;
        int32_t modifier = 0;
        if (! m_requests.GetModifierAndWait (blockId, i, modifier) || modifier == 0)
            continue;
        BLOCK_DATA modifierData;
        juce::MemoryBlock modifierImage;
        // A modifier is read like a block, with its own number as the id. The record keeps the
        // parameter index, not that number, because the target may use another modifier.
        if (m_requests.ReadBlockDataAndWait (modifier, modifierData, &modifierImage))
            entry.AddRecordOfKind (0, (uint16_t) i, modifierImage);
    }
}

// A nonzero job number copies that one block; zero copies the blocks on the working preset's grid,
// followed by the controllers and performance blocks.
void BlockCopyJobs::Run_CopyBlocks()
{
    m_data.blockEntries.clear();
    if (const int32_t blockId = m_requests.JobNumber(); blockId != 0)
    {
        ReadBlockEntry (*m_data.blockEntries.add (new BlockLibraryEntry (0)), blockId);
        return;
    }

    m_requests.SetStatusText ({});
    PRESET_STATUS status;
    if (! m_requests.ReadPresetStatus (false) || ! m_requests.GetWorkingStatus (status))
        return;
    for (int cell = 0; cell < kGridCells && ! m_requests.ShouldExit(); ++cell)
    {
        // The block id is the low 16 bits of the cell: 0x0002003A gives 0x3A, which is 58. An id
        // of 0 is an empty cell.
        const auto id = (uint16_t) (status.cells[cell] & 0xFFFF);
        if (id != 0 && ! IsShunt (id))
            ReadBlockEntry (*m_data.blockEntries.add (new BlockLibraryEntry (0)), id);
    }
    for (const auto id : { kControllersId, kPerformanceId })
        if (! m_requests.ShouldExit())
            ReadBlockEntry (*m_data.blockEntries.add (new BlockLibraryEntry (0)), id);
}

// Every entry goes to the same target block, one after another. An entry that fails marks the job
// as failed but does not keep later ones from being tried; an empty list fails at once.
void BlockCopyJobs::Run_PasteBlocks()
{
    const int target = m_requests.JobNumber();
    juce::String name;
    GetBlockName ((uint16_t) target, name);
    bool pastedAll = ! m_data.blockEntries.isEmpty();
    for (const auto* entry : m_data.blockEntries)
    {
        if (m_requests.ShouldExit())
            break;
        m_requests.SetStatusText ("Pasting block: " + name);
        // An entry whose settings were never read has nothing to send: that paste fails.
        juce::MemoryBlock image;
        // The image is a local copy, so retargeting it leaves the entry fit for another paste. The
        // order matters: nothing is sent unless the image exists and could be retargeted.
        const bool sent = entry->GetBlockData (image) && RetargetBlockData (target, image) && m_requests.SendMessagesAndWait (image);
        m_requests.SetStatusText ("Assigning modifiers...");
        if (sent)
            AssignModifiers (*entry, target);
        else
            pastedAll = false;
        if (! m_requests.ShouldExit())
        {
            BLOCK_STATE state;
            m_requests.ReadBlockState (target, state);
        }
    }
    m_data.jobFailed = ! pastedAll;
}

// Recreates the copied modifiers on the target, one record per parameter. A record that cannot be
// assigned or parsed is skipped and the rest go on.
void BlockCopyJobs::AssignModifiers (const BlockLibraryEntry& entry, int targetId)
{
    for (int r = 0; r < entry.GetNumRecords() && ! m_requests.ShouldExit(); ++r)
    {
        const auto* record = entry.GetRecord (r);
        if (record == nullptr)
            continue;
        const int param = record->id;
        int32_t modifier = 0;
        // A modifier already attached to the parameter is reused and overwritten; a new one is
        // requested only when there is none.
        if (! m_requests.GetModifierAndWait (targetId, param, modifier) || modifier == 0)
            if (! m_requests.AssignModifierAndWait (targetId, param, modifier))
                continue;

        BLOCK_DATA data;
        if (! ParseBlockDataMessages (record->data, data))
            continue;
        std::vector<int32_t> values = data.values;
        // The copied image still names the block it came from, so this value is redirected to the
        // target before the image is built.
        if (values.size() > (size_t) kModifierSourceIndex)
            values[(size_t) kModifierSourceIndex] = targetId;
        juce::MemoryBlock image;
        BuildBlockDataImage (m_requests.GetDeviceInfo().model, modifier, values, image);
        m_requests.SendMessagesAndWait (image);
    }
}

// Copies the entry's source channel into one channel of the target, or into all of them when
// channel is negative.
bool BlockCopyJobs::WriteChannelData (const BlockLibraryEntry& entry, int targetId, int channel)
{
    int32_t source = 0;
    entry.GetChannelState (source);

    // Without the source's values or the target's own, a write would only put made-up
    // settings on the device: nothing is sent.
    std::vector<int32_t> sourceValues;
    if (! ParseImage (entry, sourceValues))
        return false;
    // The write sends the whole block, so the target's present values are needed to keep its other
    // channels as they are.
    BLOCK_DATA target;
    BLOCK_STATE state;
    if (! m_requests.ReadBlockDataAndWait (targetId, target, nullptr) || ! m_requests.ReadBlockState (targetId, state))
        return false;

    const int channels = (int) state.words[6];
    const int params = (int) state.words[7];
    // Values lie channel after channel, n to each. With 4 channels and 400 values n is 100, so
    // parameter 5 of source channel 2 is at 2 * 100 + 5 = 205.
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
        // Stopping at the smaller count keeps a longer source from spilling into the target's next
        // channel.
        for (int i = 0; i < juce::jmin (n, params); ++i)
        {
            const size_t k = (size_t) (channel * params + i);
            if (k < values.size())
                values[k] = sourceAt (i);
        }
    }

    juce::MemoryBlock image;
    BuildBlockDataImage (m_requests.GetDeviceInfo().model, targetId, values, image);
    if (! m_requests.SendMessagesAndWait (image))
        return false;
    if (! m_requests.ShouldExit())
        AssignModifiers (entry, targetId);
    return true;
}

// Uses the first copied entry only. The empty check must come first, as getFirst() gives null on
// an empty list.
void BlockCopyJobs::Run_PasteChannel()
{
    const auto args = m_requests.JobArgument<BLOCK_CHANNEL_ARGS>();
    m_data.jobFailed = m_data.blockEntries.isEmpty()
               || ! WriteChannelData (*m_data.blockEntries.getFirst(), args.blockId, args.channel);
}

// Works on an entry of its own, so blocks copied earlier stay in m_data.blockEntries. The channel
// state is set because WriteChannelData takes its source channel from there, and -1 selects all
// channels.
void BlockCopyJobs::Run_CopyChannelToAll()
{
    const auto args = m_requests.JobArgument<BLOCK_CHANNEL_ARGS>();
    const int blockId = args.blockId;
    BlockLibraryEntry entry (0);
    entry.SetChannelState (true, args.channel);
    ReadBlockEntry (entry, blockId);
    m_data.jobFailed = ! WriteChannelData (entry, blockId, -1);
}
