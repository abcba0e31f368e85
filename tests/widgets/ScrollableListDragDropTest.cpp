/*
 * Drives drags and drops over the list and checks the codes its owner receives, the stored drop
 * data, the highlights and the scrolling at the edges. Most tests call the drag target methods
 * directly with details made by From, holding modifier keys through HeldKeys, so no pointer is
 * needed. The auto-scroll tests add a hand-moved clock and need a display. The last test drags
 * with a real pointer between two lists and waits for the drop to arrive through the message loop.
 */
#include "support/ManualClock.h"
#include "support/OffscreenRendering.h"
#include "support/ScrollableListRig.h"

#include <gtest/gtest.h>

using namespace slcrig;

namespace
{
// Sets JUCE's global modifier state for as long as it lives. The destructor sets it to no keys
// rather than to the former value, so two of these must not overlap.
struct HeldKeys
{
    explicit HeldKeys (int flags) { juce::ModifierKeys::currentModifiers = juce::ModifierKeys (flags); }
    ~HeldKeys() { juce::ModifierKeys::currentModifiers = juce::ModifierKeys(); }
};

// The default description is the one Draggable gives its lists, so the details pass for a drag
// started by a list's own cell unless a test says otherwise.
juce::DragAndDropTarget::SourceDetails From (juce::Component* source, const juce::String& description = "slot",
                                             juce::Point<int> at = { 10, 10 })
{
    return { description, source, at };
}

void Draggable (VexlScrollableListCtrl& list, int count)
{
    Fill (list, count);
    list.SetDragAndDrop (true, "slot", false);
}
} // namespace

TEST (ScrollableListDragDrop, DropOperationOfTheCellAndKeysGivesTheCode)
{
    // The three flags are in the order SetDropOperations takes them, and codes 5, 4 and 3 belong
    // to third, second and first. A plain drop uses the third and falls back to the second where
    // the third is off, so the positional cell gives 4. Ctrl picks the second, Shift the first,
    // and both together count as plain. With every operation off the code is still 4.
    struct Case { const char* what; bool third, second, first; int keys; int code; };
    const Case cases[] = {
        { "plain drop", true, true, true, 0, 5 },
        { "Ctrl", true, true, true, juce::ModifierKeys::ctrlModifier, 4 },
        { "Shift", true, true, true, juce::ModifierKeys::shiftModifier, 3 },
        { "Ctrl and Shift", true, true, true, juce::ModifierKeys::ctrlModifier | juce::ModifierKeys::shiftModifier, 5 },
        { "positional cell, plain", false, true, true, 0, 4 },
        { "positional cell, Shift", false, true, true, juce::ModifierKeys::shiftModifier, 3 },
        { "no operation at all", false, false, false, 0, 4 },
    };
    for (const auto& c : cases)
    {
        // A new list for each case, so no selection, drag or drop data carries over from the one
        // before.
        VexlScrollableListCtrl list (0, 0, 300, 100);
        Draggable (list, 8);
        list.SetCellSelected (0, true, true, false);
        // The selection comes first because the drag takes the selected cells; it is what
        // GetDraggedIndices returns as { 0 } after the drop.
        ASSERT_TRUE (list.StartDrag());
        auto* target = list.GetCell (5);
        target->SetDropOperations (c.third, c.second, c.first);
        // Attached after the selection and the start of the drag, so that the codes taken below
        // are those of the drop.
        Owner owner (list);
        {
            // Held for the question and the drop only. The results are read after the keys are let
            // go, so they must have been settled by the drop itself.
            const HeldKeys keys (c.keys);
            ASSERT_TRUE (target->isInterestedInDragSource (From (list.GetCell (0)))) << c.what;
            target->itemDropped (From (list.GetCell (0)));
        }
        EXPECT_EQ (owner.Take(), (std::vector<int> { c.code })) << c.what;
        juce::Array<int> dragged;
        int dropIndex = -1;
        ASSERT_TRUE (list.GetDraggedIndices (dragged, dropIndex)) << c.what;
        EXPECT_EQ (dragged, juce::Array<int> { 0 });
        EXPECT_EQ (dropIndex, 5);
        EXPECT_FALSE (target->IsDropHighlighted());
    }
}

TEST (ScrollableListDragDrop, WhatACellAccepts)
{
    VexlScrollableListCtrl list (0, 0, 300, 100);
    Draggable (list, 6); // cells 6 and 7 hold no item
    list.AddAcceptedDragSource (true, "block");
    // A plain component, not a cell: the list's own description is not enough for it, and only a
    // description added as accepted lets it in.
    juce::Component stranger;
    auto* cell = list.GetCell (2);
    EXPECT_FALSE (cell->isInterestedInDragSource (From (cell))) << "its own cell";
    EXPECT_TRUE (cell->isInterestedInDragSource (From (list.GetCell (1)))) << "another cell";
    EXPECT_FALSE (cell->isInterestedInDragSource (From (&stranger))) << "our description, but no cell";
    EXPECT_TRUE (cell->isInterestedInDragSource (From (&stranger, "block"))) << "an accepted description";
    EXPECT_FALSE (cell->isInterestedInDragSource (From (&stranger, "Block"))) << "descriptions match in case";
    list.AddAcceptedDragSource (false, "block");
    EXPECT_FALSE (cell->isInterestedInDragSource (From (&stranger, "block")));
    // Turning dragging off for a cell also stops it from taking drops of other cells, including
    // cell 1, which it accepted above.
    cell->SetDragEnabled (false);
    EXPECT_FALSE (cell->isInterestedInDragSource (From (list.GetCell (1))));
    // Issue 25: padding cells took drops and reported a drop index past the items.
    EXPECT_FALSE (list.GetCell (7)->isInterestedInDragSource (From (list.GetCell (1))));
}

TEST (ScrollableListDragDrop, ThreeDraggedCellsHighlightTheRangeOnlyWhereItFits)
{
    VexlScrollableListCtrl list (0, 0, 300, 100);
    Draggable (list, 8);
    for (int i : { 1, 2, 3 })
        list.SetCellSelected (i, true, false, false);
    // Collects the highlighted cells in ascending order, so a test can compare the whole list and
    // notice stray highlights too.
    auto highlighted = [&list]
    {
        std::vector<int> out;
        for (int i = 0; i < list.GetCellCount(); ++i)
            if (list.GetCell (i)->IsDropHighlighted())
                out.push_back (i);
        return out;
    };
    // Three cells from 6 on would need cells 6, 7 and 8, but the last is 7, so only the cell under
    // the pointer lights up. From cell 0 the range 0 to 2 fits.
    list.GetCell (6)->itemDragMove (From (list.GetCell (1)));
    EXPECT_EQ (highlighted(), (std::vector<int> { 6 })) << "over the second-to-last: nothing extra";
    list.GetCell (6)->itemDragExit (From (list.GetCell (1)));
    EXPECT_TRUE (highlighted().empty());
    list.GetCell (0)->itemDragMove (From (list.GetCell (1)));
    EXPECT_EQ (highlighted(), (std::vector<int> { 0, 1, 2 }));
}

TEST (ScrollableListDragDrop, ADropFromAnotherListIsExternal)
{
    VexlScrollableListCtrl from (0, 0, 300, 100), to (0, 0, 300, 100);
    Draggable (from, 8);
    Draggable (to, 8);
    Owner owner (to);
    // The source belongs to the other list, so there are no dragged indices in this one. The
    // receiver keeps the source cell and the drop index instead, and the owner has to read those.
    to.GetCell (3)->itemDropped (From (from.GetCell (2)));
    EXPECT_EQ (owner.Take(), (std::vector<int> { 5 }));
    EXPECT_FALSE (to.IsInternalDrag());
    juce::Array<int> dragged;
    int dropIndex = 0;
    EXPECT_FALSE (to.GetDraggedIndices (dragged, dropIndex));
    EXPECT_EQ (to.GetExternalDragSource(), from.GetCell (2));
    EXPECT_EQ (to.GetDropIndex(), 3);
}

TEST (ScrollableListDragDrop, FilesOnCellsAndOnTheList)
{
    VexlScrollableListCtrl list (0, 0, 300, 100);
    Draggable (list, 6);
    Owner owner (list);
    // Given out of order on purpose: both the list and the cell must hand the names back sorted.
    const juce::StringArray files { "/tmp/b.syx", "/tmp/a.syx" };
    auto* empty = list.GetCell (7);
    // A cell without an item refuses the files, so JUCE can look further up and find the list,
    // which accepts them. The list then reports 7 with drop index -1, while a drop on a filled
    // cell reports 6 with that cell's index.
    EXPECT_FALSE (empty->isInterestedInFileDrag (files)) << "offered to the list instead";
    EXPECT_TRUE (list.isInterestedInFileDrag (files));
    list.filesDropped (files, 250, 90);
    EXPECT_EQ (owner.Take(), (std::vector<int> { 7 }));
    EXPECT_EQ (list.GetDropIndex(), -1);
    juce::StringArray dropped;
    list.GetDroppedFiles (dropped);
    EXPECT_EQ (dropped, (juce::StringArray { "/tmp/a.syx", "/tmp/b.syx" }));

    auto* cell = list.GetCell (4);
    ASSERT_TRUE (cell->isInterestedInFileDrag (files));
    // The highlight covers as many cells as there are files, here 4 and 5, and the drop has to
    // clear both.
    cell->fileDragMove (files, 10, 10);
    EXPECT_TRUE (cell->IsDropHighlighted());
    EXPECT_TRUE (list.GetCell (5)->IsDropHighlighted()) << "two files, two cells";
    cell->filesDropped (files, 10, 10);
    EXPECT_EQ (owner.Take(), (std::vector<int> { 6 }));
    EXPECT_EQ (list.GetDropIndex(), 4);
    EXPECT_FALSE (list.GetCell (5)->IsDropHighlighted());
    cell->GetDroppedFiles (dropped);
    EXPECT_EQ (dropped[0], "/tmp/a.syx");

    cell->SetAcceptsFileDrops (false);
    EXPECT_FALSE (cell->isInterestedInFileDrag (files));
    // Switching drag and drop off for the list refuses files as well, not just cells.
    list.SetDragAndDrop (false, "slot", false);
    EXPECT_FALSE (list.isInterestedInFileDrag (files));
}

namespace
{
// 60 items in one column of 20-pixel rows, 100 pixels of it in view.
struct ScrollRig
{
    ScrollRig()
    {
        list.SetScrollBarThickness (10);
        list.SetCellSize (150, 20);
        list.SetLayoutMode (1, 1);
        list.SetDragAndDrop (true, "slot", true);
        list.SetItems (Items (60));
    }
    // Moves the clock before each tick, so tick n runs at n * 30 ms and the tenth is the first to
    // see 300 ms. Calling the tick directly keeps the test independent of real time.
    void Tick (int ticks = 1)
    {
        for (int i = 0; i < ticks; ++i)
        {
            clock.Advance (30);
            list.AutoScrollTick();
        }
    }
    // Reports the pointer at a point in the viewport's own coordinates, with fast standing for a
    // held Ctrl.
    void RestAt (juce::Point<int> p, bool fast) { list.UpdateAutoScroll (&list.GetViewport(), p, fast); }

    // Declared ahead of the list, so that it is in place before the list is built and goes only
    // after it.
    ManualClock clock;
    VexlScrollableListCtrl list { 0, 0, 200, 100 };
};
} // namespace

TEST (ScrollableListDragDrop, AutoScrollArmsAfter300msAndGoesARowPerTickWithCtrl)
{
    if (! lfrender::HasDisplay())
        GTEST_SKIP() << "the list scrolls only while showing: needs a display";
    ScrollRig rig;
    OnDesktop shown (rig.list);
    // The last pixel row inside the viewport, taken from its real height, which puts the pointer
    // in the zone that scrolls down.
    const int bottom = rig.list.GetViewport().getViewHeight() - 1;
    rig.RestAt ({ 50, bottom }, true);
    ASSERT_TRUE (rig.list.IsAutoScrollRunning());
    rig.Tick (9); // 270 ms
    EXPECT_EQ (rig.list.GetViewPosition().y, 0) << "not armed yet";
    rig.Tick();
    EXPECT_EQ (rig.list.GetViewPosition().y, 20) << "armed at 300 ms, a row per tick";
    rig.Tick();
    EXPECT_EQ (rig.list.GetViewPosition().y, 40);

    // Without Ctrl a third of a row.
    rig.RestAt ({ 50, bottom }, false);
    // A third of 20 pixels is 6 in whole numbers, so 40 becomes 46. The pointer has not moved and
    // the scroll is already armed, so the new speed counts from the next tick.
    rig.Tick();
    EXPECT_EQ (rig.list.GetViewPosition().y, 46);
}

TEST (ScrollableListDragDrop, AutoScrollArmsAtOnceAfterAMoveAndStopsAtTheEnd)
{
    if (! lfrender::HasDisplay())
        GTEST_SKIP() << "the list scrolls only while showing: needs a display";
    ScrollRig rig;
    OnDesktop shown (rig.list);
    const int bottom = rig.list.GetViewport().getViewHeight() - 1;
    // Gives the list a first pointer position. The next one lies more than a 20-pixel row below
    // it, and that distance is what arms the scroll without the 300 ms wait.
    rig.RestAt ({ 50, 40 }, true);
    EXPECT_FALSE (rig.list.IsAutoScrollRunning()) << "the middle scrolls nothing";
    rig.RestAt ({ 50, bottom }, true); // moved more than a row
    rig.Tick();
    EXPECT_EQ (rig.list.GetViewPosition().y, 20);
    const int end = rig.list.GetScrollArea().getHeight() - rig.list.GetViewport().getViewHeight();
    // About 1100 pixels lie below the view, some 55 ticks at a row each. The limit of 100 only
    // keeps a scroll that never stops from hanging the test.
    for (int i = 0; i < 100 && rig.list.IsAutoScrollRunning(); ++i)
        rig.Tick();
    EXPECT_FALSE (rig.list.IsAutoScrollRunning());
    EXPECT_EQ (rig.list.GetViewPosition().y, end);

    // A new gesture after a second's silence waits again.
    rig.clock.Advance (1500);
    // Back to the top, so that any movement on the next tick would show as a position other than
    // 0.
    rig.list.SetViewPosition ({ 0, 0 });
    rig.RestAt ({ 50, bottom }, true);
    rig.Tick();
    EXPECT_EQ (rig.list.GetViewPosition().y, 0) << "a new gesture waits again";
}

namespace
{
// A drag in progress, without a pointer to hold it.
class DraggingList final : public VexlScrollableListCtrl
{
public:
    DraggingList() : VexlScrollableListCtrl (0, 0, 300, 100) {}
    // The drag methods are called by hand here and start no real drag, so the list has to be told
    // that one is running.
    bool IsDragRunning() override { return true; }
};
} // namespace

TEST (ScrollableListDragDrop, OnlyThePositionalOperationShowsTheInsertionLine)
{
    DraggingList list;
    Draggable (list, 8);
    auto* target = list.GetCell (5);
    target->SetShowDropPosition (true);
    auto* source = list.GetCell (0);
    // Position 1 is the line above the cell, 2 the line below it and 0 none. With Ctrl, y 2 gives
    // 1, y 18 gives 2 and the middle at y 10 gives 0; the other operations give 0 even near an
    // edge.
    struct Case { int keys; int y; int position; };
    const Case cases[] = {
        { juce::ModifierKeys::ctrlModifier, 2, 1 },
        { juce::ModifierKeys::ctrlModifier, 10, 0 },
        { juce::ModifierKeys::ctrlModifier, 18, 2 },
        { 0, 2, 0 }, // operation 3
        { juce::ModifierKeys::shiftModifier, 18, 0 }, // operation 2
    };
    for (const auto& c : cases)
    {
        const HeldKeys keys (c.keys);
        target->itemDragMove (From (source, "slot", { 50, c.y }));
        EXPECT_EQ (target->GetDropPosition(), c.position) << c.y;
    }
    // Stays in force to the end of the test, so the drop below is positional too. The holders made
    // in the loop are gone by now, so none of them can reset it.
    const HeldKeys ctrl (juce::ModifierKeys::ctrlModifier);
    target->itemDragMove (From (source, "slot", { 50, 18 }));
    // The whole list is rendered and then cut to the target, so the pixel checked below is in the
    // cell's own coordinates, near its lower edge.
    const auto image = lfrender::Render (list).getClippedImage (target->getBoundsInParent());
    EXPECT_TRUE (lfrender::Near (image.getPixelAt (95, 19), juce::Colours::black));
    Owner owner (list);
    target->itemDropped (From (source, "slot", { 50, 18 }));
    EXPECT_EQ (owner.Take(), (std::vector<int> { 4 }));
    // The position must outlast the drop, because the owner needs it to know on which side of the
    // cell to insert.
    EXPECT_EQ (list.GetDropPosition(), 2);
}

#include "support/XServerPointer.h"

namespace
{
// Two lists side by side in one window that runs their drags.
class TwoLists final : public juce::Component, public juce::DragAndDropContainer
{
public:
    TwoLists()
    {
        for (auto* list : { &left, &right })
        {
            Draggable (*list, 8);
            addAndMakeVisible (*list);
        }
        left.setTopLeftPosition (0, 0);
        right.setTopLeftPosition (320, 0);
        left.SetMultiSelect (true);
        setSize (640, 120);
    }
    VexlScrollableListCtrl left { 0, 0, 300, 100 }, right { 0, 0, 300, 100 };
};
} // namespace

TEST (ScrollableListDragDrop, ARealPointerDragOfTwoCellsOntoAnotherListDropsThere)
{
    XServerPointer pointer;
    if (! lfrender::HasDisplay() || ! pointer.IsAvailable())
        GTEST_SKIP() << "a real drag needs a display";
    TwoLists window;
    window.setVisible (true);
    window.addToDesktop (juce::ComponentPeer::windowIsTemporary);
    window.setTopLeftPosition (1240, 1020); // out of the way of other tests' windows
    window.toFront (false);
    ASSERT_TRUE (DispatchUntil ([&] { return window.isShowing() && window.getPeer() != nullptr; }));
    Settle();
    // Two selected cells make up the drag. Pressing one of them must not reduce the selection, or
    // only one cell would travel.
    window.left.SetCellSelected (1, true, false, false);
    window.left.SetCellSelected (2, true, false, false);
    Owner owner (window.right);

    auto* from = window.left.GetCell (2);
    auto* onto = window.right.GetCell (5);
    pointer.MoveTo (*from, from->getLocalBounds().getCentre());
    pointer.Press();
    // A short move with the button down first, so that the drag starts from the cell before the
    // pointer leaves for the other list.
    pointer.MoveTo (*from, from->getLocalBounds().getCentre() + juce::Point<int> (20, 0));
    pointer.MoveTo (*onto, onto->getLocalBounds().getCentre(), 16);
    pointer.Release();
    // Real pointer events come through the message loop, so the test runs it until a code arrives
    // or the wait of 5000 ends.
    ASSERT_TRUE (DispatchUntil ([&] { return ! owner.codes.empty(); }, 5000));
    EXPECT_EQ (owner.Take(), (std::vector<int> { 5 }));
    // The press was on cell 2, yet the source the other list sees is cell 1.
    EXPECT_EQ (window.right.GetExternalDragSource(), window.left.GetCell (1)) << "the first selected cell carries the drag";
    EXPECT_EQ (window.right.GetDropIndex(), 5);
    juce::Array<int> dragged;
    int dropIndex = -1;
    EXPECT_TRUE (window.left.GetDraggedIndices (dragged, dropIndex) == false) << "nothing was dropped on the left";
    EXPECT_EQ (window.left.GetSelectedCount(), 2) << "both cells went together";
    window.removeFromDesktop();
}
