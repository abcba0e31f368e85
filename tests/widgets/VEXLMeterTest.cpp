/*
 * Checks the bar meter's painting, level clamping, dB conversion and properties, then the
 * skin-driven meter component that reads its settings from XML and reveals part of a fill image.
 * Bar meters are built from a PROPERTIES struct, given a level or a raw value, and judged by their
 * pixels or by the properties read back. The component turns a device value and a value range into
 * a proportion between 0 and 1, and the fill direction decides which side that share of the image
 * shows from.
 */
#include "widgets/VEXLMeter.h"
#include "widgets/VEXLMeterComponent.h"

#include "support/MouseEvents.h"
#include "support/OffscreenRendering.h"
#include "support/ParamChangeRecorder.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
// Six different colours, one for lit and one for unlit in each zone, so a single pixel identifies
// both the zone and its state.
constexpr juce::uint32 kOn = 0xff00ff00, kOff = 0xff003300, kOnPre = 0xffffff00, kOffPre = 0xff333300,
                       kOnClip = 0xffff0000, kOffClip = 0xff330000;

// The meter is 100 pixels long and 8 thick either way round, so the thresholds 0.8 and 0.9 fall
// exactly at pixels 80 and 90 and the expected runs can be written as whole numbers.
VEXLMeter::PROPERTIES Colours (bool horizontal)
{
    VEXLMeter::PROPERTIES p;
    p.horizontal = horizontal;
    p.bounds = horizontal ? juce::Rectangle<int> (5, 6, 100, 8) : juce::Rectangle<int> (5, 6, 8, 100);
    p.fillColorOn = kOn;
    p.fillColorOff = kOff;
    p.fillColorOnPreClip = kOnPre;
    p.fillColorOffPreClip = kOffPre;
    p.fillColorOnClip = kOnClip;
    p.fillColorOffClip = kOffClip;
    p.preclipAt = 0.8f;
    p.clipAt = 0.9f;
    return p;
}

// Colour of each position along the meter: from the left, or from the bottom.
std::vector<juce::uint32> Along (const juce::Image& image, bool horizontal)
{
    std::vector<juce::uint32> colours;
    // Samples the 100 positions along row or column 4, the middle of the 8-pixel thickness. Image
    // y grows downwards, so 99 - i makes index 0 the bottom of a vertical meter.
    for (int i = 0; i < 100; ++i)
        colours.push_back (horizontal ? image.getPixelAt (i, 4).getARGB() : image.getPixelAt (4, 99 - i).getARGB());
    return colours;
}

// Expands (length, colour) pairs into one colour per pixel. The lengths in a case must add up to
// 100, or the vector comparison with Along fails on size alone.
std::vector<juce::uint32> Runs (std::initializer_list<std::pair<int, juce::uint32>> runs)
{
    std::vector<juce::uint32> colours;
    for (auto [length, colour] : runs)
        colours.insert (colours.end(), (size_t) length, colour);
    return colours;
}
} // namespace

TEST (VEXLMeter, PaintsTheLitAndUnlitZonesInBothDirections)
{
    struct Case { float level; std::vector<juce::uint32> expected; };
    // Level 0.85 lights pixels 0 to 84: 80 in the normal zone and 5 of the 10 pre-clip ones. The
    // other 5 pre-clip pixels and the 10 clip pixels keep their unlit colours. A lit pixel takes
    // the colour of its own zone, not that of the zone the level has reached.
    const Case cases[] = {
        { 0.5f, Runs ({ { 50, kOn }, { 30, kOff }, { 10, kOffPre }, { 10, kOffClip } }) },
        { 1.0f, Runs ({ { 80, kOn }, { 10, kOnPre }, { 10, kOnClip } }) },
        { 0.85f, Runs ({ { 80, kOn }, { 5, kOnPre }, { 5, kOffPre }, { 10, kOffClip } }) },
        { 0.0f, Runs ({ { 80, kOff }, { 10, kOffPre }, { 10, kOffClip } }) },
    };
    for (bool horizontal : { true, false })
        for (auto& c : cases)
        {
            auto meter = VEXLMeter::CreateFromProperties (Colours (horizontal));
            EXPECT_EQ (meter->getBounds(), Colours (horizontal).bounds);
            meter->SetLevel (c.level);
            EXPECT_EQ (Along (lfrender::Render (*meter), horizontal), c.expected)
                << (horizontal ? "horizontal " : "vertical ") << c.level;
        }
}

TEST (VEXLMeter, SetLevelClampsIntoZeroToOne)
{
    auto meter = VEXLMeter::CreateFromProperties ({});
    struct Case { float in, out; };
    for (auto c : { Case { std::nanf (""), 0.0f }, Case { -1.0f, 0.0f }, Case { 7.0f, 1.0f }, Case { 0.25f, 0.25f } })
    {
        // 0.5 is none of the expected results, so a SetLevel that ignored its input, NaN included,
        // would be caught.
        meter->SetLevel (0.5f);
        meter->SetLevel (c.in);
        EXPECT_EQ (meter->GetLevel(), c.out) << c.in;
    }
}

TEST (VEXLMeter, SetValueConvertsOnItsDbScale)
{
    struct Case { int scale; float x, minDb, maxDb; float db, level, clipAt, preclipAt; };
    // The level is (db - minDb) / (maxDb - minDb). An input of 1.0 is 0 dB, so on -40..10 it gives
    // 40 / 50 = 0.8, and clipAt moves to that same 0 dB position whatever the input. An amplitude
    // of 0.001 is 20 * log10 (0.001) = -60 dB, the bottom of its range, and 2.0 is about 6 dB,
    // held at the maximum of 0. The fixed scale gives 36 / 48 = 0.75 and moves both thresholds.
    // The last row must not divide by its zero range.
    const Case cases[] = {
        { VEXLMeter::SCALE_POWER_DB, 1.0f, -40.0f, 10.0f, 0.0f, 0.8f, 0.8f, 0.5f },
        { VEXLMeter::SCALE_POWER_DB, 0.0f, -40.0f, 10.0f, -40.0f, 0.0f, 0.8f, 0.5f },
        { VEXLMeter::SCALE_AMPLITUDE_DB, 0.001f, -60.0f, 0.0f, -60.0f, 0.0f, 0.9f, 0.5f },
        { VEXLMeter::SCALE_AMPLITUDE_DB, 2.0f, -60.0f, 0.0f, 0.0f, 1.0f, 0.9f, 0.5f },
        { VEXLMeter::SCALE_POWER_DB_FIXED, 1.0f, -36.0f, 12.0f, 0.0f, 0.75f, 1.0f, 0.75f },
        { VEXLMeter::SCALE_NONE, 1.0f, -40.0f, 10.0f, 0.0f, 0.0f, 0.9f, 0.5f },
        { VEXLMeter::SCALE_AMPLITUDE_DB, 1.0f, -20.0f, -20.0f, -20.0f, 0.0f, 0.9f, 0.5f }, // a zero range
    };
    for (auto& c : cases)
    {
        VEXLMeter::PROPERTIES p;
        p.scale = c.scale;
        p.clipAt = 0.9f;
        p.preclipAt = 0.5f;
        auto meter = VEXLMeter::CreateFromProperties (p);
        // Starts from a level that no case expects, so SCALE_NONE has to reset it to 0 rather than
        // leave it alone.
        meter->SetLevel (0.3f);
        EXPECT_FLOAT_EQ (meter->SetValue (c.x, c.minDb, c.maxDb), c.db) << c.scale << " " << c.x;
        EXPECT_FLOAT_EQ (meter->GetLevel(), c.level) << c.scale << " " << c.x;
        VEXLMeter::PROPERTIES out;
        meter->GetProperties (out);
        EXPECT_FLOAT_EQ (out.clipAt, c.clipAt) << c.scale;
        EXPECT_FLOAT_EQ (out.preclipAt, c.preclipAt) << c.scale;
    }
}

TEST (VEXLMeter, PropertiesRoundTripWithClipClampedAndCurrentBounds)
{
    auto p = Colours (true);
    p.clipAt = 1.7f;
    p.preclipAt = 1.3f;
    auto meter = VEXLMeter::CreateFromProperties (p);
    // Moved after creation, so the bounds read back must come from the component as it stands and
    // not from the struct it was created with.
    meter->setBounds (1, 2, 30, 4);
    VEXLMeter::PROPERTIES out;
    meter->GetProperties (out);
    EXPECT_EQ (out.clipAt, 1.0f);
    EXPECT_EQ (out.preclipAt, 1.3f) << "the pre-clip threshold is not clamped";
    EXPECT_EQ (out.bounds, juce::Rectangle<int> (1, 2, 30, 4));
    out.fillColorOn = 0xff123456;
    out.bounds = { 7, 7, 50, 5 };
    meter->SetProperties (out);
    EXPECT_EQ (meter->getBounds(), juce::Rectangle<int> (7, 7, 50, 5));
}

TEST (VEXLMeterComponent, ReadsTheBarMeterElement)
{
    auto element = juce::parseXML (R"(<Widget bounds="4,5,100,12" clipAt="0.9" preclipAt="0.75"
        fillColorOn="ff00ff00" fillColorOff="ff111111" fillColorOnClip="ffff0000" mode="horizontal" type="vu"/>)");
    VEXLMeter::PROPERTIES p;
    p.fillColorOffClip = 0xdeadbeef; // reset first
    VEXLMeterComponent::ReadSkinProperties (element.get(), p);
    EXPECT_EQ (p.bounds, juce::Rectangle<int> (4, 5, 100, 12));
    EXPECT_FLOAT_EQ (p.clipAt, 0.9f);
    EXPECT_FLOAT_EQ (p.preclipAt, 0.75f);
    EXPECT_EQ (p.fillColorOn, 0xff00ff00u);
    EXPECT_EQ (p.fillColorOnPreClip, 0xff00ff00u) << "pre-clip colours follow the normal ones";
    EXPECT_EQ (p.fillColorOffPreClip, 0xff111111u);
    EXPECT_EQ (p.fillColorOnClip, 0xffff0000u);
    EXPECT_EQ (p.fillColorOffClip, 0u) << "clip colours stay transparent unless given";
    EXPECT_TRUE (p.horizontal);
    EXPECT_EQ (p.scale, VEXLMeter::SCALE_POWER_DB);

    struct Case { const char* mode; const char* type; bool horizontal; int scale; };
    // The mode must match in lower case: "Horizontal" counts as not horizontal. An empty type
    // falls back to scale 0.
    const Case cases[] = {
        { "Horizontal", "gain", false, 1 }, { "", "vu_internal", false, 3 },
        { "horizontal", "VU", true, 0 }, { "vertical", "", false, 0 },
    };
    for (auto& c : cases)
    {
        juce::XmlElement w ("Widget");
        w.setAttribute ("mode", c.mode);
        w.setAttribute ("type", c.type);
        VEXLMeterComponent::ReadSkinProperties (&w, p);
        EXPECT_EQ (p.horizontal, c.horizontal) << c.mode;
        EXPECT_EQ (p.scale, c.scale) << c.type;
        // p still held ff00ff00 from the full element above, so a zero shows that attributes
        // missing from the element are cleared instead of carried over.
        EXPECT_EQ (p.fillColorOn, 0u);
    }
    // A null element is accepted and leaves p with empty bounds.
    VEXLMeterComponent::ReadSkinProperties (nullptr, p);
    EXPECT_EQ (p.bounds, juce::Rectangle<int>());
}

namespace
{
juce::Image Striped (int w, int h)
{
    // Each column has its own colour, so a test can tell which part of the image shows.
    auto image = lfrender::Blank (w, h);
    // Red encodes the column and green the row, so no two pixels match and a shifted or scaled
    // fill is noticed. At 40 x 20 the largest values are 10 + 39 * 4 = 166 and 10 + 19 * 4 = 86. A
    // side longer than 62 pixels would overflow the byte and repeat colours.
    for (int x = 0; x < w; ++x)
        for (int y = 0; y < h; ++y)
            image.setPixelAt (x, y, juce::Colour ((juce::uint8) (10 + x * 4), (juce::uint8) (10 + y * 4), 200));
    return image;
}
} // namespace

TEST (VEXLMeterComponent, FillsFromEachOfItsFourSides)
{
    const auto background = lfrender::Solid (juce::Colours::black, 40, 20);
    const auto fill = Striped (40, 20);
    struct Case { int direction; juce::Rectangle<int> shown; };
    // A proportion of 0.25 shows 40 / 4 = 10 columns or 20 / 4 = 5 rows, flush with the side the
    // fill starts from.
    const Case cases[] = {
        { VEXLMeterComponent::FILL_FROM_LEFT, { 0, 0, 10, 20 } },
        { VEXLMeterComponent::FILL_FROM_RIGHT, { 30, 0, 10, 20 } },
        { VEXLMeterComponent::FILL_FROM_TOP, { 0, 0, 40, 5 } },
        { VEXLMeterComponent::FILL_FROM_BOTTOM, { 0, 15, 40, 5 } },
    };
    for (auto& c : cases)
    {
        VEXLMeterComponent meter ({ 0, 0, 50, 30 }, 5, 5, fill, background, false);
        meter.SetValueRange (false, 0.0f, 400.0f);
        PARAM_VALUE value;
        value.intValue = 0x10000 | 100; // the value word is the low half
        // Had the high half counted, the value would be 65636 and clamp to full; as it is, 100 /
        // 400 gives 0.25.
        meter.UpdateFromDevice (value);
        EXPECT_EQ (meter.GetParamValue(), 100);
        EXPECT_DOUBLE_EQ (meter.GetProportion(), 0.25);
        meter.SetFillDirection (c.direction);
        const auto image = lfrender::Render (meter);
        for (int x = 0; x < 40; ++x)
            for (int y = 0; y < 20; ++y)
            {
                // The fill is uncovered in place: a shown pixel comes from the same position in
                // the fill image, not from its start. Filling from the right therefore shows
                // columns 30 to 39.
                const auto expected = c.shown.contains (x, y) ? fill.getPixelAt (x, y) : juce::Colours::black;
                // The images are drawn at offset 5, 5 inside the 50 x 30 meter. ASSERT ends the
                // test at the first wrong pixel instead of reporting up to 800 of them.
                ASSERT_EQ (image.getPixelAt (x + 5, y + 5), expected) << c.direction << " at " << x << "," << y;
            }
    }
}

TEST (VEXLMeterComponent, ProportionFollowsTheRangeAndAClickSendsOne)
{
    VEXLMeterComponent meter ({ 0, 0, 20, 20 }, 0, 0, {}, {}, true);
    PARAM_VALUE value;
    value.intValue = 300;
    meter.UpdateFromDevice (value);
    EXPECT_EQ (meter.GetProportion(), 0.0) << "no range: nothing shown";
    // The value 300 is not sent again. A new range recomputes the proportion from the stored
    // value: above 200 it clamps to 1, and in 200..400 it is 100 / 200 = 0.5.
    meter.SetValueRange (false, 100.0f, 200.0f);
    EXPECT_EQ (meter.GetProportion(), 1.0) << "clamped";
    meter.SetValueRange (false, 200.0f, 400.0f);
    EXPECT_DOUBLE_EQ (meter.GetProportion(), 0.5);
    meter.SetProportion (-3.0);
    EXPECT_EQ (meter.GetProportion(), 0.0);

    meter.SetText ("Level");
    // The text is already set here; it starts to be painted once SetTextStyle has supplied a font
    // and colour.
    EXPECT_EQ (lfrender::CountPainted (lfrender::Render (meter), meter.getLocalBounds()), 0) << "text is off by default";
    const juce::Font font (14.0f);
    meter.SetTextStyle ({ 0, 0, 0, 0 }, juce::Justification::centred, &font, 14.0f, 0xffff0000);
    EXPECT_GT (lfrender::CountNear (lfrender::Render (meter), meter.getLocalBounds(), juce::Colours::red, 60), 5)
        << "a zero text area takes the whole meter";

    ParamChangeRecorder recorder (meter);
    mouse::Press (meter, 3, 3);
    // Comparing with the whole list also rules out further notifications from the same press.
    EXPECT_EQ (recorder.Take(), std::vector<int> { PCC_CLICK });
}
