/*
 * Checks that pedl layouts survive being written to an XML file and read back, and that files of
 * other versions, shapes and contents are read by fixed rules. A test builds a file in a temporary
 * folder, from sample layouts or from literal XML, reads it through the real reader and compares
 * the layouts, the device information and the error text. The cases fall into three groups:
 * refused files with the cause named, missing or surplus elements that are defaulted or ignored,
 * and values outside the device's limits that are clamped or dropped.
 */
#include "footctl/PedlLayoutFile.h"

#include "support/DeviceInfos.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

namespace
{
// Model 16 on 33.4: the same numbers stand in the literal files below and are expected back from
// the written ones.
const DEVICE_INFO kDevice = MakeDeviceInfo (16, 33, 4);

// Fills the fields with values that differ by switch and position, so that a swapped or lost one
// shows in the comparison. The name and one label hold the characters XML must escape, and the
// seed tells two layouts apart.
PEDL_LAYOUT SampleLayout (int seed)
{
    PEDL_LAYOUT l;
    l.valid = 1;
    l.name = "Gig <" + juce::String (seed) + "> & \"more\"";
    for (int s = 0; s < 12; ++s)
    {
        auto& sw = l.switches[s];
        for (auto* f : { &sw.tap, &sw.hold })
        {
            f->valid = 1;
            f->category = (seed + s) % 14;
            f->function = s + 1;
            f->displayFunction = s % 3;
            f->label = s == 2 ? "A&B<'\"" : "";
            for (int v = 0; v < 6; ++v)
                f->values[v] = (v == 5 ? -1 : v * 100 + s);
            for (int n = 0; n < 4; ++n)
            {
                // Links stay within 0-9, views within 0-2 and tap ring colours within 0-12. These
                // are the reader's limits; a value beyond them would be clamped and break the
                // round trip.
                f->links[n] = (n + s) % 10;
                f->linkViews[n] = n % 3;
            }
        }
        sw.tap.ringColor = s % 13;
        sw.hold.ringColor = 7;   // not saved
        sw.override = s == 4 ? 23 : -1;
    }
    return l;
}

struct LayoutFile : ::testing::Test
{
    // Writes the text to a real file first, so the size and file checks run as they do for a
    // user's file. Each call replaces the previous file.
    juce::Result Read (const juce::String& text, juce::Array<PEDL_LAYOUT>& layouts, DEVICE_INFO& device)
    {
        const auto file = folder / "read.pedllayout";
        file.replaceWithText (text);
        return ReadPedlLayoutFile (kDevice, file, layouts, device);
    }

    // For files that must be accepted. A failure is reported with the text and the test goes on,
    // so callers check the number of layouts before indexing.
    juce::Array<PEDL_LAYOUT> ReadOk (const juce::String& text)
    {
        juce::Array<PEDL_LAYOUT> layouts;
        DEVICE_INFO device;
        EXPECT_TRUE (Read (text, layouts, device).wasOk()) << text;
        return layouts;
    }

    TempFolder folder;
};

// Wraps the body in a version 2 root for the test device. The root's name can be changed because
// the reader does not depend on it.
juce::String V2 (const juce::String& body, const juce::String& root = "Pedl-Layouts")
{
    return "<?xml version=\"1.0\"?><" + root + " version=\"2\" deviceId=\"16\" deviceMajor=\"33\" deviceMinor=\"4\">"
           + body + "</" + root + ">";
}
} // namespace

TEST_F (LayoutFile, TwoLayoutsRoundTripButTheHoldRingColour)
{
    const juce::Array<PEDL_LAYOUT> written { SampleLayout (1), SampleLayout (2) };
    const auto file = folder / "two.pedllayout";
    ASSERT_TRUE (WritePedlLayoutFile (kDevice, file, written).wasOk());

    const auto text = file.loadFileAsString();
    EXPECT_TRUE (text.startsWith ("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"));
    // With the CR LF pairs taken out, any LF left over is a bare one.
    EXPECT_FALSE (text.replace ("\r\n", "").containsChar ('\n')) << "CR LF line ends only";
    EXPECT_TRUE (text.contains ("&lt;") && text.contains ("&amp;") && text.contains ("&quot;"));

    juce::Array<PEDL_LAYOUT> read;
    DEVICE_INFO device;
    ASSERT_TRUE (ReadPedlLayoutFile (kDevice, file, read, device).wasOk());
    ASSERT_EQ (read.size(), 2);
    for (int i = 0; i < 2; ++i)
    {
        // This holds although the hold ring colour went from 7 to 0, so SamePedlLayoutContent
        // leaves that field out of its comparison.
        EXPECT_TRUE (SamePedlLayoutContent (read[i], written[i])) << i;
        EXPECT_EQ (read[i].switches[0].hold.ringColor, 0);
    }
    EXPECT_EQ (device.model, 16);
    EXPECT_EQ (device.major, 33u);
    EXPECT_EQ (device.minor, 4u);

    // What other tools read: xmllint (libxml2-utils, scripts/setup.sh) accepts the file.
    juce::ChildProcess lint;
    ASSERT_TRUE (lint.start (juce::StringArray { "xmllint", "--noout", file.getFullPathName() }));
    // Reading all the output waits for the tool to end, so the exit code asked for next is final.
    const auto out = lint.readAllProcessOutput();
    EXPECT_EQ (lint.getExitCode(), 0u) << out;
}

TEST_F (LayoutFile, AnEmptyListWritesTheRootAloneAndReadsNothing)
{
    const auto file = folder / "empty.pedllayout";
    ASSERT_TRUE (WritePedlLayoutFile (kDevice, file, {}).wasOk());
    // No layouts still make a complete document, a self-closed root with the device's numbers, and
    // reading it succeeds with an empty list.
    EXPECT_TRUE (file.loadFileAsString().contains ("<Pedl-Layouts version=\"2\" deviceId=\"16\" deviceMajor=\"33\" deviceMinor=\"4\"/>"));
    juce::Array<PEDL_LAYOUT> read;
    DEVICE_INFO device;
    EXPECT_TRUE (ReadPedlLayoutFile (kDevice, file, read, device).wasOk());
    EXPECT_TRUE (read.isEmpty());
}

TEST_F (LayoutFile, VersionOneIsOneLayoutWithoutLinksOrOverrides)
{
    // In version 1 the root is itself the layout. The link to 5 and the override of 4 are there to
    // be ignored: they must come back as 0 and -1.
    const auto layouts = ReadOk ("<Layout version=\"1\" deviceId=\"16\" deviceMajor=\"33\" deviceMinor=\"4\" valid=\"1\" name=\"Old\">"
                                 "<Switch><tap valid=\"1\" category=\"2\" function=\"1\" ringColor=\"3\"><param value=\"7\"/>"
                                 "<layout-link link1=\"5\"/></tap></Switch>"
                                 "<Switch><per-preset-override value=\"4\"/></Switch></Layout>");
    ASSERT_EQ (layouts.size(), 1);
    EXPECT_EQ (layouts[0].name, "Old");
    EXPECT_EQ (layouts[0].switches[0].tap.category, 2);
    EXPECT_EQ (layouts[0].switches[0].tap.values[0], 7);
    EXPECT_EQ (layouts[0].switches[0].tap.ringColor, 3);
    EXPECT_EQ (layouts[0].switches[0].tap.links[0], 0);
    for (const auto& sw : layouts[0].switches)
        EXPECT_EQ (sw.override, -1);
}

// A songs file carries version 1 as well; read as a layout of nothing, it was pasted and
// skipped without a word.
TEST_F (LayoutFile, AVersionOneRootWithoutASwitchHoldsNoLayout)
{
    // Reading succeeds in each case but yields no layout. The last root has the right name and is
    // marked valid, yet without a Switch it does not count either.
    for (const juce::String text : { "<All-Songs version=\"1\" deviceId=\"16\"><Song id=\"0\" name=\"A\"/></All-Songs>",
                                     "<Setlists version=\"1\" deviceId=\"16\"><Setlist id=\"0\"/></Setlists>",
                                     "<Layout version=\"1\" valid=\"1\" name=\"Bare\"/>" })
        EXPECT_TRUE (ReadOk (text).isEmpty()) << text;
}

TEST_F (LayoutFile, VersionsAndDeviceIdsAreReadAsTheDeviceHoldsThem)
{
    struct CASE { const char* version; bool ok; const char* error; };
    // The version is cut to 16 bits: 65538 - 65536 = 2 is accepted. An empty version is refused
    // like 0.
    const CASE cases[] = { { "3", false, "Bad file version." }, { "65538", true, "" }, { "0", false, "Bad file version." },
                           { "", false, "Bad file version." } };
    for (const auto& c : cases)
    {
        juce::Array<PEDL_LAYOUT> layouts;
        DEVICE_INFO device;
        const auto result = Read ("<Pedl-Layouts version=\"" + juce::String (c.version) + "\" deviceId=\"272\"/>", layouts, device);
        EXPECT_EQ (result.wasOk(), c.ok) << c.version;
        EXPECT_EQ (result.getErrorMessage(), juce::String (c.error)) << c.version;
        // The model is the low byte: 272 - 256 = 16. It is filled in even when the version is
        // refused.
        EXPECT_EQ (device.model, 16) << "272 is model 16";
    }
}

// Issue 157: a half, random, empty or oversized file was refused only with "Unable to open
// file.": the refusal names the cause, in the words the songs import uses.
TEST_F (LayoutFile, WhatIsNotALayoutFileCannotBeOpenedAndSaysWhy)
{
    juce::Array<PEDL_LAYOUT> layouts;
    DEVICE_INFO device;
    const auto plain = folder / "plain.pedllayout";
    plain.replaceWithText ("just some text");
    const auto cut = folder / "cut.pedllayout";
    // The cut goes through the root's end tag, and the inner element was not closed either.
    cut.replaceWithText (V2 ("<Pedl-Layout valid=\"1\">").dropLastCharacters (10));
    const auto empty = folder / "empty.pedllayout";
    empty.create();
    const auto random = folder / "random.pedllayout";
    juce::MemoryBlock noise (4096);
    // A fixed seed gives the same noise on every run.
    juce::Random (157).fillBitsRandomly (noise.getData(), noise.getSize());
    random.replaceWithData (noise.getData(), noise.getSize());
    // One byte above the limit. The block closes the stream, so the file has its full size before
    // it is read. Spaces alone are not XML either, so the cause expected below shows that the size
    // is checked before the parsing.
    const auto large = folder / "large.pedllayout";
    {
        juce::FileOutputStream out (large);
        ASSERT_TRUE (out.openedOk());
        ASSERT_TRUE (out.writeRepeatedByte (' ', (size_t) kMaxPedlLayoutFileBytes + 1));
    }
    const std::pair<juce::File, const char*> cases[] = {
        { folder.Get(), "It is a folder." },
        { folder / "missing.pedllayout", "There is no such file." },
        { empty, "It is empty." },
        { plain, "It is not a well-formed XML document." },
        { cut, "It is not a well-formed XML document." },
        { random, "It is not a well-formed XML document." },
        { large, "It is larger than 8 MB, more than such a file holds." },
    };
    for (const auto& [file, cause] : cases)
    {
        const auto result = ReadPedlLayoutFile (kDevice, file, layouts, device);
        EXPECT_EQ (result.getErrorMessage(), juce::String ("Bad file. ") + cause) << file.getFullPathName();
    }
    // The same list went through every refused read, and none of them added to it.
    EXPECT_TRUE (layouts.isEmpty());
    // A folder's path cannot be opened for writing as a file, which gives the write error.
    EXPECT_EQ (WritePedlLayoutFile (kDevice, folder.Get(), {}).getErrorMessage(), "Unable to create file.");
}

TEST_F (LayoutFile, ElementsAreCountedAndMissingOnesTakeTheirDefaults)
{
    juce::String thirteen, eight;
    // Function numbers run from 0 to 12, so the twelfth switch, index 11, must hold 11.
    for (int s = 0; s < 13; ++s)
        thirteen << "<Switch><tap valid=\"1\" category=\"1\" function=\"" << s << "\"/></Switch>";
    for (int v = 0; v < 8; ++v)
        eight << "<param value=\"" << v + 1 << "\"/>";
    // The second layout leaves out the valid flags, uses two empty switches to move to the third,
    // and puts hold before tap: tap and hold are found by name, switches by position.
    const auto layouts = ReadOk (V2 ("<Pedl-Layout valid=\"1\">" + thirteen + "</Pedl-Layout>"
                                     "<Pedl-Layout><Switch/><Switch/><Switch><hold category=\"3\">" + eight + "</hold>"
                                     "<tap><param value=\"4\"/><param value=\"5\"/></tap></Switch></Pedl-Layout>",
                                     "Other-Root"));
    ASSERT_EQ (layouts.size(), 2) << "another root name reads";
    EXPECT_EQ (layouts[0].switches[11].tap.function, 11) << "the 13th switch is ignored";
    const auto& third = layouts[1].switches[2];
    EXPECT_EQ (third.hold.values[5], 6) << "the first six params";
    EXPECT_EQ (third.tap.values[1], 5);
    // Only two params were given, so the remaining values stay 0.
    EXPECT_EQ (third.tap.values[2], 0);
    EXPECT_EQ (third.override, -1) << "no per-preset-override element";
    EXPECT_EQ (layouts[1].switches[3].tap.valid, 0) << "switches 4 to 12 keep the defaults";
}

TEST_F (LayoutFile, FlagsAreSetByTheirFirstCharacter)
{
    struct CASE { const char* text; bool set; };
    // Leading spaces are skipped and T counts like t. Of the texts tried, those beginning with t,
    // y or 1 set the flag; "2" does not, so this is no test for a non-zero number.
    const CASE cases[] = { { "true", true }, { "yes", true }, { " 1", true },  { "T", true },
                           { "false", false }, { "no", false }, { "", false }, { "2", false } };
    for (const auto& c : cases)
    {
        const auto layouts = ReadOk (V2 ("<Pedl-Layout valid=\"" + juce::String (c.text) + "\"/>"));
        ASSERT_EQ (layouts.size(), 1);
        EXPECT_EQ (layouts[0].valid != 0, c.set) << "'" << c.text << "'";
    }
}

// Numbers and texts of a file go to the device as they are read: they are held to what
// the device takes.
TEST_F (LayoutFile, NumbersAndTextsAreLimitedToWhatTheDeviceTakes)
{
    // Each value lies outside its range. Most are moved to the nearest limit: ring colour 40 to
    // 12, function 70000 to 65535, param -99999 to -32768, link 40 to 9, view 7 to 2.
    const auto layouts = ReadOk (V2 ("<Pedl-Layout valid=\"1\" name=\"" + juce::String::repeatedString ("N", 40) + "\">"
                                     "<Switch><tap valid=\"1\" category=\"99\" ringColor=\"40\"/>"
                                     "<hold valid=\"1\" category=\"4\" function=\"70000\" displayCustom=\"Caf\xc3\xa9 ABCDEFGHIJ\">"
                                     "<param value=\"-99999\"/><layout-link link1=\"40\" view1=\"7\"/></hold>"
                                     "<per-preset-override value=\"300\"/></Switch></Pedl-Layout>"));
    ASSERT_EQ (layouts.size(), 1);
    const auto& sw = layouts[0].switches[0];
    EXPECT_EQ (layouts[0].name.length(), 32);
    EXPECT_EQ (sw.tap.valid, 0) << "category 99 makes the function invalid";
    EXPECT_EQ (sw.tap.ringColor, 12);
    EXPECT_EQ (sw.hold.function, 65535);
    EXPECT_EQ (sw.hold.values[0], -32768);
    // The accented letter is two bytes in the file but becomes one question mark, so "Caf? " takes
    // 5 characters and leaves 6 for the letters.
    EXPECT_EQ (sw.hold.label, "Caf? ABCDEF") << "printable ASCII, 11 characters";
    EXPECT_EQ (sw.hold.links[0], 9);
    EXPECT_EQ (sw.hold.linkViews[0], 2);
    // An override of 300 is not clamped but dropped to -1, the value of a switch without one.
    EXPECT_EQ (sw.override, -1);
}
