/*
 * Tests the readout control: the factory's choice of typing limits, the step and click codes sent
 * for user input, and the opening of the text editor. Input tests attach a recorder first, perform
 * a gesture and compare the recorded codes in order, so an unwanted extra code fails as well as a
 * missing one. ReadoutRig goes through the control factory where the style's name matters; the
 * gesture table builds controls straight from a record.
 */
#include "editor/controls/Vort3ReadoutCtrl.h"

#include "editor/controls/ControlManagerRig.h"
#include "support/ParamChangeRecorder.h"
#include "support/WidgetGestures.h"

#include <gtest/gtest.h>

namespace
{
// The styles differ in what they leave out: two have no label child, one makes its readout
// read-only, and the last has neither bounds nor children, yet must still produce a working
// control.
const char* kStyles =
    "<Widget name=\"readoutCtrl\" bounds=\"0,0,85,44\">"
    "  <Widget name=\"readout\" bounds=\"2,16,81,24\"/><Widget name=\"label\" bounds=\"0,0,85,14\"/></Widget>"
    "<Widget name=\"readoutNameShortRO\" bounds=\"0,0,128,44\">"
    "  <Widget name=\"readout\" bounds=\"2,16,124,24\" editable=\"false\"/><Widget name=\"label\" bounds=\"0,0,128,14\"/></Widget>"
    "<Widget name=\"readoutNameLong\" bounds=\"0,0,255,26\"><Widget name=\"readout\" bounds=\"0,0,255,26\"/></Widget>"
    "<Widget name=\"readoutNameShort\" bounds=\"0,0,128,44\"><Widget name=\"readout\" bounds=\"2,16,124,24\"/></Widget>"
    "<Widget name=\"readoutLeftLabel\" bounds=\"0,0,170,26\"><Widget name=\"readout\" bounds=\"84,2,60,22\"/>"
    "  <Widget name=\"label\" bounds=\"0,0,80,26\"/></Widget>"
    "<Widget name=\"readoutCtrl8\"/>";

// Holds a control made by the factory together with what it depends on. The binding owns the
// control and the plain pointer is a second view of it, null if the factory returned nothing or
// another class. The manager's rig is declared first, so it is destroyed last, after the control.
struct ReadoutRig
{
    explicit ReadoutRig (const char* type = "readoutCtrl") : rig (kStyles)
    {
        auto element = ControlManagerRig::Element (type, "Name", 5);
        binding = rig.manager->CreateParameterCtrl (1, element.get(), nullptr, false, nullptr);
        control = dynamic_cast<Vort3ReadoutCtrl*> (binding.get());
    }

    ControlManagerRig rig;
    std::unique_ptr<VEXLEffectParam> binding;
    Vort3ReadoutCtrl* control = nullptr;
};

juce::MouseWheelDetails Wheel (float deltaY)
{
    // The braces zero the remaining fields, so no horizontal movement or reversed flag disturbs
    // the test.
    juce::MouseWheelDetails wheel {};
    wheel.deltaY = deltaY;
    return wheel;
}
} // namespace

TEST (Vort3ReadoutCtrl, TheFactoryMakesItAndLimitsWhatCanBeTyped)
{
    struct Case { const char* type; int length; juce::String allowed; };
    // The length is the typing limit in characters. The name types accept 31 and the left-label
    // type 3, enough for a number such as -12. Rows with length 0 compare only that length; their
    // character set is not looked at.
    const Case cases[] = {
        { "readoutCtrl", 0, VortaneReadout::PROPERTIES::PrintableAscii() },
        { "readoutCtrl8", 0, VortaneReadout::PROPERTIES::PrintableAscii() },
        { "readoutNameShortRO", 0, VortaneReadout::PROPERTIES::PrintableAscii() },
        { "readoutNameLong", 31, VortaneReadout::PROPERTIES::PrintableAscii() },
        { "readoutNameShort", 31, VortaneReadout::PROPERTIES::PrintableAscii() },
        { "readoutLeftLabel", 3, "-0123456789" },
    };
    for (const auto& c : cases)
    {
        ReadoutRig r (c.type);
        ASSERT_NE (r.control, nullptr) << c.type;
        ASSERT_NE (r.control->GetReadout(), nullptr) << c.type;
        EXPECT_EQ (r.control->GetReadout()->GetInputMaxLength(), c.length) << c.type;
        if (c.length > 0)
        {
            EXPECT_EQ (r.control->GetReadout()->GetInputAllowedChars(), c.allowed) << c.type;
        }
        EXPECT_EQ (r.control->GetLabel()->getText(), "Name") << c.type << ": the name reaches the label";
    }
    ReadoutRig longName ("readoutNameLong");
    // The label object exists even so and has already received the name above; it merely has no
    // area.
    EXPECT_TRUE (longName.control->GetLabel()->getBounds().isEmpty()) << "a style without a label child";
    // Printable ASCII runs from 32 to 126, so 126 - 32 + 1 = 95 characters, the space included.
    EXPECT_EQ (VortaneReadout::PROPERTIES::PrintableAscii().length(), 95);
}

TEST (Vort3ReadoutCtrl, KeysAndTheWheelBecomeStepCodes)
{
    struct Case
    {
        const char* what;
        std::function<void (Vort3ReadoutCtrl&)> gesture;
        std::vector<int> codes;
    };
    // Builds a gesture from a key. The code and modifiers are copied into the returned function
    // because it runs later, in the loop, when this call's arguments are gone. The built-in check
    // requires the control to report the key as handled.
    const auto key = [] (int code, juce::ModifierKeys mods = {}) {
        return [code, mods] (Vort3ReadoutCtrl& c) { EXPECT_TRUE (c.keyPressed (juce::KeyPress (code, mods, 0))); };
    };
    const auto ctrl = juce::ModifierKeys::ctrlModifier;
    const Case cases[] = {
        { "up", key (juce::KeyPress::upKey), { PCC_STEP_UP_SMALL } },
        { "right", key (juce::KeyPress::rightKey), { PCC_STEP_UP_SMALL } },
        { "down", key (juce::KeyPress::downKey), { PCC_STEP_DOWN_SMALL } },
        { "left", key (juce::KeyPress::leftKey), { PCC_STEP_DOWN_SMALL } },
        { "ctrl up", key (juce::KeyPress::upKey, ctrl), { PCC_STEP_UP_LARGE } },
        { "ctrl left", key (juce::KeyPress::leftKey, ctrl), { PCC_STEP_DOWN_LARGE } },
        { "other key", [] (Vort3ReadoutCtrl& c) { EXPECT_FALSE (c.keyPressed (juce::KeyPress ('a', {}, 'a'))); }, {} },
        { "wheel up", [] (Vort3ReadoutCtrl& c) { c.mouseWheelMove (gestures::MouseAt (c), Wheel (0.2f)); },
          { PCC_STEP_UP_SMALL } },
        { "wheel up, reversed",
          [] (Vort3ReadoutCtrl& c) {
              c.SetMouseWheelReversed (true);
              c.mouseWheelMove (gestures::MouseAt (c), Wheel (0.2f));
          },
          { PCC_STEP_DOWN_SMALL } },
        { "wheel off",
          [] (Vort3ReadoutCtrl& c) {
              c.SetMouseWheelEnabled (false);
              c.mouseWheelMove (gestures::MouseAt (c), Wheel (0.2f));
          },
          {} },
        { "label click and double click",
          [] (Vort3ReadoutCtrl& c) {
              // The event comes from the label but is handed to the control, which goes by the
              // event's source: the same press on the control itself sends nothing. A click count
              // of 1 gives the click code and 2 gives the reset.
              c.mouseDown (gestures::EventAt (*c.GetLabel(), { 2, 2 }, gestures::kLeft, 1));
              c.mouseDown (gestures::EventAt (*c.GetLabel(), { 2, 2 }, gestures::kLeft, 2));
          },
          { PCC_CLICK, PCC_RESET } },
        { "click on the control itself", [] (Vort3ReadoutCtrl& c) { c.mouseDown (gestures::MouseAt (c)); }, {} },
        { "focus by tab", [] (Vort3ReadoutCtrl& c) { c.focusGained (juce::Component::focusChangedByTabKey); },
          { PCC_CLICK } },
        { "focus set by the program",
          [] (Vort3ReadoutCtrl& c) { c.focusGained (juce::Component::focusChangedDirectly); }, {} },
        { "the readout's click and typed text are passed on, a close without change is not",
          [] (Vort3ReadoutCtrl& c) {
              // Three messages go in and two come out: PCC_NONE is swallowed, so closing the
              // editor without a change does not look like an edit.
              c.GetReadout()->SendParamChange (PCC_CLICK, false, 0);
              c.GetReadout()->SendParamChange (PCC_NONE, false, 0);
              c.GetReadout()->SendParamChange (PCC_TEXT_ENTRY, false, 0);
          },
          { PCC_CLICK, PCC_TEXT_ENTRY } },
    };
    for (const auto& c : cases)
    {
        // A fresh control for each gesture keeps a setting such as the reversed or disabled wheel
        // from leaking into the next case.
        Vort3ReadoutCtrl::PROPERTIES p;
        p.bounds = { 0, 0, 85, 44 };
        p.readout.bounds = { 2, 16, 81, 24 };
        // Set by hand because no markup is read here.
        p.label.valid = true;
        p.label.bounds = { 0, 0, 85, 14 };
        auto control = Vort3ReadoutCtrl::CreateFromProperties (p);
        ParamChangeRecorder recorder (*control);
        c.gesture (*control);
        EXPECT_EQ (recorder.Take(), c.codes) << c.what;
    }
}

TEST (Vort3ReadoutCtrl, AReadOnlyReadoutHearsOnlyLabelClicks)
{
    ReadoutRig r ("readoutNameShortRO");
    ASSERT_NE (r.control, nullptr);
    EXPECT_FALSE (r.control->IsEditable());
    // One recorder spans the whole test. The keys and the wheel come first, so a code sent by any
    // of them would appear ahead of the two label codes and fail the comparison.
    ParamChangeRecorder recorder (*r.control);
    EXPECT_FALSE (r.control->keyPressed (juce::KeyPress (juce::KeyPress::upKey)));
    EXPECT_FALSE (r.control->keyPressed (juce::KeyPress (juce::KeyPress::returnKey)));
    r.control->mouseWheelMove (gestures::MouseAt (*r.control), Wheel (0.5f));
    EXPECT_FALSE (r.control->IsTextEditing());
    r.control->mouseDown (gestures::EventAt (*r.control->GetLabel(), { 2, 2 }, gestures::kLeft, 1));
    r.control->mouseDown (gestures::EventAt (*r.control->GetLabel(), { 2, 2 }, gestures::kLeft, 2));
    EXPECT_EQ (recorder.Take(), (std::vector<int> { PCC_CLICK, PCC_RESET }));
}

TEST (Vort3ReadoutCtrl, ReturnOpensTheEditorAndTravelsOn)
{
    ReadoutRig r;
    // JUCE gives keyboard focus only to a component that is showing, so the control goes on screen
    // before its editor is opened. Declared after the rig, this helper is destroyed before the
    // control it refers to.
    gestures::OnScreen screen (*r.control);
    // The key opens the editor yet is reported as not handled, so JUCE offers it to the parent
    // components too. Returning true here would keep Return from them.
    EXPECT_FALSE (r.control->keyPressed (juce::KeyPress (juce::KeyPress::returnKey)));
    EXPECT_TRUE (r.control->IsTextEditing());
    r.control->CancelTextEdit();
    EXPECT_FALSE (r.control->IsTextEditing());

    // The edit has been cancelled by now, so the device's text is checked on a readout that is no
    // longer being typed into.
    PARAM_VALUE value;
    value.text = "Crunch";
    r.control->UpdateFromDevice (value);
    juce::String shown;
    r.control->GetDisplayText (shown);
    EXPECT_EQ (r.control->GetReadout()->GetText(), "Crunch");
}
