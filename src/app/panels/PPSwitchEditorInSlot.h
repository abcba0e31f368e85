#pragma once

#include "app/panels/PPSwitchEditorSlot.h"
#include "footctl/PPSwitchEditor.h"
#include "footctl/PedlEditorDeviceOfManager.h"

#include <functional>
#include <memory>

/** The per-preset switch editor in its slot: hands the editor its owner (the open dialog
    test, the picker and the links dialog, asked at the time of use) and the device
    manager as the editor's device. Owned by the main content; message thread. */
class PPSwitchEditorInSlot final : public PPSwitchEditorSlot, private PedlSwitchEditorOwner
{
public:
    struct WIRING
    {
        const SkinManager* skin = nullptr;
        Era3DeviceManager* deviceManager = nullptr;
        Era3ControlManager* controls = nullptr;
        VORT3_COMM_SERVICES comm;
        std::function<bool()> isDialogOpen;
        std::function<EditorPicker*()> picker;
        std::function<bool (uint8_t model, int layout, int switchIndex)> openLinks;
    };

    explicit PPSwitchEditorInSlot (const WIRING& wiring)
        : m_wiring (wiring),
          m_device (wiring.deviceManager != nullptr
                        ? std::make_unique<PedlEditorDeviceOfManager> (*wiring.deviceManager, wiring.controls)
                        : nullptr),
          m_editor (PPSwitchEditor::SERVICES { wiring.skin, m_device.get(), this, wiring.comm })
    {
        m_editor.setVisible (false);
    }

    PPSwitchEditor& GetEditor() { return m_editor; }

    juce::Component* GetComponent() override { return &m_editor; }
    void Close() override { m_editor.CloseDialog(); }
    void PeriodicUpdate() override { m_editor.PeriodicUpdate(); }
    void ProcessReplies() override { m_editor.ProcessReplies(); }
    void ShowDialog() override { m_editor.ShowDialog(); }
    void ShowPage (int page) override { m_editor.ShowPage (page); }
    void ClickSwitch (int presetSwitch) override { m_editor.ClickSwitch (presetSwitch); }

private:
    bool IsDialogOpen() const override { return m_wiring.isDialogOpen && m_wiring.isDialogOpen(); }
    EditorPicker* GetPicker() override { return m_wiring.picker ? m_wiring.picker() : nullptr; }
    bool OpenLayoutLinks (uint8_t model, int layout, int switchIndex) override
    {
        return m_wiring.openLinks && m_wiring.openLinks (model, layout, switchIndex);
    }

    WIRING m_wiring;
    std::unique_ptr<PedlEditorDeviceOfManager> m_device;
    PPSwitchEditor m_editor;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PPSwitchEditorInSlot)
};
