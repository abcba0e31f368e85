/*
 * Hosts the sequencer dialog behind its slot interface: the constructor wraps the device manager
 * if there is one, gathers the services the dialog needs and builds it, after which the slot's
 * calls are forwarded to it.
 */
#pragma once

#include "app/panels/SequencerSlot.h"
#include "editor/CommandInvoker.h"
#include "editor/EditorServices.h"
#include "tools/panels/SequencerDialog.h"
#include "tools/panels/ToolPanelDevice.h"

#include <memory>

/** The sequencer dialog in its slot, with the device manager in the tools' role. Owned by
    the main content; message thread. */
class SequencerInSlot final : public SequencerSlot
{
public:
    SequencerInSlot (const EditorServices& services, std::function<ModifierDialog*()> modifier,
                     const VORT3_COMM_SERVICES& comm = VORT3_COMM_SERVICES::FromProcess())
        : m_device (services.deviceManager != nullptr ? std::make_unique<ToolPanelDeviceOfManager> (*services.deviceManager)
                                                      : nullptr),
          m_dialog (ServicesOf (services, m_device.get(), std::move (modifier)), comm)
    {
    }

    SequencerDialog& GetDialog() { return m_dialog; }
    juce::Component* GetComponent() override { return &m_dialog; }
    /* The dialog is its own undo client, so the same object is returned here and as the component. */
    UndoManagerClient* GetUndoClient() override { return &m_dialog; }
    void Close() override { m_dialog.CloseDialog(); }
    void PeriodicUpdate() override { m_dialog.PeriodicUpdate(); }
    void ProcessReplies() override { m_dialog.ProcessReplies(); }
    bool HasRequestOut() override { return m_dialog.GetNumPending() > 0; }

private:
    static SequencerDialog::SERVICES ServicesOf (const EditorServices& s, ToolPanelDevice* device,
                                                 std::function<ModifierDialog*()> modifier)
    {
        SequencerDialog::SERVICES d;
        d.tools.skin = s.skin;
        d.tools.controls = s.controls;
        d.tools.layouts = s.layouts;
        d.tools.device = device;
        d.modifier = std::move (modifier);
        /* The command manager is fetched once, at construction, through the invoker; with no
           invoker the dialog gets null. */
        d.commands = s.commands != nullptr ? s.commands->GetCommandManager() : nullptr;
        return d;
    }

    /* Declared before m_dialog, which is built with a raw pointer to it and must be destroyed
       first. */
    std::unique_ptr<ToolPanelDeviceOfManager> m_device;
    SequencerDialog m_dialog;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SequencerInSlot)
};
