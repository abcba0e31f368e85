#pragma once

#include "app/panels/PedlEditorSlotOwner.h"
#include "app/panels/PedlSwitchEditorSlot.h"
#include "footctl/PedlSwitchEditor.h"

#include <functional>
#include <memory>

/** The foot-controller switch editor in its slot, with the owner and device of
    PedlEditorSlotOwner and the dialogs, per-preset editor and texts it opens. Owned by the
    main content; message thread. */
class PedlSwitchEditorInSlot final : public PedlSwitchEditorSlot, private PedlEditorSlotOwner
{
public:
    struct WIRING : PEDL_EDITOR_WIRING
    {
        // The dialogs and the per-preset editor the editor opens; a missing one opens nothing.
        std::function<void()> openConfig;
        std::function<void (uint8_t model)> openDevices, openCsMidi;
        std::function<bool (int presetSwitch)> editPresetSwitch;
        std::function<bool (int id, juce::String& text)> lookUpText;
    };

    explicit PedlSwitchEditorInSlot (const WIRING& wiring)
        : PedlEditorSlotOwner (wiring), m_wiring (wiring), m_editor (ServicesForEditor())
    {
        m_editor.setVisible (false);
    }

    PedlSwitchEditor& GetEditor() { return m_editor; }

    juce::Component* GetComponent() override { return &m_editor; }
    void Close() override { m_editor.CloseDialog(); }
    void PeriodicUpdate() override { m_editor.PeriodicUpdate(); }
    void ProcessReplies() override { m_editor.ProcessReplies(); }
    bool HasRequestOut() override { return m_editor.GetNumPending() > 0; }
    void ShowDialog() override { m_editor.ShowDialog(); }

private:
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
    bool EditPresetSwitch (int presetSwitch) override
    {
        return m_wiring.editPresetSwitch && m_wiring.editPresetSwitch (presetSwitch);
    }
    bool LookUpText (int id, juce::String& text) const override { return m_wiring.lookUpText && m_wiring.lookUpText (id, text); }

    WIRING m_wiring;
    PedlSwitchEditor m_editor;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PedlSwitchEditorInSlot)
};
