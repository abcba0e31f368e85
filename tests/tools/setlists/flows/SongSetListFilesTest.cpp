/*
 * Checks the XML files that carry songs and set lists between the program and disk. Exports are
 * written to a temporary folder, inspected as text or as parsed XML, and read back for comparison;
 * hand-written documents go straight to the data readers. The readers keep values as they stand
 * and answer a file they cannot use with a "Bad file." message and a cause. Failed reads must also
 * clear the caller's output, and failed writes must leave the target as it was.
 */
#include "tools/setlists/flows/SongSetListFiles.h"

#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace
{
// The major number is kept as the raw byte: 0x54 is 84, that is 64 for the beta bit plus 20. Files
// carry the 84, so a writer or reader that stripped the bit would fail the comparisons.
DEVICE_INFO BetaDevice()
{
    DEVICE_INFO info;
    info.model = 16;
    info.major = 0x54; // 20 with the beta bit
    info.minor = 2;
    return info;
}

// Names, presets and scenes vary with song and section, so records or sections that changed places
// would not compare equal.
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
    // Song 3 holds the characters that XML must escape, and a letter outside ASCII, so reading it
    // back equal covers both the escaping and the UTF-8 encoding.
    songs[3].name = "Rock & \"Roll\" <1>";
    songs[3].sections[2].name = juce::String::fromUTF8 ("Caf\xc3\xa9");
    return songs;
}

juce::String Document (const juce::String& body)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n" + body;
}

// Runs either data reader on a text in memory; the function pointer picks the reader and fixes the
// record type. A null result means the caller does not ask for the outcome, and the device read is
// dropped.
template <typename RECORD>
std::vector<RECORD> ReadText (const juce::String& text, juce::Result* result,
                              juce::Result (*read) (const void*, size_t, std::vector<RECORD>&, SONG_FILE_DEVICE&))
{
    std::vector<RECORD> records;
    SONG_FILE_DEVICE device;
    // The bytes need a named string, because the reader gets only a pointer and a length and the
    // string must live through the call.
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

// Every # in the element becomes its number counted from 1: with a count of 2, the slot element
// gives ids 1 and 2.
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
    // The exact beginning is compared, since parsing would hide a change in indentation, attribute
    // order or the blank line after the declaration.
    EXPECT_TRUE (text.startsWith ("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n\n"
                                  "<All-Songs version=\"1\" deviceId=\"16\" deviceMajor=\"84\" deviceMinor=\"2\">\n"
                                  "  <Song id=\"0\" name=\"Song 0\">\n"
                                  "    <Section name=\"Part 0\" preset=\"0\" scene=\"0\"/>\n"))
        << text.substring (0, 300);

    // The document is parsed here without the program's own reader, so a mistake shared by writer
    // and reader does not cancel out.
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
    // The device comes back from the root's attributes, with the beta bit still set in the major
    // number.
    EXPECT_EQ (device, (SONG_FILE_DEVICE { 16, 0x54, 2 }));
}

TEST (SongSetListFiles, ASetListIsWrittenWithItsThirtyTwoSlotsAndReadsBackEqual)
{
    TempFolder folder;
    const auto file = folder / "two.vexl-setlist";
    SETLIST setList;
    setList.id = 2;
    setList.name = "Friday";
    // Slots name songs from 1, with 0 for an empty slot, so 128 is the last song.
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
    // Empty slots are written too, as id 0. The reader fills slots by position, so leaving one out
    // would move the songs behind it forward.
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
    // Name, preset and scene take the same number, so one comparison shows which element filled
    // which section.
    const auto section = juce::String ("<Section name=\"S#\" preset=\"#\" scene=\"#\"/>");
    struct CASE
    {
        int elements;
        int filled;
    };
    // Of nine elements the first six are used and the other three ignored; with three, sections 3
    // to 5 keep their defaults.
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
    // Forty elements fill the 32 slots with ids 1 to 32 and the rest are dropped; ten leave slots
    // 10 to 31 at 0.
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
    // No range is checked while reading: id 300, preset -4 and the blanks around the name all come
    // through unchanged. The scene "x" is no number and reads as 0. An element with another tag is
    // skipped, and a Song without attributes gives a default record, which is why two songs come
    // back.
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

// A file that did not parse, or held no record, read as a success with no records, and the
// import then asked to overwrite 0 songs; then each said only "Bad file.".
TEST (SongSetListFiles, UnreadableOrEmptyFilesAreBadFilesThatSayWhy)
{
    struct Case { const char* text; const char* cause; };
    // A well-formed file of the other kind gets its own cause instead of "It holds no songs.", so
    // the user learns which menu takes it.
    const Case songs[] = {
        { "", "It is not a well-formed XML document." },
        { "not xml at all", "It is not a well-formed XML document." },
        { "<All-Songs><Song id=\"1\">", "It is not a well-formed XML document." },
        { "<All-Songs version=\"1\"/>", "It holds no songs." },
        { "<Setlists><Setlist id=\"0\"/></Setlists>", "It is a set-lists file: import it from the set-list menu." },
        { "<All-Songs><song id=\"1\"/></All-Songs>", "It holds no songs." }, // tags are exact
    };
    for (const auto& c : songs)
    {
        // Starts as a success, whose message is empty, so the comparison passes only if the
        // reader's failure reached the caller.
        juce::Result result = juce::Result::ok();
        EXPECT_TRUE (ReadSongs (c.text, &result).empty()) << c.text;
        EXPECT_EQ (result.getErrorMessage(), juce::String ("Bad file. ") + c.cause) << c.text;
    }
    const Case setLists[] = {
        { "<All-Songs><Song id=\"1\"/></All-Songs>", "It is a songs file: import it from the songs menu." },
        { "<Setlists version=\"1\"/>", "It holds no set lists." },
    };
    for (const auto& c : setLists)
    {
        juce::Result result = juce::Result::ok();
        EXPECT_TRUE (ReadSetlists (c.text, &result).empty()) << c.text;
        EXPECT_EQ (result.getErrorMessage(), juce::String ("Bad file. ") + c.cause) << c.text;
    }
}

TEST (SongSetListFiles, AFolderOrAMissingPathIsABadFileAndClearsTheOutput)
{
    TempFolder folder;
    struct Case { juce::File path; const char* cause; };
    for (const auto& c : { Case { folder.Get(), "It is a folder." }, Case { folder / "missing.vexl-songs", "There is no such file." } })
    {
        // The outputs start filled, because only then can a test see that a failed read clears
        // them.
        std::vector<SONG> songs (3);
        std::vector<SETLIST> lists (2);
        SONG_FILE_DEVICE device { 1, 2, 3 };
        EXPECT_EQ (ReadSongsFile (c.path, songs, device).getErrorMessage(), juce::String ("Bad file. ") + c.cause);
        EXPECT_TRUE (songs.empty());
        EXPECT_EQ (device, SONG_FILE_DEVICE {});
        EXPECT_EQ (ReadSetlistsFile (c.path, lists, device).getErrorMessage(), juce::String ("Bad file. ") + c.cause);
        EXPECT_TRUE (lists.empty());
    }
}

// A songs file of 400 MB was read whole into memory before it was refused. The file here
// is sparse: it takes no room on the disk, and nothing of it may be read.
TEST (SongSetListFiles, AFileLargerThanSuchAFileCanBeIsRefusedBeforeItIsRead)
{
    TempFolder folder;
    const auto large = folder / "large.vexl-songs";
    {
        // The stream serves only to create the file; the inner block closes it before its size is
        // changed.
        juce::FileOutputStream out (large);
        ASSERT_TRUE (out.openedOk());
    }
    std::error_code error;
    // The overload with an error code reports a failure instead of throwing, so the assertion
    // below can show its message.
    std::filesystem::resize_file (large.getFullPathName().toStdString(), 400ull * 1024 * 1024, error);
    ASSERT_FALSE (error) << error.message();
    std::vector<SONG> songs (2);
    std::vector<SETLIST> lists (2);
    SONG_FILE_DEVICE device { 1, 2, 3 };
    // Both readers must give the same message, as the limit applies to either kind of file.
    const juce::String refused = "Bad file. It is larger than 4 MB, more than such a file holds.";
    EXPECT_EQ (ReadSongsFile (large, songs, device).getErrorMessage(), refused);
    EXPECT_TRUE (songs.empty());
    EXPECT_EQ (device, SONG_FILE_DEVICE {});
    EXPECT_EQ (ReadSetlistsFile (large, lists, device).getErrorMessage(), refused);
    EXPECT_TRUE (lists.empty());

    // One of just the limit is read as any other.
    const auto text = WriteSongsText (BetaDevice(), ExportedSongs());
    const auto fits = folder / "fits.vexl-songs";
    // Blanks after the root element keep the document well-formed, so only the size changes. The
    // limit is in bytes, so the text is measured as UTF-8: a letter such as the accented e can
    // take two bytes, and a count of characters could come out too low.
    const auto padded = text + juce::String::repeatedString (" ", (int) (kMaxSongFileBytes - (juce::int64) text.getNumBytesAsUTF8()));
    ASSERT_TRUE (fits.replaceWithData (padded.toRawUTF8(), padded.getNumBytesAsUTF8()));
    // Makes sure that the limit itself is being tested: with a smaller file, a reader that refused
    // this exact size would still pass.
    ASSERT_EQ (fits.getSize(), kMaxSongFileBytes);
    EXPECT_TRUE (ReadSongsFile (fits, songs, device).wasOk());
    EXPECT_EQ (songs.size(), (size_t) kNumSongs);
}

// Tests may run as root, for whom no permission stops a write: the targets here are
// ones nobody can write to.
TEST (SongSetListFiles, AnUnwritableTargetFailsAndKeepsWhatWasThere)
{
    TempFolder folder;
    const auto plainFile = folder / "plain.txt";
    ASSERT_TRUE (plainFile.replaceWithText ("old"));
    // The parent of this target is a plain file, so no folder can be made there whatever rights
    // the user has.
    EXPECT_EQ (WriteSongsFile (BetaDevice(), ExportedSongs(), plainFile.getChildFile ("in.vexl-songs")).getErrorMessage(),
               "Unable to create file.");
    EXPECT_EQ (plainFile.loadFileAsString(), "old");

    // The target is a folder with something in it; a writer that removed the target before
    // creating its file would lose the contents.
    const auto kept = folder / "kept";
    ASSERT_TRUE (kept.createDirectory());
    ASSERT_TRUE (kept.getChildFile ("inside.txt").replaceWithText ("old"));
    EXPECT_EQ (WriteSetlistsFile (BetaDevice(), { SETLIST {} }, kept).getErrorMessage(), "Unable to create file.");
    EXPECT_EQ (kept.getChildFile ("inside.txt").loadFileAsString(), "old");
}
