/*
 * Holds the layout links dialog for its slot and forwards the slot's calls, keeping it hidden
 * until it is asked for.
 */
#pragma once

#include "app/panels/PedlLayoutLinksSlot.h"
#include "footctl/PedlLayoutLinksDlg.h"

/** The layout links dialog in its slot. Owned by the main content; message thread. */
class PedlLayoutLinksInSlot final : public PedlLayoutLinksSlot
{
public:
    explicit PedlLayoutLinksInSlot (const PedlLayoutLinksDlg::SERVICES& services) : m_dialog (services)
    {
        m_dialog.setVisible (false);
    }

    PedlLayoutLinksDlg& GetDialog() { return m_dialog; }

    juce::Component* GetComponent() override { return &m_dialog; }
    void Close() override { m_dialog.CloseDialog(); }
    void PeriodicUpdate() override { m_dialog.PeriodicUpdate(); }
    void ProcessReplies() override { m_dialog.ProcessReplies(); }
    /* All three values pass through as they are, so a layout of -1 with switchIndex 5 reaches the
       dialog as -1 and 5, meaning per-preset switch 5. */
    void ShowDialog (uint8_t model, int layout, int switchIndex) override { m_dialog.ShowDialog (model, layout, switchIndex); }

private:
    PedlLayoutLinksDlg m_dialog;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PedlLayoutLinksInSlot)
};
