/*
 * Checks the set of named control styles and how a skin's widgets fill it. Each style name leads
 * to a record of one type, so Find with the wrong type gives null, and a record no widget has
 * filled keeps its defaults. Load goes through the widgets of the "GenericControls" section in
 * order, which matters for repeated names and for the style that copies another. The last two
 * tests call the drop-down and toggle readers directly, to see what a second read into the same
 * record leaves behind.
 */
#include "editor/controls/ControlStyleSet.h"

#include "editor/controls/AttributedLabel.h"
#include "editor/controls/NamMetadataText.h"
#include "editor/controls/SpherovaControl.h"

#include "editor/controls/ControlSkinFixture.h"
#include "editor/controls/DropDownStyle.h"
#include "editor/controls/ToggleStyle.h"
#include "editor/controls/Vort3GraphCtrl.h"
#include "editor/controls/Vort3MeterCtrl.h"
#include "editor/controls/Vort3PaintedButton.h"
#include "editor/controls/Vort3ReadoutCtrl.h"
#include "editor/controls/Vort3RotaryKnob.h"
#include "editor/controls/Vort3SliderComponent.h"
#include "widgets/VEXLPaintedButton.h"
#include "widgets/VEXLSliderBar.h"
#include "widgets/VortaneReadout.h"

#include <gtest/gtest.h>

#include <map>

namespace
{
using Label = VEXLLabelComponent::PROPERTIES;

// Besides one widget for each of several record types, this holds two that must not take effect:
// "meterOutputVuVert", which has no record in the set, and a "labelBold" inside "dropdown1", whose
// name matches a record but whose place does not.
const char* kWidgets =
    "<Widget name=\"labelPage\" bounds=\"190,18,110,36\" fontSize=\"14\"/>"
    "<Widget name=\"btnSquare\" width=\"26\" height=\"24\"/>"
    "<Widget name=\"readoutValueInt\" bounds=\"1,2,40,18\"/>"
    "<Widget name=\"sliderExpert\" bounds=\"0,0,186,36\"/>"
    "<Widget name=\"toggle\" bounds=\"0,0,60,80\"><Widget name=\"label\" bounds=\"0,60,60,20\"/></Widget>"
    "<Widget name=\"knob\" bounds=\"0,0,85,120\"/>"
    "<Widget name=\"meterVuVert\" bounds=\"0,0,24,170\"><Widget name=\"meter\" bounds=\"8,20,8,130\"/></Widget>"
    "<Widget name=\"textNamNote\" bounds=\"0,0,340,40\" marker=\"text\"/>"
    "<Widget name=\"meterOutputVuVert\" bounds=\"9,9,9,9\"/>"
    "<Widget name=\"dropdown1\" bounds=\"0,0,85,50\">"
    "  <Widget name=\"label\" bounds=\"0,0,85,20\" minHorzScale=\"0.8\"/>"
    "  <Widget name=\"labelBold\" bounds=\"5,5,5,5\"/>"
    "  <Widget name=\"modifier\" bounds=\"79,2,6,6\" offColor=\"vexlYellowDim\"/>"
    "</Widget>";

/** Which record type a style name is found under. */
std::string TypeOf (const ControlStyleSet& set, const juce::String& name)
{
    std::string found;
    // Appends instead of stopping at the first match, so a name found under two types gives a
    // joined word such as "labelknob", and a name found under none gives an empty string. Either
    // would spoil the counts below.
    auto note = [&] (bool present, const char* type) { if (present) found += type; };
    note (set.Find<Label> (name) != nullptr, "label");
    note (set.Find<VEXLPaintedButton::PROPERTIES> (name) != nullptr, "painted");
    note (set.Find<VortaneReadout::PROPERTIES> (name) != nullptr, "readout");
    note (set.Find<VEXLSliderBar::PROPERTIES> (name) != nullptr, "sliderBar");
    note (set.Find<DROPDOWN_STYLE> (name) != nullptr, "dropDown");
    note (set.Find<TOGGLE_STYLE> (name) != nullptr, "toggle");
    note (set.Find<Vort3PaintedButton::PROPERTIES> (name) != nullptr, "blockButton");
    note (set.Find<Vort3ReadoutCtrl::PROPERTIES> (name) != nullptr, "readoutCtrl");
    note (set.Find<Vort3RotaryKnob::PROPERTIES> (name) != nullptr, "knob");
    note (set.Find<Vort3SliderComponent::PROPERTIES> (name) != nullptr, "slider");
    note (set.Find<Vort3GraphCtrl::PROPERTIES> (name) != nullptr, "graph");
    note (set.Find<Vort3MeterCtrl::PROPERTIES> (name) != nullptr, "meter");
    note (set.Find<SpherovaControl::PROPERTIES> (name) != nullptr, "spherova");
    note (set.Find<AttributedLabel::PROPERTIES> (name) != nullptr, "attributedLabel");
    note (set.Find<NamMetadataText::PROPERTIES> (name) != nullptr, "namMetadata");
    note (set.Find<PENDING_CONTROL_STYLE> (name) != nullptr, "pending");
    return found;
}
} // namespace

TEST (ControlStyleSet, EveryStyleNameHasOneRecordOfItsKind)
{
    ControlStyleSet set;
    std::map<std::string, int> counts;
    // The style names are grouped by the type they are found under. Comparing the whole map also
    // rules out extra groups, so no name may be missing from the set or still be pending. The
    // expected counts add up to the 116 names, and a new style has to be added to both.
    for (int i = 0; i < GetControlStyleCount(); ++i)
        ++counts[TypeOf (set, GetControlStyleNames()[i].name)];
    EXPECT_EQ (GetControlStyleCount(), 116);
    const std::map<std::string, int> expected { { "label", 10 }, { "painted", 3 }, { "readout", 3 }, { "sliderBar", 2 },
                                                { "dropDown", 30 }, { "toggle", 11 }, { "blockButton", 3 },
                                                // "readoutCabNumber" has the readout control's record.
                                                { "readoutCtrl", 7 }, { "knob", 9 }, { "slider", 4 },
                                                { "graph", 23 }, { "meter", 7 }, { "spherova", 1 }, { "attributedLabel", 1 },
                                                { "namMetadata", 2 } };
    EXPECT_EQ (counts, expected);
    EXPECT_EQ (TypeOf (set, "meterOutputVuVert"), "");
    EXPECT_EQ (TypeOf (set, "Knob"), "") << "names are matched with their case";
}

// Reads one skin into the set and looks into records of different types, including nested parts
// such as a meter's inner bounds. The name lookups are repeated because each Find names the record
// type it wants.
TEST (ControlStyleSet, LoadingFillsEachNamedRecordFromItsWidget)
{
    ControlSkinFixture skin (kWidgets);
    ControlStyleSet set;
    set.Load (&skin.store);

    ASSERT_NE (set.Find<Label> ("labelPage"), nullptr);
    EXPECT_TRUE (set.Find<Label> ("labelPage")->valid);
    EXPECT_EQ (set.Find<Label> ("labelPage")->bounds, juce::Rectangle<int> (190, 18, 110, 36));
    EXPECT_TRUE (set.Find<VEXLPaintedButton::PROPERTIES> ("btnSquare")->valid);
    EXPECT_EQ (set.Find<VEXLPaintedButton::PROPERTIES> ("btnSquare")->height, 24);
    EXPECT_EQ (set.Find<VortaneReadout::PROPERTIES> ("readoutValueInt")->bounds, juce::Rectangle<int> (1, 2, 40, 18));
    EXPECT_EQ (set.Find<TOGGLE_STYLE> ("toggle")->label.bounds, juce::Rectangle<int> (0, 60, 60, 20));
    const auto* knob = set.Find<Vort3RotaryKnob::PROPERTIES> ("knob");
    EXPECT_TRUE (knob->valid);
    EXPECT_EQ (knob->bounds, juce::Rectangle<int> (0, 0, 85, 120));
    const auto* meter = set.Find<Vort3MeterCtrl::PROPERTIES> ("meterVuVert");
    EXPECT_EQ (meter->bounds, juce::Rectangle<int> (0, 0, 24, 170));
    EXPECT_EQ (meter->meter.bounds, juce::Rectangle<int> (8, 20, 8, 130));
    EXPECT_EQ (set.Find<NamMetadataText::PROPERTIES> ("textNamNote")->bounds, juce::Rectangle<int> (0, 0, 340, 40));
    // The name has its own record type, so it must not be found as a pending style as well.
    EXPECT_EQ (set.Find<PENDING_CONTROL_STYLE> ("textNamNote"), nullptr);

    const auto* dropdown = set.Find<DROPDOWN_STYLE> ("dropdown1");
    EXPECT_EQ (dropdown->bounds, juce::Rectangle<int> (0, 0, 85, 50));
    EXPECT_EQ (dropdown->modifier.bounds, juce::Rectangle<float> (79, 2, 6, 6));
    // The skin gives this colour by name, so the check also covers turning the name into a colour
    // value.
    EXPECT_EQ (dropdown->modifier.offColor, juce::Colour (0xffa47c16));
    // A widget inside a style belongs to that style's reader, not to the set.
    EXPECT_FALSE (set.Find<Label> ("labelBold")->valid);
    // Styles the skin leaves out keep their defaults.
    EXPECT_FALSE (set.Find<Label> ("labelMenuArrow")->valid);
    EXPECT_EQ (set.Find<Vort3GraphCtrl::PROPERTIES> ("graph3")->bounds, juce::Rectangle<int>());
}

// Loads from a null store, from a store without skin XML and from a skin whose widget sits in
// another section. One set goes through all three, and its label has to be still unfilled at the
// end.
TEST (ControlStyleSet, NoSkinOrNoSectionLoadsNothing)
{
    ControlStyleSet set;
    set.Load (nullptr);
    Vort3SkinManager empty;
    set.Load (&empty);
    // This widget has a known name and real bounds, so its section is the only reason for it to be
    // passed over.
    ControlSkinFixture other ("", "<OtherControls><Widget name=\"labelPage\" bounds=\"1,1,1,1\"/></OtherControls>");
    set.Load (&other.store);
    EXPECT_FALSE (set.Find<Label> ("labelPage")->valid);
}

// The copy is made when the "dropdown1mhz" widget is reached, from whatever "dropdown1" holds by
// then. The order of the two widgets in the skin therefore decides what is copied.
TEST (ControlStyleSet, Dropdown1MhzCopiesDropdown1WithItsOwnCaptionScale)
{
    const juce::String dropdown1 = "<Widget name=\"dropdown1\" bounds=\"0,0,85,50\">"
                                   "<Widget name=\"label\" bounds=\"0,0,85,20\" minHorzScale=\"0.8\"/>"
                                   "<LabelImage image=\"a.svg\"/></Widget>";
    struct Case
    {
        const char* what;
        juce::String widgets;
        juce::Rectangle<int> bounds;
        double captionScale;
        bool captionValid;
    };
    // With its own scale the copy gets 0.85 in place of 0.8. Without one it gets the default 0.7,
    // not the 0.8 of the style it copied. With the widget first, the copy takes a "dropdown1" that
    // has not been read yet, so the bounds stay empty and the caption invalid, and only the 0.85
    // arrives.
    const Case cases[] = {
        { "own scale", dropdown1 + "<Widget name=\"dropdown1mhz\" minHorzScale=\".85\"/>", { 0, 0, 85, 50 }, 0.85, true },
        { "scale absent", dropdown1 + "<Widget name=\"dropdown1mhz\"/>", { 0, 0, 85, 50 }, 0.7, true },
        { "no mhz widget", dropdown1, {}, 0.7, false },
        { "mhz first", "<Widget name=\"dropdown1mhz\" minHorzScale=\".85\"/>" + dropdown1, {}, 0.85, false },
    };
    for (const auto& c : cases)
    {
        ControlSkinFixture skin (c.widgets);
        ControlStyleSet set;
        set.Load (&skin.store);
        const auto* mhz = set.Find<DROPDOWN_STYLE> ("dropdown1mhz");
        EXPECT_EQ (mhz->bounds, c.bounds) << c.what;
        EXPECT_DOUBLE_EQ (mhz->label.minHorzScale, c.captionScale) << c.what;
        EXPECT_EQ (mhz->label.valid, c.captionValid) << c.what;
        // The item images come along with the copy, so their number shows whether a filled style
        // was copied.
        EXPECT_EQ (mhz->itemImages.size(), c.captionValid ? 1u : 0u) << c.what;
        // Changing the scale of the copy must leave the source alone, so "dropdown1" keeps 0.8 in
        // each row.
        EXPECT_DOUBLE_EQ (set.Find<DROPDOWN_STYLE> ("dropdown1")->label.minHorzScale, 0.8) << c.what;
    }
}

// The second widget has no text, and "first" does not survive it: a repeated name replaces the
// earlier record as a whole and is not merged with it.
TEST (ControlStyleSet, ALaterWidgetOfTheSameNameReadsOverTheFirst)
{
    ControlSkinFixture skin ("<Widget name=\"labelBold\" bounds=\"1,1,10,10\" text=\"first\"/>"
                             "<Widget name=\"labelBold\" bounds=\"2,2,20,20\"/>");
    ControlStyleSet set;
    set.Load (&skin.store);
    EXPECT_EQ (set.Find<Label> ("labelBold")->bounds, juce::Rectangle<int> (2, 2, 20, 20));
    EXPECT_EQ (set.Find<Label> ("labelBold")->text, "") << "the reader resets before it reads";
}

TEST (DropDownStyle, ItemImagesKeepTheirPlacesAndASecondReadReplacesThem)
{
    // The middle image has no name and has to keep its place as a null entry. Otherwise "b.svg"
    // would move from index 2 to index 1 and stand for the wrong item.
    ControlSkinFixture skin ("<Widget name=\"a\"><LabelImage image=\"a.svg\"/><LabelImage image=\"\"/>"
                             "<LabelImage image=\"b.svg\"/><Widget name=\"fieldDisabled\" bounds=\"1,2,3,4\"/>"
                             "<Widget name=\"unknown\" bounds=\"9,9,9,9\"/></Widget>"
                             "<Widget name=\"b\"><LabelImage image=\"b.svg\"/></Widget>");
    auto* section = skin.store.GetSkinXml()->getChildByName ("GenericControls");
    DROPDOWN_STYLE style;
    ReadDropDownStyle (&skin.store, section->getChildElement (0), &style);
    ASSERT_EQ (style.itemImages.size(), 3u);
    // Pointers are compared, so the style has to hold the very drawable that the store gives out
    // for that name.
    EXPECT_EQ (style.itemImages[0], skin.store.GetDrawable ("a.svg", false));
    EXPECT_EQ (style.itemImages[1], nullptr);
    EXPECT_EQ (style.itemImages[2], skin.store.GetDrawable ("b.svg", false));
    EXPECT_EQ (style.fieldDisabled.bounds, juce::Rectangle<float> (1, 2, 3, 4));
    // The widget named "unknown" must not end up in another part of the style, so the plain field
    // stays empty.
    EXPECT_TRUE (style.field.bounds.isEmpty());

    // Reads into the same record on purpose. The second widget has one image and no
    // "fieldDisabled", so both the old images and the old bounds have to be gone.
    ReadDropDownStyle (&skin.store, section->getChildElement (1), &style);
    ASSERT_EQ (style.itemImages.size(), 1u);
    EXPECT_EQ (style.itemImages[0], skin.store.GetDrawable ("b.svg", false));
    EXPECT_TRUE (style.fieldDisabled.bounds.isEmpty());
}

TEST (ToggleStyle, WithoutAnImageButtonTheButtonKeepsItsDefaults)
{
    ControlSkinFixture skin ("<Widget name=\"t\" bounds=\"0,0,60,80\">"
                             "<Widget name=\"modifier\" bounds=\"50,2,6,6\" onFill=\"true\"/></Widget>"
                             "<Widget name=\"u\"><Widget name=\"svgButton\" imageNormal=\"a.svg\" style=\"ImageFitted\"/></Widget>");
    auto* section = skin.store.GetSkinXml()->getChildByName ("GenericControls");
    TOGGLE_STYLE style;
    // The widget with the image button is read first, to leave an image and the fitted style in
    // the record. Only then can the second read, which has no button, show that it resets them.
    ReadToggleStyle (&skin.store, section->getChildElement (1), &style);
    EXPECT_NE (style.button.normal, nullptr);
    ReadToggleStyle (&skin.store, section->getChildElement (0), &style);
    EXPECT_EQ (style.button.normal, nullptr) << "the reset drops the images of the last read";
    // The fitted style of the last read is gone too, and the button is back at its default.
    EXPECT_EQ (style.button.style, (int) juce::DrawableButton::ImageRaw);
    EXPECT_TRUE (style.modifier.onFill);
    EXPECT_EQ (style.bounds, juce::Rectangle<int> (0, 0, 60, 80));
}
