#pragma once

#include "app/panels/PanelSlot.h"

/** The routing grid of 6 rows by 14 columns. */
class GridUnitSlot : public PanelSlot
{
public:
    /** On disconnect the grid empties its tiles. */
    virtual void SetConnected (bool connected) = 0;
    /** The tick's handler. */
    virtual void UpdateFromDevice() = 0;
    /** 0 when no tile is selected. */
    virtual int GetSelectedBlockId() = 0;
    /** Row 0..5, column 0..13 of the selected tile. */
    virtual bool GetSelectedCell (int& row, int& column) = 0;
    virtual bool SelectBlock (int blockId) = 0;
    virtual void SetCellSelected (int row, int column, bool on) = 0;
    virtual void ClearSelection() = 0;
    virtual bool CellHasCables (int row, int column) = 0;
    virtual void DeleteSelectedBlock() = 0;
    virtual void InsertBlockAtSelection (int blockId) = 0;
    virtual void ResetSelectedBlock() = 0;
    virtual void DisconnectSelectedBlock() = 0;
    virtual void SetShowBlockInfo (bool on) = 0;
    virtual bool GetShowBlockInfo() = 0;
    virtual void SetGridFocus (bool on) = 0;
    virtual void SelectCellWhenReady (int row, int column) = 0;
    virtual void SelectBlockWhenReady (int blockId) = 0;
    /** While communication is paused the tiles take no clicks. */
    virtual void SetCommunicationPaused (bool paused) = 0;
};

/** Holds the slot until the panel lands: no component, every call ignored. Tests
    derive their fakes from it. */
class GridUnitPlaceholder : public GridUnitSlot
{
public:
    GridUnitPlaceholder() = default;
    juce::Component* GetComponent() override { return nullptr; }
    void SetConnected (bool) override {}
    void UpdateFromDevice() override {}
    int GetSelectedBlockId() override { return 0; }
    bool GetSelectedCell (int&, int&) override { return false; }
    bool SelectBlock (int) override { return false; }
    void SetCellSelected (int, int, bool) override {}
    void ClearSelection() override {}
    bool CellHasCables (int, int) override { return false; }
    void DeleteSelectedBlock() override {}
    void InsertBlockAtSelection (int) override {}
    void ResetSelectedBlock() override {}
    void DisconnectSelectedBlock() override {}
    void SetShowBlockInfo (bool) override {}
    bool GetShowBlockInfo() override { return false; }
    void SetGridFocus (bool) override {}
    void SelectCellWhenReady (int, int) override {}
    void SelectBlockWhenReady (int) override {}
    void SetCommunicationPaused (bool) override {}

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (GridUnitPlaceholder)
};
