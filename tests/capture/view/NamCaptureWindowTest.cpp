/*
 * Checks how the capture window is sized, scaled and placed, using real window objects. Constrain
 * feeds a proposed rectangle to the window's own constrainer, so edge drags need no mouse.
 * Expected sizes are the content, 1280 x 932 or its half 640 x 466, plus the border read from the
 * window, because the frame differs between platforms. Placement is measured against the primary
 * display's user area, and a configuration object carries the stored state from one window to the
 * next.
 */
#include "capture/view/NamCaptureWindow.h"

#include "model/settings/Era3GlobalConfiguration.h"
#include "support/DesktopTestWindow.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

namespace
{
// checkBounds edits the rectangle it is given. The proposal is passed by value, so the correction
// lands in this copy, which is returned, and the window itself does not move.
juce::Rectangle<int> Constrain (NamCaptureWindow& window, juce::Rectangle<int> proposed, juce::Rectangle<int> limits,
                                bool top, bool left, bool bottom, bool right)
{
    const auto previous = window.getBounds();
    window.getConstrainer()->checkBounds (proposed, previous, limits, top, left, bottom, right);
    return proposed;
}
} // namespace

TEST (NamCaptureWindow, EdgesAndCornersKeepTheDesignRatioWithinTheLimits)
{
    NamCaptureWindow window (nullptr, nullptr);
    window.setBounds (100, 100, 900, 700);
    const auto b = window.getContentComponentBorder();
    const int bw = b.getLeftAndRight(), bh = b.getTopAndBottom();
    // Read back from the window, so the expected rectangles start from the bounds it really has.
    const auto start = window.getBounds();
    const juce::Rectangle<int> user (0, 0, 3000, 2000);
    struct CASE
    {
        const char* name;
        juce::Rectangle<int> proposed;
        bool top, left, bottom, right;
        juce::Rectangle<int> expected;
    };
    // The larger of the two scales wins at a corner: 1000 / 1280 is 0.781 and 700 / 932 is 0.751,
    // so the height becomes 932 x 0.781, or 728. A width of 300 is raised to the minimum of 640.
    // Dragging the top edge must leave the bottom where it was.
    const CASE cases[] = {
        { "right edge below half", start.withWidth (300 + bw), false, false, false, true,
          { start.getX(), start.getY(), 640 + bw, 466 + bh } },
        { "corner", start.withSize (1000 + bw, 700 + bh), false, false, true, true,
          { start.getX(), start.getY(), 1000 + bw, 728 + bh } },
        { "bottom edge", start.withHeight (932 + bh), false, false, true, false,
          { start.getX(), start.getY(), 1280 + bw, 932 + bh } },
        { "top edge keeps the bottom", start.withTop (start.getBottom() - 466 - bh), true, false, false, false,
          { start.getX(), start.getBottom() - 466 - bh, 640 + bw, 466 + bh } },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        EXPECT_EQ (Constrain (window, c.proposed, user, c.top, c.left, c.bottom, c.right), c.expected);
    }
    // The limits cap the scale: a 1366 x 768 screen holds at most its height.
    const juce::Rectangle<int> small (0, 0, 1366, 768);
    // Height is the tighter limit here: 768 allows a scale of at most 0.82, while 1366 would allow
    // about 1.07. The 768 includes the frame.
    const auto capped = Constrain (window, { 0, 0, 3000, 3000 }, small, false, false, true, true);
    EXPECT_EQ (capped.getHeight(), 768);
}

TEST (NamCaptureWindow, TheNetbookSizeIsExactlyTheDesignAtTheSameTopLeft)
{
    NamCaptureWindow window (nullptr, nullptr);
    const auto b = window.getContentComponentBorder();
    window.setBounds (50, 60, 700 + b.getLeftAndRight(), 510 + b.getTopAndBottom());
    window.ResetSize();
    EXPECT_EQ (window.getPosition(), juce::Point<int> (50, 60));
    EXPECT_EQ (window.getWidth() - b.getLeftAndRight(), 1280);
    EXPECT_EQ (window.getHeight() - b.getTopAndBottom(), 932);
    EXPECT_NEAR (window.GetView().getTransform().getScaleFactor(), 1.0f, 0.001f);
    window.setSize (640 + b.getLeftAndRight(), 466 + b.getTopAndBottom());
    EXPECT_NEAR (window.GetView().getTransform().getScaleFactor(), 0.5f, 0.001f);
}

TEST (NamCaptureWindow, OpensBesideTheMainWindowUnlessAStateWasSavedAndStoresItsState)
{
    const auto& display = *juce::Desktop::getInstance().getDisplays().getPrimaryDisplay();
    DesktopTestWindow<juce::Component> main (300, 200);
    TempFolder home;
    Era3GlobalConfiguration config ("", "", "", GlobalConfiguration::Folders::UnderHome (home.Get()));
    const auto user = display.userArea;
    {
        NamCaptureWindow window (nullptr, &config);
        EXPECT_FALSE (window.IsPlaced());
        const auto b = window.getContentComponentBorder();
        window.setSize (640 + b.getLeftAndRight(), 466 + b.getTopAndBottom());
        // The expected position lies 60 to the right of and 60 below the anchor's corner: 40 + 60
        // is 100 and 10 + 60 is 70.
        main.setTopLeftPosition (user.getX() + 40, user.getY() + 10);
        window.Show (&main);
        EXPECT_EQ (window.getPosition(), juce::Point<int> (user.getX() + 100, user.getY() + 70));
        // A second Show keeps the place the user gave it.
        window.setTopLeftPosition (user.getX() + 5, user.getY() + 5);
        window.Show (&main);
        EXPECT_EQ (window.getPosition(), juce::Point<int> (user.getX() + 5, user.getY() + 5));
        // Deleted while open (a quit): the state is stored all the same.
    }
    EXPECT_TRUE (config.m_namCaptureWindowState.isNotEmpty());

    // The stored state reads as x, y, width and height with the frame included, so a temporary
    // window is made just to learn the border.
    const auto b = NamCaptureWindow (nullptr, nullptr).getContentComponentBorder();
    config.m_namCaptureWindowState = "120 130 " + juce::String (640 + b.getLeftAndRight()) + " "
                                     + juce::String (466 + b.getTopAndBottom());
    NamCaptureWindow restored (nullptr, &config);
    ASSERT_TRUE (restored.IsPlaced());
    restored.Show (&main);
    EXPECT_EQ (restored.getPosition(), juce::Point<int> (120, 130));
    restored.setVisible (false);
}

TEST (NamCaptureWindow, NearTheRightEdgeItOpensLeftOfTheAnchorAndTooBigIsClamped)
{
    const auto& display = *juce::Desktop::getInstance().getDisplays().getPrimaryDisplay();
    const auto user = display.userArea;
    DesktopTestWindow<juce::Component> main (300, 200);
    NamCaptureWindow window (nullptr, nullptr);
    const auto b = window.getContentComponentBorder();
    window.setSize (640 + b.getLeftAndRight(), 466 + b.getTopAndBottom());
    const int w = window.getWidth();
    // Opening 60 to the right would push the window 80 past the edge (20 + 60), so it has to go 60
    // to the left of the anchor, kept inside the user area.
    const int ax = user.getRight() - w + 20;
    main.setTopLeftPosition (ax, user.getY() + 10);
    window.PlaceNear (main);
    EXPECT_EQ (window.getX(), juce::jlimit (user.getX(), user.getRight() - w, ax - 60));

    window.setSize (user.getWidth() + 200, user.getHeight() + 200);
    window.PlaceNear (main);
    EXPECT_EQ (window.getBounds(), user);
}
