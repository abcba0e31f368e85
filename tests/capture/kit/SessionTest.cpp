/*
 * Checks the rules of a capture session: what may be reviewed or uploaded, how names and titles
 * are formed, what counts as a change to a loaded pack, and when an upload or a failed training
 * can be used again. The helpers build sessions in a known state; each test then changes a few
 * fields and asks the session for its answer. Most answers are worked out from the current fields,
 * so no step has to announce a change. Tests about upload expiry set a manual clock.
 */
#include "capture/kit/Session.h"
#include "support/ManualWallClock.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <functional>

using ncu::SESSION;

namespace
{
// The rows a new session starts with are removed first, so the list alone decides the rows and an
// empty list gives none.
SESSION WithRows (std::initializer_list<int> statuses)
{
    SESSION s;
    s.captures.clear();
    for (const int status : statuses)
    {
        s.captures.emplace_back();
        s.captures.back().status = status;
    }
    return s;
}

// Editing a loaded pack takes both fields: activity 1 and a tone id other than zero.
SESSION Editing (std::initializer_list<int> statuses)
{
    auto s = WithRows (statuses);
    s.activity = 1;
    s.existingToneId = 77;
    return s;
}

/** An edited pack whose details are as saved. */
SESSION SavedPack()
{
    // Each detail is set together with its saved twin, because a change is found by comparing the
    // two.
    auto s = Editing ({});
    s.title = s.savedTitle = "Warm Lead";
    s.titleSet = true;
    s.makes = s.savedMakes = juce::StringArray ("Brand X 50");
    s.tags = s.savedTags = juce::StringArray ("lead");
    s.description = s.savedDescription = "From the loaded pack.";
    return s;
}

// An empty newName means the capture keeps its name. Every entry has the same modelId, so these
// tests can't tell entries apart by id.
SESSION::EXISTING Entry (const char* name, const char* newName = "", bool removed = false)
{
    SESSION::EXISTING e;
    e.modelId = 5;
    e.name = name;
    e.newName = newName;
    e.removed = removed;
    return e;
}
} // namespace

TEST (CaptureSession, RulesFollowTheRowsAndThePack)
{
    struct CASE
    {
        const char* what;
        SESSION session;
        bool canReview, canUpload, allRecorded, hasStarted;
        int recorded;
    };
    auto started = SESSION();
    started.trainingsStarted = true;
    auto busy = SESSION();
    busy.uploaderBusy = true;
    // Codes run from 0 to 5: not captured, recording, not trained, training, trained, failed.
    // AllRecorded accepts 2, 3 and 4 while CountRecorded counts only 2, so { 2, 3, 4 } gives true
    // and 1. An edited pack may be uploaded with nothing recorded, but { 2, 0 } may only be
    // reviewed. A row being recorded blocks both.
    const CASE cases[] = {
        { "fresh", SESSION(), false, false, false, false, 0 },
        { "editing, no rows", Editing ({}), true, true, false, false, 0 },
        { "editing, one row not captured", Editing ({ 0 }), true, true, false, false, 0 },
        { "editing, one recorded and one not", Editing ({ 2, 0 }), true, false, false, true, 1 },
        { "editing, all recorded", Editing ({ 2, 2 }), true, true, true, true, 2 },
        { "recorded, training, trained", WithRows ({ 2, 3, 4 }), true, true, true, true, 1 },
        { "one failed", WithRows ({ 2, 5 }), true, false, false, true, 1 },
        { "one recording", WithRows ({ 2, 1 }), false, false, false, true, 1 },
        { "no rows, new pack", WithRows ({}), false, false, false, false, 0 },
        { "trainings started", started, false, false, false, true, 0 },
        { "uploader busy", busy, false, false, false, true, 0 },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        EXPECT_EQ (c.session.CanReview(), c.canReview);
        EXPECT_EQ (c.session.CanUpload(), c.canUpload);
        EXPECT_EQ (c.session.AllRecorded(), c.allRecorded);
        EXPECT_EQ (c.session.HasStarted(), c.hasStarted);
        EXPECT_EQ (c.session.CountRecorded(), c.recorded);
    }
}

TEST (CaptureSession, PackDetailsReadyNeedsTheVisitMakeModelAndTitle)
{
    struct CASE
    {
        const char* what;
        std::function<void (SESSION&)> change;
        bool ready;
    };
    // Each case spoils or changes one thing in a session that is otherwise ready. A blank title
    // matters only once titleSet is true; before that the title is made from make and model.
    const CASE cases[] = {
        { "all given", [] (SESSION&) {}, true },
        { "tab not shown", [] (SESSION& s) { s.tonePackVisited = false; }, false },
        { "model blank", [] (SESSION& s) { s.model = "  "; }, false },
        { "own title blank", [] (SESSION& s) { s.titleSet = true; s.title = " "; }, false },
        { "own title", [] (SESSION& s) { s.titleSet = true; s.title = "Mine"; }, true },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        SESSION s;
        s.make = "Brand X";
        s.model = "50";
        s.tonePackVisited = true;
        c.change (s);
        EXPECT_EQ (s.PackDetailsReady(), c.ready);
    }
}

TEST (CaptureSession, MakeModelLeavesNoStrayBlank)
{
    SESSION s;
    s.make = " Brand X ";
    s.model = " 50 ";
    EXPECT_EQ (s.MakeModel(), "Brand X 50");
    EXPECT_TRUE (s.HasMakeModel());
    // With one part missing the other stands alone with no blank beside it, but HasMakeModel wants
    // both.
    s.model = "";
    EXPECT_EQ (s.MakeModel(), "Brand X");
    EXPECT_FALSE (s.HasMakeModel());
    s.make = "";
    s.model = "50";
    EXPECT_EQ (s.MakeModel(), "50");
    EXPECT_EQ (s.PackTitle(), "50");
    EXPECT_EQ (s.MakesModels(), juce::StringArray ("50"));
    s.model = "";
    // With neither part given the list is empty, not a list holding one empty string.
    EXPECT_TRUE (s.MakesModels().isEmpty());
}

TEST (CaptureSession, PackDetailsTakeTheChipsOnlyOnceEditedOrWhenEditingAPack)
{
    SESSION s;
    s.make = "Brand X";
    s.model = "50";
    s.makes = juce::StringArray ("Other 1");
    s.title = "  Ignored ";
    s.isPublic = true;
    // Neither titleSet nor makesEdited is on, so the title and makes given above are passed over
    // for the ones built from make and model.
    auto details = s.GetPackDetails();
    EXPECT_EQ (details.title, "Brand X 50");
    EXPECT_EQ (details.makes, juce::StringArray ("Brand X 50"));
    EXPECT_TRUE (details.isPublic);

    s.titleSet = true;
    s.makesEdited = true;
    details = s.GetPackDetails();
    EXPECT_EQ (details.title, "Ignored");
    EXPECT_EQ (details.makes, juce::StringArray ("Other 1"));

    s.makesEdited = false;
    s.activity = 1;
    // Editing a pack is enough by itself to use the listed makes, even with makesEdited off.
    EXPECT_EQ (s.GetPackDetails().makes, juce::StringArray ("Other 1"));
}

TEST (CaptureSession, ChangeSummaryCountsRenamesRemovalsAndDetails)
{
    auto s = SavedPack();
    EXPECT_TRUE (s.ChangeSummary().isEmpty());

    // The entry that is both renamed and removed counts as removed only: one rename (a) and three
    // removals (b, c, d). The last entry is untouched and counts nowhere.
    s.existing = { Entry ("a", "A2"), Entry ("b", "", true), Entry ("c", "", true), Entry ("d", "D2", true), Entry ("e") };
    EXPECT_EQ (s.CountRenamed(), 1);
    EXPECT_EQ (s.CountRemoved(), 3);
    EXPECT_EQ (s.ChangeSummary(), juce::StringArray ("renames 1 existing capture", "permanently removes 3 existing captures"));

    // The numbers now swap singular and plural, and the line about details comes last.
    s.existing = { Entry ("a", "A2"), Entry ("b", "B2"), Entry ("c", "", true) };
    s.description = "Changed.";
    EXPECT_EQ (s.ChangeSummary(),
               juce::StringArray ("renames 2 existing captures", "permanently removes 1 existing capture",
                                  juce::String (juce::CharPointer_UTF8 ("updates the Tone Pack\xe2\x80\x99s details"))));
}

TEST (CaptureSession, DetailsChangedOnlyForAnEditedPack)
{
    struct CASE
    {
        const char* what;
        std::function<void (SESSION&)> change;
        bool changed;
    };
    TempFolder folder;
    // DetailsChanged looks at whether the chosen photo exists, so one file is really written and
    // the other is only a path.
    const auto photo = folder.Get().getChildFile ("photo.jpg");
    ASSERT_TRUE (photo.replaceWithText ("jpeg"));
    const auto gone = folder.Get().getChildFile ("gone.jpg");
    // Outer blanks of the title don't count as a change, but the order of the makes and the letter
    // case of tags do. A new pack, or one without a tone id, never has changed details, whatever
    // its fields hold.
    const CASE cases[] = {
        { "as saved", [] (SESSION&) {}, false },
        { "title", [] (SESSION& s) { s.title = "Warm Lead 2"; }, true },
        { "title's outer blanks", [] (SESSION& s) { s.title = " Warm Lead "; }, false },
        { "description", [] (SESSION& s) { s.description = "x"; }, true },
        { "makes in another order", [] (SESSION& s) { s.makes.add ("Y"); s.savedMakes = juce::StringArray ("Y", "Brand X 50"); }, true },
        { "tags' letter case", [] (SESSION& s) { s.tags = juce::StringArray ("Lead"); }, true },
        { "links", [] (SESSION& s) { s.links.add ("https://a"); }, true },
        { "visibility", [] (SESSION& s) { s.isPublic = true; }, true },
        { "tones to link", [] (SESSION& s) { s.tonesToLink.push_back ({ 3, "T" }); }, true },
        { "photo that exists", [&] (SESSION& s) { s.photoFile = photo; }, true },
        { "photo that is gone", [&] (SESSION& s) { s.photoFile = gone; }, false },
        { "photo removed", [] (SESSION& s) { s.photoRemoved = true; }, true },
        { "new pack", [&] (SESSION& s) { s.activity = 0; s.description = "x"; s.photoFile = photo; }, false },
        { "no pack loaded", [] (SESSION& s) { s.existingToneId = 0; s.photoRemoved = true; }, false },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        auto s = SavedPack();
        c.change (s);
        EXPECT_EQ (s.DetailsChanged(), c.changed);
        // The saved pack has no existing captures, so the summary can hold only the line about
        // details.
        EXPECT_EQ (s.ChangeSummary().size(), c.changed ? 1 : 0);
    }
}

TEST (CaptureSession, NamesCollideIgnoringCaseAndOuterBlanks)
{
    auto s = WithRows ({ 2, 2, 0 });
    s.captures[0].name = "Clean";
    s.captures[1].name = " clean ";
    EXPECT_EQ (s.CountName ("CLEAN"), 2);
    EXPECT_TRUE (s.HasDuplicateNames());

    // Without make and model the third row has no name, and empty names never collide.
    s.captures[1].name = "";
    EXPECT_EQ (s.CaptureName (1), "");
    EXPECT_EQ (s.CountName (""), 0);
    EXPECT_EQ (s.CountName ("  "), 0);
    EXPECT_FALSE (s.HasDuplicateNames());

    // Kept existing captures count under the name they will have; removed ones not at all.
    s.existing = { Entry ("old", " CLEAN"), Entry ("Clean", "", true), Entry ("Crunch") };
    // The two are the first row and the entry renamed to \" CLEAN\"; the removed entry is left
    // out. The former name \"old\" is free again.
    EXPECT_EQ (s.CountName ("clean"), 2);
    EXPECT_EQ (s.CountName ("crunch"), 1);
    EXPECT_EQ (s.CountName ("old"), 0);
    EXPECT_TRUE (s.HasDuplicateNames());
    // Removing the renamed entry leaves the first row as the only Clean.
    s.existing[0].removed = true;
    EXPECT_FALSE (s.HasDuplicateNames());
}

TEST (CaptureSession, CaptureNameIsTheRowsOwnOrItsAutomaticOne)
{
    SESSION s;
    s.namePrefix = "Brand X 50";
    s.captures[0].toneType = "clean";
    // A prefix and a tone type are not enough: the automatic name stays empty until both make and
    // model are given. Then it is the prefix followed by the tone type with a capital.
    EXPECT_EQ (s.CaptureName (0), "");
    s.make = "Brand X";
    EXPECT_EQ (s.CaptureName (0), "");
    s.model = "50";
    EXPECT_EQ (s.CaptureName (0), "Brand X 50 Clean");
    s.captures[0].name = "Mine";
    EXPECT_EQ (s.CaptureName (0), "Mine");
    EXPECT_EQ (s.CaptureName (1), "");
    // A negative index gives an empty name.
    EXPECT_EQ (s.CaptureName (-1), "");
}

TEST (CaptureSession, ClearFailedRowGivesUpOnlyAFailedRowsIds)
{
    // Rows 0 and 2 have failed and row 1 is trained. All get the same ids and leftovers, so any
    // difference afterwards comes from the status or the missing model id.
    auto s = WithRows ({ 5, 4, 5 });
    for (auto& c : s.captures)
    {
        c.trainingId = 11;
        c.modelId = 22;
        c.statusText = "Failed";
        c.errorCode = "inconsistent";
        c.modelUrl = "https://m";
        c.esr = 0.02;
        c.epoch = 3;
        c.epochs = 400;
    }
    s.captures[2].modelId = 0;

    // Row 1 has not failed, and 3 and -1 are outside the three rows, so all three calls must leave
    // everything alone.
    s.ClearFailedRow (1);
    s.ClearFailedRow (3);
    s.ClearFailedRow (-1);
    EXPECT_TRUE (s.modelsToDelete.empty());
    EXPECT_TRUE (s.discardedTrainings.empty());
    EXPECT_EQ (s.captures[1].modelId, 22);
    EXPECT_EQ (s.captures[1].errorCode, "inconsistent");

    s.ClearFailedRow (0);
    s.ClearFailedRow (2);
    // Row 2 had no model, so only row 0 adds one to delete. Both rows hand over training 11, and
    // the repeated id is kept.
    EXPECT_EQ (s.modelsToDelete, std::vector<int> { 22 });
    EXPECT_EQ (s.discardedTrainings, (std::vector<int> { 11, 11 }));
    for (const int row : { 0, 2 })
    {
        const auto& c = s.captures[(size_t) row];
        // The row still shows as failed; only its ids and results are cleared. The ids now live in
        // the two lists above, and an esr of -1 stands for no value.
        EXPECT_EQ (c.status, ncu::kFailed);
        EXPECT_EQ (c.trainingId, 0);
        EXPECT_EQ (c.modelId, 0);
        EXPECT_TRUE (c.statusText.isEmpty() && c.errorCode.isEmpty() && c.modelUrl.isEmpty());
        EXPECT_EQ (c.esr, -1.0);
        EXPECT_EQ (c.epoch, 0);
        EXPECT_EQ (c.epochs, 0);
    }
}

TEST (CaptureSession, LiveUploadNeedsTheSameBufferAndTenMinutesLeft)
{
    const juce::int64 expiry = 1700000000000 + 24 * 3600 * 1000LL;
    ManualWallClock clock;
    SESSION::CAPTURE c;
    c.recording = std::make_shared<juce::AudioBuffer<float>> (1, 48);
    // Both pointers refer to the same buffer object. That identity is what ties an upload to the
    // recording, not the size of the buffer.
    c.uploadedRecording = c.recording;
    c.uploadId = "up-1";
    c.uploadExpiry = juce::Time (expiry);

    const juce::int64 minute = 60 * 1000;
    struct CASE
    {
        juce::int64 beforeExpiry;
        bool live;
    };
    // The limit is strict: exactly ten minutes left is too little, eleven is enough. The negative
    // value sets the clock one minute past the expiry.
    for (const auto& k : { CASE { 9 * 1000, false }, CASE { 10 * minute, false }, CASE { 11 * minute, true },
                           CASE { -minute, false } })
    {
        clock.Set (expiry - k.beforeExpiry);
        EXPECT_EQ (c.HasLiveUpload(), k.live) << k.beforeExpiry << " ms before";
    }

    clock.Set (expiry - 11 * minute);
    // The copy shares both buffers and the expiry, so the cleared id is the only reason for it to
    // fail.
    auto noId = c;
    noId.uploadId.clear();
    EXPECT_FALSE (noId.HasLiveUpload());
    // A new recording replaced the buffer: the upload is of the old one.
    c.recording = std::make_shared<juce::AudioBuffer<float>> (1, 48);
    EXPECT_FALSE (c.HasLiveUpload());
    // Two null pointers are equal, yet without a recording there is no live upload.
    c.recording.reset();
    c.uploadedRecording.reset();
    EXPECT_FALSE (c.HasLiveUpload());
}

TEST (CaptureSession, AShortTicketCountsWhileAQuarterOfItsLifeIsLeftAndAnExpiredOneStillHoldsTheUpload)
{
    // Issue 116: a 600 s ticket never had the 10 minutes left, so nothing counted as uploaded.
    const juce::int64 issued = 1700000000000;
    ManualWallClock clock;
    SESSION::CAPTURE c;
    c.recording = std::make_shared<juce::AudioBuffer<float>> (1, 48);
    c.uploadedRecording = c.recording;
    c.uploadId = "up-1";
    c.uploadIssued = juce::Time (issued);
    struct CASE
    {
        juce::int64 lifetimeMs;
        juce::int64 after;
        bool live;
    };
    // The time that must be left is a quarter of the ticket's life, but at most ten minutes. For
    // 60000 ms that is 15000: after 44999 there are 15001 left and it is live, after 45000 it is
    // not. For 3600000 ms a quarter would be 900000, so the limit is 600000 and the ticket stops
    // counting at 3000000.
    for (const auto& k : { CASE { 60000, 0, true }, CASE { 60000, 44999, true }, CASE { 60000, 45000, false },
                           CASE { 600000, 449999, true }, CASE { 600000, 450000, false }, CASE { 3600000, 2999999, true },
                           CASE { 3600000, 3000000, false }, CASE { 60000, 61000, false } })
    {
        c.uploadExpiry = juce::Time (issued + k.lifetimeMs);
        clock.Set (issued + k.after);
        EXPECT_EQ (c.HasLiveUpload(), k.live) << k.lifetimeMs << " ms ticket, " << k.after << " ms on";
        // HoldsUpload ignores the time, so it is true even after the expiry; only the new buffer
        // below ends it.
        EXPECT_TRUE (c.HoldsUpload());
    }
    c.recording = std::make_shared<juce::AudioBuffer<float>> (1, 48);
    EXPECT_FALSE (c.HoldsUpload());
}

TEST (CaptureSession, MetadataCopiesAndClearsAsRowsNeed)
{
    SESSION::CAPTURE from;
    from.knobs[0] = "7";
    from.knobs[7] = "3";
    from.channel = "Lead";
    from.options = "Boost";
    from.input = 1;
    // Zero is a real choice here, as -1 is the value for nothing chosen, so it must survive the
    // copy.
    from.bright = 0;
    from.toneType = "crunch";
    from.name = "Own";
    from.status = ncu::kTrained;

    SESSION::CAPTURE to;
    to.CopyMetadata (from);
    EXPECT_EQ (to.knobs, from.knobs);
    EXPECT_EQ (to.channel, "Lead");
    EXPECT_EQ (to.options, "Boost");
    EXPECT_EQ (to.input, 1);
    EXPECT_EQ (to.bright, 0);
    EXPECT_EQ (to.toneType, "crunch");
    // The name and the status belong to the one row and are not copied.
    EXPECT_EQ (to.name, "");
    EXPECT_EQ (to.status, ncu::kNotCaptured);

    to.ClearMetadata();
    for (const auto& knob : to.knobs)
        EXPECT_TRUE (knob.isEmpty());
    EXPECT_TRUE (to.channel.isEmpty() && to.options.isEmpty());
    EXPECT_EQ (to.input, -1);
    EXPECT_EQ (to.bright, -1);
    // Clearing leaves the tone type in place, unlike the knobs, channel, options and switches.
    EXPECT_EQ (to.toneType, "crunch");
}

TEST (CaptureSession, StatusLabelsAreTheRowsTexts)
{
    const char* const labels[] = { "Not captured", "Recording", "Not Trained", "Training", "Trained", "Failed" };
    for (int code = 0; code < 6; ++code)
        EXPECT_EQ (ncu::StatusLabel (code), labels[code]);
    // Codes just outside 0 to 5 give an empty text.
    EXPECT_EQ (ncu::StatusLabel (6), "");
    EXPECT_EQ (ncu::StatusLabel (-1), "");
}

TEST (CaptureSession, TrainAnywayNeedsAFailedTrainingItsRecordingAndARetriableError)
{
    struct CASE
    {
        int status, trainingId;
        bool recording;
        const char* error;
        bool can;
    };
    // Only an empty error code or exactly \"inconsistent\" allows another try; the capital letter
    // in one case is enough to refuse it. The later cases each lack one other need: the training
    // id, the recording, or the failed status.
    const CASE cases[] = {
        { ncu::kFailed, 9, true, "inconsistent", true }, { ncu::kFailed, 9, true, "", true },
        { ncu::kFailed, 9, true, "clipped", false },     { ncu::kFailed, 9, true, "Inconsistent", false },
        { ncu::kFailed, 0, true, "", false },            { ncu::kFailed, 9, false, "", false },
        { ncu::kTrained, 9, true, "", false },
    };
    for (const auto& c : cases)
    {
        SESSION::CAPTURE row;
        row.status = c.status;
        row.trainingId = c.trainingId;
        if (c.recording)
            row.recording = std::make_shared<juce::AudioBuffer<float>> (1, 8);
        row.errorCode = c.error;
        EXPECT_EQ (row.CanTrainAnyway(), c.can) << c.status << " " << c.trainingId << " " << c.error;
    }
}
