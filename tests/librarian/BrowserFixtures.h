/*
 * Builds the input of the browser tests in memory: preset, cab and NAM dumps, banks, bundles and
 * impulse response files, plus helpers that write them to disk. The functions feed each other,
 * with CabBlock going into the cab dumps and the finished dumps into Join or Bundle. Everything is
 * encoded for kModel unless a caller gives Preset another model.
 */
#pragma once

// Files of every kind the browser scans, made by the program's own codecs in a test's
// temporary folder; the NAM model files are the outside ones of the shared test data.

#include "content/CabData.h"
#include "content/CabDump.h"
#include "content/IrFile.h"
#include "content/NamDumpCodec.h"
#include "content/NamFileReader.h"
#include "device/link/DeviceMessages.h"
#include "device/link/SysExTransaction.h"
#include "device/link/SysExUtils.h"
#include "device/presets/PresetTranslator.h"
#include "support/SharedData.h"
#include "support/WavFiles.h"

#include <cstring>
#include <vector>

namespace browserfix
{
constexpr uint8_t kModel = 0x10;

/** Gives the translator a target of the test's choosing. */
class PresetMaker : public PresetTranslator
{
public:
    // Fills the translator's protected target fields directly and then has it encode them, so no
    // device or file is needed. The name goes in from byte 8 and is cut after 31 characters, so
    // byte 39 stays zero even for a long name.
    juce::MemoryBlock Make (const juce::String& name, uint8_t model)
    {
        juce::MemoryBlock data (4098, true);
        auto* d = static_cast<uint8_t*> (data.getData());
        d[2] = 0x55;
        d[3] = 0xAA;
        for (int i = 0; i < name.length() && i < 31; ++i)
            d[8 + i] = (uint8_t) name[i];
        m_targetData = data;
        m_targetModel = model;
        m_destBank = 127;
        m_destNumber = 127;
        juce::MemoryBlock dump;
        EncodePresetDump (dump);
        return dump;
    }
};

inline juce::MemoryBlock Preset (const juce::String& name, uint8_t model = kModel)
{
    PresetMaker maker;
    return maker.Make (name, model);
}

// Plain concatenation with nothing between the blocks, which is also how the expected bank files
// are built.
inline juce::MemoryBlock Join (std::initializer_list<juce::MemoryBlock> blocks)
{
    juce::MemoryBlock out;
    for (const auto& b : blocks)
        out.append (b.getData(), b.getSize());
    return out;
}

inline juce::MemoryBlock CabBlock (const juce::String& name, int words, uint8_t type, bool empty = false)
{
    juce::MemoryBlock data ((size_t) words * 4, true);
    auto* d = static_cast<uint8_t*> (data.getData());
    d[31] = type;
    PackCabName (data, name);
    // Done after the name is packed, so that PackCabName cannot overwrite these two bytes.
    if (empty)
        d[0] = d[1] = 0xFF;
    return data;
}

inline juce::MemoryBlock CabDump (const juce::String& name, int slot = 0, bool empty = false)
{
    juce::MemoryBlock dump;
    // Takes one slot value, whereas the encoder in PlenixCabDump takes a bank and a slot apart.
    EncodeCabDumpWithSlotValue (CabBlock (name, kCabStandardWords, kCabTypeStandard, empty), kModel, slot, dump);
    return dump;
}

inline juce::MemoryBlock PlenixCabDump (const juce::String& name, int slot = 0)
{
    juce::MemoryBlock dump;
    EncodeCabDump (CabBlock (name, kCabPlenixWords, kCabTypePlenix), kModel, 0, slot, dump);
    return dump;
}

inline juce::MemoryBlock Bundle (const juce::MemoryBlock& preset, std::initializer_list<juce::MemoryBlock> cabs)
{
    SysExTransaction holder;
    // The last two arguments are fixed and do not follow the number of cabs passed in.
    BuildPresetBundleMarker (holder, kModel, 3, 1);
    const auto marker = holder.GetRequest();
    // The raw data is the whole message with its F0 and F7 bytes, which a reader needs to find
    // where it ends.
    juce::MemoryBlock out (marker.getRawData(), (size_t) marker.getRawDataSize());
    out.append (preset.getData(), preset.getSize());
    for (const auto& c : cabs)
        out.append (c.getData(), c.getSize());
    return out;
}

inline juce::MemoryBlock IrFileBytes (const juce::String& name, int samples)
{
    std::vector<double> s ((size_t) samples, 0.0);
    // A single impulse followed by silence. The sample count must be at least 1, or this write
    // falls outside the vector.
    s[0] = 1.0;
    juce::MemoryBlock contents;
    WriteIrFile (name, s.data(), samples, false, contents);
    return contents;
}

inline bool ReadNamRecord (const juce::File& file, NAM_MODEL_RECORD& record)
{
    // Defaults go in first, so fields that the parser leaves alone hold known values.
    SetDefaultNamRecord (record);
    return ParseNamFile (file.loadFileAsString(), record, nullptr);
}

/** A NAM dump of the shared A2 model under a slot name and a model name (byte 128). */
inline juce::MemoryBlock NamDump (const juce::String& slotName, const juce::String& modelName, uint16_t slot = 1)
{
    auto record = std::make_unique<NAM_MODEL_RECORD>();
    // The result is ignored, so callers skip their test when the shared model is absent.
    ReadNamRecord (SharedDataFile ("nam/A2.nam"), *record);
    CopyToNamTextField (slotName, kNamTextLength, record->name);
    CopyToNamTextField (modelName, kNamTextLength, record->gearType);
    juce::MemoryBlock dump;
    AppendNamDump (*record, 0, slot, kModel, dump);
    return dump;
}

inline juce::MemoryBlock Bytes (const juce::File& file)
{
    juce::MemoryBlock bytes;
    file.loadFileAsData (bytes);
    return bytes;
}

inline juce::File Write (const juce::File& file, const juce::MemoryBlock& bytes)
{
    file.getParentDirectory().createDirectory();
    // JUCE deletes the file when it is given no bytes, so an empty block leaves no file behind.
    file.replaceWithData (bytes.getData(), bytes.getSize());
    return file;
}

inline juce::File WriteWav (const juce::File& file, int channels)
{
    file.getParentDirectory().createDirectory();
    // Each channel gets 64 samples of 0.25, a little over a millisecond at 48 kHz.
    WriteWavFile (file, 48000.0, std::vector<std::vector<float>> ((size_t) channels, std::vector<float> (64, 0.25f)));
    return file;
}
} // namespace browserfix
