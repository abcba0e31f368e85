#pragma once

#include "app/panels/GridUnitSlot.h"
#include "editor/grid/GridUnitHost.h"

#include <memory>

class GridUnitContent;
class MainContentComponent;

/** The routing grid in its slot of the main content: forwards the slot's calls to the
    grid and answers the grid's questions about the main window (dialogs, the block
    editor). Owned by the main content; message thread. */
class GridUnitPanel final : public GridUnitSlot,
                            public GridUnitHost
{
public:
    explicit GridUnitPanel (MainContentComponent& content);
    ~GridUnitPanel() override;

    GridUnitContent& GetGrid() { return *m_grid; }

    // GridUnitSlot
    juce::Component* GetComponent() override;
    juce::ChangeListener* GetChangeListener() override;
    void SetConnected (bool connected) override;
    void UpdateFromDevice() override;
    int GetSelectedBlockId() override;
    bool GetSelectedCell (int& row, int& column) override;
    bool SelectBlock (int blockId) override;
    void SetCellSelected (int row, int column, bool on) override;
    void ClearSelection() override;
    bool CellHasCables (int row, int column) override;
    void DeleteSelectedBlock() override;
    void InsertBlockAtSelection (int blockId) override;
    void ResetSelectedBlock() override;
    void DisconnectSelectedBlock() override;
    void SetShowBlockInfo (bool on) override;
    bool GetShowBlockInfo() override;
    void SetGridFocus (bool on) override;
    void SelectCellWhenReady (int row, int column) override;
    void SelectBlockWhenReady (int blockId) override;
    void SetCommunicationPaused (bool paused) override;

    // GridUnitHost
    bool IsDialogOpen() override;
    void SetEditedBlock (juce::uint16 blockId, bool always) override;

private:
    MainContentComponent& m_content;
    std::unique_ptr<GridUnitContent> m_grid;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (GridUnitPanel)
};
