/*
 * Feeds hand-written XML to ParamScriptImporter and checks which elements come out as
 * PARAM_SCRIPT_ROW entries. Script wraps the rows in a root element, ReadText parses the string
 * and Read does the same for a file on disk. Two outcomes are kept apart: a valid script with
 * unusable elements still succeeds and drops them, while text that is no script fails and leaves
 * the row list empty.
 */
#include "editor/block/ParamScriptImporter.h"

#include "support/TempFolder.h"

#include <gtest/gtest.h>

namespace
{
// The root name is a parameter so that a test can spoil it alone and keep the rest well formed.
juce::String Script (const juce::String& rows, const juce::String& root = "PARAM_IMPORT_SCRIPT")
{
    return "<?xml version=\"1.0\"?><" + root + ">" + rows + "</" + root + ">";
}
} // namespace

TEST (ParamScriptImporter, KeepsRowsItCanPlaceInDocumentOrder)
{
    ParamScriptImporter importer;
    std::vector<PARAM_SCRIPT_ROW> rows;
    ASSERT_TRUE (importer.ReadText (Script ("<PARAMETER effect=\"ID_DISTORT1\" param=\"DISTORT_DRIVE\" value=\"6.5\"/>"
                                            "<COMMENT effect=\"ID_DISTORT1\" param=\"DISTORT_BASS\" value=\"1\"/>"
                                            "<PARAMETER effect=\"ID_DISTORT1\" param=\"DISTORT_BASS\"/>"
                                            "<PARAMETER effect=\"ID_DISTORT1\" param=\"DISTORT_MID\" value=\"-3\"/>"),
                                    rows));
    // Four elements give three rows: COMMENT is dropped for its tag although its attributes are
    // valid, and the rows around it keep their order.
    ASSERT_EQ (rows.size(), 3u);
    EXPECT_EQ (rows[0].blockId, 58);
    EXPECT_EQ (rows[0].paramId, 1);
    EXPECT_FLOAT_EQ (rows[0].value, 6.5f);
    EXPECT_EQ (rows[1].paramId, 2);
    EXPECT_FLOAT_EQ (rows[1].value, 0.0f) << "a missing value is 0";
    EXPECT_EQ (rows[2].paramId, 3);
    EXPECT_FLOAT_EQ (rows[2].value, -3.0f);
}

TEST (ParamScriptImporter, SkipsElementsItCannotPlace)
{
    struct Case
    {
        const char* why;
        const char* row;
    };
    const Case cases[] = {
        { "shunt is outside 37..209", "<PARAMETER effect=\"ID_SHUNT\" param=\"DISTORT_DRIVE\" value=\"1\"/>" },
        { "global is outside 37..209", "<PARAMETER effect=\"ID_GLOBAL\" param=\"DISTORT_DRIVE\" value=\"1\"/>" },
        { "unknown block", "<PARAMETER effect=\"ID_NOTHING\" param=\"DISTORT_DRIVE\" value=\"1\"/>" },
        { "block name in another case", "<PARAMETER effect=\"id_distort1\" param=\"DISTORT_DRIVE\" value=\"1\"/>" },
        { "parameter of another type", "<PARAMETER effect=\"ID_DISTORT1\" param=\"DELAY_TIME\" value=\"1\"/>" },
        { "no parameter", "<PARAMETER effect=\"ID_DISTORT1\" value=\"1\"/>" },
        { "not a number the device takes", "<PARAMETER effect=\"ID_DISTORT1\" param=\"DISTORT_DRIVE\" value=\"inf\"/>" },
        { "block the device lacks", "<PARAMETER effect=\"ID_DISTORT2\" param=\"DISTORT_DRIVE\" value=\"1\"/>" },
    };
    // The predicate tells which blocks the device has. It turns down 59 alone, which is what drops
    // the ID_DISTORT2 row; the other rows fail for their own reasons.
    ParamScriptImporter importer ([] (int blockId) { return blockId != 59; });
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.why);
        std::vector<PARAM_SCRIPT_ROW> rows;
        EXPECT_TRUE (importer.ReadText (Script (c.row), rows));
        EXPECT_TRUE (rows.empty());
    }
}

TEST (ParamScriptImporter, RefusesWhatIsNotAScript)
{
    // In order: a wrong root name, the right root in lower case, plain text, XML cut off before
    // its closing tags, and a default-constructed string.
    const juce::String cases[] = {
        Script ("<PARAMETER effect=\"ID_DISTORT1\" param=\"DISTORT_DRIVE\" value=\"1\"/>", "PARAMETERS"),
        Script ("", "param_import_script"),
        "not xml at all",
        "<PARAM_IMPORT_SCRIPT><PARAMETER effect=\"ID_DISTORT1\">",
        {},
    };
    ParamScriptImporter importer;
    for (const auto& text : cases)
    {
        SCOPED_TRACE (text);
        // Starts with a stale row, so the empty check below proves that a failed read clears the
        // caller's vector.
        std::vector<PARAM_SCRIPT_ROW> rows { { 1, 2, 3.0f } };
        EXPECT_FALSE (importer.ReadText (text, rows));
        EXPECT_TRUE (rows.empty());
    }
}

TEST (ParamScriptImporter, ReadsFilesAndRefusesMissingOnes)
{
    TempFolder tmp;
    const auto file = tmp / "script.xml";
    file.replaceWithText (Script ("<PARAMETER effect=\"ID_DISTORT1\" param=\"DISTORT_DRIVE\" value=\"2\"/>"));
    ParamScriptImporter importer;
    std::vector<PARAM_SCRIPT_ROW> rows;
    ASSERT_TRUE (importer.Read (file, rows));
    EXPECT_EQ (rows.size(), 1u);
    // The vector still holds the entry of the successful read, so this shows that a missing file
    // clears it too.
    EXPECT_FALSE (importer.Read (tmp / "missing.xml", rows));
    EXPECT_TRUE (rows.empty());
}
