#include "editor/grid/GridUnitContent.h"

#include "device/family/BlockIds.h"
#include "device/link/MidiProcessing.h"
#include "core/Dialogs.h"
#include "device/link/DeviceProtocol.h"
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
constexpr int kTileRadioGroup = 2, kJackRadioGroup = 3, kCableRadioGroup = 4;
constexpr int kConnectionBitsShift = 16;
constexpr int32_t kDisconnectValue = GridEditPlan::kDisconnect;
constexpr int kBypassOrEngageCommand = 1206;

int IndexOf (int row, int column) { return row * GridUnitContent::kColumns + column; }

juce::uint16 CellBlockId (const PRESET_STATUS& s, int cell) { return (juce::uint16) (s.cells[cell] & 0xFFFFu); }
uint32_t CellConnections (const PRESET_STATUS& s, int cell) { return s.cells[cell] >> kConnectionBitsShift; }

constexpr int kNoRoomForType = 2;

/** How an operation's begin and end move the grid: the operations that change the grid
    (CHANGES_GRID in DeviceOps.inc) and the definitions' read disable it at their begin
    and enable it at their end; a connection does its own at its begin. */
bool DisablesGridAtBegin (DeviceOp op) { return TraitsOf (op).changesGrid || op == DeviceOp::QueryAllParamDefinitions; }
bool EnablesGridAtEnd (DeviceOp op) { return DisablesGridAtBegin (op) || op == DeviceOp::BlockConnect; }
} // namespace

GridUnitContent::GridUnitContent (GridUnitHost* host) : m_host (host)
{
    const auto& services = EditorServices::Current();
    m_commands = services.commands;
    m_grid = services.Grid();
    m_status = services.Status();
    m_deviceBroadcaster = services.DeviceBroadcaster();
    m_images = services.images;
    m_midi = services.midi;
    m_skinManager = services.skin;

    LoadSkin();
    SetOriginalBounds (kDesignX, kDesignY, kDesignWidth, kDesignHeight);
    setBounds (kDesignX, kDesignY, kDesignWidth, kDesignHeight);
    CreateTiles();
    m_showBlockInfo = false;
    SetAllInfoModes (0);

    const auto& b = m_skin.gridBlock;
    if (auto* columns = GetColumnSelector())
    {
        juce::Array<juce::Rectangle<int>> slots;
        for (int c = 0; c < kColumns; ++c)
            slots.add ({ b.getX() + c * m_skin.blockSpacingX - columns->getX(), b.getY(), b.getWidth(), b.getHeight() });
        columns->SetSlots (slots);
    }
    if (auto* rows = GetRowSelector())
    {
        juce::Array<juce::Rectangle<int>> slots;
        for (int r = 0; r < kRows; ++r)
            slots.add ({ b.getX(), b.getY() + r * m_skin.blockSpacingY - rows->getY(), b.getWidth(), b.getHeight() });
        rows->SetSlots (slots);
    }
    UpdateBlocks();
    setWantsKeyboardFocus (true);
    setFocusContainerType (juce::Component::FocusContainerType::keyboardFocusContainer);
}

GridUnitContent::~GridUnitContent()
{
    RemoveCables();
    RemoveDragImage();
    for (auto* selector : { GetRowSelector(), GetColumnSelector() })
        if (selector != nullptr)
            removeChildComponent (selector);
    m_skin.rowSelector.reset();
    m_skin.columnSelector.reset();
    for (int i = kRows * kColumns - 1; i >= 0; --i)
    {
        for (auto* jacks : { &m_inputJacks, &m_outputJacks })
            if (auto& jack = (*jacks)[(size_t) i]; jack != nullptr)
            {
                removeChildComponent (jack.get());
                jack.reset();
            }
    }
    for (int i = kRows * kColumns - 1; i >= 0; --i)
    {
        removeChildComponent (m_tiles[(size_t) i].get());
        m_tiles[(size_t) i].reset();
    }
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

void GridUnitContent::CreateTiles()
{
    const auto& b = m_skin.gridBlock;
    const auto& in = m_skin.jackInput;
    const auto& out = m_skin.jackOutput;
    for (int row = 0; row < kRows; ++row)
    {
        for (int column = 0; column < kColumns; ++column)
        {
            juce::Rectangle<int> cell;
            GetCellRect (row, column, cell);
            auto tile = std::make_unique<Vort3BlockComponent> (row, column, cell, 0, m_images);
            tile->SetProperties (m_skin.emptyBlock, m_skin.effectBlock);
            tile->setClickingTogglesState (true);
            tile->setRadioGroupId (kTileRadioGroup);
            tile->setTriggeredOnMouseDown (true);
            tile->addListener (this);
            tile->addMouseListener (this, true);
            tile->SetListener (this);
            tile->SetDragDescription ("Grid Block");
            tile->AddAcceptedDescription ("Grid Block");
            tile->AddAcceptedDescription ("Quick Block");
            GlobalBlockLabel::PROPERTIES badge;
            const int h = b.getHeight();
            badge.bounds = { 3, 3, b.getWidth() - 6, (h - 6) / 2 };
            badge.font = m_skin.effectBlock.font.withHeight ((float) ((h - 6) / 2 - 3));
            badge.textColour = 0xff000000;
            badge.innerColour = 0xff00ffff;
            badge.outerColour = 0xff000000;
            tile->CreateGlobalLabel (badge);
            addAndMakeVisible (*tile);

            const auto jackY = [&] (int jackHeight) {
                return cell.getY() + (int) ((float) cell.getHeight() * 0.5f - (float) (jackHeight / 2) - 1.0f);
            };
            const auto makeJack = [&] (bool isInput, const JackComponent::PROPERTIES& style, int x) {
                auto jack = std::make_unique<JackComponent> (tile.get(), isInput);
                jack->setBounds (x, jackY (style.jackHeight), style.jackWidth, style.jackHeight);
                jack->SetProperties (style);
                jack->setClickingTogglesState (true);
                jack->setRadioGroupId (kJackRadioGroup);
                jack->setTriggeredOnMouseDown (true);
                jack->addListener (this);
                addAndMakeVisible (*jack);
                jack->toBehind (tile.get());
                return jack;
            };
            const int index = IndexOf (row, column);
            if (column > 0)
                m_inputJacks[(size_t) index] = makeJack (true, in, cell.getX() - in.jackWidth + 1);
            if (column < kColumns - 1)
                m_outputJacks[(size_t) index] = makeJack (false, out, cell.getRight() - 1);
            m_tiles[(size_t) index] = std::move (tile);
        }
    }
}

Vort3BlockComponent* GridUnitContent::GetTile (int row, int column) const
{
    return IsInside (row, column) ? m_tiles[(size_t) IndexOf (row, column)].get() : nullptr;
}

JackComponent* GridUnitContent::GetJack (int row, int column, bool input) const
{
    if (! IsInside (row, column))
        return nullptr;
    return (input ? m_inputJacks : m_outputJacks)[(size_t) IndexOf (row, column)].get();
}

bool GridUnitContent::GetCellRect (int row, int column, juce::Rectangle<int>& out) const
{
    if (! IsInside (row, column))
        return false;
    const auto& b = m_skin.gridBlock;
    out = { b.getX() + column * m_skin.blockSpacingX, b.getY() + row * m_skin.blockSpacingY, b.getWidth(), b.getHeight() };
    return true;
}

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

void GridUnitContent::UpdateBlocks()
{
    const bool enabled = m_status != nullptr && m_status->IsCommunicationEnabled();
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

void GridUnitContent::UpdateFromDevice()
{
    const auto mods = juce::ModifierKeys::currentModifiers;
    UpdateBlocks();
    if (m_status != nullptr && m_status->GetPresetStatus (m_latestStatus) && m_dragImage == nullptr)
    {
        if (! m_statusKnown)
        {
            m_statusKnown = true;
            m_appliedStatus = m_latestStatus;
            RebuildGrid();
            ShowSelectedBlockInEditor();
        }
        else
        {
            const bool changed = m_latestStatus.preset != m_appliedStatus.preset
                                 || std::memcmp (m_latestStatus.cells, m_appliedStatus.cells, sizeof (m_latestStatus.cells)) != 0;
            const bool sameScene = (m_latestStatus.scene & 0xFFFFu) == (m_appliedStatus.scene & 0xFFFFu);
            if (sameScene)
            {
                if (changed)
                {
                    m_appliedStatus = m_latestStatus;
                    RebuildGrid();
                    ShowSelectedBlockInEditor();
                }
            }
            else
            {
                m_appliedStatus = m_latestStatus;
                if (changed)
                    RebuildGrid();
                else
                    ApplyPendingSelection();
                ShowSelectedBlockInEditor();
            }
        }
    }
    bool mode = m_showBlockInfo;
    if (mods.isAltDown() && ! mods.isShiftDown() && ! mods.isCtrlDown())
        mode = ! mode;
    SetAllInfoModes (mode ? 2 : 0);
}

void GridUnitContent::RebuildGrid()
{
    ++m_rebuildCount;
    RemoveCables();
    for (int cell = 0; cell < kGridCells; ++cell)
        ShowCell (cell, m_statusKnown ? CellBlockId (m_appliedStatus, cell) : 0,
                  m_statusKnown ? CellConnections (m_appliedStatus, cell) : 0);
    ApplyPendingSelection();
}

void GridUnitContent::ShowCell (int cell, juce::uint16 id, uint32_t connections)
{
    int row = 0, column = 0;
    GridCellPosition (cell, row, column);
    auto* tile = GetTile (row, column);
    m_tilesCurrent = false;
    tile->ClearBlockState();
    BLOCK_STATE state;
    if (m_grid != nullptr && m_grid->GetCellState (cell, state) && BlockStateWords::BlockId (state) == id)
    {
        tile->SetBlockState (state);
    }
    else
    {
        tile->SetBlockId (id);
        tile->SetEngaged (true, true);
    }
    m_tileStates[(size_t) cell] = tile->GetBlockState();
    for (int k = 0; k < kRows; ++k)
    {
        if ((connections & (1u << k)) == 0 || column == 0)
            continue;
        m_cables.push_back (CreateCable (k, column - 1, row, column));
        addAndMakeVisible (*m_cables.back());
        m_cables.back()->toBack();
    }
}

void GridUnitContent::ReadDeviceGrid (PresetGrid& grid) const
{
    juce::Array<int32_t> words;
    if (m_grid != nullptr)
        m_grid->GetGridBlocks (words);
    if (words.size() != kGridCells)
    {
        words.clearQuick();
        for (const auto word : m_appliedStatus.cells)
            words.add ((int32_t) word);
    }
    GridEditPlan::ReadCells (words, grid);
}

void GridUnitContent::ShowGridModel (const PresetGrid& grid)
{
    RemoveCables();
    for (int cell = 0; cell < kGridCells && cell < grid.GetNumCells(); ++cell)
        ShowCell (cell, (juce::uint16) grid.GetCellEffectId (cell), (uint32_t) (juce::uint16) grid.GetCellConnection (cell));
}

void GridUnitContent::ShowGridWithoutCables()
{
    PresetGrid grid;
    ReadDeviceGrid (grid);
    for (int i = 0; i < grid.GetNumCells(); ++i)
        grid.SetCellConnection (i, 0);
    ShowGridModel (grid);
}

void GridUnitContent::PreviewMove (int start, int kind, int distance)
{
    PresetGrid grid;
    ReadDeviceGrid (grid);
    GridEditPlan::PreviewMove (grid, start, kind, distance);
    ShowGridModel (grid);
}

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

Vort3BlockComponent* GridUnitContent::FirstSelectedTile() const
{
    for (const auto& tile : m_tiles)
        if (tile->getToggleState())
            return tile.get();
    return nullptr;
}

Vort3BlockComponent* GridUnitContent::FirstTileWithBlock (juce::uint16 blockId) const
{
    for (const auto& tile : m_tiles)
        if (tile->GetBlockId() == blockId)
            return tile.get();
    return nullptr;
}

bool GridUnitContent::GetSelectedCell (int& row, int& column) const
{
    const auto* tile = FirstSelectedTile();
    if (tile == nullptr)
        return false;
    tile->GetGridPosition (row, column);
    return true;
}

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

void GridUnitContent::DeselectTiles()
{
    for (auto& tile : m_tiles)
        tile->setToggleState (false, juce::dontSendNotification);
    m_editedTile = nullptr;
    ShowBlockInEditor (0);
}

void GridUnitContent::DeselectJacks()
{
    for (auto* jacks : { &m_inputJacks, &m_outputJacks })
        for (auto& jack : *jacks)
            if (jack != nullptr)
                jack->setToggleState (false, juce::dontSendNotification);
    m_activeJack = nullptr;
}

void GridUnitContent::DeselectCables()
{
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
    for (auto* jacks : { &m_inputJacks, &m_outputJacks })
        for (auto& jack : *jacks)
            if (jack != nullptr)
            {
                jack->SetCableMode (false);
                jack->SetBreakMode (false);
                jack->SetHighlighted (false);
                jack->setVisible (true);
            }
    for (auto& tile : m_tiles)
        tile->SetHighlighted (false);
}

bool GridUnitContent::RemoveCable (CableComponent& cable)
{
    juce::Point<int> from, to;
    cable.GetCells (from, to);
    if (m_grid == nullptr)
        return false;
    const int source = GridCellIndex ((unsigned) from.x, (unsigned) from.y);
    const int target = GridCellIndex ((unsigned) to.x, (unsigned) to.y);
    return source >= 0 && target >= 0 && m_grid->ConnectBlocks ({ GRID_CONNECTION { source, target, kDisconnectValue } });
}

bool GridUnitContent::DeleteSelectedBlock()
{
    int row = 0, column = 0;
    if (! GetSelectedCell (row, column) || GetSelectedBlockId() == 0)
        return false;
    if (m_grid != nullptr)
        m_grid->DeleteBlock (GridCellIndex ((unsigned) row, (unsigned) column));
    SelectCellWhenReady (row, column);
    return true;
}

bool GridUnitContent::InsertBlockAtSelection (juce::int16 blockId)
{
    int row = 0, column = 0;
    if (! GetSelectedCell (row, column))
        return false;
    if (m_grid != nullptr)
        m_grid->InsertBlock (GridCellIndex ((unsigned) row, (unsigned) column), blockId);
    SelectCellWhenReady (row, column);
    return true;
}

bool GridUnitContent::ResetSelectedBlock()
{
    const auto blockId = GetSelectedBlockId();
    if (blockId == 0 || IsShunt (blockId))
        return false;
    if (m_grid != nullptr)
        m_grid->ResetBlock (blockId);
    return true;
}

bool GridUnitContent::DisconnectSelectedBlock()
{
    int row = 0, column = 0;
    if (! GetSelectedCell (row, column))
        return false;
    const int cell = GridCellIndex ((unsigned) row, (unsigned) column);
    juce::Array<int> inputs, outputs;
    if (m_grid == nullptr)
        return true;
    m_grid->GetCellCables (cell, inputs, outputs);
    juce::Array<GRID_CONNECTION> cuts;
    for (const int source : inputs)
        cuts.add ({ source, cell, kDisconnectValue });
    for (const int target : outputs)
        cuts.add ({ cell, target, kDisconnectValue });
    m_grid->ConnectBlocks (cuts); // sent even when empty, as the command asks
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
    for (auto& tile : m_tiles)
        tile->SetInfoMode (mode);
}

bool GridUnitContent::CellHasCables (int row, int column) const
{
    if (row > kRows - 1 || m_grid == nullptr)
        return false;
    const int cell = GridCellIndex ((unsigned) row, (unsigned) column);
    juce::Array<int> inputs, outputs;
    return cell >= 0 && m_grid->GetCellCables (cell, inputs, outputs) && (! inputs.isEmpty() || ! outputs.isEmpty());
}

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

void GridUnitContent::SetGridFocus (bool on)
{
    Vort3BlockComponent* selected = nullptr;
    if (on)
    {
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
    for (auto& tile : m_tiles)
        tile->setEnabled (enabled);
    for (auto* jacks : { &m_inputJacks, &m_outputJacks })
        for (auto& jack : *jacks)
            if (jack != nullptr)
                jack->setEnabled (enabled);
    for (auto& cable : m_cables)
        cable->setEnabled (enabled);
    for (auto* selector : { GetColumnSelector(), GetRowSelector() })
        if (selector != nullptr)
            selector->setEnabled (enabled);
}

void GridUnitContent::SetConnected (bool connected)
{
    if (connected == m_connected)
        return;
    m_connected = connected;
    if (connected)
        return;
    m_appliedStatus = PRESET_STATUS();
    m_latestStatus = PRESET_STATUS();
    m_statusKnown = false;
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

Vort3BlockComponent* GridUnitContent::TileOf (const juce::Component* component) const
{
    for (const auto& tile : m_tiles)
        if (component == tile.get() || (component != nullptr && tile->isParentOf (component)))
            return tile.get();
    return nullptr;
}

void GridUnitContent::mouseDown (const juce::MouseEvent& e)
{
    // The grid hears its tiles' presses too; those are the tiles' own.
    if (TileOf (e.eventComponent) != nullptr)
        return;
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
    if (mods.isShiftDown() || mods.isCtrlDown() || mods.isAltDown() || (m_host != nullptr && m_host->IsDialogOpen()))
        return false;
    const int code = key.getKeyCode();
    if (code == juce::KeyPress::backspaceKey || code == juce::KeyPress::deleteKey)
    {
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
        if (wasNavigating)
            SetCellSelected (m_focusRow, m_focusColumn, true);
        return true;
    }
    return MoveSelection (key);
}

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
    if (! m_keyboardFocusMode)
    {
        m_editedTile = &tile;
        ShowBlockInEditor (tile.GetBlockId());
    }
    // The selected tile shows where it can connect: its own jacks, the others plain.
    int row = 0, column = 0;
    tile.GetGridPosition (row, column);
    for (int r = 0; r < kRows; ++r)
        for (int c = 0; c < kColumns; ++c)
            for (bool input : { true, false })
                if (auto* jack = GetJack (r, c, input))
                    jack->SetHighlighted (r == row && c == column);
}

bool GridUnitContent::IsGridJack (const juce::Button* button) const
{
    for (const auto* jacks : { &m_inputJacks, &m_outputJacks })
        for (const auto& jack : *jacks)
            if (jack != nullptr && jack.get() == button)
                return true;
    return false;
}

void GridUnitContent::buttonClicked (juce::Button* button)
{
    if (auto* tile = TileOf (button); tile == button)
    {
        ResetJacks();
        DeselectCables();
        DeselectJacks();
        OnTileClicked (*tile);
    }
    else if (IsGridJack (button))
    {
        if (CompleteConnection (button))
            return;
        auto* jack = static_cast<JackComponent*> (button);
        ResetJacks();
        DeselectCables();
        DeselectTiles();
        m_activeJack = jack;
        jack->setToggleState (true, juce::dontSendNotification);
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
    if (m_keyboardFocusMode)
        TakeFocus();
}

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
    for (auto* jacks : { &m_inputJacks, &m_outputJacks })
        for (auto& each : *jacks)
            if (each != nullptr)
            {
                each->setVisible (false);
                each->SetBreakMode (false);
            }
    jack.setVisible (true);
    const GRID_POSITION at { tile->GetRow(), tile->GetColumn() };
    const bool input = jack.IsInput();
    for (const auto& candidate : GridEditPlan::ConnectCandidates (at, input))
    {
        GetTile (candidate.row, candidate.column)->SetHighlighted (true);
        // An input's candidates offer their outputs; an output's their inputs.
        auto* other = GetJack (candidate.row, candidate.column, ! input);
        if (other == nullptr)
            continue;
        other->SetCableMode (true);
        other->setVisible (true);
        if (input ? FindCable (candidate, at) != nullptr : FindCable (at, candidate) != nullptr)
            other->SetBreakMode (true);
    }
}

bool GridUnitContent::CompleteConnection (juce::Button* other)
{
    if (m_activeJack == nullptr || other == nullptr || ! IsGridJack (other))
        return false;
    const auto* otherTile = static_cast<JackComponent*> (other)->GetTile();
    const auto* activeTile = m_activeJack->GetTile();
    GRID_POSITION source, destination;
    if (otherTile == nullptr || activeTile == nullptr
        || ! GridEditPlan::GetConnectionEnds ({ activeTile->GetRow(), activeTile->GetColumn() }, m_activeJack->IsInput(),
                                              { otherTile->GetRow(), otherTile->GetColumn() }, source, destination))
        return false;
    if (auto* cable = FindCable (source, destination))
        RemoveCable (*cable);
    else
        MakeConnection (source, destination);
    int row = 0, column = 0;
    GetSelectedCell (row, column);
    SelectCellWhenReady (row, column);
    return true;
}

void GridUnitContent::MakeConnection (GRID_POSITION source, GRID_POSITION destination)
{
    PresetGrid grid;
    ReadDeviceGrid (grid);
    GridEditPlan::CONNECTION plan;
    if (! GridEditPlan::PlanConnection (grid, source, destination, plan))
        return;
    if (plan.shortage)
    {
        Dialogs::Get().ShowMessage (Dialogs::Icon::Warning,
                                    "Warning: Exceeded the number of shunts available.\n"
                                    "Please choose a different connection or insert one or more effect blocks.",
                                    {});
        return;
    }
    if (m_grid == nullptr)
        return;
    m_grid->InsertBlocks (plan.shunts);
    m_grid->ConnectBlocks (plan.connects);
}

void GridUnitContent::ShowInsertRefusal()
{
    if (m_grid == nullptr)
        return;
    const int code = m_grid->GetInsertResult();
    if (code == RESULT_NO_CPU)
        Dialogs::Get().ShowMessage (Dialogs::Icon::Warning, "Rigwright III", "Unable to add block: Insufficient CPU %.");
    else if (code == kNoRoomForType)
        Dialogs::Get().ShowMessage (Dialogs::Icon::Warning, "Rigwright III",
                                    "Unable to add block: The preset has no more room for this block type.");
}

void GridUnitContent::OnDeviceNotification()
{
    if (m_status != nullptr)
        OnDeviceEvent (m_status->GetEvents().GetCurrent());
}

void GridUnitContent::OnDeviceEvent (const DeviceEvent& event)
{
    int row = -1, column = -1;
    const bool hadSelection = GetSelectedCell (row, column);
    const bool begin = event.op.has_value() && event.phase == DevicePhase::Begin;
    const bool end = event.op.has_value() && event.phase == DevicePhase::End;
    const auto op = event.op.value_or (DeviceOp::ListPresetSceneNamesQuiet);
    const bool moveOrSwap = op == DeviceOp::MoveBlock || op == DeviceOp::SwapBlocks;
    if ((begin && op == DeviceOp::QueryAllParamDefinitions) || (end && (moveOrSwap || op == DeviceOp::BlockConnect)))
        ClearSelection();
    if (end && op == DeviceOp::InsertBlock)
        ShowInsertRefusal();
    if (begin && op == DeviceOp::BlockConnect)
    {
        SetGridEnabled (false);
        if (hadSelection)
            SelectCellWhenReady (row, column);
    }
    else if (begin && DisablesGridAtBegin (op))
    {
        SetGridEnabled (false);
    }
    else if (end && EnablesGridAtEnd (op))
    {
        SetGridEnabled (true);
    }
    if (event.status[0] != 0 && event.status[1] == 0 && m_keyboardFocusMode)
        TakeFocus();
}

void GridUnitContent::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    if (source == nullptr)
        return;
    if (m_deviceBroadcaster != nullptr && source == m_deviceBroadcaster)
        return OnDeviceNotification();
    for (auto& cable : m_cables)
        if (cable.get() == source)
        {
            if (cable->GetRequest() == CableComponent::kRequestDisconnect)
                RemoveCable (*cable);
            return;
        }
    if (m_host != nullptr && source == m_host->GetWindowBroadcaster()
        && m_host->GetWindowNotification() == GridUnitHost::kCommunicationPausedOrResumed)
        SetGridEnabled (! (m_midi != nullptr && m_midi->IsCommunicationPaused()));
}

void GridUnitContent::SetTilesGroupSelected (int row, int column, bool exclusive)
{
    for (auto& tile : m_tiles)
    {
        const bool in = (row < 0 || tile->GetRow() == row) && (column < 0 || tile->GetColumn() == column);
        if (in || exclusive)
            tile->SetGroupSelected (in);
    }
}

void GridUnitContent::SetTilesHighlighted (int row, int column)
{
    for (auto& tile : m_tiles)
        tile->SetHighlighted ((row >= 0 && tile->GetRow() == row) || (column >= 0 && tile->GetColumn() == column));
}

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

void GridUnitContent::SelectorPressed (GridSliderButton& handle)
{
    m_dragButtonBounds = handle.getBounds();
    m_dragBlockId = GetSelectedBlockId();
    DeselectJacks();
    ResetJacks();
    ShowGridWithoutCables();
    DeselectTiles();
    const int index = handle.GetSlotIndex();
    SetTilesGroupSelected (handle.IsVertical() ? index : -1, handle.IsVertical() ? -1 : index, true);
    CreateDragImage (handle.IsVertical() ? index : -1, handle.IsVertical() ? -1 : index);
    for (auto& tile : m_tiles)
        tile->SetDimmed (true);
}

void GridUnitContent::SelectorDragged (GridSliderButton& handle)
{
    const int a = handle.GetSlotIndex(), b = handle.GetCurrentSlot();
    const bool rows = handle.IsVertical();
    if (a == b)
    {
        ShowGridWithoutCables();
        SetTilesHighlighted (-1, -1);
    }
    else
    {
        const int kind = rows ? (b >= a ? GridEditPlan::kRowDown : GridEditPlan::kRowUp)
                              : (b >= a ? GridEditPlan::kColumnRight : GridEditPlan::kColumnLeft);
        PreviewMove (a, kind, std::abs (b - a));
        SetTilesHighlighted (rows ? b : -1, rows ? -1 : b);
    }
    if (m_dragImage != nullptr)
        m_dragImage->setTopLeftPosition (m_dragImage->getPosition() + handle.getPosition() - m_dragButtonBounds.getPosition());
    m_dragButtonBounds = handle.getBounds();
}

void GridUnitContent::SelectorReleased (GridSliderButton& handle)
{
    for (auto& tile : m_tiles)
    {
        tile->SetHighlighted (false);
        tile->SetGroupSelected (false);
        tile->SetDimmed (false);
    }
    DeselectTiles();
    if (m_dragBlockId != 0)
    {
        SelectBlockWhenReady ((juce::int16) m_dragBlockId);
        m_dragBlockId = 0;
    }
    const int a = handle.GetSlotIndex(), b = handle.GetCurrentSlot();
    if (a == b)
    {
        RebuildGrid();
    }
    else
    {
        const bool rows = handle.IsVertical();
        const int kind = rows ? (b >= a ? GridEditPlan::kRowDown : GridEditPlan::kRowUp)
                              : (b >= a ? GridEditPlan::kColumnRight : GridEditPlan::kColumnLeft);
        const int start = rows ? GridCellIndex ((unsigned) a, 0) : GridCellIndex (0, (unsigned) a);
        if (m_commands == nullptr || ! m_commands->InvokeMoveBlock (start, kind, std::abs (b - a)))
            RebuildGrid();
    }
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
    for (auto& tile : m_tiles)
        tile->SetScaleFactor (false, m_scaleFactor);
    for (auto* jacks : { &m_inputJacks, &m_outputJacks })
        for (auto& jack : *jacks)
            if (jack != nullptr)
                jack->SetScaleFactor (false, m_scaleFactor);
    for (auto& cable : m_cables)
        cable->SetScaleFactor (false, m_scaleFactor);
    for (auto* selector : { GetColumnSelector(), GetRowSelector() })
        if (selector != nullptr)
            selector->SetScaleFactor (false, m_scaleFactor);
}
