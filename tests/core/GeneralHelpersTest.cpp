#include "core/GeneralHelpers.h"

#include <gtest/gtest.h>

namespace
{
    const ID_NAME names[] = { { 3, "Sequencer 10" }, { 7, "foo" }, { 9, nullptr }, { 4, "Sequencer 2" },
                              { 7, "second seven" }, { -1, nullptr } };
    const ID_NAME emptyNames[] = { { -1, "never read" } };
    const INT_PAIR pairs[] = { { 1, 10 }, { 2, 20 }, { 1, 11 }, { 3, 10 }, { -1, -1 } };
    const INT_PAIR emptyPairs[] = { { -1, 5 } };
    const LIBRARY_MODEL_ROW models[] = { { 16, 3, 2, 1 }, { 17, 5, 0, 0 }, { 16, 9, 9, 0 }, { -1, 0, 0, 0 } };
}

//==============================================================================
TEST (GeneralHelpers, IdNameLookupsFindTheFirstMatchingRow)
{
    EXPECT_EQ (LookupIdName (names, 3), "Sequencer 10");
    EXPECT_EQ (LookupIdName (names, 7), "foo");
    EXPECT_EQ (LookupIdName (names, 9), "");
    EXPECT_EQ (LookupIdName (names, 5), "");
    EXPECT_EQ (LookupIdName (nullptr, 3), "");

    EXPECT_EQ (LookupNameId (names, "foo"), 7);
    EXPECT_EQ (LookupNameId (names, "Foo"), -1);
    EXPECT_EQ (LookupNameId (names, "second seven"), 7);
    EXPECT_EQ (LookupNameId (names, ""), -1);   // the null name never matches
    EXPECT_EQ (LookupNameId (nullptr, "foo"), -1);
    EXPECT_EQ (LookupNameId (emptyNames, "never read"), -1);
}

TEST (GeneralHelpers, CountsAndIndexesRowsBeforeTheEndRow)
{
    EXPECT_EQ (CountIdNames (names), 5);
    EXPECT_EQ (CountIdNames (emptyNames), 0);
    EXPECT_EQ (CountIdNames (nullptr), 0);

    EXPECT_EQ (GetIdAtIndex (names, 0), 3);
    EXPECT_EQ (GetIdAtIndex (names, 4), 7);
    EXPECT_EQ (GetIdAtIndex (names, 5), -1);
    EXPECT_EQ (GetIdAtIndex (names, -1), -1);
    EXPECT_EQ (GetIdAtIndex (nullptr, 0), -1);
}

TEST (GeneralHelpers, SortedNamesCompareDigitsByValueIgnoringCaseAndAppend)
{
    const ID_NAME items[] = { { 1, "Item 10" }, { 2, "item 2" }, { 3, "Item 1" }, { -1, nullptr } };
    juce::StringArray list { "kept" };
    GetSortedIdNames (items, list);
    EXPECT_EQ (list, juce::StringArray ({ "kept", "Item 1", "item 2", "Item 10" }));

    GetSortedIdNames (emptyNames, list);
    EXPECT_EQ (list.size(), 4);
}

TEST (GeneralHelpers, PairLookupsFindValueByKeyAndKeyByValueOrGiveMinusOne)
{
    EXPECT_EQ (LookupPairValue (pairs, 1), 10);
    EXPECT_EQ (LookupPairValue (pairs, 4), -1);
    EXPECT_EQ (LookupPairValue (nullptr, 1), -1);

    EXPECT_EQ (LookupPairKey (pairs, 10), 1);
    EXPECT_EQ (LookupPairKey (pairs, 11), 1);
    EXPECT_EQ (LookupPairKey (pairs, 30), -1);
    EXPECT_EQ (LookupPairKey (emptyPairs, 5), -1);
    EXPECT_EQ (LookupPairKey (nullptr, 10), -1);
}

TEST (GeneralHelpers, PairValuesAppendEveryMatchInOrder)
{
    juce::Array<int> values { 99 };
    EXPECT_TRUE (LookupPairValues (pairs, 1, values));
    EXPECT_EQ (values, juce::Array<int> ({ 99, 10, 11 }));

    EXPECT_FALSE (LookupPairValues (pairs, 8, values));
    EXPECT_FALSE (LookupPairValues (emptyPairs, -1, values));
    EXPECT_FALSE (LookupPairValues (nullptr, 1, values));
    EXPECT_EQ (values.size(), 3);
}

TEST (GeneralHelpers, ModelFirmwareOfTheFirstRowOrOutputsUntouched)
{
    int major = -5, minor = -6;
    EXPECT_TRUE (LookupModelFirmware (models, 16, major, minor));
    EXPECT_EQ (major, 3);
    EXPECT_EQ (minor, 2);

    major = -5, minor = -6;
    EXPECT_FALSE (LookupModelFirmware (models, 18, major, minor));
    EXPECT_FALSE (LookupModelFirmware (nullptr, 16, major, minor));
    EXPECT_EQ (major, -5);
    EXPECT_EQ (minor, -6);
}

//==============================================================================
TEST (GeneralHelpers, NumericTextFollowsTheSignAndPointRules)
{
    struct Case { const char* text; bool sign, decimal, expected; };
    const Case cases[] = {
        { "-12.5", true, true, true },   { "-12.5", false, true, false }, { "1.2.3", true, true, false },
        { "12-", true, true, false },    { ".", false, true, true },      { ".", false, false, false },
        { "", true, true, false },       { "-", true, false, true },      { "+", true, false, true },
        { "12.", false, true, true },    { "0042", false, false, true },  { "4 2", true, true, false },
        { "+-1", true, false, false },   { "1e3", true, true, false },
    };
    for (const auto& c : cases)
        EXPECT_EQ (IsNumericText (c.text, c.sign, c.decimal), c.expected) << c.text;
}

TEST (GeneralHelpers, AsciiFieldIsSpacePaddedTrimmedAndCut)
{
    uint8_t field[8];
    ASSERT_TRUE (CopyToAsciiField ("Clean\t", field, 8));
    EXPECT_EQ (juce::String ((const char*) field, 8), "Clean   ");

    uint8_t shortField[4] = { 0, 0, 0, 0 };
    ASSERT_TRUE (CopyToAsciiField ("Overdrive", shortField, 3));
    const uint8_t cut[] = { 'O', 'v', 'e', 0 };
    EXPECT_TRUE (std::equal (shortField, shortField + 4, cut));

    uint8_t accent[2];
    ASSERT_TRUE (CopyToAsciiField (juce::String::charToString (0xE9), accent, 2));
    EXPECT_EQ (accent[0], 0x69);
    EXPECT_EQ (accent[1], 0x20);

    EXPECT_FALSE (CopyToAsciiField ("x", nullptr, 8));
}

TEST (GeneralHelpers, NonAsciiBytesBecomeSpaces)
{
    const uint8_t source[] = { 'A', 0x80, 0xFF, 0x7F, 'z' };
    uint8_t destination[5] = {};
    ReplaceNonAscii (source, 5, destination);
    const uint8_t expected[] = { 'A', ' ', ' ', 0x7F, 'z' };
    EXPECT_TRUE (std::equal (destination, destination + 5, expected));

    uint8_t untouched[1] = { 7 };
    ReplaceNonAscii (source, 0, untouched);
    ReplaceNonAscii (nullptr, 1, untouched);
    EXPECT_EQ (untouched[0], 7);
}

TEST (GeneralHelpers, SplitsTextIntoCharacterClassRuns)
{
    juce::StringArray runs;
    SplitAtCharClass ("AB12 c-d", runs);
    EXPECT_EQ (runs, juce::StringArray ({ "AB", "12", " ", "c", "-", "d" }));

    runs.clear();
    SplitAtCharClass ("", runs);
    EXPECT_EQ (runs, juce::StringArray (juce::String()));

    // A character of no class starts a run after a letter, and the next one joins it.
    runs.clear();
    const auto e = juce::String::charToString (0xE9);
    SplitAtCharClass ("AB" + e + "C1", runs);
    EXPECT_EQ (runs.joinIntoString ("|"), "AB|" + e + "C|1");
}

TEST (GeneralHelpers, AcronymsMatchWithExactCase)
{
    EXPECT_TRUE (IsKnownAcronym ("LFO"));
    EXPECT_TRUE (IsKnownAcronym ("CVdB"));
    EXPECT_TRUE (IsKnownAcronym ("XTC"));
    EXPECT_FALSE (IsKnownAcronym ("lfo"));
    EXPECT_FALSE (IsKnownAcronym ("DB"));
    EXPECT_FALSE (IsKnownAcronym (""));
}

TEST (GeneralHelpers, FormatsDeviceLabelsForDisplay)
{
    struct Case { const char* in; const char* out; };
    const Case cases[] = {
        { "DRIVE LEVEL", "Drive Level" }, { "LFO1 RATE", "LFO1 Rate" },   { "1ST ORDER", "1st Order" },
        { "4X12 CAB", "4x12 Cab" },       { "+6DB", "+6dB" },             { "STERE0", "Stereo" },
        { "W/ FX", "w/ FX" },             { "W FX", "W FX" },             { "60US", "60US" },
        { "60Us", "60us" },               { "60us", "60us" },             { "", "" },
        { "PLAYER'S", "Player's" },       { "IT'S", "It's" },             { "2ND", "2nd" },
        { "3RD", "3rd" },                 { "4TH", "4th" },               { "X12", "X12" },
        { "4X", "4X" },                   { "4 X 12", "4 X 12" },         { "DB", "dB" },
        { "db", "Db" },                   { "-10 DB", "-10 dB" },         { "EIGTH", "Eighth" },
        { "1/8 eigth", "1/8 Eighth" },    { "BRILLIX", "Brillix" },       { "JMPRE", "JMPre" },
        { "stereo 0", "Stereo 0" },       { "MONO0", "Mono0" },           { "EQ TYPE", "EQ Type" },
        { "dBu", "dBu" },                 { "CVDB", "Cvdb" },             { "mIxEd", "Mixed" },
        { "ST", "St" },                   { "A-B", "A-B" },               { "  PAD  ", "  Pad  " },
    };
    for (const auto& c : cases)
    {
        juce::String text (c.in);
        FormatLabelCase (text);
        EXPECT_EQ (text, c.out) << c.in;
    }
}

TEST (GeneralHelpers, NumberedStringsArePaddedToTheDigitsOfTheCount)
{
    juce::StringArray list;
    AppendNumberedStrings (1, 10, "Scene ", "", true, list);
    ASSERT_EQ (list.size(), 10);
    EXPECT_EQ (list[0], "Scene 01");
    EXPECT_EQ (list[9], "Scene 10");

    list.clear();
    AppendNumberedStrings (1, 99, "", "", true, list);
    EXPECT_EQ (list[0], "01");
    EXPECT_EQ (list[98], "99");

    list.clear();
    AppendNumberedStrings (100, 5, "<", ">", true, list);
    EXPECT_EQ (list, juce::StringArray ({ "<100>", "<101>", "<102>", "<103>", "<104>" }));

    list.clear();
    AppendNumberedStrings (0, 3, "P", "", false, list);
    EXPECT_EQ (list, juce::StringArray ({ "P0", "P1", "P2" }));

    AppendNumberedStrings (1, 0, "x", "", true, list);
    AppendNumberedStrings (1, -4, "x", "", true, list);
    EXPECT_EQ (list.size(), 3);
}

//==============================================================================
TEST (GeneralHelpers, TempoAndBeatLengthConvert)
{
    struct Case { double bpm; int ms; };
    const Case cases[] = { { 120.0, 500 }, { 0.5, -1 }, { 0.0, 0 }, { -60.0, 0 }, { 1e-12, -1 },
                           { 0.9155413, 65535 }, { 60000.0 / 65535.6, -1 },
                           { 120000.0, 0 }, { 40000.0, 2 }, { 24000.0, 2 } };
    for (const auto& c : cases)
        EXPECT_EQ (TempoToMs (c.bpm), c.ms) << c.bpm;

    EXPECT_DOUBLE_EQ (MsToTempo (500), 120.0);
    EXPECT_DOUBLE_EQ (MsToTempo (0), 0.0);
}

//==============================================================================
class GeneralHelpersFiles : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_folder = juce::File::createTempFile ("helpers");
        ASSERT_TRUE (m_folder.createDirectory());
    }

    void TearDown() override { m_folder.deleteRecursively(); }

    juce::File m_folder;
};

TEST_F (GeneralHelpersFiles, UniqueFileAvoidsExistingNamesAndCreatesNothing)
{
    juce::String path ("unchanged");
    EXPECT_FALSE (MakeUniqueFile (m_folder.getFullPathName(), "", "", false, path));
    EXPECT_EQ (path, "unchanged");

    ASSERT_TRUE (MakeUniqueFile (m_folder.getFullPathName(), "Preset: A", ".syx", false, path));
    EXPECT_EQ (juce::File (path).getParentDirectory(), m_folder);
    EXPECT_FALSE (juce::File (path).exists());
    EXPECT_FALSE (juce::File (path).getFileName().containsChar (':'));

    ASSERT_TRUE (juce::File (path).create());
    juce::String second;
    ASSERT_TRUE (MakeUniqueFile (m_folder.getFullPathName(), "Preset: A", ".syx", false, second));
    EXPECT_NE (second, path);
    EXPECT_TRUE (second.contains ("("));
    EXPECT_FALSE (juce::File (second).exists());

    juce::String stamped;
    ASSERT_TRUE (MakeUniqueFile (m_folder.getFullPathName(), "Backup", ".syx", true, stamped));
    EXPECT_TRUE (juce::File (stamped).getFileName().matchesWildcard ("Backup_????????_??????.syx", false));
}

TEST_F (GeneralHelpersFiles, WriteBlockCreatesFoldersAndReplacesTheFile)
{
    const auto target = m_folder.getChildFile ("a/b/out.bin");
    juce::MemoryBlock longer ("0123456789", 10);
    ASSERT_TRUE (WriteBlockToFile (target.getFullPathName(), longer).wasOk());
    EXPECT_EQ (target.getSize(), 10);

    juce::MemoryBlock shorter ("xyz", 3);
    ASSERT_TRUE (WriteBlockToFile (target.getFullPathName(), shorter).wasOk());
    juce::MemoryBlock read;
    ASSERT_TRUE (target.loadFileAsData (read));
    EXPECT_EQ (read, shorter);
}

TEST_F (GeneralHelpersFiles, WriteBlockOntoAFolderFailsAndKeepsTheFolder)
{
    const auto folder = m_folder.getChildFile ("taken");
    ASSERT_TRUE (folder.createDirectory());
    EXPECT_TRUE (WriteBlockToFile (folder.getFullPathName(), juce::MemoryBlock ("x", 1)).failed());
    EXPECT_TRUE (folder.isDirectory());
}

TEST (GeneralHelpers, ExecutableFolderIsTheParentOfTheRunningProgram)
{
    const juce::File folder (GetExecutableFolder());
    EXPECT_TRUE (folder.isDirectory());
    EXPECT_TRUE (juce::File::getSpecialLocation (juce::File::currentExecutableFile).isAChildOf (folder));
}
