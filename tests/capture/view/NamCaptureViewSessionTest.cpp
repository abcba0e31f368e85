/*
 * Fills the session of a NamCaptureView, ends or changes it through StartNewSession, ResetSession,
 * the Setup page's callbacks or UndoSettings, and compares field by field what survived.
 * GetSession gives a reference to the view's own session, so the tests write state straight into
 * it and read the outcome through the same reference. FillSession stands for a pack being edited
 * and Draft for what was typed before that pack was loaded; their differing values show where a
 * field came from. Refusals are provoked with a scripted engine, and the deletion test talks to a
 * fake service, which needs the message loop to run before its results appear.
 */
#include "capture/view/NamCaptureView.h"

#include "capture/kit/FormattedText.h"
#include "capture/tabs/CapturePage.h"
#include "capture/tabs/SetupPage.h"
#include "capture/upload/Uploader.h"
#include "support/CaptureInfoRig.h"
#include "support/DispatchUntil.h"
#include "support/UploaderRig.h"

#include <gtest/gtest.h>

namespace
{
const char* const kTitle = "START NEW CAPTURE SESSION";

// The ids default to 0, so a row made from a status alone has no model that could be queued for
// deletion.
ncu::SESSION::CAPTURE Row (int status, int modelId = 0, int trainingId = 0)
{
    ncu::SESSION::CAPTURE row;
    row.status = status;
    row.modelId = modelId;
    row.trainingId = trainingId;
    return row;
}

/** Every field away from its default, on an existing pack being edited. */
void FillSession (ncu::SESSION& s)
{
    // Activity 1 together with a non-zero existingToneId is what counts as editing a pack. With
    // the id at 0 a reset still treats isPublic as the user's own choice.
    s.activity = 1;
    s.captureKind = 2;
    s.withPedal = s.withCab = true;
    s.settingsApplied = s.deviceSettingsChanged = true;
    s.existingToneId = 41;
    s.loadedTitle = s.savedTitle = "Loaded";
    s.loadedGear = "outboard";
    s.existing = { { 60, "A" } };
    s.savedDescription = "Said";
    s.savedMakes = { "Neve 1073" };
    s.savedTags = { "warm" };
    s.savedLinks = { "https://a.example" };
    s.savedIsPublic = true;
    s.make = "Neve";
    s.model = "1073";
    s.namePrefix = "Pre";
    s.namePrefixEdited = true;
    // One row for each fate at a reset: the first has no model, the Failed one's model 61 joins
    // modelsToDelete, and the trained one's model 62 is left alone.
    s.captures = { Row (ncu::kNotTrained), Row (ncu::kFailed, 61, 901), Row (ncu::kTrained, 62, 902) };
    s.selectedRow = 2;
    s.sensitivity = 12.5f;
    s.sceneCheckDismissed = true;
    s.gain = 3.0f;
    s.gainSupported = true;
    s.title = "Title";
    s.titleSet = true;
    s.makes = { "Neve" };
    s.makesEdited = true;
    s.tags = { "pre" };
    s.description = "Desc";
    s.links = { "https://b.example" };
    s.tonesToLink = { { 5, "Five" } };
    s.photoFile = juce::File ("/tmp/photo.png");
    s.hasRemotePhoto = s.photoRemoved = true;
    s.uploadedPhotoFile = juce::File ("/tmp/sent.png");
    s.linkedToneIdsSent = { 5 };
    s.remotePhotoUrl = "https://img.example/1.png";
    s.tonePackVisited = true;
    s.maxEpochs = 200;
    s.isPublic = true;
    s.createdToneId = 77;
    // One model is queued beforehand, so a reset that replaced the queue instead of adding to it
    // would show.
    s.modelsToDelete = { 50 };
    s.discardedTrainings = { 800 };
    s.createdTonePageUrl = "https://tone.example/41";
}

// Texts, lists and photo differ from those in FillSession, so a restored field can't pass for one
// that was merely kept. titleSet and makesEdited are true in both; for those two the run without a
// draft makes the difference.
NamCaptureView::NEW_PACK_DRAFT Draft (bool isPublic)
{
    NamCaptureView::NEW_PACK_DRAFT draft;
    draft.title = "Typed";
    draft.titleSet = true;
    draft.makes = { "Marshall JCM800" };
    draft.makesEdited = true;
    draft.tags = { "crunch", "80s" };
    draft.description = "Before the pack";
    draft.links = { "https://c.example" };
    draft.tonesToLink = { { 9, "Nine" } };
    draft.photoFile = juce::File ("/tmp/typed.png");
    draft.isPublic = isPublic;
    // valid marks that a draft is being held. Both a reset and leaving a pack clear it, so a draft
    // is used once.
    draft.valid = true;
    return draft;
}

// A missing body, or one of another type, makes the cast give null and the text empty, so the
// caller's comparison fails instead of the test crashing.
juce::String BodyText (const ncu::DialogPanel& panel)
{
    auto* text = dynamic_cast<ncu::FormattedText*> (panel.GetBody());
    return text != nullptr ? text->GetText() : juce::String();
}
} // namespace

// StartNewSession changes nothing by itself: it opens a question, and the session is replaced when
// button 1 is pressed.
TEST (NamCaptureViewSession, StartNewAsksFirstAndCancelKeepsTheSession)
{
    NamCaptureView view;
    FillSession (view.GetSession());
    view.StartNewSession();
    ASSERT_EQ (view.GetDialogCount(), 1);
    auto& ask = *view.GetTopDialog();
    EXPECT_EQ (ask.GetTitle(), kTitle);
    EXPECT_EQ (BodyText (ask), "Start a new capture session? Any unsaved edits will be discarded.");
    ASSERT_EQ (ask.GetButtonCount(), 2);
    EXPECT_EQ (ask.GetButton (0)->getButtonText(), "Cancel");
    EXPECT_EQ (ask.GetButton (1)->getButtonText(), "Start New");
    ask.Press (0);
    // Three rows are what FillSession put there; a reset would have left one.
    EXPECT_EQ (view.GetSession().captures.size(), 3u);
    EXPECT_EQ (view.GetSession().make, "Neve");

    // The view leaves Setup first, so that ending on Setup shows the reset switched the tab.
    view.ShowTab (NamCaptureView::CAPTURE);
    view.StartNewSession();
    view.GetTopDialog()->Press (1);
    EXPECT_EQ (view.GetDialogCount(), 0);
    EXPECT_EQ (view.GetSession().captures.size(), 1u);
    EXPECT_EQ (view.GetCurrentTab(), NamCaptureView::SETUP);
}

// What a new session keeps: the device's state, the knobs, the capture type and the
// training choice, and the models queued for deletion (a Failed row's among them).
TEST (NamCaptureViewSession, ANewSessionCarriesOverOnlyTheDeviceTypeAndChoices)
{
    NamCaptureView view;
    FillSession (view.GetSession());
    // The filled session is an edited pack, so its own isPublic doesn't count. The public draft is
    // what makes isPublic true after the reset.
    view.SetNewPackDraft (Draft (true));
    view.ShowTab (NamCaptureView::TONE_PACK);
    view.ResetSession();

    const auto& s = view.GetSession();
    // The model already queued stays in front and the Failed row's is appended: 50, then 61. The
    // trained row's 62 must not turn up here, since that model is a finished one.
    EXPECT_EQ (s.modelsToDelete, (std::vector<int> { 50, 61 }));
    EXPECT_EQ (s.captureKind, 2);
    EXPECT_TRUE (s.withPedal);
    EXPECT_TRUE (s.withCab);
    EXPECT_TRUE (s.settingsApplied);
    EXPECT_TRUE (s.deviceSettingsChanged);
    EXPECT_FLOAT_EQ (s.sensitivity, 12.5f);
    EXPECT_TRUE (s.sceneCheckDismissed);
    EXPECT_FLOAT_EQ (s.gain, 3.0f);
    EXPECT_TRUE (s.gainSupported);
    EXPECT_EQ (s.maxEpochs, 200);
    EXPECT_TRUE (s.isPublic);

    // Everything else is a fresh session's.
    ncu::SESSION fresh;
    fresh.modelsToDelete = s.modelsToDelete;
    fresh.captureKind = 2;
    fresh.withPedal = fresh.withCab = true;
    fresh.settingsApplied = fresh.deviceSettingsChanged = true;
    fresh.sensitivity = 12.5f;
    fresh.sceneCheckDismissed = true;
    fresh.gain = 3.0f;
    fresh.gainSupported = true;
    fresh.maxEpochs = 200;
    fresh.isPublic = true;
    EXPECT_EQ (s.activity, fresh.activity);
    EXPECT_EQ (s.existingToneId, 0);
    EXPECT_TRUE (s.loadedTitle.isEmpty() && s.loadedGear.isEmpty() && s.existing.empty());
    EXPECT_TRUE (s.savedTitle.isEmpty() && s.savedDescription.isEmpty() && s.savedMakes.isEmpty()
                 && s.savedTags.isEmpty() && s.savedLinks.isEmpty() && ! s.savedIsPublic);
    EXPECT_TRUE (s.make.isEmpty() && s.model.isEmpty() && s.namePrefix.isEmpty() && ! s.namePrefixEdited);
    ASSERT_EQ (s.captures.size(), 1u);
    EXPECT_EQ (s.captures[0].status, ncu::kNotCaptured);
    EXPECT_EQ (s.selectedRow, 0);
    EXPECT_TRUE (s.title.isEmpty() && ! s.titleSet && s.makes.isEmpty() && ! s.makesEdited && s.tags.isEmpty()
                 && s.description.isEmpty() && s.links.isEmpty() && s.tonesToLink.empty());
    EXPECT_EQ (s.photoFile, juce::File());
    EXPECT_EQ (s.uploadedPhotoFile, juce::File());
    EXPECT_FALSE (s.hasRemotePhoto || s.photoRemoved || s.tonePackVisited || s.trainedMovedToPack);
    EXPECT_TRUE (s.linkedToneIdsSent.isEmpty() && s.remotePhotoUrl.isEmpty() && s.createdTonePageUrl.isEmpty());
    EXPECT_EQ (s.createdToneId, 0);
    EXPECT_TRUE (s.discardedTrainings.empty());

    EXPECT_FALSE (view.GetNewPackDraft().valid);
    EXPECT_TRUE (view.GetNewPackDraft().title.isEmpty());
    EXPECT_EQ (view.GetCurrentTab(), NamCaptureView::SETUP);
    EXPECT_FALSE (view.GetTabButton (NamCaptureView::CAPTURE).locked) << "the settings still count as applied";
}

// An edited pack's visibility is the pack's: the new session takes the draft's, or private.
TEST (NamCaptureViewSession, ANewSessionIsPublicOnlyAsTheUserChoseForANewPack)
{
    // Each case sets the three session fields that decide visibility, plus an optional draft, and
    // gives the isPublic expected after a reset.
    struct CASE
    {
        const char* name;
        int activity, existingToneId;
        bool isPublic;
        int draft; // -1 none, 0 private, 1 public
        bool expected;
    };
    // The third and fourth cases differ in existingToneId alone: with 0 the session's true
    // survives, with 41 it belongs to the pack and falls back to private. In the fifth the pack is
    // private but draft 1 wins, giving true; in the sixth the pack is public but draft 0 gives
    // false.
    const CASE cases[] = {
        { "new pack, public", 0, 0, true, -1, true },
        { "new pack, private", 0, 0, false, -1, false },
        { "existing chosen, none loaded", 1, 0, true, -1, true },
        { "edited pack, no draft", 1, 41, true, -1, false },
        { "edited pack, public draft", 1, 41, false, 1, true },
        { "edited pack, private draft", 1, 41, true, 0, false },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        NamCaptureView view;
        // The reference is read again after ResetSession, so the session has to be reset in place
        // and not swapped for another object.
        auto& s = view.GetSession();
        s.activity = c.activity;
        s.existingToneId = c.existingToneId;
        s.isPublic = c.isPublic;
        if (c.draft >= 0)
            view.SetNewPackDraft (Draft (c.draft == 1));
        view.ResetSession();
        EXPECT_EQ (s.isPublic, c.expected);
        EXPECT_EQ (s.activity, 0);
    }
}

// There are two ways to refuse. A run on the Capture tab brings up a notice, because the user can
// stop it; started trainings or a busy uploader make the reset return without a dialog. Either way
// the session must stay untouched.
TEST (NamCaptureViewSession, ABusyCaptureTabRefusesWithANoticeAndATrainingInSilence)
{
    // The host is given the engine's address, so the engine is declared first and outlives it. The
    // view comes last and is destroyed before both.
    ScriptedCaptureEngine engine;
    RecordingCaptureHost host (&engine);
    NamCaptureView view;
    host.Attach (view);
    auto& s = view.GetSession();
    s.settingsApplied = true;
    s.make = "Neve";
    s.sceneCheckDismissed = true;
    view.GetCapturePage().OnTestClicked();
    ASSERT_EQ (view.GetCapturePage().GetState(), ncu::CapturePage::TESTING);

    // Both entry points have to check for a run themselves. The question and the notice share a
    // title, so it is the body text that shows StartNewSession refused before asking.
    for (const auto& start : { std::function<void()> ([&] { view.StartNewSession(); }),
                               std::function<void()> ([&] { view.ResetSession(); }) })
    {
        start();
        ASSERT_EQ (view.GetDialogCount(), 1);
        EXPECT_EQ (view.GetTopDialog()->GetTitle(), kTitle);
        EXPECT_EQ (BodyText (*view.GetTopDialog()), "Stop the test, recording or playback on the Capture tab first.");
        // Closing the notice brings the count back to 0, which the next pass needs to find exactly
        // one dialog again.
        view.GetTopDialog()->PressDefault();
        EXPECT_EQ (s.make, "Neve");
    }
    EXPECT_EQ (view.GetCapturePage().GetState(), ncu::CapturePage::TESTING);
    // The run has to end here, or the next StartNewSession would show the notice instead of the
    // question.
    engine.End (true);

    // Confirmed once the tab had started a run: refused all the same.
    view.StartNewSession();
    view.GetCapturePage().OnTestClicked();
    // The question was opened while the tab was idle, so a check made only at that time would let
    // this reset through. Confirming must check again; the question closes and the notice is the
    // one dialog left.
    view.GetDialog (0)->Press (1);
    ASSERT_EQ (view.GetDialogCount(), 1);
    EXPECT_EQ (view.GetTopDialog()->GetTitle(), kTitle);
    EXPECT_EQ (s.make, "Neve");
    view.GetTopDialog()->PressDefault();
    engine.End (true);

    for (const auto& handedOver : { std::function<void()> ([&] { s.trainingsStarted = true; }),
                                    std::function<void()> ([&] { s.uploaderBusy = true; }) })
    {
        // Both flags are cleared first so that each pass tests one alone; otherwise the second
        // would still be refused because of trainingsStarted.
        s.trainingsStarted = s.uploaderBusy = false;
        handedOver();
        // A Failed row with a model is what a reset would queue. The row still holding 61 and the
        // empty queue show that the refusal comes before any of that work.
        s.captures = { Row (ncu::kFailed, 61, 901) };
        view.ResetSession();
        EXPECT_EQ (view.GetDialogCount(), 0);
        EXPECT_EQ (s.make, "Neve");
        EXPECT_EQ (s.captures[0].modelId, 61) << "nothing is queued";
        EXPECT_TRUE (s.modelsToDelete.empty());
    }
}

// Signed in, the model of a Failed capture is deleted on TONE3000 as the session starts
// anew; it leaves the queue once TONE3000 confirms.
TEST (NamCaptureViewSession, ANewSessionDeletesTheFailedCapturesModelOnTone3000)
{
    FakeTone3000 service; // before the server, whose threads ask it until it has gone
    T3kClientRig rig;
    service.Serve (rig.server);
    service.On ("GET /api/v1/user", 200, "{\"id\": 5, \"username\": \"ann\"}");
    rig.SignIn (3600000);
    NamCaptureView view;
    auto& s = view.GetSession();
    s.captures = { Row (ncu::kNotTrained), Row (ncu::kFailed, 61, 901) };
    view.ResetSession();
    // The id is still queued right after the reset, because the answer to the deletion can't be
    // handled until messages are dispatched.
    EXPECT_EQ (s.modelsToDelete, std::vector<int> { 61 });
    // Two separate waits: first for the request to reach the service, then for its answer to empty
    // the queue. Checking the queue straight after the first could come too early.
    ASSERT_TRUE (DispatchUntil ([&] { return ! service.Sent ("DELETE", "/api/v1/models/61").empty(); }));
    ASSERT_TRUE (DispatchUntil ([&] { return s.modelsToDelete.empty(); }));
    // One request in all, so an id waiting for its answer isn't sent twice. The row's training 901
    // gets no request of its own.
    EXPECT_EQ (service.Sent ("DELETE", "/api/v1/models/61").size(), 1u);
    EXPECT_TRUE (service.SentUnder ("DELETE", "/api/v1/trainings").empty());
}

// Leaving an existing pack gives back what was typed for the new pack before it was loaded,
// and only that: rows, Make, Model and the knobs stay as they are.
TEST (NamCaptureViewSession, LeavingAnExistingPackRestoresTheDraftAndNothingElse)
{
    for (const bool withDraft : { true, false })
    {
        SCOPED_TRACE (withDraft ? "with a draft" : "without a draft");
        NamCaptureView view;
        auto& s = view.GetSession();
        FillSession (s);
        if (withDraft)
            view.SetNewPackDraft (Draft (true));
        // A copy is needed, because s refers to the live session and changes along with it.
        const auto before = s;

        // The Setup tab's radio back to a new pack.
        s.activity = 0;
        view.GetSetupPage().onChanged();

        EXPECT_EQ (s.existingToneId, 0);
        EXPECT_EQ (s.createdToneId, 0);
        EXPECT_EQ (s.uploadedPhotoFile, juce::File());
        EXPECT_TRUE (s.linkedToneIdsSent.isEmpty());
        EXPECT_FALSE (s.trainedMovedToPack);
        EXPECT_TRUE (s.loadedTitle.isEmpty() && s.loadedGear.isEmpty() && s.existing.empty());
        EXPECT_TRUE (s.savedTitle.isEmpty() && s.savedDescription.isEmpty() && s.savedMakes.isEmpty()
                     && s.savedTags.isEmpty() && s.savedLinks.isEmpty() && ! s.savedIsPublic);
        EXPECT_FALSE (s.hasRemotePhoto || s.photoRemoved);
        EXPECT_TRUE (s.remotePhotoUrl.isEmpty() && s.createdTonePageUrl.isEmpty());
        // Unlike a reset, leaving a pack drops the applied settings, so the Capture tab locks
        // until they are applied again.
        EXPECT_FALSE (s.settingsApplied);
        EXPECT_TRUE (view.GetTabButton (NamCaptureView::CAPTURE).locked);

        // Without a draft the expected values are those of an empty one: the pack's own title,
        // tags and photo must not stay behind as if typed for the new pack.
        const auto draft = withDraft ? Draft (true) : NamCaptureView::NEW_PACK_DRAFT {};
        EXPECT_EQ (s.title, draft.title);
        EXPECT_EQ (s.titleSet, draft.titleSet);
        EXPECT_EQ (s.makes, draft.makes);
        EXPECT_EQ (s.makesEdited, draft.makesEdited);
        EXPECT_EQ (s.tags, draft.tags);
        EXPECT_EQ (s.description, draft.description);
        EXPECT_EQ (s.links, draft.links);
        ASSERT_EQ (s.tonesToLink.size(), draft.tonesToLink.size());
        if (withDraft)
        {
            // Tone 9 comes from the draft, where the pack had 5. The list is empty without a
            // draft, so the index is valid only in this branch.
            EXPECT_EQ (s.tonesToLink[0].toneId, 9);
        }
        EXPECT_EQ (s.photoFile, draft.photoFile);
        EXPECT_EQ (s.isPublic, draft.isPublic);
        EXPECT_FALSE (view.GetNewPackDraft().valid);

        ASSERT_EQ (s.captures.size(), before.captures.size());
        for (size_t i = 0; i < s.captures.size(); ++i)
        {
            EXPECT_EQ (s.captures[i].status, before.captures[i].status);
            EXPECT_EQ (s.captures[i].modelId, before.captures[i].modelId);
        }
        EXPECT_EQ (s.make, "Neve");
        EXPECT_EQ (s.model, "1073");
        EXPECT_EQ (s.namePrefix, "Pre");
        EXPECT_FLOAT_EQ (s.sensitivity, 12.5f);
        EXPECT_FLOAT_EQ (s.gain, 3.0f);
        EXPECT_EQ (s.captureKind, 2);
        // The Failed row stays in the session, so its model 61 is not queued as a reset would do;
        // the queue remains just 50.
        EXPECT_EQ (s.modelsToDelete, before.modelsToDelete);

        // Switched again without a pack loaded: what was restored stays.
        s.activity = 1;
        view.GetSetupPage().onChanged();
        s.activity = 0;
        view.GetSetupPage().onChanged();
        EXPECT_EQ (s.title, draft.title);
        EXPECT_EQ (s.tags, draft.tags);
        EXPECT_EQ (s.photoFile, draft.photoFile);
    }
}

// The Setup tab's "Remove this Tone Pack" leaves the pack the same way; with no pack loaded
// it only turns the session back to a new pack, keeping what was typed.
TEST (NamCaptureViewSession, RemovingTheTonePackOnSetupMakesANewPackSessionAgain)
{
    NamCaptureView view;
    auto& s = view.GetSession();
    FillSession (s);
    // The draft is private while the filled session is public, so isPublic being false afterwards
    // shows that the draft was applied.
    view.SetNewPackDraft (Draft (false));
    view.GetSetupPage().onRemoveTonePack();
    EXPECT_EQ (s.activity, 0);
    EXPECT_EQ (s.existingToneId, 0);
    EXPECT_EQ (s.title, "Typed");
    EXPECT_FALSE (s.isPublic);
    EXPECT_EQ (view.GetDialogCount(), 0);

    // No pack is loaded and the draft is gone, so just the activity may change; restoring again
    // would blank the title.
    s.activity = 1;
    s.title = "Kept";
    view.GetSetupPage().onRemoveTonePack();
    EXPECT_EQ (s.activity, 0);
    EXPECT_EQ (s.title, "Kept");
}

// The host is asked to restore the device only if deviceSettingsChanged is set, while
// settingsApplied is cleared in either case.
TEST (NamCaptureViewSession, UndoingTheSettingsRestoresTheDeviceOnlyWhenChanged)
{
    RecordingCaptureHost host;
    NamCaptureView view;
    host.Attach (view);
    auto& s = view.GetSession();
    s.settingsApplied = true;
    view.UndoSettings();
    EXPECT_TRUE (host.calls.isEmpty());
    EXPECT_FALSE (s.settingsApplied);

    s.settingsApplied = s.deviceSettingsChanged = true;
    view.UndoSettings();
    // The list holds the calls of the whole test, so a single entry also confirms that the first
    // undo sent nothing.
    EXPECT_EQ (host.calls, juce::StringArray ({ "restore" }));
    EXPECT_FALSE (s.settingsApplied || s.deviceSettingsChanged);
    EXPECT_TRUE (view.GetTabButton (NamCaptureView::CAPTURE).locked);
}
