#pragma once

#include "device/manager/roles/GridRecords.h"
#include "device/presets/PresetGrid.h"

#include <juce_core/juce_core.h>

#include <vector>

/** A grid cell by row (0..5) and column (0..13). */
struct GRID_POSITION
{
    int row = 0, column = 0;
    bool operator== (const GRID_POSITION& o) const { return row == o.row && column == o.column; }
};

/** The routing grid's edits worked out from the device's cell words, apart from the
    components that show them: the cells a jack offers, which end of a connection is
    which, the shunts and cables a connection needs, and the preview of a row or column
    move. Values only; any thread. */
class GridEditPlan
{
public:
    static constexpr int kRows = 6, kColumns = 14;
    static constexpr int32_t kConnect = 1, kDisconnect = 2;
    static constexpr int kFirstShunt = 1024, kShuntCount = 64;
    // Whole column and row moves as the command target takes them.
    static constexpr int kColumnLeft = 4, kColumnRight = 5, kRowUp = 6, kRowDown = 7;

    /** The device's cell words (block id in bits 0-15, input rows above) as a grid. */
    static void ReadCells (const juce::Array<int32_t>& words, PresetGrid& grid);

    /** What a jack at `jack` can connect to: for an input every cell left of it in its
        row, then every row of the previous column; for an output every cell right of it,
        then every row of the next column. The same-row neighbour comes twice. */
    static std::vector<GRID_POSITION> ConnectCandidates (GRID_POSITION jack, bool input);

    /** Source and destination of a pair clicked from the active jack to the other one's
        cell; false when the other cell is not among the active jack's candidates. */
    static bool GetConnectionEnds (GRID_POSITION active, bool activeIsInput, GRID_POSITION other,
                                   GRID_POSITION& source, GRID_POSITION& destination);

    struct CONNECTION
    {
        juce::Array<BLOCK_INSERTION> shunts;     // lowest free ids first, in column order
        juce::Array<GRID_CONNECTION> connects;
        bool shortage = false;                   // not enough free shunts: send nothing
    };

    /** The shunts and single-step cables that join source to destination: along a row
        every empty cell from source to destination gets a shunt; to another row (the next
        column) each empty end does. False when the pair makes no connection at all. */
    static bool PlanConnection (const PresetGrid& grid, GRID_POSITION source, GRID_POSITION destination,
                                CONNECTION& out);

    static GRID_CONNECTION Edit (GRID_POSITION source, GRID_POSITION destination, int32_t action);

    /** Shows a move of a whole row or column (kinds 4-7) from index `start` by `distance`:
        cables are dropped, the rows or columns between shift one towards the start and
        the target is left empty. Out-of-range moves change only the cables. */
    static void PreviewMove (PresetGrid& grid, int start, int kind, int distance);

    static int CellOf (GRID_POSITION p) { return p.row + kRows * p.column; }
};
