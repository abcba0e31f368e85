#include "widgets/GenericDialogContent.h"

#include "support/DispatchUntil.h"
#include "support/OffscreenRendering.h"
#include "widgets/VEXLToggleButton.h"

#include <gtest/gtest.h>

namespace
{
constexpr juce::uint32 kBackground = 0xff203040;

GENERIC_DIALOG_SKIN Skin()
{
    GENERIC_DIALOG_SKIN s;
    s.loaded = true;
    s.textFont = juce::Font (14.0f);
    s.textFontSize = 14.0f;
    s.textFontColor = 0xffffffff;
    s.backgroundColor = kBackground;
    s.yOffsetImage = 10;
    s.iconWarning = lfrender::Solid (juce::Colours::yellow, 32, 40);
    s.iconStop = lfrender::Solid (juce::Colours::red, 20, 20);
    s.logo = lfrender::Solid (juce::Colours::lime, 100, 30);
    s.logoBounds = { 0, 0, 100, 30 };
    s.buttonImageUp = lfrender::Solid (juce::Colours::grey, 80, 24);
    s.buttonImageDown = lfrender::Solid (juce::Colours::darkgrey, 80, 24);
    s.labelFont = juce::Font (12.0f);
    s.labelFontSize = 12.0f;
    s.labelTextJustify = juce::Justification::centred;
    return s;
}

/** A dialog window that is never shown: counts what would close it. */
struct CountingWindow : juce::DocumentWindow
{
    CountingWindow() : juce::DocumentWindow ("t", juce::Colours::black, 0, false) {}
    void closeButtonPressed() override { ++closes; }
    int closes = 0;
};

/** Offers the key to the component and then to its parents, as a window does. */
void Press (juce::Component& focused, const juce::KeyPress& key)
{
    for (auto* c = &focused; c != nullptr; c = c->getParentComponent())
        if (c->keyPressed (key))
            return;
}
} // namespace

TEST (GenericDialogContent, MessageHeightCountsLinesPlusTwoInFontSizes)
{
    struct Case
    {
        const char* message;
        int height;
    };
    const Case cases[] = { { "", 28 }, { "one", 42 }, { "one\ntwo\nthree", 70 }, { "one\n", 56 } };
    for (const auto& c : cases)
    {
        GenericDialogContent body (Skin());
        body.SetMessage (c.message);
        EXPECT_EQ (body.GetMessageRect().getHeight(), c.height) << c.message;
        EXPECT_EQ (body.getWidth(), 390) << c.message;
        EXPECT_EQ (body.GetMessageRect().getY(), 10);
        EXPECT_EQ (body.GetButtonRect(), juce::Rectangle<int> (155, 10 + c.height, 80, 24)) << c.message;
        EXPECT_EQ (body.getHeight(), 10 + c.height + 24 + 10) << c.message;
    }
}

TEST (GenericDialogContent, AnIconIndentsTheMessageOnBothSides)
{
    GenericDialogContent body (Skin());
    body.SetMessage ("careful");
    body.SetIcon (GenericDialogContent::ICON_WARNING);
    EXPECT_EQ (body.GetMessageRect().getX(), 32);
    EXPECT_EQ (body.GetMessageRect().getWidth(), body.getWidth() - 64);
    EXPECT_EQ (body.GetIconRect(), juce::Rectangle<int> (0, 0, 32, 40));
    const auto image = lfrender::Render (body);
    EXPECT_TRUE (lfrender::Near (image.getPixelAt (16, 30), juce::Colours::yellow)) << "drawn below the top margin";
    EXPECT_TRUE (lfrender::Near (image.getPixelAt (16, 5), juce::Colour (kBackground)));

    for (int kind : { 0, 7, -1 })
    {
        body.SetIcon (kind);
        EXPECT_EQ (body.GetMessageRect().getX(), 0) << kind;
        EXPECT_TRUE (body.GetIconRect().isEmpty()) << kind;
    }
}

TEST (GenericDialogContent, WithTheLogoTheMessageSpansTheWidthUnderIt)
{
    GenericDialogContent body (Skin());
    body.SetMessage ("hello");
    body.SetIcon (GenericDialogContent::ICON_WARNING);
    body.SetShowLogo (true);
    EXPECT_EQ (body.GetLogoRect(), juce::Rectangle<int> (145, 10, 100, 30));
    EXPECT_EQ (body.GetMessageRect(), juce::Rectangle<int> (0, 40, 390, 42));
    const auto image = lfrender::Render (body);
    EXPECT_TRUE (lfrender::Near (image.getPixelAt (195, 25), juce::Colours::lime));
    EXPECT_TRUE (lfrender::Near (image.getPixelAt (8, 45), juce::Colours::yellow)) << "the icon stays at the top left";
}

TEST (GenericDialogContent, AnEmptyLinkLeavesNoGap)
{
    GenericDialogContent body (Skin());
    body.SetMessage ("one");
    body.SetButton ("", "https://example.invalid/");
    const int buttonY = body.GetButtonRect().getY();
    EXPECT_EQ (buttonY, 10 + 42);
    EXPECT_TRUE (body.GetLinkRect().isEmpty());

    body.SetButton ("Read more", "https://example.invalid/");
    ASSERT_NE (body.GetLinkButton(), nullptr);
    EXPECT_TRUE (body.GetLinkButton()->isVisible());
    EXPECT_EQ (body.GetLinkButton()->getName(), "Read more");
    const auto link = body.GetLinkRect();
    EXPECT_EQ (link.getY(), buttonY);
    EXPECT_EQ (link.getHeight(), 17) << "14 x 1.25, truncated";
    EXPECT_GT (link.getWidth(), 0);
    EXPECT_NEAR (link.getCentreX(), 195, 1);
    EXPECT_EQ (body.GetButtonRect().getY(), buttonY + 17 + 14);

    body.SetButton ("", {});
    EXPECT_FALSE (body.GetLinkButton()->isVisible());
    EXPECT_EQ (body.GetButtonRect().getY(), buttonY);
}

TEST (GenericDialogContent, NeverBecomesNarrower)
{
    GenericDialogContent body (Skin());
    const auto wide = juce::String::repeatedString ("wide ", 40);
    body.SetMessage (wide);
    const int grown = body.getWidth();
    EXPECT_GT (grown, 390);
    EXPECT_NEAR (grown, (int) std::ceil (juce::Font (14.0f).getStringWidthFloat (wide)) + 10, 1);
    body.SetMessage ("short");
    EXPECT_EQ (body.getWidth(), grown);
    EXPECT_NEAR (body.GetButtonRect().getCentreX(), grown / 2, 1);
}

TEST (GenericDialogContent, UnskinnedItIsAPlainGreyBody)
{
    GenericDialogContent body (GENERIC_DIALOG_SKIN {});
    body.SetMessage ("not drawn");
    body.SetIcon (GenericDialogContent::ICON_STOP);
    body.SetShowLogo (true);
    body.SetButton ("link", "https://example.invalid/");
    body.SetToggleText ("OK");
    EXPECT_EQ (body.getBounds(), juce::Rectangle<int> (0, 0, 390, 245));
    EXPECT_EQ (body.getNumChildComponents(), 0);
    EXPECT_TRUE (body.GetMessageRect().isEmpty());
    const auto image = lfrender::Render (body);
    EXPECT_EQ (lfrender::CountNear (image, image.getBounds(), juce::Colour (0xff828384)), 390 * 245);
    EXPECT_TRUE (body.isOpaque());
    EXPECT_TRUE (body.getWantsKeyboardFocus());
}

TEST (GenericDialogContent, SpaceReturnAndEscapeCloseTheWindowAroundIt)
{
    CountingWindow window;
    GenericDialogContent body (Skin());
    body.SetToggleText ("Done");
    window.setContentNonOwned (&body, true);
    auto& button = *body.GetCloseButton();
    EXPECT_EQ (button.GetName(), "Done");

    Press (button, juce::KeyPress (juce::KeyPress::spaceKey));
    EXPECT_EQ (window.closes, 1) << "the button leaves space to the body";
    EXPECT_FALSE (button.GetToggleState());

    Press (button, juce::KeyPress (juce::KeyPress::returnKey));
    EXPECT_TRUE (button.GetToggleState()) << "return switches the button";
    EXPECT_TRUE (DispatchUntil ([&] { return window.closes == 2; })) << "and its change closes the window";

    Press (body, juce::KeyPress (juce::KeyPress::escapeKey));
    EXPECT_EQ (window.closes, 3);
    EXPECT_FALSE (body.keyPressed (juce::KeyPress ('a')));
    EXPECT_EQ (window.closes, 3);

    window.clearContentComponent();
}

TEST (GenericDialogContent, KeysAreConsumedWithoutAWindow)
{
    GenericDialogContent body (Skin());
    EXPECT_TRUE (body.keyPressed (juce::KeyPress (juce::KeyPress::escapeKey)));
    EXPECT_TRUE (body.keyPressed (juce::KeyPress (juce::KeyPress::spaceKey)));
}
