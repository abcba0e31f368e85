/*
 * Picks a reader by the file's extension, parses the file and hands the entries found to the sink.
 * SysEx files first pass AcceptBrowserSysEx, which names their type and weighs browse mode and
 * device model; single dumps then go straight to an Add function, while banks are split into
 * blocks that take the same path one by one. A step that fails returns without calling the sink,
 * so a bad block in a bank costs just that block. The data pointer passed to the sink is to a
 * local block, so the sink must copy what it keeps.
 */
#include "librarian/BrowserFileReader.h"

#include "content/AudioHeaderCheck.h"
#include "content/CabDump.h"
#include "content/IrFile.h"
#include "content/NamDumpCodec.h"
#include "content/NamFileReader.h"
#include "core/WavWithoutBroadcastText.h"
#include "core/SkinArchive.h"
#include "device/link/DeviceProtocol.h"
#include "device/link/SysExUtils.h"
#include "device/link/TransferMessages.h"
#include "device/presets/PresetTranslator.h"

#include <juce_audio_formats/juce_audio_formats.h>

#include <filesystem>

namespace
{
constexpr uint32_t kPlenixSampleCount = 65536;

bool IsPlenixImage (const juce::MemoryBlock& image)
{
    // The call has to succeed and also report full resolution; an image it fails on counts as not
    // Plenix.
    bool plenix = false;
    return IsCabDumpPlenix (image, plenix) && plenix;
}

void AddPresetEntry (const juce::File& file, const juce::MemoryBlock& dump, uint8_t fileModel,
                     const BrowserEntrySink& sink)
{
    PresetTranslator translator;
    if (! translator.ParsePresetDump (dump, fileModel))
        return;
    juce::String name;
    translator.GetPresetName (name);
    sink (file, name, BROWSER_KIND_PRESET, &dump, false);
}

void AddCabDumpEntry (const juce::File& file, const juce::MemoryBlock& dump, const BrowserEntrySink& sink)
{
    bool empty = false;
    // A false return drops the dump, while `empty` still lists it: an empty slot skips the name
    // lookup and appears as EMPTY.
    if (! IsCabDumpEmpty (dump, empty))
        return;
    juce::String name = "EMPTY";
    if (! empty && ! GetCabDumpName (dump, name))
        return;
    sink (file, name, IsPlenixImage (dump) ? BROWSER_KIND_PLENIX_CAB_DUMP : BROWSER_KIND_CAB_DUMP, &dump, false);
}

void AddNamDumpEntry (const juce::File& file, const juce::MemoryBlock& dump, bool fromBank,
                      const BrowserEntrySink& sink)
{
    juce::String name;
    if (! GetNamDumpName (dump, name))
        return;
    // An unnamed dump takes the name of its file, so several unnamed models from one bank show the
    // same name.
    if (name.isEmpty())
        name = file.getFileNameWithoutExtension();
    sink (file, name, BROWSER_KIND_NAM_DUMP, &dump, fromBank);
}

void ForEachBlock (const juce::MemoryBlock& image, uint8_t function, uint8_t fileModel,
                   const std::function<void (const juce::MemoryBlock&)>& each)
{
    std::vector<juce::MemoryBlock> blocks;
    SplitSysExMessages (image, function, fileModel, blocks);
    for (const auto& block : blocks)
        each (block);
}

void ReadSysExFile (const juce::File& file, const BROWSER_SCAN_SETTINGS& settings, const BrowserEntrySink& sink)
{
    juce::MemoryBlock image;
    if (! file.loadFileAsData (image))
        return;
    SYSEX_FILE_TYPE type = SYSEX_FILE_UNKNOWN;
    uint8_t fileModel = 0;
    if (! AcceptBrowserSysEx (image, settings, type, fileModel))
        return;
    switch (type)
    {
        case SYSEX_FILE_CAB:
            AddCabDumpEntry (file, image, sink);
            break;
        case SYSEX_FILE_CAB_BANK:
            // The split needs the header function that starts a dump, and full-resolution cabs use
            // another one than standard cabs. With banks switched off the file gives no entries.
            if (settings.includeBanks)
                ForEachBlock (image, IsPlenixImage (image) ? FUNC_HIGHRES_CAB_HEADER : FUNC_CAB_HEADER, fileModel,
                              [&] (const juce::MemoryBlock& b) { AddCabDumpEntry (file, b, sink); });
            break;
        case SYSEX_FILE_PRESET:
            AddPresetEntry (file, image, fileModel, sink);
            break;
        case SYSEX_FILE_PRESET_BANK:
            if (settings.includeBanks)
                ForEachBlock (image, FUNC_PRESET_HEADER, fileModel,
                              [&] (const juce::MemoryBlock& b) { AddPresetEntry (file, b, fileModel, sink); });
            break;
        case SYSEX_FILE_PRESET_BUNDLE:
        {
            uint8_t marker[2] = {};
            std::vector<juce::MemoryBlock> dumps;
            if (! ParsePresetBundleSysEx (image, fileModel, marker, dumps) || dumps.empty())
                break;
            // The first dump of a bundle is its preset and the rest are cabs: out of three dumps,
            // preset mode lists dump 0 and cab mode lists dumps 1 and 2.
            if (settings.mode == BROWSE_PRESETS)
                AddPresetEntry (file, dumps.front(), fileModel, sink);
            else if (settings.mode == BROWSE_CABS)
                for (size_t i = 1; i < dumps.size(); ++i)
                    AddCabDumpEntry (file, dumps[i], sink);
            break;
        }
        case SYSEX_FILE_NAM_MODEL:
            AddNamDumpEntry (file, image, false, sink);
            break;
        case SYSEX_FILE_NAM_MODEL_BANK:
            if (settings.includeBanks)
                ForEachBlock (image, FUNC_NAM_HEADER, fileModel,
                              [&] (const juce::MemoryBlock& b) { AddNamDumpEntry (file, b, true, sink); });
            break;
        default:
            break;
    }
}

void ReadRawIrFile (const juce::File& file, const BrowserEntrySink& sink)
{
    juce::MemoryBlock bytes;
    // A file shorter than the name field and the count after it would be read past its
    // end (issue 41): it is no .ir file.
    if (! file.loadFileAsData (bytes) || bytes.getSize() < (size_t) kMinimumIrFileBytes)
        return;
    juce::String name;
    if (! GetCabNameFromRaw (bytes, name))
        return;
    name = name.trim();
    if (name.isEmpty())
        name = "EMPTY";
    // The count alone decides the kind: 65536 gives a Plenix IR, another number such as 2048 a
    // plain one.
    const auto count = juce::ByteOrder::littleEndianInt (static_cast<const uint8_t*> (bytes.getData()) + kIrFileCountOffset);
    sink (file, name, count == kPlenixSampleCount ? BROWSER_KIND_PLENIX_RAW_IR : BROWSER_KIND_RAW_IR, &bytes, false);
}

void ReadWavFile (const juce::File& file, int wavChannels, const BrowserEntrySink& sink)
{
    // The file may go between the walk and the read: the WAV reader takes no null stream.
    auto stream = file.createInputStream();
    if (stream == nullptr || ! WavChunksFit (*stream, 2) || ! WavDataFits (*stream))
        return;
    juce::WavAudioFormat format;
    // release() gives the stream away, and the `true` has JUCE delete it when no reader can be
    // made, so it has an owner either way.
    std::unique_ptr<juce::AudioFormatReader> reader (
        format.createReaderFor (WavWithoutBroadcastText (std::move (stream)).release(), true));
    if (reader == nullptr)
        return;
    const auto name = file.getFileNameWithoutExtension();
    if (reader->numChannels == 1)
        sink (file, name, BROWSER_KIND_WAV_MONO, nullptr, false);
    else if (reader->numChannels == 2)
    {
        // For a stereo file, wavChannels 1 lists the left side, 2 the right and 3 both as separate
        // entries. Files with more than two channels give nothing. The entries carry no data, so
        // the samples have to be read from the file later.
        if (wavChannels != 2)
            sink (file, name + " (L)", BROWSER_KIND_WAV_LEFT, nullptr, false);
        if (wavChannels == 2 || wavChannels == 3)
            sink (file, name + " (R)", BROWSER_KIND_WAV_RIGHT, nullptr, false);
    }
}

void ReadNamFile (const juce::File& file, const BrowserEntrySink& sink)
{
    juce::MemoryBlock record (sizeof (NAM_MODEL_RECORD), true);
    auto& r = *static_cast<NAM_MODEL_RECORD*> (record.getData());
    // The defaults go in before the parse, so a field that the file does not set holds its default
    // rather than the zero of the new block.
    SetDefaultNamRecord (r);
    juce::MemoryBlock bytes;
    if (ReadFileBounded (file, kMaxNamFileBytes, bytes).failed() || ! ParseNamFile (bytes, r, nullptr))
        return;
    juce::String name;
    if (r.name[0] != 0)
        name = GetNamTextField (r.name).trim();
    else
    {
        name = file.getFileNameWithoutExtension();
        // The file name goes into the record as well as to the sink, so that the stored model is
        // not left without a name.
        CopyToNamTextField (name, kNamTextLength, r.name);
    }
    sink (file, name, BROWSER_KIND_NAM_FILE, &record, false);
}
} // namespace

juce::String GetBrowserFilePatterns (int mode)
{
    switch (mode)
    {
        case BROWSE_PRESETS: return "*.syx";
        case BROWSE_CABS:
        case BROWSE_PLENIX_CABS: return "*.syx;*.wav;*.ir";
        case BROWSE_NAM_MODELS: return "*.syx;*.nam";
        default: return {};
    }
}

bool AcceptBrowserSysEx (const juce::MemoryBlock& image, const BROWSER_SCAN_SETTINGS& settings, SYSEX_FILE_TYPE& type,
                         uint8_t& fileModel)
{
    fileModel = 0;
    ParseSysExHeaderModel (image, fileModel);
    type = GetSysExFileType (image);
    bool differs = false;
    switch (type)
    {
        case SYSEX_FILE_CAB:
        case SYSEX_FILE_CAB_BANK:
        {
            const bool plenix = IsPlenixImage (image);
            // The two cab modes share the file types but not the resolution: a Plenix dump in
            // BROWSE_CABS mode is refused even when the device family fits.
            const bool modeFits = (settings.mode == BROWSE_CABS && ! plenix) || (settings.mode == BROWSE_PLENIX_CABS && plenix);
            return modeFits && AreModelsInSameFamily (settings.deviceModel, fileModel, differs);
        }
        case SYSEX_FILE_PRESET:
        case SYSEX_FILE_PRESET_BANK:
            return settings.mode == BROWSE_PRESETS && AreModelsCompatible (settings.deviceModel, fileModel, differs);
        case SYSEX_FILE_PRESET_BUNDLE:
        case SYSEX_FILE_PRESET_BUNDLE_BANK:
            // Bundles pass in whatever mode, since they hold a preset and cabs together;
            // ReadSysExFile picks the dumps that suit the mode.
            return AreModelsCompatible (settings.deviceModel, fileModel, differs);
        case SYSEX_FILE_NAM_MODEL:
        case SYSEX_FILE_NAM_MODEL_BANK:
            return settings.mode == BROWSE_NAM_MODELS;
        default:
            return false;
    }
}

void ReadBrowserFile (const juce::File& file, const BROWSER_SCAN_SETTINGS& settings, const BrowserEntrySink& sink)
{
    // The walk lists dangling links, pipes and devices as files: a link leads nowhere, and
    // opening a pipe waits for a writer that never comes (issue 103).
    std::error_code error;
    // The overload with an error code returns false when the query fails, where the other one
    // would throw.
    if (! std::filesystem::is_regular_file (file.getFullPathName().toStdString(), error))
        return;
    const auto extension = file.getFileExtension().toLowerCase();
    const bool cabMode = settings.mode == BROWSE_CABS || settings.mode == BROWSE_PLENIX_CABS;
    if (extension == ".syx")
        ReadSysExFile (file, settings, sink);
    else if (extension == ".ir" && cabMode)
        ReadRawIrFile (file, sink);
    else if (extension == ".wav" && cabMode)
        ReadWavFile (file, settings.wavChannels, sink);
    else if (extension == ".nam" && settings.mode == BROWSE_NAM_MODELS)
        ReadNamFile (file, sink);
}
