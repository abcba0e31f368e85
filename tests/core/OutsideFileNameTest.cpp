#include "core/OutsideFileName.h"

#include "support/TempFolder.h"

#include <gtest/gtest.h>

namespace
{
juce::String Utf8 (const char* text)
{
    return juce::String (juce::CharPointer_UTF8 (text));
}

// Issue 120: "~", "~root" and ".." named folders outside the one the name was meant for.
TEST (OutsideFileName, KeepsANameFromOutsideInsideItsFolder)
{
    struct CASE
    {
        juce::String name;
        juce::String extension;
        juce::String expected;
    };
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
    EXPECT_EQ (name.length(), 4 + (kOutsideFileNameMaxBytes - 4) / 3) << "whole characters, as many as fit";

    // ASCII keeps the framework's cut to 128 characters, the extension whole.
    EXPECT_EQ (OutsideFileName (juce::String::repeatedString ("a", 130), ".wav"), juce::String::repeatedString ("a", 124) + ".wav");
    EXPECT_EQ (OutsideFileName (juce::String::repeatedString ("a", 130), ".wav", 20).length(), 128 - 20);

    // Room for numbering: the name and a " (12)" still make a file the system takes.
    TempFolder folder;
    const auto file = OutsideNameFile (folder.Get(), euros, ".syx", "spare");
    ASSERT_TRUE (file.replaceWithText ("x"));
    const auto second = file.getNonexistentSibling (true);
    EXPECT_TRUE (second.replaceWithText ("y")) << second.getFileName().getNumBytesAsUTF8();
}

TEST (OutsideFileName, AFolderThatIsNoAbsolutePathGivesNoFile)
{
    EXPECT_EQ (OutsideNameFile (juce::File(), "Crunch", ".syx", "spare"), juce::File());
    TempFolder folder;
    EXPECT_EQ (OutsideNameFile (folder.Get(), "~", ".syx", "~").getFileName(), "file.syx");
}
} // namespace
