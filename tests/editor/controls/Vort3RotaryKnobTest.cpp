/*
 * Checks the rotary knob's geometry, arcs, pointer, contrast and global mix button. Most tests let
 * the control manager build the knob from skin markup, so reading the style, choosing the control
 * and setting its sweep are exercised along with the knob; the clamping tests use bare knobs. A
 * test sets a normalised value, then reads angles in radians or paints into an offscreen image and
 * looks at pixels. Angles run clockwise from straight up, so negative ones lie on the left.
 */
#include "editor/controls/Vort3RotaryKnob.h"

#include "device/family/BlockIds.h"
#include "device/family/ParamIds.h"
#include "editor/controls/ControlManagerRig.h"
#include "skin/BuiltInSkin.h"
#include "support/OffscreenRendering.h"
#include "support/RepaintCounter.h"

#include <gtest/gtest.h>

namespace
{
constexpr float kDegree = juce::MathConstants<float>::pi / 180.0f;

/** A knob made by the factory from the shipped "knob" style, on the amp's parameter 10. */
struct KnobRig
{
    // A block of 0 stands for the amp, so a test cannot ask for block 0 itself. The contrast goes
    // into the settings before the control is created, because the new knob takes its opacity from
    // there.
    explicit KnobRig (int knobDirection = 0, int contrast = 3, const char* type = "knob", uint16_t block = 0,
                      uint16_t param = 10)
        : rig ("", true)
    {
        rig.settings.m_knobContrast = contrast;
        auto element = ControlManagerRig::Element (type, "Gain", param);
        element->knobDirection = knobDirection;
        binding = rig.manager->CreateParameterCtrl (block != 0 ? block : (uint16_t) GetEffectIdOfType (10),
                                                    element.get(), nullptr, false, nullptr);
        // The cast gives null when the factory made nothing or another kind of control, so
        // asserting on knob also checks the type that was chosen.
        knob = dynamic_cast<Vort3RotaryKnob*> (binding.get());
    }

    /** Pixels of the value arc's colour (any alpha) in the knob's rendering. */
    int ValueArcPixels() const
    {
        auto image = lfrender::Blank (knob->getWidth(), knob->getHeight());
        {
            // Closing this scope ends the drawing before the pixels are read.
            juce::Graphics g (image);
            knob->paint (g);
        }
        int count = 0;
        for (int y = 0; y < image.getHeight(); ++y)
            for (int x = 0; x < image.getWidth(); ++x)
            {
                const auto c = image.getPixelAt (x, y);
                // The arc colour 00ccff has full blue and no red. A grey or white pixel bright
                // enough in blue is just as bright in red and fails the red limit; the alpha limit
                // drops faint antialiased edges.
                count += c.getAlpha() > 40 && c.getBlue() > 150 && c.getRed() < 80 ? 1 : 0;
            }
        return count;
    }

    // Declared before binding so that it is destroyed after it: the control goes first, while the
    // manager that made it still exists.
    ControlManagerRig rig;
    std::unique_ptr<VEXLEffectParam> binding;
    // Borrowed from binding, which owns the control.
    Vort3RotaryKnob* knob = nullptr;
};
} // namespace

TEST (Vort3RotaryKnob, TheShippedKnobIsCentredOnItsKnobCenter)
{
    KnobRig k;
    const auto* style = k.rig.manager->GetStyles().Find<Vort3RotaryKnob::PROPERTIES> ("knob");
    ASSERT_NE (style, nullptr);
    ASSERT_TRUE (style->valid);
    EXPECT_NE (style->knobBase, nullptr);
    EXPECT_NE (style->knobTop, nullptr);
    EXPECT_NE (style->globalmixUp, nullptr);
    // Both rectangles lie evenly around the centre (41.5, 60). For the base, 41.5 - 12.075 and 60
    // - 30.575 are both 29.425; for the top, 41.5 - 18.4 and 60 - 36.9 are both 23.1.
    EXPECT_NEAR (style->knobBaseRect.getX(), 12.075f, 1e-4f);
    EXPECT_NEAR (style->knobBaseRect.getY(), 30.575f, 1e-4f);
    EXPECT_NEAR (style->knobTopRect.getX(), 18.4f, 1e-4f);
    EXPECT_NEAR (style->knobTopRect.getY(), 36.9f, 1e-4f);
    // arcBounds reaches to the outer edge of the stroke, so half the stroke width comes off to get
    // the radius of its middle line.
    EXPECT_NEAR (style->arcBounds.getWidth() / 2 - style->arcWidth / 2, 27.425f, 1e-4f);
    EXPECT_EQ (style->arcBounds.getCentre(), juce::Point<float> (41.5f, 60.0f));
    EXPECT_EQ (style->arcValueColor, juce::Colour (0xff00ccff));
    // With no visible track in the shipped style, the pixel counts of the other tests see the
    // value arc alone, and the track needs a skin of its own.
    EXPECT_TRUE (style->arcTrackColor.isTransparent());
    ASSERT_NE (k.knob, nullptr);
    EXPECT_EQ (k.knob->getBounds(), juce::Rectangle<int> (0, 0, 85, 120));
}

// The factory gives the pointer a 300 degree sweep, and the arc's limits lie 6 degrees outside it
// at both ends. A forward knob at 0 therefore still shows an arc, from -156 to the pointer at
// -150, while a bipolar knob at its centre runs from 0 to 0 and shows none.
TEST (Vort3RotaryKnob, AfterTheFactorysSweepTheArcsReachSixDegreesPastThePointer)
{
    struct Case
    {
        const char* what;
        int direction;
        float value;
        float start, end; // degrees
        bool arcShows;
    };
    const Case cases[] = {
        { "forward at its minimum", Vort3EditorControl::knobForward, 0.0f, -156.0f, -150.0f, true },
        { "reverse at its maximum", Vort3EditorControl::knobReverse, 1.0f, 156.0f, 150.0f, true },
        { "bipolar at the centre", Vort3EditorControl::knobBipolar, 0.5f, 0.0f, 0.0f, false },
        { "forward at the centre", Vort3EditorControl::knobForward, 0.5f, -156.0f, 0.0f, true },
    };
    for (const auto& c : cases)
    {
        // The direction is read from the element at creation, so every case needs a new knob.
        KnobRig k (c.direction);
        ASSERT_NE (k.knob, nullptr) << c.what;
        EXPECT_NEAR (k.knob->GetMinimumAngle(), -150.0f * kDegree, 1e-4f) << c.what;
        EXPECT_NEAR (k.knob->GetMaximumAngle(), 150.0f * kDegree, 1e-4f) << c.what;
        EXPECT_NEAR (k.knob->GetArcMinimum(), -156.0f * kDegree, 1e-4f) << c.what;
        EXPECT_NEAR (k.knob->GetArcMaximum(), 156.0f * kDegree, 1e-4f) << c.what;
        // The value is normalised: 0.5 puts the pointer at -150 + 0.5 x 300 = 0 degrees.
        k.knob->SetValue ("x", c.value);
        EXPECT_NEAR (k.knob->GetArcStart(), c.start * kDegree, 1e-4f) << c.what;
        EXPECT_NEAR (k.knob->GetArcValue(), c.end * kDegree, 1e-4f) << c.what;
        EXPECT_EQ (k.ValueArcPixels() > 0, c.arcShows) << c.what;
    }
    KnobRig small (0);
    small.knob->SetValue ("x", 0.0f);
    const auto sixDegrees = small.ValueArcPixels();
    small.knob->SetValue ("x", 0.5f);
    // The true ratio is 156 / 6 = 26. Asking only for 10 leaves room for antialiased edges, which
    // weigh more on the short arc.
    EXPECT_GT (small.ValueArcPixels(), sixDegrees * 10) << "156 degrees of arc against 6";
}

TEST (Vort3RotaryKnob, TheShippedPointerTravelsFromMinus150To150Degrees)
{
    // The shipped pointer is a light bar from about 7 to 20 pixels out from the knob centre.
    KnobRig k;
    ASSERT_NE (k.knob, nullptr);
    struct Case { float value, degrees; bool lit; };
    // The unlit cases matter as much as the lit ones: -135 is where the pointer would rest with a
    // 270 degree sweep, and it must be dark at value 0.
    const Case cases[] = { { 0.0f, -150.0f, true }, { 0.0f, 150.0f, false }, { 0.0f, -135.0f, false },
                           { 1.0f, 150.0f, true },  { 1.0f, -150.0f, false }, { 0.5f, 0.0f, true } };
    for (const auto& c : cases)
    {
        k.knob->SetValue ("x", c.value);
        auto image = lfrender::Blank (85, 120);
        {
            juce::Graphics g (image);
            k.knob->paint (g);
        }
        const auto a = c.degrees * kDegree;
        // Image y grows downwards, hence plus sine for x and minus cosine for y. At -150 degrees
        // this gives about (34.5, 72.1), below and to the left of the centre, 14 pixels out and so
        // well inside the bar.
        const auto pixel = image.getPixelAt (juce::roundToInt (41.5f + 14.0f * std::sin (a)),
                                             juce::roundToInt (60.0f - 14.0f * std::cos (a)));
        EXPECT_EQ (pixel.getBrightness() > 0.7f, c.lit)
            << "value " << c.value << ", " << c.degrees << " degrees: " << pixel.toDisplayString (true);
    }
}

TEST (Vort3RotaryKnob, TheValueArcsOpacityIsTheContrast)
{
    struct Case { int setting; float contrast; };
    // Settings 1 to 3 step through half, three quarters and full opacity; 9 lies above the steps
    // and must end at full, not beyond.
    for (const auto& c : { Case { 1, 0.5f }, Case { 2, 0.75f }, Case { 3, 1.0f }, Case { 9, 1.0f } })
    {
        KnobRig k (0, c.setting);
        ASSERT_NE (k.knob, nullptr);
        EXPECT_FLOAT_EQ (k.knob->GetContrast(), c.contrast) << c.setting;
    }
    // The arc's top, straight above the centre (60 - 27.425 is the middle of the stroke),
    // over the knob body: at half opacity the blue comes through half as strong.
    auto blueAtTop = [] (int setting) {
        KnobRig k (0, setting);
        // At 1.0 the forward arc runs from -156 to 150 degrees and so passes over the sampled
        // point at the top.
        k.knob->SetValue ("x", 1.0f);
        auto image = lfrender::Blank (85, 120);
        juce::Graphics g (image);
        k.knob->paint (g);
        return (int) image.getPixelAt (41, 32).getBlue();
    };
    const auto full = blueAtTop (3), half = blueAtTop (1);
    EXPECT_GT (full, 230);
    // Half of the blue comes from the arc, and the 15 allows for the knob body showing through.
    // With full at 255 the expected value is 127 + 15 = 142, give or take 25.
    EXPECT_NEAR (half, full / 2 + 15, 25);
}

TEST (Vort3RotaryKnob, TheContrastIsClampedAndRepaintsOnlyWhenItChanges)
{
    struct Step { float given, stored; int repaints; };
    // The steps build on each other, and a repaint is due only if the clamped value differs from
    // the stored one. The first step clamps 1.7 to 1.0, which a new knob already has; -3.0 clamps
    // to the 0.0 left by the step before it.
    const Step steps[] = { { 1.7f, 1.0f, 0 }, { 0.5f, 0.5f, 1 }, { 0.5f, 0.5f, 0 },
                           { -0.2f, 0.0f, 1 }, { -3.0f, 0.0f, 0 }, { 1.0f, 1.0f, 1 } };
    Vort3RotaryKnob knob;
    // An empty component has no area to invalidate, so without a size the counter would stay at 0.
    knob.setSize (20, 20);
    auto& counter = RepaintCounter::Attach (knob);
    for (const auto& s : steps)
    {
        counter.invalidations = 0;
        knob.SetContrast (s.given);
        EXPECT_FLOAT_EQ (knob.GetContrast(), s.stored) << s.given;
        EXPECT_EQ (counter.invalidations, s.repaints) << s.given;
    }
}

TEST (Vort3RotaryKnob, TheTrackIsDrawnSixDegreesPastThePointersEndStops)
{
    // Knobs of their own with a visible track: centre (50, 50), the stroke's middle at radius 37.
    ControlManagerRig rig ("<Widget name=\"knob\" bounds=\"0,0,100,100\" knobCenter=\"50,50\" arcBounds=\"0,0,80,80\""
                           " arcWidth=\"6\" arcTrackColor=\"FF00FF00\" arcValueColor=\"FF0000FF\"/>");
    enum class SEEN { track, value, nothing };
    // Builds a knob, paints it and names what lies on the arc's middle line at the given angle.
    // The radius is half of the 80 pixel arc box less half of the 6 pixel stroke, 40 - 3 = 37.
    auto seenAt = [&] (int direction, float value, float degrees) {
        auto element = ControlManagerRig::Element ("knob", "Gain", 10);
        element->knobDirection = direction;
        auto binding = rig.manager->CreateParameterCtrl ((uint16_t) GetEffectIdOfType (10), element.get(), nullptr, false,
                                                         nullptr);
        auto* knob = dynamic_cast<Vort3RotaryKnob*> (binding.get());
        // ASSERT_NE returns without a value and cannot be used in a lambda that returns one, so
        // the check is followed by an explicit way out.
        EXPECT_NE (knob, nullptr);
        if (knob == nullptr)
            return SEEN::nothing;
        knob->SetValue ("x", value);
        auto image = lfrender::Blank (100, 100);
        {
            juce::Graphics g (image);
            knob->paint (g);
        }
        const auto a = degrees * kDegree;
        const auto pixel = image.getPixelAt (juce::roundToInt (50.0f + 37.0f * std::sin (a)),
                                             juce::roundToInt (50.0f - 37.0f * std::cos (a)));
        // Alpha is tested first because the colour of a nearly transparent pixel says nothing.
        return pixel.getAlpha() < 40 ? SEEN::nothing
               : pixel.getBlue() > 150 ? SEEN::value
               : pixel.getGreen() > 150 ? SEEN::track
                                       : SEEN::nothing;
    };
    struct Case { int direction; float value, degrees; SEEN seen; };
    const auto bipolar = Vort3EditorControl::knobBipolar, forward = Vort3EditorControl::knobForward;
    // A bipolar knob at 0.5 has an empty value arc, which leaves the whole track in view. 153 lies
    // between the pointer's stop at 150 and the arc's end at 156, 161 lies past both, and 180 is
    // the gap at the bottom. The forward knob at 0 covers -156 to -150 with its value arc, so -153
    // shows the value and -145 the track.
    const Case cases[] = { { bipolar, 0.5f, -153.0f, SEEN::track }, { bipolar, 0.5f, 153.0f, SEEN::track },
                           { bipolar, 0.5f, 0.0f, SEEN::track },     { bipolar, 0.5f, -161.0f, SEEN::nothing },
                           { bipolar, 0.5f, 161.0f, SEEN::nothing }, { bipolar, 0.5f, 180.0f, SEEN::nothing },
                           { forward, 0.0f, -153.0f, SEEN::value },  { forward, 0.0f, -145.0f, SEEN::track },
                           { forward, 0.0f, -161.0f, SEEN::nothing } };
    for (const auto& c : cases)
        EXPECT_EQ (seenAt (c.direction, c.value, c.degrees), c.seen) << c.direction << " at " << c.value << ", "
                                                                      << c.degrees << " degrees";
}

TEST (Vort3RotaryKnob, SweepsOutsideTheCircleTakeTheirLimits)
{
    struct Case { float sweep, pointer, arc; };
    // The sweep is limited to 0 to 360 degrees, halved to either side of the top, and the arc adds
    // 6. So 400 becomes 360, giving 180 for the pointer and 186 for the arc, and -10 becomes 0,
    // which still leaves 6 of arc.
    for (const auto& c : { Case { -10.0f, 0.0f, 6.0f }, Case { 400.0f, 180.0f, 186.0f }, Case { 270.0f, 135.0f, 141.0f } })
    {
        Vort3RotaryKnob knob;
        knob.SetSweepAngle (c.sweep);
        EXPECT_NEAR (knob.GetMaximumAngle(), c.pointer * kDegree, 1e-4f) << c.sweep;
        EXPECT_NEAR (knob.GetMinimumAngle(), -c.pointer * kDegree, 1e-4f) << c.sweep;
        EXPECT_NEAR (knob.GetArcMaximum(), c.arc * kDegree, 1e-4f) << c.sweep;
        EXPECT_NEAR (knob.GetArcMinimum(), -c.arc * kDegree, 1e-4f) << c.sweep;
    }
    // A separate knob, because the default limit shows only while no sweep has been set.
    Vort3RotaryKnob fresh;
    EXPECT_FLOAT_EQ (fresh.GetArcMaximum(), Vort3RotaryKnob::kDefaultArcLimit);
}

TEST (Vort3RotaryKnob, AReverseKnobOnATempoParameterStartsAtTheCentre)
{
    const auto delay = (uint16_t) GetEffectIdOfType (13);
    int tempo = -1;
    // Takes the first tempo parameter the delay has, so the test does not depend on a fixed id.
    for (int p = 0; p < 200 && tempo < 0; ++p)
        if (IsTempoParam (delay, (uint16_t) p))
            tempo = p;
    ASSERT_GE (tempo, 0);
    KnobRig k (Vort3EditorControl::knobReverse, 3, "knob", delay, (uint16_t) tempo);
    ASSERT_NE (k.knob, nullptr);
    // On an ordinary parameter a reverse knob's arc starts at 156 degrees; here it starts at the
    // top, as for a bipolar knob.
    EXPECT_FLOAT_EQ (k.knob->GetArcStart(), 0.0f) << "direction 2, not the reverse knob's 1";
}

TEST (Vort3RotaryKnob, OnlyFullSizeKnobsOnAMixParameterGetTheGlobalMixButton)
{
    const auto reverb = (uint16_t) GetEffectIdOfType (12); // mix 13, linked to 17
    for (const char* type : { "knob", "knobCompact", "knobSmall", "knobMini" })
    {
        KnobRig k (0, 3, type, reverb, 13);
        ASSERT_NE (k.knob, nullptr) << type;
        const bool full = juce::String (type) == "knob" || juce::String (type) == "knobCompact";
        EXPECT_EQ (k.knob->HasGlobalMixButton(), full) << type;
        // The companion stands for the linked parameter on the same block, and it exists only
        // together with the button.
        auto* companion = k.knob->GetCompanionParam();
        EXPECT_EQ (companion != nullptr, full) << type;
        if (companion != nullptr)
        {
            EXPECT_EQ (companion->GetParamId(), 17) << type;
            EXPECT_EQ (companion->GetEffectId(), reverb) << type;
            EXPECT_EQ (k.knob->GetSecondaryParamId(), 17) << type;
        }
    }
    KnobRig plain (0, 3, "knob", reverb, 14);
    EXPECT_FALSE (plain.knob->HasGlobalMixButton()) << "not the mix parameter";
}

TEST (Vort3RotaryKnob, AStyleNeverReadGivesNoKnobAndTheMarkNeedsAModifiableParameter)
{
    // Properties that no skin has filled are not valid, and the result is null instead of a knob
    // with no pictures.
    EXPECT_EQ (Vort3RotaryKnob::CreateFromProperties ({}, "x", true, false, 0), nullptr);
    KnobRig k;
    auto paint = [&] {
        auto image = lfrender::Blank (85, 120);
        juce::Graphics g (image);
        k.knob->paint (g);
        return image;
    };
    const juce::Rectangle<int> mark { 74, 18, 10, 10 };
    EXPECT_EQ (lfrender::CountNear (paint(), mark, juce::Colour (0xffa47c16), 40), 0);
    k.knob->SetModifiable (true);
    // The mark covers only part of the 10 by 10 area and its edges are blended, so a handful of
    // near matches is enough.
    EXPECT_GT (lfrender::CountNear (paint(), mark, juce::Colour (0xffa47c16), 40), 6);
}
