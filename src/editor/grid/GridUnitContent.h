#pragma once

#include "device/family/DeviceRecords.h"
#include "device/manager/DeviceEvents.h"
#include "editor/LastApplied.h"
#include "editor/grid/flows/GridEditPlan.h"
#include "editor/grid/flows/GridUnitFlow.h"
#include "editor/grid/CableComponent.h"
#include "editor/grid/GridCells.h"
#include "editor/grid/GridSliderComponent.h"
#include "editor/grid/GridUnitSkin.h"
#include "editor/grid/JackComponent.h"
#include "editor/grid/Vort3BlockComponent.h"

#include <array>
#include <memory>
#include <vector>

class CommandInvoker;
class DeviceStatus;
class GridOps;
struct DeviceEvent;
class GridUnitHost;
class ImageDepot;
class MidiProcessing;
class SkinManager;

/** The routing grid of the main window: owns the current preset's blocks on 6 rows by 14
    columns of tiles, the cables between them, each tile's jacks, the row and column
    selectors and their drag image. Refreshed from the device manager's status (DeviceStatus)
    on the window's tick; what it shows of that status, what the device's operations do to
    it and the edits it sends through the grid role (GridOps) are its GridUnitFlow's. Its
    services come from EditorServices at construction. Owned by the main content; message
    thread. */
class GridUnitContent final : public juce::Component,
                              public juce::Button::Listener,
                              public juce::ChangeListener,
                              public juce::DragAndDropContainer,
                              public GridSliderComponent::Listener,
                              public Vort3BlockComponent::Listener,
                              public VEXLResizableComponent,
                              private DeviceEvents::Listener
{
public:
    static constexpr int kRows = GridCells::kRows, kColumns = GridCells::kColumns;
    static constexpr int kDesignX = 0, kDesignY = 147, kDesignWidth = 1280, kDesignHeight = 375;

    /** The host may be null (no main window): then nothing reaches a block editor. */
    explicit GridUnitContent (GridUnitHost* host);
    ~GridUnitContent() override;

    void UpdateFromDevice();
    void UpdateBlocks();
    void SetConnected (bool connected);

    bool GetSelectedCell (int& row, int& column) const;
    juce::uint16 GetSelectedBlockId() const;
    bool SelectBlock (juce::int16 blockId);
    void SetCellSelected (int row, int column, bool on);
    void ClearSelection();
    bool DeleteSelectedBlock();
    bool InsertBlockAtSelection (juce::int16 blockId);
    bool ResetSelectedBlock();
    bool DisconnectSelectedBlock();
    void SetShowBlockInfo (bool on);
    bool GetShowBlockInfo() const { return m_showBlockInfo; }
    bool CellHasCables (int row, int column) const;
    void SelectCellWhenReady (int row, int column);
    void SelectBlockWhenReady (juce::int16 blockId);
    void SetGridFocus (bool on);
    void SetGridEnabled (bool enabled);

    // Parts, for the main content's wiring and for tests
    Vort3BlockComponent* GetTile (int row, int column) const;
    JackComponent* GetJack (int row, int column, bool input) const;
    const std::vector<std::unique_ptr<CableComponent>>& GetCables() const { return m_cables; }
    GridSliderComponent* GetColumnSelector() const { return m_skin.columnSelector.get(); }
    GridSliderComponent* GetRowSelector() const { return m_skin.rowSelector.get(); }
    /** The rectangle of a cell; false outside the grid. */
    bool GetCellRect (int row, int column, juce::Rectangle<int>& out) const;
    /** The cell side's anchor: right edge for outputs, left for inputs; false outside the grid. */
    bool GetCellAnchor (int row, int column, bool output, juce::Point<int>& out) const;
    /** Counts full rebuilds of tiles and cables (the refresh rule's cost). */
    int GetRebuildCount() const { return m_rebuildCount; }
    /** The snapshot a row or column drag carries; null outside a selector drag. */
    juce::ImageComponent* GetDragImage() const { return m_dragImage.get(); }
    bool IsKeyboardNavigation() const { return m_keyboardFocusMode; }

    // juce::Component
    void paint (juce::Graphics& g) override;
    void mouseDown (const juce::MouseEvent& e) override;
    void mouseDoubleClick (const juce::MouseEvent& e) override;
    bool keyPressed (const juce::KeyPress& key) override;

    void buttonClicked (juce::Button* button) override;
    void changeListenerCallback (juce::ChangeBroadcaster* source) override;

    // GridSliderComponent::Listener
    void SelectorPressed (GridSliderButton& handle) override;
    void SelectorReleased (GridSliderButton& handle) override;
    void SelectorDragged (GridSliderButton& handle) override;

    // Vort3BlockComponent::Listener
    juce::uint16 GetDragTargetBlock() override { return m_dragTargetBlockId; }
    void SetDragTargetBlock (juce::uint16 blockId) override { m_dragTargetBlockId = blockId; }
    bool IsJackActive (int row, int column, bool input) override;
    void SelectCell (int row, int column, bool deferred) override;
    void SelectBlock (juce::uint16 blockId, bool deferred) override;

    void Rescale (bool applyTransform) override;

private:
    void LoadSkin();
    std::unique_ptr<CableComponent> CreateCable (int fromRow, int fromColumn, int toRow, int toColumn);
    void RebuildGrid();
    void ApplyPendingSelection();
    void ShowSelectedBlockInEditor();
    void ShowBlockInEditor (juce::uint16 blockId);
    void DeselectAll();
    void DeselectTiles();
    void DeselectJacks();
    void DeselectCables();
    void RemoveCables();
    void ResetJacks();
    bool RemoveCable (CableComponent& cable);
    void ShowConnectOptions (JackComponent& jack);
    bool CompleteConnection (juce::Button* other);
    CableComponent* FindCable (GRID_POSITION source, GRID_POSITION destination) const;
    bool MoveSelection (const juce::KeyPress& key);
    void TakeFocus();
    Vort3BlockComponent* TileOf (const juce::Component* component) const;
    void ShowCell (int cell, juce::uint16 blockId, uint32_t connections);
    void ShowGridModel (const PresetGrid& grid);
    void ShowGridWithoutCables();
    void PreviewMove (int start, int kind, int distance);
    void CreateDragImage (int row, int column);
    void RemoveDragImage();
    void SetAllInfoModes (int mode);
    void OnTileClicked (Vort3BlockComponent& tile);
    /** The grid's turn at each event of the device status, in order: disables, enables,
        clears the selection or shows an insert's refusal, by the operation's traits. */
    void OnDeviceEvent (const DeviceEvent& event) override;
    Vort3BlockComponent* FirstSelectedTile() const;
    Vort3BlockComponent* FirstTileWithBlock (juce::uint16 blockId) const;

    GridUnitHost* m_host;
    CommandInvoker* m_commands = nullptr;
    GridOps* m_grid = nullptr;
    DeviceStatus* m_status = nullptr;
    ImageDepot* m_images = nullptr;
    MidiProcessing* m_midi = nullptr;
    SkinManager* m_skinManager = nullptr;
    GridUnitFlow m_flow;

    GridUnitSkin m_skin;
    Vort3BlockComponent* m_editedTile = nullptr;
    JackComponent* m_activeJack = nullptr;
    juce::uint16 m_dragTargetBlockId = 0;
    bool m_pendingCell = false;
    int m_pendingRow = 0, m_pendingColumn = 0;
    bool m_pendingBlock = false;
    juce::int16 m_pendingBlockId = 0;
    bool m_connected = false;
    bool m_keyboardFocusMode = false;
    int m_focusRow = 0, m_focusColumn = 0;
    juce::uint16 m_focusBlockId = 0;
    juce::uint16 m_dragBlockId = 0;
    juce::Rectangle<int> m_dragButtonBounds;
    bool m_showBlockInfo = false;
    std::unique_ptr<juce::ImageComponent> m_dragImage;
    int m_rebuildCount = 0;
    // What the tiles last took from the polled states: UpdateBlocks runs on every tick,
    // and with nothing stored since it has nothing to copy.
    bool m_tilesCurrent = false;
    bool m_tilesEnabled = false;
    uint32_t m_tilesGeneration = 0;
    std::array<BLOCK_STATE, kRows * kColumns> m_tileStates {}; // each tile's, by cell
    LastApplied<int> m_infoModeShown;
    LastApplied<bool> m_presetLoadedShown;

    std::unique_ptr<GridCells> m_cells;
    std::vector<std::unique_ptr<CableComponent>> m_cables;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (GridUnitContent)
};
