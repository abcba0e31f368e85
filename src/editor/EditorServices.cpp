#include "editor/EditorServices.h"

#include "device/manager/roles/DeviceRoles.h"

namespace
{
EditorServices& Slot()
{
    static EditorServices current;
    return current;
}
} // namespace

const EditorServices& EditorServices::Current() { return Slot(); }

void EditorServices::SetCurrent (const EditorServices& services) { Slot() = services; }

void EditorServices::ClearCurrent() { Slot() = EditorServices {}; }

DeviceStatus* EditorServices::Status() const { return status != nullptr ? status : RolesOf (deviceManager).status; }
DeviceModel* EditorServices::Model() const { return model != nullptr ? model : RolesOf (deviceManager).model; }
PresetOps* EditorServices::Presets() const { return presets != nullptr ? presets : RolesOf (deviceManager).presets; }
SceneOps* EditorServices::Scenes() const { return scenes != nullptr ? scenes : RolesOf (deviceManager).scenes; }
GridOps* EditorServices::Grid() const { return grid != nullptr ? grid : RolesOf (deviceManager).grid; }
PedlOps* EditorServices::Pedl() const { return pedl != nullptr ? pedl : RolesOf (deviceManager).pedl; }
ContentOps* EditorServices::Content() const { return content != nullptr ? content : RolesOf (deviceManager).content; }
juce::ChangeBroadcaster* EditorServices::DeviceBroadcaster() const
{
    return deviceBroadcaster != nullptr ? deviceBroadcaster : RolesOf (deviceManager).broadcaster;
}
