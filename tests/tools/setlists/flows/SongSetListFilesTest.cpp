#include "tools/setlists/flows/SongSetListFiles.h"

#include "support/TempFolder.h"

#include <gtest/gtest.h>

namespace
{
DEVICE_INFO BetaDevice()
{
    DEVICE_INFO info;
    info.model = 16;
    info.major = 0x54; // 20 with the beta bit
    info.minor = 2;
    return info;
}

std::vector<SONG> ExportedSongs()
{
    std::vector<SONG> songs (kNumSongs);
    for (int s = 0; s < kNumSongs; ++s)
    {
        songs[(size_t) s].id = s;
        songs[(size_t) s].name = "Song " + juce::String (s);
        for (int c = 0; c < kSongSections; ++c)
            songs[(size_t) s].sections[(size_t) c] = { "Part " + juce::String (c), s + c, c % 9 };
    }
    songs[3].name = "Rock & \"Roll\" <1>";
    songs[3].sections[2].name = juce::String::fromUTF8 ("Caf\xc3\xa9");
    return songs;
}

juce::String Document (const juce::String& body)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n" + body;
}

template <typename RECORD>
std::vector<RECORD> ReadText (const juce::String& text, juce::Result* result,
                              juce::Result (*read) (const void*, size_t, std::vector<RECORD>&, SONG_FILE_DEVICE&))
{
    std::vector<RECORD> records;
    SONG_FILE_DEVICE device;
    const auto bytes = text.toStdString();
    const auto r = read (bytes.data(), bytes.size(), records, device);
    if (result != nullptr)
        *result = r;
    return records;
}

std::vector<SONG> ReadSongs (const juce::String& text, juce::Result* result = nullptr)
{
    return ReadText<SONG> (text, result, ReadSongsData);
}

std::vector<SETLIST> ReadSetlists (const juce::String& text, juce::Result* result = nullptr)
{
    return ReadText<SETLIST> (text, result, ReadSetlistsData);
}

juce::String Repeat (const juce::String& element, int count)
{
    juce::String out;
    for (int i = 0; i < count; ++i)
        out << element.replace ("#", juce::String (i + 1));
    return out;
}
} // namespace

TEST (SongSetListFiles, AnExportOfEverySongIsWrittenAsTheDeviceHoldsItAndReadsBackEqual)
{
    TempFolder folder;
    const auto file = folder / "all.vexl-songs";
    const auto songs = ExportedSongs();
    ASSERT_TRUE (WriteSongsFile (BetaDevice(), songs, file).wasOk());

    const auto text = file.loadFileAsString();
    EXPECT_TRUE (text.startsWith ("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n\n"
                                  "<All-Songs version=\"1\" deviceId=\"16\" deviceMajor=\"84\" deviceMinor=\"2\">\n"
                                  "  <Song id=\"0\" name=\"Song 0\">\n"
                                  "    <Section name=\"Part 0\" preset=\"0\" scene=\"0\"/>\n"))
        << text.substring (0, 300);

    const auto root = juce::parseXML (text);
    ASSERT_NE (root, nullptr);
    ASSERT_EQ (root->getNumChildElements(), kNumSongs);
    for (int s = 0; s < kNumSongs; ++s)
    {
        const auto* song = root->getChildElement (s);
        EXPECT_EQ (song->getTagName(), "Song");
        EXPECT_EQ (song->getIntAttribute ("id"), s);
        EXPECT_EQ (song->getNumChildElements(), kSongSections);
    }

    std::vector<SONG> read;
    SONG_FILE_DEVICE device;
    ASSERT_TRUE (ReadSongsFile (file, read, device).wasOk());
    EXPECT_EQ (read, songs);
    EXPECT_EQ (device, (SONG_FILE_DEVICE { 16, 0x54, 2 }));
}

TEST (SongSetListFiles, ASetListIsWrittenWithItsThirtyTwoSlotsAndReadsBackEqual)
{
    TempFolder folder;
    const auto file = folder / "two.vexl-setlist";
    SETLIST setList;
    setList.id = 2;
    setList.name = "Friday";
    setList.songs[0] = 5;
    setList.songs[1] = 128;
    ASSERT_TRUE (WriteSetlistsFile (BetaDevice(), { setList }, file).wasOk());

    const auto root = juce::parseXML (file);
    ASSERT_NE (root, nullptr);
    EXPECT_EQ (root->getTagName(), "Setlists");
    EXPECT_EQ (root->getIntAttribute ("deviceMajor"), 84);
    ASSERT_EQ (root->getNumChildElements(), 1);
    const auto* element = root->getChildElement (0);
    EXPECT_EQ (element->getIntAttribute ("id"), 2);
    EXPECT_EQ (element->getStringAttribute ("name"), "Friday");
    ASSERT_EQ (element->getNumChildElements(), kSetListSlots);
    for (int i = 0; i < kSetListSlots; ++i)
    {
        EXPECT_EQ (element->getChildElement (i)->getTagName(), "SongId");
        EXPECT_EQ (element->getChildElement (i)->getIntAttribute ("id"), setList.songs[(size_t) i]);
    }

    std::vector<SETLIST> read;
    SONG_FILE_DEVICE device;
    ASSERT_TRUE (ReadSetlistsFile (file, read, device).wasOk());
    ASSERT_EQ (read.size(), 1u);
    EXPECT_EQ (read[0], setList);
}

TEST (SongSetListFiles, SectionsAndSlotsAreTakenFromTheFirstChildrenOnly)
{
    const auto section = juce::String ("<Section name=\"S#\" preset=\"#\" scene=\"#\"/>");
    struct CASE
    {
        int elements;
        int filled;
    };
    for (const auto c : { CASE { 9, 6 }, CASE { 3, 3 }, CASE { 0, 0 } })
    {
        const auto songs = ReadSongs (Document ("<All-Songs><Song id=\"7\" name=\"X\">" + Repeat (section, c.elements)
                                                + "</Song></All-Songs>"));
        ASSERT_EQ (songs.size(), 1u) << c.elements;
        for (int i = 0; i < kSongSections; ++i)
        {
            const auto& got = songs[0].sections[(size_t) i];
            const SONG_SECTION expected = i < c.filled ? SONG_SECTION { "S" + juce::String (i + 1), i + 1, i + 1 }
                                                       : SONG_SECTION {};
            EXPECT_EQ (got, expected) << c.elements << " elements, section " << i;
        }
    }

    const auto slot = juce::String ("<SongId id=\"#\"/>");
    for (const auto c : { CASE { 40, 32 }, CASE { 10, 10 } })
    {
        const auto lists = ReadSetlists (Document ("<Setlists><Setlist id=\"1\" name=\"L\">" + Repeat (slot, c.elements)
                                                   + "</Setlist></Setlists>"));
        ASSERT_EQ (lists.size(), 1u) << c.elements;
        for (int i = 0; i < kSetListSlots; ++i)
            EXPECT_EQ (lists[0].songs[(size_t) i], i < c.filled ? i + 1 : 0) << c.elements << " elements, slot " << i;
    }
}

TEST (SongSetListFiles, ValuesStayAsTheFileHasThemAndAnyRootTagReads)
{
    const auto songs = ReadSongs (Document ("<Other version=\"9\" deviceId=\"17\">"
                                            "<Song id=\"300\" name=\"  padded \"><Section name=\"A\" preset=\"-4\" scene=\"x\"/></Song>"
                                            "<Ignored/><Song/></Other>"));
    ASSERT_EQ (songs.size(), 2u);
    EXPECT_EQ (songs[0].id, 300);
    EXPECT_EQ (songs[0].name, "  padded ");
    EXPECT_EQ (songs[0].sections[0].preset, -4);
    EXPECT_EQ (songs[0].sections[0].scene, 0);
    EXPECT_EQ (songs[1], SONG {});
}

// issue 70: a file that did not parse, or held no record, read as a success with no
// records, and the import then asked to overwrite 0 songs.
TEST (SongSetListFiles, UnreadableOrEmptyFilesAreBadFiles)
{
    const char* const bad[] = {
        "",
        "not xml at all",
        "<All-Songs><Song id=\"1\">",
        "<All-Songs version=\"1\"/>",
        "<Setlists><Setlist id=\"0\"/></Setlists>", // a set-lists file given to the songs reader
        "<All-Songs><song id=\"1\"/></All-Songs>",  // tags are exact
    };
    for (const auto* text : bad)
    {
        juce::Result result = juce::Result::ok();
        EXPECT_TRUE (ReadSongs (text, &result).empty()) << text;
        EXPECT_EQ (result.getErrorMessage(), "Bad file.") << text;
    }
    juce::Result result = juce::Result::ok();
    EXPECT_TRUE (ReadSetlists ("<All-Songs><Song id=\"1\"/></All-Songs>", &result).empty());
    EXPECT_EQ (result.getErrorMessage(), "Bad file.");
}

TEST (SongSetListFiles, AFolderOrAMissingPathIsABadFileAndClearsTheOutput)
{
    TempFolder folder;
    for (const auto& path : { folder.Get(), folder / "missing.vexl-songs" })
    {
        std::vector<SONG> songs (3);
        std::vector<SETLIST> lists (2);
        SONG_FILE_DEVICE device { 1, 2, 3 };
        EXPECT_EQ (ReadSongsFile (path, songs, device).getErrorMessage(), "Bad file.");
        EXPECT_TRUE (songs.empty());
        EXPECT_EQ (device, SONG_FILE_DEVICE {});
        EXPECT_EQ (ReadSetlistsFile (path, lists, device).getErrorMessage(), "Bad file.");
        EXPECT_TRUE (lists.empty());
    }
}

// Tests may run as root, for whom no permission stops a write: the targets here are
// ones nobody can write to.
TEST (SongSetListFiles, AnUnwritableTargetFailsAndKeepsWhatWasThere)
{
    TempFolder folder;
    const auto plainFile = folder / "plain.txt";
    ASSERT_TRUE (plainFile.replaceWithText ("old"));
    EXPECT_EQ (WriteSongsFile (BetaDevice(), ExportedSongs(), plainFile.getChildFile ("in.vexl-songs")).getErrorMessage(),
               "Unable to create file.");
    EXPECT_EQ (plainFile.loadFileAsString(), "old");

    const auto kept = folder / "kept";
    ASSERT_TRUE (kept.createDirectory());
    ASSERT_TRUE (kept.getChildFile ("inside.txt").replaceWithText ("old"));
    EXPECT_EQ (WriteSetlistsFile (BetaDevice(), { SETLIST {} }, kept).getErrorMessage(), "Unable to create file.");
    EXPECT_EQ (kept.getChildFile ("inside.txt").loadFileAsString(), "old");
}
