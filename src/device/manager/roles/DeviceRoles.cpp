#include "device/manager/roles/DeviceRoles.h"

#include "device/manager/Era3DeviceManager.h"

DeviceRoles RolesOf (Era3DeviceManager* manager)
{
    if (manager == nullptr)
        return {};
    return { manager, manager, manager, manager, manager, manager, manager, manager };
}
