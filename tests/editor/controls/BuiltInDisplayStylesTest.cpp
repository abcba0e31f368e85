/*
 * Makes a control for the drop-down, graph and meter styles of the built-in skin and checks its
 * class, then reads some of the parsed style properties. The first test goes through the style
 * name table and picks entries by kind, so a style added there is tried without a change to the
 * loop. The second looks styles up by name in the manager and compares the values that set their
 * looks apart.
 */
#include "editor/controls/ControlManagerRig.h"
#include "editor/controls/ControlStyleNames.h"
#include "editor/controls/Vort3DropDownCtrl.h"
#include "editor/controls/Vort3GraphCtrl.h"
#include "editor/controls/Vort3MeterCtrl.h"

#include <gtest/gtest.h>

#include <set>

TEST (BuiltInDisplayStyles, EveryDropDownGraphAndMeterStyleMakesItsControl)
{
    // One rig serves all styles, as each control is only created, inspected and dropped again.
    ControlManagerRig rig ("", true);
    int made = 0;
    for (int i = 0; i < GetControlStyleCount(); ++i)
    {
        const auto& style = GetControlStyleNames()[i];
        const auto kind = style.kind;
        if (kind != CONTROL_STYLE_KIND::dropDown && kind != CONTROL_STYLE_KIND::graph && kind != CONTROL_STYLE_KIND::meter)
            continue;
        const juce::String name (style.name);
        if (name == "dropdown1mhz" || name == "dropdownLeftLabelLong" || name == "meterOutputVuVert")
            continue; // styles that are not layout control types
        auto element = ControlManagerRig::Element (style.name);
        auto control = rig.manager->CreateParameterCtrl (1, element.get(), nullptr, false, nullptr);
        ASSERT_NE (control, nullptr) << name;
        auto* component = GetControlComponent (control.get());
        EXPECT_FALSE (component->getBounds().isEmpty()) << name << " is sized by the skin";
        // The kind in the table decides which class is expected. A control of another class is not
        // null and may well have a size, so the checks above would let it through.
        const bool right = kind == CONTROL_STYLE_KIND::dropDown ? dynamic_cast<Vort3DropDownCtrl*> (control.get()) != nullptr
                         : kind == CONTROL_STYLE_KIND::graph    ? dynamic_cast<Vort3GraphCtrl*> (control.get()) != nullptr
                                                                : dynamic_cast<Vort3MeterCtrl*> (control.get()) != nullptr;
        EXPECT_TRUE (right) << name;
        ++made;
    }
    // 58 controls in all. The total catches a style that was dropped from the table or given
    // another kind, which the loop would silently skip.
    EXPECT_EQ (made, 28 + 23 + 7);
}

TEST (BuiltInDisplayStyles, GraphAndMeterStylesCarryTheirLooks)
{
    ControlManagerRig rig ("", true);
    const auto& styles = rig.manager->GetStyles();
    const auto* cab = styles.Find<Vort3GraphCtrl::PROPERTIES> ("graph_cab");
    const auto* eq = styles.Find<Vort3GraphCtrl::PROPERTIES> ("graph_eq");
    const auto* looper = styles.Find<Vort3GraphCtrl::PROPERTIES> ("graph_looper");
    // All three are dereferenced below, so a missing style has to end the test here.
    ASSERT_TRUE (cab != nullptr && eq != nullptr && looper != nullptr);
    // A set drops duplicates, so its size is the number of different colours: 4 for the cab graph
    // and 1 for the equaliser graph.
    EXPECT_EQ (std::set<juce::uint32> (cab->lineColours.begin(), cab->lineColours.end()).size(), 4u)
        << "the cab graph draws its four lines in four colours";
    EXPECT_EQ (std::set<juce::uint32> (eq->lineColours.begin(), eq->lineColours.end()).size(), 1u);
    // Colours that were never read would also be all alike, so the shared one must not be 0.
    EXPECT_NE (eq->lineColours[0], 0u);
    // The looper's bars touch, while graph3 leaves one pixel between them.
    EXPECT_EQ (looper->barSpacing, 0);
    EXPECT_TRUE (looper->barMode);
    EXPECT_EQ (styles.Find<Vort3GraphCtrl::PROPERTIES> ("graph3")->barSpacing, 1);
    EXPECT_FALSE (cab->graphBounds.isEmpty());
    EXPECT_NE (cab->bgFillColour, 0u);

    const auto* gain = styles.Find<Vort3MeterCtrl::PROPERTIES> ("meterGainVert");
    const auto* relative = styles.Find<Vort3MeterCtrl::PROPERTIES> ("meterRelHorzNoReadout");
    ASSERT_TRUE (gain != nullptr && relative != nullptr);
    // The gain meter has an amplitude scale, the VU meter at the end a power scale, so the two
    // cannot be swapped unnoticed.
    EXPECT_EQ (gain->meter.scale, (int) VEXLMeter::SCALE_AMPLITUDE_DB);
    EXPECT_FALSE (gain->readout.bounds.isEmpty());
    EXPECT_EQ (relative->meter.scale, (int) VEXLMeter::SCALE_NONE);
    EXPECT_TRUE (relative->meter.horizontal);
    EXPECT_TRUE (relative->readout.bounds.isEmpty()) << "no readout child: a zero-size readout";
    EXPECT_EQ (styles.Find<Vort3MeterCtrl::PROPERTIES> ("meterVuVert")->meter.scale, (int) VEXLMeter::SCALE_POWER_DB);
}
