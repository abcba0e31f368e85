/*
 * Finds out where SLCStatusLine draws its parts by rendering it off screen and searching the
 * picture for colours. Line gives the number, name, description and message a colour each, and
 * ColumnsOf turns a colour into the columns it covers. The tests set the texts or a message, then
 * compare those columns with each other or with text widths measured in the same fonts.
 */
#include "support/OffscreenRendering.h"
#include "widgets/SLCStatusLine.h"

#include <gtest/gtest.h>

namespace
{
const juce::Colour kNumber (0xFFFF0000), kName (0xFF00FF00), kDescription (0xFF0000FF), kMessage (0xFFFFFF00);

struct Line
{
    Line()
    {
        line.setSize (220, 24);
        line.SetStyle (juce::Font (16.0f), kNumber, kName, kDescription, kMessage, 16.0f, 13.0f, 10);
    }
    // Leftmost and rightmost column holding a pixel near the colour.
    juce::Range<int> ColumnsOf (juce::Colour colour) const
    {
        const auto image = lfrender::Render (const_cast<SLCStatusLine&> (line));
        // Stay at -1 when no column matches, so a negative getStart() is how the tests see that a
        // part was not drawn.
        int lo = -1, hi = -1;
        for (int x = 0; x < image.getWidth(); ++x)
            if (lfrender::CountNear (image, { x, 0, 1, image.getHeight() }, colour, 60) > 0)
            {
                lo = lo < 0 ? x : lo;
                hi = x;
            }
        // The end is the last matching column itself, so getLength() is one less than the number
        // of columns: columns 190 to 215 give 25.
        return { lo, hi };
    }
    SLCStatusLine line;
};
} // namespace

TEST (SLCStatusLine, ALongNameEndsShortWhileTheDescriptionStaysWhole)
{
    Line l;
    const juce::String description = "Amp";
    l.line.SetTexts ("12", "An extremely long preset name that cannot fit", description);
    const auto name = l.ColumnsOf (kName), desc = l.ColumnsOf (kDescription);
    ASSERT_GE (name.getStart(), 0);
    ASSERT_GE (desc.getStart(), 0);
    const int descWidth = (int) std::ceil (juce::Font (13.0f).getStringWidthFloat (description));
    EXPECT_LT (name.getEnd(), desc.getStart() - 5) << "the gap stays between name and description";
    EXPECT_LE (desc.getEnd(), 219) << "the description ends inside the line";
    // The drawn glyphs can be a little narrower than the measured advance width, hence the slack
    // of 3 on both sides.
    EXPECT_GE (desc.getLength() + 3, descWidth - 3) << "all of it is drawn";
}

TEST (SLCStatusLine, ADescriptionWithoutANameFollowsTheNumber)
{
    Line l;
    l.line.SetTexts ("12", "", "Amp");
    const int numberWidth = (int) std::ceil (juce::Font (16.0f).getStringWidthFloat ("12"));
    const auto desc = l.ColumnsOf (kDescription);
    // The 10 is the gap passed last to SetStyle; with no name it is counted once, straight after
    // the number.
    EXPECT_NEAR (desc.getStart(), numberWidth + 10, 2);
    EXPECT_LT (l.ColumnsOf (kName).getStart(), 0);
}

TEST (SLCStatusLine, MessageAndTextsReplaceEachOther)
{
    Line l;
    l.line.SetTexts ("1", "Clean", "");
    l.line.SetText ("3 presets selected");
    EXPECT_GE (l.ColumnsOf (kMessage).getStart(), 0);
    EXPECT_LT (l.ColumnsOf (kNumber).getStart(), 0);
    l.line.SetText ("");
    EXPECT_EQ (lfrender::CountPainted (lfrender::Render (l.line), l.line.getLocalBounds()), 0) << "cleared";
    l.line.SetTexts ("1", "Clean", "");
    EXPECT_LT (l.ColumnsOf (kMessage).getStart(), 0);
}

TEST (SLCStatusLine, TextsAreTrimmedAndTheLineIgnoresTheMouse)
{
    Line l;
    l.line.SetTexts ("1", "Clean", "Amp");
    const auto image = lfrender::Render (l.line);
    l.line.SetTexts (" 1 ", "Clean ", " Amp");
    EXPECT_TRUE (lfrender::SamePixels (image, lfrender::Render (l.line), l.line.getLocalBounds()));
    bool clicks = true, childClicks = true;
    l.line.getInterceptsMouseClicks (clicks, childClicks);
    EXPECT_FALSE (clicks);
    EXPECT_FALSE (childClicks);
}
