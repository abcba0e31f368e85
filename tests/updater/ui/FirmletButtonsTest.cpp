/*
 * Draws the skinned buttons and the update notice offscreen and compares their bounds, pixels and
 * clicks with the skin attributes they were made from. Built turns an attribute string into an XML
 * element and passes it to the button factory, and Paint puts a button into a given state and
 * returns its image. The notice gets its mouse events by direct calls, and NoticeRig places it in
 * a larger parent because its glow is painted outside its own bounds.
 */
#include "updater/ui/FirmletButtons.h"
#include "updater/ui/firmletUpdateNotice.h"

#include "support/FirmletSheetRig.h"
#include "support/MouseEvents.h"
#include "support/OffscreenRendering.h"

#include <gtest/gtest.h>

namespace
{
// Opaque colours with a single full channel, so a pixel of the plain face can be compared exactly
// and any overlay shows up in another value.
const juce::Colour kGreen (0xff00ff00), kRed (0xffff0000);

struct Built
{
    FirmletTestSkin skin;
    std::unique_ptr<juce::XmlElement> element;

    // The element is a member, so it stays alive until the next call replaces it. The skin belongs
    // to the same object, which has to outlive the buttons made from it.
    std::unique_ptr<RectTextButton> Button (const juce::String& attributes)
    {
        element = juce::parseXML ("<Widget " + attributes + "/>");
        return CreateFirmletButton (&skin.store, element.get());
    }
};

// Sets the state directly, so a hover or pressed look can be drawn without a mouse or a visible
// window.
juce::Image Paint (juce::Button& b, juce::Button::ButtonState state)
{
    b.setState (state);
    return lfrender::Render (b);
}
} // namespace

TEST (FirmletButton, SkinBoundsGiveTheFaceWithAShadowAround)
{
    Built built;
    ASSERT_TRUE (built.skin.loaded);
    auto b = built.Button ("bounds=\"10,20,100,30\" clrBtnFace=\"ff00ff00\"");
    // The component is 3 pixels larger than the face on every side to make room for the shadow: 10
    // - 3 = 7, 20 - 3 = 17, 100 + 6 = 106 and 30 + 6 = 36.
    EXPECT_EQ (b->getBounds(), juce::Rectangle<int> (7, 17, 106, 36));

    const auto image = Paint (*b, juce::Button::buttonNormal);
    // The face fills (3, 3, 100, 30); bands of 0.11 x 30 = 3 pixels lie at its top and bottom.
    EXPECT_EQ (image.getPixelAt (3, 18), kGreen);
    EXPECT_EQ (image.getPixelAt (102, 18), kGreen);
    EXPECT_EQ (image.getPixelAt (50, 6), kGreen);
    EXPECT_EQ (image.getPixelAt (50, 29), kGreen);
    // Pure green has no red, so any red here comes from the white band. The top band covers rows 3
    // to 5 and the bottom one rows 30 to 32, which leaves rows 6 to 29 in the plain face colour.
    EXPECT_GT (image.getPixelAt (50, 5).getRed(), 0);                   // white band
    EXPECT_LT (image.getPixelAt (50, 30).getGreen(), kGreen.getGreen()); // dark band
    // The middle frame (black) and the soft shadow outside it.
    EXPECT_TRUE (lfrender::Near (image.getPixelAt (2, 18), juce::Colours::black, 40));
    EXPECT_TRUE (lfrender::Near (image.getPixelAt (0, 18), juce::Colours::black.withAlpha (0.37f), 3));
}

TEST (FirmletButton, BoundsTakeOneSeparatorBetweenNumbers)
{
    Built built;
    // Expected bounds include the 3 pixel margin. "10, 20, 100, 30" is read as 10, 0, 20, 0 and
    // gives 7, -3, 26, 6. Numbers missing at the end count as 0, so "10,20" is 6 by 6. Fractions
    // end up whole: 2.5 - 3 becomes 0, 10.4 + 6 becomes 16 and 10.6 + 6 becomes 17.
    const std::pair<const char*, juce::Rectangle<int>> cases[] = {
        { "10;20 100\t30", { 7, 17, 106, 36 } },
        { "  10,20,100,30", { 7, 17, 106, 36 } },
        // Two separators in a row make an empty number, read as 0: "10", "", "20", "".
        { "10, 20, 100, 30", { 7, -3, 26, 6 } },
        { "10,20", { 7, 17, 6, 6 } },
        { "2.5,2.5,10.4,10.6", { 0, 0, 16, 17 } },
    };
    for (const auto& [bounds, expected] : cases)
        EXPECT_EQ (built.Button (juce::String ("bounds=\"") + bounds + "\"")->getBounds(), expected) << bounds;
}

TEST (FirmletButton, WithoutAFaceColourOnlyShadowBandsAndFrameShow)
{
    Built built;
    auto b = built.Button ("bounds=\"0,0,100,30\"");
    const auto image = Paint (*b, juce::Button::buttonNormal);
    // In the middle of the face only the shadow shows: black at 0.37.
    EXPECT_TRUE (lfrender::Near (image.getPixelAt (50, 18), juce::Colours::black.withAlpha (0.37f), 3));
    EXPECT_EQ (b->GetNumShapes (RectTextButton::LOOK_NORMAL), 5);
    EXPECT_EQ (b->GetNumShapes (RectTextButton::LOOK_OVER), 5);
}

TEST (FirmletButton, APushButtonHasAHeldLookWithoutBands)
{
    Built built;
    auto b = built.Button ("bounds=\"0,0,60,20\" text=\"Send\" clrBtnFace=\"ff00ff00\" clrBtnFaceDown=\"ffff0000\"");
    EXPECT_FALSE (b->getClickingTogglesState());
    // Three shapes instead of the usual five: the two bands are missing while the button is held.
    EXPECT_EQ (b->GetNumShapes (RectTextButton::LOOK_DOWN), 3);
    // A button that does not toggle gets no pressed look, so its shape count is 0.
    EXPECT_EQ (b->GetNumShapes (RectTextButton::LOOK_PRESSED), 0);
    EXPECT_EQ (b->getName(), "Send");
    // Beside the label, whose shadow reaches a few pixels around its text.
    EXPECT_EQ (Paint (*b, juce::Button::buttonDown).getPixelAt (5, 12), kRed);
    EXPECT_EQ (Paint (*b, juce::Button::buttonNormal).getPixelAt (5, 12), kGreen);
}

TEST (FirmletButton, ABasicToggleHasDownDownHoverAndPressedLooks)
{
    Built built;
    auto b = built.Button ("bounds=\"0,0,60,20\" toggleType=\"basic\" clrBtnFaceDown=\"ffff0000\""
                           " clrBtnFaceDownOver=\"ff00ff00\" clrBtnFacePressed=\"ff0000ff\"");
    ASSERT_TRUE (b->getClickingTogglesState());
    EXPECT_EQ (b->GetNumShapes (RectTextButton::LOOK_DOWN), 5);
    EXPECT_EQ (b->GetNumShapes (RectTextButton::LOOK_DOWN_OVER), 5);
    EXPECT_EQ (b->GetNumShapes (RectTextButton::LOOK_PRESSED), 3);

    // The toggle state and the mouse state together choose the look. Switched on, the button shows
    // the down look at rest, the down-over look under the mouse and the pressed look while held.
    b->setToggleState (true, juce::dontSendNotification);
    EXPECT_EQ (Paint (*b, juce::Button::buttonNormal).getPixelAt (30, 12), kRed);
    EXPECT_EQ (Paint (*b, juce::Button::buttonOver).getPixelAt (30, 12), kGreen);
    EXPECT_EQ (Paint (*b, juce::Button::buttonDown).getPixelAt (30, 12), juce::Colour (0xff0000ff));
}

TEST (FirmletButton, DisabledButtonsAreDimmedAsAWhole)
{
    Built built;
    auto b = built.Button ("bounds=\"0,0,60,20\"");
    b->setEnabled (false);
    // The nearest 8-bit step to 0.35 is 89 / 255, about 0.349, so an exact comparison would fail.
    EXPECT_NEAR (b->getAlpha(), 0.35f, 0.005f); // kept in 8 bits
    b->setEnabled (true);
    EXPECT_FLOAT_EQ (b->getAlpha(), 1.0f);
}

TEST (FirmletButton, WithoutSkinItIsAnEmptyButton)
{
    auto b = CreateFirmletButton (nullptr, nullptr);
    ASSERT_NE (b, nullptr);
    // Without an element the bounds are read as zeros, and the shadow margin alone gives -3, -3,
    // 6, 6.
    EXPECT_EQ (b->getBounds(), juce::Rectangle<int> (-3, -3, 6, 6));
    EXPECT_FALSE (b->getClickingTogglesState());
}

TEST (FirmletLinkButton, ItsHitMarginReachesAboveAndBelowTheImage)
{
    FirmletTestSkin skin;
    auto element = juce::parseXML ("<Widget name=\"manual\" image=\"svg/chevron.svg\" color=\"ff1d1d1d\""
                                   " colorOver=\"ffff0000\" hitMargin=\"4\" bounds=\"5,10,44,20\""
                                   " accessibilityLabel=\"User manual\"/>");
    auto b = CreateFirmletLinkButton (&skin.store, element.get());
    ASSERT_NE (b, nullptr);
    // The margin of 4 is added above and below but not at the sides: y is 10 - 4 = 6 and the
    // height is 20 + 8 = 28, while x and width stay as given.
    EXPECT_EQ (b->getBounds(), juce::Rectangle<int> (5, 6, 44, 28));
    EXPECT_EQ (b->getTitle(), "User manual");
    EXPECT_EQ (b->getMouseCursor(), juce::MouseCursor (juce::MouseCursor::PointingHandCursor));

    // The chevron's top edge spans its width: drawn 20 high from 4 pixels down.
    const auto normal = Paint (*b, juce::Button::buttonNormal);
    // Row 2 lies in the upper margin and row 26 in the lower one. Both belong to the clickable
    // area but must stay transparent; the image fills rows 4 to 23.
    EXPECT_EQ (normal.getPixelAt (22, 2).getAlpha(), 0);
    EXPECT_EQ (normal.getPixelAt (22, 5), juce::Colour (0xff1d1d1d));
    EXPECT_EQ (normal.getPixelAt (22, 26).getAlpha(), 0);
    EXPECT_EQ (Paint (*b, juce::Button::buttonOver).getPixelAt (22, 5), kRed);

    // Here a missing store or element gives no button at all, unlike CreateFirmletButton, which
    // returns an empty one. Callers have to check for null.
    EXPECT_EQ (CreateFirmletLinkButton (nullptr, element.get()), nullptr);
    EXPECT_EQ (CreateFirmletLinkButton (&skin.store, nullptr), nullptr);
}

TEST (FirmletTitleBarButton, DrawsItsImageAtTheOpacityOfItsState)
{
    FirmletTestSkin skin;
    // The three opacities are for the normal, hover and pressed states, in this order.
    firmletTitleBarButton b ("Close", skin.store.GetDrawable ("svg/chevron.svg", false), 0.4f, 0.6f, 1.0f);
    b.setSize (22, 12);
    EXPECT_EQ (b.getTooltip(), "Close");
    EXPECT_NEAR (Paint (b, juce::Button::buttonNormal).getPixelAt (11, 1).getFloatAlpha(), 0.4f, 0.01f);
    EXPECT_NEAR (Paint (b, juce::Button::buttonOver).getPixelAt (11, 1).getFloatAlpha(), 0.6f, 0.01f);
    EXPECT_NEAR (Paint (b, juce::Button::buttonDown).getPixelAt (11, 1).getFloatAlpha(), 1.0f, 0.01f);
}

namespace
{
struct NoticeRig
{
    NoticeRig()
    {
        parent.setSize (200, 100);
        parent.addAndMakeVisible (notice);
        notice.setBounds (50, 30, 100, 40);
        notice.onClick = [this] { ++clicks; };
    }
    juce::Component parent;
    firmletUpdateNotice notice;
    int clicks = 0;

    // Paints the glow into an image the size of the parent and counts the pixels in rows 0 to 29.
    // The notice starts at row 30, so whatever is counted lies outside it.
    int GlowPixels()
    {
        auto image = lfrender::Blank (200, 100);
        juce::Graphics g (image);
        notice.PaintGlow (g);
        return lfrender::CountPainted (image, { 0, 0, 200, 30 });
    }
};
} // namespace

TEST (FirmletUpdateNotice, ClicksOnlyForAPressAndReleaseInside)
{
    NoticeRig rig;
    struct CASE
    {
        bool press;
        float releaseX, releaseY;
        int clicks;
    };
    // The notice is 100 by 40, and its right and bottom edges are already outside: releasing at 0,
    // 0 clicks, but at x = 100 or y = 40 it does not. The last case releases without a press and
    // must not click either.
    const CASE cases[] = {
        { true, 10, 10, 1 }, { true, 0, 0, 1 }, { true, 100, 10, 0 }, { true, 10, 40, 0 }, { true, -1, 10, 0 }, { false, 10, 10, 0 },
    };
    for (const auto& c : cases)
    {
        rig.clicks = 0;
        if (c.press)
            rig.notice.mouseDown (mouse::At (rig.notice, 10, 10));
        rig.notice.mouseUp (mouse::At (rig.notice, c.releaseX, c.releaseY));
        EXPECT_EQ (rig.clicks, c.clicks) << "release at " << c.releaseX << ", " << c.releaseY;
    }
}

TEST (FirmletUpdateNotice, ADoneNoticeStillClicksWithTheArrowAndNoGlow)
{
    NoticeRig rig;
    rig.notice.mouseDown (mouse::At (rig.notice, 10, 10));
    // Measured between press and release, since it is the pressed notice that has to glow here.
    EXPECT_GT (rig.GlowPixels(), 0);
    rig.notice.mouseUp (mouse::At (rig.notice, 10, 10));
    EXPECT_EQ (rig.notice.getMouseCursor(), juce::MouseCursor (juce::MouseCursor::PointingHandCursor));

    rig.notice.SetDone (true);
    EXPECT_EQ (rig.notice.getMouseCursor(), juce::MouseCursor (juce::MouseCursor::NormalCursor));
    rig.notice.mouseDown (mouse::At (rig.notice, 10, 10));
    EXPECT_EQ (rig.GlowPixels(), 0);
    rig.notice.mouseUp (mouse::At (rig.notice, 10, 10));
    // One click from before SetDone and one from after: a done notice loses its hand cursor and
    // glow but still reacts.
    EXPECT_EQ (rig.clicks, 2);
}

TEST (FirmletUpdateNotice, TakesItsLookFromTheSkin)
{
    FirmletTestSkin skin;
    firmletUpdateNotice notice;
    auto element = juce::parseXML ("<Widget bounds=\"1,2,80,30\" fillColor=\"ff00ff00\" fillColorDown=\"ffff0000\""
                                   " borderColorDone=\"ff0000ff\" radius=\"0\"/>");
    notice.ApplySkin (&skin.store, element.get());
    EXPECT_EQ (notice.getBounds(), juce::Rectangle<int> (1, 2, 80, 30));
    EXPECT_EQ (lfrender::Render (notice).getPixelAt (40, 15), kGreen);
    notice.mouseDown (mouse::At (notice, 5, 5));
    EXPECT_EQ (lfrender::Render (notice).getPixelAt (40, 15), kRed);
    notice.mouseUp (mouse::At (notice, 5, 5));
    notice.SetDone (true);
    // Being done changes the border and not the fill: row 0 takes borderColorDone while the centre
    // keeps fillColor.
    const auto done = lfrender::Render (notice);
    EXPECT_EQ (done.getPixelAt (40, 15), kGreen);
    EXPECT_EQ (done.getPixelAt (40, 0), juce::Colour (0xff0000ff));

    // Without store or element nothing changes.
    notice.ApplySkin (nullptr, element.get());
    notice.ApplySkin (&skin.store, nullptr);
    EXPECT_EQ (notice.getBounds(), juce::Rectangle<int> (1, 2, 80, 30));
}
