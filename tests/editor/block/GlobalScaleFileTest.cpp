/*
 * Writes, reads and names global scale files in a temporary folder. Read and Write report through
 * their returned text, which is empty on success and otherwise the message for the user. The
 * values travel as texts in file order beside a header with the device's id and version. Propose
 * and WithSuffix only work out file names.
 */
#include "editor/block/GlobalScaleFile.h"

#include "support/TempFolder.h"

#include <gtest/gtest.h>

TEST (GlobalScaleFile, RoundTripsByteForByte)
{
    TempFolder tmp;
    const auto first = tmp / "a.glblscale", second = tmp / "b.glblscale";
    juce::StringArray values;
    for (int i = 0; i < 12; ++i)
        values.add (juce::String (i * 7 - 30) + " cents");
    // An empty text and one full of XML's special characters: the first must keep its place in the
    // list, the second must be escaped on writing and restored on reading.
    values.add ({});
    values.add ("<&\"odd\">");
    const GLOBAL_SCALE_HEADER device { 0x12, 24, 5 };
    ASSERT_EQ (GlobalScaleFile::Write (first, device, values), "");

    juce::StringArray read;
    GLOBAL_SCALE_HEADER header;
    ASSERT_EQ (GlobalScaleFile::Read (first, read, header), "");
    EXPECT_EQ (read, values);
    EXPECT_EQ (header.deviceId, 0x12);
    EXPECT_EQ (header.deviceMajor, 24);
    EXPECT_EQ (header.deviceMinor, 5);
    // Written from what was just read, so equal bytes show that neither the values nor the header
    // lost anything on the way.
    ASSERT_EQ (GlobalScaleFile::Write (second, header, read), "");

    juce::MemoryBlock a, b;
    ASSERT_TRUE (first.loadFileAsData (a) && second.loadFileAsData (b));
    EXPECT_EQ (a, b);
    const auto text = first.loadFileAsString();
    EXPECT_TRUE (text.startsWith ("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"));
    // The device id is written in decimal: 0x12 becomes 18.
    EXPECT_TRUE (text.contains ("<Global-Scale version=\"1\" deviceId=\"18\" deviceMajor=\"24\" deviceMinor=\"5\">"));
}

TEST (GlobalScaleFile, RefusesWhatItCannotUse)
{
    TempFolder tmp;
    struct Case
    {
        const char* name;
        const char* content; // null: no file
        const char* message;
    };
    const Case cases[] = {
        { "missing", nullptr, "Unable to open file." },
        { "not xml", "just text", "Unable to open file." },
        { "unclosed", "<Global-Scale version=\"1\"><param value=\"1\">", "Unable to open file." },
        { "version 2", "<Global-Scale version=\"2\"><param value=\"5\"/></Global-Scale>", "Bad file version." },
        { "no version", "<Global-Scale><param value=\"5\"/></Global-Scale>", "Bad file version." },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        // The case's name becomes the file name, as in "not xml" to not_xml.glblscale, so the
        // cases do not share a file.
        const auto file = tmp.Get().getChildFile (juce::String (c.name).replace (" ", "_") + ".glblscale");
        if (c.content != nullptr)
            file.replaceWithText (c.content);
        // Holds an entry beforehand to show that a failed read leaves the caller's list as it was.
        juce::StringArray values { "kept" };
        GLOBAL_SCALE_HEADER header;
        EXPECT_EQ (GlobalScaleFile::Read (file, values, header), c.message);
        EXPECT_EQ (values, juce::StringArray ("kept"));
    }
}

TEST (GlobalScaleFile, ReadsAnyRootAndOnlyParamChildrenInOrder)
{
    TempFolder tmp;
    const auto file = tmp / "other.glblscale";
    file.replaceWithText ("<Scale version=\"1\" deviceMajor=\"9\"><param value=\"3\"/><note value=\"x\"/>"
                          "<param/><param value=\"-2\"/></Scale>");
    juce::StringArray values;
    // Filled with sevens so that a missing attribute has to be overwritten with 0 and does not
    // just keep a default.
    GLOBAL_SCALE_HEADER header { 7, 7, 7 };
    ASSERT_EQ (GlobalScaleFile::Read (file, values, header), "");
    // The note element is skipped, while a param without a value still gives an empty entry, so
    // later values keep their positions.
    EXPECT_EQ (values, juce::StringArray ({ "3", "", "-2" }));
    EXPECT_EQ (header.deviceId, 0) << "missing attributes read as 0";
    EXPECT_EQ (header.deviceMajor, 9);
}

TEST (GlobalScaleFile, WriteToAnUnwritablePlaceSaysSo)
{
    TempFolder tmp;
    // A plain file stands where the target's folder would have to be, so the file cannot be
    // created under it.
    const auto blocker = tmp / "file";
    blocker.replaceWithText ("x");
    EXPECT_EQ (GlobalScaleFile::Write (blocker.getChildFile ("in.glblscale"), {}, { "1" }), "Unable to create file.");
}

TEST (GlobalScaleFile, ProposesNumberedNamesAndAppendsTheSuffix)
{
    TempFolder tmp;
    // The scale number counts from 0 and the name from 1, padded to two digits: 2 gives 03 and 11
    // gives 12.
    EXPECT_EQ (GlobalScaleFile::Propose (tmp.Get(), 2).getFileName(), "global-scale-03.glblscale");
    (tmp / "global-scale-03.glblscale").replaceWithText ("taken");
    // The name is taken now, so a bracketed addition is expected before the suffix; the test
    // leaves open what stands in the brackets.
    const auto next = GlobalScaleFile::Propose (tmp.Get(), 2).getFileName();
    EXPECT_TRUE (next.startsWith ("global-scale-03(")) << next.toStdString();
    EXPECT_TRUE (next.endsWith (").glblscale")) << next;
    EXPECT_EQ (GlobalScaleFile::Propose (tmp.Get(), 11).getFileName(), "global-scale-12.glblscale");

    EXPECT_EQ (GlobalScaleFile::WithSuffix (tmp / "mine").getFileName(), "mine.glblscale");
    // A name that already ends in the suffix does not get it twice.
    EXPECT_EQ (GlobalScaleFile::WithSuffix (tmp / "mine.glblscale").getFileName(), "mine.glblscale");
}
