/*
 * Switches one shared session between a new pack and an existing one. UsePack requests a pack and,
 * when the answer is still wanted, puts the typed new-pack fields in the draft, overwrites the
 * session and asks the uploader for the existing captures' figures. LeaveExistingPack reverses
 * this from the draft, and ResetSession starts over with a few kept settings. A generation number,
 * raised by each request and each cancel, decides whether a late answer still counts.
 */
#include "capture/flows/CapturePackFlow.h"

#include "capture/kit/Placeholders.h"
#include "capture/upload/Uploader.h"
#include "t3k/Client.h"
#include "t3k/DisplayTexts.h"

namespace ncu
{
void CapturePackFlow::ReadPackInto (SESSION& session, const t3k::ToneWithModels& pack)
{
    const auto& tone = pack.tone;
    session.activity = 1;
    // Compared before the next line overwrites existingToneId: the flag survives a reload of the
    // same pack and falls when another one is loaded.
    session.trainedMovedToPack = session.trainedMovedToPack && tone.id == session.existingToneId;
    session.existingToneId = tone.id;
    session.loadedTitle = tone.title;
    session.loadedGear = tone.gear;

    PACK_DETAILS saved;
    saved.title = tone.title;
    saved.description = tone.description;
    for (const auto& make : tone.makes)
        saved.makes.add (make.name);
    for (const auto& tag : tone.tags)
        saved.tags.add (tag.name);
    saved.links = tone.links;
    saved.isPublic = tone.is_public;
    session.SetSavedDetails (saved);
    session.EditSavedDetails();

    session.tonesToLink.clear();
    session.photoFile = juce::File();
    session.hasRemotePhoto = ! tone.images.isEmpty();
    session.remotePhotoUrl = tone.images.isEmpty() ? juce::String() : tone.images[0];
    session.createdTonePageUrl = tone.url;
    session.photoRemoved = false;

    session.existing.clear();
    for (const auto& model : pack.models)
    {
        SESSION::EXISTING capture;
        capture.modelId = model.id;
        capture.name = model.name;
        capture.modelUrl = model.model_url;
        session.existing.push_back (capture);
    }

    session.ReadPackGear (tone.gear);
    session.settingsApplied = false;
}

void CapturePackFlow::KeepDraft()
{
    // The draft is taken on the way from a new pack to an existing one. Going on from pack 5 to
    // pack 9 keeps it as it was before pack 5, since the session's fields are by then pack 5's
    // own.
    if (m_draft.valid || m_session.existingToneId != 0)
        return;
    m_draft.NewPackFields() = m_session.NewPackFields();
    m_draft.valid = true;
}

void CapturePackFlow::UsePack (int toneId)
{
    // Two quick choices take generations 1 and 2; the answer to 1 then no longer matches and is
    // dropped, whichever arrives first.
    const int generation = ++m_packLoadGeneration;
    auto* client = t3k::Client::instance();
    if (client == nullptr)
        return;
    ++m_pendingPackLoads;
    // Chosen for an existing pack: once the Setup tab has gone back to a new one, the answer
    // has nothing to fill.
    const bool forExistingPack = m_session.activity == 1;
    client->getToneWithModels (toneId, m_alive.wrap ([this, generation, forExistingPack] (
                                                                t3k::Result<t3k::ToneWithModels> result) {
        // Counted down before the checks below, so a dropped or failed answer also leaves the
        // pending count.
        --m_pendingPackLoads;
        if (generation != m_packLoadGeneration || (forExistingPack && m_session.activity != 1))
            return;
        if (! result.ok())
        {
            m_dialogs.ShowMessage ("CHOOSE TONE PACK", EscapeMarkup (t3k::describeError (result.error, "Loading the Tone Pack")));
            return;
        }
        // Must come before ReadPackInto, which overwrites both the typed fields and the
        // existingToneId that KeepDraft tests.
        KeepDraft();
        ReadPackInto (m_session, *result.value);
        m_uploader.LoadExistingEsrs (m_session.existingToneId);
        if (onRefresh)
            onRefresh();
    }));
}

void CapturePackFlow::LeaveExistingPack()
{
    // Raises the generation first, so an answer still on its way cannot fill the session again
    // after it is emptied.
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
    s.NewPackFields() = m_draft.valid ? m_draft.NewPackFields() : NEW_PACK_FIELDS {};
    // With valid false again, the next pack load can store a new draft.
    m_draft = {};

    s.settingsApplied = false;
    if (onRefresh)
        onRefresh();
}

void CapturePackFlow::OnSetupChanged()
{
    if (m_session.activity == 0 && m_session.existingToneId != 0)
        LeaveExistingPack();
    m_session.settingsApplied = false;
    if (onRefresh)
        onRefresh();
}

void CapturePackFlow::ResetSession()
{
    SESSION fresh;
    for (int row = 0; row < (int) m_session.captures.size(); ++row)
        m_session.ClearFailedRow (row);

    // Read after the loop above, so the copy holds the list as clearing the failed rows left it.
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
    fresh.isPublic = m_session.IsEditingPack() ? m_draft.valid && m_draft.isPublic : m_session.isPublic;

    m_session = fresh;
    // Emptied only now because isPublic above may still be read from it.
    m_draft = {};
    // A pack still on its way belongs to the old session.
    CancelPackLoad();
    // Runs once the fresh session, with modelsToDelete carried over, is in place.
    m_uploader.DeleteDiscardedModels();
}
} // namespace ncu
