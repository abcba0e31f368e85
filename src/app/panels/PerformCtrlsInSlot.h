#pragma once

#include "app/panels/PerformCtrlsSlot.h"
#include "editor/block/PerformCtrlsPanel.h"

/** The Perform View in its slot. Owned by the main content; message thread. */
class PerformCtrlsInSlot final : public PerformCtrlsSlot
{
public:
    explicit PerformCtrlsInSlot (const PerformCtrlsPanel::SERVICES& services) : m_panel (services) {}

    PerformCtrlsPanel& GetPanel() { return m_panel; }

    juce::Component* GetComponent() override { return &m_panel; }
    juce::ChangeListener* GetChangeListener() override { return nullptr; } // it listens to the device manager itself
    void Close() override { m_panel.Close(); }
    void PeriodicUpdate() override { m_panel.UpdateFromDevice(); }
    void ProcessReplies() override { m_panel.ProcessAllReplies(); }
    bool HasRequestOut() override { return m_panel.HasRequestOut(); }
    void Show() override { m_panel.Show(); }

private:
    PerformCtrlsPanel m_panel;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PerformCtrlsInSlot)
};
