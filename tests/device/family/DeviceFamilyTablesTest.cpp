/*
 * Holds five device families to the same rules, so a table edit that breaks one fails with that
 * family's name in most messages. Families() pairs a label with each table set, and both tests
 * loop over it: the first checks that type and id rows agree, the second that unknown ids and
 * types get the absent answers.
 */
#include "device/family/BlockIds.h"
#include "device/family/Model17.h"
#include "device/family/Model18.h"
#include "device/family/Model20.h"
#include "device/family/Model21.h"

#include <gtest/gtest.h>

namespace
{
struct Family
{
    const char* name;
    // A reference, so the accessors must return tables that outlive this list.
    const DeviceFamilyTables& tables;
};

std::vector<Family> Families()
{
    return { { "0x10", LiveFamilyTables() }, { "0x11", Model17::Tables() }, { "0x12", Model18::Tables() },
             { "0x14", Model20::Tables() }, { "0x15", Model21::Tables() } };
}
} // namespace

TEST (DeviceFamilyTables, EveryFamilyIsConsistent)
{
    for (const auto& f : Families())
    {
        const auto& t = f.tables;
        for (int type = 0; type < t.TypeCount(); ++type)
            EXPECT_EQ (t.FindType (type)->index, type) << f.name;
        EXPECT_EQ (t.FindType (t.TypeCount()), nullptr);
        // Type 27 has a row but a null name, so finding a row doesn't guarantee a printable name.
        EXPECT_EQ (t.FindType (27)->name, nullptr) << f.name;

        for (size_t i = 0; i < t.TypeIds().size(); ++i)
        {
            const auto& row = t.TypeIds()[i];
            ASSERT_NE (t.FindType (row.type), nullptr) << f.name << " id " << row.blockId;
            EXPECT_TRUE (t.NameOfId (row.blockId).isNotEmpty()) << f.name << " id " << row.blockId;
            if (i == 0)
                continue;
            // Strictly ascending, which also rules out duplicate ids.
            EXPECT_LT (t.TypeIds()[i - 1].blockId, row.blockId) << f.name;
        }

        // ids 0-201 are the same blocks everywhere
        for (int id = 0; id <= 201; ++id)
            EXPECT_EQ (t.FindTypeOfId ((uint16_t) id), LiveFamilyTables().FindTypeOfId ((uint16_t) id)) << f.name << " " << id;
    }
}

TEST (DeviceFamilyTables, UnknownIdsAndTypesGiveTheAbsentAnswers)
{
    for (const auto& f : Families())
    {
        const auto& t = f.tables;
        juce::String text ("kept");
        for (int type : { -1, t.TypeCount(), 1000 })
        {
            EXPECT_EQ (t.FirstIdOfType (type), -1);
            EXPECT_EQ (t.GetMaxInstances (type), 0);
            EXPECT_EQ (t.GetChannelCount (type), 0);
            EXPECT_FALSE (t.GetEffectTypeName (type, text));
        }
        // A failed name lookup must leave the caller's text alone.
        EXPECT_EQ (text, "kept");
        EXPECT_EQ (t.FindTypeOfId (0xFFFF), -1);
        EXPECT_EQ (t.ColumnRow (0), nullptr);
        EXPECT_EQ (t.ColumnRow (1024), nullptr);
        EXPECT_EQ (t.GetParamCount (0xFFFF), 0);
        EXPECT_FALSE (t.IsValidBlockId (0xFFFF));
    }
}
