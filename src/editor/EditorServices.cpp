#include "editor/EditorServices.h"

// The one place of the editor that knows the whole device manager: it hands out its roles.
#include "device/manager/Era3DeviceManager.h"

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

DeviceStatus* EditorServices::Status() const { return status != nullptr ? status : deviceManager; }
PresetOps* EditorServices::Presets() const { return presets != nullptr ? presets : deviceManager; }
SceneOps* EditorServices::Scenes() const { return scenes != nullptr ? scenes : deviceManager; }
GridOps* EditorServices::Grid() const { return grid != nullptr ? grid : deviceManager; }
PedlOps* EditorServices::Pedl() const { return pedl != nullptr ? pedl : deviceManager; }
ContentOps* EditorServices::Content() const { return content != nullptr ? content : deviceManager; }
juce::ChangeBroadcaster* EditorServices::DeviceBroadcaster() const
{
    return deviceBroadcaster != nullptr ? deviceBroadcaster : deviceManager;
}
