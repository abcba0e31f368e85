/*
 * Checks the slider control: how the fader's position follows the value, how indicator types and
 * defaults are read from the skin, and what is painted. Shipped styles go through the control
 * manager, while small skins written in the tests are read straight into PROPERTIES and handed to
 * CreateFromProperties. Values are normalised from 0 to 1, and results are read from the thumb's
 * position or from offscreen pixels.
 */
#include "editor/controls/Vort3SliderComponent.h"

#include "editor/controls/ControlManagerRig.h"
#include "skin/BuiltInSkin.h"
#include "support/OffscreenRendering.h"
#include "widgets/VEXLSliderButton.h"

#include <gtest/gtest.h>

namespace
{
struct BuiltInSliders
{
    BuiltInSliders() : rig ("", true) {}

    // The returned pointer is borrowed; controls owns the slider until the rig goes away, so
    // several sliders can be used side by side. It is null if the style leads to another kind of
    // control.
    Vort3SliderComponent* Make (const char* type)
    {
        auto element = ControlManagerRig::Element (type, "Level", 10);
        controls.push_back (rig.manager->CreateParameterCtrl (1, element.get(), nullptr, false, nullptr));
        return dynamic_cast<Vort3SliderComponent*> (controls.back().get());
    }

    // Comes before controls so that the sliders are destroyed while the manager still exists.
    ControlManagerRig rig;
    std::vector<std::unique_ptr<VEXLEffectParam>> controls;
};

// Reads one style without the control manager. The index counts the Widget elements of the test's
// markup from 0.
Vort3SliderComponent::PROPERTIES ReadStyle (const ControlSkinFixture& skin, int index)
{
    Vort3SliderComponent::PROPERTIES p;
    Vort3SliderComponent::ReadSkinProperties (
        &skin.store, skin.store.GetSkinXml()->getChildByName ("GenericControls")->getChildElement (index), &p);
    return p;
}
} // namespace

TEST (Vort3SliderComponent, TheShippedFadersTravelTheirRanges)
{
    BuiltInSliders s;
    auto* slider = s.Make ("slider");
    ASSERT_NE (slider, nullptr);
    EXPECT_NE (s.rig.manager->GetStyles().Find<Vort3SliderComponent::PROPERTIES> ("slider")->imageFader, nullptr);
    ASSERT_NE (slider->GetThumb(), nullptr);
    slider->SetValue ("0", 0.5f);
    // y grows downwards, so value 0 sits at 205 and value 1 at 28, a travel of 177 pixels.
    EXPECT_EQ (slider->GetThumb()->getY(), 116) << "205 - 177 x 0.5 = 116.5, halves to even";
    slider->SetValue ("0", 0.0f);
    EXPECT_EQ (slider->GetThumb()->getY(), 205);
    slider->SetValue ("0", 1.0f);
    EXPECT_EQ (slider->GetThumb()->getY(), 28);

    // The horizontal fader moves the other way round in pixels: x grows with the value, from 1 to
    // 141.
    auto* across = s.Make ("hslider");
    ASSERT_NE (across, nullptr);
    across->SetValue ("0", 0.0f);
    EXPECT_EQ (across->GetThumb()->getX(), 1);
    across->SetValue ("0", 1.0f);
    EXPECT_EQ (across->GetThumb()->getX(), 141);
    for (const char* type : { "sliderMiniA", "sliderMiniB" })
        EXPECT_NE (s.Make (type), nullptr) << type;
}

TEST (Vort3SliderComponent, IndicatorTypesAreNamedExactly)
{
    struct Case { const char* text; int type; };
    // Blanks around a name are ignored but case is not, and whatever is not a known name, even a
    // number, falls back to 2, the horizontal type.
    const Case cases[] = { { "vertical", 0 }, { "vertical_inv", 1 }, { "horizontal", 2 }, { "horizontal_inv", 3 },
                           { "h_center_out", 4 }, { " v_center_out ", 5 }, { "Vertical", 2 }, { "", 2 }, { "7", 2 } };
    for (const auto& c : cases)
        EXPECT_EQ (Vort3SliderComponent::ParseIndicatorType (c.text), c.type) << c.text;
    // With no bounds given, controlWidth and controlHeight make a rectangle at the origin, and the
    // indicator keeps its defaults.
    ControlSkinFixture skin ("<Widget name=\"s\" controlWidth=\"40\" controlHeight=\"90\"/>");
    const auto p = ReadStyle (skin, 0);
    EXPECT_EQ (p.indicatorType, 2);
    EXPECT_EQ (p.bounds, juce::Rectangle<int> (0, 0, 40, 90));
    EXPECT_FLOAT_EQ (p.indicatorCenter, 0.5f);
    EXPECT_FLOAT_EQ (p.indicatorRadius, 1.0f);
}

TEST (Vort3SliderComponent, TheIndicatorIsOpaqueWhileEnabledAndDimmedWhileNot)
{
    ControlSkinFixture skin ("<Widget name=\"s\" bounds=\"0,0,40,100\" indicatorType=\"vertical_inv\""
                             " indicatorRect=\"10,0,20,100\" indicatorRadius=\"0\" indicatorColor=\"80FF0000\"/>");
    auto slider = Vort3SliderComponent::CreateFromProperties (ReadStyle (skin, 0), "Level", true);
    ASSERT_NE (slider, nullptr);
    // The inverted indicator is filled at value 0, so the sampled point (20, 50), the middle of
    // its rectangle, is covered.
    slider->SetValue ("0", 0.0f);
    auto paint = [&] {
        auto image = lfrender::Blank (40, 100);
        juce::Graphics g (image);
        slider->paint (g);
        return image;
    };
    // The skin's colour has an alpha of 80 hex, yet the pixel is fully opaque: the enabled state
    // sets the opacity, not the colour. Disabled, it is 0.6 x 255 = 153.
    EXPECT_EQ (paint().getPixelAt (20, 50), juce::Colour (0xffff0000));
    slider->setEnabled (false);
    EXPECT_NEAR (paint().getPixelAt (20, 50).getAlpha(), 153, 2) << "0.6 of full";
}

TEST (Vort3SliderComponent, OnlyDrawingsFillTheSlotAndEqualTravelEndsReadZero)
{
    ControlSkinFixture skin ("<Widget name=\"s\" bounds=\"0,0,40,100\" imageSlot=\"pic.png\" imageFader=\"a.svg\""
                             " faderRect=\"0,50,40,10\" faderTravelMin=\"50\" faderTravelMax=\"50\" vertical=\"true\"/>"
                             "<Widget name=\"t\" bounds=\"0,0,40,100\" imageSlot=\"b.svg\"/>");
    const auto p = ReadStyle (skin, 0);
    EXPECT_EQ (p.imageSlot, nullptr) << "a PNG picture is no slot drawing";
    EXPECT_NE (p.imageFader, nullptr);
    EXPECT_NE (ReadStyle (skin, 1).imageSlot, nullptr);
    auto slider = Vort3SliderComponent::CreateFromProperties (p, "Level", true);
    slider->SetValue ("0", 0.7f);
    // Both travel ends are 50, so the fader has no way to go and its position cannot express 0.7.
    // The value must come out as 0, not as the result of a division by a zero range.
    EXPECT_FLOAT_EQ (slider->GetNormalizedValue(), 0.0f);
    EXPECT_EQ (Vort3SliderComponent::CreateFromProperties ({}, "x", true), nullptr);
}

TEST (Vort3SliderComponent, TheMarkShowsForAModifiableParameter)
{
    ControlSkinFixture skin ("<Widget name=\"s\" bounds=\"0,0,40,100\"><Widget name=\"modifier\" bounds=\"30,2,6,6\""
                             " onFill=\"true\" onColor=\"vexlYellow\" offColor=\"vexlYellowDim\" offLineThickness=\"1.5\"/></Widget>");
    auto slider = Vort3SliderComponent::CreateFromProperties (ReadStyle (skin, 0), "Level", true);
    auto paint = [&] {
        auto image = lfrender::Blank (40, 100);
        juce::Graphics g (image);
        slider->paint (g);
        return image;
    };
    // The area is the mark's 6 by 6 box with 2 pixels around it. A plain parameter shows nothing
    // there, a modifiable one the dim mark.
    EXPECT_EQ (lfrender::CountNear (paint(), { 28, 0, 10, 10 }, juce::Colour (0xffa47c16), 40), 0);
    slider->SetModifiable (true);
    EXPECT_GT (lfrender::CountNear (paint(), { 28, 0, 10, 10 }, juce::Colour (0xffa47c16), 40), 6);
    slider->SetModifierEnabled (true);
    // With the modifier on, the mark is filled, so the four pixels in its middle carry the full
    // yellow with no blended edge among them.
    EXPECT_EQ (lfrender::CountNear (paint(), { 32, 4, 2, 2 }, juce::Colour (0xffffbc00)), 4);
}
