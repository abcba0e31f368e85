/*
 * Run leads from the question to the popup through an asynchronous answer, and the popup then
 * leaves by one of two ways. ClosePopup deletes it immediately, while HandleCancel only hides it
 * and posts the deletion, which again goes through ClosePopup. Since either can come first, both
 * accept that no popup exists.
 */
#include "app/commands/UpdateAllPresetsRun.h"

#include "app/commands/UpdateAllPresetsPopup.h"
#include "core/Dialogs.h"

UpdateAllPresetsRun::UpdateAllPresetsRun (const COMMAND_CONTEXT& context) : m_context (context) {}

UpdateAllPresetsRun::~UpdateAllPresetsRun()
{
    ClosePopup();
}

void UpdateAllPresetsRun::Run()
{
    auto* device = m_context.device;
    if (device == nullptr)
        return;
    PRESET_STATUS status;
    juce::String text ("This command loads and saves every preset on the connected device, then returns to the "
                       "current preset.\n\n");
    if (device->GetPresetStatus (status) && status.edited != 0)
        text << "The current preset is edited. Unsaved changes will be lost.\n\n";
    text << "Do you want to continue?";
    juce::WeakReference<UpdateAllPresetsRun> self (this);
    // The answer may come after this object is gone, so the weak reference is tested before the
    // device is asked to start anything.
    Dialogs::Get().AskYesNo (Dialogs::Icon::Warning, "Update All Presets", text, "OK", "Cancel", [self, device] (bool ok) {
        // Refused while the operation is queued already: the running one keeps its popup.
        if (ok && self != nullptr && device->UpdateAllPresets())
            self->ShowPopup();
    });
}

void UpdateAllPresetsRun::ShowPopup()
{
    ClosePopup();
    auto* content = m_context.panels->GetContentComponent();
    if (content == nullptr)
        return;
    m_popup = std::make_unique<UpdateAllPresetsPopup> (m_context.device, [this] { HandleCancel(); });
    content->addAndMakeVisible (*m_popup);
    m_popup->setBounds (content->getLocalBounds());
    m_popup->setAlwaysOnTop (true);
    // Only a component on screen can take the keyboard focus.
    const bool focus = content->isShowing();
    m_popup->toFront (focus);
    m_popup->enterModalState (focus, nullptr, false);
}

void UpdateAllPresetsRun::HandleCancel()
{
    if (auto* device = m_context.device)
        device->CancelUpdateAllPresets();
    if (m_popup == nullptr)
        return;
    m_popup->exitModalState (0);
    m_popup->setVisible (false);
    // Both guards are needed because the popup may be closed or replaced before the posted call
    // runs. If ShowPopup has put up a new one by then, the pointers differ and the new popup
    // stays.
    juce::Component::SafePointer<UpdateAllPresetsPopup> popup (m_popup.get());
    juce::WeakReference<UpdateAllPresetsRun> self (this);
    juce::MessageManager::callAsync ([self, popup] {
        if (self != nullptr && popup != nullptr && self->m_popup.get() == popup.getComponent())
            self->ClosePopup();
    });
}

void UpdateAllPresetsRun::ClosePopup()
{
    if (m_popup == nullptr)
        return;
    // Emptying the member first means GetPopup already returns null while the modal state ends;
    // the popup itself is deleted when this function returns.
    auto popup = std::move (m_popup);
    // False asks about modality anywhere in the modal stack, not just at its front. After
    // HandleCancel the state has already ended, so it is not ended twice.
    if (popup->isCurrentlyModal (false))
        popup->exitModalState (0);
}
