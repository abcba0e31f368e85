#include "widgets/VEXLProgressBar.h"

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
