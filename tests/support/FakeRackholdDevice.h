/*
 * Does the device's half of librarian jobs in memory: it readdresses preset dumps, encodes cab
 * images by firmware and bank, and logs names and NAM records under a mutex. The info, caps and
 * flags that steer the branches are read without that mutex, so a test sets them before a job
 * starts on another thread.
 */
#pragma once

#include "content/CabData.h"
#include "content/CabDump.h"
#include "device/family/CabSlots.h"
#include "device/link/TransferMessages.h"
#include "librarian/flows/RackholdDevice.h"

#include <mutex>
#include <vector>

/** The device manager's side of the librarian's jobs, as the model's manager does it
    for the cab images and dump headers, with every list update recorded. */
struct FakeRackholdDevice final : public RackholdDevice
{
    struct CAB_NAME
    {
        int bank, slot;
        juce::String name;
        int kind;
    };

    bool TranslatePresetForDevice (juce::MemoryBlock&) override { return translates; }

    bool SetPresetDumpDestination (int bank, int preset, juce::MemoryBlock& dump) override
    {
        /* The header is the dump's first message: the scan stops at its 0xF7, and jmin keeps the
           length within the dump when there is none. */
        const auto* bytes = static_cast<const uint8_t*> (dump.getData());
        int end = 0;
        while (end < (int) dump.getSize() && bytes[end] != 0xF7)
            ++end;
        const juce::MidiMessage header (bytes, juce::jmin (end + 1, (int) dump.getSize()));
        int oldBank = 0, oldPreset = 0, words = 0;
        juce::MidiMessage rebuilt;
        /* Byte 4 and the word count carry over, so the new header differs in bank and preset. It
           must have the old one's length because it is written over it in place; on failure the
           dump stays unchanged. */
        if (! ReadPresetDumpHeader (header, oldBank, oldPreset, words)
            || ! BuildPresetDumpHeader (rebuilt, bytes[4], bank, preset, words)
            || rebuilt.getRawDataSize() != header.getRawDataSize())
            return false;
        dump.copyFrom (rebuilt.getRawData(), 0, (size_t) rebuilt.getRawDataSize());
        return true;
    }

    void SetPresetNameInList (int preset, const juce::String& name) override
    {
        const std::lock_guard<std::mutex> lock (m_lock);
        presetNames.push_back ({ preset, name });
    }

    /* Strictly above: major 16 gives false, 17 gives true. */
    bool CanClearCabSlots() override { return valid && FirmwareMajor (info) > 16; }
    bool IsPlenixBank (int bank) override { return bank == 6; }

    bool ConvertCabIr (int bank, int slot, const juce::MemoryBlock& cabData, bool updateName, juce::MemoryBlock& image) override
    {
        if (cabData.getSize() < 2048)
            return false;
        uint8_t type = 0;
        GetCabDataTypeByte (cabData, type);
        bool encoded = false;
        /* Major 22 and up, or bank 6 on any firmware, take the first encoder. Otherwise bank 3 is
           shifted by 1024: its slot 5 is encoded as 1029, while bank 2 slot 5 stays 5. */
        if (FirmwareMajor (info) > 21 || bank == 6)
            encoded = EncodeCabDump (cabData, info.model, bank, slot, image);
        else
            encoded = EncodeCabDumpForModel (cabData, 2, bank == 3 ? slot + 1024 : slot, info, caps, image);
        juce::String name;
        /* The name is logged only after a successful encode, and under the caller's slot, not the
           shifted one. */
        if (encoded && updateName && GetCabNameFromData (cabData, name))
            SetCabName (bank, slot, name, type == kCabTypeBrillix ? 1 : type == kCabTypePlenix ? 2 : 0);
        return encoded;
    }

    int ConvertCabCode (int raw) override
    {
        /* Up to major 16 the code is tested by bits: 0x10 and 0x20 give 1, 0 gives 0, 0x05 gives
           255. */
        if (FirmwareMajor (info) <= 16)
            return (raw & 0x30) != 0 ? 1 : raw == 0 ? 0 : 255;
        return raw >= 0 && raw <= 2 ? raw : 255;
    }

    void SetCabName (int bank, int slot, const juce::String& name, int32_t kind) override
    {
        const std::lock_guard<std::mutex> lock (m_lock);
        cabNames.push_back ({ bank, slot, name, kind });
    }

    bool SetNamSlotInfo (int slot, const NAM_SLOT_INFO& record) override
    {
        const std::lock_guard<std::mutex> lock (m_lock);
        namSlots.push_back ({ slot, record });
        return true;
    }

    DEVICE_INFO info;
    DEVICE_CAPS caps;
    bool valid = true;
    bool translates = true;
    /* Guards the three lists below; take it to read them while a job is running. */
    std::mutex m_lock;
    std::vector<std::pair<int, juce::String>> presetNames;
    std::vector<CAB_NAME> cabNames;
    std::vector<std::pair<int, NAM_SLOT_INFO>> namSlots;
};
