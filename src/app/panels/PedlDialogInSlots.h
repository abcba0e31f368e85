/*
 * Generates the slot adapters of four foot-controller dialogs from one template, each alias naming
 * a slot interface, a dialog and the argument types of ShowDialog. The dialogs need no common base
 * beyond juce::Component, since their calls are resolved by name when the template is
 * instantiated.
 */
#pragma once

#include "app/panels/PedlConfigSlot.h"
#include "app/panels/PedlCsMidiSlot.h"
#include "app/panels/PedlDevicesSlot.h"
#include "app/panels/PedlLayoutLinksSlot.h"
#include "footctl/PedlConfigDlg.h"
#include "footctl/PedlCsMidiDlg.h"
#include "footctl/PedlDevicesDlg.h"
#include "footctl/PedlLayoutLinksDlg.h"

/** A foot-controller dialog in its slot: the slot's calls go to the dialog, ShowDialog
    with the slot's arguments. Owned by the main content; message thread. */
template <typename SLOT, typename DIALOG, typename... SHOW_ARGS>
class PedlDialogInSlot final : public SLOT
{
public:
    explicit PedlDialogInSlot (const typename DIALOG::SERVICES& services) : m_dialog (services)
    {
        m_dialog.setVisible (false);
    }

    DIALOG& GetDialog() { return m_dialog; }

    juce::Component* GetComponent() override { return &m_dialog; }
    void Close() override { m_dialog.CloseDialog(); }
    void PeriodicUpdate() override { m_dialog.PeriodicUpdate(); }
    void ProcessReplies() override { m_dialog.ProcessReplies(); }
    /* With 2 requests pending the tick still visits the hidden dialog; at 0 it stops. */
    bool HasRequestOut() override { return m_dialog.GetNumPending() > 0; }
    /* SHOW_ARGS must match the slot's pure virtual exactly, or override fails to compile. An empty
       pack gives ShowDialog(), while uint8_t, int, int gives ShowDialog (uint8_t, int, int). */
    void ShowDialog (SHOW_ARGS... args) override { m_dialog.ShowDialog (args...); }

private:
    DIALOG m_dialog;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PedlDialogInSlot)
};

using PedlConfigInSlot = PedlDialogInSlot<PedlConfigSlot, PedlConfigDlg>;
using PedlDevicesInSlot = PedlDialogInSlot<PedlDevicesSlot, PedlDevicesDlg, uint8_t>;
using PedlCsMidiInSlot = PedlDialogInSlot<PedlCsMidiSlot, PedlCsMidiDlg, uint8_t>;
using PedlLayoutLinksInSlot = PedlDialogInSlot<PedlLayoutLinksSlot, PedlLayoutLinksDlg, uint8_t, int, int>;
