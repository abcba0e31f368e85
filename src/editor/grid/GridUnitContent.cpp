/*
 * Shows the routing grid as tiles, jacks and cables and turns clicks, keys and handle drags into
 * edits. Edits go to m_flow or m_commands, and the picture follows later: UpdateFromDevice passes
 * the polled status to m_flow, which says whether to rebuild the cells or just apply a waiting
 * selection. Since a rebuild may come after an edit, selections are often stored as pending and
 * applied then. While m_dragImage exists, a handle drag is showing a preview and the polled
 * refresh stands still.
 */
#include "editor/grid/GridUnitContent.h"

#include "device/family/BlockIds.h"
#include "device/link/MidiProcessing.h"
#include "device/manager/ops/DeviceOps.h"
#include "device/manager/roles/DeviceStatus.h"
#include "device/manager/roles/GridOps.h"
#include "editor/CommandInvoker.h"
#include "editor/EditorServices.h"
#include "editor/grid/GridUnitHost.h"
#include "skin/ImageDepot.h"

#include <cstring>

namespace
{
// Cables share this group, so switching one on switches the others off.
constexpr int kCableRadioGroup = 4;
constexpr int kBypassOrEngageCommand = 1206;
} // namespace

GridUnitContent::GridUnitContent (GridUnitHost* host) : m_host (host), m_flow (EditorServices::Current().Grid())
{
    const auto& services = EditorServices::Current();
    m_commands = services.commands;
    m_grid = services.Grid();
    m_status = services.Status();
    m_images = services.images;
    m_midi = services.midi;
    m_skinManager = services.skin;

    // The order matters: the cells are built from the loaded skin, and SetAllInfoModes and
    // UpdateBlocks reach into the cells.
    LoadSkin();
    SetOriginalBounds (kDesignX, kDesignY, kDesignWidth, kDesignHeight);
    setBounds (kDesignX, kDesignY, kDesignWidth, kDesignHeight);
    m_cells = std::make_unique<GridCells> (*this, m_skin, m_images, GridCells::LISTENERS { this, this, this });
    m_showBlockInfo = false;
    SetAllInfoModes (0);

    m_skin.PlaceSelectorSlots (kRows, kColumns);
    UpdateBlocks();
    setWantsKeyboardFocus (true);
    setFocusContainerType (juce::Component::FocusContainerType::keyboardFocusContainer);
    // Registered last, because OnDeviceEvent uses the cells straight away.
    if (m_status != nullptr)
        m_status->GetEvents().AddListener (this);
}

GridUnitContent::~GridUnitContent()
{
    // Unregistered first, so that no device event reaches cells or selectors that are being taken
    // down.
    if (m_status != nullptr)
        m_status->GetEvents().RemoveListener (this);
    RemoveCables();
    RemoveDragImage();
    for (auto* selector : { GetRowSelector(), GetColumnSelector() })
        if (selector != nullptr)
            removeChildComponent (selector);
    m_skin.rowSelector.reset();
    m_skin.columnSelector.reset();
    m_cells.reset();
}

void GridUnitContent::LoadSkin()
{
    m_skin = GridUnitSkin::Load (m_skinManager, m_images);
    for (auto* selector : { GetColumnSelector(), GetRowSelector() })
        if (selector != nullptr)
        {
            selector->AddListener (this);
            addAndMakeVisible (*selector);
        }
}

Vort3BlockComponent* GridUnitContent::GetTile (int row, int column) const { return m_cells->GetTile (row, column); }

JackComponent* GridUnitContent::GetJack (int row, int column, bool input) const { return m_cells->GetJack (row, column, input); }

bool GridUnitContent::GetCellRect (int row, int column, juce::Rectangle<int>& out) const
{
    return m_cells != nullptr && m_cells->GetCellRect (row, column, out);
}

// Gives the middle of the cell's right edge for an output and of its left edge for an input. A
// cell at (100, 20) sized 40 by 30 has its output at (140, 35) and its input at (100, 35). If the
// cell has no rectangle, out is left untouched.
bool GridUnitContent::GetCellAnchor (int row, int column, bool output, juce::Point<int>& out) const
{
    juce::Rectangle<int> cell;
    if (! GetCellRect (row, column, cell))
        return false;
    out = { cell.getX() + (output ? cell.getWidth() : 0), cell.getY() + juce::roundToInt (cell.getHeight() * 0.5) };
    return true;
}

std::unique_ptr<CableComponent> GridUnitContent::CreateCable (int fromRow, int fromColumn, int toRow, int toColumn)
{
    juce::Point<int> start, end;
    GetCellAnchor (fromRow, fromColumn, true, start);
    GetCellAnchor (toRow, toColumn, false, end);
    auto cable = std::make_unique<CableComponent> (juce::Colour (m_skin.cableColor), juce::Colour (m_skin.cableColorSelected),
                                                   m_skin.jackInput.jackWidth / 2, m_skin.cableThickness);
    // The cells travel as points with the row in x and the column in y; FindCable and RemoveCable
    // read them back the same way.
    cable->SetCells ({ fromRow, fromColumn }, { toRow, toColumn });
    cable->setTooltip (m_skin.cableToolTip);
    cable->setClickingTogglesState (true);
    cable->setRadioGroupId (kCableRadioGroup);
    cable->setTriggeredOnMouseDown (true);
    cable->addListener (this);
    cable->addChangeListener (this);
    cable->SetScaleFactor (false, m_scaleFactor);
    cable->SetEnds (start, end);
    return cable;
}

// Brings the tiles up to date with the polled records. It returns early when neither the
// connection state nor the poll generation has changed, unless ShowCell has cleared m_tilesCurrent
// in the meantime.
void GridUnitContent::UpdateBlocks()
{
    const bool enabled = m_status != nullptr && m_status->IsCommunicationEnabled();
    // During a handle drag the tiles show a previewed move, which the polled records would
    // overwrite.
    if (m_dragImage != nullptr)
        return;
    const uint32_t generation = enabled ? m_status->GetPolledGeneration() : 0;
    if (m_tilesCurrent && enabled == m_tilesEnabled && generation == m_tilesGeneration)
        return;
    m_tilesCurrent = true;
    m_tilesEnabled = enabled;
    m_tilesGeneration = generation;
    const bool loadedChanged = m_presetLoadedShown.Changed (enabled);
    for (int cell = 0; cell < kGridCells; ++cell)
    {
        int row = 0, column = 0;
        GridCellPosition (cell, row, column);
        BLOCK_STATE state;
        if (enabled && m_grid != nullptr)
            m_grid->GetCellState (cell, state);
        auto* tile = GetTile (row, column);
        // The polled state moves with every store, mostly to the same records: compare in
        // one packed array rather than in each tile's own memory.
        auto& shown = m_tileStates[(size_t) cell];
        if (std::memcmp (&shown, &state, sizeof (state)) != 0)
        {
            tile->SetBlockState (state);
            shown = tile->GetBlockState();
        }
        if (loadedChanged)
            tile->SetPresetLoaded (enabled);
    }
}

// The periodic pass: block states first, then the preset status, then the info mode. The status is
// not given to m_flow while a drag image is up, so no rebuild can replace the preview.
void GridUnitContent::UpdateFromDevice()
{
    const auto mods = juce::ModifierKeys::currentModifiers;
    UpdateBlocks();
    PRESET_STATUS latest;
    if (m_status != nullptr && m_status->GetPresetStatus (latest) && m_dragImage == nullptr)
    {
        const auto step = m_flow.TakeStatus (latest);
        // RebuildGrid applies the pending selection itself, so the second branch is for passes
        // that leave the cells as they are.
        if (step.rebuild)
            RebuildGrid();
        else if (step.applySelection)
            ApplyPendingSelection();
        if (step.showSelected)
            ShowSelectedBlockInEditor();
    }
    bool mode = m_showBlockInfo;
    // Alt held alone inverts the stored setting for as long as it is down: with block info on, the
    // mode goes from 2 to 0, and with it off from 0 to 2. m_showBlockInfo itself does not change.
    if (mods.isAltDown() && ! mods.isShiftDown() && ! mods.isCtrlDown())
        mode = ! mode;
    SetAllInfoModes (mode ? 2 : 0);
}

// Redraws the cells from what m_flow holds. The old cables go first because ShowCell only adds
// cables, and the selection is applied last, once the tiles carry their new block ids.
void GridUnitContent::RebuildGrid()
{
    ++m_rebuildCount;
    RemoveCables();
    for (int cell = 0; cell < kGridCells; ++cell)
        ShowCell (cell, m_flow.GetShownBlock (cell), m_flow.GetShownConnections (cell));
    ApplyPendingSelection();
}

void GridUnitContent::ShowCell (int cell, juce::uint16 id, uint32_t connections)
{
    int row = 0, column = 0;
    GridCellPosition (cell, row, column);
    auto* tile = GetTile (row, column);
    // The tile may now differ from the last poll, so the next UpdateBlocks must compare again even
    // if the generation is the same.
    m_tilesCurrent = false;
    tile->ClearBlockState();
    BLOCK_STATE state;
    // The polled record is used only when it names the block being shown. In a preview, or when
    // the poll lags behind the grid, it belongs to another block; the tile then gets just the id
    // and is shown as engaged.
    if (m_grid != nullptr && m_grid->GetCellState (cell, state) && BlockStateWords::BlockId (state) == id)
    {
        tile->SetBlockState (state);
    }
    else
    {
        tile->SetBlockId (id);
        tile->SetEngaged (true, true);
    }
    // Keeps the array that UpdateBlocks compares against in step with the tile; a stale entry
    // could make it skip a needed update.
    m_tileStates[(size_t) cell] = tile->GetBlockState();
    // Bit k stands for a cable from row k of the column to the left. A mask of 5 at column 3 draws
    // cables from rows 0 and 2 of column 2. Column 0 has nothing to its left, so its bits are
    // passed over.
    for (int k = 0; k < kRows; ++k)
    {
        if ((connections & (1u << k)) == 0 || column == 0)
            continue;
        m_cables.push_back (CreateCable (k, column - 1, row, column));
        addAndMakeVisible (*m_cables.back());
        // New children are added on top, and cables must lie behind the tiles and jacks.
        m_cables.back()->toBack();
    }
}

// Draws a grid other than the one m_flow shows, for previews. The pending selection is not applied
// here, so it waits for a real rebuild.
void GridUnitContent::ShowGridModel (const PresetGrid& grid)
{
    RemoveCables();
    // The cast through 16 bits keeps a negative value from filling the upper half of the mask:
    // -32768 becomes 0x8000 rather than 0xFFFF8000.
    for (int cell = 0; cell < kGridCells && cell < grid.GetNumCells(); ++cell)
        ShowCell (cell, (juce::uint16) grid.GetCellEffectId (cell), (uint32_t) (juce::uint16) grid.GetCellConnection (cell));
}

// The connections are cleared in a local copy, so just the picture loses its cables, and
// RebuildGrid can bring them back.
void GridUnitContent::ShowGridWithoutCables()
{
    PresetGrid grid;
    m_flow.ReadGrid (grid);
    for (int i = 0; i < grid.GetNumCells(); ++i)
        grid.SetCellConnection (i, 0);
    ShowGridModel (grid);
}

// Runs the move on a local copy read afresh each time, so successive drag steps start from the
// real grid and do not add up.
void GridUnitContent::PreviewMove (int start, int kind, int distance)
{
    PresetGrid grid;
    m_flow.ReadGrid (grid);
    GridEditPlan::PreviewMove (grid, start, kind, distance);
    ShowGridModel (grid);
}

// Applies a selection stored by SelectCellWhenReady or SelectBlockWhenReady, once. The flags are
// cleared before the tile is toggled, because the synchronous notification runs buttonClicked at
// once and a request made from there must not be wiped. If no tile carries the wanted block, the
// request is dropped.
void GridUnitContent::ApplyPendingSelection()
{
    if (m_pendingCell)
    {
        m_pendingCell = false;
        m_pendingBlock = false;
        if (auto* tile = GetTile (m_pendingRow, m_pendingColumn))
            tile->setToggleState (true, juce::sendNotificationSync);
    }
    else if (m_pendingBlock)
    {
        m_pendingBlock = false;
        if (auto* tile = FirstTileWithBlock ((juce::uint16) m_pendingBlockId))
            tile->setToggleState (true, juce::sendNotificationSync);
    }
}

void GridUnitContent::ShowBlockInEditor (juce::uint16 blockId)
{
    if (m_host != nullptr)
        m_host->SetEditedBlock (blockId, true);
}

void GridUnitContent::ShowSelectedBlockInEditor()
{
    if (auto* tile = FirstSelectedTile())
        ShowBlockInEditor (tile->GetBlockId());
}

Vort3BlockComponent* GridUnitContent::FirstSelectedTile() const { return m_cells->FirstSelected(); }

Vort3BlockComponent* GridUnitContent::FirstTileWithBlock (juce::uint16 blockId) const { return m_cells->FirstWithBlock (blockId); }

bool GridUnitContent::GetSelectedCell (int& row, int& column) const
{
    const auto* tile = FirstSelectedTile();
    if (tile == nullptr)
        return false;
    tile->GetGridPosition (row, column);
    return true;
}

// Returns 0 without a selection, and also when the selected tile's own id is 0; use
// GetSelectedCell to tell the two apart.
juce::uint16 GridUnitContent::GetSelectedBlockId() const
{
    const auto* tile = FirstSelectedTile();
    return tile != nullptr ? tile->GetBlockId() : 0;
}

bool GridUnitContent::SelectBlock (juce::int16 blockId)
{
    auto* tile = FirstTileWithBlock ((juce::uint16) blockId);
    if (tile == nullptr)
        return false;
    tile->setToggleState (true, juce::sendNotificationSync);
    return true;
}

void GridUnitContent::SetCellSelected (int row, int column, bool on)
{
    if (auto* tile = GetTile (row, column))
        tile->setToggleState (on, juce::sendNotificationSync);
}

// In navigation mode this just ends the mode and leaves the selection in place. Outside it, tiles,
// jacks and cables are deselected and the block editor is emptied.
void GridUnitContent::ClearSelection()
{
    if (m_keyboardFocusMode)
    {
        SetGridFocus (false);
        return;
    }
    DeselectAll();
    ResetJacks();
}

void GridUnitContent::DeselectAll()
{
    DeselectCables();
    DeselectJacks();
    DeselectTiles();
}

// Also passes block 0 to the host, so the editor does not go on showing a block that is no longer
// selected.
void GridUnitContent::DeselectTiles()
{
    m_cells->DeselectTiles();
    m_editedTile = nullptr;
    ShowBlockInEditor (0);
}

// The active jack is the first half of a connection in progress, so deselecting the jacks abandons
// that connection.
void GridUnitContent::DeselectJacks()
{
    m_cells->DeselectJacks();
    m_activeJack = nullptr;
}

void GridUnitContent::DeselectCables()
{
    // Sent without notification; otherwise each change would come back through buttonClicked and
    // clear the tile selection as well.
    for (auto& cable : m_cables)
        cable->setToggleState (false, juce::dontSendNotification);
}

void GridUnitContent::RemoveCables()
{
    for (auto& cable : m_cables)
        removeChildComponent (cable.get());
    m_cables.clear();
}

void GridUnitContent::ResetJacks()
{
    // Looks only: which jack is selected and active is the callers' business.
    m_cells->ResetJacks();
}

// Asks m_flow to disconnect the two cells and leaves m_cables alone. The cable component goes when
// the cables are next cleared, so callers looping over m_cables are not disturbed.
bool GridUnitContent::RemoveCable (CableComponent& cable)
{
    juce::Point<int> from, to;
    cable.GetCells (from, to);
    return m_flow.Disconnect ({ from.x, from.y }, { to.x, to.y });
}

// Returns false when no tile is selected or the selected tile has id 0. Otherwise the cell is
// selected again after the edit shows up, so that keyboard work can go on from the same place.
bool GridUnitContent::DeleteSelectedBlock()
{
    int row = 0, column = 0;
    if (! GetSelectedCell (row, column) || GetSelectedBlockId() == 0)
        return false;
    m_flow.DeleteBlock (row, column);
    SelectCellWhenReady (row, column);
    return true;
}

bool GridUnitContent::InsertBlockAtSelection (juce::int16 blockId)
{
    int row = 0, column = 0;
    if (! GetSelectedCell (row, column))
        return false;
    m_flow.InsertBlock (row, column, blockId);
    SelectCellWhenReady (row, column);
    return true;
}

bool GridUnitContent::ResetSelectedBlock() { return m_flow.ResetBlock (GetSelectedBlockId()); }

bool GridUnitContent::DisconnectSelectedBlock()
{
    int row = 0, column = 0;
    if (! GetSelectedCell (row, column))
        return false;
    m_flow.DisconnectCell (row, column);
    return true;
}

void GridUnitContent::SetShowBlockInfo (bool on)
{
    m_showBlockInfo = on;
    SetAllInfoModes (on ? 2 : 0);
}

void GridUnitContent::SetAllInfoModes (int mode)
{
    // The tick asks on every pass, with the same mode nearly always.
    if (! m_infoModeShown.Changed (mode))
        return;
    m_cells->SetInfoMode (mode);
}

bool GridUnitContent::CellHasCables (int row, int column) const { return m_flow.CellHasCables (row, column); }

// A pending cell and a pending block exclude each other: each setter cancels the other kind, so
// the latest request wins.
void GridUnitContent::SelectCellWhenReady (int row, int column)
{
    m_pendingCell = true;
    m_pendingRow = row;
    m_pendingColumn = column;
    m_pendingBlock = false;
}

void GridUnitContent::SelectBlockWhenReady (juce::int16 blockId)
{
    m_pendingBlock = true;
    m_pendingBlockId = blockId;
    m_pendingCell = false;
}

void GridUnitContent::TakeFocus()
{
    // Only a grid on screen can hold the keyboard focus.
    if (isShowing())
        grabKeyboardFocus();
}

// Switches keyboard navigation on or off. Switching it on notes the selected cell, clears the grid
// and clicks that tile again; switching it off changes neither selection nor cables.
void GridUnitContent::SetGridFocus (bool on)
{
    Vort3BlockComponent* selected = nullptr;
    if (on)
    {
        // Read before DeselectAll, after which there would be no selected tile to find.
        selected = FirstSelectedTile();
        if (selected != nullptr)
        {
            selected->GetGridPosition (m_focusRow, m_focusColumn);
            m_focusBlockId = selected->GetBlockId();
        }
        DeselectAll();
        ResetJacks();
    }
    m_keyboardFocusMode = on;
    if (on)
    {
        // Selected again once navigation is on, so the block editor stays empty.
        if (selected != nullptr)
            selected->triggerClick();
        TakeFocus();
    }
    repaint();
}

void GridUnitContent::SetGridEnabled (bool enabled)
{
    m_cells->SetEnabled (enabled);
    for (auto& cable : m_cables)
        cable->setEnabled (enabled);
    for (auto* selector : { GetColumnSelector(), GetRowSelector() })
        if (selector != nullptr)
            selector->setEnabled (enabled);
}

// Acts on changes only. Connecting just records the flag, and the controls are enabled by
// OnDeviceEvent; losing the connection empties the selection, the cables and the state held in
// m_flow, and disables the grid.
void GridUnitContent::SetConnected (bool connected)
{
    if (connected == m_connected)
        return;
    m_connected = connected;
    if (connected)
        return;
    m_flow.Forget();
    DeselectAll();
    ResetJacks();
    UpdateBlocks();
    RemoveCables();
    m_showBlockInfo = false;
    SetAllInfoModes (0);
    SetGridEnabled (false);
}

void GridUnitContent::paint (juce::Graphics& g)
{
    DrawControlField (g, m_skin.fieldGrid);
    if (m_keyboardFocusMode)
    {
        const auto& f = m_skin.fieldGrid.bounds;
        DrawFocusOutline (g,
                          { juce::roundToInt (f.getX()), juce::roundToInt (f.getY()), juce::roundToInt (f.getWidth()),
                            juce::roundToInt (f.getHeight()) },
                          0xffffcc00, 0.75f);
    }
}

Vort3BlockComponent* GridUnitContent::TileOf (const juce::Component* component) const { return m_cells->TileOf (component); }

void GridUnitContent::mouseDown (const juce::MouseEvent& e)
{
    // The grid hears its tiles' presses too; those are the tiles' own.
    if (TileOf (e.eventComponent) != nullptr)
        return;
    // The event can come from a child component, so its position is converted to this component's
    // coordinates before the test.
    if (! m_skin.fieldGrid.bounds.contains (e.getEventRelativeTo (this).position))
        return;
    DeselectAll();
    ResetJacks();
}

void GridUnitContent::mouseDoubleClick (const juce::MouseEvent& e)
{
    if (TileOf (e.eventComponent) != nullptr && m_commands != nullptr)
        m_commands->InvokeCommand (kBypassOrEngageCommand);
}

bool GridUnitContent::keyPressed (const juce::KeyPress& key)
{
    const auto mods = key.getModifiers();
    // Returning false lets the key travel on to the parent components, so modified keys and keys
    // pressed during a dialog are not used up here.
    if (mods.isShiftDown() || mods.isCtrlDown() || mods.isAltDown() || (m_host != nullptr && m_host->IsDialogOpen()))
        return false;
    const int code = key.getKeyCode();
    if (code == juce::KeyPress::backspaceKey || code == juce::KeyPress::deleteKey)
    {
        // A selected tile goes before a selected cable: the cables are looked at only when no tile
        // is selected.
        if (FirstSelectedTile() != nullptr)
            return DeleteSelectedBlock();
        for (auto& cable : m_cables)
            if (cable->getToggleState())
                return RemoveCable (*cable);
        return false;
    }
    if (code == juce::KeyPress::returnKey)
    {
        if (m_keyboardFocusMode)
        {
            // The mode must end before the click, since OnTileClicked does not open a block in the
            // editor while navigating.
            SetGridFocus (false);
            if (auto* tile = FirstSelectedTile())
                tile->triggerClick();
        }
        return true;
    }
    if (code == juce::KeyPress::escapeKey)
    {
        const bool wasNavigating = m_keyboardFocusMode;
        ClearSelection();
        // SetGridFocus noted this cell on entry if one was selected, so Escape goes back to it,
        // whereas Return opens the cell navigated to.
        if (wasNavigating)
            SetCellSelected (m_focusRow, m_focusColumn, true);
        return true;
    }
    return MoveSelection (key);
}

// Moves the selection one cell and stops at the edges: Left in column 0 stays in column 0. With
// nothing selected, any arrow key selects row 0, column 0. Keys other than the arrows return
// false.
bool GridUnitContent::MoveSelection (const juce::KeyPress& key)
{
    static const std::pair<int, GRID_POSITION> kSteps[] = { { juce::KeyPress::upKey, { -1, 0 } },
                                                            { juce::KeyPress::downKey, { 1, 0 } },
                                                            { juce::KeyPress::leftKey, { 0, -1 } },
                                                            { juce::KeyPress::rightKey, { 0, 1 } } };
    for (const auto& [code, step] : kSteps)
    {
        if (key.getKeyCode() != code)
            continue;
        int row = 0, column = 0;
        if (GetSelectedCell (row, column))
        {
            row = juce::jlimit (0, kRows - 1, row + step.row);
            column = juce::jlimit (0, kColumns - 1, column + step.column);
        }
        GetTile (row, column)->triggerClick();
        return true;
    }
    return false;
}

void GridUnitContent::OnTileClicked (Vort3BlockComponent& tile)
{
    if (! tile.getToggleState())
        return;
    // While navigating, arrow keys move the selection without changing the edited block.
    if (! m_keyboardFocusMode)
    {
        m_editedTile = &tile;
        ShowBlockInEditor (tile.GetBlockId());
    }
    // The selected tile shows where it can connect: its own jacks, the others plain.
    int row = 0, column = 0;
    tile.GetGridPosition (row, column);
    m_cells->HighlightJacksOf (row, column);
}

// Handles clicks on tiles, jacks and cables. Each case clears the other kinds of selection first,
// so that one kind is in use at a time; other buttons are ignored.
void GridUnitContent::buttonClicked (juce::Button* button)
{
    if (auto* tile = TileOf (button); tile == button)
    {
        ResetJacks();
        DeselectCables();
        DeselectJacks();
        OnTileClicked (*tile);
    }
    else if (m_cells->IsJack (button))
    {
        // With a jack already active, this click may be the second end of a connection. If the
        // pair cannot be connected, the clicked jack becomes the new active one instead.
        if (CompleteConnection (button))
            return;
        auto* jack = static_cast<JackComponent*> (button);
        ResetJacks();
        DeselectCables();
        DeselectTiles();
        m_activeJack = jack;
        jack->setToggleState (true, juce::dontSendNotification);
        // Toggled without notification, because a reported click would run the tile case above and
        // drop the jack just made active.
        if (auto* own = jack->GetTile())
            own->setToggleState (true, juce::dontSendNotification);
        ShowConnectOptions (*jack);
    }
    else if (dynamic_cast<CableComponent*> (button) != nullptr)
    {
        DeselectTiles();
        DeselectJacks();
        ResetJacks();
    }
    else
    {
        return;
    }
    // The click can move the keyboard focus to the button, and the arrow keys need it on the grid.
    if (m_keyboardFocusMode)
        TakeFocus();
}

// Direction counts: a cable from (0, 1) to (2, 2) is not found when the two ends are given the
// other way round.
CableComponent* GridUnitContent::FindCable (GRID_POSITION source, GRID_POSITION destination) const
{
    for (const auto& cable : m_cables)
    {
        juce::Point<int> from, to;
        cable->GetCells (from, to);
        if (from == juce::Point<int> (source.row, source.column) && to == juce::Point<int> (destination.row, destination.column))
            return cable.get();
    }
    return nullptr;
}

void GridUnitContent::ShowConnectOptions (JackComponent& jack)
{
    auto* tile = jack.GetTile();
    if (tile == nullptr)
        return;
    ResetJacks();
    DeselectCables();
    m_cells->ShowConnectOptions (jack, [this] (GRID_POSITION from, GRID_POSITION to) { return FindCable (from, to) != nullptr; });
}

// Joins the active jack and the given one. Returns false, changing nothing, when no jack is
// active, the button is no jack or the two cannot form a connection; GetConnectionEnds sorts out
// which end is the source.
bool GridUnitContent::CompleteConnection (juce::Button* other)
{
    if (m_activeJack == nullptr || other == nullptr || ! m_cells->IsJack (other))
        return false;
    const auto* otherTile = static_cast<JackComponent*> (other)->GetTile();
    const auto* activeTile = m_activeJack->GetTile();
    GRID_POSITION source, destination;
    if (otherTile == nullptr || activeTile == nullptr
        || ! GridEditPlan::GetConnectionEnds ({ activeTile->GetRow(), activeTile->GetColumn() }, m_activeJack->IsInput(),
                                              { otherTile->GetRow(), otherTile->GetColumn() }, source, destination))
        return false;
    // Choosing a pair that already has a cable removes it, so the same two clicks connect and
    // disconnect.
    if (auto* cable = FindCable (source, destination))
        RemoveCable (*cable);
    else
        m_flow.Connect (source, destination);
    int row = 0, column = 0;
    GetSelectedCell (row, column);
    SelectCellWhenReady (row, column);
    return true;
}

void GridUnitContent::OnDeviceEvent (const DeviceEvent& event)
{
    int row = -1, column = -1;
    // Read before the steps run, because ClearSelection would lose the cell that the reselect step
    // needs.
    const bool hadSelection = GetSelectedCell (row, column);
    const auto steps = GridUnitFlow::StepsOf (event);
    if (steps.clearSelection)
        ClearSelection();
    if (steps.showInsertRefusal)
        m_flow.ShowInsertRefusal();
    if (steps.enable.has_value())
        SetGridEnabled (*steps.enable);
    if (steps.reselect && hadSelection)
        SelectCellWhenReady (row, column);
    if (steps.takeFocus && m_keyboardFocusMode)
        TakeFocus();
}

void GridUnitContent::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    if (source == nullptr)
        return;
    for (auto& cable : m_cables)
        if (cable.get() == source)
        {
            if (cable->GetRequest() == CableComponent::kRequestDisconnect)
                RemoveCable (*cable);
            return;
        }
}

// Takes a picture of a whole column when row is -1, a whole row when column is -1, or a single
// cell when both are given. While the image exists it also holds back the refresh in UpdateBlocks
// and UpdateFromDevice.
void GridUnitContent::CreateDragImage (int row, int column)
{
    RemoveDragImage();
    juce::Rectangle<int> area = getLocalBounds(), first, last;
    if (row < 0 && column >= 0 && GetCellRect (0, column, first) && GetCellRect (kRows - 1, column, last))
        area = first.getUnion (last);
    else if (column < 0 && row >= 0 && GetCellRect (row, 0, first) && GetCellRect (row, kColumns - 1, last))
        area = first.getUnion (last);
    else if (row >= 0 && column >= 0)
        GetCellRect (row, column, area);
    area = area.getIntersection (getLocalBounds());
    if (area.isEmpty())
        return;
    m_dragImage = std::make_unique<juce::ImageComponent> ("dragImage");
    // The snapshot includes child components, so it is taken before the new image is added and
    // after the old one is removed.
    m_dragImage->setImage (createComponentSnapshot (area, true, 1.0f).convertedToFormat (juce::Image::ARGB));
    m_dragImage->setBounds (area);
    m_dragImage->setInterceptsMouseClicks (false, false);
    addAndMakeVisible (*m_dragImage);
}

void GridUnitContent::RemoveDragImage()
{
    if (m_dragImage != nullptr)
        removeChildComponent (m_dragImage.get());
    m_dragImage.reset();
}

// The order shapes the drag image. The selected block is noted before the tiles are deselected;
// the cables are taken away and the row or column selected before the snapshot, so it shows just
// that. Dimming comes last, so the image stays bright over a dim grid.
void GridUnitContent::SelectorPressed (GridSliderButton& handle)
{
    m_dragButtonBounds = handle.getBounds();
    m_dragBlockId = GetSelectedBlockId();
    DeselectJacks();
    ResetJacks();
    ShowGridWithoutCables();
    DeselectTiles();
    const int index = handle.GetSlotIndex();
    // A handle of the vertical strip stands for a row, one of the other strip for a column; -1
    // marks the direction not in use.
    m_cells->SetGroupSelected (handle.IsVertical() ? index : -1, handle.IsVertical() ? -1 : index, true);
    CreateDragImage (handle.IsVertical() ? index : -1, handle.IsVertical() ? -1 : index);
    m_cells->SetDimmed (true);
}

void GridUnitContent::SelectorDragged (GridSliderButton& handle)
{
    const int a = handle.GetSlotIndex(), b = handle.GetCurrentSlot();
    const bool rows = handle.IsVertical();
    GridUnitFlow::MOVE move;
    // When the drag amounts to no move, the grid returns to its present layout, still without
    // cables.
    if (! GridUnitFlow::MoveOfDrag (rows, a, b, move))
    {
        ShowGridWithoutCables();
        m_cells->SetHighlighted (-1, -1);
    }
    else
    {
        PreviewMove (a, move.kind, move.distance);
        m_cells->SetHighlighted (rows ? b : -1, rows ? -1 : b);
    }
    if (m_dragImage != nullptr)
        m_dragImage->setTopLeftPosition (m_dragImage->getPosition() + handle.getPosition() - m_dragButtonBounds.getPosition());
    m_dragButtonBounds = handle.getBounds();
}

void GridUnitContent::SelectorReleased (GridSliderButton& handle)
{
    m_cells->EndDragLooks();
    DeselectTiles();
    if (m_dragBlockId != 0)
    {
        // Remembered by block rather than by cell, since the move may put the block into another
        // cell.
        SelectBlockWhenReady ((juce::int16) m_dragBlockId);
        m_dragBlockId = 0;
    }
    GridUnitFlow::MOVE move;
    // Without a move, or when the command is refused, the preview must be undone here, and
    // RebuildGrid also brings back the cables. After an accepted move the preview stays up until a
    // later status asks for a rebuild.
    if (! GridUnitFlow::MoveOfDrag (handle.IsVertical(), handle.GetSlotIndex(), handle.GetCurrentSlot(), move)
        || m_commands == nullptr || ! m_commands->InvokeMoveBlock (move.start, move.kind, move.distance))
        RebuildGrid();
    // Ends the freeze of the refresh.
    RemoveDragImage();
}

bool GridUnitContent::IsJackActive (int row, int column, bool input)
{
    const auto* jack = GetJack (row, column, input);
    return jack != nullptr && jack->IsCableMode();
}

void GridUnitContent::SelectCell (int row, int column, bool deferred)
{
    if (deferred)
        SelectCellWhenReady (row, column);
    else
        SetCellSelected (row, column, true);
}

void GridUnitContent::SelectBlock (juce::uint16 blockId, bool deferred)
{
    if (deferred)
        SelectBlockWhenReady ((juce::int16) blockId);
    else
        SelectBlock ((juce::int16) blockId);
}

void GridUnitContent::Rescale (bool applyTransform)
{
    // Zoomed as a whole, as the other panels are: setting scaled bounds alone would leave
    // the tiles, jacks and cables at their design size and place.
    ApplyStandardRescale (*this, applyTransform);
    m_cells->SetScaleFactor (m_scaleFactor);
    for (auto& cable : m_cables)
        cable->SetScaleFactor (false, m_scaleFactor);
    for (auto* selector : { GetColumnSelector(), GetRowSelector() })
        if (selector != nullptr)
            selector->SetScaleFactor (false, m_scaleFactor);
}
