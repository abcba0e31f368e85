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
// Fetches a block's settings and its parameters' modifiers from the device, and reports success
// only when a complete reply has been decoded. Each request blocks the job thread until its
// transaction ends. ReadBlockEntry hands its work to a BlockCopyJobs built over the same job data
// and services.
constexpr int kRequestTimeoutMs = 3000;
constexpr int kReadAttempts = 3;
} // namespace

bool DeviceManagerThread::ReadBlockDataAndWait (int blockId, BLOCK_DATA& reply, juce::MemoryBlock* image)
{
    // A time-out or an undecodable reply is tried again with a new transaction, while a request
    // that cannot be built or queued ends the call at once. A silent device can thus hold the
    // thread for about 3 x 3000 ms.
    for (int attempt = 0; attempt < kReadAttempts && ! threadShouldExit(); ++attempt)
    {
        if (m_services.midiProcessing == nullptr)
            return false;
        auto t = std::make_unique<SysExTransaction> (kRequestTimeoutMs);
        if (! BuildRequestBlockData (*t, m_deviceInfo.model, blockId) || ! m_services.midiProcessing->AddTransaction (t.get()))
            return false;
        if (WaitForTransaction (t.get()) != TRANSACTION_COMPLETE || ! ReadBlockData (*t, reply))
            continue;
        if (image != nullptr)
        {
            juce::MemoryBlock raw;
            t->GetRawData (raw, false, true);
            // Appended only after the reply has decoded, so a failed attempt leaves no partial
            // data in the caller's image.
            image->append (raw.getData(), raw.getSize());
        }
        return true;
    }
    return false;
}

bool DeviceManagerThread::GetModifierAndWait (int blockId, int paramId, int32_t& modifier)
{
    // A failed read therefore leaves 0, whereas AssignModifierAndWait leaves the caller's value as
    // it was.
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
    BlockCopyJobs (*this, m_jobData, m_services).ReadBlockEntry (entry, blockId);
}

