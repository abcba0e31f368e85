/*
 * Checks the block editor's popup menus twice: as menus filled directly, and as the editor shows
 * them and acts on the chosen row. The direct tests call FillChannelMenu and FillBlockListMenu,
 * turn the result into rows and compare ids, texts and enabled states. The last test runs an
 * editor on a rig, where a scripted popup answers in place of the user and the rig records the
 * commands and block selections that follow. The ids are compared as plain numbers, so renumbering
 * a command or changing the id arithmetic shows up here.
 */
#include "editor/block/BlockEditorMenus.h"

#include "core/PackShorts.h"
#include "device/family/BlockIds.h"
#include "model/library/BlockLibraryEntry.h"
#include "support/EditorToolsRig.h"
#include "support/MenuRows.h"
#include "support/ScriptedPopupMenus.h"

#include <gtest/gtest.h>

namespace
{
std::vector<int> Ids (const juce::PopupMenu& menu)
{
    std::vector<int> ids;
    for (const auto& row : menurows::Rows (menu))
        ids.push_back (row.id);
    return ids;
}

// The rows live in a static vector so that the returned pointer outlives the call. The next call
// refills that vector, so use a result before asking for another submenu.
const menurows::Row* Sub (const juce::PopupMenu& menu, const char* name)
{
    static std::vector<menurows::Row> rows;
    rows = menurows::Rows (menu);
    return menurows::Find (rows, name);
}
} // namespace

TEST (BlockEditorMenus, ChannelTablesByChannelCount)
{
    struct Case
    {
        int channels;
        bool selection;
        int copyMenus, targetsEach;
        std::vector<int> allScenes;
    };
    // One channel gives the same rows as four. Six channels drop the four leading selection rows,
    // so that menu starts at 2509 instead of 2408, and they add two copy menus and two more
    // targets in each.
    const Case cases[] = {
        { 1, true, 4, 3, { 1214, 1215, 2490, 2491, 2492, 2493 } },
        { 4, true, 4, 3, { 1214, 1215, 2490, 2491, 2492, 2493 } },
        { 6, false, 6, 5, { 1214, 1215, 2490, 2491, 2492, 2493, 2494, 2495 } },
    };
    for (const auto& c : cases)
    {
        juce::PopupMenu menu;
        FillChannelMenu (menu, { c.channels, false, {} }, nullptr, {});
        const auto ids = Ids (menu);
        ASSERT_FALSE (ids.empty());
        EXPECT_EQ (ids.front(), c.selection ? 2408 : 2509) << c.channels;
        if (c.selection)
        {
            EXPECT_EQ (std::vector<int> (ids.begin(), ids.begin() + 4), std::vector<int> ({ 2408, 2409, 2410, 2411 }));
        }
        const char* letters = "ABCDEF";
        for (int s = 0; s < c.copyMenus; ++s)
        {
            const auto name = juce::String ("Copy Channel ") + letters[s] + " to";
            const auto* row = Sub (menu, name.toRawUTF8());
            ASSERT_NE (row, nullptr) << name;
            const auto targets = Ids (*row->sub);
            ASSERT_EQ ((int) targets.size(), c.targetsEach) << name;
            // Target ids step by six per source channel even when a menu has only three targets,
            // so a source keeps its ids whatever the channel count. Channel C has s = 2 and starts
            // at 2414 + 12 = 2426; Channel F ends at 2414 + 30 + 4 = 2448.
            for (int k = 0; k < c.targetsEach; ++k)
                EXPECT_EQ (targets[(size_t) k], 2414 + 6 * s + k) << name;
        }
        EXPECT_EQ (Sub (menu, "Copy Channel E to") != nullptr, c.channels > 4);
        EXPECT_EQ (Ids (*Sub (menu, "All Scenes")->sub), c.allScenes);
        EXPECT_EQ (menurows::Texts (menu)[menurows::Texts (menu).size() - 2], "Reset Current Channel");
        EXPECT_EQ (menurows::Texts (menu).strings.getLast(), "[Clipboard empty]");
    }
    // Channel F of the six-channel copy menus reaches 2448.
    juce::PopupMenu six;
    FillChannelMenu (six, { 6, false, {} }, nullptr, {});
    EXPECT_EQ (Ids (*Sub (six, "Copy Channel F to")->sub).back(), 2448);
}

TEST (BlockEditorMenus, SoftResetAndClipboardHeader)
{
    juce::PopupMenu menu;
    // The second field adds the soft reset row between the reset and the clipboard row, which is
    // why the reset is now third from the end.
    FillChannelMenu (menu, { 4, true, "Amp 1-B" }, nullptr, {});
    const auto texts = menurows::Texts (menu);
    ASSERT_GE (texts.size(), 3);
    EXPECT_EQ (texts[texts.size() - 3], "Reset Current Channel");
    EXPECT_EQ (texts[texts.size() - 2], "Soft Reset Current Amp Channel");
    EXPECT_EQ (texts[texts.size() - 1], "[Clipboard: Amp 1-B]");
    EXPECT_TRUE (IsBlockEditorMenuCommand (2550));
    EXPECT_TRUE (IsBlockEditorMenuCommand (2448));
    EXPECT_TRUE (IsBlockEditorMenuCommand (1705));
    // The packed ids of the block list rows are not block editor menu commands, although they come
    // from one of the editor's menus.
    EXPECT_FALSE (IsBlockEditorMenuCommand (PackShorts (2004, 58)));
}

TEST (BlockEditorMenus, BlockListPutsInputsAndOutputsFirstAndDisablesTheEditedBlock)
{
    const int amp1 = GetEffectIdOfType (10), reverb1 = GetEffectIdOfType (12), input1 = 37, output1 = 42;
    juce::String names[4];
    GetBlockName ((uint16_t) amp1, names[0]);
    GetBlockName ((uint16_t) reverb1, names[1]);
    ASSERT_EQ (names[0], "Amp 1");
    ASSERT_EQ (names[1], "Reverb 1");
    // The grid is out of menu order on purpose. Its 0 and 1024 cells give no row, and the extra
    // bit above the low 16 of the input's cell does not keep it from being listed as Input 1. Four
    // blocks remain, and Controllers and Global make six rows.
    const juce::Array<int32_t> grid { output1, 0, input1 | (1 << 16), 1024, reverb1, amp1 };
    juce::PopupMenu menu;
    FillBlockListMenu (menu, grid, (uint16_t) amp1);
    const auto rows = menurows::Rows (menu);
    ASSERT_EQ (rows.size(), 6u);
    EXPECT_EQ (menurows::Texts (menu), juce::StringArray ({ "Input 1", "Output 1", "Amp 1", "Reverb 1", "Controllers", "Global" }));
    EXPECT_EQ (rows[2].id, PackShorts (2004, amp1));
    EXPECT_FALSE (rows[2].enabled) << "the edited block";
    EXPECT_TRUE (rows[3].enabled);

    juce::PopupMenu global;
    // With no blocks in the grid the two fixed rows remain, and editing block 1 disables the
    // second of them, Global.
    FillBlockListMenu (global, {}, 1);
    const auto g = menurows::Rows (global);
    ASSERT_EQ (g.size(), 2u) << "an empty grid";
    EXPECT_TRUE (g[0].enabled);
    EXPECT_FALSE (g[1].enabled);
}

TEST (BlockEditorMenus, EditorShowsTheMenusAndCarriesOutTheChoice)
{
    EditorToolsRig r;
    r.Poll();
    r.editor->SelectBlock (kAmp, false);
    BlockLibraryEntry clip (10);
    clip.SetSourceEffectId (kAmp);
    // Channel indexes count from zero, so 1 is shown as the B of "Amp 1-B".
    clip.SetChannelState (true, 1);

    struct Case
    {
        bool softReset, clipboard;
        const char* lastTwo[2];
    };
    // The order matters: the clipboard filled for the second case stays filled, so the empty one
    // has to come first.
    const Case cases[] = { { false, false, { "Reset Current Channel", "[Clipboard empty]" } },
                           { true, true, { "Soft Reset Current Amp Channel", "[Clipboard: Amp 1-B]" } } };
    for (const auto& c : cases)
    {
        r.dm.m_supportsAmpSoftReset = c.softReset;
        if (c.clipboard)
            r.dm.Content().Clipboards().SetChannelClipboard (clip);
        ScriptedPopupMenus menus;
        // The answer is scripted before the menu is shown, because the choice is taken while
        // ShowBlockMenu runs.
        menus.Choose (2509);
        r.editor->ShowBlockMenu (EffectEditorContent::MENU_CHANNEL, nullptr);
        juce::StringArray shown;
        // Separators are left out so that the last two texts are the last two real rows.
        for (const auto& item : menus.LastItems())
            if (! item.isSeparator)
                shown.add (item.text);
        ASSERT_GE (shown.size(), 2);
        EXPECT_EQ (shown[shown.size() - 2], c.lastTwo[0]);
        EXPECT_EQ (shown[shown.size() - 1], c.lastTwo[1]);
    }
    EXPECT_EQ (r.commands.commands, std::vector<int> ({ 2509, 2509 })) << "without a command manager the editor invokes";

    ScriptedPopupMenus menus;
    menus.Choose (PackShorts (2004, 37));
    r.editor->ShowBlockMenu (EffectEditorContent::MENU_BLOCK_LIST, nullptr);
    // A block list row ends in a selection of the block packed into its id, here 37, and not in a
    // command: the command count below is still the two from the loop.
    EXPECT_EQ (r.commands.selected, std::vector<int> ({ 37 }));
    menus.Dismiss();
    r.editor->ShowBlockMenu (EffectEditorContent::MENU_LIBRARY, nullptr);
    EXPECT_EQ (r.commands.commands.size(), 2u) << "dismissed";
}
