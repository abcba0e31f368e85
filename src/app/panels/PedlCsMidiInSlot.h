/*
 * Lets the main content drive the control-switch MIDI dialog through its slot; the dialog is a
 * member and lives exactly as long as the slot.
 */
#pragma once

#include "app/panels/PedlCsMidiSlot.h"
#include "footctl/PedlCsMidiDlg.h"

/** The control-switch MIDI dialog in its slot. Owned by the main content; message thread. */
class PedlCsMidiInSlot final : public PedlCsMidiSlot
{
public:
    explicit PedlCsMidiInSlot (const PedlCsMidiDlg::SERVICES& services) : m_dialog (services)
    {
        m_dialog.setVisible (false);
    }

    PedlCsMidiDlg& GetDialog() { return m_dialog; }

    juce::Component* GetComponent() override { return &m_dialog; }
    void Close() override { m_dialog.CloseDialog(); }
    void PeriodicUpdate() override { m_dialog.PeriodicUpdate(); }
    /* Replaces the empty default of TickedSlot, so replies that finish while not connected still
       reach the dialog. */
    void ProcessReplies() override { m_dialog.ProcessReplies(); }
    void ShowDialog (uint8_t model) override { m_dialog.ShowDialog (model); }

private:
    PedlCsMidiDlg m_dialog;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PedlCsMidiInSlot)
};
