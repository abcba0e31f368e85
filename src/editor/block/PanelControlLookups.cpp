/*
 * Linear searches over a panel's own controls, by broadcaster identity, parameter id or open text
 * editor, that hand out pointers the list still owns.
 */
#include "editor/block/PanelControlLookups.h"

#include "model/catalogue/VEXLEffectParam.h"

VEXLEffectParam* FindChangedControl (const PanelControls& controls, juce::ChangeBroadcaster* source)
{
    for (const auto& control : controls)
        if (source == static_cast<juce::ChangeBroadcaster*> (control.get()))
            return control.get();
    return nullptr;
}

VEXLEffectParam* FindControlOfParam (const PanelControls& controls, int paramId)
{
    // Entries are dereferenced unchecked, so the list must hold no null pointers.
    for (const auto& control : controls)
        if (control->GetParamId() == paramId)
            return control.get();
    return nullptr;
}

bool IsAnyControlEditingText (const PanelControls& controls)
{
    for (const auto& control : controls)
        if (control->IsTextEditing())
            return true;
    return false;
}
