/*
 * Tests the meter control, from the named child widgets in its markup to the text, bar level and
 * marker line it shows. Read wraps child markup in a fixed outer widget, and MeterOfType builds a
 * ready control from one shared template, so most tests differ only in the meter type and the
 * calls that follow. The type decides how a value is treated: a decibel meter formats its own
 * text, a relative one shows the text it is given. The range has to be set before the value,
 * because a new range empties the bar.
 */
#include "editor/controls/Vort3MeterCtrl.h"

#include "editor/controls/ControlSkinFixture.h"
#include "support/OffscreenRendering.h"
#include "support/ParamChangeRecorder.h"

#include <gtest/gtest.h>

#include <limits>

namespace
{
Vort3MeterCtrl::PROPERTIES Read (const juce::String& children)
{
    ControlSkinFixture skin ("");
    const auto element = juce::parseXML ("<Widget name=\"m\" bounds=\"0,0,60,170\">" + children + "</Widget>");
    Vort3MeterCtrl::PROPERTIES out;
    EXPECT_EQ (Vort3MeterCtrl::ReadSkinProperties (&skin.store, element.get(), &out), 0);
    return out;
}

// TYPE is a placeholder for the meter kind. The replacement is case-sensitive, so the lower-case
// attribute name beside it is left alone.
const char* kMeter = "<Widget name=\"readout\" bounds=\"0,150,60,20\" fontSize=\"11\"/>"
                     "<Widget name=\"slotMeter\" bounds=\"20,10,20,130\" radius=\"4\" fillColor=\"FF101010\"/>"
                     "<Widget name=\"meter\" bounds=\"25,15,10,120\" fillColorOn=\"FF00FF00\" fillColorOff=\"FF003300\" "
                     "fillColorOnClip=\"FFFF0000\" type=\"TYPE\"/>"
                     "<Widget name=\"label\" bounds=\"0,0,60,12\" fontSize=\"10\"/>";

// An empty type gives the relative meter; \"gain\" gives one that works in decibels.
std::unique_ptr<Vort3MeterCtrl> MeterOfType (const char* type)
{
    return Vort3MeterCtrl::CreateFromProperties (Read (juce::String (kMeter).replace ("TYPE", type)));
}
} // namespace

TEST (Vort3MeterCtrl, ReadsItsChildrenByName)
{
    // The second meter child differs in both bounds and type, so the checks show that the later
    // one replaces the earlier. The unknown name \"other\" adds nothing.
    const auto p = Read (juce::String (kMeter).replace ("TYPE", "vu")
                         + "<Widget name=\"meter\" bounds=\"1,2,3,4\" type=\"gain\"/><Widget name=\"other\" bounds=\"9,9,9,9\"/>");
    EXPECT_EQ (p.bounds, juce::Rectangle<int> (0, 0, 60, 170));
    EXPECT_EQ (p.readout.bounds, juce::Rectangle<int> (0, 150, 60, 20));
    EXPECT_TRUE (p.label.valid);
    EXPECT_EQ (p.meter.bounds, juce::Rectangle<int> (1, 2, 3, 4)) << "a later child of the same name wins";
    EXPECT_EQ (p.meter.scale, (int) VEXLMeter::SCALE_AMPLITUDE_DB);

    auto meter = Vort3MeterCtrl::CreateFromProperties (p);
    // The order is back to front, with the line indicator on top so that the bar cannot hide it.
    // The slot is no child component of its own.
    ASSERT_EQ (meter->getNumChildComponents(), 4);
    EXPECT_EQ (meter->getChildComponent (0), meter->GetReadout());
    EXPECT_EQ (meter->getChildComponent (1), meter->GetMeter());
    EXPECT_EQ (meter->getChildComponent (2), meter->GetLabel());
    EXPECT_EQ (meter->getChildComponent (3), meter->GetLineIndicator());
    EXPECT_FALSE (meter->GetReadout()->IsEditable());

    const auto bare = Vort3MeterCtrl::CreateFromProperties (Read (""));
    EXPECT_EQ (bare->getNumChildComponents(), 4) << "missing children are made from default records";
}

TEST (Vort3MeterCtrl, DbMetersShowTheirDecibelsRelativeMetersTheText)
{
    struct Case
    {
        const char* what;
        const char* type;
        float value;
        const char* text;
        float level;
    };
    // On a decibel meter the value is an amplitude: 20 x log10 (0.031622777) = -30 dB, and (-30 +
    // 60) / 60 = 0.5 of the bar. Zero has no finite decibel value and stops at the low end of the
    // range. Positive infinity goes to that low end as well, not to full scale.
    const Case cases[] = {
        { "full scale", "gain", 1.0f, "0.0 dB", 1.0f },
        { "silence", "gain", 0.0f, "-60.0 dB", 0.0f },
        { "half of the range", "gain", 0.031622777f, "-30.0 dB", 0.5f },
        { "relative", "", 0.5f, "given", 0.5f },
        // A damaged value shows silence, never "nan dB".
        { "not a number", "gain", std::numeric_limits<float>::quiet_NaN(), "-60.0 dB", 0.0f },
        { "infinite", "gain", std::numeric_limits<float>::infinity(), "-60.0 dB", 0.0f },
    };
    for (const auto& c : cases)
    {
        auto meter = MeterOfType (c.type);
        meter->SetDbRange (-60.0f, 0.0f);
        meter->SetValue ("given", c.value);
        EXPECT_EQ (meter->GetReadout()->GetText(), c.text) << c.what;
        EXPECT_NEAR (meter->GetMeter()->GetLevel(), c.level, 1e-4) << c.what;
    }
}

TEST (Vort3MeterCtrl, ANewRangeRestartsTheBarButKeepsTheText)
{
    auto meter = MeterOfType ("gain");
    meter->SetDbRange (-60.0f, 0.0f);
    meter->SetValue ({}, 1.0f);
    // The bar's level belonged to the old range, so it drops to 0 until the next value arrives,
    // while the readout goes on showing the last one.
    meter->SetDbRange (-40.0f, 0.0f);
    EXPECT_EQ (meter->GetMeter()->GetLevel(), 0.0f);
    EXPECT_EQ (meter->GetReadout()->GetText(), "0.0 dB");

    // Made without a style, this meter has no children, so both setters must cope with null
    // pointers.
    Vort3MeterCtrl empty;
    empty.SetValue ("x", 1.0f);
    empty.SetValueDb (1.0f);
    EXPECT_EQ (empty.GetReadout(), nullptr) << "no children: nothing to show, nothing breaks";
}

TEST (Vort3MeterCtrl, TheMarkerLineShowsOnlyAboveZero)
{
    auto meter = MeterOfType ("");
    meter->SetMarkerStyle (true, 0xffff00ff);
    struct Case
    {
        float level;
        juce::Rectangle<int> line;
    };
    // The meter stands at (25, 15, 10, 120); the line reaches 15 pixels past each side.
    for (const auto& c : { Case { 0.5f, { 10, 75, 40, 1 } }, Case { 1.0f, { 10, 15, 40, 1 } },
                           Case { 0.001f, { 10, 134, 40, 1 } }, Case { 0.0f, {} } })
    {
        // The row is 15 + 120 x (1 - level), cut to a whole pixel: 0.5 gives 75 and 1 gives 15.
        // The level 0.001 gives 134.88, so 134, the last row inside the meter. Zero gives an empty
        // rectangle, not a line at the bottom.
        meter->SetMarker (c.level);
        EXPECT_EQ (meter->GetMarkerLine(), c.line) << c.level;
    }

    meter->SetMarker (0.5f);
    const auto image = lfrender::Render (*meter);
    EXPECT_EQ (lfrender::CountNear (image, { 10, 75, 10, 1 }, juce::Colour (0xffff00ff)), 10) << "tick left of the slot";
    EXPECT_EQ (lfrender::CountNear (image, { 40, 75, 10, 1 }, juce::Colour (0xffff00ff)), 10) << "tick right of it";
    // The marker level is still 0.5; turning the style off is enough to empty the line.
    meter->SetMarkerStyle (false, 0xffff00ff);
    EXPECT_TRUE (meter->GetMarkerLine().isEmpty());
}

TEST (Vort3MeterCtrl, ContrastReplacesTheAlphaOfTheOnColours)
{
    auto meter = MeterOfType ("gain");
    meter->SetContrast (false, 0.5f);
    // Half of 255 is 127.5, rounded up to 128.
    EXPECT_EQ (juce::Colour (meter->GetMeterSettings().fillColorOn).getAlpha(), 128);
    EXPECT_EQ (juce::Colour (meter->GetMeterSettings().fillColorOnClip).getAlpha(), 128);
    EXPECT_EQ (meter->GetMeterSettings().fillColorOff, 0xff003300u) << "off colours stay without `all`";
    // Were the factor multiplied into the current alpha, 1.0 would leave it at 128. Getting full
    // alpha back shows that it is set afresh on each call here.
    meter->SetContrast (false, 1.0f);
    EXPECT_EQ (meter->GetMeterSettings().fillColorOn, 0xff00ff00u) << "replaced, not compounded";
    meter->SetContrast (true, 7.0f);
    EXPECT_EQ (meter->GetMeterSettings().fillColorOff, 0xff003300u) << "factors are clamped to 1";
    meter->SetContrast (true, 0.0f);
    EXPECT_EQ (juce::Colour (meter->GetMeterSettings().fillColorOff).getAlpha(), 0);
    // The settings record and the bar hold the colours separately, so the bar is asked for its
    // own.
    VEXLMeter::PROPERTIES applied;
    meter->GetMeter()->GetProperties (applied);
    EXPECT_EQ (applied.fillColorOn, meter->GetMeterSettings().fillColorOn) << "the bar takes them";
}

TEST (Vort3MeterCtrl, DeviceTextAndNameReachTheReadoutAndLabel)
{
    auto meter = MeterOfType ("");
    PARAM_VALUE value;
    value.text = "-3.2 dB";
    meter->UpdateFromDevice (value);
    EXPECT_EQ (meter->GetReadout()->GetText(), "-3.2 dB");
    meter->SetName ("Gain Reduction");
    EXPECT_EQ (meter->GetLabel()->getText(), "Gain Reduction");

    // Two focus changes follow but one code is expected: reaching the meter with Tab counts as a
    // click, focus given by the program does not.
    ParamChangeRecorder changes (*meter);
    meter->focusGained (juce::Component::focusChangedByTabKey);
    meter->focusGained (juce::Component::focusChangedDirectly);
    EXPECT_EQ (changes.Take(), std::vector<int> ({ PCC_CLICK }));
}
