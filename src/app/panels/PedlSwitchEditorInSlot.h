#pragma once

#include "app/panels/PedlSwitchEditorSlot.h"
#include "footctl/PedlEditorDeviceOfManager.h"
#include "footctl/PedlSwitchEditor.h"

#include <functional>
#include <memory>

/** The foot-controller switch editor in its slot: hands the editor its owner (the open
    dialog test and the picker, asked at the time of use) and the device manager as the
    editor's device. Owned by the main content; message thread. */
class PedlSwitchEditorInSlot final : public PedlSwitchEditorSlot, private PedlSwitchEditorOwner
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
        // The dialogs and the per-preset editor the editor opens; a missing one opens nothing.
        std::function<void()> openConfig;
        std::function<void (uint8_t model)> openDevices, openCsMidi;
        std::function<bool (uint8_t model, int layout, int switchIndex)> openLinks;
        std::function<bool (int presetSwitch)> editPresetSwitch;
        std::function<bool (int id, juce::String& text)> lookUpText;
    };

    explicit PedlSwitchEditorInSlot (const WIRING& wiring)
        : m_wiring (wiring),
          m_device (wiring.deviceManager != nullptr
                        ? std::make_unique<PedlEditorDeviceOfManager> (*wiring.deviceManager, wiring.controls)
                        : nullptr),
          m_editor (PedlSwitchEditor::SERVICES { wiring.skin, m_device.get(), this, wiring.comm })
    {
        m_editor.setVisible (false);
    }

    PedlSwitchEditor& GetEditor() { return m_editor; }

    juce::Component* GetComponent() override { return &m_editor; }
    void Close() override { m_editor.CloseDialog(); }
    void PeriodicUpdate() override { m_editor.PeriodicUpdate(); }
    void ProcessReplies() override { m_editor.ProcessReplies(); }
    void ShowDialog() override { m_editor.ShowDialog(); }

private:
    bool IsDialogOpen() const override { return m_wiring.isDialogOpen && m_wiring.isDialogOpen(); }
    EditorPicker* GetPicker() override { return m_wiring.picker ? m_wiring.picker() : nullptr; }
    void OpenConfigDialog() override
    {
        if (m_wiring.openConfig)
            m_wiring.openConfig();
    }
    void OpenDevicesDialog (uint8_t model) override
    {
        if (m_wiring.openDevices)
            m_wiring.openDevices (model);
    }
    void OpenCsMidiDialog (uint8_t model) override
    {
        if (m_wiring.openCsMidi)
            m_wiring.openCsMidi (model);
    }
    bool OpenLayoutLinks (uint8_t model, int layout, int switchIndex) override
    {
        return m_wiring.openLinks && m_wiring.openLinks (model, layout, switchIndex);
    }
    bool EditPresetSwitch (int presetSwitch) override
    {
        return m_wiring.editPresetSwitch && m_wiring.editPresetSwitch (presetSwitch);
    }
    bool LookUpText (int id, juce::String& text) const override { return m_wiring.lookUpText && m_wiring.lookUpText (id, text); }

    WIRING m_wiring;
    std::unique_ptr<PedlEditorDeviceOfManager> m_device;
    PedlSwitchEditor m_editor;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PedlSwitchEditorInSlot)
};
