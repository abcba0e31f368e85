/*
 * Checks which change codes label, readout and image button widgets send for a given gesture. A
 * table pairs a factory for a fresh widget with the gesture to perform and the codes expected from
 * it. The loop at the end builds each subject, puts it on screen if it needs that, records its
 * codes while the gesture runs, and compares the two lists. Subject carries the widget twice, as
 * the component that takes the input and as the parameter that reports the change.
 */
#include "support/OffscreenRendering.h"
#include "support/WidgetGestures.h"
#include "widgets/VEXLDrawableButton.h"
#include "widgets/VEXLLabelComponent.h"
#include "widgets/VortaneReadout.h"

#include <gtest/gtest.h>

#include <functional>

using gestures::Click;
using gestures::MouseAt;

namespace
{
// One widget under test: the component that receives the gesture and its binding.
struct Subject
{
    std::unique_ptr<juce::Component> owner;
    VEXLEffectParam* param = nullptr;
    bool needsScreen = false;
};

template <typename Widget>
Subject Hold (std::unique_ptr<Widget> widget, bool needsScreen = false)
{
    Subject s;
    // Taken before the move, which leaves widget empty. Both pointers lead to the one object, so
    // param is valid only as long as owner holds it.
    s.param = widget.get();
    s.owner = std::move (widget);
    s.needsScreen = needsScreen;
    return s;
}

std::unique_ptr<VEXLLabelComponent> Label (bool notify)
{
    auto label = std::make_unique<VEXLLabelComponent> (0, 0, 80, 20, "l", 12.0f, "text", juce::Font(),
                                                       juce::Colours::black, juce::Justification::centred);
    label->EnableChangeNotification (notify, false);
    return label;
}

std::unique_ptr<VortaneReadout> Readout()
{
    auto readout = std::make_unique<VortaneReadout> (0, 0, 80, 20, "r", 12.0f, juce::Image(), nullptr,
                                                     juce::Colours::black, juce::Justification::centred,
                                                     juce::Rectangle<int>());
    readout->SetText ("1");
    return readout;
}

// Needs a readout that is on screen, enabled, editable and click-to-edit, since
// getCurrentTextEditor gives null while no editor is open. The click itself sends PCC_CLICK, so
// rows using this helper expect that code first.
juce::TextEditor& OpenedEditor (juce::Component& c)
{
    auto& readout = dynamic_cast<VortaneReadout&> (c);
    c.mouseDown (MouseAt (c));
    return *readout.GetEditorLabel().getCurrentTextEditor();
}

void PressKey (juce::TextEditor& editor, int keyCode)
{
    editor.keyPressed (juce::KeyPress (keyCode));
    // The condition is never met, so messages are dispatched for the full limit of 20.
    DispatchUntil ([] { return false; }, 20); // the editor acts on the key later
}

std::unique_ptr<VEXLDrawableButton> Button (bool sendOnRelease)
{
    auto button = std::make_unique<VEXLDrawableButton> ("b", juce::DrawableButton::ImageRaw);
    button->setBounds (0, 0, 20, 20);
    button->setVisible (true);
    button->SetSendChangeOnRelease (sendOnRelease);
    return button;
}

struct Gesture
{
    const char* what;
    std::function<Subject()> make;
    std::function<void (juce::Component&)> act;
    // Compared in order and in full, so a repeated code fails just as a missing one does. An empty
    // list means the gesture must send nothing.
    std::vector<int> codes;
};
} // namespace

TEST (WidgetChangeCodes, EachGestureSendsItsCodes)
{
    const Gesture gestures[] = {
        { "label mouse-down", [] { return Hold (Label (true)); },
          [] (juce::Component& c) { c.mouseDown (MouseAt (c)); }, { PCC_CLICK } },
        { "label mouse-down, notification off", [] { return Hold (Label (false)); },
          [] (juce::Component& c) { c.mouseDown (MouseAt (c)); }, {} },
        { "label mouse-down while disabled",
          [] {
              auto label = Label (true);
              // The row calls mouseDown straight on the label, so the label's own handling has to
              // keep quiet while disabled.
              label->setEnabled (false);
              return Hold (std::move (label));
          },
          [] (juce::Component& c) { c.mouseDown (MouseAt (c)); }, {} },
        { "label finished edit", [] { return Hold (Label (true), true); },
          [] (juce::Component& c)
          {
              auto& label = dynamic_cast<VEXLLabelComponent&> (c);
              // Opened by code and not by a click, so no PCC_CLICK comes first. Passing false to
              // hideEditor keeps the typed text instead of discarding it.
              label.showEditor();
              label.getCurrentTextEditor()->setText ("new", false);
              label.hideEditor (false);
          },
          { PCC_TEXT_ENTRY } },
        { "readout click opens the editor", [] { return Hold (Readout(), true); },
          [] (juce::Component& c)
          {
              OpenedEditor (c);
              EXPECT_TRUE (dynamic_cast<VortaneReadout&> (c).IsBeingEdited());
          },
          { PCC_CLICK } },
        // Issue 18: the editor's close and the label's own change report both committed the
        // same edit, so one typed value reached the panel twice.
        { "readout commit with Return", [] { return Hold (Readout(), true); },
          [] (juce::Component& c)
          {
              auto& editor = OpenedEditor (c);
              editor.setText ("7", false);
              PressKey (editor, juce::KeyPress::returnKey);
          },
          { PCC_CLICK, PCC_TEXT_ENTRY } },
        { "readout commit by closing the editor", [] { return Hold (Readout(), true); },
          [] (juce::Component& c)
          {
              OpenedEditor (c).setText ("7", false);
              dynamic_cast<VortaneReadout&> (c).GetEditorLabel().hideEditor (false);
          },
          { PCC_CLICK, PCC_TEXT_ENTRY } },
        { "readout Escape commits nothing", [] { return Hold (Readout(), true); },
          [] (juce::Component& c)
          {
              auto& editor = OpenedEditor (c);
              editor.setText ("7", false);
              PressKey (editor, juce::KeyPress::escapeKey);
              // The readout started at 1 and 7 was typed, so reading 1 again shows that the edit
              // was dropped. Escape is still reported, as PCC_NONE after the click.
              EXPECT_EQ (dynamic_cast<VortaneReadout&> (c).GetText(), "1");
          },
          { PCC_CLICK, PCC_NONE } },
        { "readout disabled", [] {
              auto readout = Readout();
              readout->setEnabled (false);
              return Hold (std::move (readout));
          },
          [] (juce::Component& c) { c.mouseDown (MouseAt (c)); }, {} },
        { "readout not editable", [] {
              auto readout = Readout();
              readout->SetEditable (false);
              return Hold (std::move (readout));
          },
          [] (juce::Component& c) { c.mouseDown (MouseAt (c)); }, {} },
        { "readout without click-to-edit", [] {
              auto readout = Readout();
              readout->SetClickToEdit (false);
              return Hold (std::move (readout));
          },
          [] (juce::Component& c) { c.mouseDown (MouseAt (c)); }, {} },
        { "image button release, send-on-release", [] { return Hold (Button (true)); },
          [] (juce::Component& c) { Click (c); }, { PCC_TOGGLE } },
        { "image button release", [] { return Hold (Button (false)); },
          [] (juce::Component& c) { Click (c); }, {} },
        { "image button release of a refused press", [] {
              auto button = Button (true);
              // Send-on-release stays on, so the empty list shows that a release sends PCC_TOGGLE
              // only if its press was accepted.
              button->SetAcceptedMouseButtons (false, true);
              return Hold (std::move (button));
          },
          [] (juce::Component& c) { Click (c); }, {} },
    };

    for (const auto& g : gestures)
    {
        auto subject = g.make();
        // Without a display only the rows that open an editor are skipped; the others still run.
        if (subject.needsScreen && ! lfrender::HasDisplay())
            continue;
        // Declared after subject, so at the end of the pass it would be destroyed first. The
        // explicit reset of owner below turns that order round.
        std::unique_ptr<gestures::OnScreen> shown;
        if (subject.needsScreen)
            shown = std::make_unique<gestures::OnScreen> (*subject.owner);
        {
            // The recorder refers to the widget, so the inner scope ends it before the widget is
            // destroyed.
            gestures::ChangeRecorder recorder (*subject.param);
            g.act (*subject.owner);
            EXPECT_EQ (recorder.Settled(), g.codes) << g.what;
        }
        subject.owner.reset(); // while still on screen: an open editor gives its focus back there
    }
}
