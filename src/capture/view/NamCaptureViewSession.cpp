#include "capture/view/NamCaptureView.h"

#include "capture/upload/Uploader.h"

namespace
{
const char* const kNewSessionTitle = "START NEW CAPTURE SESSION";
} // namespace

void NamCaptureView::StartNewSession()
{
    // Asked again when confirmed: the tab may have started something meanwhile.
    if (WarnIfCaptureBusy (kNewSessionTitle))
        return;
    ShowConfirm (kNewSessionTitle, "Start a new capture session? Any unsaved edits will be discarded.", "Start New",
                 [this] { ResetSession(); });
}

void NamCaptureView::ResetSession()
{
    ncu::SESSION fresh;
    if (WarnIfCaptureBusy (kNewSessionTitle))
        return;
    if (m_session.trainingsStarted || m_session.uploaderBusy)
        return;

    for (int row = 0; row < (int) m_session.captures.size(); ++row)
        m_session.ClearFailedRow (row);

    fresh.modelsToDelete = m_session.modelsToDelete;
    fresh.captureKind = m_session.captureKind;
    fresh.withPedal = m_session.withPedal;
    fresh.withCab = m_session.withCab;
    fresh.settingsApplied = m_session.settingsApplied;
    fresh.deviceSettingsChanged = m_session.deviceSettingsChanged;
    fresh.sensitivity = m_session.sensitivity;
    fresh.sceneCheckDismissed = m_session.sceneCheckDismissed;
    fresh.gain = m_session.gain;
    fresh.gainSupported = m_session.gainSupported;
    fresh.maxEpochs = m_session.maxEpochs;
    // An edited pack's visibility is not the user's choice for a new one: the one typed
    // before the pack was loaded is.
    fresh.isPublic = m_session.IsEditingPack() ? m_newPackDraft.valid && m_newPackDraft.isPublic : m_session.isPublic;

    m_session = fresh;
    m_newPackDraft = {};
    // A pack still on its way belongs to the old session.
    CancelPackLoad();
    m_uploader->DeleteDiscardedModels();
    StopActivity();
    RefreshPages();
    ShowTab (SETUP);
}

void NamCaptureView::OnSetupChanged()
{
    if (m_session.activity == 0 && m_session.existingToneId != 0)
        LeaveExistingPack();
    m_session.settingsApplied = false;
    RefreshPages();
}

void NamCaptureView::LeaveExistingPack()
{
    CancelPackLoad();
    auto& s = m_session;
    s.existingToneId = 0;
    s.createdToneId = 0;
    s.uploadedPhotoFile = juce::File();
    s.linkedToneIdsSent.clear();
    s.trainedMovedToPack = false;
    s.loadedTitle.clear();
    s.loadedGear.clear();
    s.existing.clear();

    s.savedTitle.clear();
    s.savedDescription.clear();
    s.savedMakes.clear();
    s.savedTags.clear();
    s.savedLinks.clear();
    s.savedIsPublic = false;
    s.hasRemotePhoto = false;
    s.photoRemoved = false;
    s.remotePhotoUrl.clear();
    s.createdTonePageUrl.clear();

    // Without a draft the details go back to a new pack's defaults.
    const auto draft = m_newPackDraft.valid ? m_newPackDraft : NEW_PACK_DRAFT {};
    s.title = draft.title;
    s.titleSet = draft.titleSet;
    s.makes = draft.makes;
    s.makesEdited = draft.makesEdited;
    s.tags = draft.tags;
    s.description = draft.description;
    s.links = draft.links;
    s.tonesToLink = draft.tonesToLink;
    s.photoFile = draft.photoFile;
    s.isPublic = draft.isPublic;
    m_newPackDraft = {};

    s.settingsApplied = false;
    RefreshPages();
}

void NamCaptureView::UndoSettings()
{
    if (m_session.deviceSettingsChanged && m_listener != nullptr)
        m_listener->namCaptureRestoreSettings (*this);
    m_session.settingsApplied = false;
    m_session.deviceSettingsChanged = false;
    RefreshPages();
}
