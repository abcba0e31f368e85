/*
 * Looks texts up by numeric id through a manager that puts an override file in a folder before the
 * built-in tables. Every test works in its own temporary folder and hands the tables over with
 * SetTextTables, without which the lookup tried here fails. Changed texts stay in memory until the
 * language is switched or the manager is destroyed, so the tests do one of the two before they
 * read a saved file.
 */
#include "model/settings/LanguageManager.h"

#include "app/LanguageTextTables.h"

#include "support/ScriptedDialogs.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>
#include <juce_data_structures/juce_data_structures.h>

namespace
{
// Saving through the framework's own class gives the XML form that the manager reads. A failed
// ASSERT returns from this helper and not from the calling test, which then runs on without its
// override file.
void WriteLanguageFile (const juce::File& file, const juce::StringPairArray& values)
{
    juce::PropertiesFile::Options options;
    juce::PropertiesFile props (file, options);
    for (auto& key : values.getAllKeys())
        props.setValue (key, values[key]);
    ASSERT_TRUE (props.save());
}
} // namespace

TEST (LanguageManager, WithoutAFileTheBuiltInTextsApply)
{
    TempFolder folder;
    LanguageManager lang (folder.Get());
    lang.SetTextTables (kLanguageKeys, kLanguageTexts);
    juce::String text;
    ASSERT_TRUE (lang.LookupText (105, text));
    EXPECT_EQ (text, "Please close Manage Presets/Cabs/NAM before exiting the application.");
    ASSERT_TRUE (lang.LookupText (5, text));
    EXPECT_EQ (text, "Are you sure you want to replace preset (<number>) \"<name>\" with \"<name2>\"?");
    EXPECT_FALSE (folder.Get().getChildFile ("english.laxml").exists()); // reading creates nothing
}

TEST (LanguageManager, OverrideFileReplacesSomeTextsAndKeepsTheRest)
{
    TempFolder folder;
    juce::StringPairArray values;
    values.set ("PROMPT_YES", "Ja");
    values.set ("PROMPT_OK", "");
    values.set ("UNKNOWN_KEY", "ignored");
    WriteLanguageFile (folder.Get().getChildFile ("english.laxml"), values);

    LanguageManager lang (folder.Get());
    lang.SetTextTables (kLanguageKeys, kLanguageTexts);
    juce::String text;
    ASSERT_TRUE (lang.LookupText (6, text));
    EXPECT_EQ (text, "Ja");
    ASSERT_TRUE (lang.LookupText (7, text));
    EXPECT_EQ (text, "No");
    // Id 8 belongs to PROMPT_OK, set to an empty string above. The lookup fails instead of falling
    // back to the built-in text, unlike id 7, which has no entry in the file.
    EXPECT_FALSE (lang.LookupText (8, text)); // an empty replacement is no text
}

TEST (LanguageManager, UnknownIdsAndMissingTablesLeaveTheTextAlone)
{
    TempFolder folder;
    LanguageManager lang (folder.Get());
    juce::String text = "before";
    EXPECT_FALSE (lang.LookupText (6, text));
    lang.SetTextTables (kLanguageKeys, kLanguageTexts);
    // The tables hold 129 texts, as the count in the last test shows, so with ids from 0 the last
    // is 128 and 129 is the first one past the end.
    for (int id : { 129, -1 })
    {
        EXPECT_FALSE (lang.LookupText (id, text));
        EXPECT_EQ (text, "before");
    }
}

// Issue 47: the instruction inside the root hung the editor at start-up for ever.
TEST (LanguageManager, DamagedFileIsKeptAsideAndEnglishUsed)
{
    // The first text breaks off inside an attribute. The second is closed properly but has a
    // processing instruction and loose text inside the root.
    for (const char* damaged : { "<PROPERTIES><VALUE name=\"PROMPT_YES\" val=", "<PROPERTIES><?a?>x</PROPERTIES>" })
    {
        TempFolder folder;
        ScriptedDialogs dialogs;
        const auto file = folder.Get().getChildFile ("english.laxml");
        file.replaceWithText (damaged);
        {
            // The inner scope matters: its end destroys the manager, which saves the default texts
            // before the checks below look at the folder.
            LanguageManager lang (folder.Get());
            lang.SetTextTables (kLanguageKeys, kLanguageTexts);
            juce::String text;
            ASSERT_TRUE (lang.LookupText (6, text));
            EXPECT_EQ (text, "Yes");
            ASSERT_EQ (dialogs.GetShown().size(), 1u) << damaged;
            EXPECT_TRUE (dialogs.LastText().startsWith ("The language file " + file.getFullPathName() + " is damaged ("));
            EXPECT_TRUE (dialogs.LastText().endsWith (".laxml.damaged.\nThe built-in texts are used."));
            // This gives the manager changed values, and so something to save when it is
            // destroyed.
            lang.WriteDefaultTexts();
        }
        EXPECT_EQ (file.getSiblingFile ("english.laxml.damaged").loadFileAsString(), damaged);
        // Closing wrote the default texts over the damaged file.
        LanguageManager again (folder.Get());
        again.SetTextTables (kLanguageKeys, kLanguageTexts);
        juce::String text;
        ASSERT_TRUE (again.LookupText (6, text));
        EXPECT_EQ (text, "Yes");
        // The dialogs outlive both managers, so a count still at 1 shows that the second one read
        // the rewritten file without complaint.
        EXPECT_EQ (dialogs.GetShown().size(), 1u);
    }
}

TEST (LanguageManager, DefaultTextsMakeATemplateAndReselectingDoesNotReopen)
{
    TempFolder folder;
    {
        LanguageManager lang (folder.Get());
        lang.SetTextTables (kLanguageKeys, kLanguageTexts);
        lang.WriteDefaultTexts();
        // Reopening would save the changed texts first, so the missing file below shows that
        // nothing was closed.
        lang.SetLanguage (1); // same language: the file stays open and unsaved
        EXPECT_FALSE (folder.Get().getChildFile ("english.laxml").exists());
        lang.SetLanguage (2); // switching saves the old file
        EXPECT_TRUE (folder.Get().getChildFile ("english.laxml").existsAsFile());
        EXPECT_EQ (lang.GetLanguage(), 2);
        juce::String text;
        EXPECT_TRUE (lang.LookupText (6, text)); // "default.laxml" does not exist: English
        EXPECT_EQ (text, "Yes");
    }
    juce::PropertiesFile::Options options;
    // Reading with the framework's class checks the file's form independently of LanguageManager.
    juce::PropertiesFile written (folder.Get().getChildFile ("english.laxml"), options);
    EXPECT_EQ (written.getAllProperties().size(), 129);
    EXPECT_EQ (written.getValue ("PROMPT_NO"), "No");
}
