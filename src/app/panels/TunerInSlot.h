/*
 * Adapts a TunerContent to the TunerSlot interface: each slot call goes straight to the one
 * TunerContent held by value, which is also the slot's component. The constructor wraps the
 * editor's device manager, when there is one, and hands it over with the skin, controls and
 * layouts.
 */
#pragma once

#include "app/panels/TunerSlot.h"
#include "editor/EditorServices.h"
#include "tools/panels/ToolPanelDevice.h"
#include "tools/panels/TunerContent.h"

#include <memory>

/** The tuner in its slot, with the device manager in the tools' role. Owned by the main
    content; message thread. */
class TunerInSlot final : public TunerSlot
{
public:
    explicit TunerInSlot (const EditorServices& services,
                          const VORT3_COMM_SERVICES& comm = VORT3_COMM_SERVICES::FromProcess())
        : m_device (services.deviceManager != nullptr ? std::make_unique<ToolPanelDeviceOfManager> (*services.deviceManager)
                                                      : nullptr),
          m_tuner (ServicesOf (services, m_device.get()), comm)
    {
    }

    TunerContent& GetTuner() { return m_tuner; }
    juce::Component* GetComponent() override { return &m_tuner; }
    void Close() override { m_tuner.CloseDialog(); }
    void PeriodicUpdate() override { m_tuner.PeriodicUpdate(); }
    void ProcessReplies() override { m_tuner.ProcessReplies(); }
    bool HasRequestOut() override { return m_tuner.GetNumPending() > 0; }
    void ShowDialog (int model, int showCode, int closeCode) override
    {
        /* Each cast keeps the low eight bits, so a model of 300 would arrive as 44. */
        m_tuner.ShowDialog ((uint8_t) model, (uint8_t) showCode, (uint8_t) closeCode);
    }

private:
    static TOOL_PANEL_SERVICES ServicesOf (const EditorServices& s, ToolPanelDevice* device)
    {
        TOOL_PANEL_SERVICES t;
        t.skin = s.skin;
        t.controls = s.controls;
        t.layouts = s.layouts;
        t.device = device;
        return t;
    }

    /* Declared before m_tuner, which is given its raw pointer, so it is built first and destroyed
       last. Null when the services have no device manager. */
    std::unique_ptr<ToolPanelDeviceOfManager> m_device;
    TunerContent m_tuner;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (TunerInSlot)
};
