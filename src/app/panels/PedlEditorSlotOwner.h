#pragma once

#include "footctl/PedlEditorDevice.h"
#include "footctl/PedlEditorDeviceOfManager.h"

#include <functional>
#include <memory>

class Era3ControlManager;
class Era3DeviceManager;

/** What the main content hands both switch editors' slots. */
struct PEDL_EDITOR_WIRING
{
    const SkinManager* skin = nullptr;
    Era3DeviceManager* deviceManager = nullptr;
    Era3ControlManager* controls = nullptr;
    VORT3_COMM_SERVICES comm;
    std::function<bool()> isDialogOpen;
    std::function<EditorPicker*()> picker;
    /** The layout links dialog; a missing one opens nothing. */
    std::function<bool (uint8_t model, int layout, int switchIndex)> openLinks;
};

/** The owner a switch editor's slot gives its editor: the open-dialog test, the picker and
    the links dialog, asked at the time of use, and the device manager as the editor's
    device. Message thread. */
class PedlEditorSlotOwner : public PedlSwitchEditorOwner
{
public:
    explicit PedlEditorSlotOwner (const PEDL_EDITOR_WIRING& wiring)
        : m_base (wiring),
          m_device (wiring.deviceManager != nullptr
                        ? std::make_unique<PedlEditorDeviceOfManager> (*wiring.deviceManager, wiring.controls)
                        : nullptr)
    {
    }

    bool IsDialogOpen() const override { return m_base.isDialogOpen && m_base.isDialogOpen(); }
    EditorPicker* GetPicker() override { return m_base.picker ? m_base.picker() : nullptr; }
    bool OpenLayoutLinks (uint8_t model, int layout, int switchIndex) override
    {
        return m_base.openLinks && m_base.openLinks (model, layout, switchIndex);
    }

protected:
    PEDL_EDITOR_SERVICES ServicesForEditor() { return { m_base.skin, m_device.get(), this, m_base.comm }; }

private:
    PEDL_EDITOR_WIRING m_base;
    std::unique_ptr<PedlEditorDeviceOfManager> m_device;

    JUCE_DECLARE_NON_COPYABLE (PedlEditorSlotOwner)
};
