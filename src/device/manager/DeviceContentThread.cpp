/*
 * Carries out content exchanges with the device, each blocking the calling thread until its
 * transaction ends. A reader or writer builds a request, Exchange queues it and waits, and the
 * reply is then decoded to prove it usable before success is reported. Request wraps this for
 * messages with a single reply, while the dump readers use a transaction directly because they
 * need its raw bytes. The only state added here is the last time-out text, which has its own lock.
 */
#include "device/manager/DeviceContentThread.h"

#include "content/NamDumpCodec.h"
#include "content/NamModelRecord.h"
#include "device/family/CabSlots.h"
#include "device/link/DeviceProtocol.h"
#include "device/link/MidiProcessing.h"
#include "device/link/SysExTransaction.h"
#include "device/link/SysExUtils.h"
#include "device/link/TransferMessages.h"

DeviceContentThread::DeviceContentThread (const DEVICE_INFO& info, const juce::String& name,
                                          const DEVICE_THREAD_SERVICES& services)
    : DeviceManagerThread (info, name, services)
{
}

juce::String DeviceContentThread::GetLastTimeoutText() const
{
    const std::lock_guard<std::mutex> lock (m_timeoutLock);
    return m_lastTimeout;
}

int DeviceContentThread::Exchange (SysExTransaction& transaction)
{
    // With no MIDI processing, or when it does not accept the transaction, nothing is waited for
    // and the caller sees the same state as for a cancelled request.
    if (m_services.midiProcessing == nullptr || ! m_services.midiProcessing->AddTransaction (&transaction))
        return TRANSACTION_CANCELLED;
    const int state = WaitForTransaction (&transaction);
    if (state == TRANSACTION_TIMED_OUT)
    {
        const auto text = getThreadName()
                          + juce::String::formatted (": Message timed out for opCode 0x%x. Recvd %d, expected %d: ",
                                                     (unsigned) GetSysExFunction (transaction),
                                                     transaction.GetNumResponses(), transaction.GetExpectedResponses());
        // Logged before the lock is taken, so a thread asking for the text waits only for the
        // assignment.
        DumpSysExMessage (transaction, text.toRawUTF8());
        const std::lock_guard<std::mutex> lock (m_timeoutLock);
        m_lastTimeout = text;
    }
    return state;
}

bool DeviceContentThread::Request (const juce::MidiMessage& request, int timeoutMs, juce::MidiMessage& reply)
{
    SysExTransaction transaction (request, timeoutMs);
    // The state is tested first, so the reply is read only from a completed transaction.
    return Exchange (transaction) == TRANSACTION_COMPLETE && transaction.GetResponse (0, reply);
}

bool DeviceContentThread::LoadPreset (int preset)
{
    juce::MidiMessage request, reply;
    // Each step runs only if the one before succeeded, and success needs the device's own result
    // code to be RESULT_OK, not just a reply.
    return m_codec.BuildChangePreset (request, preset) && Request (request, kRequestMs, reply)
           && m_codec.ReadChangePresetReply (&reply) == RESULT_OK;
}

bool DeviceContentThread::SavePreset (int preset)
{
    juce::MidiMessage request, reply;
    return m_codec.BuildStorePreset (request, preset) && Request (request, kLongRequestMs, reply)
           && m_codec.ReadStorePresetReply (&reply) == RESULT_OK;
}

bool DeviceContentThread::ReadPresetDumpBytes (int bank, int number, juce::MemoryBlock& out)
{
    SysExTransaction transaction (kLongRequestMs);
    PRESET_DUMP dump;
    // The dump is parsed only as a check; the parsed form is dropped and the raw bytes are what
    // the caller gets.
    if (! BuildRequestPresetDump (transaction, m_deviceInfo.model, bank, number)
        || Exchange (transaction) != TRANSACTION_COMPLETE || ! ReadPresetDump (transaction, dump, true))
        return false;
    // Cleared only once the dump has passed, so a failed read leaves the caller's block untouched.
    out.reset();
    transaction.GetRawData (out, false, true);
    return true;
}

bool DeviceContentThread::ReadCabDumpBytes (int bank, int number, bool plenix, juce::MemoryBlock& out)
{
    SysExTransaction transaction (kLongRequestMs);
    // The high-resolution request takes bank and number separately, while the standard one takes a
    // single slot id combined from both.
    if (plenix ? ! BuildRequestHighResCabDump (transaction, m_deviceInfo.model, bank, number)
               : ! BuildRequestCabDump (transaction, m_deviceInfo.model, CabSlotId (bank, number)))
        return false;
    if (Exchange (transaction) != TRANSACTION_COMPLETE)
        return false;
    HIGHRES_CAB_DUMP highRes;
    CAB_DUMP standard;
    // The reply must be parsed by the reader that matches the request sent; the other record stays
    // unused.
    if (plenix ? ! ReadHighResCabDump (transaction, highRes) : ! ReadCabDump (transaction, standard))
        return false;
    out.reset();
    transaction.GetRawData (out, false, true);
    return true;
}

bool DeviceContentThread::ReadNamDumpBytes (int bank, int slot, juce::MemoryBlock& out)
{
    SysExTransaction transaction (kLongRequestMs);
    if (! BuildRequestNamModelDump (transaction, m_deviceInfo.model, bank, slot)
        || Exchange (transaction) != TRANSACTION_COMPLETE)
        return false;
    juce::MemoryBlock raw;
    transaction.GetRawData (raw, false, true);
    auto record = std::make_unique<NAM_MODEL_RECORD>();
    uint8_t readBank = 0;
    uint16_t readSlot = 0;
    // Decoding is the acceptance test: bytes that fail it never reach the output.
    if (! DecodeNamDump (raw, *record, readBank, readSlot))
        return false;
    out = std::move (raw);
    return true;
}

bool DeviceContentThread::WriteNamDump (const juce::MemoryBlock& dump, int bank, int slot, const juce::String* newName,
                                        NAM_SLOT_INFO& written, bool& readBack, const std::function<void (int)>& step)
{
    const auto tell = [&step] (int s) {
        if (step)
            step (s);
    };
    // Cleared first, so each early return below reports that nothing was read back.
    readBack = false;
    auto record = std::make_unique<NAM_MODEL_RECORD>();
    uint8_t dumpBank = 0;
    uint16_t dumpSlot = 0;
    if (! DecodeNamDump (dump, *record, dumpBank, dumpSlot))
    {
        tell (1);
        return false;
    }
    // The name is changed in the decoded record, before encoding, so the image that is sent
    // already carries it.
    if (newName != nullptr)
        CopyToNamTextField (*newName, 31, record->name);
    juce::MemoryBlock image;
    // The image is encoded anew for the target bank and slot; the address decoded from the source
    // dump is not used.
    AppendNamDump (*record, (uint8_t) bank, (uint16_t) slot, m_deviceInfo.model, image);
    tell (1);
    // An exit signal seen here stops the write before anything is sent.
    if (threadShouldExit() || ! SendSysExImage (image))
        return false;
    tell (2);

    juce::MidiMessage request, reply;
    juce::MemoryBlock data;
    // The slot's number runs through the banks in steps of 1024, so bank 2, slot 5 is 2 * 1024 + 5
    // = 2053. The dump has been sent by now, so a failure here does not fail the call: it returns
    // true with readBack false and `written` unchanged.
    if (! threadShouldExit() && m_codec.BuildGetNamModelName (request, bank * 1024 + slot)
        && Request (request, kRequestMs, reply) && m_codec.ReadNamModelNameReply (&reply, data) == RESULT_OK)
    {
        written = {};
        // The size must match exactly before the raw copy. A reply of another size leaves
        // `written` zeroed, yet still counts as read back.
        if (data.getSize() == sizeof (NAM_SLOT_INFO))
            std::memcpy (&written, data.getData(), sizeof (written));
        readBack = true;
    }
    tell (3);
    return true;
}
