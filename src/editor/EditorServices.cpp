/*
 * Keeps one set of service pointers for the whole program and resolves device roles on demand. A
 * role getter prefers the pointer set in roles and otherwise asks RolesOf for the device
 * manager's, so one role can be replaced while the rest still come from the manager. Nothing is
 * cached, so an answer follows the fields as they stand at the call.
 */
#include "editor/EditorServices.h"

#include "device/manager/roles/DeviceRoles.h"

namespace
{
// A function-local static is built on first use, so callers need not care about initialisation
// order between source files.
EditorServices& Slot()
{
    static EditorServices current;
    return current;
}
} // namespace

const EditorServices& EditorServices::Current() { return Slot(); }

// Copies pointers only. A reference from Current() sees the new set, while a panel that copied the
// old one keeps its old pointers.
void EditorServices::SetCurrent (const EditorServices& services) { Slot() = services; }

void EditorServices::ClearCurrent() { Slot() = EditorServices {}; }

DeviceStatus* EditorServices::Status() const { return roles.status != nullptr ? roles.status : RolesOf (deviceManager).status; }
DeviceModel* EditorServices::Model() const { return roles.model != nullptr ? roles.model : RolesOf (deviceManager).model; }
DefinitionsRead* EditorServices::Definitions() const
{
    return roles.definitions != nullptr ? roles.definitions : RolesOf (deviceManager).definitions;
}
PresetOps* EditorServices::Presets() const { return roles.presets != nullptr ? roles.presets : RolesOf (deviceManager).presets; }
SceneOps* EditorServices::Scenes() const { return roles.scenes != nullptr ? roles.scenes : RolesOf (deviceManager).scenes; }
GridOps* EditorServices::Grid() const { return roles.grid != nullptr ? roles.grid : RolesOf (deviceManager).grid; }
PedlOps* EditorServices::Pedl() const { return roles.pedl != nullptr ? roles.pedl : RolesOf (deviceManager).pedl; }
ContentOps* EditorServices::Content() const { return roles.content != nullptr ? roles.content : RolesOf (deviceManager).content; }
CabOps* EditorServices::Cabs() const { return roles.cabs != nullptr ? roles.cabs : RolesOf (deviceManager).cabs; }
VEXL_NAM::NamDevice* EditorServices::Nam() const { return roles.nam != nullptr ? roles.nam : RolesOf (deviceManager).nam; }
juce::ChangeBroadcaster* EditorServices::DeviceBroadcaster() const
{
    return roles.broadcaster != nullptr ? roles.broadcaster : RolesOf (deviceManager).broadcaster;
}

DeviceRoles EditorServices::Roles() const
{
    // Going through the getters lets the result mix overrides with the manager's roles.
    DeviceRoles out;
    out.status = Status();
    out.model = Model();
    out.definitions = Definitions();
    out.presets = Presets();
    out.scenes = Scenes();
    out.grid = Grid();
    out.pedl = Pedl();
    out.content = Content();
    out.cabs = Cabs();
    out.nam = Nam();
    out.broadcaster = DeviceBroadcaster();
    return out;
}
