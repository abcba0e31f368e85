#include "widgets/VEXLProgressBar.h"

#include "support/DesktopTestWindow.h"
#include "support/DispatchUntil.h"
#include "support/OffscreenRendering.h"

#include <gtest/gtest.h>

#include <thread>

namespace
{
VEXLLabelComponent::PROPERTIES TextLabel()
{
    VEXLLabelComponent::PROPERTIES p;
    p.valid = true;
    p.bounds = { 0, 0, 160, 20 };
    p.fontSize = 12.0f;
    p.fontColour = 0xFFFFFFFF;
    return p;
}

std::unique_ptr<VEXLProgressBar> MakeBar()
{
    auto bar = std::make_unique<VEXLProgressBar>();
    bar->setSize (160, 20);
    bar->setColour (juce::ProgressBar::backgroundColourId, juce::Colours::black);
    bar->setColour (juce::ProgressBar::foregroundColourId, juce::Colours::green);
    return bar;
}
} // namespace

TEST (VEXLProgressBar, TextIsShownOnTheBarUnlessALabelTakesIt)
{
    auto bare = MakeBar();
    bare->SetText ({});
    const auto blank = lfrender::Render (*bare);
    auto bar = MakeBar();
    bar->SetText ("Reading presets");
    EXPECT_FALSE (lfrender::SamePixels (lfrender::Render (*bar), blank, blank.getBounds())) << "drawn on the bar";

    bar->SetTextLabel (TextLabel());
    bar->SetText ("Writing presets");
    ASSERT_NE (bar->GetTextLabel(), nullptr);
    EXPECT_EQ (bar->GetTextLabel()->getText(), "Writing presets");
    EXPECT_EQ (bar->GetText(), "Writing presets");
    bar->GetTextLabel()->setVisible (false);
    EXPECT_TRUE (lfrender::SamePixels (lfrender::Render (*bar), blank, blank.getBounds())) << "the bar's own text is empty";

    bar->SetTextLabel (TextLabel());
    EXPECT_EQ (bar->getNumChildComponents(), 1) << "a new label replaces the old one";
}

// Issue 23: a worker wrote the shown double while the bar's timer read it.
TEST (VEXLProgressBar, AWorkerSetsProgressThroughTheBarsTimer)
{
    auto bar = MakeBar();
    std::thread worker ([&] { bar->SetProgressFromAnyThread (0.625); });
    worker.join();
    EXPECT_TRUE (DispatchUntil ([&] { return bar->m_progress == 0.625; }));
}

TEST (VEXLProgressBar, ZoomIsATransformAndTheBoundsStay)
{
    auto bar = MakeBar();
    bar->setTopLeftPosition (10, 10);
    bar->SetScaleFactor (true, 1.5);
    EXPECT_TRUE (bar->getTransform() == juce::AffineTransform::scale (1.5f));
    EXPECT_EQ (bar->getBounds(), juce::Rectangle<int> (10, 10, 160, 20));
    EXPECT_EQ (bar->GetOriginalBounds(), juce::Rectangle<int> (10, 10, 160, 20));
}

namespace
{
// Two bars in one window on the desktop, each visible by its own flag: one in a shown
// panel, one in a closed dialog.
struct TwoBars final : juce::Component
{
    TwoBars()
    {
        for (auto* holder : { &shown, &closed })
        {
            holder->setBounds (0, 0, 160, 20);
            addChildComponent (*holder);
        }
        shown.setVisible (true);
        shown.addAndMakeVisible (*inShown);
        closed.addAndMakeVisible (*inClosed);
    }

    juce::Component shown, closed;
    std::unique_ptr<VEXLProgressBar> inShown = MakeBar(), inClosed = MakeBar();
};
} // namespace

// The framework's bar ran its 30 ms timer for as long as its own flag said visible: the
// scan dialog's bar woke the idle editor 33 times a second while the dialog was closed.
TEST (VEXLProgressBar, MovesOnlyWhileOnScreen)
{
    if (! lfrender::HasDisplay())
        GTEST_SKIP() << "needs a display (scripts/test runs under Xvfb)";
    DesktopTestWindow<TwoBars> window (160, 20);
    auto& bars = window.content;
    const auto empty = lfrender::Render (*MakeBar());
    const auto moved = [&] (VEXLProgressBar& bar) {
        return ! lfrender::SamePixels (lfrender::Render (bar), empty, empty.getBounds());
    };
    bars.inShown->m_progress = bars.inClosed->m_progress = 0.75;

    ASSERT_TRUE (DispatchUntil ([&] { return moved (*bars.inShown); })) << "the shown bar follows its value";
    EXPECT_FALSE (moved (*bars.inClosed)) << "the bar of the closed dialog stayed still";

    bars.closed.setVisible (true);
    EXPECT_TRUE (DispatchUntil ([&] { return moved (*bars.inClosed); })) << "and moves once its dialog shows";
}

// A bar visible by its own flag inside a closed dialog took the window's frame callbacks on
// every frame of the idle editor; it takes them only while it shows.
TEST (VEXLProgressBar, TakesFrameCallbacksOnlyWhileItShows)
{
    if (! lfrender::HasDisplay())
        GTEST_SKIP() << "needs a display (scripts/test runs under Xvfb)";
    DesktopTestWindow<TwoBars> window (160, 20);
    auto& bars = window.content;
    EXPECT_TRUE (bars.inShown->IsOnFrames());
    EXPECT_FALSE (bars.inClosed->IsOnFrames()) << "its dialog is closed";

    bars.closed.setVisible (true);
    EXPECT_TRUE (bars.inClosed->IsOnFrames()) << "its dialog opened";
    bars.closed.setVisible (false);
    EXPECT_FALSE (bars.inClosed->IsOnFrames()) << "and closed again";

    bars.inShown->setVisible (false);
    EXPECT_FALSE (bars.inShown->IsOnFrames()) << "hidden itself";
    bars.inShown->setVisible (true);
    EXPECT_TRUE (bars.inShown->IsOnFrames());

    // Taken off the window, it has no frames to take.
    bars.shown.removeChildComponent (bars.inShown.get());
    EXPECT_FALSE (bars.inShown->IsOnFrames());
}
