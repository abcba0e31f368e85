/*
 * Turns a control's last change code into the action and value of a parameter message. The widget
 * type decides where the value of a plain change comes from, while steps and resets are told by
 * their action alone. The caller fills in the block and parameter beforehand, as the typed-value
 * case looks up its multiplier by set.paramId.
 */
#include "editor/block/PanelParamSet.h"

#include "editor/controls/Era3ControlManager.h"
#include "editor/controls/Vort3ToggleCtrl.h"
#include "model/catalogue/EffectManager.h"
#include "widgets/VEXLPaintedDropDown.h"
#include "widgets/VEXLRotaryKnob.h"
#include "widgets/VEXLSliderBar.h"
#include "widgets/VEXLSliderComponent.h"

#include <cmath>

bool PanelParamSet (VEXLEffectParam& control, const EffectManager* effects, uint16_t valueListEffectId, PARAM_SET& set,
                    bool& coalesce)
{
    auto* component = GetControlComponent (&control);
    coalesce = true;
    // Steps and resets keep this 0. For an unhandled code the value and coalesce are still
    // overwritten, and only the action stays as it was.
    set.value = 0.0f;
    switch (control.GetChangeCode())
    {
        case PCC_TOGGLE:
        case PCC_VALUE:
            set.action = 82;
            if (auto* knob = dynamic_cast<VEXLRotaryKnob*> (component))
                set.value = knob->GetNormalizedValue();
            else if (auto* fader = dynamic_cast<VEXLSliderComponent*> (component))
                set.value = fader->GetNormalizedValue();
            else if (auto* bar = dynamic_cast<VEXLSliderBar*> (component))
                set.value = bar->GetNormalizedValue();
            else if (auto* toggle = dynamic_cast<Vort3ToggleCtrl*> (component))
                set.value = toggle->GetState() ? 1.0f : 0.0f;
            else if (auto* dropDown = dynamic_cast<VEXLPaintedDropDown*> (component))
            {
                set.action = 9;
                set.value = (float) dropDown->GetSelectedItemId(); // the choice, not the value shown until the device answers
            }
            else
            {
                // Also reached when the control has no component, since each cast of a null
                // pointer gives null.
                set.action = 9;
                set.value = (float) control.GetParamValue();
            }
            return true;
        case PCC_STEP_UP_SMALL: set.action = 10; return true;
        case PCC_STEP_UP_LARGE: set.action = 12; return true;
        case PCC_STEP_DOWN_SMALL: set.action = 11; return true;
        case PCC_STEP_DOWN_LARGE: set.action = 13; return true;
        case PCC_RESET:
            set.action = 15;
            coalesce = false;
            return true;
        case PCC_TEXT_ENTRY:
        {
            set.action = 9;
            coalesce = false;
            const float typed = control.GetValueAsFloat();
            // Stands as the fallback when there is no catalogue, no value list or no usable
            // multiplier. Otherwise it is divided: 500 typed with a multiplier of 1000 sends 0.5.
            // The zero test comes first, so the division never runs with 0, and the finite test
            // catches a quotient too large for a float.
            set.value = typed;
            // A bad multiplier leaves the number as typed rather than sending one that is not finite.
            if (auto list = effects != nullptr ? effects->GetValueList (valueListEffectId, set.paramId) : nullptr)
                if (const float m = list->GetDefinition().multiplier; m != 0.0f && std::isfinite (typed / m))
                    set.value = typed / m;
            return true;
        }
        default: return false;
    }
}
