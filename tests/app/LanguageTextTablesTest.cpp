/*
 * Checks the two language tables, first by walking their rows directly and then through the lookup
 * functions, with known ids and with ids that no row holds.
 */
#include "app/LanguageTextTables.h"

#include <gtest/gtest.h>

#include <set>

TEST (LanguageTextTables, BothTablesHoldEveryIdOnce)
{
    for (const auto* table : { kLanguageKeys, kLanguageTexts })
    {
        std::set<int> ids;
        int rows = 0;
        // The row with id -1 ends the table and is not counted, so a table without it would be
        // read past its end.
        for (const auto* row = table; row->id != -1; ++row, ++rows)
        {
            // insert gives false in second when the id is already in the set, which exposes a
            // duplicate.
            EXPECT_TRUE (ids.insert (row->id).second) << row->id;
            EXPECT_NE (row->name, nullptr);
            EXPECT_GT (std::strlen (row->name), 0u) << row->id;
        }
        EXPECT_EQ (rows, kNumLanguageTexts);
        EXPECT_EQ (*ids.begin(), 0);
        // With distinct ids from 0 to 128, a table has at most 129 rows, and fewer would mean a
        // gap.
        EXPECT_EQ (*ids.rbegin(), 128);
    }
}

TEST (LanguageTextTables, LooksUpByIdWhateverTheOrder)
{
    struct Case
    {
        int id;
        const char* key;
        const char* text;
    };
    // Both end ids are sampled, and placeholders such as <number> must come back unfilled.
    const Case cases[] = {
        { 0, "PROMPT_BYPASS_MODE_TITLE", "Bypass/Engage" },
        { 4, "PROMPT_REPLACE_PRESET_TITLE", "Confirm Save To" },
        { 5, "PROMPT_REPLACE_PRESET", "Are you sure you want to replace preset (<number>) \"<name>\" with \"<name2>\"?" },
        { 9, "PROMPT_COMMUNICATION_LOST", "Communication lost." },
        { 33, "PROMPT_FILE_IMPORT_WARN_USE_BROWSER", "Please use the Browser pane to import bank files or non-sysex related files." },
        { 104, "PROMPT_PAUSE_COMM_WARN_MODE_DLG", "Communications can only be paused from the Rigwright home screen." },
        { 105, "PROMPT_APP_EXIT_MANAGER_OPEN", "Please close Manage Presets/Cabs/NAM before exiting the application." },
        { 128, "PROMPT_NAM_CAPTURE_RECORDING_BLOCK2",
          "Rigwright III has stopped communicating with the Vortane III so the capture can record without interruption.\n"
          "The editor will be available again when the capture finishes or is stopped in the NAM Capture window." },
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ (LookupLanguageTable (kLanguageKeys, c.id), c.key);
        EXPECT_EQ (GetBuiltInText (c.id), c.text);
    }
}

TEST (LanguageTextTables, UnknownIdGivesEmptyText)
{
    // -1 is the end row's own id, and 129 is one past the highest.
    for (int id : { -1, 129, 1000 })
    {
        EXPECT_TRUE (GetBuiltInText (id).isEmpty());
        EXPECT_TRUE (LookupLanguageTable (kLanguageKeys, id).isEmpty());
    }
    // Id 0 exists in both tables, so only the null table can make this empty.
    EXPECT_TRUE (LookupLanguageTable (nullptr, 0).isEmpty());
}
