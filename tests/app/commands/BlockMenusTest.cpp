/*
 * Builds the block insert and library menus over a recording device and reads them back as rows,
 * to check their texts, ids, order and enabled state. What a row looks like depends on the block
 * ids the device offers, on the blocks already placed and, through the command manager, on whether
 * the target reports its commands as active. Item ids pack a command with a number: 2000 with a
 * block id for an insert, 2002 with an entry id for a recall. After changing the device or the
 * target, the tests build a new menu.
 */
#include "app/commands/BlockMenus.h"

#include "core/PackShorts.h"
#include "model/library/BlockLibraryManager.h"
#include "support/RecordingCommandDevice.h"
#include "support/MenuRows.h"

#include <gtest/gtest.h>

namespace
{
using namespace menurows;

/** A command manager whose target enables every command, so insert items can be active. */
struct EnablingTarget final : public juce::ApplicationCommandTarget
{
    juce::ApplicationCommandTarget* getNextCommandTarget() override { return nullptr; }
    // registerAllCommandsForTarget asks for this list and then for the info of each id in it, so a
    // command left out here stays unknown to the manager.
    void getAllCommands (juce::Array<juce::CommandID>& ids) override { ids.addArray ({ 2000, 2002, 1700, 1701, 1702, 1703, 1705 }); }
    void getCommandInfo (juce::CommandID id, juce::ApplicationCommandInfo& info) override
    {
        // setInfo overwrites the flags and setActive changes one of them, so setActive has to come
        // second or the disabled state would be lost.
        info.setInfo ("c" + juce::String (id), {}, {}, 0);
        info.setActive (enabled);
    }
    bool perform (const InvocationInfo&) override { return true; }
    bool enabled = true;
};

struct MenuRig
{
    MenuRig()
    {
        manager.setFirstCommandTarget (&target);
        manager.registerAllCommandsForTarget (&target);
    }
    // The manager holds a plain pointer to the target, so it is dropped before the members are
    // destroyed.
    ~MenuRig() { manager.setFirstCommandTarget (nullptr); }

    // Members are destroyed in reverse order, so the manager goes before the target it was
    // registered with, and the device goes last.
    RecordingCommandDevice device;
    EnablingTarget target;
    juce::ApplicationCommandManager manager;
};
} // namespace

TEST (BlockInsertMenu, WithoutADeviceHoldsTheShuntAndEmptyInputAndOutput)
{
    MenuRig rig;
    BlockMenus menus (nullptr, nullptr, nullptr, &rig.manager);
    const auto menu = menus.CreateInsertBlockMenu();
    ASSERT_NE (menu, nullptr);
    const auto rows = Rows (*menu);
    ASSERT_EQ (rows.size(), 3u);
    EXPECT_EQ (rows[0].text, "Shunt");
    EXPECT_EQ (rows[0].id, PackShorts (2000, 1024));
    EXPECT_TRUE (rows[0].enabled);
    EXPECT_EQ (rows[1].text, "Input");
    EXPECT_EQ (rows[2].text, "Output");
    // Both submenus exist even when there is nothing to put in them, which is what allows sub to
    // be dereferenced here.
    EXPECT_TRUE (Rows (*rows[1].sub).empty());
    EXPECT_TRUE (Rows (*rows[2].sub).empty());
}

TEST (BlockInsertMenu, GroupsKindsWithSeveralInstancesAndListsSingleOnesPlain)
{
    MenuRig rig;
    // These are block ids, and each one offered becomes a row or part of a group: 37, 38 and 41,
    // for example, are the three inputs checked below.
    for (int id : { 37, 38, 41, 42, 58, 59, 60, 61, 62, 190, 199, 201, 46 })
        rig.device.available.insert (id);
    rig.device.Place (3, 59); // Amp 2 is in the grid already
    BlockMenus menus (&rig.device, nullptr, nullptr, &rig.manager);
    const auto menu = menus.CreateInsertBlockMenu();
    const auto rows = Rows (*menu);

    EXPECT_EQ (Texts (*Find (rows, "Input")->sub), juce::StringArray ({ "Input 1", "Input 2", "Input USB" }));
    // Output stays a submenu even with one block offered, unlike the plain rows checked further
    // down, which have no submenu.
    EXPECT_EQ (Texts (*Find (rows, "Output")->sub), juce::StringArray ("Output 1"));

    const auto* amp = Find (rows, "Amp");
    ASSERT_NE (amp, nullptr);
    ASSERT_NE (amp->sub, nullptr);
    const auto amps = Rows (*amp->sub);
    ASSERT_EQ (amps.size(), 4u);
    EXPECT_EQ (amps[0].text, "Amp 1");
    EXPECT_EQ (amps[0].id, PackShorts (2000, 58));
    EXPECT_TRUE (amps[0].enabled);
    // A placed block is greyed out rather than dropped, which is why the amp list still has four
    // rows.
    EXPECT_FALSE (amps[1].enabled); // in the grid
    for (auto* plain : { "MIDI Block", "Foot Controller", "Performance" })
    {
        const auto* row = Find (rows, plain);
        ASSERT_NE (row, nullptr) << plain;
        EXPECT_EQ (row->sub, nullptr) << plain;
    }
    EXPECT_NE (Find (rows, "Cab"), nullptr);
    EXPECT_NE (Find (rows, "Compressor"), nullptr);
    EXPECT_EQ (Find (rows, "Reverb"), nullptr); // not offered
    // Sorted by name: Amp before Cab before Compressor before Foot Controller.
    EXPECT_LT (Texts (*menu).indexOf ("Amp"), Texts (*menu).indexOf ("Cab"));
    EXPECT_LT (Texts (*menu).indexOf ("Compressor"), Texts (*menu).indexOf ("Foot Controller"));
}

TEST (BlockInsertMenu, ShuntIsInactiveWhenAllAreUsedAndItemsWhenInsertIsDisabled)
{
    MenuRig rig;
    // Fills the 64 cells with shunt ids 1024 to 1087, which uses up the shunts, so the first row
    // must turn inactive.
    for (int cell = 0; cell < 64; ++cell)
        rig.device.Place (cell, 1024 + cell);
    rig.device.available.insert (58);
    BlockMenus menus (&rig.device, nullptr, nullptr, &rig.manager);
    EXPECT_FALSE (Rows (*menus.CreateInsertBlockMenu())[0].enabled);

    // Amp 1 is offered and not placed, so its row can only be inactive because the target now
    // reports its commands as disabled.
    rig.target.enabled = false;
    rig.manager.commandStatusChanged();
    const auto menu = menus.CreateInsertBlockMenu();
    const auto rows = Rows (*menu);
    ASSERT_NE (Find (rows, "Amp"), nullptr);
    EXPECT_FALSE (Rows (*Find (rows, "Amp")->sub)[0].enabled);
}

TEST (BlockLibraryMenu, WithoutALibraryThereIsNone)
{
    MenuRig rig;
    BlockMenus menus (&rig.device, nullptr, nullptr, &rig.manager);
    EXPECT_EQ (menus.CreateBlockLibraryMenu (0), nullptr);
}

TEST (BlockLibraryMenu, AnEmptyLibraryGivesTheCommandsAndAnEmptyRecall)
{
    MenuRig rig;
    BlockLibraryManager library;
    BlockMenus menus (&rig.device, nullptr, &library, &rig.manager);
    const auto menu = menus.CreateBlockLibraryMenu (0);
    ASSERT_NE (menu, nullptr);
    // Recall comes last, and the tests below rely on that when they reach it with back().
    EXPECT_EQ (Texts (*menu).joinIntoString ("|"), "Save...|Save As...|Rename|Delete|Refresh Library|Recall");
    EXPECT_TRUE (Rows (*Rows (*menu).back().sub).empty());
}

TEST (BlockLibraryMenu, RecallGroupsEntriesByTypeAndLeavesOutWhatTheDeviceCannotTake)
{
    MenuRig rig;
    BlockLibraryManager library;
    // CreateEntry takes effect types, while available holds block ids. The 58 of the Performance
    // entry and the 58 inserted below are therefore unrelated numbers.
    library.CreateEntry (10)->SetName ("Lead");
    library.CreateEntry (10)->SetName ("crunch");
    auto* reverb = library.CreateEntry (12);
    reverb->SetName ("Hall");
    library.CreateEntry (59)->SetName ("Fuzz");    // Dynamic Distortion
    library.CreateEntry (58)->SetName ("Set");     // Performance: never recalled
    rig.device.dynamicDistortion = false;
    rig.device.available.insert (58);              // an amp can be placed, a reverb cannot

    BlockMenus menus (&rig.device, nullptr, &library, &rig.manager);
    auto menu = menus.CreateBlockLibraryMenu (0);
    auto recall = Rows (*Rows (*menu).back().sub);
    juce::StringArray types;
    for (const auto& row : recall)
        types.add (row.text);
    // A type the device lacks, or one that is not recallable, gets no group. A type that merely
    // has no free block keeps its group, with its entries disabled, as Reverb shows below.
    EXPECT_EQ (types.joinIntoString ("|"), "Amplifier|Reverb");

    const auto amps = Rows (*recall[0].sub);
    ASSERT_EQ (amps.size(), 2u);
    // The order ignores case: by character code "Lead" would come first, as L is 76 and c is 99.
    EXPECT_EQ (amps[0].text, "crunch");
    EXPECT_EQ (amps[1].text, "Lead");
    EXPECT_TRUE (amps[0].enabled);
    EXPECT_EQ (Rows (*recall[1].sub)[0].id, PackShorts (2002, reverb->GetEntryId()));
    EXPECT_FALSE (Rows (*recall[1].sub)[0].enabled);

    // The selected block's own type stays recallable.
    menu = menus.CreateBlockLibraryMenu (12);
    recall = Rows (*Rows (*menu).back().sub);
    EXPECT_TRUE (Rows (*recall[1].sub)[0].enabled);

    rig.device.dynamicDistortion = true;
    menu = menus.CreateBlockLibraryMenu (0);
    // The third group is Dynamic Distortion; the Performance entry still has none.
    EXPECT_EQ (Rows (*Rows (*menu).back().sub).size(), 3u);
}

TEST (BlockDisplayNames, Has211RowsFromNullToShunt)
{
    const auto* names = BlockMenus::BlockDisplayNames();
    int count = 0;
    // The table ends with a row whose id is -1, which isn't counted. A table without that row
    // would send this loop past its end.
    while (names[count].id != -1)
        ++count;
    EXPECT_EQ (count, 211);
    EXPECT_STREQ (names[0].name, "NULL");
    struct Case
    {
        int id;
        const char* name;
    };
    for (const auto& c : { Case { 46, "Compressor 1" }, { 189, "Feedback Return 4" }, { 41, "Input USB" },
                           { 205, "Dynamic Distortion 4" }, { 209, "NAM Player 4" }, { 1024, "Shunt" }, { 34, "Modifier 32" } })
    {
        // Rows are searched by id because an id is not a position: Shunt has 1024 in a table of
        // 211 rows.
        int i = 0;
        while (names[i].id != -1 && names[i].id != c.id)
            ++i;
        // The search also stops at the end row, so a missing id has to fail here before the name
        // is compared.
        ASSERT_NE (names[i].id, -1) << c.id;
        EXPECT_STREQ (names[i].name, c.name);
    }
}
