/*
 * Exercises an about box overlay in a 1280 by 932 design space, from the rows of device facts it
 * derives to the pixels it paints and the input that closes it. Apart from the version table, the
 * tests hand an ABOUT_INFO to SetInfo, which rebuilds rows and layout and shows the box again,
 * then read the result through getters or an offscreen image. One box often takes several infos in
 * turn, so later steps also show that the earlier layout is replaced.
 */
#include "widgets/AboutBoxOverlay.h"

#include "support/MouseEvents.h"
#include "support/OffscreenRendering.h"

#include <gtest/gtest.h>

namespace
{
// Gives the texts of a full panel without a device. An empty secondText or linkText makes the box
// leave out that line, so the layout tests can measure what each one adds.
ABOUT_INFO Info (bool secondText = true, bool link = true)
{
    ABOUT_INFO info;
    info.name = "Rigwright III";
    info.versionText = "Version 1.15.07";
    info.secondText = secondText ? "second" : "";
    info.footerText = "rights";
    info.linkText = link ? "For updates please visit example" : "";
    info.linkUrl = link ? "https://example.invalid/editor" : "";
    return info;
}

struct Line
{
    const char* label;
    const char* value;
};

void ExpectLines (const AboutBoxOverlay& box, std::initializer_list<Line> expected)
{
    // ASSERT_EQ leaves only this helper, not the calling test, and keeps the loop from indexing
    // past the end when the counts differ.
    ASSERT_EQ ((size_t) box.GetLines().size(), expected.size());
    int i = 0;
    for (const auto& line : expected)
    {
        EXPECT_EQ (box.GetLines()[i].label, line.label) << i;
        EXPECT_EQ (box.GetLines()[i].value, line.value) << i;
        ++i;
    }
}
} // namespace

TEST (AboutBoxOverlay, WithoutADeviceEveryFactIsDashed)
{
    AboutBoxOverlay box (1280, 932);
    EXPECT_FALSE (box.isVisible()) << "hidden until filled";
    box.SetInfo (Info());
    EXPECT_TRUE (box.isVisible());
    ExpectLines (box, { { "Device", "None" }, { "Firmware", "--" }, { "USB Firmware", "--" }, { "FPGA", "--" } });

    auto info = Info();
    // Without a device, unknown facts stay as dashed rows, so it takes these flags to bring four
    // rows down to two.
    info.showFpga = info.showUsbFirmware = false;
    box.SetInfo (info);
    ExpectLines (box, { { "Device", "None" }, { "Firmware", "--" } });
}

// The mask strips flag bits from major, bit 0x40 marks a beta, and minor is padded to two digits.
// Thus 0x5c with mask 0x40 leaves 0x1c, which is 28, and minor 7 makes it 28.07 beta. Dashes need
// both numbers to be zero after masking, so 0 and 9 still give 0.09.
TEST (AboutBoxOverlay, VersionsMaskTheirBitsAndMarkBetas)
{
    struct Case
    {
        uint32_t major, minor, mask;
        const char* text;
    };
    const Case cases[] = {
        { 0x5c, 7, 0x40, "28.07 beta" },
        { 0x21, 20, 0x60, "1.20" },      // bit 0x20 masked, not a beta
        { 0x41, 5, 0x60, "1.05 beta" },
        { 3, 2, 0x40, "3.02" },
        { 0, 0, 0x40, "--" },
        { 0x40, 0, 0x40, "--" },          // a beta bit alone is no version
        { 0, 9, 0x40, "0.09" },
    };
    for (const auto& c : cases)
        EXPECT_EQ (AboutBoxOverlay::FormatVersion (c.major, c.minor, c.mask), c.text) << c.major << "." << c.minor;
}

TEST (AboutBoxOverlay, ADeviceShowsItsFactsAndLeavesOutTheEmptyOnes)
{
    AboutBoxOverlay box (1280, 932);
    auto info = Info();
    info.devicePresent = true;
    info.deviceName = "Vortane III";
    info.device.major = 0x5c;
    info.device.minor = 7;
    info.device.extra1 = 12;   // FPGA
    info.device.extra2 = 0x41; // USB major
    info.device.extra3 = 5;
    box.SetInfo (info);
    ExpectLines (box, { { "Device", "Vortane III" }, { "Firmware", "28.07 beta" }, { "USB Firmware", "1.05 beta" },
                        { "FPGA", "12" } });

    info.firmwareText = "28.07 - beta";
    box.SetInfo (info);
    EXPECT_EQ (box.GetLines()[1].value, "28.07 - beta") << "the given text wins";

    // devicePresent stays true, so the empty facts are dropped instead of dashed. The Device row
    // remains even without a name and then says None.
    info.firmwareText = {};
    info.device = {};
    info.deviceName = {};
    box.SetInfo (info);
    ExpectLines (box, { { "Device", "None" } });
}

TEST (AboutBoxOverlay, PanelGrowsWithItsRowsAndStaysCentred)
{
    AboutBoxOverlay box (1280, 932);
    box.SetInfo (Info (true, true));
    const auto full = box.GetPanelBounds();
    // 84 + 4 rows of 26 + 92 + 44 for the link, and 52 round it.
    EXPECT_EQ (full, juce::Rectangle<int> (400, (932 - 376) / 2, 480, 376));
    // The panel spans y 278 to 654 and ends at x 880. The button stops 28 short of that right edge
    // and 24 above the bottom, which puts its top at 594.
    EXPECT_EQ (box.GetOkButton().getBounds(), juce::Rectangle<int> (752, full.getBottom() - 24 - 36, 100, 36));
    EXPECT_TRUE (box.GetLink().isVisible());
    EXPECT_EQ (box.GetLink().getHeight(), 20);
    EXPECT_EQ (box.GetLink().getBounds().getCentreX(), 400 + 28 + 212);

    box.SetInfo (Info (false, true));
    EXPECT_EQ (box.GetPanelBounds().getHeight(), full.getHeight() - 20) << "no second line";
    box.SetInfo (Info (true, false));
    EXPECT_EQ (box.GetPanelBounds().getHeight(), full.getHeight() - 26) << "no link";
    EXPECT_FALSE (box.GetLink().isVisible());
    EXPECT_EQ (box.GetOkButton().getBottom(), box.GetPanelBounds().getBottom() - 24);
}

TEST (AboutBoxOverlay, LogoTakesItsScaledHeightRoundedToEven)
{
    AboutBoxOverlay box (1280, 932);
    auto info = Info();
    info.logo = lfrender::Solid (juce::Colours::white, 5, 7);
    // Halves go to the even neighbour, so 2.5 becomes 2 and 3.5 becomes 4.
    info.logoScale = 0.5f; // 2.5 x 3.5
    box.SetInfo (info);
    EXPECT_EQ (box.GetLogoSize(), juce::Point<int> (2, 4));

    info.logo = lfrender::Solid (juce::Colours::white, 40, 30);
    info.logoScale = 1.0f;
    box.SetInfo (info);
    EXPECT_EQ (box.GetPanelBounds().getHeight(), 376 + 30 + 16) << "the logo row and its gap";
    const auto image = lfrender::Render (box);
    // The image is looked for at the centre of the logo bounds. Taking 4 off each side keeps edge
    // pixels out and leaves 32 by 22, or 704 pixels, of which more than 400 must match.
    const auto logo = box.GetLogoBounds().withSizeKeepingCentre (40, 30);
    EXPECT_GT (lfrender::CountNear (image, logo.reduced (4), juce::Colours::black), 20 * 20) << "white drawn inverted";

    info.invertLogo = 0;
    box.SetInfo (info);
    EXPECT_GT (lfrender::CountNear (lfrender::Render (box), logo.reduced (4), juce::Colours::white), 20 * 20);

    info.logoScale = 0.0f;
    box.SetInfo (info);
    EXPECT_EQ (box.GetPanelBounds().getHeight(), 376) << "scale 0 hides the logo";
}

TEST (AboutBoxOverlay, DrawsVeilPanelBoxAndButtonInTheirColours)
{
    AboutBoxOverlay box (1280, 932);
    box.SetInfo (Info());
    const auto image = lfrender::Render (box);
    const auto panel = box.GetPanelBounds();
    auto at = [&image] (int x, int y) { return image.getPixelAt (x, y); };

    EXPECT_TRUE (lfrender::Near (at (20, 20), juce::Colour (0x8c000000))) << "the veil";
    EXPECT_TRUE (lfrender::Near (at (panel.getX() + 10, panel.getCentreY()), juce::Colour (0xff191919))) << "the panel";
    EXPECT_TRUE (lfrender::Near (at (panel.getX(), panel.getCentreY()), juce::Colour (0xff555555), 40)) << "its outline";
    // The device box: rows start 8 below its top, so its top strip is plain.
    const int boxTop = panel.getY() + 24 + 20 + 16 + 24 + 20 + 16;
    // The offsets add up to 120, so with the panel at y 278 the box starts at 398 and the sample
    // lies at 401, above the first row at 406.
    EXPECT_TRUE (lfrender::Near (at (panel.getX() + 250, boxTop + 3), juce::Colour (0xff1f1f1f)));
    const auto ok = box.GetOkButton().getBounds();
    EXPECT_TRUE (lfrender::Near (at (ok.getX() + 8, ok.getCentreY()), juce::Colour (0xff0d1b2e)));
    EXPECT_GT (lfrender::CountNear (image, ok, juce::Colour (0xffdbe8f7), 60), 10) << "the OK text";
    // Shadow below the panel: darker than the veil alone.
    EXPECT_GT (at (panel.getCentreX(), panel.getBottom() + 8).getAlpha(), 0x8c);
    lfrender::KeepForALook (image, "about-box.png");
}

TEST (AboutBoxOverlay, EscapeReturnSpaceAndTheVeilCloseItThePanelDoesNot)
{
    AboutBoxOverlay box (1280, 932);
    for (int key : { juce::KeyPress::escapeKey, juce::KeyPress::returnKey, juce::KeyPress::spaceKey })
    {
        box.SetInfo (Info());
        EXPECT_TRUE (box.keyPressed (juce::KeyPress (key))) << key;
        EXPECT_FALSE (box.isVisible()) << key;
    }
    box.SetInfo (Info());
    EXPECT_FALSE (box.keyPressed (juce::KeyPress ('a'))) << "other keys go on up";
    EXPECT_TRUE (box.isVisible());

    const auto panel = box.GetPanelBounds();
    mouse::Press (box, panel.getCentreX(), panel.getCentreY());
    EXPECT_TRUE (box.isVisible()) << "a click on the panel";
    mouse::Press (box, panel.getX() - 5, panel.getY());
    EXPECT_FALSE (box.isVisible()) << "a click on the veil";

    box.SetInfo (Info());
    box.GetOkButton().triggerClick();
    // triggerClick posts a message instead of clicking at once, so the box would still be visible
    // if no messages were dispatched here.
    juce::MessageManager::getInstance()->runDispatchLoopUntil (50);
    EXPECT_FALSE (box.isVisible()) << "OK";
}

TEST (AboutBoxOverlay, HalfScaleKeepsProportionsAndCentre)
{
    juce::Component parent;
    parent.setSize (640, 466);
    AboutBoxOverlay box (1280, 932);
    parent.addChildComponent (box);
    box.SetScaleFactor (true, 0.5);
    box.SetInfo (Info());
    // The scaling is a transform, which getBounds ignores and getBoundsInParent applies.
    EXPECT_EQ (box.getBounds(), juce::Rectangle<int> (0, 0, 1280, 932)) << "design bounds kept";
    EXPECT_EQ (box.getBoundsInParent(), juce::Rectangle<int> (0, 0, 640, 466));

    const auto image = lfrender::Render (parent);
    const auto panel = box.GetPanelBounds();
    // Parent pixels are half the design coordinates: the panel's left edge at 400 lands on 200, so
    // 204 is inside the panel and 194 on the veil.
    EXPECT_TRUE (lfrender::Near (image.getPixelAt (panel.getX() / 2 + 4, panel.getCentreY() / 2), juce::Colour (0xff191919)));
    EXPECT_TRUE (lfrender::Near (image.getPixelAt (panel.getX() / 2 - 6, panel.getCentreY() / 2), juce::Colour (0x8c000000), 20));
    EXPECT_EQ (box.GetPanelBounds().getCentreX(), 640) << "centred in design coordinates";
}
