/*
 * Takes a snapshot of a control for the send planner and looks up a parameter's value list in the
 * catalogue. The widget behind the control decides the kind and, for knobs, faders and bars, the
 * position; the control itself supplies the ids, modifier, MIDI and value fields.
 */
#include "editor/block/EditorControlState.h"

#include "editor/controls/Era3ControlManager.h"
#include "model/catalogue/EffectManager.h"
#include "editor/controls/Vort3ToggleCtrl.h"
#include "widgets/VEXLPaintedDropDown.h"
#include "widgets/VEXLRotaryKnob.h"
#include "widgets/VEXLSliderBar.h"
#include "widgets/VEXLSliderComponent.h"

EDITOR_CONTROL_STATE ReadEditorControlState (VEXLEffectParam& control)
{
    EDITOR_CONTROL_STATE s;
    auto* component = GetControlComponent (&control);
    // Positional controls send where they stand (0..1), not the number their readout shows
    // (issue 36: a dragged knob sent its readout's number as the proportion).
    s.position = control.GetValueAsFloat();
    // A null component fails each cast, so the kind keeps its default and the position stays the
    // control's own value.
    if (auto* knob = dynamic_cast<VEXLRotaryKnob*> (component))
    {
        s.kind = ECK_KNOB;
        s.position = knob->GetNormalizedValue();
    }
    else if (auto* fader = dynamic_cast<VEXLSliderComponent*> (component))
    {
        s.kind = ECK_FADER;
        s.position = fader->GetNormalizedValue();
    }
    else if (auto* bar = dynamic_cast<VEXLSliderBar*> (component))
    {
        s.kind = ECK_SLIDER_BAR;
        s.position = bar->GetNormalizedValue();
    }
    else if (auto* toggle = dynamic_cast<Vort3ToggleCtrl*> (component))
    {
        s.kind = ECK_TOGGLE;
        s.on = toggle->GetState();
    }
    s.effectId = control.GetEffectId();
    s.paramId = control.GetParamId();
    s.secondaryId = control.GetSecondaryParamId();
    s.modifierEnabled = control.IsModifierEnabled();
    // When GetMidiCC returns false, s.midiCC keeps its default and cc is dropped.
    uint16_t cc = 0;
    if (control.GetMidiCC (cc))
        s.midiCC = cc;
    s.messageId = control.GetMessageId();
    // Kept beside position because the two can differ: a knob at half travel has position 0.5
    // while this holds the number GetValueAsFloat gives.
    s.typed = control.GetValueAsFloat();
    s.deviceValue = control.GetParamValue();
    // A drop-down shows its old item until the device answers: it sends the item chosen.
    if (auto* dropDown = dynamic_cast<VEXLPaintedDropDown*> (component))
    {
        s.kind = ECK_DROPDOWN;
        s.itemId = dropDown->GetSelectedItemId();
    }
    else
        s.itemId = control.GetParamValue();
    control.GetDisplayText (s.text);
    return s;
}

// On false, with no manager or no list, both outputs keep what the caller passed in.
bool ReadCatalogueValueList (const EffectManager* effects, int effectId, int paramId, PARAM_DEFINITION& definition,
                             juce::StringArray& strings)
{
    auto list = effects != nullptr ? effects->GetValueList ((uint16_t) effectId, (uint16_t) paramId) : nullptr;
    if (list == nullptr)
        return false;
    definition = list->GetDefinition();
    strings = list->GetStrings();
    return true;
}
