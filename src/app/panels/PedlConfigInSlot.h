/*
 * Wraps the settings dialog as a slot member, so that the main content can show, tick and close it
 * without knowing its type.
 */
#pragma once

#include "app/panels/PedlConfigSlot.h"
#include "footctl/PedlConfigDlg.h"

/** The foot-controller settings dialog in its slot. Owned by the main content; message thread. */
class PedlConfigInSlot final : public PedlConfigSlot
{
public:
    explicit PedlConfigInSlot (const PedlConfigDlg::SERVICES& services) : m_dialog (services)
    {
        /* Starts hidden, so IsVisible() is false and CloseDialogs passes it by until ShowDialog(). */
        m_dialog.setVisible (false);
    }

    PedlConfigDlg& GetDialog() { return m_dialog; }

    juce::Component* GetComponent() override { return &m_dialog; }
    void Close() override { m_dialog.CloseDialog(); }
    void PeriodicUpdate() override { m_dialog.PeriodicUpdate(); }
    void ProcessReplies() override { m_dialog.ProcessReplies(); }
    void ShowDialog() override { m_dialog.ShowDialog(); }

private:
    PedlConfigDlg m_dialog;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PedlConfigInSlot)
};
