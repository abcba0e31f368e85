/*
 * Connects the units dialog to its slot, holding it by value and passing the calls straight
 * through.
 */
#pragma once

#include "app/panels/PedlDevicesSlot.h"
#include "footctl/PedlDevicesDlg.h"

/** The foot-controller units dialog in its slot. Owned by the main content; message thread. */
class PedlDevicesInSlot final : public PedlDevicesSlot
{
public:
    explicit PedlDevicesInSlot (const PedlDevicesDlg::SERVICES& services) : m_dialog (services)
    {
        m_dialog.setVisible (false);
    }

    /* Gives the concrete type for calls the slot interface does not offer; the reference is valid
       only while this slot lives. */
    PedlDevicesDlg& GetDialog() { return m_dialog; }

    juce::Component* GetComponent() override { return &m_dialog; }
    void Close() override { m_dialog.CloseDialog(); }
    void PeriodicUpdate() override { m_dialog.PeriodicUpdate(); }
    void ProcessReplies() override { m_dialog.ProcessReplies(); }
    /* The model byte goes through unchanged and is not checked here. */
    void ShowDialog (uint8_t model) override { m_dialog.ShowDialog (model); }

private:
    PedlDevicesDlg m_dialog;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PedlDevicesInSlot)
};
