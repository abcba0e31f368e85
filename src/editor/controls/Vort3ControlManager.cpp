/*
 * Builds the drop-down lists of block parameters from the device roles and the effect manager in
 * the inherited services, leaving the lookup to DropDownValueLists.
 */
#include "editor/controls/Vort3ControlManager.h"

#include "device/manager/roles/DeviceRoles.h"
#include "editor/controls/DropDownValueLists.h"

Vort3ControlManager::Vort3ControlManager (CONTROL_MANAGER_SERVICES services) : Era3ControlManager (std::move (services)) {}

bool Vort3ControlManager::GetDropDownItems (uint16_t blockId, uint16_t paramId, juce::StringArray& captions,
                                            juce::StringArray& texts, juce::Array<int>& ids, juce::Array<int>&)
{
    const auto& services = GetServices();
    const auto roles = RolesOf (services.deviceManager);
    // These pointers are dereferenced below, so a missing one ends the call here with the output
    // arrays unchanged.
    if (roles.status == nullptr || roles.model == nullptr || roles.cabs == nullptr || services.effects == nullptr)
        return false;
    const DeviceManagerListSource device (*roles.status, *roles.model, *roles.cabs);
    return DropDownValueLists (*services.effects, device).Build (blockId, paramId, captions, texts, ids);
}
