/*
 * Renders an LED widget off screen and reads its pixels back, once for the kind built from an on
 * and an off image and once for the kind drawn as a stroked circle. The LED sits in a plain panel,
 * so it can be switched off directly or through its parent, and the rendered colour tells which
 * look was chosen. An image LED takes its size from the on image.
 */
#include "widgets/VEXLLedComponent.h"

#include "support/OffscreenRendering.h"

#include <gtest/gtest.h>

namespace
{
juce::Colour Centre (juce::Component& c)
{
    return lfrender::Render (c).getPixelAt (c.getWidth() / 2, c.getHeight() / 2);
}
} // namespace

TEST (VEXLLedComponent, ShowsItsOffImageWhileItOrItsParentIsDisabled)
{
    juce::Component panel;
    VEXLLedComponent led (2, 3, "Led", lfrender::Solid (juce::Colours::lime, 8, 6),
                          lfrender::Solid (juce::Colours::maroon, 4, 2));
    panel.addAndMakeVisible (led);
    EXPECT_EQ (led.getBounds(), juce::Rectangle<int> (2, 3, 8, 6)) << "as large as the on image";
    EXPECT_EQ (led.getName(), "Led");

    EXPECT_EQ (lfrender::CountNear (lfrender::Render (led), led.getLocalBounds(), juce::Colours::lime), 48);
    led.setEnabled (false);
    // The off image has just 4 x 2 = 8 pixels, so 48 maroon pixels (8 x 6) need it scaled up.
    EXPECT_EQ (lfrender::CountNear (lfrender::Render (led), led.getLocalBounds(), juce::Colours::maroon), 48)
        << "the off image is stretched to the LED's size";
    led.setEnabled (true);
    // The LED's own flag is still true here; JUCE reports a component as disabled when its parent
    // is.
    panel.setEnabled (false);
    EXPECT_EQ (Centre (led), juce::Colours::maroon);
    panel.setEnabled (true);
    EXPECT_EQ (Centre (led), juce::Colours::lime);
}

TEST (VEXLLedComponent, AnImageLedWithoutAnImageIsEmpty)
{
    VEXLLedComponent led (1, 1, "Led", {}, {});
    EXPECT_EQ (led.getWidth(), 0);
    EXPECT_EQ (led.getHeight(), 0);
}

TEST (VEXLLedComponent, TheDrawnKindFillsAndStrokesItsCircle)
{
    juce::Component panel;
    VEXLLedComponent led (0, 0, 24, 24, 0xffffffff, 2.0f, 0xff00ff00, 0xff800000);
    panel.addAndMakeVisible (led);
    auto image = lfrender::Render (led);
    EXPECT_EQ (image.getPixelAt (12, 12), juce::Colour (0xff00ff00));
    EXPECT_EQ (image.getPixelAt (1, 1).getAlpha(), 0) << "outside the circle";
    // The wide tolerance leaves room for antialiasing on the edge pixel.
    EXPECT_TRUE (lfrender::Near (image.getPixelAt (12, 0), juce::Colours::white, 90))
        << "the outline sits on the circle's edge";

    panel.setEnabled (false);
    image = lfrender::Render (led);
    EXPECT_EQ (image.getPixelAt (12, 12), juce::Colour (0xff800000));
}
