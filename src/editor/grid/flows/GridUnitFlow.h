#pragma once

#include "device/family/DeviceRecords.h"
#include "editor/grid/flows/GridEditPlan.h"

#include <juce_core/juce_core.h>

#include <cstdint>
#include <optional>

class GridOps;
struct DeviceEvent;

/** What the routing grid does with the device, apart from its tiles: which polled preset
    status it shows (it rebuilds only when the preset or a grid cell changed), what an
    operation's begin or end does to it, and the edits it sends through the grid role
    (deletes, inserts, resets, cuts and connections with the shunts they need), the device's
    refusals said through the dialogs seam. Owned by the grid; message thread. */
class GridUnitFlow
{
public:
    /** No insert room for the block's type, as the device's insert result says it. */
    static constexpr int kNoRoomForType = 2;

    /** What the grid does with a polled status. */
    struct REFRESH
    {
        bool rebuild = false;
        /** Without a rebuild: select what waits to be selected. */
        bool applySelection = false;
        /** Show the selected block in the block editor. */
        bool showSelected = false;
    };

    /** What an operation's begin or end does to the grid. */
    struct EVENT_STEPS
    {
        bool clearSelection = false;
        bool showInsertRefusal = false;
        /** The selected cell is selected again once the grid is back. */
        bool reselect = false;
        /** Enabled or disabled; nothing when the grid stays as it is. */
        std::optional<bool> enable;
        /** The keyboard focus comes back to a grid in keyboard navigation. */
        bool takeFocus = false;
    };

    /** A row or column drag as the move the device makes. */
    struct MOVE
    {
        int start = 0, kind = 0, distance = 0;
    };

    /** The grid role may be null (no device manager): then nothing is sent. */
    explicit GridUnitFlow (GridOps* grid) : m_grid (grid) {}

    /** The first status is shown whole; later ones rebuild when the preset or a cell
        changed, and a new scene always shows the selection again. */
    REFRESH TakeStatus (const PRESET_STATUS& latest);
    /** Forgets the status shown (the device went). */
    void Forget();
    bool IsStatusKnown() const { return m_statusKnown; }
    /** The block and input connection bits of a cell as last shown; 0 before a status. */
    uint16_t GetShownBlock (int cell) const;
    uint32_t GetShownConnections (int cell) const;
    /** The device's grid, or the status shown when the role has none. */
    void ReadGrid (PresetGrid& grid) const;

    static EVENT_STEPS StepsOf (const DeviceEvent& event);
    /** False for a drag that ends where it began. */
    static bool MoveOfDrag (bool rows, int from, int to, MOVE& out);

    bool CellHasCables (int row, int column) const;
    void DeleteBlock (int row, int column);
    void InsertBlock (int row, int column, int blockId);
    /** False for an empty cell or a shunt. */
    bool ResetBlock (uint16_t blockId);
    /** Cuts every cable into and out of the cell (sent even when there is none). */
    void DisconnectCell (int row, int column);
    bool Disconnect (GRID_POSITION source, GRID_POSITION destination);
    /** Inserts the shunts the connection needs and connects; warns when there are not
        enough shunts left. */
    void Connect (GRID_POSITION source, GRID_POSITION destination);
    /** Says why the last insert was refused, if it was. */
    void ShowInsertRefusal() const;

private:
    GridOps* m_grid;
    bool m_statusKnown = false;
    PRESET_STATUS m_shown;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (GridUnitFlow)
};
