/*
 * Builds a painted button and a hyperlink button from skin elements, using the built-in skin as
 * the store so that the font paths resolve to real typefaces. Each test reads the attributes back
 * from the component, then checks fallbacks and that a null store or element builds nothing.
 */
#include "widgets/SkinWidgetFactory.h"
#include "widgets/VEXLPaintedButton.h"

#include "skin/LookAndFeelSkins.h"
#include "support/WidgetGestures.h"

#include <gtest/gtest.h>

TEST (SkinWidgetFactory, PaintedButtonTakesColoursFontsAndTheOverSetWhenGiven)
{
    BuiltInLook skin;
    // Loading must have worked before going on, since the creators and the typeface comparison
    // below use this store.
    ASSERT_TRUE (skin.Loaded());
    auto element = gestures::WidgetSkin::Widget (
        "positionX=\"4\" positionY=\"6\" width=\"40\" height=\"20\" labelText=\"Next\" toolTip=\"Go on\""
        " borderNormalColor=\"FF111111\" fillNormalColor1=\"FF222222\" fillDownColor1=\"FF333333\""
        " labelNormalColor=\"FF444444\" labelOverColor=\"FF555555\" labelFont=\"Fonts/Roboto-Regular.ttf\""
        " labelFontSecondary=\"Fonts/Roboto-Bold.ttf\" labelFontSize=\"13\" toggleMode=\"true\"");
    auto button = CreatePaintedButtonFromSkin (&skin.store, element.get(), true);
    ASSERT_NE (button, nullptr);
    EXPECT_EQ (button->getBounds(), juce::Rectangle<int> (4, 6, 40, 20));
    EXPECT_EQ (button->GetName(), "Next");
    EXPECT_EQ (button->getTooltip(), "Go on");
    EXPECT_TRUE (button->getClickingTogglesState());
    EXPECT_TRUE (button->getWantsKeyboardFocus());
    EXPECT_FLOAT_EQ (button->GetLabelFont().getHeight(), 13.0f);

    // ChooseColours takes the pointer-over flag first and the down flag second, and picks a whole
    // set. Each colour in a set falls back to normal on its own: the label changes for over while
    // border and fill stay.
    const auto normal = button->ChooseColours (false, false);
    EXPECT_EQ (normal.border, 0xFF111111u);
    EXPECT_EQ (normal.fill1, 0xFF222222u);
    EXPECT_EQ (normal.label, 0xFF444444u);
    const auto over = button->ChooseColours (true, false);
    EXPECT_EQ (over.label, 0xFF555555u);
    EXPECT_EQ (over.border, 0xFF111111u) << "an over colour the skin leaves out is the normal one";
    EXPECT_EQ (over.fill1, 0xFF222222u);

    button->SelectLabelFont (true);
    // Comparing pointers, not names, shows that the button uses the very typeface object the store
    // returns for that path.
    EXPECT_EQ (button->GetLabelFont().getTypefacePtr().get(), skin.store.GetTypeface ("Fonts/Roboto-Bold.ttf"));

    EXPECT_EQ (CreatePaintedButtonFromSkin (nullptr, element.get(), false), nullptr);
    EXPECT_EQ (CreatePaintedButtonFromSkin (&skin.store, nullptr, false), nullptr);
}

TEST (SkinWidgetFactory, HyperlinkTakesFontColourAndLinkFromItsElement)
{
    BuiltInLook skin;
    ASSERT_TRUE (skin.Loaded());
    // Bounds separated by spaces are read as x, y, width and height.
    auto element = gestures::WidgetSkin::Widget (
        "bounds=\"10 20 120 18\" labelText=\"Release notes\" url=\"file:///tmp/notes.html\""
        " labelFont=\"Fonts/Roboto-Medium.ttf\" labelFontSize=\"14\" labelFontColor=\"FF00CCFF\" labelJustify=\"centredLeft\"");
    auto link = CreateHyperlinkButtonFromSkin (&skin.store, element.get(), "notes");
    ASSERT_NE (link, nullptr);
    EXPECT_EQ (link->getName(), "notes");
    EXPECT_EQ (link->getButtonText(), "Release notes");
    EXPECT_EQ (link->getURL().toString (false), "file:///tmp/notes.html");
    EXPECT_EQ (link->getBounds(), juce::Rectangle<int> (10, 20, 120, 18));
    EXPECT_EQ (link->findColour (juce::HyperlinkButton::textColourId), juce::Colour (0xFF00CCFF));
    EXPECT_EQ (link->getJustificationType(), juce::Justification (juce::Justification::centredLeft));

    // Without attributes the link is still built, with a fully transparent text colour and
    // horizontally centred text as the fallbacks.
    auto bare = CreateHyperlinkButtonFromSkin (&skin.store, gestures::WidgetSkin::Widget ("").get(), "bare");
    ASSERT_NE (bare, nullptr);
    EXPECT_EQ (bare->findColour (juce::HyperlinkButton::textColourId), juce::Colour (0x00000000));
    EXPECT_EQ (bare->getJustificationType(), juce::Justification (juce::Justification::horizontallyCentred));
    EXPECT_EQ (CreateHyperlinkButtonFromSkin (nullptr, element.get(), "x"), nullptr);
    EXPECT_EQ (CreateHyperlinkButtonFromSkin (&skin.store, nullptr, "x"), nullptr);
}
