/*
 * Runs fuzzed files through the readers of XML text, library blocks, the effect cache, colours,
 * settings, language texts and layouts. Most targets take one path: read, stop if refused, write
 * out what was read, and require the reader to accept that output. In the block and colour targets
 * the first input byte decides whether the data passes through Resealed before it is read. The
 * language target writes its input to disk below ScratchFolder, while the layout is read from an
 * archive in memory.
 */
#include "fuzz/targets/FuzzInput.h"
#include "fuzz/targets/FuzzTargets.h"

#include "app/LanguageTextTables.h"
#include "core/UntrustedXml.h"
#include "core/Utf8Text.h"
#include "device/link/SysExUtils.h"
#include "model/catalogue/EffectCacheFile.h"
#include "model/layout/LayoutFileLoader.h"
#include "model/layout/Vort3EffectLayoutManager.h"
#include "model/library/BlockLibraryEntry.h"
#include "model/settings/ColorAssignments.h"
#include "model/settings/LanguageManager.h"
#include "model/settings/SettingsFile.h"

namespace
{
/** The input with its last byte made the XOR check byte of the rest, so that the
    fuzzer's edits reach the fields behind the check. */
juce::MemoryBlock Resealed (const uint8_t* data, size_t size)
{
    juce::MemoryBlock block (data, size);
    // Without this test size - 1 would wrap around on empty input. For bytes 01 02 FF the last one
    // becomes 01 ^ 02 = 03.
    if (size > 0)
        block[size - 1] = (char) ComputeSysExChecksum (data, (int) size - 1);
    return block;
}

void RemoveKeptAsideFiles (const juce::File& folder)
{
    for (const auto& f : folder.findChildFiles (juce::File::findFiles, false, "*.damaged*"))
        f.deleteFile();
}
} // namespace

void FuzzUntrustedXml (const uint8_t* data, size_t size)
{
    juce::String text;
    // The text is checked only once it has decoded. If either step refuses, ParseUntrustedXml has
    // to refuse the same bytes, which keeps the separate steps and the combined call in agreement.
    if (DecodeUtf8 (data, size, text).failed() || CheckUntrustedXml (text).failed())
    {
        FUZZ_CHECK (ParseUntrustedXml (data, size) == nullptr);
        return;
    }
    // What the check lets through, the framework's parser reads without complaint.
    juce::XmlDocument document (text);
    auto root = document.getDocumentElement();
    FUZZ_CHECK (root != nullptr);
    FUZZ_CHECK (document.getLastParseError().isEmpty());
    // FUZZ_CHECK does not leave the function when the installed handler returns, so a null root
    // must be caught again before it is used.
    if (root == nullptr)
        return;
    // And what the framework writes, the check lets through again.
    const auto written = root->toString();
    FUZZ_CHECK (ParseUntrustedXml (written) != nullptr);
}

void FuzzBlockFile (const uint8_t* data, size_t size)
{
    FuzzInput::Bytes in (data, size);
    const bool reseal = (in.Take() & 1) != 0;
    const auto image = reseal ? Resealed (in.Rest(), in.RestSize()) : in.RestBlock();
    BlockLibraryEntry entry;
    const int code = entry.ParseFile (image);
    // Checked before the code is turned into text, and for refusals as well as successes.
    FUZZ_CHECK (code >= BLR_OKAY && code <= BLR_EFFECT_TYPE_INCOMPATIBLE);
    juce::String text;
    entry.GetResultText (code, text);
    if (code != BLR_OKAY)
        return;
    uint16_t model = 0;
    uint8_t major = 0, minor = 0;
    entry.GetDeviceVersion (model, major, minor);
    // What the library writes of a block it read, it reads again.
    BlockLibraryEntry again;
    // The image is written as version 1 for the models that use it and as version 5 for the rest,
    // so the block's own model decides which form is read back.
    FUZZ_CHECK (again.ParseFile (entry.BuildFileImage (BlockLibraryEntry::UsesVersion1 (model) ? 1 : 5)) == BLR_OKAY);
}

void FuzzEffectCache (const uint8_t* data, size_t size)
{
    EFFECT_CACHE_CONTENT content;
    if (EffectCacheFile::Decode (data, size, content) != EffectCacheFile::READ_RESULT::OK)
        return;
    const auto written = EffectCacheFile::Encode (content.firmwareMajor, content.firmwareMinor, content.firmwareBuild,
                                                  content.groups);
    EFFECT_CACHE_CONTENT again;
    FUZZ_CHECK (EffectCacheFile::Decode (written.getData(), written.getSize(), again) == EffectCacheFile::READ_RESULT::OK);
    FUZZ_CHECK (again.groups.size() == content.groups.size());
}

void FuzzColourFile (const uint8_t* data, size_t size)
{
    FuzzInput::Bytes in (data, size);
    // Mode 0 reads a whole file as it stands, mode 1 a resealed file, and mode 2 one resealed
    // group alone. A first byte of 5 gives 5 % 3 = 2.
    const uint8_t mode = in.Take() % 3;
    if (mode == 2)
    {
        const auto group = Resealed (in.Rest(), in.RestSize());
        ColorAssignmentGroup g (0);
        g.Read (group.getData(), group.getSize());
        return;
    }
    const auto block = mode == 1 ? Resealed (in.Rest(), in.RestSize()) : in.RestBlock();
    ColorAssignments colours;
    if (! colours.Read (block))
    {
        // When the strict read refuses a block, the salvaging read must still report the full
        // number of kinds.
        FUZZ_CHECK (colours.ReadSalvaging (block) == colours.GetNumKinds());
        return;
    }
    juce::MemoryBlock written, rewritten;
    colours.Write (written);
    ColorAssignments again;
    FUZZ_CHECK (again.Read (written));
    again.Write (rewritten);
    // The second writing is compared with the first and not with the input, which may be readable
    // without having the exact form that Write produces.
    FUZZ_CHECK (rewritten == written);
}

// The settings' own start-up load is not run here: it creates the folders the file
// names, and a fuzzed file names any folder on the machine.
void FuzzSettingsFile (const uint8_t* data, size_t size)
{
    SettingsFile file ({});
    if (file.Read (data, size).failed())
        return;
    // What the settings write, they read back as it was.
    SettingsFile again ({});
    const auto written = file.Write();
    FUZZ_CHECK (again.Read (written.getData(), written.getSize()).wasOk());
    FUZZ_CHECK (again.getAllProperties() == file.getAllProperties());
}

void FuzzLanguageFile (const uint8_t* data, size_t size)
{
    const auto folder = FuzzInput::ScratchFolder().getChildFile ("language");
    folder.createDirectory();
    // Each run replaces the same file; if that fails, the manager would read an earlier input or
    // none, so the run ends.
    if (! folder.getChildFile ("english.laxml").replaceWithData (data, size))
        return;
    {
        LanguageManager language (folder);
        language.SetTextTables (kLanguageKeys, kLanguageTexts);
        juce::String text;
        // Starts at -1 so that an id below zero is tried too. A lookup may fail, but one that
        // succeeds must give some text.
        for (int id = -1; id < 256; ++id)
            if (language.LookupText (id, text))
                FUZZ_CHECK (text.isNotEmpty());
    }
    // Runs after the inner scope has destroyed the manager. Files matching *.damaged* would
    // otherwise pile up over a long run.
    RemoveKeptAsideFiles (folder);
}

void FuzzLayoutFile (const uint8_t* data, size_t size)
{
    // The entry name has to equal the one given to LoadLayoutFile below, or the input would never
    // reach the XML reader.
    FuzzInput::Archive archive (FuzzInput::StoredArchive ("layout.xml", data, size));
    if (archive.zip == nullptr)
        return;
    auto root = LoadLayoutFile (*archive.zip, "layout.xml");
    if (root == nullptr)
        return;
    Vort3EffectLayoutManager manager;
    manager.AddLayoutNameTables();
    manager.ReadEffectLayouts (*root);
}
