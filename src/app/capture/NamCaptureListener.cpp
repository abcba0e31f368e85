#include "app/capture/NamCaptureListener.h"

#include "app/capture/CaptureSideTools.h"
#include "capture/NamCaptureEngine.h"
#include "core/Dialogs.h"
#include "device/manager/Era3DeviceManager.h"

namespace
{
VORT3_COMM_SERVICES CommOf (const SIDE_TOOL_HOST& host)
{
    return host.comm != nullptr ? *host.comm : VORT3_COMM_SERVICES::FromProcess();
}

/** The installer's late "Save to File" for models the capture view handed it: one where
    the user chooses, several into Downloads, while the view lives. */
auto SaveToFileOf (NamCaptureView& view)
{
    return [target = juce::Component::SafePointer<NamCaptureView> (&view)] (const juce::StringArray& names,
                                                                           const juce::Array<juce::MemoryBlock>& models) {
        if (target != nullptr)
            target->SaveModelsToFile (names, models);
    };
}
} // namespace

MainContentComponent::NamCaptureListener::NamCaptureListener (CaptureSideTools& owner)
    : m_owner (owner),
      m_settings (owner.GetHost().deviceManager, owner.GetHost().effects, CommOf (owner.GetHost())),
      m_tabDevice (std::make_unique<NamCaptureTabDevice> (owner, m_settings))
{
    // The warning needs the content; the error text itself means nothing to the user.
    juce::Component::SafePointer<juce::Component> content (owner.GetHost().content);
    m_settings.onRestoreFailed = [content] (const juce::String&)
    {
        if (content != nullptr)
            Dialogs::Get().ShowMessage (Dialogs::Icon::Warning, "NAM Capture", kRestoreFailedText);
    };
}

MainContentComponent::NamCaptureListener::~NamCaptureListener()
{
    m_tabDevice.reset();
    if (m_installer != nullptr)
        m_installer->Cancel();
    m_installer.reset();
}

void MainContentComponent::NamCaptureListener::SetWindow (NamCaptureWindowSlot* window)
{
    m_settings.onKnobText = nullptr;
    if (m_installer != nullptr)
    {
        m_installer->Cancel();
        m_installer.reset();
    }
    if (window == nullptr)
        return;

    auto& view = window->GetView();
    m_installer = m_owner.MakeInstaller (window->GetPicker(), view);
    if (m_installer != nullptr)
        m_installer->onAuditionSent = [this] { CaptureSent(); };
    juce::Component::SafePointer<NamCaptureView> target (&view);
    m_settings.onKnobText = [target] (bool gain, const juce::String& text)
    {
        if (target != nullptr)
            target->SetKnobText (gain ? NamCaptureView::kGainKnob : NamCaptureView::kSensitivityKnob, text);
    };
    view.m_listener = this;
    view.SetCaptureDevice (m_tabDevice.get());
}

void MainContentComponent::NamCaptureListener::namCaptureApplySettings (NamCaptureView&, ApplyCompletion completion)
{
    // Apply keeps the completion only when it starts; refused, the caller hears at once.
    auto keep = std::make_shared<ApplyCompletion> (std::move (completion));
    if (! m_settings.Apply ([keep] (bool ok, const juce::String& error) { if (*keep) (*keep) (ok, error); }))
        if (*keep)
            (*keep) (false, NamCaptureSettings::kStillRestoringText);
}

void MainContentComponent::NamCaptureListener::namCaptureRestoreSettings (NamCaptureView&)
{
    m_settings.Restore ({});
}

void MainContentComponent::NamCaptureListener::namCaptureClosed (NamCaptureView&)
{
    m_owner.OnCaptureClosed();
}

int MainContentComponent::NamCaptureListener::namCaptureGetScene (NamCaptureView&)
{
    auto* dm = m_owner.GetHost().deviceManager;
    uint32_t scene = 0;
    if (dm == nullptr || ! dm->GetCurrentScene (scene))
        return -1;
    return (int) scene;
}

void MainContentComponent::NamCaptureListener::namCaptureSelectScene (NamCaptureView&, int scene)
{
    if (auto* dm = m_owner.GetHost().deviceManager)
        dm->Scenes().ChangeScene (scene);
}

bool MainContentComponent::NamCaptureListener::namCaptureSettingsApplied (NamCaptureView&)
{
    return m_settings.HasRecordingGain();
}

bool MainContentComponent::NamCaptureListener::namCaptureInstallModel (NamCaptureView& view, const juce::String& name,
                                                                       const juce::MemoryBlock& model)
{
    if (m_installer == nullptr)
        return false;
    m_installer->onSaveToFile = SaveToFileOf (view);
    return m_installer->InstallModel (name, model);
}

bool MainContentComponent::NamCaptureListener::namCaptureInstallModels (NamCaptureView& view,
                                                                        const juce::StringArray& names,
                                                                        const juce::Array<juce::MemoryBlock>& models)
{
    // Without an installer the view saves the models; so does a late "Save to File".
    if (m_installer == nullptr)
        return false;
    m_installer->onSaveToFile = SaveToFileOf (view);
    return m_installer->InstallModels (names, models);
}

void MainContentComponent::NamCaptureListener::namCaptureAuditionModel (NamCaptureView&, const juce::String& name,
                                                                        const juce::MemoryBlock& model)
{
    if (m_installer != nullptr)
        m_installer->AuditionModel (name, model);
}

void MainContentComponent::NamCaptureListener::CaptureSent()
{
    // After the scratch pad took the model: the player then plays what was sent.
    if (m_owner.GetHost().onCaptureSent)
        m_owner.GetHost().onCaptureSent();
}
