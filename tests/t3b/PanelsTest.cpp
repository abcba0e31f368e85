/*
 * Checks the browser's menus, scrollbars and panels by rendering them off screen and comparing
 * pixels and bounds with fixed numbers. A test gives a component its size, sets its public fields,
 * renders it to an image and then counts pixels close to a known colour. Buttons are worked by
 * calling their callbacks directly, so no message loop or real window is needed here.
 */
#include "support/OffscreenRendering.h"
#include "t3b/BrowserLookAndFeel.h"
#include "t3b/DownloadPanel.h"
#include "t3b/GuidancePanel.h"
#include "t3b/KitText.h"
#include "t3b/MessagePanel.h"
#include "t3b/ScrollArea.h"

#include <gtest/gtest.h>

TEST (BrowserLookAndFeel, MenuMetrics)
{
    Tone3000View::BrowserLookAndFeel laf;
    EXPECT_EQ (laf.getPopupMenuBorderSize(), 6);
    EXPECT_EQ (laf.getDefaultScrollbarWidth(), 14);
    int w = 0, h = 0;
    // The item height passed in is 20, yet a text item must come out 36 high and a separator 9, so
    // the theme's own sizes win.
    laf.getIdealPopupMenuItemSize ("Most downloaded", false, 20, w, h);
    EXPECT_EQ (w, t3b::TextWidth (t3b::MakeFont (15.0f), "Most downloaded") + 24);
    EXPECT_EQ (h, 36);
    laf.getIdealPopupMenuItemSize ("", true, 20, w, h);
    EXPECT_EQ (w, 50);
    EXPECT_EQ (h, 9);
    // JUCE makes a menu window opaque when this colour is opaque, which would fill in the rounded
    // corners checked below.
    EXPECT_EQ (laf.findColour (juce::PopupMenu::backgroundColourId).getAlpha(), 0);

    // Rounded: the corner pixel stays transparent, the middle is the menu's fill.
    auto image = lfrender::Blank (120, 80);
    juce::Graphics g (image);
    laf.drawPopupMenuBackground (g, 120, 80);
    EXPECT_EQ (image.getPixelAt (0, 0).getAlpha(), 0);
    EXPECT_EQ (image.getPixelAt (60, 40), juce::Colour (0xff1f1f1f));
    // The separator item covers rows 6 to 14 and its line sits in the middle one, 10; row 9 must
    // keep the menu's fill.
    laf.drawPopupMenuItem (g, { 6, 6, 108, 9 }, true, true, false, false, false, {}, {}, nullptr, nullptr);
    EXPECT_EQ (image.getPixelAt (60, 10), juce::Colour (0xff2e2e2e));
    EXPECT_EQ (image.getPixelAt (60, 9), juce::Colour (0xff1f1f1f));
}

TEST (BrowserLookAndFeel, ScrollbarThumbOnly)
{
    Tone3000View::BrowserLookAndFeel laf;
    juce::ScrollBar bar (true);
    // A thumb of 6 pixels paints nothing and one of 40 does; starting at 10 it covers y 10 to 49,
    // so y 30 lies on it and y 90 on the bare track.
    for (const auto& [thumb, painted] : { std::pair { 6, false }, { 0, false }, { 40, true } })
    {
        auto image = lfrender::Blank (14, 100);
        juce::Graphics g (image);
        laf.drawScrollbar (g, bar, 0, 0, 14, 100, true, 10, thumb, true, true);
        EXPECT_EQ (lfrender::CountPainted (image, image.getBounds()) > 0, painted) << thumb;
        if (painted)
        {
            EXPECT_EQ (image.getPixelAt (7, 30), juce::Colour (0xff3a3a3a));
            EXPECT_EQ (image.getPixelAt (1, 30).getAlpha(), 0);
            EXPECT_EQ (image.getPixelAt (7, 90).getAlpha(), 0);
        }
    }
}

TEST (BrowserPanels, MessagePanelPaintsItsLineAndPlacesItsButton)
{
    Tone3000View::MessagePanel panel;
    panel.setSize (600, 200);
    EXPECT_EQ (lfrender::CountPainted (lfrender::Render (panel), panel.getLocalBounds()), 0);
    panel.message = "Sign in to see your tones.";
    panel.button.setButtonText ("Sign in");
    panel.button.setVisible (true);
    // The panel's size has not changed, so nothing lays it out again by itself; the new button
    // text needs a new width.
    panel.resized();
    const int w = panel.button.GetIdealWidth();
    EXPECT_EQ (panel.button.getBounds(), juce::Rectangle<int> ((600 - w) / 2, 108, w, 36));
    const auto image = lfrender::Render (panel);
    EXPECT_GT (lfrender::CountNear (image, { 0, 60, 600, 28 }, juce::Colour (0xffbdbdbd), 20), 20);
    EXPECT_EQ (lfrender::CountPainted (image, { 0, 0, 600, 60 }), 0);
    int actions = 0;
    panel.onAction = [&] { ++actions; };
    panel.button.onClick();
    EXPECT_EQ (actions, 1);
}

TEST (BrowserPanels, DownloadPanelSqueezesALongStatusIntoTwoLines)
{
    Tone3000View::DownloadPanel panel;
    panel.setSize (800, 600);
    // Text wider than the 480-pixel column has to wrap: two lines fill y 230 to 277, and a third
    // would run into the gap before the bar at 288.
    panel.status = "Downloading a very long list of captures whose names go on and on: "
                   "Plexi Crunch, Bassman Clean, Recto Lead, Vox Chime, AC30 Edge, Twin Reverb, JCM800 Drive";
    const auto image = lfrender::Render (panel);
    // The text keeps to its two lines between the card's top and the bar.
    EXPECT_GT (lfrender::CountNear (image, { 160, 230, 480, 48 }, juce::Colour (0xfff2f2f2), 40), 50);
    EXPECT_EQ (lfrender::CountNear (image, { 160, 278, 480, 10 }, juce::Colour (0xfff2f2f2), 40), 0);
    EXPECT_EQ (panel.bar.getBounds(), juce::Rectangle<int> (160, 288, 480, 22));
    EXPECT_TRUE (lfrender::Near (image.getPixelAt (5, 5), juce::Colours::black.withAlpha (0.55f), 2));
    int cancels = 0;
    panel.onCancel = [&] { ++cancels; };
    panel.cancel.onClick();
    EXPECT_EQ (cancels, 1);
}

TEST (GuidancePanel, CardAndRowsFollowTheBodies)
{
    Tone3000View::GuidancePanel panel;
    panel.setSize (1280, 932);
    const auto card = panel.GetCard();
    int rows = 0;
    for (int i = 0; i < 3; ++i)
    {
        EXPECT_GE (panel.GetStepRowHeight (i), 40);
        rows += panel.GetStepRowHeight (i);
    }
    EXPECT_EQ (card.getWidth(), 680);
    // The 467 is what surrounds the step rows, so three rows of 50, say, would give a card of 617.
    // An odd height cannot be centred exactly, hence the tolerance of 1 below.
    EXPECT_EQ (card.getHeight(), rows + 467);
    EXPECT_EQ (card.getCentreX(), 640);
    EXPECT_NEAR (card.getCentreY(), 466, 1);
    // Every body wraps to two lines at 556, so no row stays at its 40-pixel minimum.
    EXPECT_GT (panel.GetStepRowHeight (0), 40);

    EXPECT_EQ (panel.auditionButton.getRight(), 640 + 308);
    EXPECT_EQ (panel.auditionButton.getY(), card.getBottom() - 66);
    EXPECT_EQ (panel.cancelButton.getRight(), panel.auditionButton.getX() - 14);
    EXPECT_EQ (panel.closeButton.getBounds(), juce::Rectangle<int> (640 + 294, card.getY() + 14, 32, 32));
    EXPECT_EQ (panel.choices[0]->getY(), card.getY() + rows + 228 + 103);
}

TEST (GuidancePanel, InstallIsBoldAndLightWithoutItsTags)
{
    Tone3000View::GuidancePanel panel;
    panel.setSize (1280, 932);
    const auto image = lfrender::Render (panel);
    const int cx = 640;
    // The first row starts 174 below the card's top and 18 pixels follow a row; 174 + 3 * 18 is
    // the 228 used above to place the radio buttons.
    const int stepThree = panel.GetCard().getY() + 174 + panel.GetStepRowHeight (0) + 18 + panel.GetStepRowHeight (1) + 18;
    const auto font = t3b::MakeFont (15.0f);
    const int before = t3b::TextWidth (font, "For permanent storage, ");
    const int install = t3b::TextWidth (t3b::MakeFont (15.0f, t3b::FONT_BOLD), "Install");
    const juce::Rectangle<int> word (cx - 248 + before, stepThree + 28, install, 20);
    EXPECT_GT (lfrender::CountNear (image, word, juce::Colour (0xfff2f2f2), 30), 15);
    // The words before Install are checked in the same band, stopping 4 pixels short so that the
    // soft edge of the bold word is not counted.
    EXPECT_EQ (lfrender::CountNear (image, word.withX (cx - 248).withWidth (before - 4), juce::Colour (0xfff2f2f2), 30), 0);
}

TEST (GuidancePanel, ChoicesAreRadioAndBothCloseAndCancelCancel)
{
    Tone3000View::GuidancePanel panel;
    EXPECT_EQ (panel.GetChoice(), Tone3000View::EVERY);
    // No click is reported here, so GetChoice has to follow the buttons' toggle states; the radio
    // group still turns the other one off.
    panel.choices[Tone3000View::NEVER]->setToggleState (true, juce::dontSendNotification);
    EXPECT_EQ (panel.GetChoice(), Tone3000View::NEVER);
    EXPECT_FALSE (panel.choices[Tone3000View::EVERY]->getToggleState());
    int cancels = 0, auditions = 0;
    panel.onCancel = [&] { ++cancels; };
    panel.onAudition = [&] { ++auditions; };
    panel.closeButton.onClick();
    panel.cancelButton.onClick();
    panel.auditionButton.onClick();
    EXPECT_EQ (cancels, 2);
    EXPECT_EQ (auditions, 1);
    EXPECT_EQ (panel.GetChoice(), Tone3000View::NEVER);
    EXPECT_EQ (panel.closeButton.getTitle(), "Close");
}

TEST (ScrollArea, ReportsTheVisibleArea)
{
    Tone3000View::ScrollArea area;
    juce::Component content;
    content.setSize (400, 2000);
    // The false leaves ownership with the test, since the content lives on the stack.
    area.setViewedComponent (&content, false);
    juce::Array<juce::Rectangle<int>> seen;
    area.onVisibleAreaChanged = [&] (juce::Rectangle<int> r) { seen.add (r); };
    // The 414 is the content's 400 plus a 14-pixel vertical bar, so the visible width is exactly
    // 400 and no horizontal bar is needed.
    area.setSize (414, 600);
    area.setViewPosition (0, 300);
    ASSERT_FALSE (seen.isEmpty());
    EXPECT_EQ (seen.getLast(), juce::Rectangle<int> (0, 300, 400, 600));
    EXPECT_FALSE (area.isHorizontalScrollBarShown());
}
