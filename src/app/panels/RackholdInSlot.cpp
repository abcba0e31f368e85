/*
 * Builds the librarian window with its device adapters and passes calls both ways: the slot's
 * calls go down to the dialog, and the dialog's listener events go up to the command target. The
 * constructor creates everything once; without a device manager it creates nothing, and the
 * forwarders then do nothing or answer with a neutral value. Replies do not pass through the
 * dialog: they are drained straight from the comm.
 */
#include "app/panels/RackholdInSlot.h"

#include "app/Era3CommandTarget.h"
#include "editor/controls/Era3ControlManager.h"
#include "librarian/Vort3BrowserList.h"

RackholdInSlot::RackholdInSlot (const WIRING& wiring) : m_target (wiring.target)
{
    // Leaves the comm, both devices and the dialog null, which is why the methods below test their
    // pointer first.
    if (wiring.device == nullptr)
        return;
    // Made before the dialog's device, whose constructor takes a reference to it.
    m_comm = std::make_unique<Vort3ComponentComm> (wiring.comm);
    m_device = std::make_unique<RackholdDialogDeviceForManager> (*wiring.device, *m_comm, wiring.comm.transport);
    m_workerDevice = std::make_unique<RackholdDeviceForManager> (*wiring.device);
    // The wiring is const, so the entries set below replace the caller's values in this copy only.
    auto services = wiring.services;
    services.device = m_device.get();
    services.worker.thread.midiProcessing = wiring.comm.transport;
    services.worker.thread.effectManager = wiring.comm.effects;
    services.worker.thread.config = wiring.services.settings;
    services.worker.device = m_workerDevice.get();
    // The lambdas here and below capture raw pointers, so the control manager and the command
    // target must outlive the dialog. Where one is null, the caller's own callbacks stay in place.
    if (auto* controls = wiring.controls)
        services.cabBadge = [controls] (int kind, juce::String& letter, juce::Colour& colour, juce::String& word) {
            CAB_BADGE badge;
            // On failure the three outputs keep the values they came in with.
            if (! controls->GetCabBadge (kind, badge))
                return false;
            letter = badge.letter;
            colour = juce::Colour (badge.colour);
            word = badge.text;
            return true;
        };
    if (auto* target = m_target)
    {
        services.invokeCommand = [target] (int command) { target->invokeDirectly (command, true); };
        services.commands = [target] { return target->GetCommandManager(); };
    }
    m_dialog = std::make_unique<Vort3RackholdDialog> (services);
}

RackholdInSlot::~RackholdInSlot()
{
    // The window goes before the comm and the role it uses.
    m_dialog.reset();
}

void RackholdInSlot::OnConnectionChanged (bool connected)
{
    if (m_dialog != nullptr)
        m_dialog->OnConnectionChanged (connected);
}

void RackholdInSlot::RefreshAll()
{
    if (m_dialog != nullptr)
        m_dialog->RefreshAll();
}

void RackholdInSlot::ProcessReplies()
{
    // The window keeps no reply hooks; its parameter sets only need their finished requests drained.
    if (m_comm != nullptr)
        m_comm->ProcessReplies();
}

// Without a dialog nothing can object to closing, so the answer is true.
bool RackholdInSlot::CloseManager() { return m_dialog == nullptr || m_dialog->CloseManager(); }

void RackholdInSlot::ShowManager (int tab)
{
    if (m_dialog != nullptr)
        m_dialog->ShowManager (this, tab);
}

int RackholdInSlot::GetBrowserItemCount (bool selectedOnly)
{
    return m_dialog != nullptr ? m_dialog->GetBrowserItemCount (selectedOnly) : 0;
}

bool RackholdInSlot::IsShowOnlyFavorites() { return m_dialog != nullptr && m_dialog->IsShowOnlyFavorites(); }
bool RackholdInSlot::CanAudition() { return m_dialog != nullptr && m_dialog->CanAudition(); }
bool RackholdInSlot::IsAutoAudition() { return m_dialog != nullptr && m_dialog->IsAutoAudition(); }
// 0 is also a valid scratchpad, so it does not tell the caller that the dialog is missing.
int RackholdInSlot::GetAuditionScratchpad() { return m_dialog != nullptr ? m_dialog->GetAuditionScratchpad() : 0; }
int RackholdInSlot::GetSortMode() { return m_dialog != nullptr ? m_dialog->GetSortMode() : 0; }
bool RackholdInSlot::RunBrowserCommand (int commandId) { return m_dialog != nullptr && m_dialog->RunBrowserCommand (commandId); }

void RackholdInSlot::ShowAuditionHelp()
{
    if (m_dialog != nullptr)
        m_dialog->ShowAuditionHelp();
}

void RackholdInSlot::OnRackholdClosed()
{
    if (m_target != nullptr)
        m_target->OnRackholdClosed();
}

void RackholdInSlot::OnRackholdContentChanged (int kind)
{
    if (m_target != nullptr)
        m_target->OnRackholdContentChanged (kind);
}
