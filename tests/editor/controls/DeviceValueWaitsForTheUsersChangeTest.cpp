/*
 * Plays one race against eight kinds of control: the user changes a value, a poll reply with the
 * device's old value lands while that change is still queued, and only then is the message queue
 * run. Cases() supplies the construction, the gesture and two readers for each kind, so a single
 * test body serves them all. SentValues stands in for the panel and records what it reads at
 * delivery, and Deliver() pumps the queue. The order matters: the listener is attached before the
 * gesture, and the device value is applied before Deliver(). A second test covers a queued change
 * that carries no value, where the device's value has to win afterwards.
 */
#include "editor/block/EditorControlState.h"
#include "editor/controls/SpherovaControl.h"
#include "editor/controls/Vort3PaintedButton.h"
#include "editor/controls/Vort3RotaryKnob.h"
#include "editor/controls/Vort3ToggleCtrl.h"
#include "support/DispatchUntil.h"
#include "support/WidgetGestures.h"
#include "widgets/VEXLFlatKnob.h"
#include "widgets/VEXLPaintedDropDown.h"
#include "widgets/VEXLSliderBar.h"
#include "widgets/VEXLToggleButton.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

// Issue 57: a poll reply that lands between the user's change and the moment the change
// reaches the panel must not be what the panel sends, nor what the control shows after.
namespace
{
// Device() stamps this id on its values and both tests give it to the control, so the id in a
// reply matches the control it is handed to.
constexpr uint16_t kParam = 5;

// Carries both an integer word and a proportion because the controls differ in which one they
// show: the flat knob cases vary the word (32, then 64) with the proportion at 0, while the rotary
// knob cases vary the proportion (0.25, then 0.5) with the word at 0.
PARAM_VALUE Device (int word, float proportion, const char* text)
{
    PARAM_VALUE v;
    v.paramId = kParam;
    v.intValue = word;
    v.floatValue = proportion;
    v.text = text;
    return v;
}

/** A block button clicked as the framework clicks it: the state flips, then clicked(). */
struct ClickedBlockButton : Vort3PaintedButton
{
    ClickedBlockButton() : Vort3PaintedButton (0, 0, 40, 20) { setClickingTogglesState (true); }
    void Click()
    {
        // The flip comes first because clicked() is expected to find the new state. Nothing is
        // notified by the flip itself, which leaves clicked() as the source of the change.
        setToggleState (! getToggleState(), juce::dontSendNotification);
        clicked();
    }
};

// One row of the table. The readers take the base class, so the test body never needs the concrete
// type; each row casts back with As().
struct CONTROL_CASE
{
    const char* kind;
    std::function<std::unique_ptr<VEXLEffectParam>()> make;
    std::function<void (VEXLEffectParam&)> userChange; // the state a gesture leaves, and its change
    // Kept apart from shown because the two can come from different places: for the rotary knob
    // this reads the editor control state, while shown asks the knob itself.
    std::function<float (VEXLEffectParam&)> sent;      // what the panel reads when told
    std::function<float (VEXLEffectParam&)> shown;
    float user;                                        // the user's value, as sent and shown
    // The first arrives while the change is queued and must be held back; the second arrives after
    // delivery and must be taken.
    PARAM_VALUE before, later;                         // the device's old value and a later one
    // Usually the later proportion or word as it stands, but the flat knob turns word 64 into 64 /
    // 127, about 0.5039. That lies outside the 1e-4 tolerance around 0.5, so the exact quotient is
    // needed.
    float laterShown;
};

// Casting to a reference makes a row with the wrong type throw std::bad_cast instead of going on
// with a null pointer.
template <typename T>
T& As (VEXLEffectParam& p)
{
    return dynamic_cast<T&> (p);
}

float Position (VEXLEffectParam& p) { return ReadEditorControlState (p).position; }
float Word (VEXLEffectParam& p) { return (float) p.GetParamValue(); }

// For controls whose setter is called directly in the gesture: the new state is set first and this
// then queues the change that tells of it.
void ChangeBy (VEXLEffectParam& p, PARAM_CHANGE_CODE code) { p.SendParamChange (code, false, 0); }

std::vector<CONTROL_CASE> Cases()
{
    return {
        { "rotary knob", [] { return std::make_unique<Vort3RotaryKnob>(); },
          [] (VEXLEffectParam& p) { As<Vort3RotaryKnob> (p).SetNormalizedValue (0.75f); ChangeBy (p, PCC_VALUE); },
          Position, [] (VEXLEffectParam& p) { return As<Vort3RotaryKnob> (p).GetNormalizedValue(); },
          0.75f, Device (0, 0.25f, "2.5"), Device (0, 0.5f, "5.0"), 0.5f },
        { "flat knob", [] { return std::make_unique<VEXLFlatKnob>(); },
          [] (VEXLEffectParam& p) { As<VEXLFlatKnob> (p).SetNormalizedValue (0.75f); ChangeBy (p, PCC_VALUE); },
          [] (VEXLEffectParam& p) { return As<VEXLFlatKnob> (p).GetNormalizedValue(); },
          [] (VEXLEffectParam& p) { return As<VEXLFlatKnob> (p).GetNormalizedValue(); },
          0.75f, Device (32, 0.0f, "2.5"), Device (64, 0.0f, "5.0"), 64.0f / 127.0f },
        { "slider bar",
          [] {
              auto bar = std::make_unique<VEXLSliderBar>();
              // Has to come before the bar is handed out, since the gesture and the readers work
              // on the slider it creates.
              bar->CreateSlider (SLIDER_BAR_STYLE {});
              return bar;
          },
          [] (VEXLEffectParam& p) {
              auto* slider = As<VEXLSliderBar> (p).GetSlider();
              // Computed from the slider's own limits, so the row holds for any range: limits of 0
              // and 10 would give 7.5. The synchronous notification lets the slider's listeners
              // run inside this call, so the change is already queued when the test checks for it.
              slider->setValue (slider->getMinimum() + 0.75 * (slider->getMaximum() - slider->getMinimum()),
                                juce::sendNotificationSync);
          },
          Position, [] (VEXLEffectParam& p) { return As<VEXLSliderBar> (p).GetSliderProportion(); },
          0.75f, Device (0, 0.25f, "2.5"), Device (0, 0.5f, "5.0"), 0.5f },
        { "Spherova control",
          [] {
              auto spherova = std::make_unique<SpherovaControl>();
              // The control needs a real size and a mic rectangle before the gesture, because the
              // drag and the shown reader both work in pixels.
              spherova->setBounds (0, 0, 120, 120);
              spherova->SetMic (0xff000000, 12, 7, { 10, 10, 100, 100 }, true);
              return spherova;
          },
          [] (VEXLEffectParam& p) {
              // A drag of the marker to three quarters of the travel, as the mouse makes it.
              auto& s = As<SpherovaControl> (p);
              auto& marker = *s.GetMarker();
              s.mouseDown (gestures::EventAt (marker, { 7, 7 }, gestures::kLeft));
              // The target x of 85 is three quarters along a rectangle that starts at 10 and is
              // 100 wide: 10 + 0.75 * 100. The event is relative to the marker, so the marker's
              // position is subtracted to turn the parent's coordinates into its own.
              s.mouseDrag (gestures::EventAt (marker, (juce::Point<int> (85, 10) - marker.getPosition()).toFloat(), gestures::kLeft));
              s.mouseUp (gestures::EventAt (marker, { 7, 7 }, gestures::kLeft));
          },
          [] (VEXLEffectParam& p) { return As<SpherovaControl> (p).GetPosition (false); },
          [] (VEXLEffectParam& p) {
              auto& s = As<SpherovaControl> (p);
              // Measures where the marker is drawn instead of asking for the stored position, so a
              // marker that failed to follow its value would be noticed. The casts keep the
              // division from being done in integers.
              return (float) (s.GetMarker()->getBounds().getCentreX() - s.GetTravel().getX()) / (float) s.GetTravel().getWidth();
          },
          0.75f, Device (0, 0.25f, "25"), Device (0, 0.5f, "50"), 0.5f },
        { "toggle", [] { return Vort3ToggleCtrl::CreateFromProperties ({}); },
          [] (VEXLEffectParam& p) { As<Vort3ToggleCtrl> (p).SetState (true); ChangeBy (p, PCC_TOGGLE); },
          [] (VEXLEffectParam& p) { return ReadEditorControlState (p).on ? 1.0f : 0.0f; },
          [] (VEXLEffectParam& p) { return As<Vort3ToggleCtrl> (p).GetState() ? 1.0f : 0.0f; },
          1.0f, Device (0, 0.0f, "Off"), Device (0, 0.0f, "Off"), 0.0f },
        { "toggle button",
          [] { return std::make_unique<VEXLToggleButton> (juce::Rectangle<int> (0, 0, 20, 20), 0, 0, juce::Image(), juce::Image()); },
          [] (VEXLEffectParam& p) { As<VEXLToggleButton> (p).SetToggleState (true, true); },
          Word, [] (VEXLEffectParam& p) { return As<VEXLToggleButton> (p).GetToggleState() ? 1.0f : 0.0f; },
          1.0f, Device (0, 0.0f, "Off"), Device (0, 0.0f, "Off"), 0.0f },
        { "block button", [] { return std::make_unique<ClickedBlockButton>(); },
          [] (VEXLEffectParam& p) { As<ClickedBlockButton> (p).Click(); },
          Word, [] (VEXLEffectParam& p) { return As<ClickedBlockButton> (p).getToggleState() ? 1.0f : 0.0f; },
          1.0f, Device (0, 0.0f, "Off"), Device (0, 0.0f, "Off"), 0.0f },
        { "drop-down",
          [] {
              auto list = std::make_unique<VEXLPaintedDropDown>();
              list->AddItem ("1", "Clean", 0, 0);
              list->AddItem ("2", "Crunch", 1, 0);
              list->AddItem ("3", "Lead", 2, 0);
              // The starting choice is made with the flag off, whereas the gesture passes true and
              // has to queue a change.
              list->SetSelectedIndex (0, false);
              return list;
          },
          [] (VEXLEffectParam& p) { As<VEXLPaintedDropDown> (p).SetSelectedIndex (1, true); },
          [] (VEXLEffectParam& p) { return (float) ReadEditorControlState (p).itemId; },
          [] (VEXLEffectParam& p) { return (float) As<VEXLPaintedDropDown> (p).GetCurrentItemId(); },
          1.0f, Device (0, 0.0f, "Clean"), Device (2, 0.0f, "Lead"), 2.0f },
    };
}

/** The panel: reads the control's value when each change reaches it, as it would send it. */
struct SentValues final : juce::ChangeListener
{
    // Registers for as long as it lives. It keeps a reference to the control, so the control must
    // outlive it; the tests declare the control first and it is therefore destroyed last.
    SentValues (VEXLEffectParam& c, std::function<float (VEXLEffectParam&)> r) : control (c), read (std::move (r))
    {
        control.addChangeListener (this);
    }
    ~SentValues() override { control.removeChangeListener (this); }
    // Reading happens here, at delivery, and not when the change was queued. A device value
    // applied in between would therefore turn up in values.
    void changeListenerCallback (juce::ChangeBroadcaster*) override { values.push_back (read (control)); }

    VEXLEffectParam& control;
    std::function<float (VEXLEffectParam&)> read;
    std::vector<float> values;
};

/** Lets every queued change arrive. */
void Deliver()
{
    // Each round posts a marker behind whatever is already queued and waits for it. Further rounds
    // pick up messages that were posted while an earlier round was being handled.
    for (int round = 0; round < 3; ++round)
    {
        // Shared with the posted callback, so the flag stays alive until both the callback and
        // this round are done with it.
        auto arrived = std::make_shared<bool> (false);
        juce::MessageManager::callAsync ([arrived] { *arrived = true; });
        DispatchUntil ([arrived] { return *arrived; });
    }
}
} // namespace

TEST (DeviceValueWaitsForTheUsersChange, AReplyLandingBeforeTheChangeArrivesIsNeverSentBack)
{
    for (const auto& c : Cases())
    {
        SCOPED_TRACE (c.kind);
        auto control = c.make();
        ASSERT_NE (control, nullptr);
        control->SetParamId (kParam);
        SentValues panel (*control, c.sent);

        c.userChange (*control);
        // The precondition of the whole scenario: with no change pending, the device value below
        // would rightly be shown at once and the test would prove nothing.
        ASSERT_TRUE (control->IsChangeQueued()) << "the gesture's change is on its way";
        control->UpdateFromDevice (c.before); // a poll asked before the user moved
        EXPECT_NEAR (c.shown (*control), c.user, 1e-4f) << "the old value waits";
        Deliver();

        // Asserted, not merely expected, because front() on an empty vector is undefined. Exactly
        // one entry also shows that the held device value caused no second change.
        ASSERT_EQ (panel.values.size(), 1u);
        EXPECT_NEAR (panel.values.front(), c.user, 1e-4f) << "the panel sends the user's value";
        EXPECT_NEAR (c.shown (*control), c.user, 1e-4f) << "the stale value is not shown after";

        // Nothing is pending any more, so the check follows directly without another Deliver().
        control->UpdateFromDevice (c.later);
        EXPECT_NEAR (c.shown (*control), c.laterShown, 1e-4f) << "a value after delivery is shown at once";
        EXPECT_EQ (panel.values.size(), 1u) << "a device value is never told as a change";
    }
}

TEST (DeviceValueWaitsForTheUsersChange, AValueWaitingBehindAChangeWithoutAValueIsShownAfterIt)
{
    // A right click asks for a menu: the device's value is not stale, only delayed.
    Vort3RotaryKnob knob;
    knob.SetParamId (kParam);
    SentValues panel (knob, Position);
    knob.SetNormalizedValue (0.75f);
    // The code is what sets this apart from the first test: a menu request makes no claim about
    // the value. The 0.25 from the device is held while the request is queued, the panel still
    // reads 0.75, and after delivery the knob moves to 0.25.
    knob.SendParamChange (PCC_CONTEXT_MENU, false, 0);
    knob.UpdateFromDevice (Device (0, 0.25f, "2.5"));
    EXPECT_FLOAT_EQ (knob.GetNormalizedValue(), 0.75f) << "nothing changes under the listener";
    Deliver();
    ASSERT_EQ (panel.values.size(), 1u);
    EXPECT_FLOAT_EQ (panel.values.front(), 0.75f);
    EXPECT_FLOAT_EQ (knob.GetNormalizedValue(), 0.25f) << "then the device's value is shown";
}
