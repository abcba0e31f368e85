/*
 * Checks how a name that came from outside becomes a file name: OutsideFileName cleans and
 * shortens the text, and OutsideNameFile puts the result in a folder, taking a spare name when
 * nothing is left. Single names are compared with expected results first, then come the byte
 * limit, the dropped characters and a name read from JSON. A table of callers then builds files
 * from one long accented text and writes them to a temporary folder, so the limit is measured
 * against real writes. The last test covers a folder with no path and a spare name that is itself
 * unusable.
 */
#include "core/OutsideFileName.h"

#include "capture/tabs/CaptureFiles.h"
#include "contentui/IrCaptureFiles.h"
#include "core/GeneralHelpers.h"
#include "core/SafeFileWrite.h"
#include "core/UntrustedJson.h"
#include "core/Utf8Text.h"
#include "editor/block/ControlUnitTexts.h"
#include "editor/controls/CabNameLabel.h"
#include "exchange/flows/SharewellPaging.h"
#include "support/TempFolder.h"
#include "updater/checks/InstallerDownload.h"

#include <gtest/gtest.h>

#include <functional>

namespace
{
juce::String Utf8 (const char* text)
{
    // A juce::String made straight from a char pointer expects ASCII, so the bytes are marked as
    // UTF-8 to decode as whole characters.
    return juce::String (juce::CharPointer_UTF8 (text));
}

// Issue 120: "~", "~root" and ".." named folders outside the one the name was meant for.
TEST (OutsideFileName, KeepsANameFromOutsideInsideItsFolder)
{
    struct CASE
    {
        juce::String name;
        juce::String extension;
        // Empty where cleaning leaves nothing; the loop below then expects the spare name instead.
        juce::String expected;
    };
    // "../../etc/passwd" loses its slashes and then its leading dots, which leaves "etcpasswd".
    // Extensions are cleaned as well: "syx" gains its dot, ".gz;rm -rf /" becomes ".gzrmrf", and
    // "/../../x" becomes ".x". Dots inside a name stay, as in "Amp.v2".
    const CASE cases[] = {
        { "Crunch", ".syx", "Crunch.syx" },
        { "~", ".syx", "" },
        { "~Amp", ".syx", "Amp.syx" },
        { "~root", "", "root" },
        { " ~ . ~Rigwright-III-1.16.2-linux-x86_64-installer.run", "", "Rigwright-III-1.16.2-linux-x86_64-installer.run" },
        { "..", "", "" },
        { ".", ".nam", "" },
        { "...hidden", "", "hidden" },
        { "../../etc/passwd", "", "etcpasswd" },
        { "a\\b/c", ".wav", "abc.wav" },
        { "  a/b:c?  ", "", "abc" },
        { "tab\there\nnew\x7f" "line", ".syx", "tabherenewline.syx" },
        { Utf8 ("evil\xe2\x80\xaetxt.syx"), "", "eviltxt.syx" },
        { "we:ird?*", "syx", "weird.syx" },
        { "Amp.v2", ".gz;rm -rf /", "Amp.v2.gzrmrf" },
        { "c.tar", "/../../x", "c.tar.x" },
        { Utf8 ("Amp \xe2\x82\xac 2"), ".syx", Utf8 ("Amp \xe2\x82\xac 2.syx") },
        { "Crunch  ", ".syx", "Crunch.syx" },
        { "\"#@,;:<>*^|?\\/", ".syx", "" },
    };
    TempFolder folder;
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        EXPECT_EQ (OutsideFileName (c.name, c.extension), c.expected);
        const auto file = OutsideNameFile (folder.Get(), c.name, c.extension, "spare");
        EXPECT_EQ (file.getParentDirectory(), folder.Get());
        // For "~" with ".syx" the cleaned name is empty, so the file must be "spare.syx", the
        // spare name with the same extension.
        EXPECT_EQ (file.getFileName(), c.expected.isNotEmpty() ? c.expected : OutsideFileName ("spare", c.extension));
    }
}

// Issue 120: 128 "€" made a 388-byte name, and the save failed with "File name too long".
TEST (OutsideFileName, CountsTheLimitInBytesAndCutsBetweenCharacters)
{
    const auto euros = juce::String::repeatedString (Utf8 ("\xe2\x82\xac"), 128);
    const auto name = OutsideFileName (euros, ".syx");
    EXPECT_TRUE (name.endsWith (".syx"));
    EXPECT_LE ((int) name.getNumBytesAsUTF8(), kOutsideFileNameMaxBytes);
    // The extension takes 4 bytes and a euro sign 3, so the whole-number division gives how many
    // signs fit. One sign fewer would waste room, and a sign cut in half would break the UTF-8.
    EXPECT_EQ (name.length(), 4 + (kOutsideFileNameMaxBytes - 4) / 3) << "whole characters, as many as fit";

    // ASCII keeps the framework's cut to 128 characters, the extension whole.
    EXPECT_EQ (OutsideFileName (juce::String::repeatedString ("a", 130), ".wav"), juce::String::repeatedString ("a", 124) + ".wav");
    // The third argument keeps room free for what a caller appends later. With 20 reserved the
    // whole name is 108 characters: 104 letters and the 4 of ".wav".
    EXPECT_EQ (OutsideFileName (juce::String::repeatedString ("a", 130), ".wav", 20).length(), 128 - 20);

    // Room for numbering: the name and a " (12)" still make a file the system takes.
    TempFolder folder;
    const auto file = OutsideNameFile (folder.Get(), euros, ".syx", "spare");
    ASSERT_TRUE (file.replaceWithText ("x"));
    // The first file has to exist already, or no sibling with a number in brackets would be needed
    // and the room for it would go untested.
    const auto second = file.getNonexistentSibling (true);
    EXPECT_TRUE (second.replaceWithText ("y")) << second.getFileName().getNumBytesAsUTF8();
}

// Issue 137: the format characters the header names were kept, and a lone surrogate made a
// file name that is no UTF-8.
TEST (OutsideFileName, DropsFormatCharactersAndLoneSurrogates)
{
    // The last two entries are the first and last surrogate code points. Neither is a character by
    // itself, and UTF-8 has no valid form for them.
    const juce::juce_wchar dropped[] = { 0x00ad, 0x0600, 0x061c, 0x06dd, 0x180e, 0x200b, 0x200c, 0x200d, 0x200e,
                                         0x200f, 0x202a, 0x202e, 0x2060, 0x2064, 0x2066, 0x2069, 0x206f, 0xfeff,
                                         0xfffb, 0x110bd, 0x1343f, 0x1d173, 0xe0001, 0xe0041, 0xe007f, 0xd800, 0xdfff };
    for (const auto c : dropped)
    {
        SCOPED_TRACE (juce::String::toHexString ((int) c));
        // Built as zero-terminated UTF-32 because a lone surrogate cannot be written in a valid
        // UTF-8 literal.
        const juce::juce_wchar text[] = { 'a', c, 'b', 0 };
        EXPECT_EQ (OutsideFileName (juce::String (juce::CharPointer_UTF32 (text)), ".syx"), "ab.syx");
        // A dropped character in front must not shield the "~" behind it: the tilde still counts
        // as leading and goes too, leaving "a".
        const juce::juce_wchar leading[] = { c, '~', 'a', 0 };
        EXPECT_EQ (OutsideFileName (juce::String (juce::CharPointer_UTF32 (leading)), {}), "a");
    }
    // Visible characters on either side of them stay, joined or not.
    for (const char* kept : { "\xc3\xa9", "\xe2\x80\x90", "\xef\xbf\xbd", "\xf0\x9f\x8e\xb8", "\xd8\xa7" })
        EXPECT_EQ (OutsideFileName (Utf8 (kept), {}), Utf8 (kept));

    // A name from a web answer, as the framework's parser gives it.
    juce::var json;
    ASSERT_TRUE (ParseUntrustedJson (R"({"filename": "a\ud800b\u00adc\ufeff\u200b.syx"})", json));
    const auto name = SharewellSaveName (json["filename"].toString());
    EXPECT_EQ (name, "abc.syx");
    EXPECT_TRUE (IsWellFormedUtf8 (name.toRawUTF8(), name.getNumBytesAsUTF8()));
}

// Issue 137: a Sharewell save of 150 accented letters failed with "File name too long": the name
// was cut to 238 bytes, ".syx" added after, and the safe write's hidden temporary file needs
// 14 bytes more. Each caller's name, saved as it saves it.
TEST (OutsideFileName, ALongAccentedNameSavesThroughEveryCaller)
{
    // Five letters of 2 bytes, 30 times over, make 150 characters but 300 bytes. That is past the
    // 255 bytes common Linux file systems allow for one name, so an uncut name cannot be saved.
    const auto name = juce::String::repeatedString (Utf8 ("\xc3\xa0\xc3\xa9\xc3\xae\xc3\xb5\xc3\xbc"), 30);
    ASSERT_EQ (name.length(), 150);
    TempFolder folder;
    const auto at = folder.Get();
    // The length is given because the middle byte is zero and would end a C string.
    const juce::MemoryBlock data ("\xf0\x00\xf7", 3);
    const auto save = [&data] (const juce::File& file) { return ReplaceFileSafely (file, data).wasOk(); };
    struct CASE
    {
        const char* caller;
        const char* extension;
        // Called inside the loop, not while the table is built, so a caller that looks for a free
        // name sees the files earlier rows have written.
        std::function<juce::File()> file;
        std::function<bool (const juce::File&)> write;
    };
    const CASE cases[] = {
        { "exchange save", ".syx", [&] { return WithSysExExtension (OutsideNameFile (at, SharewellSaveName (name), {}, "Sharewell")); }, save },
        { "exchange save of a .syx", ".syx",
          [&] { return WithSysExExtension (OutsideNameFile (at, SharewellSaveName ("presets/" + name + ".syx"), {}, "Sharewell")); }, save },
        { "installer download", ".run", [&] { return InstallerTarget (at, juce::URL ("https://h.example/dl/" + name), ".run"); }, save },
        { "capture recording", ".wav",
          [&] { return OutsideNameFile (at, ncu::CaptureWavFileName (name, 0), {}, "Capture.wav").withFileExtension ("wav"); }, save },
        { "IR capture", ".syx", [&] { return SuggestCaptureFile (at, name); },
          [&] (const juce::File& file) {
              // The capture writes a second file beside the first, with the extension "ir", and
              // both have to be there.
              return WriteCaptureFiles (file, name, data, { 0.5, -0.25, 0.0 }).wasOk() && file.withFileExtension ("ir").existsAsFile();
          } },
        { "NAM model, a second of that name", ".nam",
          [&] { return OutsideNameFile (at, name, ".nam", "Capture").getNonexistentSibling (false); },
          [&] (const juce::File& file) { return save (file) && save (OutsideNameFile (at, name, ".nam", "Capture").getNonexistentSibling (false)); } },
        { "strip preset export", ".syx",
          [&] { return juce::File (WithSysExExtension (OutsideNameFile (at, MakeStripFileBaseName (name, false), {}, "unnamed").getFullPathName())); },
          save },
        { "cab export", ".syx",
          [&] { return juce::File (OutsideNameFile (at, CabNameLabel::DefaultExportFileName (name), {}, "Cab").getFullPathName() + ".syx"); },
          save },
        { "stamped export", ".syx",
          [&] {
              juce::String path;
              // Hands its result back through the last argument, so path is empty until the call
              // is made.
              MakeUniqueFile (at.getFullPathName(), name, ".syx", true, path);
              return juce::File (path);
          },
          save },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.caller);
        const auto file = c.file();
        // Stops the test before anything is written outside the temporary folder.
        ASSERT_EQ (file.getParentDirectory(), at);
        EXPECT_TRUE (c.write (file));
        EXPECT_TRUE (file.existsAsFile());
        const auto fileName = file.getFileName();
        EXPECT_TRUE (fileName.endsWith (c.extension)) << fileName;
        const auto stem = fileName.dropLastCharacters ((int) strlen (c.extension));
        // The spare names in the table, such as "Sharewell" or "Cab", are far shorter than this,
        // so falling back to one does not pass.
        EXPECT_GT (stem.length(), 50);
        // A stamp appended from "_20" on is taken off first; without one the whole stem is
        // compared. What remains must be an unchanged beginning of the long name, which half a
        // letter at the cut would not be.
        EXPECT_TRUE (name.startsWith (stem.upToFirstOccurrenceOf ("_20", false, false))) << "cut at a whole character: " << fileName;
        EXPECT_TRUE (IsWellFormedUtf8 (fileName.toRawUTF8(), fileName.getNumBytesAsUTF8()));
    }
}

TEST (OutsideFileName, AFolderThatIsNoAbsolutePathGivesNoFile)
{
    EXPECT_EQ (OutsideNameFile (juce::File(), "Crunch", ".syx", "spare"), juce::File());
    TempFolder folder;
    // Both the name and the spare clean to nothing here, so the fixed name "file" is the last
    // resort.
    EXPECT_EQ (OutsideNameFile (folder.Get(), "~", ".syx", "~").getFileName(), "file.syx");
}
} // namespace
