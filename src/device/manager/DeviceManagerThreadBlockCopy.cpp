// Block and channel copy and paste: a block's settings travel as its data image (a
// header, data messages and an end message), its modifiers as images of their own.
#include "device/manager/DeviceManagerThread.h"

#include "device/link/MidiProcessing.h"
#include "device/link/SysExTransaction.h"
#include "device/family/BlockIds.h"
#include "model/catalogue/EffectManager.h"

#include <memory>

namespace
{
constexpr int kRequestTimeoutMs = 3000;
constexpr int kReadAttempts = 3;
constexpr int kShuntType = 6;
constexpr int kModifierSourceIndex = 8; // value of a modifier image naming the block it drives
constexpr int kImageFunctionOffset = 5;
constexpr uint16_t kControllersId = 2, kPerformanceId = 201;

void AppendMessage (juce::MemoryBlock& out, const juce::MidiMessage& m)
{
    out.append (m.getRawData(), (size_t) m.getRawDataSize());
}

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

bool RetargetBlockData (int blockId, juce::MemoryBlock& image)
{
    const auto* bytes = static_cast<const uint8_t*> (image.getData());
    if (image.getSize() <= (size_t) kImageFunctionOffset || bytes[kImageFunctionOffset] != FUNC_BLOCK_DATA_HEADER)
        return false;
    size_t end = 0;
    while (end < image.getSize() && bytes[end] != kSysExEnd)
        ++end;
    if (end >= image.getSize())
        return false;
    const auto header = MakeSysExMessage (bytes, end + 1);
    BLOCK_DATA read;
    uint8_t model = 0;
    if (! ReadBlockDataHeader (header, read) || ! ParseSysExHeaderModel (header, model))
        return false;
    juce::MidiMessage rebuilt;
    if (! BuildBlockDataHeader (rebuilt, model, blockId, read.count) || (size_t) rebuilt.getRawDataSize() != end + 1)
        return false;
    image.copyFrom (rebuilt.getRawData(), 0, (size_t) rebuilt.getRawDataSize());
    return true;
}

void BuildBlockDataImage (uint8_t model, int blockId, const std::vector<int32_t>& values, juce::MemoryBlock& out)
{
    juce::MidiMessage m;
    if (BuildBlockDataHeader (m, model, blockId, (int) values.size()))
        AppendMessage (out, m);
    // Older models take fewer values per data message.
    const size_t room = model >= 16 ? (size_t) kBlockChunkValues : (size_t) kBlockChunkValuesLegacy;
    for (size_t i = 0; i < values.size(); i += room)
    {
        const int n = (int) juce::jmin (room, values.size() - i);
        if (BuildBlockDataChunk (m, model, values.data() + i, n, n))
            AppendMessage (out, m);
    }
    if (BuildBlockDataEnd (m, model))
        AppendMessage (out, m);
}

bool DeviceManagerThread::ReadBlockDataAndWait (int blockId, BLOCK_DATA& reply, juce::MemoryBlock* image)
{
    for (int attempt = 0; attempt < kReadAttempts && ! threadShouldExit(); ++attempt)
    {
        if (m_midiProcessing == nullptr)
            return false;
        auto t = std::make_unique<SysExTransaction> (kRequestTimeoutMs);
        if (! BuildRequestBlockData (*t, m_deviceInfo.model, blockId) || ! m_midiProcessing->AddTransaction (t.get()))
            return false;
        if (WaitForTransaction (t.get()) != TRANSACTION_COMPLETE || ! ReadBlockData (*t, reply))
            continue;
        if (image != nullptr)
        {
            juce::MemoryBlock raw;
            t->GetRawData (raw, false, true);
            image->append (raw.getData(), raw.getSize());
        }
        return true;
    }
    return false;
}

bool DeviceManagerThread::GetModifierAndWait (int blockId, int paramId, int32_t& modifier)
{
    modifier = 0;
    juce::MidiMessage request, reply;
    int e = 0, p = 0, v = 0;
    if (! m_codec.BuildAction57 (request, blockId, paramId) || ! RequestAndWait (request, reply)
        || m_codec.ReadAction57Reply (&reply, e, p, v) != RESULT_OK)
        return false;
    modifier = v;
    return true;
}

bool DeviceManagerThread::AssignModifierAndWait (int blockId, int paramId, int32_t& modifier)
{
    juce::MidiMessage request, reply;
    int e = 0, p = 0, v = 0;
    if (! m_codec.BuildAction58 (request, blockId, paramId) || ! RequestAndWait (request, reply)
        || m_codec.ReadAction58Reply (&reply, e, p, v) != RESULT_OK)
        return false;
    modifier = v;
    return true;
}

void DeviceManagerThread::ReadBlockEntry (BlockLibraryEntry& entry, int blockId)
{
    const int type = GetEffectType ((uint16_t) blockId);
    if (type == kShuntType)
        return;
    entry.SetEffectType (type);
    entry.SetSourceEffectId ((uint16_t) blockId);
    juce::String name;
    GetBlockName ((uint16_t) blockId, name);
    SetStatusText ("Copying block: " + name);

    BLOCK_STATE state;
    if (! ReadBlockState (blockId, state))
        return;

    BLOCK_DATA data;
    juce::MemoryBlock image;
    if (ReadBlockDataAndWait (blockId, data, &image))
        entry.SetBlockData (image, true);

    const int params = (int) state.words[7];
    for (int i = 0; i < params && ! threadShouldExit(); ++i)
    {
        auto list = m_effectManager != nullptr ? m_effectManager->GetValueList ((uint16_t) blockId, (uint16_t) i) : nullptr;
        if (list == nullptr || (list->GetFlags() & 1) == 0)
            continue;
        int32_t modifier = 0;
        if (! GetModifierAndWait (blockId, i, modifier) || modifier == 0)
            continue;
        BLOCK_DATA modifierData;
        juce::MemoryBlock modifierImage;
        if (ReadBlockDataAndWait (modifier, modifierData, &modifierImage))
            entry.AddRecordOfKind (0, (uint16_t) i, modifierImage);
    }
}

void DeviceManagerThread::Run_CopyBlocks()
{
    m_blockEntries.clear();
    if (const int32_t blockId = JobNumber(); blockId != 0)
    {
        ReadBlockEntry (*m_blockEntries.add (new BlockLibraryEntry (0)), blockId);
        return;
    }

    SetStatusText ({});
    PRESET_STATUS status;
    if (! ReadPresetStatus (false) || ! GetWorkingStatus (status))
        return;
    for (int cell = 0; cell < kGridCells && ! threadShouldExit(); ++cell)
    {
        const auto id = (uint16_t) (status.cells[cell] & 0xFFFF);
        if (id != 0 && ! IsShunt (id))
            ReadBlockEntry (*m_blockEntries.add (new BlockLibraryEntry (0)), id);
    }
    for (const auto id : { kControllersId, kPerformanceId })
        if (! threadShouldExit())
            ReadBlockEntry (*m_blockEntries.add (new BlockLibraryEntry (0)), id);
}

void DeviceManagerThread::Run_PasteBlocks()
{
    const int target = JobNumber();
    juce::String name;
    GetBlockName ((uint16_t) target, name);
    bool pastedAll = ! m_blockEntries.isEmpty();
    for (const auto* entry : m_blockEntries)
    {
        if (threadShouldExit())
            break;
        SetStatusText ("Pasting block: " + name);
        // An entry whose settings were never read has nothing to send: that paste fails.
        juce::MemoryBlock image;
        const bool sent = entry->GetBlockData (image) && RetargetBlockData (target, image) && SendMessagesAndWait (image);
        SetStatusText ("Assigning modifiers...");
        if (sent)
            AssignModifiers (*entry, target);
        else
            pastedAll = false;
        if (! threadShouldExit())
        {
            BLOCK_STATE state;
            ReadBlockState (target, state);
        }
    }
    m_jobFailed = ! pastedAll;
}

void DeviceManagerThread::AssignModifiers (const BlockLibraryEntry& entry, int targetId)
{
    for (int r = 0; r < entry.GetNumRecords() && ! threadShouldExit(); ++r)
    {
        const auto* record = entry.GetRecord (r);
        if (record == nullptr)
            continue;
        const int param = record->id;
        int32_t modifier = 0;
        if (! GetModifierAndWait (targetId, param, modifier) || modifier == 0)
            if (! AssignModifierAndWait (targetId, param, modifier))
                continue;

        BLOCK_DATA data;
        if (! ParseBlockDataMessages (record->data, data))
            continue;
        std::vector<int32_t> values = data.values;
        if (values.size() > (size_t) kModifierSourceIndex)
            values[(size_t) kModifierSourceIndex] = targetId;
        juce::MemoryBlock image;
        BuildBlockDataImage (m_deviceInfo.model, modifier, values, image);
        SendMessagesAndWait (image);
    }
}

bool DeviceManagerThread::WriteChannelData (const BlockLibraryEntry& entry, int targetId, int channel)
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
    if (! ReadBlockDataAndWait (targetId, target, nullptr) || ! ReadBlockState (targetId, state))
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
    BuildBlockDataImage (m_deviceInfo.model, targetId, values, image);
    if (! SendMessagesAndWait (image))
        return false;
    if (! threadShouldExit())
        AssignModifiers (entry, targetId);
    return true;
}

void DeviceManagerThread::Run_PasteChannel()
{
    const auto args = JobArgument<BLOCK_CHANNEL_ARGS>();
    m_jobFailed = m_blockEntries.isEmpty()
               || ! WriteChannelData (*m_blockEntries.getFirst(), args.blockId, args.channel);
}

void DeviceManagerThread::Run_CopyChannelToAll()
{
    const auto args = JobArgument<BLOCK_CHANNEL_ARGS>();
    const int blockId = args.blockId;
    BlockLibraryEntry entry (0);
    entry.SetChannelState (true, args.channel);
    ReadBlockEntry (entry, blockId);
    m_jobFailed = ! WriteChannelData (entry, blockId, -1);
}
