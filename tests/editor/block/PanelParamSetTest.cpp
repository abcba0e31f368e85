/*
 * Checks how a control's change becomes the set request a panel sends. Each case builds a control,
 * triggers a change by a gesture or a change code, and lets a listener call PanelParamSet() inside
 * the change callback. The action, value and coalesce flag it produced are then compared with the
 * case. Knobs, slider bars and toggles send a proportion with action 82, a drop-down sends its
 * item's value with action 9, and steps and resets send an action of their own with value 0.
 */
#include "editor/block/PanelParamSet.h"

#include "editor/controls/Vort3RotaryKnob.h"
#include "editor/controls/Vort3ToggleCtrl.h"
#include "support/DispatchUntil.h"
#include "widgets/VEXLPaintedDropDown.h"
#include "widgets/VEXLSliderBar.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>

namespace
{
/** Reads the message as a dialog does: inside the change callback, where the change code holds. */
struct Reader final : juce::ChangeListener
{
    explicit Reader (VEXLEffectParam& c) : control (c) { control.addChangeListener (this); }
    ~Reader() override { control.removeChangeListener (this); }
    void changeListenerCallback (juce::ChangeBroadcaster*) override
    {
        PARAM_SET s;
        // Block and parameter are filled in beforehand, and the test later checks that both come
        // through unchanged.
        s.effectId = 70;
        s.paramId = 4;
        // Starts as true, so the reset case passes only if PanelParamSet() clears it.
        bool coalesce = true;
        if (PanelParamSet (control, nullptr, 70, s, coalesce))
            set = s, coalesced = coalesce;
        // Counts refused changes too, so the wait in the test ends and the missing set is reported
        // as such.
        ++calls;
    }
    VEXLEffectParam& control;
    std::optional<PARAM_SET> set;
    bool coalesced = false;
    int calls = 0;
};

struct SEND_CASE
{
    const char* what;
    std::function<std::unique_ptr<VEXLEffectParam>()> make;
    PARAM_CHANGE_CODE code; // sent as is, unless a gesture sends its own
    std::function<void (VEXLEffectParam&)> gesture;
    int action;
    float value;
    bool coalesce;
};

std::unique_ptr<VEXLEffectParam> KnobAtThreeQuarters()
{
    auto knob = std::make_unique<Vort3RotaryKnob>();
    knob->SetNormalizedValue (0.75f);
    // The text reads 7.5 while the knob stands at 0.75, so a request built from the readout would
    // carry the wrong number.
    knob->SetValueText ("7.5 dB"); // what the readout shows is not what goes out
    return knob;
}
} // namespace

// The modifier dialog's knobs sent their readout's number as the proportion.
TEST (PanelParamSet, EachControlSendsWhatItStandsAtAndEachCodeItsAction)
{
    const SEND_CASE cases[] = {
        { "knob", KnobAtThreeQuarters, PCC_VALUE, {}, 82, 0.75f, true },
        { "slider bar",
          [] {
              auto bar = std::make_unique<VEXLSliderBar>();
              bar->CreateSlider (SLIDER_BAR_STYLE {});
              return std::unique_ptr<VEXLEffectParam> (std::move (bar));
          },
          PCC_VALUE,
          [] (VEXLEffectParam& p) {
              auto* slider = dynamic_cast<VEXLSliderBar&> (p).GetSlider();
              // Sets the slider a quarter of the way along its own range, whatever its limits are,
              // so the proportion must come out as 0.25.
              slider->setValue (slider->getMinimum() + 0.25 * (slider->getMaximum() - slider->getMinimum()),
                                juce::sendNotificationSync);
          },
          82, 0.25f, true },
        { "toggle",
          [] {
              auto toggle = Vort3ToggleCtrl::CreateFromProperties ({});
              toggle->SetState (true);
              return std::unique_ptr<VEXLEffectParam> (std::move (toggle));
          },
          PCC_TOGGLE, {}, 82, 1.0f, true },
        { "drop-down",
          [] {
              auto list = std::make_unique<VEXLPaintedDropDown>();
              list->AddItem ("1", "Clean", 0, 0);
              // The second item has index 1 but value 5, which shows that the value is sent and
              // not the index.
              list->AddItem ("2", "Lead", 5, 0);
              list->SetSelectedIndex (0, false);
              return std::unique_ptr<VEXLEffectParam> (std::move (list));
          },
          PCC_VALUE, [] (VEXLEffectParam& p) { dynamic_cast<VEXLPaintedDropDown&> (p).SetSelectedIndex (1, true); }, 9, 5.0f,
          true },
        { "step up", KnobAtThreeQuarters, PCC_STEP_UP_SMALL, {}, 10, 0.0f, true },
        { "large step down", KnobAtThreeQuarters, PCC_STEP_DOWN_LARGE, {}, 13, 0.0f, true },
        { "reset", KnobAtThreeQuarters, PCC_RESET, {}, 15, 0.0f, false },
    };
    for (const auto& c : cases)
    {
        auto control = c.make();
        // Declared after the control, so it is destroyed first and can still remove itself as a
        // listener.
        Reader reader (*control);
        // A gesture causes its own change message; sending the code as well would add a second
        // one.
        if (c.gesture)
            c.gesture (*control);
        else
            control->SendParamChange (c.code, false, 0);
        // A ChangeBroadcaster calls its listeners later from the message loop, so the loop has to
        // run before there is anything to compare.
        ASSERT_TRUE (DispatchUntil ([&] { return reader.calls > 0; })) << c.what;
        ASSERT_TRUE (reader.set.has_value()) << c.what;
        EXPECT_EQ (reader.set->action, c.action) << c.what;
        EXPECT_FLOAT_EQ (reader.set->value, c.value) << c.what;
        EXPECT_EQ (reader.coalesced, c.coalesce) << c.what;
        EXPECT_EQ (reader.set->effectId, 70) << c.what;
        EXPECT_EQ (reader.set->paramId, 4) << c.what;
    }
}
