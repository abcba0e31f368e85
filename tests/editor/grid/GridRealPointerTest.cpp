/*
 * Works the grid against the emulated device and checks both ends of a gesture: what the device
 * received or holds, and what the tiles and cables then show. A test writes cells into the
 * emulator with SetDeviceGrid, connects, and waits through Tick until the grid has read them. It
 * then acts, by the X server's pointer in the first test and by mouse events sent straight to the
 * components in the others, and waits through Tick again. The emulator and the grid take a change
 * at different moments, so a check made without that wait may read the old state.
 */
#include "device/link/DeviceProtocol.h"
#include "device/link/ParamMessageCodec.h"
#include "editor/grid/GridUnitContent.h"
#include "support/GridOnEmulatorRig.h"
#include "support/GridRig.h"
#include "support/OffscreenRendering.h"
#include "support/MouseEvents.h"
#include "support/WidgetGestures.h"
#include "support/XServerPointer.h" // last: the X headers define names the framework uses

#include <gtest/gtest.h>

namespace
{
/** The grid alone in a window of the shared display, fed by the emulated device through
    the model's device manager, and handled with the X server's own pointer. Tests named
    RealPointer each run on an X server of their own (tests/support/with-own-display). */
struct GridUnderPointer : ::testing::Test, GridOnEmulatorRig
{
    // Returning early leaves shown false, and Ready then makes the pointer test skip. The other
    // tests go on with a grid that has no window, which is enough for events called straight on
    // its components.
    GridUnderPointer()
    {
        // Only these put a window up: the others share their display with the tests beside them.
        const juce::String name (::testing::UnitTest::GetInstance()->current_test_info()->name());
        if (! name.contains ("RealPointer") || ! lfrender::HasDisplay() || ! pointer.IsAvailable())
            return;
        grid->addToDesktop (juce::ComponentPeer::windowIsTemporary);
        grid->setTopLeftPosition (400, 420); // out of the way of the other window tests
        grid->setVisible (true);
        grid->toFront (false);
        // The window comes up while messages are dispatched, so the pointer has to wait until the
        // grid is showing and has a peer.
        shown = DispatchUntil ([&] { return grid->isShowing() && grid->getPeer() != nullptr; });
    }

    // Destroys the grid while the host it was given and the rig underneath are still alive.
    ~GridUnderPointer() override
    {
        if (grid->isOnDesktop())
            grid->removeFromDesktop();
        grid.reset();
    }

    bool Ready() const { return shown; }

    // A wait on a tile needs the grid refreshed between tries, so UpdateFromDevice goes along with
    // the condition. DispatchUntil alone serves for what changes without new device data, such as
    // a cursor.
    bool Tick (const std::function<bool()>& done) { return TickUntil (done, [this] { grid->UpdateFromDevice(); }); }

    // Clears the whole grid first, so cells that are not listed end up empty. A word holds the
    // block id in its low 16 bits, and bit 16 + r stands for a cable coming in from row r of the
    // column to the left: 62 | 1 << 17 at (1, 1) is the cab fed from (1, 0). The tiles follow
    // later, so wait with Tick before relying on them.
    void SetDeviceGrid (std::initializer_list<std::tuple<int, int, uint32_t>> cells)
    {
        emulator.WithState ([&] (VORT3_EMULATOR_STATE& s) {
            std::fill (std::begin (s.edit.current.cells), std::end (s.edit.current.cells), 0u);
            for (const auto& [row, column, word] : cells)
                s.edit.current.cells[GridCellIndex ((unsigned) row, (unsigned) column)] = word;
        });
    }

    // Masks off the cable bits, so that a connected block still compares equal to its plain id.
    juce::uint16 DeviceBlockAt (int row, int column) const
    {
        return (juce::uint16) (emulator.GetState().edit.current.cells[GridCellIndex ((unsigned) row, (unsigned) column)] & 0xFFFF);
    }

    /** The parameter messages of one action the device took, in order. */
    std::vector<PARAM_MESSAGE> Received (int action) const
    {
        // Messages the codec cannot read as parameter messages are passed over. Those of earlier
        // steps stay in the list, so callers take its size before they act and look at the growth.
        std::vector<PARAM_MESSAGE> out;
        ParamMessageCodec codec;
        for (const auto& m : emulator.GetReceived())
        {
            PARAM_MESSAGE p {};
            if (codec.ReadParamMessage (&m, &p) && p.action == action)
                out.push_back (p);
        }
        return out;
    }

    /** Presses on one component, drags in small steps onto another and holds there. */
    void DragOnto (juce::Component& from, juce::Component& onto)
    {
        // The first move ends 12 right and 6 down of the centre, still inside the 55 by 41 tile,
        // so the drag begins on its source. The button stays down on return: the caller checks the
        // cursor in mid-drag and has to call Release itself.
        pointer.MoveTo (from, from.getLocalBounds().getCentre());
        pointer.Press();
        pointer.MoveTo (from, from.getLocalBounds().getCentre() + juce::Point<int> (12, 6));
        pointer.MoveTo (onto, onto.getLocalBounds().getCentre(), 16);
        pointer.MoveTo (onto, onto.getLocalBounds().getCentre() + juce::Point<int> (1, 1), 1);
    }

    Vort3BlockComponent& Tile (int row, int column) { return *grid->GetTile (row, column); }

    XServerPointer pointer;
    FakeGridHost host;
    // Takes the address of host, which therefore has to be declared before it.
    std::unique_ptr<GridUnitContent> grid = std::make_unique<GridUnitContent> (&host);
    bool shown = false;
};

constexpr uint32_t kAmp = 58, kCab = 62, kReverb = 66;
} // namespace

// The cases form one chain, each starting where the last one left the amp: (2, 1), (2, 4), (0, 4),
// (1, 6), (4, 6), (5, 8). Reordering or dropping one breaks the next. A straight path to an empty
// cell arrives as single steps, three messages for three columns. A change of both row and column,
// or an occupied target, arrives as one ACTION_SWAP_CELLS, with flag 1 for a move and 0 for a
// swap.
TEST_F (GridUnderPointer, RealPointerTileDragsMoveOrSwapByTargetAndCtrl)
{
    if (! Ready())
        GTEST_SKIP() << "a real drag needs a display";
    SetDeviceGrid ({ { 2, 1, kAmp }, { 4, 6, kCab }, { 5, 8, kReverb } });
    ASSERT_TRUE (Connect ([this] { grid->UpdateFromDevice(); }));
    ASSERT_TRUE (Tick ([&] { return Tile (2, 1).GetBlockId() == kAmp; }));

    const auto* swapCursor = images.GetCursor (ImageDepot::CURSOR_SWAP);
    const auto* moveCursor = images.GetCursor (ImageDepot::CURSOR_MOVE);
    ASSERT_NE (swapCursor, nullptr);
    ASSERT_NE (moveCursor, nullptr);

    struct Case
    {
        const char* what;
        int fromRow, fromColumn, toRow, toColumn;
        bool ctrl;
        int action;                 // what the device receives
        // A value or flag of -1 is not compared: the steps are checked by value, the swap messages
        // by flag.
        int value, count, flag;     // move code and its count, or the swap flag
        const juce::MouseCursor* cursor;
        bool selectedAfter;
    };
    const Case cases[] = {
        { "three columns right onto an empty cell", 2, 1, 2, 4, false, ACTION_MOVE_SELECTED_BLOCK, 1, 3, -1, moveCursor, true },
        { "two rows up onto an empty cell", 2, 4, 0, 4, false, ACTION_MOVE_SELECTED_BLOCK, 2, 2, -1, moveCursor, true },
        { "another row and column", 0, 4, 1, 6, false, ACTION_SWAP_CELLS, -1, 1, 1, moveCursor, true },
        { "onto a block: swap", 1, 6, 4, 6, false, ACTION_SWAP_CELLS, -1, 1, 0, swapCursor, false },
        { "onto a block with Ctrl: move", 4, 6, 5, 8, true, ACTION_SWAP_CELLS, -1, 1, 1, moveCursor, true },
    };
    for (const auto& c : cases)
    {
        // Earlier cases may have sent the same action: the second case starts at 3 messages and
        // expects 5.
        const auto before = Received (c.action).size();
        // Ctrl goes down before the press and up after the drop, so it is held for the whole drag.
        if (c.ctrl)
            pointer.HoldCtrl (true);
        DragOnto (Tile (c.fromRow, c.fromColumn), Tile (c.toRow, c.toColumn));
        // The cursor is read from the tile where the drag began, not from the one under the
        // pointer, and while the button is still down.
        EXPECT_TRUE (DispatchUntil ([&] { return Tile (c.fromRow, c.fromColumn).getMouseCursor() == *c.cursor; }, 5000))
            << c.what;
        pointer.Release();
        if (c.ctrl)
            pointer.HoldCtrl (false);

        // Device and tile must both have the amp before the next case, which presses on this very
        // tile.
        ASSERT_TRUE (Tick ([&] { return DeviceBlockAt (c.toRow, c.toColumn) == kAmp && grid->GetTile (c.toRow, c.toColumn)->GetBlockId() == kAmp; }))
            << c.what;
        const auto sent = Received (c.action);
        ASSERT_EQ (sent.size(), before + (size_t) c.count) << c.what;
        for (size_t i = before; i < sent.size(); ++i)
        {
            if (c.value >= 0)
            {
                EXPECT_EQ (sent[i].value, c.value) << c.what;
            }
            if (c.flag >= 0)
            {
                EXPECT_EQ ((int) sent[i].data[2], c.flag) << c.what;
            }
        }
        if (c.selectedAfter)
        {
            EXPECT_TRUE (Tick ([&] { return grid->GetSelectedBlockId() == kAmp; })) << c.what << ": the block ends selected";
        }
    }
}

// The handle is driven with the framework's mouse events straight to it (a real pointer's
// drag of the strip's handles proved unsteady on the shared display).
TEST_F (GridUnderPointer, RowHandleDragPreviewsFreezesAndMovesTheRows)
{
    SetDeviceGrid ({ { 1, 0, kAmp }, { 1, 1, kCab | (1u << 17) }, { 2, 0, kReverb }, { 3, 0, 70 } });
    ASSERT_TRUE (Connect ([this] { grid->UpdateFromDevice(); }));
    ASSERT_TRUE (Tick ([&] { return grid->GetCables().size() == 1; }));

    auto* handles = grid->GetRowSelector();
    ASSERT_NE (handles, nullptr);
    // Positions are relative to the handle, which is gripped at (8, 8), so a dy of 120 drags to
    // (8, 128).
    const auto drag = [&] (int dy, bool release) {
        auto& h = *handles->GetButton (1);
        h.mouseDown (mouse::At (h, 8, 8, 1, mouse::kLeft));
        h.mouseDrag (mouse::At (h, 8, 8, 1, mouse::kLeft).withNewPosition (juce::Point<float> (8.0f, 8.0f + (float) dy)));
        if (release)
            h.mouseUp (mouse::At (h, 8, 8, 1, mouse::kLeft).withNewPosition (juce::Point<float> (8.0f, 8.0f + (float) dy)));
    };

    // Handle 1 two rows (120 pixels) down: rows 2 and 3 shift up one, row 3 is left empty.
    drag (120, false);
    EXPECT_EQ (handles->GetButton (1)->GetCurrentSlot(), 3);
    EXPECT_NE (grid->GetDragImage(), nullptr);
    // The tiles preview the result ahead of the device; the move command is looked for after the
    // mouse is released.
    EXPECT_EQ (Tile (1, 0).GetBlockId(), kReverb);
    EXPECT_EQ (Tile (2, 0).GetBlockId(), 70);
    EXPECT_EQ (Tile (3, 0).GetBlockId(), 0);
    EXPECT_TRUE (Tile (3, 5).IsHighlighted());
    EXPECT_TRUE (Tile (1, 5).IsDimmed());
    EXPECT_TRUE (grid->GetCables().empty());
    const int rebuilds = grid->GetRebuildCount();
    emulator.WithState ([] (VORT3_EMULATOR_STATE& s) { s.edit.current.cells[GridCellIndex (5, 13)] = 42; });
    // Waits on the device manager, as the frozen tiles cannot show the 42. Once the manager has
    // it, an unchanged rebuild count means the grid held back, not that the status was late.
    ASSERT_TRUE (Tick ([&] { PRESET_STATUS st; return dm->GetPresetStatus (st) && (st.cells[GridCellIndex (5, 13)] & 0xFFFF) == 42; }));
    EXPECT_EQ (grid->GetRebuildCount(), rebuilds) << "the drag freezes the refresh";

    auto& h = *handles->GetButton (1);
    h.mouseUp (mouse::At (h, 8, 8, 1, mouse::kLeft).withNewPosition (juce::Point<float> (8.0f, 128.0f)));
    ASSERT_EQ (commands.moves.size(), 1u);
    // Two rows down make one command with a count of 2, named by the row's cell in column 0.
    EXPECT_EQ (commands.moves[0], std::make_tuple (GridCellIndex (1, 0), 7, 2));
    EXPECT_EQ (grid->GetDragImage(), nullptr);
    ASSERT_TRUE (Tick ([&] { return DeviceBlockAt (3, 0) == kAmp && Tile (3, 0).GetBlockId() == kAmp; }))
        << "device " << DeviceBlockAt (1, 0) << "," << DeviceBlockAt (2, 0) << "," << DeviceBlockAt (3, 0) << " grid "
        << Tile (1, 0).GetBlockId() << "," << Tile (2, 0).GetBlockId() << "," << Tile (3, 0).GetBlockId() << " moves sent "
        << Received (ACTION_MOVE_SELECTED_BLOCK).size();
    EXPECT_EQ (DeviceBlockAt (1, 0), kReverb);
    EXPECT_EQ (DeviceBlockAt (2, 0), 70);
    // The 42 written during the drag reaches its tile after the release.
    EXPECT_EQ (Tile (5, 13).GetBlockId(), 42) << "refreshed again";
    EXPECT_TRUE (grid->GetCables().empty()) << "the moved rows lost their cables";

    // Dragged back to its start: the cables come back and nothing is sent.
    SetDeviceGrid ({ { 1, 0, kAmp }, { 1, 1, kCab | (1u << 17) } });
    ASSERT_TRUE (Tick ([&] { return grid->GetCables().size() == 1; }));
    const auto moves = Received (ACTION_MOVE_SELECTED_BLOCK).size();
    // The released handle slides home first.
    ASSERT_TRUE (DispatchUntil ([&] { return ! juce::Desktop::getInstance().getAnimator().isAnimating (handles->GetButton (1)); }, 5000));
    drag (60, false);
    EXPECT_TRUE (grid->GetCables().empty());
    auto& back = *handles->GetButton (1); // positions are the handle's own: it moved 60 down
    // The grip was at 8 and the handle now lies 60 lower, so its start is at 8 - 60 = -52.
    back.mouseDrag (mouse::At (back, 8, 8, 1, mouse::kLeft).withNewPosition (juce::Point<float> (8.0f, -52.0f)));
    EXPECT_EQ (back.GetCurrentSlot(), 1) << back.getY();
    back.mouseUp (mouse::At (back, 8, 8, 1, mouse::kLeft).withNewPosition (juce::Point<float> (8.0f, -52.0f)));
    // This one is the move from the first half of the test.
    EXPECT_EQ (commands.moves.size(), 1u);
    // No Tick runs between the release and this check, so the cables cannot have come from a newer
    // device status.
    EXPECT_EQ (grid->GetCables().size(), 1u) << "the cables are back at once";
    EXPECT_EQ (Received (ACTION_MOVE_SELECTED_BLOCK).size(), moves);
}

TEST_F (GridUnderPointer, ALongConnectionReachesTheDeviceAsShuntsAndCablesAndACutTakesOneAway)
{
    SetDeviceGrid ({ { 2, 3, kAmp }, { 2, 7, kCab } });
    ASSERT_TRUE (Connect ([this] { grid->UpdateFromDevice(); }));
    ASSERT_TRUE (Tick ([&] { return Tile (2, 3).GetBlockId() == kAmp; }));
    gestures::Click (*grid->GetJack (2, 3, false));
    gestures::Click (*grid->GetJack (2, 7, true));
    // The device's next status: shunts 1024-1026 in (2, 4)..(2, 6) and four single-step cables.
    ASSERT_TRUE (Tick ([&] { return grid->GetCables().size() == 4; }));
    for (int column = 4; column <= 6; ++column)
        EXPECT_EQ (DeviceBlockAt (2, column), 1024 + column - 4) << column;
    // A cable is stored in the cell it enters, hence columns 4 to 7 and not 3; bit 18 is 16 + row
    // 2.
    for (int column = 4; column <= 7; ++column)
        EXPECT_NE (emulator.GetState().edit.current.cells[GridCellIndex (2, (unsigned) column)] & (1u << 18), 0u) << column;

    // A double click on a cable cuts it on the device.
    grid->GetCables().front()->mouseDown (mouse::At (*grid->GetCables().front(), 2, 2, 2, mouse::kLeft));
    ASSERT_TRUE (Tick ([&] { return grid->GetCables().size() == 3; }));
    // Which cable comes first in the list is left open, so the test counts the cells that lost
    // their bit.
    int cut = 0;
    for (int column = 4; column <= 7; ++column)
        cut += (emulator.GetState().edit.current.cells[GridCellIndex (2, (unsigned) column)] & (1u << 18)) == 0 ? 1 : 0;
    EXPECT_EQ (cut, 1);
}
