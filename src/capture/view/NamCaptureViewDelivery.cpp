/*
 * Runs the dialogs for installing models and for auditioning one on the host. An install shows its
 * dialog first and then starts the download, whose batch reports back through callbacks that
 * tolerate a closed dialog. An audition either goes straight to SendAudition or first passes
 * through a guidance dialog, depending on what m_delivery says is due.
 */
#include "capture/view/NamCaptureView.h"

#include "capture/view/AuditionBody.h"
#include "capture/view/DownloadBody.h"

void NamCaptureView::InstallModels (const juce::Array<t3k::Model>& models)
{
    auto batch = m_delivery->MakeBatch (models);
    if (batch == nullptr)
        return;
    auto body = std::make_unique<DownloadBody>();
    // Reads the first name, so a batch that is not null must hold at least one.
    body->SetProgress (0, models.size(), batch->names[0]);
    juce::Component::SafePointer<DownloadBody> shownBody (body.get());
    juce::Array<ncu::DialogPanel::BUTTON> buttons;
    // The button keeps the batch reachable while the dialog exists, and cancelling is just this
    // flag on it.
    buttons.add ({ "Cancel", 0, [batch] { batch->done = true; }, true, nullptr });
    auto panel = std::make_unique<ncu::DialogPanel> ("INSTALL", std::move (body), DownloadBody::kHeight, buttons, 520, false);
    juce::Component::SafePointer<ncu::DialogPanel> dialog (panel.get());
    // The callbacks must not hold the batch that holds them.
    batch->onProgress = [shownBody] (int arrived, int total, const juce::String& first) {
        if (shownBody != nullptr)
            shownBody->SetProgress (arrived, total, first);
    };
    batch->onDone = [dialog] {
        if (dialog != nullptr)
            dialog->PressDefault();
    };
    ShowDialog (std::move (panel));
    // Started last, so that progress or completion reported at once already finds its callbacks
    // and a dialog on show.
    m_delivery->Download (batch, models);
}

void NamCaptureView::AuditionModel (const t3k::Model& model)
{
    // Without a host there is nothing to audition on, and no scene to select.
    if (m_listener == nullptr || model.model_url.isEmpty())
        return;
    const int scene = m_listener->namCaptureGetScene (*this);
    if (! m_delivery->IsGuidanceDue())
    {
        SendAudition (model);
        return;
    }
    // The body counts scenes from 1 and uses 0 for none, the listener counts from 0: scene 2 goes
    // in as 3, and a choice of 3 selects scene 2. A negative scene becomes 0.
    auto body = std::make_unique<AuditionBody> (scene < 0 ? 0 : scene + 1, GetAuditionGuidance(), [this] (int chosen) {
        if (m_listener != nullptr)
            m_listener->namCaptureSelectScene (*this, chosen - 1);
    });
    juce::Component::SafePointer<AuditionBody> guidance (body.get());
    juce::Array<ncu::DialogPanel::BUTTON> buttons;
    const auto answered = [this, guidance] (bool auditioned) {
        // If the body has gone by the time of the answer, the view's current guidance setting is
        // passed on instead.
        m_delivery->OnGuidanceAnswered (guidance != nullptr ? guidance->GetGuidance() : GetAuditionGuidance(), auditioned);
    };
    buttons.add ({ "Cancel", 0, [answered] { answered (false); }, true, nullptr });
    buttons.add ({ "Audition", 1, [this, answered, model] {
                      answered (true);
                      SendAudition (model);
                  }, false, "guitar" });
    const int height = body->getHeight();
    auto panel = std::make_unique<ncu::DialogPanel> ("", std::move (body), height, buttons, 920, true);
    panel->coverTabs = true;
    ShowDialog (std::move (panel));
}
