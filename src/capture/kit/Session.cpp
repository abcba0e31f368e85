/*
 * Holds the rules of a capture session: which names and pack details apply, whether uploads can be
 * re-used, and which steps are open. Most functions derive their answer from the fields at each
 * call, so nothing needs refreshing after a field is written. The chain runs from make and model
 * through title and makes to GetPackDetails, which DetailsChanged compares with the saved copy.
 * Several rules compare status codes by order, so the numbering of CAPTURE_STATUS matters.
 */
#include "capture/kit/Session.h"

#include "t3k/WallClock.h"

namespace ncu
{
namespace
{
// The form in which names are compared: " Amp 1 " and "amp 1" are the same name.
juce::String Folded (const juce::String& name) { return name.trim().toLowerCase(); }

juce::String Counted (int n, const char* phrase)
{
    return juce::String (phrase) + juce::String (n) + " existing capture" + (n == 1 ? "" : "s");
}
} // namespace

juce::String StatusLabel (int status)
{
    // Indexed by CAPTURE_STATUS, so the order must match the enum.
    static const char* const labels[] = { "Not captured", "Recording", "Not Trained", "Training", "Trained", "Failed" };
    return status >= 0 && status < (int) std::size (labels) ? juce::String (labels[status]) : juce::String();
}

// The null test matters because two empty pointers compare equal. Since uploadedRecording shares
// ownership, the sent buffer stays alive and a new take cannot reappear at its address.
bool SESSION::CAPTURE::HoldsUpload() const
{
    // A recording's buffer is never written after the take: the same buffer is the same bytes.
    return uploadId.isNotEmpty() && recording != nullptr && recording == uploadedRecording;
}

bool SESSION::CAPTURE::HasLiveUpload() const
{
    // The training that re-uses the upload must still find it; short-lived tickets get a
    // margin in proportion, or they would never count as usable and be sent over and over.
    constexpr juce::int64 kMarginMs = 10 * 60 * 1000;
    const auto expiry = uploadExpiry.toMilliseconds();
    const auto issued = uploadIssued.toMilliseconds();
    // A ticket valid for 20 minutes gets a margin of 5 and counts as live for 15; one valid for 60
    // is capped at 10. An unknown issue time also gives 10.
    const auto margin = issued > 0 && issued < expiry ? juce::jmin (kMarginMs, (expiry - issued) / 4) : kMarginMs;
    return HoldsUpload() && t3k::WallClock::get().nowMs() < expiry - margin;
}

// After ClearFailedRow the row is still Failed but has trainingId 0, so this turns false.
bool SESSION::CAPTURE::CanTrainAnyway() const
{
    return status == kFailed && trainingId != 0 && recording != nullptr && (errorCode == "inconsistent" || errorCode.isEmpty());
}

// Name, recording, upload and training state stay with the row itself.
void SESSION::CAPTURE::CopyMetadata (const CAPTURE& from)
{
    knobs = from.knobs;
    channel = from.channel;
    options = from.options;
    input = from.input;
    bright = from.bright;
    toneType = from.toneType;
}

void SESSION::CAPTURE::ClearMetadata()
{
    for (auto& knob : knobs)
        knob.clear();
    channel.clear();
    options.clear();
    // Not 0, which would mean "LO" here and "OFF" for bright.
    input = -1;
    bright = -1;
}

bool SESSION::HasMakeModel() const { return make.trim().isNotEmpty() && model.trim().isNotEmpty(); }

juce::String SESSION::MakeModel() const { return (make.trim() + " " + model.trim()).trim(); }

// Once titleSet is true an emptied title stays empty and does not fall back to make and model, so
// PackDetailsReady then fails.
juce::String SESSION::PackTitle() const { return titleSet ? title : MakeModel(); }

bool SESSION::PackDetailsReady() const { return tonePackVisited && HasMakeModel() && PackTitle().trim().isNotEmpty(); }

juce::StringArray SESSION::MakesModels() const
{
    // When editing a pack the list is returned even if empty; make and model never stand in for
    // it.
    if (makesEdited || activity == 1)
        return makes;
    const auto both = MakeModel();
    return both.isNotEmpty() ? juce::StringArray (both) : juce::StringArray();
}

PACK_DETAILS SESSION::GetPackDetails() const
{
    PACK_DETAILS details;
    details.title = PackTitle().trim();
    details.description = description;
    details.makes = MakesModels();
    details.tags = tags;
    details.links = links;
    details.isPublic = isPublic;
    return details;
}

void SESSION::SetSavedDetails (const PACK_DETAILS& details)
{
    savedTitle = details.title;
    savedDescription = details.description;
    savedMakes = details.makes;
    savedTags = details.tags;
    savedLinks = details.links;
    savedIsPublic = details.isPublic;
}

// Photo fields and tonesToLink are left alone, so DetailsChanged can still be true afterwards.
void SESSION::EditSavedDetails()
{
    title = savedTitle;
    // Makes PackTitle use the saved title instead of deriving one from make and model.
    titleSet = true;
    makes = savedMakes;
    makesEdited = false;
    tags = savedTags;
    description = savedDescription;
    links = savedLinks;
    isPublic = savedIsPublic;
}

bool SESSION::DetailsChanged() const
{
    if (! IsEditingPack())
        return false;
    const auto now = GetPackDetails();
    return now.title != savedTitle || now.description != savedDescription || now.makes != savedMakes
        || now.tags != savedTags || now.links != savedLinks || now.isPublic != savedIsPublic
        || ! tonesToLink.empty() || photoFile.existsAsFile() || photoRemoved;
}

// Counts only rows waiting to be trained; a row drops out once its status moves on to Training.
int SESSION::CountRecorded() const
{
    return (int) std::count_if (captures.begin(), captures.end(), [] (const CAPTURE& c) { return c.status == kNotTrained; });
}

bool SESSION::AllRecorded() const
{
    // The empty check is needed because none_of is true for an empty list.
    return ! captures.empty() && std::none_of (captures.begin(), captures.end(), [] (const CAPTURE& c) {
        return c.status == kNotCaptured || c.status == kRecording || c.status == kFailed;
    });
}

bool SESSION::CanReview() const
{
    // Failed is the highest code and passes here, unlike in AllRecorded and CanUpload. With one
    // Trained and one Failed row, a review is possible but an upload is not.
    const bool allDone = ! captures.empty()
                      && std::all_of (captures.begin(), captures.end(), [] (const CAPTURE& c) { return c.status >= kNotTrained; });
    return allDone || IsEditingPack();
}

bool SESSION::CanUpload() const
{
    // The upper bound shuts out Failed rows. For an edited pack the second test below also accepts
    // an empty list, since all_of is true there.
    const bool allGood = ! captures.empty() && std::all_of (captures.begin(), captures.end(), [] (const CAPTURE& c) {
        return c.status >= kNotTrained && c.status <= kTrained;
    });
    if (allGood)
        return true;
    // An edited pack may be saved without new captures, but not with some half done.
    return IsEditingPack()
        && std::all_of (captures.begin(), captures.end(), [] (const CAPTURE& c) { return c.status == kNotCaptured; });
}

bool SESSION::HasStarted() const
{
    return trainingsStarted || uploaderBusy
        || std::any_of (captures.begin(), captures.end(), [] (const CAPTURE& c) { return c.status != kNotCaptured; });
}

// An entry both renamed and removed counts only as removed, so ChangeSummary does not mention it
// twice.
int SESSION::CountRenamed() const
{
    return (int) std::count_if (existing.begin(), existing.end(),
                                [] (const EXISTING& e) { return ! e.removed && e.newName.isNotEmpty(); });
}

int SESSION::CountRemoved() const
{
    return (int) std::count_if (existing.begin(), existing.end(), [] (const EXISTING& e) { return e.removed; });
}

juce::String SESSION::CaptureName (int row) const
{
    if (row < 0 || row >= (int) captures.size())
        return {};
    if (captures[(size_t) row].name.isNotEmpty())
        return captures[(size_t) row].name;
    // Without make and model an unnamed row has no name, and the duplicate checks skip empty
    // names.
    return HasMakeModel() ? AutoName (row) : juce::String();
}

// A row's own name counts itself, so 1 means unique and 2 or more means a clash. A renamed
// existing capture counts under its new name, which frees the old one.
int SESSION::CountName (const juce::String& name) const
{
    const auto wanted = Folded (name);
    if (wanted.isEmpty())
        return 0;
    int n = 0;
    for (int row = 0; row < (int) captures.size(); ++row)
        if (Folded (CaptureName (row)) == wanted)
            ++n;
    for (const auto& entry : existing)
        if (! entry.removed && Folded (entry.ShownName()) == wanted)
            ++n;
    return n;
}

bool SESSION::HasDuplicateNames() const
{
    // One list serves both loops, so a new row also collides with a kept capture already in the
    // pack.
    juce::StringArray seen;
    auto collides = [&seen] (const juce::String& name) {
        const auto folded = Folded (name);
        if (folded.isEmpty())
            return false;
        if (seen.contains (folded))
            return true;
        seen.add (folded);
        return false;
    };
    for (int row = 0; row < (int) captures.size(); ++row)
        if (collides (CaptureName (row)))
            return true;
    for (const auto& entry : existing)
        if (! entry.removed && collides (entry.ShownName()))
            return true;
    return false;
}

juce::StringArray SESSION::ChangeSummary() const
{
    juce::StringArray phrases;
    if (const int renamed = CountRenamed(); renamed > 0)
        phrases.add (Counted (renamed, "renames "));
    if (const int removed = CountRemoved(); removed > 0)
        phrases.add (Counted (removed, "permanently removes "));
    if (DetailsChanged())
        phrases.add (juce::String (juce::CharPointer_UTF8 ("updates the Tone Pack\xe2\x80\x99s details")));
    return phrases;
}

// The status stays Failed, and the recording and its upload are kept. A second call queues
// nothing, because the ids are 0 by then.
void SESSION::ClearFailedRow (int row)
{
    if (row < 0 || row >= (int) captures.size() || captures[(size_t) row].status != kFailed)
        return;
    auto& capture = captures[(size_t) row];
    // The ids must be queued before they are zeroed below; 0 means there is none.
    if (capture.modelId != 0)
        modelsToDelete.push_back (capture.modelId);
    if (capture.trainingId != 0)
        discardedTrainings.push_back (capture.trainingId);
    capture.modelId = 0;
    capture.trainingId = 0;
    capture.statusText.clear();
    capture.errorCode.clear();
    capture.modelUrl.clear();
    capture.epoch = 0;
    capture.epochs = 0;
    capture.esr = -1.0;
}
} // namespace ncu
