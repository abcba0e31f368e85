/*
 * Renders a small component with a yellow image, a red border and a blue background, and counts
 * the pixels of each colour to find how the area is divided.
 */
#include "widgets/VEXLBorderedImageComponent.h"

#include "support/OffscreenRendering.h"

#include <gtest/gtest.h>

TEST (VEXLBorderedImageComponent, DrawsTheImageInsideItsBorder)
{
    struct Case { bool image; bool background; int border; int imagePixels, borderPixels, backgroundPixels; };
    // The component has 20 x 14 = 280 pixels. A border of 3 leaves 14 x 8 = 112 for the image and
    // takes 168 itself. A border of 8 needs 16 of the 14 pixels of height, so it covers
    // everything.
    const Case cases[] = {
        { true, false, 3, 14 * 8, 20 * 14 - 14 * 8, 0 },
        { true, true, 0, 20 * 14, 0, 0 },
        { false, true, 2, 0, 20 * 14 - 16 * 10, 16 * 10 },
        { false, false, 2, 0, 20 * 14 - 16 * 10, 0 },
        { true, true, 8, 0, 20 * 14, 0 }, // thicker than half: no room for the image
    };
    for (auto& c : cases)
    {
        VEXLBorderedImageComponent component ("Picture");
        component.setBounds (0, 0, 20, 14);
        // Only 5 x 5, so the counts also show that the image is stretched to fill the inside.
        if (c.image)
            component.SetImage (lfrender::Solid (juce::Colours::yellow, 5, 5));
        component.SetBackground (c.background, 0xff0000ff);
        component.SetBorder (c.border, 0xffff0000);
        EXPECT_EQ (component.GetBorderThickness(), c.border);
        EXPECT_EQ (component.GetBorderColour(), 0xffff0000u);
        const auto image = lfrender::Render (component);
        const auto all = component.getLocalBounds();
        EXPECT_EQ (lfrender::CountNear (image, all, juce::Colours::yellow), c.imagePixels) << c.border;
        EXPECT_EQ (lfrender::CountNear (image, all, juce::Colours::red), c.borderPixels) << c.border;
        EXPECT_EQ (lfrender::CountNear (image, all, juce::Colours::blue), c.backgroundPixels) << c.border;
        // Nothing else may be painted: with neither image nor background the inside stays empty.
        EXPECT_EQ (lfrender::CountPainted (image, all), c.imagePixels + c.borderPixels + c.backgroundPixels);
    }
}
