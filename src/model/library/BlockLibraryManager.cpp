/*
 * Keeps the block library in memory: a list of owned entries, plus a list of references that tie
 * an effect id and channel to an entry id. Files come in through a folder scan or a single import,
 * are parsed by the entry itself, checked against the supported models, translated if needed,
 * given a unique name, uuid and id, then added. Modified entries go back out to disk through
 * SaveModifiedEntries. One lock guards the shared state; it is re-entrant, so public methods call
 * each other while holding it. Set the configuration and the supported models before scanning, or
 * nothing loads.
 */
#include "model/library/BlockLibraryManager.h"

#include "core/OutsideFileName.h"
#include "device/family/BlockIds.h"
#include "model/library/LibraryAlert.h"

#include <algorithm>

namespace
{
// BuildSavePath uses these texts as folder names on disk, so a changed spelling sends new saves to
// another folder while files already saved stay where they are.
const ID_NAME kEffectTypeFolders[] = {
    { 0, nullptr }, { 1, nullptr }, { 2, "Controllers" }, { 3, nullptr }, { 4, nullptr }, { 5, nullptr },
    { 6, nullptr }, { 7, "Compressor" }, { 8, "Graphic EQ" }, { 9, "Parametric EQ" }, { 10, "Amplifier" },
    { 11, "Cabinet" }, { 12, "Reverb" }, { 13, "Delay" }, { 14, "Multi Delay" }, { 15, "Plex Delay" },
    { 16, "Chorus" }, { 17, "Flanger" }, { 18, "Rotary" }, { 19, "Phaser" }, { 20, "Wahwah" }, { 21, "Formant" },
    { 22, "Tremolo-Panner" }, { 23, "Pitch Shifter" }, { 24, "Filter" }, { 25, "Drive" }, { 26, "Enhancer" },
    { 27, nullptr }, { 28, "Mixer" }, { 29, "Feedback Send" }, { 30, "Feedback Return" }, { 31, "Synth" },
    { 32, "Vocoder" }, { 33, "Megatap Delay" }, { 34, "Crossover" }, { 35, "Gate-Expander" },
    { 36, "Ring Modulator" }, { 37, "Multiband Compressor" }, { 38, "Ten-Tap Delay" }, { 39, "Resonator" },
    { 40, "Volume-Pan" }, { 41, "Input 1" }, { 42, "Input 2" }, { 43, "Input 3" }, { 44, "Input 4" },
    { 45, "Input USB" }, { 46, "Output 1" }, { 47, "Output 2" }, { 48, "Output 3" }, { 49, "Output 4" },
    { 50, "Looper" }, { 51, "Timbrex" }, { 52, "Realtime Analyzer" }, { 53, "Scene MIDI" }, { 54, "Multiplexer" },
    { 55, "IR Player" }, { 56, "Foot Controller" }, { 57, "Preset Pedl" }, { 58, "Performance" },
    { 59, "Dynamic Distortion" }, { 60, "NAM Player" }, { -1, nullptr },
};

// Lets a name be appended directly: "/lib" becomes "/lib/", and "/lib/" is returned as it is.
juce::String WithTrailingSeparator (const juce::String& folder)
{
    return folder.endsWith (juce::File::getSeparatorString()) ? folder : folder + juce::File::getSeparatorString();
}
} // namespace

// The clock is held as a function so that SetTimeSource can replace it; until then it is the
// system time.
BlockLibraryManager::BlockLibraryManager() : m_now ([] { return juce::Time::getCurrentTime(); }) {}

BlockLibraryManager::~BlockLibraryManager() = default;

juce::String BlockLibraryManager::GetEffectTypeFolderName (int effectType)
{
    return LookupIdName (kEffectTypeFolders, effectType);
}

// Only the pointer is kept, so the configuration must outlive its use here. Folders are read from
// it on each call, so a changed path takes effect at the next one. Null turns scanning and saving
// off.
void BlockLibraryManager::SetConfiguration (const GlobalConfiguration* config)
{
    const juce::ScopedLock sl (m_lock);
    m_config = config;
}

bool BlockLibraryManager::HasConfiguration() const
{
    const juce::ScopedLock sl (m_lock);
    return m_config != nullptr;
}

// Returns a copy made under the lock, or an empty string without a configuration.
juce::String BlockLibraryManager::GetLibraryFolder() const
{
    const juce::ScopedLock sl (m_lock);
    return m_config != nullptr ? m_config->m_blocksDefsDir : juce::String();
}

juce::String BlockLibraryManager::GetContentFolder() const
{
    const juce::ScopedLock sl (m_lock);
    return m_config != nullptr ? m_config->GetContentFolder() : juce::String();
}

// The function must not be empty: SaveModifiedEntries calls it without a test, and does so with
// the lock held.
void BlockLibraryManager::SetTimeSource (std::function<juce::Time()> now)
{
    const juce::ScopedLock sl (m_lock);
    m_now = std::move (now);
}

// The table ends at the row whose model is -1; a null table adds nothing. Rows are appended, so
// several tables can be given, and for a model listed twice BaseCompatibility uses the row added
// first.
void BlockLibraryManager::AddSupportedModels (const LIBRARY_MODEL_ROW* table)
{
    const juce::ScopedLock sl (m_lock);
    for (; table != nullptr && table->model != -1; ++table)
        m_supportedModels.push_back (*table);
}

// Takes no lock of its own around the disk work and the alert; the two getters lock just for their
// own reads, so other threads are not held up while the alert is raised.
void BlockLibraryManager::CreateLibraryDirectory()
{
    if (! HasConfiguration())
        return;
    const juce::File folder (GetLibraryFolder());
    if (folder.isDirectory())
        return;
    const auto made = folder.createDirectory();
    if (made.failed())
        ShowLibraryAlert ("Library", "Unable to create Library directory: " + made.getErrorMessage() + "\n"
                                         + "Please correct the Library path in the Preferences::Workspace.");
}

// These values are stamped on entries by AddEntry. Entries already held are not restamped, and the
// compatibility check does not look here but at the supported models.
void BlockLibraryManager::SetDeviceVersion (uint16_t model, uint8_t major, uint8_t minor)
{
    const juce::ScopedLock sl (m_lock);
    m_deviceModel = model;
    m_deviceMajor = major;
    m_deviceMinor = minor;
}

bool BlockLibraryManager::IsDeviceVersion (uint16_t model, uint8_t major, uint8_t minor) const
{
    const juce::ScopedLock sl (m_lock);
    return m_deviceModel == model && m_deviceMajor == major && m_deviceMinor == minor;
}

// Tells whether a failure was reported since the last BeginLibraryScan, which clears the flag. It
// is also true when there was no folder to write the log to.
bool BlockLibraryManager::HasLogOutput() const
{
    const juce::ScopedLock sl (m_lock);
    return m_logged;
}

// Replaces a scan that is still running. The search goes through subfolders because BuildSavePath
// stores files one or more folders below the library's.
bool BlockLibraryManager::BeginLibraryScan()
{
    const juce::ScopedLock sl (m_lock);
    if (! HasConfiguration())
        return false;
    m_scan = std::make_unique<juce::RangedDirectoryIterator> (juce::File (GetLibraryFolder()), true,
                                                              juce::String ("*") + ".blk", juce::File::findFiles,
                                                              juce::File::FollowSymlinks::yes);
    m_scanStarted = false;
    m_logged = false;
    return true;
}

// Returns true when a file was handled, even if it failed to load: success is in result, and
// fileName is written only then. False means that the scan is over or was never begun.
bool BlockLibraryManager::LoadNextBlockFile (juce::String& fileName, int32_t& result)
{
    const juce::ScopedLock sl (m_lock);
    if (! HasConfiguration() || m_scan == nullptr)
        return false;
    // A new iterator already stands on the first match, so the step forward is left out on the
    // first call; otherwise that file would be skipped.
    if (m_scanStarted)
        ++(*m_scan);
    m_scanStarted = true;
    // A default-constructed iterator is the end marker, so this also covers a folder with no
    // match.
    if (*m_scan == juce::RangedDirectoryIterator())
        return false;

    const auto file = (**m_scan).getFile();
    juce::String error;
    ImportBlockFile (file.getFullPathName(), result, error);
    if (result == BLR_OKAY)
        fileName = file.getFileName();
    return true;
}

// True means that the scan ran, not that every file loaded. A bad file is logged and the loop goes
// on with the next; HasLogOutput tells afterwards whether that happened.
bool BlockLibraryManager::LoadLibrary()
{
    // Locked file by file, so the message thread is not held up for the whole scan.
    if (! BeginLibraryScan())
        return false;
    juce::String name;
    int32_t result = 0;
    while (LoadNextBlockFile (name, result))
    {
    }
    return true;
}

// Returns the new entry's id, or 0 with result and errorText filled in. Importing a path again
// replaces the entry that came from it.
uint16_t BlockLibraryManager::ImportBlockFile (const juce::String& path, int32_t& result, juce::String& errorText)
{
    const juce::ScopedLock sl (m_lock);
    result = BLR_UNABLE_TO_OPEN;
    errorText = {};

    // The old entry leaves first, or its own name and uuid would count as duplicates and the
    // reloaded one would be renamed. The file must stay, as it is read next, hence false. If the
    // load then fails, the library holds no entry for this path.
    if (auto* old = FindEntryByPath (path))
        RemoveEntryByUuid (old->GetUuid(), false);

    auto entry = std::make_unique<BlockLibraryEntry>();
    result = entry->LoadFromFile (path);
    return AddOrReport (entry, result, errorText, path);
}

uint16_t BlockLibraryManager::ImportBlockData (const juce::MemoryBlock& image, int32_t& result, juce::String& errorText)
{
    const juce::ScopedLock sl (m_lock);
    result = BLR_UNABLE_TO_OPEN;
    errorText = {};

    auto entry = std::make_unique<BlockLibraryEntry>();
    result = entry->ParseFile (image);
    return AddOrReport (entry, result, errorText, "Memory Block");
}

// Last step of both imports, called with the lock held. Adds the entry if reading succeeded; a
// failure from reading or from adding ends in the same text, prefixed with the source and logged.
uint16_t BlockLibraryManager::AddOrReport (std::unique_ptr<BlockLibraryEntry>& entry, int32_t& result,
                                           juce::String& errorText, const juce::String& source)
{
    if (result == BLR_OKAY)
    {
        const auto id = AddLoadedEntry (entry, result);
        if (id != 0 && result == BLR_OKAY)
            return id;
    }

    // The result text comes from a member method, so an object is needed even when there is no
    // entry.
    if (entry == nullptr)
        entry = std::make_unique<BlockLibraryEntry>();
    juce::String text;
    entry->GetResultText (result, text);
    errorText = source + ": " + text;
    LogLine (errorText);
    return 0;
}

// An id of -1 stands for no block of this type; AddLoadedEntry then refuses the entry.
bool BlockLibraryManager::HasBlockOfType (int32_t effectType) const
{
    return GetEffectIdOfType (effectType) != -1;
}

// The first row of the header's model decides; a model without a row is a device mismatch. The row
// holds the lowest firmware accepted: with 5.2 in the row, 5.1 is refused, while 5.2 and 6.0 pass.
// The caller must hold the lock and preset translate, which is written only when a row matches.
int BlockLibraryManager::BaseCompatibility (const LIBRARY_BLOCK_HEADER& header, bool& translate) const
{
    for (const auto& row : m_supportedModels)
    {
        if (row.model != header.model)
            continue;
        translate = row.flag != 0;
        if (header.major < row.major || (header.major == row.major && header.minor < row.minor))
            return BLR_FIRMWARE_INCOMPATIBLE;
        return BLR_OKAY;
    }
    return BLR_DEVICE_MISMATCH;
}

// The effect type plays no part in this check; a null header counts as a device mismatch.
int BlockLibraryManager::CheckBlockCompatibility (const LIBRARY_BLOCK_HEADER* header, int32_t, bool& translate)
{
    const juce::ScopedLock sl (m_lock);
    if (header == nullptr)
        return BLR_DEVICE_MISMATCH;
    return BaseCompatibility (*header, translate);
}

// Leaves the data as it is and reports success, so TranslateEntry stores the same bytes when it
// comes through here.
int BlockLibraryManager::TranslateBlockData (const DEVICE_INFO&, juce::MemoryBlock&)
{
    return BLR_OKAY;
}

// The entry is passed by reference so that a refused one stays with the caller, which still needs
// it for the error text; on success it is moved out and the caller's pointer is null. The checks
// and the translation come before the name, uuid and id, so a refused entry uses up no id.
uint16_t BlockLibraryManager::AddLoadedEntry (std::unique_ptr<BlockLibraryEntry>& entry, int32_t& result)
{
    const juce::ScopedLock sl (m_lock);
    if (entry == nullptr)
    {
        result = BLR_INVALID_FORMAT;
        return 0;
    }
    if (! HasBlockOfType (entry->GetEffectType()))
    {
        result = BLR_EFFECT_TYPE_INCOMPATIBLE;
        return 0;
    }

    uint16_t model = 0;
    uint8_t major = 0, minor = 0;
    entry->GetDeviceVersion (model, major, minor);
    const LIBRARY_BLOCK_HEADER header { model, major, minor };
    bool translate = false;
    result = CheckBlockCompatibility (&header, entry->GetEffectType(), translate);
    if (result != BLR_OKAY)
        return 0;
    if (translate)
    {
        result = TranslateEntry (*entry);
        if (result != BLR_OKAY)
            return 0;
    }

    // Names need to be unique only within one effect type. The new name is set unmarked, so
    // loading a duplicate does not by itself make the next save rewrite its file.
    juce::String unique;
    if (! IsNameUnique (entry->GetEffectType(), entry->GetName())
        && MakeUniqueName (entry->GetEffectType(), entry->GetName(), unique))
        entry->SetNameUnmarked (unique);
    if (! IsUuidUnique (entry->GetUuid()))
        entry->RenewUuid();

    // The id is read back before the move, since entry is null after it.
    entry->SetEntryId (TakeNextEntryId());
    const auto id = entry->GetEntryId();
    m_entries.push_back (std::move (entry));
    result = BLR_OKAY;
    return id;
}

// Fits an entry from another model to the connected one. It works on copies and writes back only
// once all the translating is done, so an error code leaves the entry as loaded. Settings that
// cannot be carried are no error: the entry is flagged and still joins the library.
int BlockLibraryManager::TranslateEntry (BlockLibraryEntry& entry)
{
    const juce::ScopedLock sl (m_lock);
    uint16_t model = 0;
    uint8_t major = 0, minor = 0;
    entry.GetDeviceVersion (model, major, minor);
    DEVICE_INFO header; // the entry's firmware and model, every other field zero
    header.major = major;
    header.minor = minor;
    header.model = (uint8_t) model;

    juce::MemoryBlock first;
    entry.GetBlockData (first);
    if (! TranslatesBlockData())
    {
        entry.SetBlockData (first, false);
        return BLR_OKAY;
    }

    // What cannot be carried stays as saved, marked so that it is never sent: the entry's
    // file keeps it whole.
    const int code = TranslateBlockData (header, first);
    // Once the block's settings are lost the records are not tried at all; they are flagged too,
    // provided there are some.
    if (code == BLR_SETTINGS_NOT_CARRIED)
    {
        entry.SetNotCarried (true, entry.GetNumRecords() > 0);
        return BLR_OKAY;
    }
    if (code != BLR_OKAY)
        return code;
    // Records are carried all or none. With three records of which the second cannot be carried,
    // the loop stops there, the copies are dropped, all three stay as saved and only the modifiers
    // flag is set; the translated block is stored all the same.
    std::vector<juce::MemoryBlock> records;
    bool modifiersCarried = true;
    for (int i = 0; i < entry.GetNumRecords() && modifiersCarried; ++i)
    {
        juce::MemoryBlock data (entry.GetRecord (i)->data);
        const int rc = TranslateBlockData (header, data);
        if (rc == BLR_SETTINGS_NOT_CARRIED)
            modifiersCarried = false;
        else if (rc != BLR_OKAY)
            return rc;
        records.push_back (std::move (data));
    }
    entry.SetBlockData (first, false);
    // The copies have the same indexes as the entry's records, because a completed loop pushed
    // exactly one for each.
    if (modifiersCarried)
        for (size_t i = 0; i < records.size(); ++i)
            entry.GetRecord ((int) i)->data = records[i];
    entry.SetNotCarried (false, ! modifiersCarried);
    return BLR_OKAY;
}

// Builds library folder, subfolder, name and ".blk". The subfolder is the preset name or, without
// one, the effect type's folder, so a type 12 entry goes to "Reverb". Nothing is created on disk
// here.
juce::String BlockLibraryManager::BuildSavePath (const BlockLibraryEntry& entry, const juce::String& suffix) const
{
    auto folder = entry.GetPresetName();
    if (folder.isEmpty())
        folder = GetEffectTypeFolderName (entry.GetEffectType());
    // Folders under the library's (a stamped export's is "stamp/preset"), each part cleaned:
    // a preset name of "../x" or "~" must not climb out of it.
    juce::StringArray parts;
    // Backslashes count as separators as well, so each part is cleaned alone whichever way the
    // name was written; parts that come out empty are dropped.
    for (const auto& part : juce::StringArray::fromTokens (folder.replaceCharacter ('\\', '/'), "/", {}))
        if (const auto clean = OutsideFileName (part, {}); clean.isNotEmpty())
            parts.add (clean);
    folder = parts.joinIntoString (juce::File::getSeparatorString());
    if (folder.isEmpty())
        folder = "unnamed";

    auto name = entry.GetName().trim();
    if (name.isEmpty())
        name = "unnamed";
    // Tested for empty again after cleaning, since a name of nothing but refused characters may
    // leave no text, and the file would then be called just ".blk".
    name = OutsideFileName (name, {}, 12);
    if (name.isEmpty())
        name = "unnamed";
    if (entry.GetSecondFlag())
        name << suffix;

    return WithTrailingSeparator (GetLibraryFolder()) + folder + juce::File::getSeparatorString() + name + ".blk";
}

// Renames the file along with the entry. The file is moved first and the entry changed after that,
// so when false is returned the name and path are still the old ones and refusal holds the text to
// show. An entry without a file on disk just takes the name.
bool BlockLibraryManager::RenameEntry (BlockLibraryEntry& entry, const juce::String& name, juce::String& refusal)
{
    const juce::ScopedLock sl (m_lock);
    refusal.clear();
    const juce::File file (entry.GetFilePath());
    if (entry.GetFilePath().isEmpty() || ! file.existsAsFile())
    {
        entry.SetName (name);
        return true;
    }
    // The name part of the file name changes; what follows it (a save's time stamp) stays.
    const auto cleanOf = [] (const juce::String& n) {
        const auto clean = OutsideFileName (n.trim(), {}, 12);
        return clean.isNotEmpty() ? clean : juce::String ("unnamed");
    };
    // If cleaning leaves the names alone, renaming "Lead" with file "Lead_01.blk" to "Solo" gives
    // "Solo_01.blk". A stem that does not begin with the entry's name, as when loading made it
    // "Lead(1)" but the file is "Lead.blk", has no tail to keep and becomes "Solo.blk".
    const auto stem = file.getFileNameWithoutExtension();
    const auto oldClean = cleanOf (entry.GetName());
    const auto tail = stem.startsWith (oldClean) ? stem.substring (oldClean.length()) : juce::String();
    const auto target = file.getSiblingFile (cleanOf (name) + tail + file.getFileExtension());
    // The same path means that both names clean to the same text; without this test the file would
    // be taken for a clash with itself.
    if (target != file)
    {
        if (target.exists())
        {
            refusal = "The library already holds a file named \"" + target.getFileName()
                      + "\". The entry keeps its name; choose another.";
            return false;
        }
        if (! file.moveFileTo (target))
        {
            refusal = "The file \"" + file.getFullPathName() + "\" could not be renamed. The entry keeps its name.";
            return false;
        }
        entry.SetFilePath (target.getFullPathName());
    }
    entry.SetName (name);
    return true;
}

void BlockLibraryManager::SaveModifiedEntries()
{
    const juce::ScopedLock sl (m_lock);
    if (! HasConfiguration())
        return;
    // Read once, so all files newly made by this save carry the same time stamp.
    const auto suffix = m_now().formatted ("_%Y%m%d_%H%M%S");

    for (auto& entry : m_entries)
    {
        if (! entry->IsModified())
            continue;
        // Each entry goes to its own existing file when it has one, else to a new path.
        auto path = entry->GetFilePath();
        if (path.isEmpty() || ! juce::File (path).existsAsFile())
            path = BuildSavePath (*entry, suffix);
        // A failed write leaves the entry marked, so the next save tries again.
        if (entry->WriteFile (path))
            entry->SetModified (false);
    }
}

// Ids run from 1 to 32767: 0 is the imports' failure value, and the upper limit lets an id fit the
// signed 16-bit fields of the block references. The caller must hold the lock.
uint16_t BlockLibraryManager::TakeNextEntryId()
{
    // The ids are 16-bit; past 32767 the count starts over, skipping ids still in use.
    for (;;)
    {
        if (m_nextEntryId <= 0)
            m_nextEntryId = 1;
        const auto id = (uint16_t) m_nextEntryId;
        m_nextEntryId = (int16_t) (m_nextEntryId == 32767 ? 1 : m_nextEntryId + 1);
        if (FindEntryById (id) == nullptr)
            return id;
    }
}

// Takes ownership and returns a plain pointer, which stays good while the list grows but not after
// the entry is removed. Unlike AddLoadedEntry it makes no compatibility check and does not make
// the name or uuid unique.
BlockLibraryEntry* BlockLibraryManager::AddEntry (std::unique_ptr<BlockLibraryEntry> entry, bool markModified,
                                                  bool stampDevice)
{
    const juce::ScopedLock sl (m_lock);
    if (entry == nullptr)
        return nullptr;
    if (stampDevice)
        entry->SetDeviceVersion (m_deviceModel, m_deviceMajor, m_deviceMinor);
    if (markModified)
        entry->SetModified (true);
    entry->SetEntryId (TakeNextEntryId());
    m_entries.push_back (std::move (entry));
    return m_entries.back().get();
}

// The entry starts out modified, so the next save writes it, and with the flag that adds the time
// stamp to its file name. Effect type 0 gives null.
BlockLibraryEntry* BlockLibraryManager::CreateEntry (int32_t effectType)
{
    const juce::ScopedLock sl (m_lock);
    if (effectType == 0)
        return nullptr;
    auto entry = std::make_unique<BlockLibraryEntry> (effectType);
    entry->SetSecondFlag (true);
    return AddEntry (std::move (entry), true, true);
}

int BlockLibraryManager::GetNumEntries() const
{
    const juce::ScopedLock sl (m_lock);
    return (int) m_entries.size();
}

// The lock ends with the call, so the pointer is good only until the entry is removed. An index
// out of range gives null.
BlockLibraryEntry* BlockLibraryManager::GetEntry (int index) const
{
    const juce::ScopedLock sl (m_lock);
    return index >= 0 && index < (int) m_entries.size() ? m_entries[(size_t) index].get() : nullptr;
}

// Takes no lock; callers hold it, as the index is valid only until the list changes.
int BlockLibraryManager::FindEntryIndex (const juce::Uuid& uuid) const
{
    for (size_t i = 0; i < m_entries.size(); ++i)
        if (m_entries[i]->GetUuid() == uuid)
            return (int) i;
    return -1;
}

BlockLibraryEntry* BlockLibraryManager::FindEntryByUuid (const juce::Uuid& uuid) const
{
    const juce::ScopedLock sl (m_lock);
    const int i = FindEntryIndex (uuid);
    return i >= 0 ? m_entries[(size_t) i].get() : nullptr;
}

BlockLibraryEntry* BlockLibraryManager::FindEntryById (uint16_t entryId) const
{
    const juce::ScopedLock sl (m_lock);
    for (const auto& e : m_entries)
        if (e->GetEntryId() == entryId)
            return e.get();
    return nullptr;
}

BlockLibraryEntry* BlockLibraryManager::FindEntryByName (int32_t effectType, const juce::String& name) const
{
    const juce::ScopedLock sl (m_lock);
    for (const auto& e : m_entries)
        if (e->GetEffectType() == effectType && e->GetName() == name)
            return e.get();
    return nullptr;
}

// Compares the text of the paths, so two spellings of one file do not match.
BlockLibraryEntry* BlockLibraryManager::FindEntryByPath (const juce::String& path) const
{
    const juce::ScopedLock sl (m_lock);
    for (const auto& e : m_entries)
        if (e->GetFilePath() == path)
            return e.get();
    return nullptr;
}

// The comparison is exact and case-sensitive: "Lead" and "lead" count as two names.
bool BlockLibraryManager::IsNameUnique (int32_t effectType, const juce::String& name) const
{
    return FindEntryByName (effectType, name) == nullptr;
}

bool BlockLibraryManager::IsUuidUnique (const juce::Uuid& uuid) const
{
    return FindEntryByUuid (uuid) == nullptr;
}

// Tries "Lead(1)", "Lead(2)" and so on until one is free. A number already in the name is not
// read, so a taken "Lead(1)" becomes "Lead(1)(1)".
bool BlockLibraryManager::MakeUniqueName (int32_t effectType, const juce::String& name, juce::String& out) const
{
    const juce::ScopedLock sl (m_lock);
    // The limit is one below the largest int, so the last increment cannot overflow.
    for (int n = 1; n <= 2147483646; ++n)
    {
        const auto candidate = name + "(" + juce::String (n) + ")";
        if (IsNameUnique (effectType, candidate))
        {
            out = candidate;
            return true;
        }
    }
    return false;
}

// Adds to the array without clearing it. The return value tells whether the library has entries,
// not whether a type was added.
bool BlockLibraryManager::GetEffectTypes (juce::Array<int32_t>& types) const
{
    const juce::ScopedLock sl (m_lock);
    for (const auto& e : m_entries)
        types.addIfNotAlreadyThere (e->GetEffectType());
    return ! m_entries.empty();
}

// Appends the uuids in natural order without regard to case, so "Clean 2" comes before "Clean 10".
// Each entry is inserted at its sorted place, and the library's own order is untouched.
bool BlockLibraryManager::GetEntriesOfType (int32_t effectType, juce::Array<juce::Uuid>& uuids) const
{
    const juce::ScopedLock sl (m_lock);
    std::vector<const BlockLibraryEntry*> sorted;
    for (const auto& e : m_entries)
    {
        if (e->GetEffectType() != effectType)
            continue;
        // Equal names go after the ones already placed.
        auto at = std::upper_bound (sorted.begin(), sorted.end(), e.get(),
                                    [] (const BlockLibraryEntry* a, const BlockLibraryEntry* b)
                                    { return a->GetName().compareNatural (b->GetName(), false) < 0; });
        sorted.insert (at, e.get());
    }
    for (const auto* e : sorted)
        uuids.add (e->GetUuid());
    return ! sorted.empty();
}

// A file that cannot be deleted raises an alert, but the entry leaves the library all the same and
// true is returned. False means that the uuid was not found.
bool BlockLibraryManager::RemoveEntryByUuid (const juce::Uuid& uuid, bool deleteFile)
{
    const juce::ScopedLock sl (m_lock);
    const int i = FindEntryIndex (uuid);
    if (i < 0)
        return false;

    const auto path = m_entries[(size_t) i]->GetFilePath();
    if (deleteFile && path.isNotEmpty())
    {
        const juce::File file (path);
        if (file.exists() && ! file.deleteFile())
            ShowLibraryAlert ("Library", "Failed deleting file:" + path
                                             + juce::String::formatted ("\n\nwriteAccess(%d), hidden(%d).",
                                                                        file.hasWriteAccess() ? 1 : 0,
                                                                        file.isHidden() ? 1 : 0));
    }
    m_entries.erase (m_entries.begin() + i);
    return true;
}

bool BlockLibraryManager::RemoveEntryById (uint16_t entryId, bool deleteFile)
{
    const juce::ScopedLock sl (m_lock);
    auto* e = FindEntryById (entryId);
    // The uuid passed on lives inside the entry about to be erased, so RemoveEntryByUuid must not
    // read it after the erase.
    return e != nullptr && RemoveEntryByUuid (e->GetUuid(), deleteFile);
}

// Ids start over at 1, so an old id may come to mean a new entry. The block references are left as
// they are; ClearBlockRefs empties those.
void BlockLibraryManager::ClearEntries()
{
    const juce::ScopedLock sl (m_lock);
    m_entries.clear();
    m_nextEntryId = 1;
}

// Called with the lock held. The logger is made at the first line written and then kept, so the
// log stays in the folder configured at that moment.
void BlockLibraryManager::LogLine (const juce::String& line)
{
    m_logged = true;
    if (! HasConfiguration())
        return; // no Library folder to put the log in
    if (m_log == nullptr)
    {
        const auto file = juce::File (WithTrailingSeparator (GetLibraryFolder()) + "block_library" + ".log");
        m_log = std::make_unique<juce::FileLogger> (file, juce::String(), 131072);
    }
    m_log->logMessage (line);
}

// A negative channel stands for the whole block and replaces all references of the effect; a
// channel of 0 or more replaces its own and the one at -1. With channels 0 and 1 set, setting -1
// leaves one reference; setting 1 after that leaves just channel 1. The new reference counts as
// unchanged.
void BlockLibraryManager::SetBlockRef (int16_t effectId, int32_t channel, int16_t entryId)
{
    const juce::ScopedLock sl (m_lock);
    // Erasing one match is enough: replacing before adding keeps each pair of effect and channel
    // single.
    auto eraseFirst = [this] (int16_t id, int32_t ch)
    {
        auto it = std::find_if (m_blockRefs.begin(), m_blockRefs.end(),
                                [&] (const LIBRARY_BLOCK_REF& r) { return r.effectId == id && r.channel == ch; });
        if (it != m_blockRefs.end())
            m_blockRefs.erase (it);
    };
    if (channel < 0)
        RemoveBlockRefs (effectId);
    else
    {
        eraseFirst (effectId, channel);
        eraseFirst (effectId, -1);
    }
    m_blockRefs.push_back ({ effectId, channel, entryId, true });
}

void BlockLibraryManager::RemoveBlockRef (int16_t effectId, int32_t channel)
{
    const juce::ScopedLock sl (m_lock);
    auto it = std::find_if (m_blockRefs.begin(), m_blockRefs.end(), [&] (const LIBRARY_BLOCK_REF& r)
                            { return r.effectId == effectId && r.channel == channel; });
    if (it != m_blockRefs.end())
        m_blockRefs.erase (it);
}

void BlockLibraryManager::RemoveBlockRefs (int16_t effectId)
{
    const juce::ScopedLock sl (m_lock);
    std::erase_if (m_blockRefs, [&] (const LIBRARY_BLOCK_REF& r) { return r.effectId == effectId; });
}

// Removing an entry does not touch the references; this drops those that hold its id.
void BlockLibraryManager::RemoveBlockRefsOfEntry (int16_t entryId)
{
    const juce::ScopedLock sl (m_lock);
    std::erase_if (m_blockRefs, [&] (const LIBRARY_BLOCK_REF& r) { return r.entryId == entryId; });
}

void BlockLibraryManager::ClearBlockRefs()
{
    const juce::ScopedLock sl (m_lock);
    m_blockRefs.clear();
}

// An entry can be referenced from several places; the reference set earliest is returned. Without
// one, effectId and channel are left as they were.
bool BlockLibraryManager::FindBlockRef (int16_t entryId, int16_t& effectId, int32_t& channel) const
{
    const juce::ScopedLock sl (m_lock);
    for (const auto& r : m_blockRefs)
        if (r.entryId == entryId)
        {
            effectId = r.effectId;
            channel = r.channel;
            return true;
        }
    return false;
}

// The channel must match exactly: a reference set for the whole block is found with -1, not with
// channel 2. As entry ids start at 1, the -1 for no reference cannot be mistaken for one.
int32_t BlockLibraryManager::GetBlockRefEntry (int16_t effectId, int32_t channel) const
{
    const juce::ScopedLock sl (m_lock);
    for (const auto& r : m_blockRefs)
        if (r.effectId == effectId && r.channel == channel)
            return r.entryId;
    return -1;
}

bool BlockLibraryManager::IsBlockRefUnchanged (int16_t effectId, int32_t channel) const
{
    const juce::ScopedLock sl (m_lock);
    for (const auto& r : m_blockRefs)
        if (r.effectId == effectId && r.channel == channel)
            return r.unchanged;
    return false;
}

// Looks at the first reference to the entry. False means either changed or not referenced at all;
// FindBlockRef tells the two apart.
bool BlockLibraryManager::IsEntryRefUnchanged (int16_t entryId) const
{
    const juce::ScopedLock sl (m_lock);
    for (const auto& r : m_blockRefs)
        if (r.entryId == entryId)
            return r.unchanged;
    return false;
}

// Returns whether a reference was there to mark, not whether its state differed before.
bool BlockLibraryManager::MarkBlockRefChanged (int16_t effectId, int32_t channel)
{
    const juce::ScopedLock sl (m_lock);
    for (auto& r : m_blockRefs)
        if (r.effectId == effectId && r.channel == channel)
        {
            r.unchanged = false;
            return true;
        }
    return false;
}

bool BlockLibraryManager::MarkBlockRefUnchanged (int16_t effectId, int32_t channel)
{
    const juce::ScopedLock sl (m_lock);
    for (auto& r : m_blockRefs)
        if (r.effectId == effectId && r.channel == channel)
        {
            r.unchanged = true;
            return true;
        }
    return false;
}

bool BlockLibraryManager::MarkEntryRefChanged (int16_t entryId)
{
    const juce::ScopedLock sl (m_lock);
    for (auto& r : m_blockRefs)
        if (r.entryId == entryId)
        {
            r.unchanged = false;
            return true;
        }
    return false;
}

int BlockLibraryManager::GetNumBlockRefs() const
{
    const juce::ScopedLock sl (m_lock);
    return (int) m_blockRefs.size();
}

// Returns a copy, so changing it does not alter the list; an index out of range gives a
// default-made reference.
LIBRARY_BLOCK_REF BlockLibraryManager::GetBlockRef (int index) const
{
    const juce::ScopedLock sl (m_lock);
    return index >= 0 && index < (int) m_blockRefs.size() ? m_blockRefs[(size_t) index] : LIBRARY_BLOCK_REF();
}
