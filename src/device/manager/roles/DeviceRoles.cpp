/*
 * Offers one manager under its separate roles: some pointers are the manager itself converted to a
 * base, while scenes, pedl and content come from its accessors.
 */
#include "device/manager/roles/DeviceRoles.h"

#include "device/manager/Era3DeviceManager.h"

DeviceRoles RolesOf (Era3DeviceManager* manager)
{
    if (manager == nullptr)
        return {};
    DeviceRoles roles;
    roles.status = manager;
    roles.model = manager;
    roles.definitions = manager;
    roles.presets = manager;
    roles.scenes = &manager->Scenes();
    roles.grid = manager;
    roles.pedl = &manager->Pedl();
    roles.content = &manager->Content();
    roles.cabs = manager;
    roles.nam = manager;
    roles.broadcaster = manager;
    return roles;
}
