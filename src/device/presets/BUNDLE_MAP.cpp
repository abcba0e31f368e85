/*
 * Reads a preset bundle from a ZIP archive into memory, checks it, and writes one back. Loading
 * goes from the map entry through ParseXml, which fills the member lists, to ReadBundle, which
 * fetches each member's bytes by the name the map gave and tests them as SysEx. A failed load
 * leaves the map cleared, so a caller sees a whole bundle or an empty one. Saving runs the other
 * way: ToXml describes the members that have data, then Save stores the map, the preset and the
 * files not flagged as shared. Those flags must be current before Save, which MarkSharedFiles
 * takes care of.
 */
#include "device/presets/BUNDLE_MAP.h"

#include "device/link/SysExUtils.h"
#include "core/GeneralHelpers.h"
#include "core/SafeFileWrite.h"
#include "core/UntrustedArchive.h"
#include "core/UntrustedXml.h"

#include <unordered_map>
#include <unordered_set>

namespace
{
const char* const kMapEntry = ".bundle";

// An empty member is kept apart from a missing one because ReadBundle words the two errors
// differently, and because only a missing cab can stand for an empty slot.
enum class READ_RESULT { ok, missing, unreadable, empty, tooLarge };

/** The archive's members by exact name (the first of a repeated name, as the archive
    itself finds it). A map may name thousands of members: each is found at once
    rather than by walking the whole archive. */
class MemberIndex
{
public:
    // Keeps a reference to the archive, so the archive has to outlive the index. The entry numbers
    // are taken once here and hold only while the archive's entry list stays as it is.
    explicit MemberIndex (juce::ZipFile& zip) : m_zip (zip)
    {
        for (int i = 0; i < zip.getNumEntries(); ++i)
            if (auto* entry = zip.getEntry (i))
                m_indexes.emplace (entry->filename, i);
    }

    juce::ZipFile& GetArchive() const { return m_zip; }

    // The match is exact and case-sensitive; -1 means the archive has no such member, which
    // ReadEntry reports as missing.
    int Find (const juce::String& name) const
    {
        const auto found = m_indexes.find (name);
        return found != m_indexes.end() ? found->second : -1;
    }

private:
    juce::ZipFile& m_zip;
    std::unordered_map<juce::String, int> m_indexes;
};

// Reads one archive member with a hard size cap, so a crafted archive cannot make us
// inflate gigabytes.
READ_RESULT ReadEntry (const MemberIndex& members, const juce::String& name, size_t limit, juce::MemoryBlock& out)
{
    // Emptied first, so a missing or unreadable member cannot leave the bytes of an earlier read
    // in the caller's block.
    out.reset();
    const int index = name.isEmpty() ? -1 : members.Find (name);
    if (index < 0)
        return READ_RESULT::missing;
    std::unique_ptr<juce::InputStream> in (members.GetArchive().createStreamForEntry (index));
    if (in == nullptr)
        return READ_RESULT::unreadable;
    juce::MemoryOutputStream sink (out, false);
    // One byte more than the limit is asked for, which tells a member of exactly the limit from a
    // longer one. With the map's 1048576 bytes, a copy of 1048576 passes and a copy of 1048577 is
    // too large, however much more the member would inflate to.
    const auto copied = sink.writeFromInputStream (*in, (juce::int64) limit + 1);
    // The stream grows its block ahead of need; the flush trims it to the bytes really written.
    sink.flush();
    if (copied < 0)
        return READ_RESULT::unreadable;
    if ((size_t) copied > limit)
        return READ_RESULT::tooLarge;
    out.setSize ((size_t) copied);
    return copied == 0 ? READ_RESULT::empty : READ_RESULT::ok;
}

// Strips path separators too, so it is given the bare file name and the folder is put in front
// afterwards. The ".syx" goes in with the name because shortening an overlong name keeps the
// extension.
juce::String Legal (const juce::String& name)
{
    return juce::File::createLegalFileName (name);
}

// Tries the plain name first, then random hex suffixes until no entry of the list has the name:
// "Room" gives "cabs/Room.syx", or something like "cabs/Room-3fa91c.syx" when that is taken. The
// name is not reserved, so it must be stored in an entry's file before the next one is asked for.
template <typename ENTRY>
juce::String UniqueName (const juce::OwnedArray<ENTRY>& list, const juce::String& folder, const juce::String& base)
{
    auto used = [&list] (const juce::String& f)
    {
        for (auto* e : list)
            if (e->file == f)
                return true;
        return false;
    };
    juce::String file = folder + Legal (base + ".syx");
    while (used (file))
        file = folder + Legal (base + "-" + juce::String::toHexString ((int) juce::Random::getSystemRandom().nextInt()) + ".syx");
    return file;
}

// The builder owns the stream and reads it only when the archive is written. The stream therefore
// keeps its own copy of the data, and the caller's block may go away before then. 9 is the
// strongest compression level.
void AddEntry (juce::ZipFile::Builder& zip, const juce::MemoryBlock& data, const juce::String& name, juce::Time when)
{
    zip.addEntry (new juce::MemoryInputStream (data, true), 9, name, when);
}
} // namespace

// Puts each field back to its default. The lists own their entries, so pointers got from FindCab
// or FindNam dangle after this.
void BUNDLE_MAP::Clear()
{
    version = 2;
    deviceId = deviceMajor = deviceMinor = presetLocation = 0;
    presetName = {};
    presetFile = {};
    presetData.reset();
    importPreset = false;
    cabs.clear();
    nams.clear();
}

// The class cannot be copied by assignment, so this clones it: each cab and NAM entry is
// duplicated with its data and flags, and the two maps share nothing afterwards. A field added to
// the struct has to be added here and in Clear as well.
void BUNDLE_MAP::CopyFrom (const BUNDLE_MAP& other)
{
    // Without this test, copying a map onto itself would clear the source before anything was read
    // from it.
    if (&other == this)
        return;
    Clear();
    version = other.version;
    deviceId = other.deviceId;
    deviceMajor = other.deviceMajor;
    deviceMinor = other.deviceMinor;
    presetLocation = other.presetLocation;
    presetName = other.presetName;
    presetFile = other.presetFile;
    presetData = other.presetData;
    importPreset = other.importPreset;
    for (auto* c : other.cabs)
        cabs.add (new BUNDLE_CAB (*c));
    for (auto* n : other.nams)
        nams.add (new BUNDLE_NAM (*n));
}

// Appends to the lists and leaves fields alone whose element is absent, so it expects a cleared
// map. Absent attributes read as 0 or as an empty string. No member data is touched here;
// ReadBundle fetches it later through the file names.
bool BUNDLE_MAP::ParseXml (const juce::XmlElement& root, juce::String& error)
{
    // A map without the attribute reads as version 0 and is refused with the other unknown
    // versions.
    const int v = root.getIntAttribute ("version");
    if (v != 1 && v != 2)
    {
        error = "Bundle map contains invalid version number";
        return false;
    }
    version = v;
    if (auto* device = FirstChildTagged (root, "Device"))
    {
        deviceId = device->getIntAttribute ("deviceId");
        deviceMajor = device->getIntAttribute ("deviceMajor");
        deviceMinor = device->getIntAttribute ("deviceMinor");
    }
    if (auto* preset = FirstChildTagged (root, "Preset"))
    {
        presetLocation = preset->getIntAttribute ("Location");
        presetName = preset->getStringAttribute ("Name");
        presetFile = preset->getStringAttribute ("File");
    }
    for (auto* e : ChildrenTagged (root, "CabData"))
    {
        auto* cab = cabs.add (new BUNDLE_CAB());
        cab->cabId = e->getIntAttribute ("CabID");
        cab->channel = e->getIntAttribute ("Channel");
        cab->slotIndex = e->getIntAttribute ("SlotIndex");
        cab->bank = e->getIntAttribute ("Bank");
        cab->number = e->getIntAttribute ("Number");
        cab->name = e->getStringAttribute ("Name");
        cab->file = e->getStringAttribute ("File");
    }
    std::unordered_set<juce::String> namFiles;
    for (auto* e : ChildrenTagged (root, "NamData"))
    {
        auto* nam = new BUNDLE_NAM();
        nam->namId = e->getIntAttribute ("NamID");
        nam->channel = e->getIntAttribute ("Channel");
        nam->slot = e->getIntAttribute ("Slot");
        nam->name = e->getStringAttribute ("Name");
        nam->file = e->getStringAttribute ("File");
        // The insert fails for a name already seen, so of three entries naming "nam/A.syx" the
        // first stays unshared and the other two are shared. MarkShared also looks at the data,
        // but none has been read yet at this point.
        nam->shared = ! namFiles.insert (nam->file).second;
        nams.add (nam);
    }
    return true;
}

// Walks the block message by message. Each must begin right where the one before ended, so stray
// bytes between or after messages make the whole block fail, and so does an empty block.
bool BUNDLE_MAP::IsIntactSysEx (const juce::MemoryBlock& data)
{
    const auto* d = static_cast<const uint8_t*> (data.getData());
    const size_t size = data.getSize();
    size_t at = 0;
    while (at < size)
    {
        uint8_t model = 0;
        if (size - at < 8 || ! ParseSysExHeaderModel (d + at, (int) (size - at), model))
            return false;
        size_t end = at + 1;
        // Bytes inside a SysEx message are below 0x80, so the scan stops at the end mark 0xF7 or
        // at the first other byte with its high bit set. Reaching the end of the data, or a byte
        // other than 0xF7, means the message is cut off or damaged.
        while (end < size && d[end] != 0xF7 && d[end] < 0x80)
            ++end;
        if (end >= size || d[end] != 0xF7)
            return false;
        // The checksum is the byte before 0xF7 and covers everything ahead of it, the start byte
        // included. In a 10-byte message at offset 0, end is 9, d[8] is the checksum and the first
        // 8 bytes are summed.
        if (d[end - 1] != ComputeSysExChecksum (d + at, (int) (end - 1 - at)))
            return false;
        at = end + 1;
    }
    return size > 0;
}

// Handles only the ways a file can fail to open, clearing the map each time as the archive
// overload does, and leaves the reading to that overload.
bool BUNDLE_MAP::Load (const juce::File& path, juce::String& error)
{
    if (! path.existsAsFile())
    {
        Clear();
        error = "File does not exist";
        return false;
    }
    const auto archive = OpenUntrustedArchive (path);
    if (archive == nullptr)
    {
        Clear();
        error = "Unable to read bundle file";
        return false;
    }
    return Load (*archive, error);
}

bool BUNDLE_MAP::Load (juce::ZipFile& archive, juce::String& error)
{
    // Nothing of a bundle that fails is kept: a half-read map could pass for a whole one.
    Clear();
    if (ReadBundle (archive, error))
        return true;
    Clear();
    return false;
}

// Order matters: the map supplies the file names, so it is parsed before a member is read. It
// stops at the first problem with one message in error and may leave the map half filled, which is
// why Load clears it on failure.
bool BUNDLE_MAP::ReadBundle (juce::ZipFile& zip, juce::String& error)
{
    const MemberIndex members (zip);

    juce::MemoryBlock mapBytes;
    switch (ReadEntry (members, kMapEntry, kMaxMapBytes, mapBytes))
    {
        case READ_RESULT::missing: error = "Bundle map file not found"; return false;
        case READ_RESULT::unreadable: error = "Unable to read bundle map file"; return false;
        case READ_RESULT::empty: error = "Unable to read bundle map file - file contained zero bytes"; return false;
        case READ_RESULT::tooLarge: error = "Unable to read bundle map file - file too large"; return false;
        case READ_RESULT::ok: break;
    }
    juce::String why;
    const auto root = ParseUntrustedXml (mapBytes, &why);
    if (root == nullptr)
    {
        error = "Unable to read bundle map file - " + why;
        return false;
    }
    if (! ParseXml (*root, error))
        return false;

    switch (ReadEntry (members, presetFile, kMaxMemberBytes, presetData))
    {
        case READ_RESULT::missing: error = "Preset file not found"; return false;
        case READ_RESULT::unreadable: error = "Unable to read preset file"; return false;
        case READ_RESULT::empty: error = "Unable to read preset file - file contained zero bytes"; return false;
        case READ_RESULT::tooLarge: error = "Unable to read preset file - file too large"; return false;
        case READ_RESULT::ok: break;
    }
    if (! IsIntactSysEx (presetData))
    {
        error = "Preset file is damaged";
        return false;
    }

    // A map may name one big member many times; the whole load has one budget.
    size_t total = presetData.getSize();
    // Adds the block to the running total as well as testing it, so it is called once per member.
    // With a 1 MB preset and 16 MB cabs, seven cabs make 113 MB and pass, while the eighth makes
    // 129 MB and fails; exactly 128 MB still passes.
    auto overBudget = [&total, &error] (const juce::MemoryBlock& data)
    {
        total += data.getSize();
        if (total <= kMaxBundleBytes)
            return false;
        error = "Bundle is too large";
        return true;
    };

    for (auto* cab : cabs)
    {
        const auto got = ReadEntry (members, cab->file, kMaxMemberBytes, cab->data);
        if (overBudget (cab->data))
            return false;
        // An empty cab slot may be named in the map without having a file in the archive. Only
        // that pairing is accepted: under another name a missing file is an error, and a file that
        // is present is read and checked like the rest.
        if (got == READ_RESULT::missing && (cab->name == "EMPTY" || cab->name == "<EMPTY>"))
        {
            cab->data.setSize (kEmptyCabBytes);
            cab->data.fillWith (0xFF);
            cab->name = "<EMPTY>";
            // The IR's name sits in its first 32 bytes, space-padded.
            const juce::String padded = cab->name.paddedRight (' ', 32);
            // Copies 32 characters and a terminating zero, which lands on byte 32; the next line
            // puts the 0xFF filler back there.
            padded.copyToUTF8 (static_cast<char*> (cab->data.getData()), 33);
            static_cast<uint8_t*> (cab->data.getData())[32] = 0xFF;
            // The filler is not SysEx, so it has to skip the intact test below, which would reject
            // it.
            continue;
        }
        switch (got)
        {
            case READ_RESULT::missing: error = "Cab file not found: " + cab->file; return false;
            case READ_RESULT::unreadable: error = "Unable to read cab file: " + cab->file; return false;
            case READ_RESULT::empty: error = "Unable to read cab file - file contained zero bytes: " + cab->file; return false;
            case READ_RESULT::tooLarge: error = "Unable to read cab file - file too large: " + cab->file; return false;
            case READ_RESULT::ok: break;
        }
        if (! IsIntactSysEx (cab->data))
        {
            error = "Cab file is damaged: " + cab->file;
            return false;
        }
    }

    // NAM models go through the same steps as cabs but have no empty placeholder, so a missing
    // file ends the load.
    for (auto* nam : nams)
    {
        const auto got = ReadEntry (members, nam->file, kMaxMemberBytes, nam->data);
        if (overBudget (nam->data))
            return false;
        switch (got)
        {
            case READ_RESULT::missing: error = "NAM file not found: " + nam->file; return false;
            case READ_RESULT::unreadable: error = "Unable to read NAM file: " + nam->file; return false;
            case READ_RESULT::empty: error = "Unable to read NAM file - file contained zero bytes: " + nam->file; return false;
            case READ_RESULT::tooLarge: error = "Unable to read NAM file - file too large: " + nam->file; return false;
            case READ_RESULT::ok: break;
        }
        if (! IsIntactSysEx (nam->data))
        {
            error = "NAM file is damaged: " + nam->file;
            return false;
        }
    }
    return true;
}

// Also changes the object: version becomes 2 when at least one NAM entry has data and 1 otherwise,
// whatever was loaded before.
bool BUNDLE_MAP::ToXml (juce::MemoryBlock& out)
{
    bool anyNam = false;
    for (auto* n : nams)
        anyNam = anyNam || n->data.getSize() > 0;
    version = anyNam ? 2 : 1;

    juce::XmlElement root ("Bundle-Map");
    root.setAttribute ("version", version);
    auto* device = root.createNewChildElement ("Device");
    // Written as an unsigned 16-bit number, so an id held as -1 goes out as 65535 and is read back
    // as 65535.
    device->setAttribute ("deviceId", (int) (uint16_t) deviceId);
    device->setAttribute ("deviceMajor", deviceMajor);
    device->setAttribute ("deviceMinor", deviceMinor);
    auto* preset = root.createNewChildElement ("Preset");
    preset->setAttribute ("Location", presetLocation);
    preset->setAttribute ("Name", presetName);
    preset->setAttribute ("File", presetFile);
    for (auto* c : cabs)
    {
        // Save skips entries without data by the same test, so the map does not name a cab that
        // has no bytes to store. Shared entries are still listed, since each has its own slot.
        if (c->data.getSize() == 0)
            continue;
        auto* e = root.createNewChildElement ("CabData");
        e->setAttribute ("CabID", c->cabId);
        e->setAttribute ("Channel", c->channel);
        e->setAttribute ("SlotIndex", c->slotIndex);
        e->setAttribute ("Bank", c->bank);
        e->setAttribute ("Number", c->number);
        e->setAttribute ("Name", c->name);
        e->setAttribute ("File", c->file);
    }
    for (auto* n : nams)
    {
        if (n->data.getSize() == 0)
            continue;
        auto* e = root.createNewChildElement ("NamData");
        e->setAttribute ("NamID", n->namId);
        e->setAttribute ("Channel", n->channel);
        e->setAttribute ("Slot", n->slot);
        e->setAttribute ("Name", n->name);
        e->setAttribute ("File", n->file);
    }
    const auto text = root.toString();
    out.reset();
    out.append (text.toRawUTF8(), text.getNumBytesAsUTF8());
    return true;
}

// An entry flagged as shared is not stored, on the understanding that an earlier entry carries the
// same file. After entries are removed or renamed, MarkSharedFiles has to run again, or a file
// could be named in the map and absent from the archive.
bool BUNDLE_MAP::Save (const juce::File& path, juce::String& error)
{
    juce::MemoryBlock mapXml;
    ToXml (mapXml);

    const auto now = juce::Time::getCurrentTime();
    juce::ZipFile::Builder zip;
    AddEntry (zip, mapXml, kMapEntry, now);
    AddEntry (zip, presetData, presetFile, now);
    for (auto* c : cabs)
        if (c->data.getSize() > 0 && ! c->shared)
            AddEntry (zip, c->data, c->file, now);
    for (auto* n : nams)
        if (n->data.getSize() > 0 && ! n->shared)
            AddEntry (zip, n->data, n->file, now);

    juce::MemoryBlock archive;
    {
        // The stream lives in its own scope because its end trims the block to the bytes written,
        // and the archive must have its final size before it goes to disk.
        juce::MemoryOutputStream out (archive, false);
        if (! zip.writeToStream (out, nullptr))
        {
            error = "Unable to build the bundle archive";
            return false;
        }
    }
    // Through a file beside it: a failed write must not cost the user the bundle already there.
    const auto written = ReplaceFileSafely (path, archive);
    if (written.failed())
    {
        error = written.getErrorMessage();
        return false;
    }
    return true;
}

// Compares the low 16 bits only, so a channel of -1 matches one of 65535. Returns the first match,
// or null; the map keeps ownership of the entry.
BUNDLE_CAB* BUNDLE_MAP::FindCab (int cabId, int channel, int slotIndex) const
{
    for (auto* c : cabs)
        if ((uint16_t) c->cabId == (uint16_t) cabId && (uint16_t) c->channel == (uint16_t) channel
            && (uint16_t) c->slotIndex == (uint16_t) slotIndex)
            return c;
    return nullptr;
}

// Deletes only the first match, which invalidates pointers to it, and does nothing when there is
// none.
void BUNDLE_MAP::RemoveCab (int cabId, int channel, int slotIndex)
{
    if (auto* c = FindCab (cabId, channel, slotIndex))
        cabs.removeObject (c);
}

// Unlike FindCab this compares the full numbers, and it leaves the slot out of the match.
BUNDLE_NAM* BUNDLE_MAP::FindNam (int namId, int channel) const
{
    for (auto* n : nams)
        if (n->namId == namId && n->channel == channel)
            return n;
    return nullptr;
}

void BUNDLE_MAP::RemoveNam (int namId, int channel)
{
    if (auto* n = FindNam (namId, channel))
        nams.removeObject (n);
}

namespace
{
/** A member with data is shared when one before it with data has its file. */
template <typename ENTRY>
void MarkShared (juce::OwnedArray<ENTRY>& list)
{
    // Entries without data neither claim a file name nor have their flag changed. If the first of
    // two entries with one file has no data, the second counts as the owner and is stored.
    std::unordered_set<juce::String> files;
    for (auto* e : list)
        if (e->data.getSize() > 0)
            e->shared = ! files.insert (e->file).second;
}
} // namespace

void BUNDLE_MAP::MarkSharedFiles()
{
    MarkShared (cabs);
    MarkShared (nams);
}

juce::String BUNDLE_MAP::MakeCabFileName (const juce::String& irName) const
{
    return UniqueName (cabs, "cabs/", irName);
}

juce::String BUNDLE_MAP::MakeNamFileName (const juce::String& modelName) const
{
    return UniqueName (nams, "nam/", modelName);
}
