/*
 * Brings the Tone Pack on TONE3000 in line with the session through a chain of asynchronous
 * requests, each started from the callback of the one before. Run stores its arguments in members,
 * which the callbacks read later, and CreateTone picks one of three paths: create, update the pack
 * created earlier, or save an edited pack. A path ends in Finish at its first failure or when
 * nothing is left to send. What was sent is recorded in the session only after the service accepts
 * it, so a failed run can simply be started again.
 */
#include "capture/upload/TonePackStep.h"

#include "capture/upload/UploadHelpers.h"

namespace ncu
{
namespace
{
/** The six details every save of a Tone Pack sends. */
t3k::TonePatch DetailsPatch (const PACK_DETAILS& details)
{
    // Photo and linked packs are left to the callers, because an update of a created pack and a
    // save of an edited one treat them differently.
    t3k::TonePatch patch;
    patch.title = details.title;
    patch.description = details.description;
    patch.makes = details.makes;
    patch.tags = details.tags;
    patch.links = details.links;
    patch.is_public = details.isPublic;
    return patch;
}
} // namespace

TonePackStep::TonePackStep (SESSION& session) : m_session (session) {}

void TonePackStep::Run (t3k::CaptureClient& client, const juce::String& photoUploadId, std::function<void (const juce::String&)> done)
{
    m_client = &client;
    m_photoUploadId = photoUploadId;
    m_done = std::move (done);
    CreateTone();
}

// Ends a run on each path and must be the last thing a path does: `done` may call Run again, which
// overwrites the client, photo id and callback held here.
void TonePackStep::Finish (const juce::String& failure)
{
    // A copy: the owner may start the next job from it.
    auto done = m_done;
    if (done)
        done (failure);
}

juce::Array<int> TonePackStep::TonesToLinkIds() const
{
    juce::Array<int> ids;
    for (const auto& link : m_session.tonesToLink)
        ids.add (link.toneId);
    return ids;
}

// Call this only when no request for these details can still fail, since UpdateCreatedTone
// compares against the saved values to decide whether to send anything.
void TonePackStep::SaveDetails (const PACK_DETAILS& details)
{
    m_session.SetSavedDetails (details);
}

void TonePackStep::CreateTone()
{
    // Editing is tested first, so an edited pack takes the save path even if a created id is set.
    if (m_session.IsEditingPack())
        return SaveTone();
    if (m_session.createdToneId != 0)
        return UpdateCreatedTone();

    // The callback keeps this copy, so an edit made while the request is under way is not recorded
    // as saved and the next run still sees it as a change.
    const auto details = m_session.GetPackDetails();
    t3k::ToneFields fields;
    fields.title = details.title;
    fields.gear = m_session.PackGear();
    fields.format = "nam";
    fields.description = details.description;
    fields.is_public = details.isPublic;
    fields.image_upload_id = m_photoUploadId;
    fields.links = details.links;
    fields.makes = details.makes;
    fields.tags = details.tags;
    fields.linked_tone_ids = TonesToLinkIds();
    m_client->createTone (fields, m_scope.wrap ([this, details, ids = fields.linked_tone_ids] (t3k::Result<t3k::Tone> result) {
        if (! result.ok())
            return Finish (DescribeFailure (result.error, "Creating the Tone Pack", 1));
        const auto& tone = *result.value;
        // From here a later Run updates this pack instead of creating a second one, even if a
        // later step of the job fails.
        m_session.createdToneId = tone.id;
        SaveDetails (details);
        m_session.linkedToneIdsSent = ids;
        // An empty file records that the pack was created without a photo, which keeps photoGone
        // false in UpdateCreatedTone.
        m_session.uploadedPhotoFile = m_photoUploadId.isNotEmpty() ? m_session.photoFile : juce::File();
        m_session.createdTonePageUrl = tone.url;
        m_session.remotePhotoUrl = tone.images[0];
        Finish ({});
    }));
}

void TonePackStep::UpdateCreatedTone()
{
    // True when the pack got a photo from this session but the session's photo file is now unset
    // or no longer on disk.
    const bool photoGone = m_session.uploadedPhotoFile != juce::File() && ! m_session.photoFile.existsAsFile();
    const auto details = m_session.GetPackDetails();
    const auto ids = TonesToLinkIds();
    // Link ids compare in order, so 5, 9 against 9, 5 counts as a change and is sent. A non-empty
    // upload id means a new photo has gone up, which alone is enough to need an update.
    const bool unchanged = details.title == m_session.savedTitle && details.description == m_session.savedDescription
                        && details.makes == m_session.savedMakes && details.tags == m_session.savedTags
                        && details.links == m_session.savedLinks && details.isPublic == m_session.savedIsPublic
                        && ids == m_session.linkedToneIdsSent && m_photoUploadId.isEmpty() && ! photoGone;
    if (unchanged)
        return Finish ({});

    auto patch = DetailsPatch (details);
    // Set even when empty, so that links taken away since the last save reach the patch. SaveTone
    // leaves the field alone in that case.
    patch.linked_tone_ids = ids;
    if (m_photoUploadId.isNotEmpty())
        patch.image_upload_id = m_photoUploadId;
    else if (photoGone)
        patch.clearImage = true;
    m_client->updateTone (m_session.createdToneId, patch, m_scope.wrap ([this, details, ids, photoGone] (t3k::Result<t3k::Tone> result) {
        if (! result.ok())
            return Finish (DescribeFailure (result.error, "Saving the Tone Pack", 1));
        SaveDetails (details);
        m_session.linkedToneIdsSent = ids;
        if (m_photoUploadId.isNotEmpty())
            m_session.uploadedPhotoFile = m_session.photoFile;
        else if (photoGone)
            m_session.uploadedPhotoFile = juce::File();
        m_session.remotePhotoUrl = result.value->images[0];
        Finish ({});
    }));
}

void TonePackStep::SaveTone()
{
    // Rebuilt on each run from the marks in the session. An entry both removed and renamed is
    // listed once, and NextModelChange then only deletes it.
    m_modelChanges.clear();
    for (size_t i = 0; i < m_session.existing.size(); ++i)
        if (m_session.existing[i].removed || m_session.existing[i].newName.isNotEmpty())
            m_modelChanges.push_back (i);
    m_changeCursor = 0;
    if (! m_session.DetailsChanged())
        return NextModelChange();

    const auto details = m_session.GetPackDetails();
    auto patch = DetailsPatch (details);
    if (const auto ids = TonesToLinkIds(); ! ids.isEmpty())
        patch.linked_tone_ids = ids;
    if (m_photoUploadId.isNotEmpty())
        patch.image_upload_id = m_photoUploadId;
    else if (m_session.photoRemoved)
        patch.clearImage = true;
    m_client->updateTone (m_session.existingToneId, patch, m_scope.wrap ([this] (t3k::Result<t3k::Tone> result) {
        if (! result.ok())
            return Finish (DescribeFailure (result.error, "Saving the Tone Pack", 1));
        // When the answer lists no image, the old URL is kept unless a new photo was sent, because
        // it would then show the previous one.
        if (! result.value->images.isEmpty())
            m_session.remotePhotoUrl = result.value->images[0];
        else if (m_photoUploadId.isNotEmpty())
            m_session.remotePhotoUrl.clear();
        NextModelChange();
    }));
}

// Sends one change at a time and calls itself from the callback. The cursor moves only after a
// success, so the first failure stops the run with the remaining changes unsent.
void TonePackStep::NextModelChange()
{
    // The list can shrink between requests. With three entries left, a stored index of 4 is
    // skipped instead of being read out of bounds.
    while (m_changeCursor < m_modelChanges.size() && m_modelChanges[m_changeCursor] >= m_session.existing.size())
        ++m_changeCursor;
    if (m_changeCursor >= m_modelChanges.size())
        return ApplySavedChanges();

    const auto& entry = m_session.existing[m_modelChanges[m_changeCursor]];
    if (entry.removed)
    {
        // A rerun after a failure repeats deletions that already went through, as the marks are
        // still set; accepting 404 lets it get past them.
        m_client->deleteModel (entry.modelId, m_scope.wrap ([this] (t3k::Result<t3k::Nothing> result) {
            // A model TONE3000 no longer has is removed all the same.
            if (! result.ok() && result.error.status != 404)
                return Finish (DescribeFailure (result.error, "Removing a capture", 0));
            ++m_changeCursor;
            NextModelChange();
        }));
        return;
    }
    t3k::ModelPatch patch;
    patch.name = entry.newName;
    m_client->updateModel (entry.modelId, patch, m_scope.wrap ([this] (t3k::Result<t3k::Model> result) {
        if (! result.ok())
            return Finish (DescribeFailure (result.error, "Renaming a capture", 0));
        ++m_changeCursor;
        NextModelChange();
    }));
}

void TonePackStep::ApplySavedChanges()
{
    // For other activities the marks stay in the session, and the run still finishes as a success.
    if (m_session.activity == 1)
    {
        // Erasing shifts the indexes held in m_modelChanges, so it waits until the last request is
        // done.
        auto& existing = m_session.existing;
        existing.erase (std::remove_if (existing.begin(), existing.end(), [] (const SESSION::EXISTING& e) { return e.removed; }),
                        existing.end());
        for (auto& entry : existing)
        {
            if (entry.newName.isNotEmpty())
            {
                entry.name = entry.newName;
                // An entry left with a new name would be sent as a rename again on the next save.
                entry.newName.clear();
            }
        }
        SaveDetails (m_session.GetPackDetails());
        m_session.loadedTitle = m_session.savedTitle;
        m_session.tonesToLink.clear();
        // A local photo file wins over the removed mark: the session then counts the photo as
        // remote and drops the file.
        if (m_session.photoFile.existsAsFile())
        {
            m_session.hasRemotePhoto = true;
            m_session.photoFile = juce::File();
        }
        else if (m_session.photoRemoved)
        {
            m_session.hasRemotePhoto = false;
            m_session.remotePhotoUrl.clear();
        }
        m_session.photoRemoved = false;
    }
    Finish ({});
}

} // namespace ncu
