/*
 * Connects a panel's own parameter controls to the set of watched blocks and polls the device for
 * their values. AdoptPanelControl registers a control once; PollPanelControls then asks the comm
 * object's watched set which controls are due and sends a request for each.
 */
#include "editor/block/PanelParamControls.h"

#include "device/manager/Vort3ComponentComm.h"
#include "editor/controls/Era3ControlManager.h"
#include "model/catalogue/VEXLEffectParam.h"
#include "model/containers/ObjectSetCnt.h"
#include "skin/VEXLResizableComponent.h"
#include "widgets/VEXLPaintedDropDown.h"

namespace
{
constexpr int kNoParam = 0xFFFF;
}

juce::Component* AdoptPanelControl (VEXLEffectParam& control, BlockSetCnt& watched, juce::ChangeListener* listener,
                                    double scale)
{
    // Checked before anything is registered, so a control without a component gains neither a
    // watch nor a listener.
    auto* component = GetControlComponent (&control);
    if (component == nullptr)
        return nullptr;
    watched.AddParam (&control);
    control.addChangeListener (listener);
    if (auto* resizable = dynamic_cast<VEXLResizableComponent*> (component))
        resizable->SetScaleFactor (false, scale);
    component->setHasFocusOutline (true);
    return component;
}

void PollPanelControls (Vort3ComponentComm& comm, const std::vector<std::unique_ptr<VEXLEffectParam>>& controls,
                        std::optional<int> effectId)
{
    auto& watched = comm.GetWatchedBlocks();
    for (const auto& control : controls)
    {
        const int p = control->GetParamId();
        if (p == kNoParam || ! watched.ShouldRequestParam (control.get()))
            continue;
        // A given effectId overrides the block of every control in the list, even one of 0.
        const int block = effectId.value_or (control->GetEffectId());
        if (control->GetParamType() == 1 && dynamic_cast<VEXLPaintedDropDown*> (GetControlComponent (control.get())) != nullptr)
            comm.RequestParamValueEx (block, p);
        else
            comm.RequestParamValue (block, p);
        control->GetValueRequest().MarkSent();
    }
    // Acknowledged only after the loop, once the set has been asked about every control.
    watched.AcknowledgeAll();
    comm.PollWatchedBlocks();
}
