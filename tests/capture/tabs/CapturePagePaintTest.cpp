/*
 * Renders the capture page or a single row offscreen and counts pixels near an expected colour in
 * a chosen area. Each test sets up a rig, changes its session or audio, and calls Refresh or runs
 * the level test so that the page takes over the change before the image is made. State checks
 * come before the pixel checks where a wrong state would make them meaningless. The areas follow
 * the layout, so moving a control can fail a test although its colour is right.
 */
#include "capture/tabs/CaptureRow.h"
#include "support/CaptureTabRig.h"
#include "support/OffscreenRendering.h"

#include <gtest/gtest.h>

namespace
{
juce::Rectangle<int> InTab (ncu::CapturePage& page, juce::Component& c)
{
    // A component's bounds are relative to its parent, but the image is in page coordinates. Rows
    // sit deeper in the page and need the conversion.
    return page.getLocalArea (c.getParentComponent(), c.getBounds());
}

TEST (CapturePagePaint, ALowReturnShowsLowUnderRecInAmber)
{
    CaptureTabRig rig;
    // The gain has to be set before the test runs, as the level is measured during it.
    rig.audio.switches->gear.gain = 0.0088f;
    ASSERT_TRUE (rig.RunTest());
    ASSERT_EQ (rig.page->GetRecState(), ncu::LEVEL_LOW);
    const auto image = lfrender::Render (*rig.page);
    const int p = rig.page->GetRecorderPanel().getY();
    // Two areas of the same size on the same line: amber has to appear in the first and must be
    // absent from the second.
    const juce::Rectangle<int> recState (346, p + 7, 48, 16), inState (190, p + 7, 48, 16);
    EXPECT_GT (lfrender::CountNear (image, recState, juce::Colour (0xfff5a623), 40), 8);
    EXPECT_EQ (lfrender::CountNear (image, inState, juce::Colour (0xfff5a623), 40), 0);
    // The panels are drawn in the kit's fill.
    EXPECT_TRUE (lfrender::Near (image.getPixelAt (30, p + 90), juce::Colour (0xff1f1f1f)));
}

TEST (CapturePagePaint, TheSelectedRowHasItsBarAndAClashItsWarning)
{
    CaptureTabRig rig;
    rig.session.captures.resize (2);
    // Typed: rows of the same settings get automatic names of their own (issue 139).
    rig.session.captures[0].name = rig.session.captures[1].name = "Fender Twin";
    rig.session.selectedRow = 1;
    rig.page->Refresh();
    ASSERT_EQ (rig.page->GetDuplicates(), 1) << "both rows are Fender Twin";
    const auto image = lfrender::Render (*rig.page);
    const auto row0 = InTab (*rig.page, *rig.page->GetRow (0));
    const auto row1 = InTab (*rig.page, *rig.page->GetRow (1));
    const juce::Colour bar (0xfff2b200);
    EXPECT_EQ (lfrender::CountNear (image, row0.withWidth (3), bar), 0);
    // The bar is 3 px wide and has to run down at least 40 rows.
    EXPECT_GE (lfrender::CountNear (image, row1.withWidth (3), bar), 3 * 40);
    const auto panel = rig.page->GetRowsPanel();
    // The right half of a strip 36 px high that ends 8 px above the panel's bottom edge.
    const auto bottomLine = panel.withTrimmedBottom (8).removeFromBottom (36).withTrimmedLeft (panel.getWidth() / 2);
    EXPECT_GT (lfrender::CountNear (image, bottomLine, juce::Colour (0xfff5a623), 40), 50);

    // The name goes in through the page's own handler, so the warning has to disappear without a
    // call to Refresh here.
    rig.page->OnRowNameCommitted (1, "Other");
    const auto fixed = lfrender::Render (*rig.page);
    EXPECT_EQ (lfrender::CountNear (fixed, bottomLine, juce::Colour (0xfff5a623), 40), 0);
}

TEST (CapturePagePaint, AnOutOfZonePeakTurnsTheChipAmber)
{
    struct CASE
    {
        float peak;
        juce::uint32 chip;
    };
    // One peak is just under full scale, one is far too quiet and one lies inside the zone. Both
    // outer cases share the same chip colour.
    for (const auto& c : { CASE { -0.005f, 0xff4d3608 }, CASE { -50.0f, 0xff4d3608 }, CASE { -12.0f, ncu::kNotTrainedChip } })
    {
        SCOPED_TRACE (c.peak);
        CaptureTabRig rig;
        auto& capture = rig.session.captures[0];
        capture.status = ncu::kNotTrained;
        capture.peakDb = c.peak;
        capture.recording = std::make_shared<juce::AudioBuffer<float>> (1, 48);
        rig.page->Refresh();
        auto* row = rig.page->GetRow (0);
        const auto image = lfrender::Render (*row);
        // More than 1040 matching pixels are asked for, so a few stray pixels of that colour are
        // not enough.
        EXPECT_GT (lfrender::CountNear (image, row->GetStatusArea(), juce::Colour (c.chip)), 104 * 10);
    }
}

TEST (CapturePagePaint, WithoutCapturesTheListSaysHowToAddOne)
{
    CaptureTabRig rig;
    rig.session.activity = 1;
    rig.session.existingToneId = 4;
    rig.session.captures.clear();
    rig.page->Refresh();
    EXPECT_EQ (rig.page->RowCount(), 0);
    EXPECT_EQ (rig.page->GetRowsPanel().getHeight(), 136);
    // With no rows there is no uncaptured one to wait for, so adding is allowed.
    EXPECT_TRUE (rig.page->GetAddButton().isEnabled());
    EXPECT_EQ (rig.page->GetSummary(), juce::String (juce::CharPointer_UTF8 ("0 captures \xc2\xb7 0 ready")));
    const auto image = lfrender::Render (*rig.page);
    // The rightmost 14 px of the viewport are left out of the count.
    const auto list = InTab (*rig.page, rig.page->GetViewport()).withWidth (rig.page->GetViewport().getWidth() - 14);
    EXPECT_GT (lfrender::CountNear (image, list, juce::Colour (0xffa0a0a0), 60), 100) << "the empty text";
}
} // namespace
