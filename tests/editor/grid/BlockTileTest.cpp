/*
 * Checks a grid tile: its titles, borders, pictures and texts, and what drops, menus and cursors
 * lead to. A tile shows what SetBlockState gave it last, so the tests fill a BLOCK_STATE with
 * StateOf, hand it over and read texts or rendered pixels. User actions end in the rig's recording
 * services: drops of blocks in the move and swap operations, and files and menu choices in the
 * recorded commands. Since these records pile up, tests count differences or reset operations
 * between cases.
 */
#include "device/emulator/Vort3EmulatorBlockStateWords.h"
#include "device/family/BlockIds.h"
#include "support/GridRig.h"
#include "support/MouseEvents.h"
#include "support/OffscreenRendering.h"
#include "support/ScriptedDialogs.h"
#include "support/ScriptedPopupMenus.h"

#include <gtest/gtest.h>

namespace
{
// ARGB border colours: selected, normal, bypassed and drag highlight, in that order.
constexpr juce::uint32 kYellow = 0xffffbc00, kGrey = 0xffc6c6c6, kBypassGrey = 0xff444444, kWhite = 0xffffffff;

// Fills the words of a block state as a tile reads them. The channel and instance count from 0, so
// channel 1 is shown as B and instance 1 as number 2.
BLOCK_STATE StateOf (int blockId, bool bypassed = false, int channel = 0, int global = 0, int instance = 0,
                     int channels = 4, const char* name = "Amp 1", const char* shortName = "AMP")
{
    BLOCK_STATE s;
    s.words[0] = (uint32_t) blockId;
    s.words[2] = (uint32_t) instance;
    s.words[4] = (uint32_t) channel;
    s.words[5] = bypassed ? 1u : 0u;
    s.words[6] = (uint32_t) channels;
    // The text is copied into the words as bytes without its terminator, so it ends properly only
    // where the bytes after it are already zero. The short name has words 16 and 17 to itself; a
    // longer one would run into the global block number in word 18.
    std::memcpy (&s.words[8], name, std::strlen (name));
    std::memcpy (&s.words[16], shortName, std::strlen (shortName));
    // A global of -1 turns into all ones here; like 0 it means not linked.
    s.words[18] = (uint32_t) global;
    return s;
}

/** The tiles of a grid on the built-in skin; the grid is their listener. */
struct Tiles : ::testing::Test, GridServicesRig
{
    Vort3BlockComponent& Tile (int row, int column) { return *grid->GetTile (row, column); }

    juce::Colour BorderPixel (Vort3BlockComponent& t)
    {
        const auto image = lfrender::Render (t);
        return image.getPixelAt (0, image.getHeight() / 2); // the 2-pixel border's outer column
    }

    // Takes a started operation out of the queue before clearing it, so that the next drop finds
    // it idle and its IsActive check proves something.
    void ForgetOperation (PresetStateMachine& op)
    {
        dm.m_operationQueue.Remove (&op);
        op.Reset();
    }

    juce::DragAndDropTarget::SourceDetails Drag (const char* description, juce::Component& source)
    {
        return { juce::var (description), &source, {} };
    }

    ScriptedDialogs dialogs;
    FakeGridHost host;
    // Declared after host, whose address it keeps, so the grid is destroyed first.
    std::unique_ptr<GridUnitContent> grid = std::make_unique<GridUnitContent> (&host);
};
} // namespace

// Issue 114: a .nam dropped on the grid was read as a block file ("Not a valid block file").
TEST_F (Tiles, ANamModelDroppedOnATileGoesToTheNamPlayersPageNotTheLibrary)
{
    // Only the path is used; the file is not created.
    const auto model = juce::File::getSpecialLocation (juce::File::tempDirectory).getChildFile ("drop test.nam");
    struct Case { int blockId; size_t messages; };
    // Block 206 accepts the model without a message. Block 58 is no model player: the drop is
    // still passed on with its block id, and the user gets one message.
    for (const auto& c : { Case { 206, 0 }, Case { 58, 1 } })
    {
        auto& tile = Tile (1, 2);
        tile.SetBlockState (StateOf (c.blockId, false, 0, 0, 0, 4, "Player 1", "NAM"));
        // The dialogs of both cases collect in one list, so the test counts from here.
        const auto shownBefore = dialogs.GetShown().size();
        tile.filesDropped ({ model.getFullPathName() }, 4, 4);
        ASSERT_FALSE (commands.namDrops.empty());
        EXPECT_EQ (commands.namDrops.back(), std::make_pair ((uint16_t) c.blockId, juce::String ("drop test.nam")));
        EXPECT_TRUE (commands.libraryInserts.empty());
        EXPECT_EQ (dialogs.GetShown().size() - shownBefore, c.messages) << c.blockId;
        for (size_t i = shownBefore; i < dialogs.GetShown().size(); ++i)
            EXPECT_NE (dialogs.GetShown()[i].title, "Block Library Insert");
    }
}

// issue 138: a preset bundle dropped on the grid was taken and nothing happened.
TEST_F (Tiles, ABundleDroppedOnATileOpensAsImportPresetOpensIt)
{
    const auto bundle = juce::File::getSpecialLocation (juce::File::tempDirectory).getChildFile ("Lead Rig.vexlBundle");
    auto& tile = Tile (1, 2);
    tile.SetBlockState (StateOf (58, false, 0, 0, 0, 4, "Amp 1", "AMP"));
    tile.filesDropped ({ bundle.getFullPathName() }, 4, 4);
    // The bundle goes to the open command with its full path, exactly once, and never reaches the
    // block library.
    ASSERT_EQ (commands.opened.size(), 1u);
    EXPECT_EQ (commands.opened[0].first, bundle.getFullPathName());
    EXPECT_TRUE (commands.libraryInserts.empty());
    for (const auto& shown : dialogs.GetShown())
        EXPECT_NE (shown.title, "Block Library Insert");
}

TEST_F (Tiles, AccessibilityTextNamesTheCellAndTheBlock)
{
    EXPECT_EQ (Tile (0, 0).getTitle(), "Grid row 0 column 0: Empty");
    Tile (2, 5).SetBlockState (StateOf (58, false, 1));
    EXPECT_EQ (Tile (2, 5).getTitle(), "Grid row 2 column 5: Amp 1B, Active");
    Tile (2, 5).SetBlockState (StateOf (58, true, 1));
    EXPECT_EQ (Tile (2, 5).getTitle(), "Grid row 2 column 5: Amp 1B, Bypassed");
    // A shunt shows neither channel nor bypass state in its title, although this state carries
    // channel 3 and bypass.
    Tile (1, 4).SetBlockState (StateOf (1024, true, 3));
    juce::String shunt;
    GetBlockName (1024, shunt, false);
    EXPECT_EQ (Tile (1, 4).getTitle(), "Grid row 1 column 4: " + shunt);
    // Clearing must take the old name out of the title as well.
    Tile (2, 5).ClearBlockState();
    EXPECT_EQ (Tile (2, 5).getTitle(), "Grid row 2 column 5: Empty");
}

TEST_F (Tiles, BordersFollowTheStateInOrderDownOverBypassedNormal)
{
    auto& t = Tile (1, 1);
    t.SetBlockState (StateOf (58));
    EXPECT_TRUE (lfrender::Near (BorderPixel (t), juce::Colour (kGrey), 8));
    t.SetBlockState (StateOf (58, true));
    EXPECT_TRUE (lfrender::Near (BorderPixel (t), juce::Colour (kBypassGrey), 8));
    // The bypass set above stays on, so white here proves that the highlight wins over it. In the
    // same way the highlight is still set when the selection turns the border yellow.
    t.SetHighlighted (true);
    EXPECT_TRUE (lfrender::Near (BorderPixel (t), juce::Colour (kWhite), 8));
    // No notification, so the grid does not treat this as a user's selection.
    t.setToggleState (true, juce::dontSendNotification);
    EXPECT_TRUE (lfrender::Near (BorderPixel (t), juce::Colour (kYellow), 8));

    auto& shunt = Tile (1, 4);
    shunt.SetBlockState (StateOf (1024));
    // The shunt counts as engaged and still has the dark border of a bypassed block.
    EXPECT_TRUE (shunt.IsEngaged());
    EXPECT_TRUE (lfrender::Near (BorderPixel (shunt), juce::Colour (kBypassGrey), 8)) << BorderPixel (shunt).toString();

    // An empty cell: the empty style's thin dark border.
    const auto empty = lfrender::Render (Tile (3, 3));
    EXPECT_TRUE (lfrender::Near (empty.getPixelAt (0, 20), juce::Colour (0xff262626), 8));
    EXPECT_TRUE (lfrender::Near (empty.getPixelAt (27, 20), juce::Colour (0xff0c0c0c), 2));
}

TEST_F (Tiles, BypassedIconFadesUnderItsOverlayAndDimmingFadesTheBackground)
{
    // Solid drawings so that the opacities show as exact colours.
    auto set = std::make_unique<Vort3BLOCK_IMAGES>();
    // As drawings from the skin: composites whose view box is the tile, the overlay
    // drawing only a band across its top.
    juce::DrawableComposite icon, overlay;
    for (const auto& [composite, area, colour] : { std::tuple { &icon, juce::Rectangle<float> (0, 0, 55, 41), juce::Colours::red },
                                             std::tuple { &overlay, juce::Rectangle<float> (0, 0, 55, 10), juce::Colours::blue } })
    {
        auto shape = std::make_unique<juce::DrawableRectangle>();
        shape->setRectangle (juce::Parallelogram<float> (area));
        shape->setFill (colour);
        // The composite deletes its children, so the shape is released into its ownership.
        composite->addAndMakeVisible (shape.release());
        // Giving both drawings the tile's size as content area keeps the band 10 pixels high when
        // the drawing is fitted to the tile.
        composite->setContentArea ({ 0, 0, 55, 41 });
    }
    set->name = "Test";
    set->blockIds.add (2000);
    // The set keeps the addresses of these local drawings, so they have to be alive whenever the
    // tile is rendered.
    set->normalOverlay = &icon;
    set->bypassedOverlay = &overlay;
    set->background = lfrender::Solid (juce::Colours::lime, 55, 41);
    set->bypassedBackground = lfrender::Solid (juce::Colours::lime, 55, 41);
    images.AddBlockImages (std::move (set));

    Vort3BlockComponent t (0, 0, { 0, 0, 55, 41 }, 0, &images);
    // One plain black style serves as both of the tile's styles, so that no skin colour mixes with
    // the test colours.
    BlockComponent::PROPERTIES plain;
    plain.fillColor = 0xff000000;
    t.SetProperties (plain, plain);
    t.SetBlockState (StateOf (2000));
    auto image = lfrender::Render (t);
    EXPECT_TRUE (lfrender::Near (image.getPixelAt (27, 30), juce::Colours::red));

    // Expected below: red 255 x 0.48 = 122 and green 255 x 0.52 = 133, with the icon faded and the
    // background at full strength.
    t.SetBlockState (StateOf (2000, true));
    image = lfrender::Render (t);
    // Red at 0.48 over the lime background; the overlay band in full blue.
    EXPECT_TRUE (lfrender::Near (image.getPixelAt (27, 30), juce::Colour (122, 133, 0), 3))
        << image.getPixelAt (27, 30).toString();
    EXPECT_TRUE (lfrender::Near (image.getPixelAt (27, 5), juce::Colours::blue));

    // Dimmed: the background at 0.4 over the black fill.
    auto plainSet = std::make_unique<Vort3BLOCK_IMAGES>();
    // This set has no icon drawings, so the background is visible by itself.
    plainSet->blockIds.add (2001);
    plainSet->background = lfrender::Solid (juce::Colours::lime, 55, 41);
    images.AddBlockImages (std::move (plainSet));
    Vort3BlockComponent bare (0, 0, { 0, 0, 55, 41 }, 0, &images);
    bare.SetProperties (plain, plain);
    bare.SetBlockState (StateOf (2001));
    EXPECT_TRUE (lfrender::Near (lfrender::Render (bare).getPixelAt (27, 30), juce::Colours::lime));
    // Over black only the green channel remains: 255 x 0.4 = 102.
    bare.SetDimmed (true);
    EXPECT_TRUE (lfrender::Near (lfrender::Render (bare).getPixelAt (27, 30), juce::Colour (0, 102, 0), 3));
}

TEST_F (Tiles, TextViewShowsShortNameInstanceChannelAndGlobalBlock)
{
    auto& t = Tile (0, 2);
    t.SetBlockState (StateOf (59, false, 1, 3, 1, 4, "Amp 2", "AMP"));
    // The instance number is added to the short name: instance 1 gives AMP 2.
    EXPECT_EQ (t.ShortNameText(), "AMP 2");
    // Channel 1 is B, and the linked global block follows in brackets.
    EXPECT_EQ (t.LowerLineText(), "B (G3)");

    // With a single channel there is no letter to tell, and a global of 0 adds nothing, so the
    // line is empty.
    t.SetBlockState (StateOf (59, false, 1, 0, 1, 1, "Amp 2", "AMP")); // one channel, not linked
    EXPECT_EQ (t.LowerLineText(), "");
    t.SetBlockState (StateOf (42, false, 0, -1, 0, 1, "Output 1", "OUT1")); // outputs show no instance
    EXPECT_EQ (t.ShortNameText(), "OUT1");

    // Text view differs from icon view only where the texts go.
    t.SetBlockState (StateOf (58, false, 0, 0, 0, 4, "Amp 1", "AMP"));
    const auto icon = lfrender::Render (t);
    t.SetInfoMode (2);
    const auto text = lfrender::Render (t);
    // The compared area leaves out 4 pixels on each side of the 55 by 41 tile (55 - 8 = 47, 41 - 8
    // = 33), so the difference must come from the content and not from the border.
    EXPECT_FALSE (lfrender::SamePixels (icon, text, { 4, 4, 47, 33 }));
}

// Issue 58: the text view cut six-letter names ("AMPLIF 1" showed as "AMPLI..."). Every
// block the emulated device describes, on its last channel and linked, fits across the tile.
TEST_F (Tiles, TheTextViewFitsEveryBlocksNamesInsideTheTile)
{
    auto& t = Tile (1, 3);
    t.SetInfoMode (2);
    int blocks = 0;
    for (const auto id : GetAllBlockIds())
    {
        // Channel 3 is D, the last one, and the block is not bypassed.
        VORT3_EMULATOR_STATE::BLOCK block { GetEffectType (id), 3, false };
        BLOCK_STATE state;
        state.words[0] = id;
        FillVort3EmulatorBlockStateWords (state, id, block, nullptr);
        // Written after the emulator has filled the state, so that its own value does not replace
        // the link. The link makes the lower line as long as it gets here, as in "D (G8)".
        state.words[18] = 8; // linked to global block 8
        t.SetBlockState (state);
        for (const auto& line : { t.ShortNameText(), t.LowerLineText() })
        {
            if (line.isEmpty())
                continue;
            // The font is chosen for each line: a text too wide for the tile gets a smaller one,
            // which may not go below 9 pixels.
            const auto font = t.TextViewFont (line);
            EXPECT_LE (font.getStringWidthFloat (line), (float) t.TextViewWidth()) << "block " << id << " '" << line << "'";
            EXPECT_GE (font.getHeight(), 9.0f) << "block " << id << " '" << line << "' is too small to read";
        }
        ++blocks;
    }
    // Guards against a short or empty block list, with which the loop would pass without checking
    // much.
    EXPECT_GT (blocks, 100);
    // A name that fits keeps the skin's size.
    t.SetBlockState (StateOf (42, false, 0, -1, 0, 1, "Output 1", "OUT1"));
    // A single narrow letter always fits, so its font has the height the skin asks for.
    const float skinHeight = t.TextViewFont ("I").getHeight();
    EXPECT_EQ (t.TextViewFont (t.ShortNameText()).getHeight(), skinHeight);
    EXPECT_GT (skinHeight, 12.0f);
}

TEST_F (Tiles, TheBadgeShowsOnlyInIconViewForALinkedBlock)
{
    auto& t = Tile (0, 3);
    ASSERT_NE (t.GetGlobalLabel(), nullptr);
    t.SetBlockState (StateOf (58, false, 0, 2));
    EXPECT_TRUE (t.GetGlobalLabel()->isVisible());
    EXPECT_EQ (t.GetGlobalLabel()->getText(), "2");
    EXPECT_EQ (t.getTooltip(), "Linked to Global Block");
    // Mode 0 is the icon view. The other two hide the badge and must drop its tooltip too.
    for (int mode : { 1, 2 })
    {
        t.SetInfoMode (mode);
        EXPECT_FALSE (t.GetGlobalLabel()->isVisible()) << mode;
        EXPECT_EQ (t.getTooltip(), "") << mode;
    }
    // Back to the icon view first, so that the badge is hidden by the missing link and not by the
    // mode.
    t.SetInfoMode (0);
    for (int global : { 0, -1 })
    {
        t.SetBlockState (StateOf (58, false, 0, global));
        EXPECT_FALSE (t.GetGlobalLabel()->isVisible()) << global;
    }
}

TEST_F (Tiles, DropsMoveOrSwapAsTheTargetAndTheKeysSay)
{
    auto& source = Tile (1, 2);
    source.SetBlockState (StateOf (58));
    const int sourceCell = GridCellIndex (1, 2);
    // The description decides what is accepted, and its case matters: "grid block" is refused
    // below.
    EXPECT_FALSE (source.isInterestedInDragSource (Drag ("Grid Block", source))); // onto itself
    EXPECT_TRUE (Tile (1, 5).isInterestedInDragSource (Drag ("Grid Block", source)));
    EXPECT_TRUE (Tile (1, 5).isInterestedInDragSource (Drag ("Quick Block", source)));
    EXPECT_FALSE (Tile (1, 5).isInterestedInDragSource (Drag ("grid block", source)));

    struct MOVE { int row, column, direction, count; };
    // A drop on an empty cell in the same row or column becomes a move, with a direction and a
    // number of steps. From (1, 2) to (1, 5) that is direction 1 and 3 steps; to (1, 0) direction
    // 0 and 2 steps; to (3, 2) direction 3 and 2 steps.
    for (const auto& m : { MOVE { 1, 5, 1, 3 }, MOVE { 1, 0, 0, 2 }, MOVE { 3, 2, 3, 2 } })
    {
        Tile (m.row, m.column).itemDropped (Drag ("Grid Block", source));
        ASSERT_TRUE (dm.m_opMoveBlock.IsActive()) << m.row << m.column;
        EXPECT_EQ (dm.m_opMoveBlock.m_cell, sourceCell);
        EXPECT_EQ (dm.m_opMoveBlock.m_value, m.direction);
        EXPECT_EQ ((int) dm.m_opMoveBlock.m_loopLimit, m.count);
        ForgetOperation (dm.m_opMoveBlock);
    }
    auto& higher = Tile (3, 2);
    higher.SetBlockState (StateOf (62, false, 0, 0, 0, 4, "Cab 1", "CAB"));
    // The move up needs an empty target, so the first block is taken away and put back afterwards.
    Tile (1, 2).ClearBlockState();
    Tile (1, 2).itemDropped (Drag ("Grid Block", higher)); // two rows up
    EXPECT_EQ (dm.m_opMoveBlock.m_value, 2);
    EXPECT_EQ ((int) dm.m_opMoveBlock.m_loopLimit, 2);
    ForgetOperation (dm.m_opMoveBlock);
    Tile (1, 2).SetBlockState (StateOf (58));

    // The modifier keys are one static value for the whole process, so they are saved here and
    // restored after the loop.
    const auto saved = juce::ModifierKeys::currentModifiers;
    struct SWAP { int row, column; bool overBlock, commandKey; int flag; };
    // Cell (4, 7) shares neither row nor column with the source, so a move in a line is impossible
    // and a swap with flag 1 is used. Over the block at (3, 2) the flag is 0, and the command key
    // makes it 1.
    const SWAP swaps[] = { { 4, 7, false, false, 1 }, { 3, 2, true, false, 0 }, { 3, 2, true, true, 1 } };
    for (const auto& s : swaps)
    {
        grid->SetDragTargetBlock (s.overBlock ? 62 : 0);
        juce::ModifierKeys::currentModifiers = s.commandKey ? juce::ModifierKeys (juce::ModifierKeys::commandModifier)
                                                            : juce::ModifierKeys();
        Tile (s.row, s.column).itemDropped (Drag ("Grid Block", source));
        ASSERT_TRUE (dm.m_opSwapBlocks.IsActive());
        EXPECT_EQ (dm.m_opSwapBlocks.m_blockId, 58);
        // The order of the cells counts: source first, then target.
        EXPECT_EQ (dm.m_opSwapBlocks.m_cells, (juce::Array<int32_t> { sourceCell, GridCellIndex ((unsigned) s.row, (unsigned) s.column) }));
        EXPECT_EQ ((int) dm.m_opSwapBlocks.m_swapFlag, s.flag);
        ForgetOperation (dm.m_opSwapBlocks);
    }
    juce::ModifierKeys::currentModifiers = saved;
    grid->SetDragTargetBlock (0);

    // A quick-build tile selects the cell and inserts its block.
    Tile (5, 9).itemDropped (Drag ("Quick Block", source));
    EXPECT_EQ (commands.inserts, (std::vector<uint16_t> { 58 }));
    // The insert is only recorded by the rig, so the newly selected cell is still empty and
    // reports block 0.
    EXPECT_EQ (grid->GetSelectedBlockId(), 0);
    int row = -1, column = -1;
    ASSERT_TRUE (grid->GetSelectedCell (row, column));
    EXPECT_EQ (std::pair (row, column), std::pair (5, 9));
}

TEST_F (Tiles, FileDragsTakeOneFileWhileAPresetIsLoaded)
{
    auto& t = Tile (0, 0);
    t.SetPresetLoaded (true);
    EXPECT_TRUE (t.isInterestedInFileDrag ({ "/tmp/a.blk" }));
    // Two files are refused even though a preset is loaded.
    EXPECT_FALSE (t.isInterestedInFileDrag ({ "/tmp/a.blk", "/tmp/b.blk" }));
    t.SetPresetLoaded (false);
    EXPECT_FALSE (t.isInterestedInFileDrag ({ "/tmp/a.blk" }));
    // Hovering is tracked by the enter and exit calls alone; it shows here although no preset is
    // loaded.
    t.fileDragEnter ({ "/tmp/a.blk" }, 1, 1);
    EXPECT_TRUE (t.IsDragHover());
    t.fileDragExit ({ "/tmp/a.blk" });
    EXPECT_FALSE (t.IsDragHover());
}

TEST_F (Tiles, TheBlockMenuInsertsAndRunsItsCommands)
{
    ScriptedPopupMenus popups;
    auto& t = Tile (1, 1);
    t.SetBlockState (StateOf (58));
    // Answers are queued before the menus open, and each menu takes the next one. A packed result
    // carries a command and a block id: 2000 with 58 inserts block 58, and 2002 with 7 inserts
    // block 7 from the library. 1206 is passed on as a plain command, and the fourth menu is
    // closed without a choice.
    popups.Choose (PackShorts (2000, 58));
    popups.Choose (PackShorts (2002, 7));
    popups.Choose (1206);
    popups.Dismiss();
    for (int i = 0; i < 4; ++i)
        t.mouseUp (mouse::At (t, 5, 5, 1, mouse::kRight));
    EXPECT_EQ (commands.inserts, (std::vector<uint16_t> { 58 }));
    EXPECT_EQ (commands.libraryInserts, (std::vector<uint16_t> { 7 }));
    EXPECT_EQ (commands.commands, (std::vector<int> { 1206 }));
    ASSERT_EQ (popups.Count(), 4);
    juce::StringArray subMenus;
    for (const auto& item : popups.Items (0))
        if (item.hasSubMenu)
            subMenus.add (item.text);
    EXPECT_EQ (subMenus, (juce::StringArray { "Edit", "Move", "Channel", "Library" }));

    // A tile whose menu is off, and a disabled tile, open none.
    t.SetMenuEnabled (false);
    t.mouseUp (mouse::At (t, 5, 5, 1, mouse::kRight));
    t.SetMenuEnabled (true);
    t.setEnabled (false);
    t.mouseUp (mouse::At (t, 5, 5, 1, mouse::kRight));
    // The count of 4 from above must not grow, which shows that neither of the two clicks opened a
    // menu.
    EXPECT_EQ (popups.Count(), 4);
    // A left release opens nothing either.
    t.setEnabled (true);
    t.mouseUp (mouse::At (t, 5, 5, 1, mouse::kLeft));
    EXPECT_EQ (popups.Count(), 4);
}

TEST_F (Tiles, TheCommandKeyKeepsTheMoveCursorOverABlock)
{
    auto& t = Tile (0, 0);
    const auto* move = images.GetCursor (ImageDepot::CURSOR_MOVE);
    const auto* swap = images.GetCursor (ImageDepot::CURSOR_SWAP);
    ASSERT_NE (move, nullptr);
    ASSERT_NE (swap, nullptr);
    grid->SetDragTargetBlock (58);
    t.UpdateDragCursor();
    // Over a block the drop would swap, and the cursor says so until the command key is held.
    EXPECT_TRUE (t.getMouseCursor() == *swap);
    const auto saved = juce::ModifierKeys::currentModifiers;
    juce::ModifierKeys::currentModifiers = juce::ModifierKeys (juce::ModifierKeys::commandModifier);
    t.UpdateDragCursor();
    EXPECT_TRUE (t.getMouseCursor() == *move);
    // Other tests in this process read the same static keys, so the old value has to come back.
    juce::ModifierKeys::currentModifiers = saved;
    grid->SetDragTargetBlock (0);
}
