#pragma once

#include "device/family/DeviceRecords.h"
#include "device/manager/DeviceManagerThread.h"

#include <juce_core/juce_core.h>

#include <functional>

#include <mutex>

class SysExTransaction;

/** The exchanges that move device content (presets, cabs, NAM models) one request at a
    time over the manager's transport: the librarian's worker derives from it, and the
    bundle thread's device makes them on the bundle thread. Each call waits on the calling
    thread; the exit signal of this object cancels the request being waited for. */
class DeviceContentThread : public DeviceManagerThread
{
public:
    DeviceContentThread (const DEVICE_INFO& info, const juce::String& name, const DEVICE_THREAD_SERVICES& services = {});

    /** The text of the last request that timed out, empty when none did. */
    juce::String GetLastTimeoutText() const;

    /** Queues the transaction and waits for it; its final state, the time-out text kept. */
    int Exchange (SysExTransaction& transaction);
    /** One request of one reply; true when it completed, with its first reply. */
    bool Request (const juce::MidiMessage& request, int timeoutMs, juce::MidiMessage& reply);

    bool LoadPreset (int preset);
    bool SavePreset (int preset);
    bool SendSysExImage (const juce::MemoryBlock& image) { return SendMessagesAndWait (image); }

    /** All reply bytes of a checked preset dump of bank and number (127, 127: the edit buffer). */
    bool ReadPresetDumpBytes (int bank, int number, juce::MemoryBlock& out);
    /** All reply bytes of a cab dump; Plenix banks use the high-resolution request. */
    bool ReadCabDumpBytes (int bank, int number, bool plenix, juce::MemoryBlock& out);
    /** All reply bytes of a NAM model dump that decodes. */
    bool ReadNamDumpBytes (int bank, int slot, juce::MemoryBlock& out);
    /** Sends the dump addressed to bank and slot (renamed when newName is given) and reads
        the slot's record back into `written` (readBack tells whether it came); false when
        the dump does not decode or was not sent. `step` hears 1 once the image is built
        (or the dump refused), 2 once it was sent, 3 at the end. */
    bool WriteNamDump (const juce::MemoryBlock& dump, int bank, int slot, const juce::String* newName,
                       NAM_SLOT_INFO& written, bool& readBack, const std::function<void (int)>& step = {});

    // The bundle device's requests, which the base keeps protected.
    bool GetBlockChannel (int blockId, int& channel) { return GetBlockChannelAndWait (blockId, channel); }
    bool SetBlockChannel (int blockId, int channel) { return SetBlockChannelAndWait (blockId, channel); }
    bool ReadBlockValues (int blockId, BLOCK_DATA& out) { return ReadBlockDataAndWait (blockId, out, nullptr); }

    static constexpr int kRequestMs = 3000;
    // Dump reads and the store of a whole preset take the device longer.
    static constexpr int kLongRequestMs = 10000;

private:
    mutable std::mutex m_timeoutLock;
    juce::String m_lastTimeout;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (DeviceContentThread)
};
