/*
 * Checks that the built-in skin defines the shared button styles and two window splitters with the
 * expected values. Widgets are looked up in the loaded store by dialog and widget name. Button
 * definitions are read into a style, built and painted offscreen, while splitter attributes are
 * compared one by one. The last part feeds the exchange dialog's values into a real splitter to
 * see where its bar ends up.
 */
#include "core/SkinValueParsers.h"
#include "skin/LookAndFeelSkins.h"
#include "skin/SkinRectangle.h"
#include "support/OffscreenRendering.h"
#include "support/SkinWidgetLookup.h"
#include "widgets/VEXLPaintedButton.h"
#include "widgets/VEXLWindowSplitter.h"

#include <gtest/gtest.h>


TEST (BuiltInWidgetSkin, SharedButtonStylesBuildPaintedButtons)
{
    BuiltInLook skin;
    ASSERT_TRUE (skin.Loaded());
    struct Case { const char* name; int width, height; bool gradient; };
    const Case cases[] = { { "btnRectangle", 96, 26, true }, { "btnRectangleLong", 180, 26, true }, { "btnSquare", 26, 26, false } };
    for (const auto& c : cases)
    {
        VEXLPaintedButton::PROPERTIES style;
        VEXLPaintedButton::ReadSkinProperties (&skin.store, FindSkinWidget (skin.store, "GenericControls", c.name), style);
        ASSERT_TRUE (style.valid) << c.name;
        EXPECT_EQ (style.width, c.width) << c.name;
        EXPECT_EQ (style.height, c.height) << c.name;
        EXPECT_EQ (style.normalGradient, c.gradient) << c.name;
        EXPECT_TRUE (style.useOverColours) << c.name;
        EXPECT_EQ (style.labelFont.getTypefaceName(), "Roboto") << c.name;

        auto button = VEXLPaintedButton::CreateFromProperties (style);
        ASSERT_NE (button, nullptr);
        // paintButton is called directly, so the over and down states need no mouse or window.
        // Each call starts on a blank image, so no state shows through from another.
        auto paint = [&] (bool over, bool down) {
            auto image = lfrender::Blank (c.width, c.height);
            juce::Graphics g (image);
            button->paintButton (g, over, down);
            return image;
        };
        // Ring pixel half-way down the left edge: normal grey, over and down the accent.
        EXPECT_TRUE (lfrender::Near (paint (false, false).getPixelAt (0, c.height / 2), juce::Colour (style.borderNormal))) << c.name;
        EXPECT_TRUE (lfrender::Near (paint (true, false).getPixelAt (0, c.height / 2), juce::Colour (0xFFFFBC00))) << c.name;
        // The down state is read at (3, 3), inside the ring, so this checks the fill and not the
        // accent border.
        EXPECT_TRUE (lfrender::Near (paint (true, true).getPixelAt (3, 3), juce::Colour (style.fillDown1), 40)) << c.name;
    }
}

TEST (BuiltInWidgetSkin, SplittersOfTheLibrarianAndTheExchangeDialog)
{
    BuiltInLook skin;
    ASSERT_TRUE (skin.Loaded());
    auto* librarian = FindSkinWidget (skin.store, "Rackhold-Dialog", "windowSplitter");
    ASSERT_NE (librarian, nullptr);
    EXPECT_EQ (librarian->getIntAttribute ("width"), 13);
    EXPECT_TRUE (librarian->getBoolAttribute ("vertical"));
    EXPECT_EQ (librarian->getIntAttribute ("centerStripeWidth"), 11);
    EXPECT_EQ (librarian->getIntAttribute ("centerDotWidth"), 2);
    EXPECT_EQ (librarian->getIntAttribute ("centerDotHeight"), 24);
    EXPECT_EQ (ParseSkinColour (librarian->getStringAttribute ("clrBackground")), 0xFF363636u);
    EXPECT_EQ (ParseSkinColour (librarian->getStringAttribute ("clrCenterStripe")), 0xFF363636u);
    EXPECT_EQ (ParseSkinColour (librarian->getStringAttribute ("clrCenterDot")), 0xFF6E6E6Eu);
    EXPECT_EQ (ParseSkinColour (librarian->getStringAttribute ("clrCenterDotOver")), 0xFFA6A6A6u);
    EXPECT_DOUBLE_EQ (librarian->getDoubleAttribute ("defaultPosition"), 0.28);
    // A missing attribute would read as 0, false or empty text, so hasAttribute is needed to tell
    // absent from zero.
    EXPECT_FALSE (librarian->hasAttribute ("windowBounds")); // the librarian sets the track

    auto* exchange = FindSkinWidget (skin.store, "SharewellDlg", "windowSplitter");
    ASSERT_NE (exchange, nullptr);
    const auto track = ParseSkinRectangle (exchange->getStringAttribute ("windowBounds"));
    EXPECT_EQ (track, juce::Rectangle<int> (9, 162, 1007, 479));
    EXPECT_FALSE (exchange->getBoolAttribute ("vertical"));
    EXPECT_FALSE (exchange->hasAttribute ("clrCenterDotOver"));
    EXPECT_EQ (ParseSkinColour (exchange->getStringAttribute ("clrCenterDot")), 0xFFD5D5D5u);

    // Placed as the dialog places it, the bar moves up and down within the track.
    VEXLWindowSplitter splitter;
    splitter.SetHorizontal (exchange->getBoolAttribute ("vertical"));
    splitter.setBounds (track.getX(), track.getY(), exchange->getIntAttribute ("width"), exchange->getIntAttribute ("height"));
    splitter.SetDragLimits (track);
    splitter.SetDefaultPosition (exchange->getDoubleAttribute ("defaultPosition"));
    // Limits, size and default must be set before this call, as the result depends on them. A
    // request of 2.0 ends at the default, not at the far end of the track: 0.65 of 474 is 308.1,
    // kept as 308 whole pixels below the track's top, so y is 470 while x stays at 9.
    splitter.SetPosition (false, 2.0);
    EXPECT_EQ (splitter.getPosition(), juce::Point<int> (9, 162 + 308)); // 0.65 of 474
}
