#include "device/emulator/Vort3EmulatorPortBackend.h"
#include "device/link/MidiProcessing.h"
#include "support/GridViewFixture.h"

#include <gtest/gtest.h>

TEST_F (GridView, TilesJacksCablesAndHandlesTakeTheirSkinPlaces)
{
    EXPECT_EQ (grid->getBounds(), juce::Rectangle<int> (0, 147, 1280, 375));
    for (const auto& [row, column] : { std::pair { 0, 0 }, { 0, 1 }, { 2, 5 }, { 5, 13 } })
        EXPECT_EQ (grid->GetTile (row, column)->getBounds(), juce::Rectangle<int> (21 + 91 * column, 11 + 60 * row, 55, 41));
    EXPECT_EQ (grid->GetJack (0, 1, true)->getBounds(), juce::Rectangle<int> (97, 23, 16, 15));
    EXPECT_EQ (grid->GetJack (0, 0, false)->getBounds(), juce::Rectangle<int> (75, 23, 16, 15));
    EXPECT_EQ (grid->GetJack (0, 0, true), nullptr);   // column 0 has no input
    EXPECT_EQ (grid->GetJack (3, 13, false), nullptr); // column 13 no output
    // Jacks lie behind their tiles.
    EXPECT_LT (grid->getIndexOfChildComponent (grid->GetJack (0, 1, true)),
               grid->getIndexOfChildComponent (grid->GetTile (0, 1)));

    ASSERT_NE (grid->GetColumnSelector(), nullptr);
    ASSERT_NE (grid->GetRowSelector(), nullptr);
    ASSERT_EQ (grid->GetColumnSelector()->GetNumButtons(), 14);
    ASSERT_EQ (grid->GetRowSelector()->GetNumButtons(), 6);
    for (int c : { 0, 1, 13 })
        EXPECT_EQ (grid->GetColumnSelector()->GetButton (c)->getPosition(), juce::Point<int> (30 + 91 * c, 0));
    for (int r : { 0, 1, 5 })
        EXPECT_EQ (grid->GetRowSelector()->GetButton (r)->getPosition(), juce::Point<int> (0, 22 + 60 * r));

    std::fill (std::begin (device.edit.current.cells), std::end (device.edit.current.cells), 0u);
    device.edit.current.cells[GridCellIndex (0, 0)] = 37;
    device.edit.current.cells[GridCellIndex (0, 1)] = 58 | (1u << 16);
    device.blocks[58].effectType = GetEffectType (58);
    Refresh();
    const auto& cables = grid->GetCables();
    ASSERT_EQ (cables.size(), 1u);
    EXPECT_EQ (cables[0]->getBounds(), juce::Rectangle<int> (76, 29, 36, 4));
    // Cables lie behind tiles and jacks.
    EXPECT_LT (grid->getIndexOfChildComponent (cables[0].get()), grid->getIndexOfChildComponent (grid->GetJack (0, 0, false)));
}

TEST_F (GridView, RefreshRebuildsOnlyWhenThePresetOrTheGridChanged)
{
    Refresh();
    EXPECT_EQ (grid->GetRebuildCount(), 1);
    EXPECT_EQ (grid->GetCables().size(), 15u); // drive..output: every connection bit
    EXPECT_EQ (grid->GetTile (1, 2)->GetBlockId(), 58);
    EXPECT_FALSE (grid->GetTile (2, 5)->IsEngaged()); // the bypassed reverb

    // Unchanged: nothing is rebuilt, the cables are the same objects.
    const auto* firstCable = grid->GetCables()[0].get();
    for (int i = 0; i < 3; ++i)
        Refresh();
    EXPECT_EQ (grid->GetRebuildCount(), 1);
    EXPECT_EQ (grid->GetCables()[0].get(), firstCable);

    // Another scene, same grid: the cables stay and a pending selection is applied.
    grid->SelectCellWhenReady (1, 3);
    device.edit.currentScene = 2;
    Refresh();
    EXPECT_EQ (grid->GetRebuildCount(), 1);
    EXPECT_EQ (grid->GetCables()[0].get(), firstCable);
    int row = -1, column = -1;
    ASSERT_TRUE (grid->GetSelectedCell (row, column));
    EXPECT_EQ (std::pair (row, column), std::pair (1, 3));
    EXPECT_EQ (host.edited.back(), 62);

    // A changed grid in the same scene rebuilds and selects the pending cell.
    grid->SelectCellWhenReady (0, 5);
    device.edit.current.cells[GridCellIndex (0, 5)] = 0;
    Refresh();
    EXPECT_EQ (grid->GetRebuildCount(), 2);
    EXPECT_EQ (grid->GetCables().size(), 14u);
    ASSERT_TRUE (grid->GetSelectedCell (row, column));
    EXPECT_EQ (std::pair (row, column), std::pair (0, 5));
    EXPECT_EQ (grid->GetTile (0, 5)->GetBlockId(), 0);

    // Another preset with the same grid rebuilds too.
    device.presets.current = device.presets.current + 1;
    Refresh();
    EXPECT_EQ (grid->GetRebuildCount(), 3);
}

TEST_F (GridView, NotificationsDisableAndEnableTheChildrenAndClearOrKeepTheSelection)
{
    Refresh();
    struct CASE { int code; bool enabledAfter; bool selectionKept; };
    const CASE cases[] = {
        { 25, false, true }, { 26, true, true },  // change preset
        { 59, false, true }, { 60, true, true },  // delete block
        { 15, false, false }, { 16, true, true }, // definitions: begin clears the selection
        { 71, false, true }, { 72, true, false }, // move or swap: end clears
        { 75, false, true }, { 76, true, false }, // connect: end clears
        { 61, false, true }, { 62, true, true },  // insert
        { 100, true, true },                      // any other code: nothing
    };
    for (const auto& c : cases)
    {
        grid->SetCellSelected (1, 2, true);
        Notify (c.code);
        EXPECT_TRUE (AllTilesEnabled (c.enabledAfter)) << c.code;
        EXPECT_EQ (grid->GetCables()[0]->isEnabled(), c.enabledAfter) << c.code;
        EXPECT_EQ (grid->GetColumnSelector()->isEnabled(), c.enabledAfter) << c.code;
        EXPECT_EQ (grid->GetSelectedBlockId() == 58, c.selectionKept) << c.code;
    }
    EXPECT_TRUE (grid->isEnabled()); // the grid itself stays enabled

    // The start of a connect edit keeps the selected cell for after the rebuild.
    grid->SetCellSelected (1, 2, true);
    Notify (75);
    Notify (76);
    int row = -1, column = -1;
    EXPECT_FALSE (grid->GetSelectedCell (row, column));
    device.edit.current.cells[GridCellIndex (2, 5)] = 0;
    Refresh();
    ASSERT_TRUE (grid->GetSelectedCell (row, column));
    EXPECT_EQ (std::pair (row, column), std::pair (1, 2));
}

// The pause reaches the grid with the main content's overlay, no longer by the window's
// change message: GridUnitPanelTest pins it there, through the content.

TEST_F (GridView, CommandsRefuseCellsThatDoNotQualify)
{
    Refresh();
    // Nothing selected: every command refuses.
    EXPECT_FALSE (grid->DeleteSelectedBlock());
    EXPECT_FALSE (grid->ResetSelectedBlock());
    EXPECT_FALSE (grid->DisconnectSelectedBlock());
    EXPECT_FALSE (grid->InsertBlockAtSelection (58));

    // An empty cell: no delete, no reset; an insert goes there.
    grid->SetCellSelected (4, 4, true);
    EXPECT_FALSE (grid->DeleteSelectedBlock());
    EXPECT_FALSE (dm.m_opDeleteBlock.IsActive());
    EXPECT_FALSE (grid->ResetSelectedBlock());
    EXPECT_TRUE (grid->InsertBlockAtSelection (70));
    ASSERT_TRUE (dm.m_opInsertBlock.IsActive());
    EXPECT_EQ (dm.m_opInsertBlock.m_insertions[0].cell, GridCellIndex (4, 4));
    EXPECT_EQ (dm.m_opInsertBlock.m_insertions[0].blockId, 70);

    // A shunt: deleted, never reset.
    grid->SetCellSelected (1, 4, true);
    EXPECT_FALSE (grid->ResetSelectedBlock());
    EXPECT_FALSE (dm.m_opResetBlock.IsActive());
    EXPECT_TRUE (grid->DeleteSelectedBlock());
    EXPECT_TRUE (dm.m_opDeleteBlock.IsActive());

    // A block: reset by its id; disconnecting cuts its one input and one output.
    grid->SetCellSelected (1, 2, true);
    EXPECT_TRUE (grid->ResetSelectedBlock());
    EXPECT_TRUE (dm.m_opResetBlock.IsActive());
    EXPECT_TRUE (grid->DisconnectSelectedBlock());
    ASSERT_EQ (dm.m_opBlockConnect.m_connections.size(), 2);
    EXPECT_EQ (dm.m_opBlockConnect.m_connections[0].fromCell, GridCellIndex (1, 1));
    EXPECT_EQ (dm.m_opBlockConnect.m_connections[1].toCell, GridCellIndex (1, 3));
    EXPECT_EQ (dm.m_opBlockConnect.m_connections[0].value, 2); // the disconnect action (issue 35)

    EXPECT_FALSE (grid->CellHasCables (6, 0));
    EXPECT_FALSE (grid->CellHasCables (0, 14));
    EXPECT_TRUE (grid->CellHasCables (1, 2));
    EXPECT_FALSE (grid->CellHasCables (4, 4));
}

TEST_F (GridView, SelectionScansInRowOrderAndBlockZeroMeansTheFirstEmptyCell)
{
    Refresh();
    EXPECT_TRUE (grid->SelectBlock (0));
    int row = -1, column = -1;
    ASSERT_TRUE (grid->GetSelectedCell (row, column));
    EXPECT_EQ (std::pair (row, column), std::pair (0, 0));
    EXPECT_TRUE (grid->SelectBlock (66));
    EXPECT_EQ (grid->GetSelectedBlockId(), 66);
    EXPECT_EQ (host.edited.back(), 66);
    EXPECT_FALSE (grid->SelectBlock (74)); // not placed

    grid->ClearSelection();
    EXPECT_FALSE (grid->GetSelectedCell (row, column));
    EXPECT_EQ (host.edited.back(), 0);
}

TEST_F (GridView, AltAloneFlipsTheBlockInformationWhileHeld)
{
    Refresh();
    const auto saved = juce::ModifierKeys::currentModifiers;
    struct CASE { juce::ModifierKeys mods; bool showInfo; int mode; };
    const CASE cases[] = {
        { juce::ModifierKeys (juce::ModifierKeys::altModifier), false, 2 },
        { juce::ModifierKeys (juce::ModifierKeys::altModifier | juce::ModifierKeys::shiftModifier), false, 0 },
        { juce::ModifierKeys (juce::ModifierKeys::altModifier | juce::ModifierKeys::ctrlModifier), false, 0 },
        { juce::ModifierKeys(), false, 0 },
        { juce::ModifierKeys (juce::ModifierKeys::altModifier), true, 0 },
        { juce::ModifierKeys(), true, 2 },
    };
    for (const auto& c : cases)
    {
        grid->SetShowBlockInfo (c.showInfo);
        juce::ModifierKeys::currentModifiers = c.mods;
        grid->UpdateFromDevice();
        EXPECT_EQ (grid->GetTile (1, 2)->GetInfoMode(), c.mode) << c.mods.getRawFlags();
    }
    juce::ModifierKeys::currentModifiers = saved;
}

TEST_F (GridView, DisconnectingClearsInformationSelectionAndCablesAndDisablesTheGrid)
{
    grid->SetConnected (true);
    Refresh();
    grid->SetShowBlockInfo (true);
    grid->SetCellSelected (1, 2, true);
    dm.SetCommunicationEnabled (false);
    grid->SetConnected (false);
    EXPECT_TRUE (grid->GetCables().empty());
    EXPECT_FALSE (grid->GetShowBlockInfo());
    EXPECT_EQ (grid->GetTile (1, 2)->GetInfoMode(), 0);
    EXPECT_EQ (grid->GetSelectedBlockId(), 0);
    EXPECT_EQ (grid->GetTile (1, 2)->GetBlockId(), 0); // the all-zero state of a closed link
    EXPECT_TRUE (AllTilesEnabled (false));
    Notify (26);
    EXPECT_TRUE (AllTilesEnabled (true));
}

// Issue 34: a zoomed grid scaled its own bounds only, leaving its tiles at design size.
TEST_F (GridView, ZoomScalesTilesJacksAndCablesWithTheGrid)
{
    Refresh();
    grid->SetScaleFactor (true, 1.5);
    juce::Component parent;
    parent.setBounds (0, 0, 2000, 1000);
    parent.addAndMakeVisible (*grid);
    const auto tile = parent.getLocalArea (grid->GetTile (1, 2), grid->GetTile (1, 2)->getLocalBounds());
    EXPECT_NEAR (tile.getX(), (21 + 182) * 1.5, 1.0);
    EXPECT_NEAR (tile.getY(), (147 + 71) * 1.5, 1.0);
    EXPECT_NEAR (tile.getWidth(), 55 * 1.5, 1.0);
    EXPECT_NEAR (tile.getHeight(), 41 * 1.5, 1.0);
    const auto* cable = grid->GetCables()[0].get();
    EXPECT_NEAR (parent.getLocalArea (cable, cable->getLocalBounds()).getWidth(), 36 * 1.5, 1.0);
    parent.removeChildComponent (grid.get());
}

TEST_F (GridView, ADoubleClickedCableSendsOneDisconnectRequest)
{
    Refresh();
    auto& cable = *grid->GetCables()[0]; // drive (1, 1) from input (1, 0)
    const auto middle = cable.getLocalBounds().getCentre();
    const auto at = [&] (int clicks) {
        const auto now = juce::Time::getCurrentTime();
        return juce::MouseEvent (juce::Desktop::getInstance().getMainMouseSource(), middle.toFloat(),
                                 juce::ModifierKeys (juce::ModifierKeys::leftButtonModifier), 0.0f, 0.0f, 0.0f, 0.0f,
                                 0.0f, &cable, &cable, now, middle.toFloat(), now, clicks, false);
    };
    cable.mouseDown (at (1));
    EXPECT_TRUE (cable.getToggleState());
    EXPECT_FALSE (dm.m_opBlockConnect.IsActive());
    cable.mouseDown (at (2));
    juce::MessageManager::getInstance()->runDispatchLoopUntil (20);
    ASSERT_TRUE (dm.m_opBlockConnect.IsActive());
    ASSERT_EQ (dm.m_opBlockConnect.m_connections.size(), 1);
    const auto& cut = dm.m_opBlockConnect.m_connections[0];
    EXPECT_EQ (cut.fromCell, GridCellIndex (1, 0));
    EXPECT_EQ (cut.toCell, GridCellIndex (1, 1));
    EXPECT_EQ (cut.value, 2); // the disconnect action (issue 35)
}

// The tiles keep their look in an image between repaints; a repaint of the grid must look as
// one drawn from scratch, in every tile state the demo rigs show (bypassed, selected, dimmed).
TEST_F (GridView, ARepaintFromTheTilesKeptImagesLooksAsOneDrawnFromScratch)
{
    Refresh();
    grid->GetTile (1, 2)->setToggleState (true, juce::sendNotificationSync);
    auto render = [&] {
        juce::Image image (juce::Image::ARGB, grid->getWidth(), grid->getHeight(), true, juce::SoftwareImageType());
        juce::Graphics g (image);
        grid->paintEntireComponent (g, true);
        return image;
    };
    const auto first = render();
    const auto kept = render(); // painted from the tiles' images
    for (int r = 0; r < GridUnitContent::kRows; ++r)
        for (int c = 0; c < GridUnitContent::kColumns; ++c)
            grid->GetTile (r, c)->setBufferedToImage (false);
    const auto scratch = render();

    int maxDifference = 0, differing = 0, changedOnRepaint = 0;
    for (int y = 0; y < scratch.getHeight(); ++y)
        for (int x = 0; x < scratch.getWidth(); ++x)
        {
            const auto a = kept.getPixelAt (x, y), b = scratch.getPixelAt (x, y);
            changedOnRepaint += first.getPixelAt (x, y) == a ? 0 : 1;
            const int d = juce::jmax (std::abs (a.getRed() - b.getRed()), std::abs (a.getGreen() - b.getGreen()),
                                      std::abs (a.getBlue() - b.getBlue()), std::abs (a.getAlpha() - b.getAlpha()));
            maxDifference = juce::jmax (maxDifference, d);
            differing += d > 0 ? 1 : 0;
        }
    EXPECT_EQ (changedOnRepaint, 0);
    // A tile drawn into its own image and then over the grid rounds its anti-aliased edges
    // (corners, icon strokes) once more than one drawn in place: a few hundred pixels of the
    // 480 000, none by more than an eighth of the range; flat areas and cables are exact.
    EXPECT_LE (maxDifference, 32);
    EXPECT_LT (differing, 1000) << "max " << maxDifference;
}
