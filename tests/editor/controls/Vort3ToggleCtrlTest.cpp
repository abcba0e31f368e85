/*
 * Checks the toggle control, which combines an image button, a caption label and a modifier mark.
 * Input reaches it by three ways: clicks on the button, presses on the label that it hears as a
 * mouse listener, and keys, for which it holds the focus itself. The tests drive each way and
 * compare the PCC codes caught by a recorder, and they check that values from the device change
 * the state silently.
 */
#include "editor/controls/Vort3ToggleCtrl.h"

#include "editor/controls/ControlManagerRig.h"
#include "support/OffscreenRendering.h"
#include "support/ParamChangeRecorder.h"
#include "support/WidgetGestures.h"
#include "widgets/VEXLDrawableButton.h"

#include <gtest/gtest.h>

namespace
{
// Two styles: toggle has all its parts, while toggleCompact has only a label, for the case without
// a button picture.
const char* kToggle =
    "<Widget name=\"toggle\" bounds=\"0,0,60,60\">"
    "  <Widget name=\"svgButton\" bounds=\"15,20,30,30\" imageNormal=\"a.svg\" imageNormalOn=\"b.svg\" style=\"ImageStretched\"/>"
    "  <Widget name=\"label\" bounds=\"0,0,60,16\" fontSize=\"12\"/>"
    "  <Widget name=\"modifier\" bounds=\"52,2,6,6\" onFill=\"true\" onColor=\"vexlYellow\" offColor=\"vexlYellowDim\""
    "          offLineThickness=\"1.5\"/>"
    "</Widget>"
    "<Widget name=\"toggleCompact\" bounds=\"0,0,60,44\"><Widget name=\"label\" bounds=\"0,0,60,14\"/></Widget>";

struct ToggleRig
{
    explicit ToggleRig (const char* type = "toggle") : rig (kToggle)
    {
        auto element = ControlManagerRig::Element (type, "Bypass", 3);
        control = rig.manager->CreateParameterCtrl (1, element.get(), nullptr, false, nullptr);
        // Null if the factory made nothing or another control; the pointer is borrowed from
        // control.
        toggle = dynamic_cast<Vort3ToggleCtrl*> (control.get());
    }

    // Outlives control, because members are destroyed in reverse order.
    ControlManagerRig rig;
    std::unique_ptr<VEXLEffectParam> control;
    Vort3ToggleCtrl* toggle = nullptr;
};

// Packs a number into the form UpdateFromDevice takes; only intValue is written.
PARAM_VALUE Word (int word)
{
    PARAM_VALUE value;
    value.intValue = word;
    return value;
}
} // namespace

TEST (Vort3ToggleCtrl, TheFactoryMakesItFromItsStyle)
{
    ToggleRig t;
    ASSERT_NE (t.toggle, nullptr);
    EXPECT_EQ (t.toggle->getBounds(), juce::Rectangle<int> (0, 0, 60, 60));
    EXPECT_EQ (t.toggle->GetButton()->getBounds(), juce::Rectangle<int> (15, 20, 30, 30));
    EXPECT_EQ (t.toggle->GetLabel()->getText(), "Bypass") << "the name reaches the caption";
    // The toggle takes the focus and its button refuses it, so that key presses arrive at the
    // toggle's own keyPressed.
    EXPECT_TRUE (t.toggle->getWantsKeyboardFocus());
    EXPECT_FALSE (t.toggle->GetButton()->getWantsKeyboardFocus());
    EXPECT_EQ (t.toggle->GetNameLabel(), t.toggle->GetLabel());
}

TEST (Vort3ToggleCtrl, DeviceValuesSetTheStateWithoutABroadcast)
{
    ToggleRig t;
    ParamChangeRecorder recorder (*t.toggle);
    struct Case { int word; bool on; };
    // Any word other than 0 counts as on, not just 1. The zeros between them make each on case a
    // real change.
    for (const auto& c : { Case { 1, true }, Case { 0, false }, Case { 0x8000, true }, Case { 0, false }, Case { 0xFFFF, true } })
    {
        t.toggle->UpdateFromDevice (Word (c.word));
        EXPECT_EQ (t.toggle->GetState(), c.on) << c.word;
    }
    // A value that came from the device must not be announced as a user's change, or it could be
    // sent straight back.
    EXPECT_TRUE (recorder.Take().empty());
}

TEST (Vort3ToggleCtrl, ClicksAndReturnFlipItAndSendTwo)
{
    ToggleRig t;
    ParamChangeRecorder recorder (*t.toggle);
    auto& button = *t.toggle->GetButton();
    gestures::Click (button);
    EXPECT_TRUE (t.toggle->GetState());
    // Take also empties the recorder, so each check sees just the codes since the one before.
    EXPECT_EQ (recorder.Take(), std::vector<int> { PCC_TOGGLE });
    gestures::Click (button);
    EXPECT_FALSE (t.toggle->GetState());
    EXPECT_EQ (recorder.Take(), std::vector<int> { PCC_TOGGLE });

    // The two clicks left the toggle off, so Return turns it on, and it is still on for the right
    // click below.
    EXPECT_TRUE (t.toggle->keyPressed (juce::KeyPress (juce::KeyPress::returnKey)));
    EXPECT_EQ (recorder.Take(), std::vector<int> { PCC_TOGGLE });
    EXPECT_TRUE (t.toggle->GetState());

    // The framework hands the button's presses to the toggle as its mouse listener.
    t.toggle->mouseDown (gestures::EventAt (button, { 5, 5 }, gestures::kRight));
    gestures::Click (button, gestures::kRight);
    EXPECT_TRUE (t.toggle->GetState()) << "a right click does not flip it";
    // Exactly one code is expected, although both the toggle and the button are given the right
    // press.
    EXPECT_EQ (recorder.Take(), std::vector<int> { PCC_CONTEXT_MENU });
}

// Issue 31: the image button without pictures tripped the framework's assertion.
TEST (Vort3ToggleCtrl, AToggleWithoutAButtonPictureStillFlipsOnReturn)
{
    ToggleRig t ("toggleCompact");
    ASSERT_NE (t.toggle, nullptr);
    // The style has no svgButton, which leaves the button without an area to click, so the key is
    // the way to flip the toggle here.
    EXPECT_TRUE (t.toggle->GetButton()->getBounds().isEmpty());
    ParamChangeRecorder recorder (*t.toggle);
    t.toggle->keyPressed (juce::KeyPress (juce::KeyPress::returnKey));
    EXPECT_EQ (recorder.Take(), std::vector<int> { PCC_TOGGLE });
    EXPECT_TRUE (t.toggle->GetState());
}

TEST (Vort3ToggleCtrl, ModifierKeysAndLabelClicks)
{
    ToggleRig t;
    ParamChangeRecorder recorder (*t.toggle);
    // Returning false lets the key travel on to whoever else may want it.
    EXPECT_FALSE (t.toggle->keyPressed (juce::KeyPress ('m', {}, 'm'))) << "not modifiable: passed on";
    t.toggle->SetModifiable (true);
    // Ctrl+M is left alone even on a modifiable toggle, while Shift+M below counts as the plain
    // key.
    EXPECT_FALSE (t.toggle->keyPressed (juce::KeyPress ('m', juce::ModifierKeys::ctrlModifier, 'm')));
    EXPECT_TRUE (recorder.Take().empty());
    EXPECT_TRUE (t.toggle->keyPressed (juce::KeyPress ('M', juce::ModifierKeys::shiftModifier, 'M')));
    EXPECT_EQ (recorder.Take(), std::vector<int> { PCC_MODIFIER });

    auto& label = *t.toggle->GetLabel();
    // The label's presses reach the toggle as its mouse listener.
    t.toggle->mouseDown (gestures::EventAt (label, { 5, 5 }, gestures::kLeft, 1));
    // The last argument is the click count. A double click arrives as two presses, so the recorder
    // holds the click first and then the reset.
    t.toggle->mouseDown (gestures::EventAt (label, { 5, 5 }, gestures::kLeft, 2));
    EXPECT_EQ (recorder.Take(), (std::vector<int> { PCC_CLICK, PCC_RESET }));

    // The toggle has been modifiable since earlier in this test; both conditions are needed for
    // the right press to ask for the modifier.
    t.toggle->SetStandaloneFlag (true);
    t.toggle->mouseDown (gestures::EventAt (label, { 5, 5 }, gestures::kRight, 1));
    EXPECT_EQ (recorder.Take(), std::vector<int> { PCC_MODIFIER }) << "standalone and modifiable: a modifier request";
}

TEST (Vort3ToggleCtrl, ADisabledToggleIsDimAndTakesNoInput)
{
    ToggleRig t;
    ParamChangeRecorder recorder (*t.toggle);
    t.toggle->setEnabled (false);
    EXPECT_FLOAT_EQ (t.toggle->getAlpha(), 0.6f);
    auto& label = *t.toggle->GetLabel();
    // The handlers are called directly, so it is the toggle itself that has to turn the input down
    // when disabled.
    t.toggle->mouseDown (gestures::EventAt (label, { 5, 5 }, gestures::kLeft, 1));
    EXPECT_FALSE (t.toggle->keyPressed (juce::KeyPress (juce::KeyPress::returnKey)));
    EXPECT_TRUE (recorder.Take().empty());
    EXPECT_FALSE (t.toggle->GetState());
    t.toggle->setEnabled (true);
    EXPECT_FLOAT_EQ (t.toggle->getAlpha(), 1.0f);
}

TEST (Vort3ToggleCtrl, TheAccessibleTitleTellsStateAndModifier)
{
    ToggleRig t;
    t.toggle->SetState (true);
    EXPECT_EQ (t.toggle->getTitle(), "Bypass: On");
    // The modifier part of the title appears only for a modifiable toggle. The title is read after
    // a device update, which builds it from the new state.
    t.toggle->SetModifiable (true);
    t.toggle->UpdateFromDevice (Word (1));
    EXPECT_EQ (t.toggle->getTitle(), "Bypass: On, Modifier Disabled");
    t.toggle->SetModifierEnabled (true);
    t.toggle->UpdateFromDevice (Word (0));
    EXPECT_EQ (t.toggle->getTitle(), "Bypass: Off, Modifier Enabled");
}

TEST (Vort3ToggleCtrl, TheMarkShowsOnlyForAModifiableParameter)
{
    ToggleRig t;
    auto paint = [&] {
        auto image = lfrender::Blank (60, 60);
        juce::Graphics g (image);
        // paint draws the toggle alone and not its children, so the label and button cannot add
        // pixels to the counts.
        t.toggle->paint (g);
        return image;
    };
    const juce::Rectangle<int> mark { 50, 0, 10, 10 };
    EXPECT_EQ (lfrender::CountPainted (paint(), mark), 0);
    t.toggle->SetModifiable (true);
    EXPECT_GT (lfrender::CountNear (paint(), mark, juce::Colour (0xffa47c16), 40), 6);
    t.toggle->SetModifierEnabled (true);
    // The mark's box is (52, 2) with 6 by 6 pixels; its middle four are solid yellow once the
    // modifier is on.
    EXPECT_EQ (lfrender::CountNear (paint(), { 54, 4, 2, 2 }, juce::Colour (0xffffbc00)), 4);
}
