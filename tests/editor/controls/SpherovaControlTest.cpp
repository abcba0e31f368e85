#include "editor/controls/SpherovaControl.h"

#include "editor/controls/ControlManagerRig.h"
#include "support/ParamChangeRecorder.h"
#include "support/WidgetGestures.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
const char* kShippedStyle = "<Widget name=\"spherovaControl\" bounds=\"0,0,249,184\">"
                            "  <Widget name=\"imageSpeaker\" image=\"pic.png\" imagePlacement=\"0,0,249,184\"/>"
                            "  <Widget name=\"mic\" travel_bounds=\"124,92,118,84\" color=\"vexlUniversalBlue\""
                            "          diameter_ring=\"12\" diameter_center=\"7\" topIsZero=\"true\"/></Widget>";

struct SpherovaRig
{
    explicit SpherovaRig (juce::Rectangle<int> travel = { 124, 92, 118, 84 }, bool topIsZero = true)
    {
        control.setBounds (0, 0, 249, 184);
        control.SetMic (0xff00ccff, 12, 7, travel, topIsZero);
        control.SetParamId (20);
        control.SetSecondaryParamId (21);
    }
    /** A drag of the marker to a point of the control. */
    void DragTo (juce::Point<int> at)
    {
        auto& marker = *control.GetMarker();
        control.mouseDrag (gestures::EventAt (marker, (at - marker.getPosition()).toFloat(), gestures::kLeft));
    }
    void Press (int clicks = 1)
    {
        control.mouseDown (gestures::EventAt (*control.GetMarker(), { 7, 7 }, gestures::kLeft, clicks));
    }
    void Release() { control.mouseUp (gestures::EventAt (*control.GetMarker(), { 7, 7 }, gestures::kLeft)); }
    juce::Point<int> Centre() const { return control.GetMarker()->getBounds().getCentre(); }

    SpherovaControl control;
};
} // namespace

TEST (SpherovaControl, ReadsTheShippedStyleAndStartsAtTheTravelsCorner)
{
    ControlManagerRig rig (kShippedStyle);
    auto element = ControlManagerRig::Element ("spherovaControl", "Mic", 20);
    auto binding = rig.manager->CreateParameterCtrl (62, element.get(), nullptr, false, nullptr);
    auto* control = dynamic_cast<SpherovaControl*> (binding.get());
    ASSERT_NE (control, nullptr);
    EXPECT_EQ (control->getLocalBounds(), juce::Rectangle<int> (0, 0, 249, 184));
    EXPECT_EQ (control->GetTravel(), juce::Rectangle<int> (124, 92, 118, 84));
    EXPECT_EQ (control->GetMarker()->getWidth(), 14);
    EXPECT_EQ (control->GetMarker()->getBounds().getCentre(), juce::Point<int> (124, 92));
    EXPECT_EQ (control->GetCompanionParam(), control);

    // A "mic" without its attributes reads zeros: a 2 x 2 marker.
    SpherovaControl::PROPERTIES p;
    juce::XmlElement bare ("Widget");
    bare.createNewChildElement ("Widget")->setAttribute ("name", "mic");
    SpherovaControl::ReadSkinProperties (&rig.skin.store, &bare, &p);
    EXPECT_EQ (p.ringDiameter, 0);
    EXPECT_FALSE (p.topIsZero);
    EXPECT_EQ (SpherovaControl::CreateFromProperties (p)->GetMarker()->getWidth(), 2);
}

TEST (SpherovaControl, DragsArePinnedToTheTravelAndFollowTheVerticalSense)
{
    struct CASE
    {
        bool topIsZero;
        juce::Point<int> to;
        float horizontal, vertical;
        juce::Point<int> centre;
    };
    const CASE cases[] = {
        { true, { 0, 0 }, 0.0f, 0.0f, { 124, 92 } },
        { true, { 500, 500 }, 1.0f, 1.0f, { 242, 176 } },
        { false, { 500, 0 }, 1.0f, 1.0f, { 242, 92 } },
        { false, { 0, 500 }, 0.0f, 0.0f, { 124, 176 } },
        { true, { 183, 134 }, 59.0f / 118.0f, 42.0f / 84.0f, { 183, 134 } },
    };
    for (const auto& c : cases)
    {
        SpherovaRig rig ({ 124, 92, 118, 84 }, c.topIsZero);
        ParamChangeRecorder recorder (rig.control);
        rig.Press();
        rig.DragTo (c.to);
        EXPECT_FLOAT_EQ (rig.control.GetPosition (false), c.horizontal);
        EXPECT_FLOAT_EQ (rig.control.GetPosition (true), c.vertical);
        EXPECT_EQ (rig.Centre(), c.centre);
        EXPECT_EQ (recorder.Take(), std::vector<int> { PCC_VALUE });
    }
}

TEST (SpherovaControl, DeviceValuesClampAndWaitForNoDrag)
{
    SpherovaRig rig;
    rig.control.SetParamValue (20, 1.7f);
    rig.control.SetParamValue (21, -0.2f);
    EXPECT_EQ (rig.Centre(), juce::Point<int> (242, 92));
    rig.control.SetParamValue (99, 0.5f);
    EXPECT_EQ (rig.Centre(), juce::Point<int> (242, 92)) << "another parameter";

    rig.Press();
    rig.control.SetParamValue (20, 0.5f);
    rig.control.SetParamValue (21, 0.5f);
    rig.Release();
    EXPECT_EQ (rig.Centre(), juce::Point<int> (242, 92)) << "dropped, not applied later";
    rig.control.SetParamValue (21, 0.5f);
    EXPECT_EQ (rig.Centre(), juce::Point<int> (242, 134));
    EXPECT_FLOAT_EQ (rig.control.GetPosition (false), 0.0f) << "device values leave the drag positions";
}

TEST (SpherovaControl, ADoubleClickSendsResetOnceAndTheDragLastsUntilRelease)
{
    SpherovaRig rig;
    ParamChangeRecorder recorder (rig.control);
    rig.Press (1);
    rig.Release();
    rig.Press (2);
    EXPECT_TRUE (rig.control.IsDragging());
    EXPECT_EQ (recorder.Take(), std::vector<int> { PCC_RESET });
    rig.Release();
    EXPECT_FALSE (rig.control.IsDragging());

    // Presses on the control itself, off the marker, are not the marker's.
    rig.control.mouseDown (gestures::EventAt (rig.control, { 2, 2 }, gestures::kLeft, 2));
    EXPECT_FALSE (rig.control.IsDragging());
    EXPECT_TRUE (recorder.Take().empty());
}

TEST (SpherovaControl, ATravelOfNoSizeKeepsTheMarkerAtItsStart)
{
    // Issue 33: a zero-width or zero-height travel divided by zero and sent NaN.
    for (const auto travel : { juce::Rectangle<int> (50, 60, 0, 40), juce::Rectangle<int> (50, 60, 40, 0),
                               juce::Rectangle<int> (50, 60, 0, 0) })
    {
        SpherovaRig rig (travel);
        rig.Press();
        rig.DragTo ({ 200, 200 });
        const float h = rig.control.GetPosition (false), v = rig.control.GetPosition (true);
        EXPECT_FALSE (std::isnan (h) || std::isnan (v));
        if (travel.getWidth() == 0)
        {
            EXPECT_FLOAT_EQ (h, 0.0f);
        }
        if (travel.getHeight() == 0)
        {
            EXPECT_FLOAT_EQ (v, 0.0f);
        }
        EXPECT_TRUE (travel.withSize (travel.getWidth() + 1, travel.getHeight() + 1).contains (rig.Centre()));
        rig.control.SetMicPosition (false, std::nanf (""));
        EXPECT_EQ (rig.Centre().x, travel.getX());
    }
}
