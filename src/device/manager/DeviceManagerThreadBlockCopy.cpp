// The block-data requests of a job thread: a block's settings travel as its data image
// (a header, data messages and an end message), its modifiers as images of their own.
#include "device/manager/DeviceManagerThread.h"

#include "device/manager/jobs/BlockCopyJobs.h"

#include "device/link/MidiProcessing.h"
#include "device/link/SysExTransaction.h"
#include "device/family/BlockIds.h"
#include "model/catalogue/EffectManager.h"

#include <memory>

namespace
{
constexpr int kRequestTimeoutMs = 3000;
constexpr int kReadAttempts = 3;
constexpr int kImageFunctionOffset = 5;

void AppendMessage (juce::MemoryBlock& out, const juce::MidiMessage& m)
{
    out.append (m.getRawData(), (size_t) m.getRawDataSize());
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
    BlockCopyJobs (*this).ReadBlockEntry (entry, blockId);
}

