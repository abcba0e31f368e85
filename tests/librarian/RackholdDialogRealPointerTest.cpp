#include "librarian/BrowserFixtures.h"
#include "librarian/RackholdDialogRig.h"
#include "librarian/Vort3BrowserList.h"
#include "support/OffscreenRendering.h"
#include "widgets/SLCStatusLine.h"
#include "widgets/ScrollableListCell.h"
#include "widgets/VEXLPaintedButton.h"

#include <gtest/gtest.h>

// Last: the X headers it brings define names the framework uses.
#include "support/XServerPointer.h"

using namespace rackholdrig;

// The X server's pointer presses on a preset of the browser pane, drags it onto slot 12 of
// the device list and lets go; then it clicks SAVE, and the confirmed save starts.
TEST (RackholdDialogRealPointer, ABrowserPresetDraggedOntoASlotIsPendingAndSaveWritesIt)
{
    XServerPointer pointer;
    if (! lfrender::HasDisplay() || ! pointer.IsAvailable())
        GTEST_SKIP() << "a real drag needs a display";
    Rig rig;
    auto& d = rig.Open (0);
    auto& browser = *d.GetBrowser();
    auto entry = std::make_unique<BROWSER_DATA>();
    entry->id = 1;
    entry->name = "Dragged Lead";
    entry->kind = BROWSER_KIND_PRESET;
    entry->data = browserfix::Preset ("Dragged Lead");
    browser.GetCurrentList()->push_back (std::move (entry));
    browser.RebuildList ({});

    d.addToDesktop (juce::ComponentPeer::windowIsTemporary);
    d.setTopLeftPosition (20, 20);
    d.toFront (false);
    ASSERT_TRUE (DispatchUntil ([&] { return d.isShowing() && d.getPeer() != nullptr; }));
    ASSERT_GT (browser.getWidth(), 0);

    auto* source = browser.GetListCtrl()->GetCell (0);
    auto* target = rig.List().GetCell (12);
    ASSERT_NE (source, nullptr);
    ASSERT_NE (target, nullptr);
    pointer.MoveTo (*source, source->getLocalBounds().getCentre());
    pointer.Press();
    pointer.MoveTo (*source, source->getLocalBounds().getCentre() + juce::Point<int> (30, 0));
    ASSERT_TRUE (DispatchUntil ([&] { return d.isDragAndDropActive(); }, 5000));
    pointer.MoveTo (*target, target->getLocalBounds().getCentre());
    pointer.Release();
    ASSERT_TRUE (DispatchUntil ([&] { return ! d.isDragAndDropActive() && rig.Flags (12) != 0; }, 10000));
    EXPECT_EQ (rig.Name (12).trim(), "Dragged Lead");
    EXPECT_EQ (d.GetCurrentPage().cellStates[12], 1); // pending
    // Issue 114: the status said "Nothing selected" with the dropped slot selected.
    ASSERT_NE (d.GetStatusLine(), nullptr);
    EXPECT_TRUE (DispatchUntil ([&] { return d.GetStatusLine()->GetName().trim() == "Dragged Lead"; }, 5000))
        << "status: '" << d.GetStatusLine()->GetMessage() << "'";
    lfrender::KeepForALook (d.createComponentSnapshot (d.getLocalBounds()), "librarian_dragged_preset.png");

    rig.services.dialogs.AnswerNext (true);
    auto& save = *d.GetSaveButton();
    pointer.MoveTo (save, save.getLocalBounds().getCentre());
    pointer.Press();
    pointer.Release();
    ASSERT_TRUE (DispatchUntil ([&] { return rig.Writes() == 1; }, 10000));
    EXPECT_TRUE (rig.LastText().startsWith ("Are you sure you want to save the changes?"));
    // The drag image fades out in a window of its own, which must go before the display does.
    EXPECT_TRUE (DispatchUntil ([] { return ! juce::Desktop::getInstance().getAnimator().isAnimating(); }, 5000));
    d.removeFromDesktop();
}
