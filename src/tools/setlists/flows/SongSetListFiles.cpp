/*
 * Converts songs and set lists to XML text and back. The write path builds a root with the device
 * fields, adds one element per record and hands the text to a safe file replacement. The read path
 * limits the file size, parses the bytes, then fills records through one template shared by both
 * kinds, with a `RECORD_KIND` supplying tags and messages. Numbers are not range-checked on the
 * way in, so a caller has to check them before using them as indexes or sending them on.
 */
#include "tools/setlists/flows/SongSetListFiles.h"

#include "core/ChosenFileRead.h"
#include "core/SafeFileWrite.h"
#include "core/SkinArchive.h"
#include "core/UntrustedXml.h"

const char* const kSongFileWriteError = "Unable to create file.";
const char* const kSongFileReadError = "Bad file.";

namespace
{
// The `version` attribute is written but not looked at by the readers here.
std::unique_ptr<juce::XmlElement> MakeRoot (const char* tag, const DEVICE_INFO& info)
{
    auto root = std::make_unique<juce::XmlElement> (tag);
    root->setAttribute ("version", 1);
    root->setAttribute ("deviceId", (int) info.model);
    // the beta bit of the major number stays: the file says what the device reported
    root->setAttribute ("deviceMajor", (int) info.major);
    root->setAttribute ("deviceMinor", (int) info.minor);
    return root;
}

juce::String AsText (const juce::XmlElement& root)
{
    juce::XmlElement::TextFormat format;
    // Fixes the line ending, so the same records give the same text on each platform.
    format.newLineChars = "\n";
    format.lineWrapLength = 1 << 20; // one element a line, however long its names
    return root.toString (format);
}

juce::Result Write (const juce::String& text, const juce::File& file)
{
    // A folder, or a path below a plain file, can never become the file.
    if (file.isDirectory() || file.getParentDirectory().existsAsFile())
        return juce::Result::fail (kSongFileWriteError);
    const auto bytes = text.toUTF8();
    // `sizeInBytes` includes the terminating zero, which must not end up in the file. `bytes`
    // points into storage held by `text`, so `text` has to live until the call returns.
    if (ReplaceFileSafely (file, bytes.getAddress(), bytes.sizeInBytes() - 1).failed())
        return juce::Result::fail (kSongFileWriteError);
    return juce::Result::ok();
}

void ReadDevice (const juce::XmlElement& root, SONG_FILE_DEVICE& device)
{
    // `getIntAttribute` gives 0 for a missing attribute, so a root without device fields still
    // reads.
    device.deviceId = root.getIntAttribute ("deviceId");
    device.deviceMajor = root.getIntAttribute ("deviceMajor");
    device.deviceMinor = root.getIntAttribute ("deviceMinor");
}

void ReadSetlistXml (const juce::XmlElement& element, SETLIST& setList)
{
    setList = {};
    setList.id = element.getIntAttribute ("id");
    setList.name = element.getStringAttribute ("name");
    const auto slots = ChildrenTagged (element, "SongId");
    // Slots go by position. With more than 32 children the rest are ignored; with fewer, the
    // remaining slots stay 0, which means empty.
    for (size_t i = 0; i < slots.size() && i < (size_t) kSetListSlots; ++i)
        setList.songs[i] = slots[i]->getIntAttribute ("id");
}

juce::Result BadFile (const juce::String& cause)
{
    return juce::Result::fail (juce::String (kSongFileReadError) + " " + cause);
}

/** What each reader looks for, and how its records and the other kind's are called. */
struct RECORD_KIND
{
    // The element that holds one record of the wanted kind.
    const char* tag;
    // The plural used in the message for a file with no records.
    const char* records;
    // The element that gives away a file of the other kind.
    const char* otherTag;
    // The cause shown when only that other kind is found.
    const char* otherFile;
};

constexpr RECORD_KIND kSongs { "Song", "songs", "Setlist", "It is a set-lists file: import it from the set-list menu." };
constexpr RECORD_KIND kSetLists { "Setlist", "set lists", "Song", "It is a songs file: import it from the songs menu." };

// `read` has to reset the record it is given, as both readers here do. An error leaves `out`
// empty, though `device` may be filled already once the document has parsed.
template <typename RECORD, typename READ>
juce::Result ReadRecords (const void* data, size_t size, const RECORD_KIND& kind, READ read, std::vector<RECORD>& out,
                          SONG_FILE_DEVICE& device)
{
    out.clear();
    device = {};
    const auto root = ParseUntrustedXml (data, size);
    if (root == nullptr)
        return BadFile (kNotXmlDocumentCause);
    ReadDevice (*root, device);
    for (auto* child : ChildrenTagged (*root, kind.tag))
    {
        RECORD record;
        read (*child, record);
        out.push_back (record);
    }
    if (! out.empty())
        return juce::Result::ok();
    // Asked only after no wanted record was found, so a document holding both kinds is accepted
    // and its other records are skipped.
    if (FirstChildTagged (*root, kind.otherTag) != nullptr)
        return BadFile (kind.otherFile);
    return BadFile (juce::String ("It holds no ") + kind.records + ".");
}

// Only a file of a size such a file can have is read at all: a large one would be held
// whole in memory before it is refused.
template <typename RECORD>
juce::Result ReadFile (const juce::File& file, std::vector<RECORD>& out, SONG_FILE_DEVICE& device,
                       juce::Result (*readData) (const void*, size_t, std::vector<RECORD>&, SONG_FILE_DEVICE&))
{
    // Cleared here as well, because a failed file read returns before `readData` gets to clear
    // them and old records would remain.
    out.clear();
    device = {};
    juce::MemoryBlock bytes;
    if (const auto read = ReadChosenFile (file, kMaxSongFileBytes, bytes); read.failed())
        return BadFile (read.getErrorMessage());
    return readData (bytes.getData(), bytes.getSize(), out, device);
}
} // namespace

std::unique_ptr<juce::XmlElement> WriteSongXml (const SONG& song)
{
    auto element = std::make_unique<juce::XmlElement> ("Song");
    element->setAttribute ("id", (int) song.id);
    element->setAttribute ("name", song.name);
    // Writes all six sections, empty ones too, since a section's number is given only by its place
    // among the children.
    for (const auto& section : song.sections)
    {
        auto* child = element->createNewChildElement ("Section");
        child->setAttribute ("name", section.name);
        child->setAttribute ("preset", (int) section.preset);
        child->setAttribute ("scene", (int) section.scene);
    }
    return element;
}

void ReadSongXml (const juce::XmlElement& element, SONG& song)
{
    // Resets first, so sections the element lacks do not keep values from an earlier use of
    // `song`.
    song = {};
    song.id = element.getIntAttribute ("id");
    song.name = element.getStringAttribute ("name");
    const auto sections = ChildrenTagged (element, "Section");
    for (size_t i = 0; i < sections.size() && i < (size_t) kSongSections; ++i)
    {
        auto& section = song.sections[i];
        section.name = sections[i]->getStringAttribute ("name");
        section.preset = sections[i]->getIntAttribute ("preset");
        section.scene = sections[i]->getIntAttribute ("scene");
    }
}

juce::String WriteSongsText (const DEVICE_INFO& info, const std::vector<SONG>& songs)
{
    auto root = MakeRoot ("All-Songs", info);
    for (const auto& song : songs)
        root->addChildElement (WriteSongXml (song).release());
    return AsText (*root);
}

juce::String WriteSetlistsText (const DEVICE_INFO& info, const std::vector<SETLIST>& setLists)
{
    auto root = MakeRoot ("Setlists", info);
    for (const auto& setList : setLists)
    {
        auto* element = root->createNewChildElement ("Setlist");
        element->setAttribute ("id", (int) setList.id);
        element->setAttribute ("name", setList.name);
        // Each of the 32 slots is written, zeros included: leaving out an empty slot would move
        // the later songs up when the file is read.
        for (const auto value : setList.songs)
            element->createNewChildElement ("SongId")->setAttribute ("id", (int) value);
    }
    return AsText (*root);
}

juce::Result WriteSongsFile (const DEVICE_INFO& info, const std::vector<SONG>& songs, const juce::File& file)
{
    return Write (WriteSongsText (info, songs), file);
}

juce::Result WriteSetlistsFile (const DEVICE_INFO& info, const std::vector<SETLIST>& setLists, const juce::File& file)
{
    return Write (WriteSetlistsText (info, setLists), file);
}

juce::Result ReadSongsData (const void* data, size_t size, std::vector<SONG>& songs, SONG_FILE_DEVICE& device)
{
    // The tag set and the element reader have to be of the same kind; this pairing and the one for
    // set lists are the only places that join them.
    return ReadRecords (data, size, kSongs, ReadSongXml, songs, device);
}

juce::Result ReadSetlistsData (const void* data, size_t size, std::vector<SETLIST>& setLists, SONG_FILE_DEVICE& device)
{
    return ReadRecords (data, size, kSetLists, ReadSetlistXml, setLists, device);
}

juce::Result ReadSongsFile (const juce::File& file, std::vector<SONG>& songs, SONG_FILE_DEVICE& device)
{
    // Passing `ReadSongsData` gives file and memory input the same parsing and the same errors.
    return ReadFile (file, songs, device, ReadSongsData);
}

juce::Result ReadSetlistsFile (const juce::File& file, std::vector<SETLIST>& setLists, SONG_FILE_DEVICE& device)
{
    return ReadFile (file, setLists, device, ReadSetlistsData);
}
