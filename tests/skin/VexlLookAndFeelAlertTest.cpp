#include "support/OffscreenRendering.h"
#include "skin/LookAndFeelSkins.h"

#include <gtest/gtest.h>

#include <optional>

using lfrender::Near;

namespace
{
/** The smallest rectangle holding every pixel of the area within `tolerance` of the colour. */
juce::Rectangle<int> BoundsOf (const juce::Image& image, juce::Rectangle<int> area, juce::Colour colour, int tolerance,
                               int& count)
{
    count = 0;
    int left = area.getRight(), top = area.getBottom(), right = area.getX(), bottom = area.getY();
    for (int y = area.getY(); y < area.getBottom(); ++y)
        for (int x = area.getX(); x < area.getRight(); ++x)
            if (Near (image.getPixelAt (x, y), colour, tolerance))
            {
                ++count;
                left = juce::jmin (left, x);
                top = juce::jmin (top, y);
                right = juce::jmax (right, x + 1);
                bottom = juce::jmax (bottom, y + 1);
            }
    return count == 0 ? juce::Rectangle<int>() : juce::Rectangle<int> (left, top, right - left, bottom - top);
}

struct AlertPicture
{
    juce::Image image;
    juce::Rectangle<int> button;
};

/** The alert as the application shows it; with a marker colour its title and text are
    laid out in that colour, which neither icon has. */
AlertPicture RenderAlert (VexlLookAndFeel& lf, juce::MessageBoxIconType type, std::optional<juce::Colour> marker = {})
{
    AlertPicture picture;
    juce::AlertWindow alert ("Incompatible Firmware Version",
                             "Rigwright III requires Vortane III firmware version 3.02 or later.\n"
                             "Please update the connected device.",
                             type);
    alert.setLookAndFeel (&lf);
    if (marker)
        alert.setColour (juce::AlertWindow::textColourId, *marker);
    alert.addButton ("OK", 1); // lays the text out again, in the colour of now
    for (auto* child : alert.getChildren())
        if (dynamic_cast<juce::Button*> (child) != nullptr)
            picture.button = child->getBounds();
    picture.image = lfrender::Render (alert);
    alert.setLookAndFeel (nullptr);
    return picture;
}
} // namespace

TEST (VexlLookAndFeelAlert, IconGoesInTheColumnLeftOfTheTextAtItsOwnSize)
{
    struct Case { int w, h, yOffset; juce::Rectangle<int> expected; };
    const Case cases[] = {
        { 48, 48, 10, { 26, 20, 48, 48 } },
        { 24, 24, 0, { 38, 10, 24, 24 } },
        { 80, 30, 3, { 10, 13, 80, 30 } },
        { 160, 80, 5, { 10, 15, 80, 40 } }, // wider than the column: shrunk to it
        { 0, 0, 0, { 50, 10, 0, 0 } },
    };
    for (const auto& c : cases)
        EXPECT_EQ (VexlLookAndFeel::AlertIconBounds ({ 10, 10, 300, 100 }, c.w, c.h, c.yOffset), c.expected)
            << c.w << "x" << c.h;
}

// Issue 46: the icon was drawn over the alert's title and text.
TEST (VexlLookAndFeelAlert, IconIsDrawnBesideTheTitleAndTextNotOverThem)
{
    if (! lfrender::HasDisplay())
        GTEST_SKIP() << "alert windows need a display (scripts/test runs under Xvfb)";

    BuiltInLook skin;
    ASSERT_TRUE (skin.Loaded());
    auto& lf = skin.look;
    const juce::Colour marker (0xffff00ff);

    struct Case { juce::MessageBoxIconType type; const char* name; juce::Colour icon; };
    const Case cases[] = {
        { juce::MessageBoxIconType::WarningIcon, "warning", juce::Colour (0xffffbc00) }, // the skin's warning.png
        { juce::MessageBoxIconType::QuestionIcon, "question", juce::Colour (0xff1e88e5) }, // question.png
        // No skin image: a sign in the outline colour.
        { juce::MessageBoxIconType::InfoIcon, "info", lf.findColour (juce::AlertWindow::outlineColourId) },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        lfrender::KeepForALook (RenderAlert (lf, c.type).image, juce::String ("alert_") + c.name + ".png");

        const auto picture = RenderAlert (lf, c.type, marker);
        ASSERT_FALSE (picture.button.isEmpty());
        // Inside the outline (the skin's border is the warning icon's amber) and above the button.
        const auto body = picture.image.getBounds().reduced (2).withBottom (picture.button.getY());
        int iconPixels = 0, textPixels = 0;
        const auto icon = BoundsOf (picture.image, body, c.icon, 24, iconPixels);
        const auto words = BoundsOf (picture.image, body, marker, 40, textPixels);
        ASSERT_GT (iconPixels, 300) << "the icon is drawn";
        ASSERT_GT (textPixels, 100) << "the title and text are drawn";
        EXPECT_LE (icon.getRight(), words.getX()) << icon.toString() << " / " << words.toString();
        EXPECT_LE (icon.getWidth(), 48);
        EXPECT_LE (icon.getHeight(), 48);
        EXPECT_GE (icon.getY(), words.getY()) << "level with the title";
    }
}
