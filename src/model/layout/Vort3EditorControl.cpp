#include "model/layout/Vort3EditorControl.h"

uint16_t Vort3EditorControl::GetBoundParameterId() const
{
    return (uint16_t) (parameterId + parameterOffset);
}

uint16_t Vort3EditorControl::GetBoundModifierParameterId() const
{
    return hasModifierParameter ? modifierParameterId : GetBoundParameterId();
}
