// Writes the fuzzers' first inputs: small valid ones, each made by the program's own
// writers, into <folder>/<target>/.    rigwright_fuzz_seeds <folder>
#include "fuzz/targets/FuzzTargets.h"

#include "app/LanguageTextTables.h"
#include "capture/kit/Placeholders.h"
#include "content/CabData.h"
#include "content/CabDump.h"
#include "content/IrFile.h"
#include "content/NamDumpCodec.h"
#include "content/NamModelRecord.h"
#include "core/SkinArchive.h"
#include "device/link/DeviceMessages.h"
#include "device/link/ParamMessageCodec.h"
#include "device/link/SysExUtils.h"
#include "device/link/TransferMessages.h"
#include "device/emulator/Vort3EmulatorPresetBank.h"
#include "device/presets/BUNDLE_MAP.h"
#include "device/presets/PresetGrid.h"
#include "device/presets/PresetTranslatorEra3.h"
#include "model/catalogue/Vort3EffectManager.h"
#include "model/library/BlockLibraryEntry.h"
#include "model/settings/ColorAssignments.h"
#include "model/settings/LanguageManager.h"
#include "model/settings/SettingsFile.h"
#include "skin/BuiltInSkin.h"
#include "footctl/PedlLayoutFile.h"
#include "tools/setlists/flows/SongSetListFiles.h"
#include "skin/SkinTypefaceFile.h"

#include <juce_audio_formats/juce_audio_formats.h>
#include <juce_cryptography/juce_cryptography.h>

#include <cmath>
#include <cstring>
#include <iostream>

namespace
{
using Block = juce::MemoryBlock;

// Builds small inputs in memory and files each one under the fuzz target that is to read it. The
// Add...Seeds functions each serve a group of targets and share one SeedWriter, which holds the
// output folder and remembers whether anything failed. Most inputs come from encoders called here;
// formats without a writer are spelled out as literals. Many carry choice bytes in front, which
// belong to the input as much as the data does. main runs the groups in turn, then checks that
// each registered target got a folder and turns the outcome into the exit code.
class SeedWriter
{
public:
    explicit SeedWriter (const juce::File& folder) : m_folder (folder) {}

    void Add (const char* target, const Block& data)
    {
        // A misspelt or renamed target makes no folder. The failure is only noted, so the run goes
        // on and names further wrong targets too, and main still ends with 1.
        if (FindFuzzTarget (target) == nullptr)
        {
            std::cerr << "no fuzz target named " << target << std::endl;
            m_failed = true;
            return;
        }
        const auto dir = m_folder.getChildFile (target);
        dir.createDirectory();
        // The number is the count of files already there: the first seed is seed-0, the next
        // seed-1. This gives a free name as long as the folder holds an unbroken run, and a second
        // run into the same folder adds after the first instead of replacing it.
        const auto file = dir.getChildFile ("seed-" + juce::String (dir.getNumberOfChildFiles (juce::File::findFiles)));
        if (! file.replaceWithData (data.getData(), data.getSize()))
            m_failed = true;
    }

    /** The input with choice bytes in front. */
    void Add (const char* target, std::initializer_list<uint8_t> choices, const Block& data)
    {
        // The choices become plain leading bytes with no count or separator: { 4, 25, 2 } gives 04
        // 19 02 and then the data. A target that changes how many it takes needs its seeds changed
        // here as well.
        Block b;
        for (auto c : choices)
            b.append (&c, 1);
        b.append (data.getData(), data.getSize());
        Add (target, b);
    }

    bool Failed() const { return m_failed; }

private:
    juce::File m_folder;
    bool m_failed = false;
};

// The whole message, F0 included, copied so that the block outlives the message.
Block Bytes (const juce::MidiMessage& m) { return { m.getRawData(), (size_t) m.getRawDataSize() }; }
/** A message as the link targets take it: without its leading F0. */
Block Body (const juce::MidiMessage& m) { return { m.getRawData() + 1, (size_t) m.getRawDataSize() - 1 }; }

// The model the seeds are framed for: the Vortane III's own.
constexpr uint8_t kModel = 0x10;

// Takes just function and payload and leaves the framing for kModel to BuildSysExMessage, so Bytes
// and Body can treat the result like a message from any other builder.
juce::MidiMessage Frame (uint8_t function, std::initializer_list<uint8_t> payload)
{
    juce::MidiMessage m;
    std::vector<uint8_t> bytes (payload);
    BuildSysExMessage (m, function, bytes.data(), (int) bytes.size(), kModel);
    return m;
}

// One dump is three messages in fixed order. The count in the header and the XOR checksum in the
// end message are both taken from the same 40 words, and must stay so for the dump to agree with
// itself. The words run 0, 37, 74 up to 1443; from the fifth (148) on they no longer fit in seven
// bits.
std::vector<juce::MidiMessage> PresetDumpMessages()
{
    std::vector<uint16_t> words (40);
    for (size_t i = 0; i < words.size(); ++i)
        words[i] = (uint16_t) (i * 37);
    juce::MidiMessage header, data, end;
    BuildPresetDumpHeader (header, kModel, 0, 5, (int) words.size());
    BuildPresetDumpData (data, kModel, words.data(), (int) words.size());
    BuildPresetDumpEnd (end, kModel, ComputeXorChecksum16 (words.data(), (int) words.size()));
    return { header, data, end };
}

void AddLinkSeeds (SeedWriter& seeds)
{
    ParamMessageCodec codec;
    std::vector<juce::MidiMessage> messages;
    // One message object is rebuilt by each builder; push_back stores a copy before the next call
    // overwrites it.
    juce::MidiMessage m;
    codec.BuildGetParamValue (m, 62, 1);
    messages.push_back (m);
    codec.BuildParamAction (m, 62, 1, 1, 0.5f);
    messages.push_back (m);
    codec.BuildGetBlockString (m, 62, 3, 2);
    messages.push_back (m);
    codec.BuildGetGraphData (m, 58, 4);
    messages.push_back (m);
    BuildQueryFirmwareVersion (m, kModel);
    messages.push_back (m);
    BuildQueryDeviceCaps (m, kModel);
    messages.push_back (m);
    messages.push_back (Frame (0x64, { 0x0E, 0x00 }));
    messages.push_back (Frame (0x08, { 16, 33, 2, 0, 0, 0, 0 }));
    // The three dump messages bring the list to eleven.
    for (const auto& dumpMessage : PresetDumpMessages())
        messages.push_back (dumpMessage);

    Block stream, bodies;
    for (const auto& message : messages)
    {
        seeds.Add ("param_messages", Body (message));
        // The choice byte is the message's position in the vector, 0 to 10, found by pointer
        // difference. That works because the loop binds by reference and the vector does not
        // change meanwhile; a loop by value would break it.
        seeds.Add ("reply_matching", { (uint8_t) (&message - messages.data()) }, Body (message));
        // The stream keeps each leading F0, unlike the bodies collected below, so the boundaries
        // between messages can still be found in it.
        stream.append (message.getRawData(), (size_t) message.getRawDataSize());
    }
    for (const auto& dumpMessage : PresetDumpMessages())
    {
        const auto body = Body (dumpMessage);
        bodies.append (body.getData(), body.getSize());
    }
    seeds.Add ("splitters", { 0 }, stream);
    seeds.Add ("splitters", { 1 }, stream);
    seeds.Add ("transfer_messages", { 0 }, bodies);
    seeds.Add ("transfer_messages", { 8 }, bodies);
}

void AddPresetSeeds (SeedWriter& seeds)
{
    // The legacy models' templates, and the emulated device's factory presets.
    const uint8_t models[] = { 3, 5, 6, 7, 8, 10, 16, 17, 18, 20, 21 };
    // The position in the list, not the model number, goes into the choice bytes. Inserting or
    // reordering models therefore shifts the bytes of those behind, and the offsets used for the
    // translation seeds with them.
    for (uint8_t index = 0; index < std::size (models); ++index)
    {
        const auto model = models[index];
        juce::MemoryBlock packed;
        if (model >= 16)
            packed = GenerateVort3EmulatorPreset (model, 3);
        else
        {
            // A template is translated to its own model, which yields the packed form. If loading
            // or translating fails, packed stays empty and the model is passed over below.
            PresetTranslatorEra3 t ({});
            if (t.LoadTemplate (model) && t.Translate (model))
                t.GetTranslatedData (packed);
        }
        // A model that gives no preset is left out without setting the failure flag. main notices
        // only if no model at all produced a seed for the target.
        if (packed.isEmpty())
            continue;
        Block dump;
        if (! EncodeVort3EmulatorPresetDump (packed, model, 0, 3, dump))
            continue;
        seeds.Add ("preset_dump", { index, index }, dump);
        // Models from 16 up start at index 6, so the first byte counts them from 0 and the second
        // is one higher: model 16 gives { 0, 1, 1 } and model 21, at index 10, gives { 4, 5, 1 }.
        if (model >= 16)
            seeds.Add ("preset_translation", { (uint8_t) (index - 6), (uint8_t) (index - 5), 1 }, packed);
        // The grid is read back from the dump just encoded, by a fresh translator, so nothing left
        // in the one that made the template can reach it.
        PresetTranslatorEra3 parsed ({});
        PresetGrid grid;
        if (parsed.ParsePresetDump (dump, model) && parsed.GetPresetGrid (grid))
        {
            Block cells;
            grid.WriteToBlock (cells);
            seeds.Add ("preset_grid", cells);
        }
    }

    BUNDLE_MAP map;
    map.deviceId = 16;
    map.deviceMajor = 33;
    map.presetName = "Crunch";
    map.presetFile = "Crunch.syx";
    // The map holds the preset as the three framed messages back to back, the form they have in a
    // .syx file.
    const auto dump = PresetDumpMessages();
    for (const auto& message : dump)
        map.presetData.append (message.getRawData(), (size_t) message.getRawDataSize());
    auto* cab = map.cabs.add (new BUNDLE_CAB());
    cab->cabId = 62;
    cab->name = "My IR";
    cab->data = Bytes (Frame (0x7A, { 1, 2, 3, 4 }));
    // The name has to be set first, as the file name is made from it.
    cab->file = map.MakeCabFileName (cab->name);
    auto* nam = map.nams.add (new BUNDLE_NAM());
    nam->namId = 206;
    nam->name = "Tube";
    nam->data = Bytes (Frame (0x54, { 5, 6, 7 }));
    nam->file = map.MakeNamFileName (nam->name);

    Block xml;
    map.ToXml (xml);
    // The same XML serves three targets, each of which keeps its own copy.
    seeds.Add ("bundle_map", xml);
    seeds.Add ("bundle_rows", xml);
    seeds.Add ("untrusted_xml", xml);
    {
        // A map at size: its rows must come in one pass over the entries.
        BUNDLE_MAP large;
        large.CopyFrom (map);
        // The modulus repeats each file name three times: cabs/0.syx belongs to entries 0, 1000
        // and 2000. As 1000 is even, the repeats carry the same entry name too. The map thus has
        // many rows and many duplicates at once.
        for (int i = 0; i < 3000; ++i)
        {
            auto* entry = large.cabs.add (new BUNDLE_CAB());
            entry->cabId = 62;
            entry->name = i % 2 == 0 ? "EMPTY" : "Room";
            entry->data = cab->data;
            entry->file = "cabs/" + juce::String (i % 1000) + ".syx";
        }
        Block largeXml;
        large.ToXml (largeXml);
        seeds.Add ("bundle_rows", largeXml);
    }
    // Save writes to a file, so the bundle takes a detour over the disk and is read back; the
    // temporary file is removed when this object goes out of scope.
    juce::TemporaryFile bundle (".vexlBundle");
    juce::String error;
    Block archive;
    if (map.Save (bundle.getFile(), error) && bundle.getFile().loadFileAsData (archive))
        seeds.Add ("bundle", archive);
}

void AddModelSeeds (SeedWriter& seeds, juce::ZipFile& skin)
{
    BlockLibraryEntry block (12);
    block.SetName ("Hall Reverb");
    block.SetPresetName ("Ambient");
    block.SetDeviceVersion (16, 24, 5);
    // The explicit length keeps the literal's closing zero out of the data.
    block.SetBlockData (Block ("\x01\x02\x03\x04", 4), false);
    seeds.Add ("blk", { 0 }, block.BuildFileImage (5));
    seeds.Add ("blk", { 1 }, block.BuildFileImage (1));

    Vort3EffectManager catalogue;
    // Version 28.9 appears three times: here, in the WriteEffectCache call and in the cache's file
    // name below, which also carries the model. Change them together, or the file is not found
    // under that name.
    catalogue.SetFirmwareVersion (28, 9);
    catalogue.AppendValueString (62, 0xFFF0, juce::String::fromUTF8 ("Caf\xc3\xa9 4x12"));
    catalogue.AppendValueNumber (62, 0xFFF0, 1024);
    catalogue.AppendValueString (1, 0xFFFF, "Preset A");
    // Used only for a unique path, at which a folder is made. TemporaryFile can delete a file or
    // an empty folder but not a filled one, hence the deleteRecursively afterwards.
    juce::TemporaryFile cacheFolder;
    cacheFolder.getFile().createDirectory();
    if (catalogue.WriteEffectCache (cacheFolder.getFile().getFullPathName() + "/", kModel, 28, 9))
    {
        Block cache;
        cacheFolder.getFile().getChildFile ("effectDefinitions_10_28p9.cache").loadFileAsData (cache);
        seeds.Add ("cache", cache);
    }
    cacheFolder.getFile().deleteRecursively();

    ColorAssignments colours;
    colours.SetColor (0, "Crunch", 4);
    colours.SetColor (0, "Ambient Wash", 4);
    colours.SetColor (11, "My IR", 2);
    Block colourFile;
    colours.Write (colourFile);
    seeds.Add ("colour", { 0 }, colourFile);
    seeds.Add ("colour", { 1 }, colourFile);
    Block group;
    // Writes kind 0 alone, with its two names, whereas the seeds before it hold the whole file,
    // kind 11 included.
    colours.GetKind (0)->Write (group);
    seeds.Add ("colour", { 2 }, group);

    // The values cover text, a number and a flag, and one text holds several numbers.
    SettingsFile settings ({});
    settings.setValue ("MIDI_IN", "Vortane III");
    settings.setValue ("KNOB_TRACKING", 2);
    settings.setValue ("MAIN_WINDOW_STATE", "10 10 1280 932");
    settings.setValue ("SHOW_TOOLTIPS", true);
    seeds.Add ("settings", settings.Write());
    seeds.Add ("untrusted_xml", settings.Write());

    juce::TemporaryFile languageFolder;
    languageFolder.getFile().createDirectory();
    {
        // The manager lives only in this inner block, so it is gone before its file is read and
        // the folder deleted.
        LanguageManager language (languageFolder.getFile());
        language.SetTextTables (kLanguageKeys, kLanguageTexts);
        language.WriteDefaultTexts();
    }
    Block texts;
    if (languageFolder.getFile().getChildFile ("english.laxml").loadFileAsData (texts))
        seeds.Add ("language", texts);
    languageFolder.getFile().deleteRecursively();

    // The layout files the build makes; the block layouts are too large to fuzz well.
    for (const char* name : { "__amp_layout.xml", "__amp_layout_v24p00.xml" })
    {
        Block layout;
        // An entry that the skin lacks is skipped; the other name can still supply the layout
        // seeds.
        if (ReadArchiveEntry (skin, name, layout))
        {
            seeds.Add ("layout", layout);
            seeds.Add ("untrusted_xml", layout);
        }
    }
}

void AddSkinSeeds (SeedWriter& seeds, juce::ZipFile& skin)
{
    // Kept for the whole function: the same three blocks are used again as typed skin entries and
    // as the contents of the small archive at the end.
    Block components, logo, missing;
    ReadArchiveEntry (skin, "__components.xml", components);
    ReadArchiveEntry (skin, "svg/rigwright-logo.svg", logo);
    ReadArchiveEntry (skin, "missing_image_release.png", missing);
    seeds.Add ("skin_xml", components);
    seeds.Add ("untrusted_xml", components);
    seeds.Add ("svg", logo);
    seeds.Add ("png", missing);
    for (const char* name : { "png/dialog/button_up.png", "png/dialog/warning.png" })
    {
        Block png;
        if (ReadArchiveEntry (skin, name, png))
            seeds.Add ("png", png);
    }

    // The image starts out black and its left 8 by 8 half is painted orange, which gives the
    // encoder two flat areas and one sharp edge.
    juce::Image picture (juce::Image::RGB, 16, 8, true);
    picture.clear ({ 0, 0, 8, 8 }, juce::Colours::orange);
    juce::MemoryOutputStream jpeg;
    juce::JPEGImageFormat().writeImageToStream (picture, jpeg);
    seeds.Add ("jpeg", jpeg.getMemoryBlock());

    // A typeface of a few glyphs, serialised as the skin packer does.
    Block roboto;
    Block stf;
    if (ReadArchiveEntry (skin, "Fonts/Roboto-Regular.ttf", roboto))
    {
        auto typeface = juce::Typeface::createSystemTypefaceFor (roboto.getData(), roboto.getSize());
        juce::MemoryOutputStream out;
        {
            // The inner block is needed: the compressor writes its last bytes when it is
            // destroyed. Reading out before the brace closes would give a cut-off stream.
            juce::GZIPCompressorOutputStream zip (out);
            if (typeface != nullptr)
                WriteTypefaceStream (*typeface, "Roboto", 0.8f, false, false, 'A', 8, zip);
        }
        stf = out.getMemoryBlock();
        // Choice 1 goes with the compressed serialised typeface, choice 0 with the raw TrueType
        // file.
        seeds.Add ("typeface", { 1 }, stf);
        seeds.Add ("typeface", { 0 }, roboto);
    }

    // The first byte names the kind of entry: 0 PNG, 1 JPEG, 2 SVG, 3 typeface. The last block
    // stays empty if the font could not be read above.
    const std::pair<uint8_t, Block> entries[] = { { 0, missing }, { 1, jpeg.getMemoryBlock() }, { 2, logo }, { 3, stf } };
    for (const auto& [kind, data] : entries)
        seeds.Add ("skin_entries", { kind }, data);

    // A small skin: its component file, one image, one drawing.
    juce::ZipFile::Builder builder;
    // The builder takes ownership of the streams, and true makes each stream copy its block. Level
    // 9 deflates the text entries while level 0 stores the PNG, which is compressed already, so
    // the archive contains both storage methods.
    builder.addEntry (new juce::MemoryInputStream (components, true), 9, "__components.xml", {});
    builder.addEntry (new juce::MemoryInputStream (missing, true), 0, "missing_image_release.png", {});
    builder.addEntry (new juce::MemoryInputStream (logo, true), 9, "svg/rigwright-logo.svg", {});
    juce::MemoryOutputStream archive;
    builder.writeToStream (archive, nullptr);
    seeds.Add ("skin_archive", archive.getMemoryBlock());
}
void AddContentSeeds (SeedWriter& seeds)
{
    auto record = std::make_unique<NAM_MODEL_RECORD>();
    SetDefaultNamRecord (*record);
    CopyToNamTextField ("Tube", 32, record->name);
    juce::MemoryBlock namDump;
    AppendNamDump (*record, 127, 0, 0x10, namDump);
    // The model byte in front is put on by hand and equals the model passed to AppendNamDump.
    juce::MemoryBlock withModel ("\x10", 1);
    withModel.append (namDump.getData(), namDump.getSize());
    seeds.Add ("nam_dump", withModel);

    // The reader takes only NAM A2 files, which no writer of ours makes: the shape of one.
    const juce::String namFile ("{\"version\":\"0.5.4\",\"architecture\":\"SlimmableContainer\","
                                "\"config\":{\"submodels\":[{\"max_value\":0.5,\"model\":"
                                "{\"architecture\":\"WaveNet\",\"config\":{},\"weights\":[0.5,-1.0]}}]},"
                                "\"metadata\":{\"name\":\"Tube\",\"loudness\":-26.4}}");
    seeds.Add ("nam_file", Block (namFile.toRawUTF8(), namFile.getNumBytesAsUTF8()));

    // A decaying response with alternating signs: 1.0, then about -0.49, with the envelope down to
    // 0.37 at sample 64 and practically nothing at the end. The peak is the very first sample.
    std::vector<double> samples (2048);
    for (size_t i = 0; i < samples.size(); ++i)
        samples[i] = std::exp (-(double) i / 64.0) * (i % 2 == 0 ? 1.0 : -0.5);
    juce::MemoryBlock cab, cabDump;
    // The && order matters: the dump is encoded only from cab data that was made successfully. On
    // failure the seed is left out and the failure flag stays as it was.
    if (SamplesToCabData (samples.data(), (int) samples.size(), 0x80, "My IR", 2048, cab)
        && EncodeCabDump (cab, 0x10, 2, 5, cabDump))
    {
        // The same dump is filed twice and only the middle choice byte differs, 25 against 15, so
        // one input leads to two readings.
        seeds.Add ("cab_dump", { 4, 25, 2 }, cabDump);
        seeds.Add ("cab_dump", { 4, 15, 2 }, cabDump);
    }
    juce::MemoryBlock brillix, brillixDump;
    if (SamplesToCabData (samples.data(), (int) samples.size(), 0xA0, "My IR", 2048, brillix)
        && EncodeCabDump (brillix, 0x10, 2, 5, brillixDump))
        seeds.Add ("cab_dump", { 4, 25, 2 }, brillixDump);
    juce::MemoryBlock ir;
    if (WriteIrFile ("My IR", samples.data(), 301, true, ir))
        seeds.Add ("ir_file", ir);
    // Unprocessed: trimmed and made minimum phase as the user asks.
    if (WriteIrFile ("My IR", samples.data(), 301, false, ir))
        seeds.Add ("ir_file", ir);

    // Short WAVs as the framework writes them: mono 16-bit at 44.1 kHz, stereo float at 48.
    const std::pair<int, int> wavs[] = { { 1, 16 }, { 2, 32 } };
    for (const auto& [channels, bits] : wavs)
    {
        juce::AudioBuffer<float> audio (channels, 300);
        for (int c = 0; c < channels; ++c)
            for (int i = 0; i < audio.getNumSamples(); ++i)
                audio.setSample (c, i, (float) samples[(size_t) i]);
        // createWriterFor takes over the stream only when it succeeds. On a null writer it must be
        // deleted here; otherwise the writer owns it, and out may be read only while the writer
        // lives.
        auto* out = new juce::MemoryOutputStream();
        std::unique_ptr<juce::AudioFormatWriter> writer (
            juce::WavAudioFormat().createWriterFor (out, bits == 16 ? 44100.0 : 48000.0, (unsigned) channels, bits, {}, 0));
        if (writer == nullptr)
        {
            delete out;
            continue;
        }
        writer->writeFromAudioSampleBuffer (audio, 0, audio.getNumSamples());
        // The WAV header is first written before the length is known; flush goes back and fills it
        // in. Without it the copied bytes would announce too little audio.
        writer->flush();
        seeds.Add ("wav_file", Block (out->getData(), out->getDataSize()));
    }
}
void AddSetListSeeds (SeedWriter& seeds)
{
    DEVICE_INFO info;
    info.model = 0x10;
    info.major = 0x54;
    info.minor = 2;
    SONG song;
    song.id = 4;
    song.name = "Rock & Roll";
    // Sections 0 and 5 are set and those between keep their defaults, so the text has to cope with
    // gaps. The ampersand in the name tests how special characters are written.
    song.sections[0] = { "Intro", 12, 3 };
    song.sections[5] = { "Outro", 1, 0 };
    // toStdString gives UTF-8 with its length in bytes, which the block needs; a count of
    // characters would cut off accented names.
    const auto songs = WriteSongsText (info, { song }).toStdString();
    seeds.Add ("songs_file", juce::MemoryBlock (songs.data(), songs.size()));
    SETLIST setList;
    setList.id = 2;
    setList.name = "Friday";
    setList.songs[0] = 5;
    setList.songs[31] = 128;
    const auto setLists = WriteSetlistsText (info, { setList }).toStdString();
    seeds.Add ("setlist_file", juce::MemoryBlock (setLists.data(), setLists.size()));
}

void AddFootctlSeeds (SeedWriter& seeds)
{
    DEVICE_INFO info;
    info.model = 0x10;
    info.major = 33;
    info.minor = 4;
    PEDL_LAYOUT layout;
    layout.valid = 1;
    // The name holds characters that XML reserves, so the rendered text contains escapes that the
    // reader must undo.
    layout.name = "Gig & <Rehearsal>";
    layout.switches[0].tap = { 1, 4, 2, 1, "Drive", { 3, 1, 0, 0, 0, -1 }, 5, { 2, 0, 0, 0 }, { 1, 0, 0, 0 } };
    layout.switches[0].hold = { 1, 9, 0, 0, "", { 3, 0, 0, 0, 0, 0 }, 0, {}, {} };
    // Only the override is set here; tap and hold of this switch keep their defaults.
    layout.switches[4].override = 7;
    // Three sizes of file: no layout, one filled layout, and a filled one followed by a default
    // one whose valid field was never set here.
    for (const auto& layouts : { juce::Array<PEDL_LAYOUT> {}, juce::Array<PEDL_LAYOUT> { layout },
                                 juce::Array<PEDL_LAYOUT> { layout, PEDL_LAYOUT() } })
    {
        const auto text = RenderPedlLayoutXml (info, layouts).toStdString();
        seeds.Add ("pedl_layout", juce::MemoryBlock (text.data(), text.size()));
    }
}

void AddUpdaterSeeds (SeedWriter& seeds)
{
    // A preset bank of two, a NAM model and a cab, each on a second-revision device at 33.
    juce::MemoryBlock presets;
    const uint16_t words[] = { 1, 2, 3, 4 };
    // Two complete dumps, numbered 0 and 1, are joined into six messages. Both use the same four
    // words and so the same checksum; only the header differs.
    for (int number = 0; number < 2; ++number)
    {
        juce::MidiMessage header, chunk, end;
        BuildPresetDumpHeader (header, 0x10, 0, number, 4);
        BuildPresetDumpData (chunk, 0x10, words, 4);
        BuildPresetDumpEnd (end, 0x10, ComputeXorChecksum16 (words, 4));
        for (const auto* m : { &header, &chunk, &end })
            presets.append (m->getRawData(), (size_t) m->getRawDataSize());
    }
    seeds.Add ("updater_files", { 7, 4 }, presets);

    auto record = std::make_unique<NAM_MODEL_RECORD>();
    SetDefaultNamRecord (*record);
    juce::MemoryBlock nam;
    AppendNamDump (*record, 0, 0, 0x11, nam);
    seeds.Add ("updater_files", { 7, 130 }, nam);

    // 2040 samples go in although 2048 is passed as the length, so this seed covers a source
    // shorter than the cab.
    std::vector<double> samples (2040, 0.25);
    juce::MemoryBlock cab, cabDump;
    if (SamplesToCabData (samples.data(), (int) samples.size(), 0x80, "My IR", 2048, cab)
        && EncodeCabDumpWithSlotValue (cab, 0x10, 3, cabDump))
        seeds.Add ("updater_files", { 3, 0 }, cabDump);
}

void AddArchiveAndNameSeeds (SeedWriter& seeds)
{
    // A firmware archive as the updater takes it: the dump and its digest.
    const auto dump = Bytes (Frame (0x7A, { 1, 2, 3, 4 }));
    // The layout is that of a checksum file: 64 hex digits, two spaces, the file name and a line
    // feed, 73 bytes here. It is taken over the very bytes that are archived, so the two match.
    const auto digest = juce::SHA256 (dump.getData(), dump.getSize()).toHexString() + "  fw.syx\n";
    const Block digestBytes (digest.toRawUTF8(), digest.getNumBytesAsUTF8());
    seeds.Add ("firmware_archive", { 0 }, digestBytes);
    // The archive is made once with both entries at the top and once inside set/. The digest text
    // names plain fw.syx in either case, so a match by full path would fail for the second.
    for (const char* folder : { "", "set/" })
    {
        juce::ZipFile::Builder builder;
        builder.addEntry (new juce::MemoryInputStream (dump, true), 9, juce::String (folder) + "fw.syx", juce::Time());
        builder.addEntry (new juce::MemoryInputStream (digestBytes, true), 9, juce::String (folder) + "fw.syx.sha256", juce::Time());
        juce::MemoryOutputStream zip;
        builder.writeToStream (zip, nullptr);
        seeds.Add ("firmware_archive", { 1 }, zip.getMemoryBlock());
        seeds.Add ("firmware_archive", { 2 }, zip.getMemoryBlock());
    }

    // No writer of ours makes a feed; its shape, and the names the others take.
    const char* const installer = "Rigwright-III-1.16.2-linux-x86_64-installer.run";
    seeds.Add ("installer_feed", { 0 }, Block (installer, std::strlen (installer)));
    const char* const feed = "<U><VERSION major=\"1\" minor=\"16\" revision=\"2\" compatibility=\"Y\" eol=\"0\">"
                             "<URL linux=\"https://l.example/dl/rw.run\" linuxExtension=\".run\" linuxSha256=\"ab\"/>"
                             "</VERSION><RELEASENOTES url=\"/notes\"/><FIRMWARE major=\"28\" minor=\"3\"/></U>";
    seeds.Add ("installer_feed", { 1 }, Block (feed, std::strlen (feed)));
    // The second name climbs out of its folder with "..", giving the fuzzer a path to vary as well
    // as a plain name.
    for (const char* name : { "Lead 1.syx", "presets/../Crunch.syx" })
        seeds.Add ("exchange_save", Block (name, std::strlen (name)));
    for (const char* name : { "My Cab", "Amp \xe2\x82\xac 2", "Caf\xc3\xa9" })
        seeds.Add ("capture_names", Block (name, std::strlen (name)));
}

// The page reply mixes in a null where a flag belongs and a fraction for a count. The expiry in
// the other reply does not fit in 32 bits.
void AddT3kSeeds (SeedWriter& seeds)
{
    // No writer of ours makes the service's replies: their shape, and the keyring's secret.
    const char* const replies[] = {
        "{\"page\": 1, \"page_size\": 10, \"total\": 1, \"total_pages\": 1, \"data\": [{\"id\": 42, \"user\": {\"id\": 3, "
        "\"username\": \"amy\"}, \"title\": \"Warm\", \"images\": [\"https://i/x.png\"], \"is_public\": null, \"makes\": "
        "[{\"id\": 1, \"name\": \"Fender\"}], \"tags\": [\"x\"], \"models_count\": 2.5}]}",
        "{\"access_token\": \"a\", \"refresh_token\": \"r\", \"expires_at\": 1700000000000}",
    };
    // strlen leaves out the closing zero, so a reader that relied on one would be caught by the
    // fuzzer.
    for (const auto* reply : replies)
        seeds.Add ("t3k_reply", Block (reply, std::strlen (reply)));

    // What a browser sends the sign-in's loopback server, and what else might come.
    const char* const redirects[] = {
        "GET /callback?code=a%2Fb&state=x+y&tone_id=77 HTTP/1.1\r\nHost: 127.0.0.1:5000\r\nAccept: */*\r\n\r\n",
        "GET /?canceled=true&error=access_denied#frag HTTP/1.1\r\n\r\n",
        "POST /callback HTTP/1.1\r\nContent-Length: 3\r\n\r\nabc",
    };
    // Between them the requests hold a percent escape, a plus sign, a fragment, a foreign path and
    // a method with a body.
    for (const auto* redirect : redirects)
        seeds.Add ("t3k_redirect", Block (redirect, std::strlen (redirect)));
}

void AddWebSeeds (SeedWriter& seeds)
{
    // Addresses as requests, redirects and settings give them.
    const char* const addresses[] = {
        "https://api.tone3000.example/v1/tones?page=2",
        "http://127.0.0.1:8080/api/",
        "http://localhost:5/x#y",
        "https://user:pw@host.example:444/",
        "https://%C3%A9t%C3%A9.example/",
    };
    for (const auto* address : addresses)
        seeds.Add ("web_address", Block (address, std::strlen (address)));
}

// Some literals are split because a hex escape runs on over letters a to f: without the break, the
// "e" or "b" that follows would become part of the escape. The last name joins a valid four-byte
// character, an encoded surrogate (D800) and a value just past 10FFFF.
void AddFrameworkTextSeeds (SeedWriter& seeds)
{
    // Names as other systems write them: plain, accented, an old archive's GBK, an overlong form.
    const char* const names[] = {
        "Lead Tone.syx",
        "Cr\xc3\xa8me Br\xc3\xbbl\xc3\xa9" "e.syx",
        "\xc0\xb4\xd7\xd4.syx",
        "a\xc0\x80" "b",
        "\xf0\x9f\x8e\xb8 \xed\xa0\x80 \xf4\x90\x80\x80",
    };
    for (const auto* name : names)
        seeds.Add ("framework_text", Block (name, std::strlen (name)));

    // The same input read as UTF-32 and UTF-16 units: text as the framework writes it to them.
    const juce::String text (juce::CharPointer_UTF8 ("Cr\xc3\xa8me \xf0\x9f\x8e\xb8"));
    // sizeInBytes counts the terminator, so one unit is taken off. The seven characters give 28
    // bytes here and 16 as UTF-16, where the last one needs a surrogate pair. The pointers may
    // refer to storage held by text, which must outlive them.
    const auto utf32 = text.toUTF32();
    seeds.Add ("framework_text", Block (utf32.getAddress(), utf32.sizeInBytes() - sizeof (juce::juce_wchar)));
    const auto utf16 = text.toUTF16();
    seeds.Add ("framework_text", Block (utf16.getAddress(), utf16.sizeInBytes() - sizeof (*utf16.getAddress())));
}

// The first result gives its id as text, its name as a number, and three flags as "yes", 1 and
// true. The second has nothing but a file name, so absent fields are covered too.
void AddExchangeSeeds (SeedWriter& seeds)
{
    // The exchange's search replies: no writer of ours makes them either.
    const char* const replies[] = {
        "{\"totalResults\": 2, \"totalPages\": 1, \"results\": [{\"id\": \"17\", \"name\": 1234, \"author\": \"Ann\", "
        "\"timbrex\": \"yes\", \"live\": 1, \"brillix\": true, \"filename\": \"Lead 1.syx\"}, {\"filename\": \"../x\"}]}",
        "{\"totalResults\": 0, \"results\": []}",
    };
    for (const auto* reply : replies)
        seeds.Add ("sharewell_reply", Block (reply, std::strlen (reply)));
}

void AddCaptureSeeds (SeedWriter& seeds)
{
    // The markup of the tool's own texts, and outside text escaped into it.
    const char* const texts[] = {
        "Record **up to ten** captures.\n\nSee [the guide](https://www.tone3000.com/guides) or {!stop} first.",
        "{#33cc66:Trained} {~(queued)} **{#ff0000:x}**\r\n\r\nline one\nline two",
        "[a] (b) [c](d {#12345:} } ** \x02",
    };
    for (const auto* text : texts)
        seeds.Add ("formatted_text", { 0 }, Block (text, std::strlen (text)));
    // Only the inner text is escaped. The colour markup around it stays live, so the seed shows
    // escaped brackets and stars inside a real span.
    const auto escaped = ("{#ffffff:" + ncu::EscapeMarkup ("Tone *one* [x]{y}") + "} after").toStdString();
    seeds.Add ("formatted_text", { 1 }, Block (escaped.data(), escaped.size()));

    // The log mixes line feeds, carriage returns with line feeds, an empty line and the multi-byte
    // block characters of a progress bar.
    const char* const log = "Epoch 1\n\xe2\x96\x88\xe2\x96\x88\xe2\x96\x8c   \xe2\x94\x82\r\nEpoch 2\r\n\nDone: ESR 0.01\n";
    seeds.Add ("training_log", Block (log, std::strlen (log)));

    // Signals as the framework writes them: WAV mono 24-bit, WAV stereo float, AIFF mono 16-bit.
    juce::AudioBuffer<float> audio (2, 480);
    // A sine at half scale with a period of about 63 samples, the same in both channels; 480
    // samples last 10 ms at 48 kHz.
    for (int i = 0; i < audio.getNumSamples(); ++i)
        for (int c = 0; c < 2; ++c)
            audio.setSample (c, i, 0.5f * std::sin ((float) i * 0.1f));
    struct SIGNAL
    {
        bool aiff;
        int channels, bits;
    };
    for (const auto& s : { SIGNAL { false, 1, 24 }, SIGNAL { false, 2, 32 }, SIGNAL { true, 1, 16 } })
    {
        auto* out = new juce::MemoryOutputStream();
        std::unique_ptr<juce::AudioFormat> format;
        if (s.aiff)
            format = std::make_unique<juce::AiffAudioFormat>();
        else
            format = std::make_unique<juce::WavAudioFormat>();
        std::unique_ptr<juce::AudioFormatWriter> writer (format->createWriterFor (out, 48000.0, (unsigned) s.channels, s.bits, {}, 0));
        if (writer == nullptr)
        {
            delete out;
            continue;
        }
        writer->writeFromAudioSampleBuffer (audio, 0, audio.getNumSamples());
        writer->flush();
        // Copied out while the writer, which now owns the stream, is still alive. Both Add calls
        // then use the copy.
        const Block bytes (out->getData(), out->getDataSize());
        seeds.Add ("capture_audio", { 0 }, bytes);
        // The WAVs go in under both choices, the AIFF under 0 alone.
        if (! s.aiff)
            seeds.Add ("capture_audio", { 1 }, bytes);
    }
}
} // namespace

int main (int argc, char** argv)
{
    if (argc != 2)
    {
        std::cerr << "usage: rigwright_fuzz_seeds <folder>" << std::endl;
        return 2;
    }
    juce::ScopedJuceInitialiser_GUI juce;
    // A relative argument is resolved against the working directory; an absolute path is taken as
    // it stands.
    const auto folder = juce::File::getCurrentWorkingDirectory().getChildFile (juce::String::fromUTF8 (argv[1]));
    SeedWriter seeds (folder);
    auto skin = OpenBuiltInSkinArchive();
    AddLinkSeeds (seeds);
    AddPresetSeeds (seeds);
    AddModelSeeds (seeds, *skin);
    AddSkinSeeds (seeds, *skin);
    AddContentSeeds (seeds);
    AddSetListSeeds (seeds);
    AddFootctlSeeds (seeds);
    AddUpdaterSeeds (seeds);
    AddArchiveAndNameSeeds (seeds);
    AddT3kSeeds (seeds);
    AddWebSeeds (seeds);
    AddFrameworkTextSeeds (seeds);
    AddExchangeSeeds (seeds);
    AddCaptureSeeds (seeds);
    // Finds targets that no function above serves, or whose seeds were all skipped. It looks for
    // the folder only; a write that failed after the folder was made is reported by Failed below.
    // The first target without a folder ends the run.
    for (const auto& target : GetFuzzTargets())
    {
        if (! folder.getChildFile (target.name).isDirectory())
        {
            std::cerr << "no seed for " << target.name << std::endl;
            return 1;
        }
    }
    return seeds.Failed() ? 1 : 0;
}
