/*
 * Tests a cab number control that shows numbers from 1 while its parameter value counts from 0. It
 * is built once by the control manager from a skin and otherwise straight from properties, so that
 * most checks need no skin at all. A recorder on the control collects the codes it sends, and the
 * entry and gesture tests compare that whole list, so an extra code fails as surely as a missing
 * one.
 */
#include "editor/controls/CabNumReadout.h"

#include "editor/controls/ControlManagerRig.h"
#include "support/ParamChangeRecorder.h"
#include "support/WidgetGestures.h"

#include <gtest/gtest.h>

namespace
{
const char* kStyle = "<Widget name=\"readoutCabNumber\" bounds=\"0,0,85,44\">"
                     "  <Widget name=\"label\" bounds=\"0,0,14,24\" text=\"#\"/>"
                     "  <Widget name=\"readout\" bounds=\"16,16,69,24\" editable=\"false\"/></Widget>";

// Fills in the properties by hand where a skin would be read. The label has to be marked valid
// here, since no reader does it.
std::unique_ptr<CabNumReadout> Plain()
{
    CabNumReadout::PROPERTIES p;
    p.bounds = { 0, 0, 85, 44 };
    p.label.valid = true;
    p.label.bounds = { 0, 0, 14, 24 };
    p.readout.bounds = { 16, 16, 69, 24 };
    return CabNumReadout::CreateFromProperties (p);
}

juce::MouseWheelDetails Wheel (float deltaY)
{
    juce::MouseWheelDetails wheel {};
    wheel.deltaY = deltaY;
    return wheel;
}
} // namespace

TEST (CabNumReadout, TheFactoryBuildsItWithFourDigitsAndStepsOfOne)
{
    ControlManagerRig rig (kStyle);
    // The element is named "Type" while the skin's label says "#", so the label check below can
    // tell which of the two was used.
    auto element = ControlManagerRig::Element ("readoutCabNumber", "Type", 4);
    auto binding = rig.manager->CreateParameterCtrl (1, element.get(), nullptr, false, nullptr);
    auto* control = dynamic_cast<CabNumReadout*> (binding.get());
    ASSERT_NE (control, nullptr);
    ASSERT_NE (control->GetReadout(), nullptr);
    // Four digits are enough for the highest number tested here, 1024.
    EXPECT_EQ (control->GetReadout()->GetInputMaxLength(), 4);
    EXPECT_EQ (control->GetReadout()->GetInputAllowedChars(), "0123456789");
    EXPECT_EQ (control->GetLabel()->getText(), "#") << "the name does not replace the skin's text";
    EXPECT_EQ (control->GetStepMode(), 1);
    EXPECT_FALSE (control->IsStandalone());
}

TEST (CabNumReadout, TheShownNumberIsTheDeviceValuePlusOne)
{
    struct CASE
    {
        const char* text;
        uint16_t value;
        float asFloat;
    };
    // "1024" gives 1023, and "12ab" is read as far as its digits go, so 12 gives 11. An empty text
    // and "0" both stay at 0, because subtracting one from them would leave the unsigned range.
    const CASE cases[] = {
        { "1", 0, 0.0f }, { "2", 1, 1.0f }, { "1024", 1023, 1023.0f }, { "12ab", 11, 11.0f },
        // Issue 33: below the first cab the value no longer wraps to 0xFFFF.
        { "", 0, 0.0f }, { "0", 0, 0.0f },
    };
    auto control = Plain();
    for (const auto& c : cases)
    {
        control->SetText (c.text);
        EXPECT_EQ (control->GetParamValue(), c.value) << c.text;
        EXPECT_FLOAT_EQ (control->GetValueAsFloat(), c.asFloat) << c.text;
    }
}

TEST (CabNumReadout, ANumberBelowTheFirstCabIsNotPassedOn)
{
    // Issue 33: an empty or "0" entry reached the page as cab 0xFFFF.
    struct CASE
    {
        const char* typed;
        std::vector<int> codes;
        const char* shownAfter;
    };
    // "7" is passed on with one code and stays. The others send nothing and bring back the "3"
    // shown before. "0000" shows that the number counts, not the exact text "0".
    const CASE cases[] = { { "7", { PCC_TEXT_ENTRY }, "7" }, { "0", {}, "3" }, { "", {}, "3" }, { "0000", {}, "3" } };
    for (const auto& c : cases)
    {
        auto control = Plain();
        control->SetText ("3");
        // The recorder is attached after the starting text is set, so nothing sent during the
        // set-up can get into the list.
        ParamChangeRecorder recorder (*control);
        auto* readout = control->GetReadout();
        readout->SetText (c.typed); // what an accepted edit leaves in the readout
        readout->SendParamChange (PCC_TEXT_ENTRY, false, 0);
        EXPECT_EQ (recorder.Take(), c.codes) << c.typed;
        EXPECT_EQ (readout->GetText(), c.shownAfter) << c.typed;
    }
}

// The readout is made non-editable for each row, so these codes cannot depend on text entry being
// allowed. Right goes with up and left with down, and Ctrl selects the large step.
TEST (CabNumReadout, InputBecomesCodesEvenWhenNotEditable)
{
    struct CASE
    {
        const char* what;
        std::function<void (CabNumReadout&)> gesture;
        std::vector<int> codes;
    };
    const auto key = [] (int code, juce::ModifierKeys mods, bool used) {
        // The gesture captures by value because it runs later, when the arguments of this call are
        // gone.
        return [=] (CabNumReadout& c) { EXPECT_EQ (c.keyPressed (juce::KeyPress (code, mods, 0)), used); };
    };
    const auto ctrl = juce::ModifierKeys::ctrlModifier;
    const CASE cases[] = {
        { "up", key (juce::KeyPress::upKey, {}, true), { PCC_STEP_UP_SMALL } },
        { "ctrl right", key (juce::KeyPress::rightKey, ctrl, true), { PCC_STEP_UP_LARGE } },
        { "left", key (juce::KeyPress::leftKey, {}, true), { PCC_STEP_DOWN_SMALL } },
        { "ctrl down", key (juce::KeyPress::downKey, ctrl, true), { PCC_STEP_DOWN_LARGE } },
        { "wheel down", [] (CabNumReadout& c) { c.mouseWheelMove (gestures::MouseAt (c), Wheel (-0.3f)); },
          { PCC_STEP_DOWN_SMALL } },
        { "right click on the label",
          [] (CabNumReadout& c) { c.mouseDown (gestures::EventAt (*c.GetLabel(), { 2, 2 }, gestures::kRight)); },
          { PCC_CONTEXT_MENU } },
        { "left click on the label",
          [] (CabNumReadout& c) { c.mouseDown (gestures::EventAt (*c.GetLabel(), { 2, 2 }, gestures::kLeft)); }, {} },
        { "right click, standalone and modifiable",
          [] (CabNumReadout& c) {
              // These two flags together change what a right click means: it sends the modifier
              // code instead of the context menu code.
              c.SetStandaloneFlag (true);
              c.SetModifiable (true);
              c.mouseDown (gestures::EventAt (c, { 2, 2 }, gestures::kRight));
          },
          { PCC_MODIFIER } },
        { "disabled",
          [] (CabNumReadout& c) {
              // Key, wheel and right click are all tried on the disabled control, so the empty
              // list covers the three of them.
              c.setEnabled (false);
              EXPECT_FALSE (c.keyPressed (juce::KeyPress (juce::KeyPress::upKey)));
              c.mouseWheelMove (gestures::MouseAt (c), Wheel (0.3f));
              c.mouseDown (gestures::EventAt (c, { 2, 2 }, gestures::kRight));
          },
          {} },
        { "focus by a click", [] (CabNumReadout& c) { c.focusGained (juce::Component::focusChangedByMouseClick); },
          { PCC_CLICK } },
    };
    for (const auto& c : cases)
    {
        auto control = Plain();
        // The common state is set before the gesture runs, which leaves a row free to override it,
        // as the standalone one does.
        control->GetReadout()->SetEditable (false);
        control->SetStandaloneFlag (false);
        ParamChangeRecorder recorder (*control);
        c.gesture (*control);
        EXPECT_EQ (recorder.Take(), c.codes) << c.what;
    }
}
