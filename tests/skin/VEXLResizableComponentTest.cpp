/*
 * Checks the mixin that zooms skin components and the constrainer that holds a window to its
 * design's proportions. A component keeps its design bounds unscaled; SetScaleFactor stores the
 * factor and calls Rescale, which sets a transform only when asked to. The drawing tests paint
 * into images and look at pixels. The constrainer takes borders and extra height off the window's
 * height and derives the width from what remains.
 */
#include "skin/VEXLResizableComponent.h"
#include "skin/VexlBoundsConstrainer.h"

#include <gtest/gtest.h>

namespace
{
/** A panel that zooms itself and passes the factor to its child. */
class ZoomPanel final : public juce::Component, public VEXLResizableComponent
{
public:
    class Child final : public juce::Component, public VEXLResizableComponent
    {
    public:
        void Rescale (bool applyTransform) override { ApplyStandardRescale (*this, applyTransform); }
        void paint (juce::Graphics& g) override { g.fillAll (juce::Colours::red); }
    };

    ZoomPanel()
    {
        addAndMakeVisible (child);
        child.setBounds (10, 10, 20, 20);
    }

    void Rescale (bool applyTransform) override
    {
        ApplyStandardRescale (*this, applyTransform);
        // The flag is false because the panel's own transform already scales what is inside it. A
        // second transform on the child would show it at 4 times its size for a factor of 2.
        child.SetScaleFactor (false, m_scaleFactor);
    }

    void paint (juce::Graphics& g) override { g.fillAll (juce::Colours::black); }

    Child child;
};

// Has no component behind it, so the mixin's stored state can be tested alone; the counter shows
// how often Rescale was called.
class Plain final : public VEXLResizableComponent
{
public:
    void Rescale (bool) override { ++rescales; }
    int rescales = 0;
};

// Counts exact matches. In a cleared image, juce::Colour() is transparent black and so stands for
// a pixel nobody painted.
int CountColour (const juce::Image& image, juce::Colour colour)
{
    int count = 0;
    for (int y = 0; y < image.getHeight(); ++y)
        for (int x = 0; x < image.getWidth(); ++x)
            count += image.getPixelAt (x, y) == colour ? 1 : 0;
    return count;
}
} // namespace

TEST (VEXLResizableComponent, RoundsScaledValuesHalfToEven)
{
    // Halves go to the even neighbour: 2.5 becomes 2, 3.5 becomes 4 and -2.5 becomes -2.
    const struct { int in; double factor; int out; } values[] = {
        { 5, 0.5, 2 }, { 7, 0.5, 4 }, { -5, 0.5, -2 }, { 3, 1.0, 3 }, { 100, 1.25, 125 },
    };
    for (const auto& v : values)
    {
        // Starts at a value no case expects, so an output that is never written shows up.
        int out = 99;
        VEXLResizableComponent::ScaleValue (v.in, out, v.factor);
        EXPECT_EQ (out, v.out) << v.in << " x " << v.factor;
    }

    juce::Rectangle<int> r;
    // Width and height are scaled on their own, not from the edges: 101 x 1.5 = 151.5 gives 152,
    // whereas rounding the right edge (166.5 to 166) less 15 would give 151.
    VEXLResizableComponent::ScaleRectangle ({ 10, 10, 101, 33 }, r, 1.5);
    EXPECT_EQ (r, juce::Rectangle<int> (15, 15, 152, 50));

    juce::Point<int> p;
    VEXLResizableComponent::ScalePoint ({ 5, 7 }, p, 0.5);
    EXPECT_EQ (p, juce::Point<int> (2, 4));
    juce::Point<float> f;
    VEXLResizableComponent::ScalePointToFloat ({ 5, 7 }, f, 0.5);
    EXPECT_EQ (f, juce::Point<float> (2.5f, 3.5f));
}

TEST (VEXLResizableComponent, KeepsTheFirstValidDesignBounds)
{
    Plain c;
    // A rectangle of zero width is not kept, so the second call is the first to count and the
    // third changes nothing. SetOriginalBounds replaces the stored value regardless.
    c.StoreOriginalBounds ({ 0, 0, 0, 10 });
    c.StoreOriginalBounds ({ 1, 2, 30, 40 });
    c.StoreOriginalBounds ({ 5, 6, 70, 80 });
    EXPECT_EQ (c.GetOriginalBounds(), juce::Rectangle<int> (1, 2, 30, 40));
    c.SetOriginalBounds (9, 9, 9, 9);
    EXPECT_EQ (c.GetOriginalBounds(), juce::Rectangle<int> (9, 9, 9, 9));

    c.SetScaleFactor (true, 1.5);
    EXPECT_EQ (c.GetScaleFactor(), 1.5);
    // Exactly one call, which also shows that storing bounds does not trigger a rescale.
    EXPECT_EQ (c.rescales, 1);
}

TEST (VEXLResizableComponent, ZoomKeepsDesignBoundsAndDrawsScaled)
{
    juce::Component root;
    root.setBounds (0, 0, 200, 200);
    root.setVisible (true);
    ZoomPanel panel;
    root.addAndMakeVisible (panel);
    panel.setBounds (0, 0, 40, 40);

    panel.SetScaleFactor (true, 2.0);
    // getBounds leaves the transform out and stays at the design size; getBoundsInParent includes
    // it, hence 80 x 80.
    EXPECT_EQ (panel.getBounds(), juce::Rectangle<int> (0, 0, 40, 40));
    EXPECT_EQ (panel.GetOriginalBounds(), juce::Rectangle<int> (0, 0, 40, 40));
    EXPECT_EQ (panel.child.getBounds(), juce::Rectangle<int> (10, 10, 20, 20));
    EXPECT_EQ (panel.child.GetOriginalBounds(), juce::Rectangle<int> (10, 10, 20, 20));
    EXPECT_EQ (panel.child.GetScaleFactor(), 2.0);
    EXPECT_TRUE (panel.child.getTransform().isIdentity());
    EXPECT_EQ (panel.getBoundsInParent(), juce::Rectangle<int> (0, 0, 80, 80));

    juce::Image image (juce::Image::ARGB, 100, 100, true);
    {
        juce::Graphics g (image);
        // The root has to paint, since a parent applies its child's transform while drawing it.
        // Painting the panel directly would show it unscaled.
        root.paintEntireComponent (g, true);
    }
    // The child's 20 x 20 design square covers 40 x 40 pixels at (20, 20).
    EXPECT_EQ (CountColour (image, juce::Colours::red), 40 * 40);
    EXPECT_EQ (image.getPixelAt (20, 20), juce::Colours::red);
    // The red square ends before 60 and the panel before 80, so 59 and 79 are the last pixels of
    // each. The root paints nothing itself, which leaves (81, 81) transparent.
    EXPECT_EQ (image.getPixelAt (59, 59), juce::Colours::red);
    EXPECT_EQ (image.getPixelAt (60, 60), juce::Colours::black);
    EXPECT_EQ (image.getPixelAt (79, 79), juce::Colours::black);
    EXPECT_EQ (image.getPixelAt (81, 81), juce::Colour());

    // Hit-testing goes through the transform too.
    EXPECT_EQ (root.getComponentAt (30, 30), &panel.child);
    // Point (70, 70) is (35, 35) in design units: past the child, which ends at 30, but within the
    // panel's 40. Point (30, 30) becomes (15, 15) and hits the child.
    EXPECT_EQ (root.getComponentAt (70, 70), &panel);
}

TEST (VEXLResizableComponent, DrawsDashedFocusOutlinesOnlyAroundVisibleComponents)
{
    Plain mixin;
    juce::Component target;
    target.setBounds (10, 10, 20, 10);

    // Gives each call a fresh transparent image, so a count equal to the whole image means nothing
    // was drawn.
    auto draw = [&] (const juce::Component* c) {
        juce::Image image (juce::Image::ARGB, 40, 40, true);
        juce::Graphics g (image);
        mixin.DrawComponentFocusOutline (g, c, 1.0f);
        return image;
    };

    EXPECT_EQ (CountColour (draw (nullptr), juce::Colour()), 40 * 40);
    EXPECT_EQ (CountColour (draw (&target), juce::Colour()), 40 * 40); // not visible
    target.setVisible (true);
    const auto image = draw (&target);
    EXPECT_LT (CountColour (image, juce::Colour()), 40 * 40);
    // The outline runs 2 pixels outside: (8, 8) to (32, 22); dashes leave gaps.
    EXPECT_EQ (image.getPixelAt (20, 15), juce::Colour());
    int litOnTop = 0;
    for (int x = 8; x < 32; ++x)
        litOnTop += image.getPixelAt (x, 8).getAlpha() > 0 ? 1 : 0;
    // The top edge is 24 pixels long. A solid line would light nearly all of them, so the upper
    // limit proves the gaps and the lower one the dashes.
    EXPECT_GT (litOnTop, 6);
    EXPECT_LT (litOnTop, 20);
}

TEST (VexlBoundsConstrainer, HeightLeadsAndWidthFollowsTheDesignRatio)
{
    VexlBoundsConstrainer c;
    c.SetDesignSize (1280, 932);

    // The ratio is 1280 / 932, about 1.3734, so a height of 1000 gives a width of 1373. In the
    // last case 500 - 22 of borders - 24 extra leaves 454, which gives 624 plus 4 of side borders.
    // A height of 20 is less than the 34 the borders take, so the content shrinks to nothing and
    // the borders remain.
    const struct { juce::Rectangle<int> in; juce::BorderSize<int> borders; int extra; juce::Rectangle<int> out; } cases[] = {
        { { 0, 0, 1000, 1000 }, {}, 0, { 0, 0, 1373, 1000 } },
        { { 5, 6, 1280, 932 }, {}, 0, { 5, 6, 1280, 932 } },
        { { 0, 0, 500, 20 }, { 30, 4, 4, 4 }, 0, { 0, 0, 8, 34 } },
        { { 0, 0, 100, 500 }, { 20, 2, 2, 2 }, 24, { 0, 0, 4 + 624, 500 } },
    };
    for (const auto& t : cases)
    {
        c.SetBorders (t.borders);
        c.SetExtraHeight (t.extra);
        auto bounds = t.in;
        // The flags describe a drag of the bottom right corner, so the top left position must not
        // move.
        c.checkBounds (bounds, {}, { 0, 0, 10000, 10000 }, false, false, true, true);
        EXPECT_EQ (bounds, t.out) << t.in.toString();
    }

    c.SetBorders ({ 20, 2, 3, 4 });
    c.SetExtraHeight (10);
    int w = 0, h = 0;
    // Borders are given as top, left, bottom, right: 100 - 2 - 4 = 94 across, and 100 - 20 - 3 -
    // 10 = 67 down. GetWindowSize must undo this exactly.
    c.GetContentSize (100, 100, w, h);
    EXPECT_EQ (w, 94);
    EXPECT_EQ (h, 67);
    c.GetWindowSize (94, 67, w, h);
    EXPECT_EQ (w, 100);
    EXPECT_EQ (h, 100);
    // A window smaller than its borders has content of size 0, not a negative size.
    c.GetContentSize (1, 1, w, h);
    EXPECT_EQ (w, 0);
    EXPECT_EQ (h, 0);
}

TEST (VexlBoundsConstrainer, WithoutDesignSizeOnlyAppliesTheLimits)
{
    // Fixed for issue 12: a zero design height made the ratio infinite.
    VexlBoundsConstrainer c;
    // The width of 50 rises to the minimum of 100 and the height stays at 300, as no ratio ties
    // them together.
    c.setMinimumSize (100, 100);
    juce::Rectangle<int> bounds (0, 0, 50, 300);
    c.checkBounds (bounds, {}, { 0, 0, 10000, 10000 }, false, false, true, true);
    EXPECT_EQ (bounds, juce::Rectangle<int> (0, 0, 100, 300));
}
