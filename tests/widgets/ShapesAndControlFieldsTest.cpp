/*
 * Checks how circles, framed control fields and lines turn skin attributes or filled records into
 * pixels and bounds. Most tests take one path: a reader fills a record from an XML element, the
 * record is drawn into a blank image or built into a component, and single pixels are sampled
 * where a wrong shape, fill or dash would change the answer. The tests share no state, but later
 * steps in a test reuse records that earlier ones changed.
 */
#include "support/OffscreenRendering.h"
#include "support/WidgetGestures.h"
#include "widgets/VEXLCircle.h"
#include "widgets/VEXLControlField.h"
#include "widgets/VEXLLine.h"

#include <gtest/gtest.h>

using gestures::WidgetSkin;

namespace
{
const juce::Colour kRed (0xffff0000);

template <typename Draw>
juce::Image Drawn (int w, int h, Draw draw)
{
    auto image = lfrender::Blank (w, h);
    juce::Graphics g (image);
    draw (g);
    return image;
}

bool IsRed (const juce::Image& image, int x, int y)
{
    return lfrender::Near (image.getPixelAt (x, y), kRed, 10);
}

bool IsClear (const juce::Image& image, int x, int y)
{
    return image.getPixelAt (x, y).getAlpha() == 0;
}
} // namespace

TEST (VEXLCircle, ShapeFollowsTheRadius)
{
    struct Case
    {
        const char* what;
        float radius;
        // Whether (0,0) and (8,2) are expected to be red. For the ellipse, the pixel centre
        // (8.5,2.5) gives (21.5/30) squared plus (11/13.5) squared, about 1.18, which is above 1
        // and so outside.
        bool corner, nearCorner;
    };
    // A 60 by 27 slot: (0,0) is the corner itself, (8,2) lies inside a radius-4 rounding
    // but outside the ellipse.
    const Case cases[] = {
        { "radius equal to the height: ellipse", 27.0f, false, false },
        { "radius 0: sharp rectangle", 0.0f, true, true },
        { "radius 4 on 27 high: rounded slot", 4.0f, false, true },
    };
    for (const auto& c : cases)
    {
        VEXLCircle::PROPERTIES shape;
        shape.fillColour = 0xffff0000;
        shape.radius = c.radius;
        shape.rect = { 0.0f, 0.0f, 60.0f, 27.0f };
        const auto image = Drawn (60, 27, [&] (juce::Graphics& g) { DrawCircleShape (g, shape); });
        // The middle lies inside all three shapes, so a case that draws nothing fails here instead
        // of passing on its false corners.
        EXPECT_TRUE (IsRed (image, 30, 13)) << c.what;
        EXPECT_EQ (IsRed (image, 0, 0), c.corner) << c.what;
        EXPECT_EQ (IsRed (image, 8, 2), c.nearCorner) << c.what;
    }
}

TEST (VEXLCircle, ReadersKeepWhatIsAbsentAndTheComponentRoundsItsEdges)
{
    VEXLCircle::PROPERTIES shape;
    shape.rect = { 1.0f, 2.0f, 3.0f, 4.0f };
    // A null element must leave the record as it was; the rect put in beforehand would show a
    // reset.
    VEXLCircle::ReadSkinProperties (nullptr, &shape);
    EXPECT_EQ (shape.rect, juce::Rectangle<float> (1.0f, 2.0f, 3.0f, 4.0f));
    auto element = WidgetSkin::Widget ("radius=\"3\" fillColor=\"ff00ff00\" deltaX=\"12\"");
    VEXLCircle::ReadSkinProperties (element.get(), &shape);
    EXPECT_EQ (shape.rect, juce::Rectangle<float> (1.0f, 2.0f, 3.0f, 4.0f)) << "no bounds: the rect stays";
    EXPECT_EQ (shape.fillColour, 0xff00ff00u);
    EXPECT_EQ (shape.deltaX, 12);

    VEXLCircle::ELLIPSE ellipse;
    VEXLCircle::ReadSkinEllipse (WidgetSkin::Widget ("bounds=\"1.4,2.6,10.2,10.2\" color=\"ffff0000\"").get(), &ellipse);
    VEXLCircle circle;
    circle.SetProperties (ellipse);
    // The edges are rounded, not the size: 1.4 to 11.6 becomes 1 to 12, 11 wide, and 2.6 to 12.8
    // becomes 3 to 13, 10 high.
    EXPECT_EQ (circle.getBounds(), juce::Rectangle<int> (1, 3, 11, 10));
    const auto image = lfrender::Render (circle);
    EXPECT_TRUE (IsRed (image, 5, 5));
    EXPECT_TRUE (IsClear (image, 0, 0));
}

TEST (VEXLControlField, FrameDrawsFillStrokeAndDividers)
{
    VEXLControlField::PROPERTIES frame;
    // The frame spans 2 to 38 across and 2 to 28 down. Row 2 is on its stroke and row 6 is past
    // it, while the divider covers columns 10 and 11, so (11,15) also shows that divider bounds
    // are not offset by the frame's corner.
    VEXLControlField::ReadSkinProperties (
        WidgetSkin::Widget ("bounds=\"2,2,36,26\" fillColor=\"0\" stroke=\"2\" strokeColor=\"ffff0000\" "
                            "dividerColor=\"ff0000ff\" boundsDivider1=\"10,10,2,10\"")
            .get(),
        &frame);
    auto image = Drawn (40, 30, [&] (juce::Graphics& g) { DrawControlField (g, frame); });
    EXPECT_TRUE (IsClear (image, 20, 6)) << "fill 0: an outline only";
    EXPECT_TRUE (IsRed (image, 20, 2));
    EXPECT_TRUE (lfrender::Near (image.getPixelAt (11, 15), juce::Colour (0xff0000ff)));

    frame.fillColour = 0xff00ff00;
    frame.gradientValid = true;
    frame.gradientVertical = true;
    frame.gradientColour1 = 0xff000000;
    frame.gradientColour2 = 0xffffffff;
    // The offsets match the frame's top, 2, and bottom, 2 + 26 = 28. Row 5 is then about 12
    // percent along the gradient and row 24 about 85 percent.
    frame.gradientOffset1 = 2.0f;
    frame.gradientOffset2 = 28.0f;
    image = Drawn (40, 30, [&] (juce::Graphics& g) { DrawControlField (g, frame); });
    EXPECT_LT (image.getPixelAt (20, 5).getBrightness(), image.getPixelAt (20, 24).getBrightness())
        << "the gradient goes from colour 1 at the first offset to colour 2";
}

TEST (VEXLControlField, GroupFillsItselfAndAlwaysHasTwoLabels)
{
    WidgetSkin skin;
    // Children are matched by name: the one called other fills neither label, which leaves label2
    // invalid while the built field still has a second, empty label.
    auto element = juce::parseXML ("<Widget bounds=\"5,6,50,30\" useAlpha=\"true\" alphaDisabled=\"0.5\">"
                                   "<Widget name=\"field_control\" bounds=\"0\" fillColor=\"ffff0000\"/>"
                                   "<Widget name=\"label\" text=\"Mix\" bounds=\"0,0,50,12\"/>"
                                   "<Widget name=\"other\" text=\"skipped\"/></Widget>");
    FIELD_GROUP group;
    ReadSkinFieldGroup (&skin.store, element.get(), &group);
    EXPECT_TRUE (group.label.valid);
    EXPECT_FALSE (group.label2.valid);
    EXPECT_FLOAT_EQ (group.alphaDisabled, 0.5f);

    auto field = VEXLControlField::CreateFromProperties (group);
    EXPECT_EQ (field->getBounds(), juce::Rectangle<int> (5, 6, 50, 30));
    ASSERT_EQ (field->getNumChildComponents(), 2);
    ASSERT_NE (field->GetLabel2(), nullptr);
    EXPECT_EQ (field->GetLabel2()->getText(), "");
    EXPECT_EQ (field->GetLabel()->getText(), "Mix");
    FIELD_GROUP copied;
    field->GetProperties (&copied);
    // The record read back holds the resolved frame: "0" has become the whole group in its own
    // coordinates, from 0,0 and not from the group's 5,6.
    EXPECT_EQ (copied.frame.bounds, juce::Rectangle<float> (0.0f, 0.0f, 50.0f, 30.0f));

    field->GetLabel()->setVisible (false);
    auto image = lfrender::Render (*field);
    EXPECT_TRUE (IsRed (image, 49, 29)) << "frame bounds \"0\" fill the whole group";

    field->setEnabled (false);
    image = lfrender::Render (*field);
    EXPECT_NEAR (image.getPixelAt (25, 20).getAlpha(), 128, 2) << "dimmed while disabled";
}

// Issue 18: dimming turned a colour of 0, nothing to draw, into a black at the dimmed alpha.
TEST (VEXLControlField, DimmingKeepsAColourOfZeroUndrawn)
{
    FIELD_GROUP group;
    group.bounds = { 0, 0, 40, 30 };
    // alphaDisabled is left at its default, which the stroke check below shows to be near 0.66:
    // 0.66 * 255 rounds to 168.
    group.useAlpha = true;
    group.frame.strokeColour = 0xffff0000;
    group.frame.strokeWidth = 2.0f;
    auto field = VEXLControlField::CreateFromProperties (group);
    field->GetLabel()->setVisible (false);
    field->GetLabel2()->setVisible (false);
    field->setEnabled (false);
    const auto image = lfrender::Render (*field);
    EXPECT_TRUE (IsClear (image, 20, 15));
    EXPECT_NEAR (image.getPixelAt (20, 0).getAlpha(), juce::roundToInt (0.66f * 255), 10)
        << "the stroke is still drawn, dimmed";
}

// Issue 18: a dash length that is not positive sent the framework's dashing into a loop
// that never ended; such a list draws the line solid.
TEST (VEXLLine, DashesAlongTheLineAndSolidOtherwise)
{
    WidgetSkin skin;
    struct Case
    {
        const char* dashes;
        bool gapAt5;
    };
    // With 4 on and 2 off from x = 0, the line is painted on 0 to 4, open on 4 to 6 and painted
    // again from 6, so columns 1 and 7 are red and 5 is clear. One zero or negative item turns the
    // whole list solid.
    const Case cases[] = { { "dashLengths=\"4,2\"", true }, { "dashLengths=\"4; 2\"", false } /* an empty item is a length of 0 */, { "", false },
                           { "dashLengths=\"0\"", false }, { "dashLengths=\"-2,3\"", false },
                           { "dashLengths=\"3,0\"", false } };
    for (const auto& c : cases)
    {
        VEXLLine::PROPERTIES p;
        VEXLLine::ReadSkinProperties (
            &skin.store,
            WidgetSkin::Widget (juce::String ("bounds=\"0,0,40,10\" color=\"ffff0000\" lineThickness=\"2\" "
                                              "ptStartX=\"0\" ptStartY=\"5\" ptStopX=\"40\" ptStopY=\"5\" ")
                                + c.dashes)
                .get(),
            &p);
        auto line = VEXLLine::CreateFromProperties (p);
        const auto image = lfrender::Render (*line);
        EXPECT_TRUE (IsRed (image, 1, 5)) << c.dashes;
        EXPECT_EQ (IsClear (image, 5, 5), c.gapAt5) << c.dashes;
        EXPECT_TRUE (IsRed (image, 7, 5)) << c.dashes;
    }

    VEXLLine::PROPERTIES defaults;
    defaults.thickness = 9.0f;
    // Unlike the circle's reader, a null element here resets the record: the 9 put in beforehand
    // must come back as 1.
    VEXLLine::ReadSkinProperties (&skin.store, nullptr, &defaults);
    EXPECT_FLOAT_EQ (defaults.thickness, 1.0f);
    EXPECT_EQ (defaults.colour, 0xff000000u);
}
