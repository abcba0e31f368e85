#pragma once

class CabOps;
class ContentOps;
class DefinitionsRead;
class DeviceModel;
class DeviceStatus;
class Era3DeviceManager;
class GridOps;
class PedlOps;
class PresetOps;
class SceneOps;

namespace juce
{
class ChangeBroadcaster;
}

namespace VEXL_NAM
{
class NamDevice;
}

/** The device manager as its roles, for code that is given the manager but should know
    no more of it than a role; all null for no manager. */
struct DeviceRoles
{
    DeviceStatus* status = nullptr;
    DeviceModel* model = nullptr;
    DefinitionsRead* definitions = nullptr;
    PresetOps* presets = nullptr;
    SceneOps* scenes = nullptr;
    GridOps* grid = nullptr;
    PedlOps* pedl = nullptr;
    ContentOps* content = nullptr;
    CabOps* cabs = nullptr;
    VEXL_NAM::NamDevice* nam = nullptr;
    juce::ChangeBroadcaster* broadcaster = nullptr;
};

DeviceRoles RolesOf (Era3DeviceManager* manager);
