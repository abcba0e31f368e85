/*
 * Checks the fixed start-up tables: effect ids and their names, effect types and layouts, by size,
 * numbering and a few sample rows.
 */
#include "app/StartupTables.h"

#include <gtest/gtest.h>

TEST (StartupTables, EffectIdNamesFollowTheRule)
{
    const auto& names = GetStartupEffectIdNames();
    ASSERT_EQ (names.size(), 211u); // 0 to 209 and the shunt
    auto nameOf = [&] (int id) {
        for (auto& n : names)
            if (n.id == id)
                return n.name;
        // An id that is not in the table gives an empty name, so it fails the comparison below.
        return juce::String();
    };
    struct Case
    {
        int id;
        const char* name;
    };
    // Samples sit at the ends of numbered runs: MODIFIER1 is 3, so MODIFIER32 is 3 + 31 = 34.
    const Case cases[] = { { 0, "ID_NULL" }, { 3, "ID_MODIFIER1" }, { 34, "ID_MODIFIER32" }, { 41, "ID_INPUT5" },
                           { 45, "ID_OUTPUT4" }, { 46, "ID_COMP1" }, { 65, "ID_CAB4" }, { 170, "ID_TIMBREX1" },
                           { 189, "ID_FBRETURN4" }, { 190, "ID_MIDIBLOCK" }, { 194, "ID_MULTIPLEXER4" },
                           { 201, "ID_PERFORM" }, { 209, "ID_NAMPLAYER4" }, { 1024, "ID_SHUNT" } };
    for (const auto& c : cases)
        EXPECT_EQ (nameOf (c.id), c.name) << c.id;

    // Stops before the last entry, whose id 1024 breaks the run.
    for (size_t i = 1; i + 1 < names.size(); ++i)
        EXPECT_EQ (names[i].id, names[i - 1].id + 1) << names[i].name; // 0..209 without gaps
}

TEST (StartupTables, TypeAndLayoutTablesAreComplete)
{
    int n = 0;
    // A row with id -1 ends the table. Ids start at 1, so index 59 holds id 60.
    for (auto* row = kStartupEffectTypeNames; row->id != -1; ++row)
        EXPECT_EQ (row->id, ++n);
    EXPECT_EQ (n, 60);
    EXPECT_STREQ (kStartupEffectTypeNames[59].name, "NAMPlayer");

    n = 0;
    for (auto* row = kStartupLayoutNames; row->id != -1; ++row)
        EXPECT_EQ (row->id, ++n);
    EXPECT_EQ (n, 14);
    EXPECT_STREQ (kStartupLayoutFiles[0].fileName, "__block_layout.xml");
    EXPECT_STREQ (kStartupLayoutFiles[4].fileName, "__amp_layout_v28p09.xml");
}
