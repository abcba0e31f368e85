/*
 * Decides whether the librarian window may close or change tab, asking the user first where a
 * running job or marked slots would be lost. The questions are answered later through callbacks,
 * so Close and SwitchTab return before the answer is known and the rest of the work happens in the
 * lambdas. Those hold a weak reference to this object and clear session.questionOpen before
 * acting. The hooks carry out the actual hiding and tab change, while Closed does the clean-up on
 * the device side.
 */
#include "librarian/rackhold/RackholdClosing.h"

#include "core/Dialogs.h"
#include "librarian/flows/RackholdDialogDevice.h"
#include "librarian/flows/RackholdJobFlow.h"
#include "librarian/rackhold/RackholdSlotEdits.h"

#include <juce_events/juce_events.h>

// True means finishClose has already run. False covers a question already open as well as one just
// asked; a later Yes then closes through the callback, not through this return value.
bool RackholdClosing::Close()
{
    JUCE_ASSERT_MESSAGE_THREAD
    if (m_context.session.questionOpen)
        return false;
    const bool portsOpen = m_context.device.ArePortsOpen();
    if (m_jobs.HasJob())
    {
        if (! portsOpen)
        {
            // Nothing to ask over a closed port: the job is stopped and its results dropped.
            m_hooks.stopFollowing();
            m_jobs.Abandon();
            m_hooks.finishClose (false);
            return true;
        }
        // Paused while the user decides, so the job stands still behind the question; No resumes
        // it.
        m_jobs.Pause();
        const auto question = RackholdCloseQuestion (m_jobs.GetJob());
        m_context.session.questionOpen = true;
        juce::WeakReference<RackholdClosing> self (this);
        Dialogs::Get().AskYesNo (Dialogs::Icon::Warning, m_context.session.title, RackholdText (m_context, question.id, question.fallback), "Yes", "No",
                                 [self] (bool yes) {
                                     if (self == nullptr)
                                         return;
                                     self->m_context.session.questionOpen = false;
                                     // The job may be gone by the time the answer comes. Then
                                     // there is nothing to resume or abandon, and the window stays
                                     // open.
                                     if (! self->m_jobs.HasJob())
                                         return;
                                     if (! yes)
                                     {
                                         self->m_jobs.Resume();
                                         return;
                                     }
                                     // The pages are reset only once the worker has ended, and its results are dropped.
                                     self->m_hooks.stopFollowing();
                                     self->m_jobs.Abandon();
                                     // The ports are looked at again here, since they may have
                                     // closed while the question stood.
                                     self->m_hooks.finishClose (self->m_context.device.ArePortsOpen());
                                 });
        return false;
    }
    // Marked slots are only asked about over open ports; over closed ones the close goes straight
    // through to finishClose.
    if (portsOpen && m_context.session.page->slots.FindMarkedSlot (0) >= 0)
    {
        m_context.session.questionOpen = true;
        juce::WeakReference<RackholdClosing> self (this);
        Dialogs::Get().AskYesNo (Dialogs::Icon::Warning, m_context.session.title,
                                 RackholdText (m_context, 56, "Warning: your unsaved changes will be discarded.\n\nDo you want to close?"), "Yes",
                                 "No", [self] (bool yes) {
                                     if (self == nullptr)
                                         return;
                                     self->m_context.session.questionOpen = false;
                                     if (yes)
                                         self->m_hooks.finishClose (self->m_context.device.ArePortsOpen());
                                 });
        return false;
    }
    m_hooks.finishClose (portsOpen);
    return true;
}

void RackholdClosing::SwitchTab (int tab)
{
    // A click on the current tab changes no page, but the buttons are still refreshed to match it.
    if (tab == m_context.session.tab)
    {
        m_hooks.updateTabButtons();
        return;
    }
    if (m_context.session.page->slots.FindMarkedSlot (0) < 0)
    {
        m_hooks.showTab (tab);
        m_hooks.updateTabButtons();
        return;
    }
    m_context.session.questionOpen = true;
    juce::WeakReference<RackholdClosing> self (this);
    Dialogs::Get().AskYesNo (Dialogs::Icon::Warning, m_context.session.title,
                             "Warning: your unsaved changes will be discarded when switching tabs.\n\nDo you want to switch tabs?",
                             "Yes", "No", [self, tab] (bool yes) {
                                 if (self == nullptr)
                                     return;
                                 self->m_context.session.questionOpen = false;
                                 if (yes)
                                 {
                                     // Reverted before showTab, while the page being left is still
                                     // the session's current one.
                                     self->m_edits.RevertMarkedSlots();
                                     self->m_hooks.showTab (tab);
                                 }
                                 // Runs for both answers, so after No the buttons go back to the
                                 // tab that stayed open.
                                 self->m_hooks.updateTabButtons();
                             });
}

void RackholdClosing::Closed (bool portsOpen)
{
    auto& pages = m_context.session.pages;
    if (portsOpen)
    {
        m_jobs.SetTransferMode (false);
        if (pages[RACKHOLD_TAB_PRESETS].saved)
            m_context.device.RefreshPresetNames();
        if (pages[RACKHOLD_TAB_NAM].saved)
            m_context.device.RefreshNamModels();
    }
    // Cleared over closed ports too, so a save made before this close triggers no refresh at a
    // later one.
    for (auto& page : pages)
        page.saved = false;
}
