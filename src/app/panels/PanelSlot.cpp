/*
 * Scales and tests a panel through GetComponent(), asked afresh on every call, so a slot without a
 * component reports false and ignores scaling.
 */
#include "app/panels/PanelSlot.h"

#include "skin/VEXLResizableComponent.h"

void PanelSlot::ScalePanel (double scale)
{
    // The cast gives null for a null component and for one of another type.
    if (auto* resizable = dynamic_cast<VEXLResizableComponent*> (GetComponent()))
        resizable->SetScaleFactor (true, scale);
}

bool PanelSlot::IsVisible()
{
    auto* component = GetComponent();
    return component != nullptr && component->isVisible();
}

bool PanelSlot::IsShowing()
{
    auto* component = GetComponent();
    return component != nullptr && component->isShowing();
}
