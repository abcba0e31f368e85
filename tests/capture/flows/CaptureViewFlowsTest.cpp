// The capture view's decisions without a window: what Upload & Train asks, what another
// account's sign-in clears, the steps' gates, the device's set-up and the audition guidance.
#include "capture/flows/CaptureAccountFlow.h"
#include "capture/flows/CaptureDeliveryFlow.h"
#include "capture/flows/CaptureSettingsFlow.h"
#include "capture/flows/CaptureSteps.h"
#include "capture/flows/CaptureTrainingFlow.h"
#include "support/FakeCaptureDialogs.h"
#include "capture/kit/Placeholders.h"
#include "capture/upload/Uploader.h"

#include <gtest/gtest.h>

namespace
{
// A row with only a status and a name. No audio is attached, since the flows tested here sort rows
// by their status.
ncu::SESSION::CAPTURE Row (int status, const juce::String& name = {})
{
    ncu::SESSION::CAPTURE row;
    row.status = status;
    row.name = name;
    return row;
}

ncu::SESSION NewPackSession()
{
    ncu::SESSION session;
    session.make = "Fender";
    session.model = "Deluxe";
    return session;
}

// Each case makes one click on Upload & Train and expects exactly one dialog, either a question or
// a notice. A fresh session, uploader and flow for each case keep one answer from influencing the
// next.
TEST (CaptureTrainingFlow, UploadAndTrainAsksWhatTheSessionNeedsFirst)
{
    struct CASE
    {
        const char* name;
        bool signedIn;
        std::function<void (ncu::SESSION&)> setUp;
        const char* title;
        const char* confirmLabel; // empty for a notice
        const char* textPart;
    };
    // Names clash regardless of case and outer blanks: "Clean" and "clean " are the same. An
    // unrecorded row beside two recorded ones does not hold the upload back, but when it is the
    // only row the click ends in a notice.
    const CASE cases[] = {
        { "signed out", false, [] (ncu::SESSION& s) { s.captures = { Row (ncu::kNotTrained) }; }, "SIGN IN", "Sign in",
          "must be signed in" },
        { "existing pack not chosen", true, [] (ncu::SESSION& s) { s.activity = 1; }, "UPLOAD & TRAIN", "",
          "Choose the existing Tone Pack" },
        { "same names", true,
          [] (ncu::SESSION& s) { s.captures = { Row (ncu::kNotTrained, "Clean"), Row (ncu::kNotTrained, "clean ") }; },
          "UPLOAD & TRAIN", "", "same name" },
        { "two to train on a new pack", true,
          [] (ncu::SESSION& s) { s.captures = { Row (ncu::kNotTrained, "A"), Row (ncu::kNotTrained, "B"), Row (ncu::kNotCaptured, "C") }; },
          "UPLOAD & TRAIN", "Upload & Train", "creates the Tone Pack" },
        { "only unrecorded rows", true, [] (ncu::SESSION& s) { s.captures = { Row (ncu::kNotCaptured) }; },
          "UPLOAD & TRAIN", "", "1 capture still needs recording" },
        { "nothing", true, [] (ncu::SESSION& s) { s.captures.clear(); }, "UPLOAD & TRAIN", "", "Nothing to upload or save." },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        auto session = NewPackSession();
        c.setUp (session);
        ncu::NEW_PACK_DRAFT draft;
        ncu::Uploader uploader (session);
        FakeCaptureDialogs dialogs;
        ncu::CaptureTrainingFlow flow (session, draft, uploader, dialogs);
        // The flow learns of the sign-in only through this callback, so it is set before the
        // click.
        flow.isSignedIn = [&c] { return c.signedIn; };
        flow.UploadTrain();
        ASSERT_EQ (dialogs.shown.size(), 1u);
        EXPECT_EQ (dialogs.shown[0].title, c.title);
        EXPECT_EQ (dialogs.shown[0].confirmLabel, c.confirmLabel);
        EXPECT_TRUE (dialogs.shown[0].text.contains (c.textPart)) << dialogs.shown[0].text;
    }
}

// The notice counts the rows about to go, and the drop then removes exactly those. Of A, B and C
// only the recorded B stays.
TEST (CaptureTrainingFlow, TheConfirmedUploadDropsTheUnrecordedRowsAndTellsOfThem)
{
    auto session = NewPackSession();
    session.captures = { Row (ncu::kNotCaptured, "A"), Row (ncu::kNotTrained, "B"), Row (ncu::kNotCaptured, "C") };
    session.selectedRow = 2;
    ncu::NEW_PACK_DRAFT draft;
    ncu::Uploader uploader (session);
    FakeCaptureDialogs dialogs;
    ncu::CaptureTrainingFlow flow (session, draft, uploader, dialogs);
    EXPECT_TRUE (flow.RemovalNotice().contains ("2 captures that haven"));
    flow.DropUnrecordedRows();
    ASSERT_EQ (session.captures.size(), 1u);
    EXPECT_EQ (session.captures[0].name, "B");
    // Row 2 was selected and no longer exists. With one row left the selection has to land on 0,
    // or it would point past the end.
    EXPECT_EQ (session.selectedRow, 0);
    // With no unrecorded row left there is nothing to tell, and the notice is empty.
    EXPECT_EQ (flow.RemovalNotice(), "");
}

// After the trainings, the session goes on as an edit of the pack it created. The trained row
// leaves the capture list for the pack's existing captures and keeps its model id, while the
// failed row stays behind to be dealt with.
TEST (CaptureTrainingFlow, TrainedRowsBecomeThePacksCapturesAndTheCreatedPackTheOneEdited)
{
    auto session = NewPackSession();
    session.createdToneId = 77;
    auto trained = Row (ncu::kTrained, "Edge");
    trained.modelId = 5;
    session.captures = { Row (ncu::kFailed, "Crunch"), trained };
    ncu::NEW_PACK_DRAFT draft;
    draft.valid = true;
    ncu::Uploader uploader (session);
    FakeCaptureDialogs dialogs;
    ncu::CaptureTrainingFlow flow (session, draft, uploader, dialogs);
    flow.AdoptTrainedCaptures();
    EXPECT_EQ (session.activity, 1);
    EXPECT_EQ (session.existingToneId, 77);
    EXPECT_TRUE (session.trainedMovedToPack);
    // The draft described a pack still to be created. That pack now exists as 77, so the draft no
    // longer holds.
    EXPECT_FALSE (draft.valid);
    ASSERT_EQ (session.existing.size(), 1u);
    EXPECT_EQ (session.existing[0].modelId, 5);
    EXPECT_EQ (session.existing[0].name, "Edge");
    ASSERT_EQ (session.captures.size(), 1u);
    EXPECT_EQ (session.captures[0].name, "Crunch");
}

// The first account fetched becomes the session's owner. When idle, another account takes over:
// the upload id is cleared, the pack is left and one dialog says so. While trainings run,
// everything stays with account 1, and the second account is merely not the owner.
TEST (CaptureAccountFlow, AnotherAccountClearsTheSessionsUploadsAndPackUnlessItsWorkStillRuns)
{
    for (const bool working : { false, true })
    {
        SCOPED_TRACE (working ? "training" : "idle");
        auto session = NewPackSession();
        auto row = Row (ncu::kNotTrained, "A");
        // An upload id belongs to the account that made it, so it must not outlive a switch.
        row.uploadId = "up-1";
        session.captures = { row };
        session.existingToneId = 40;
        session.trainingsStarted = working;
        ncu::NEW_PACK_DRAFT draft;
        ncu::Uploader uploader (session);
        FakeCaptureDialogs dialogs;
        ncu::CaptureAccountFlow flow (session, draft, uploader, dialogs);
        int left = 0;
        flow.onLeavePack = [&left] { ++left; };

        t3k::User owner, other;
        owner.id = 1;
        other.id = 2;
        flow.OnAccountFetched (owner);
        EXPECT_TRUE (flow.IsOwnerSignedIn());
        flow.OnAccountFetched (other);

        EXPECT_EQ (flow.IsOwnerSignedIn(), ! working);
        EXPECT_EQ (flow.GetAccountId(), working ? 1 : 2);
        EXPECT_EQ (session.captures[0].uploadId, working ? "up-1" : "");
        EXPECT_EQ (left, working ? 0 : 1);
        EXPECT_EQ (dialogs.shown.size(), working ? 0u : 1u);
        // The first account's return gives its work back; after a switch, it is another one's.
        flow.OnAccountFetched (owner);
        // Both ways end alike but for different reasons: account 1 either never lost the session,
        // or takes it over again from account 2.
        EXPECT_TRUE (flow.IsOwnerSignedIn());
        EXPECT_EQ (flow.GetAccountId(), 1);
    }
}

// A locked tab answers with a hint at what is missing. If the missing step is the one on show, the
// step itself flashes; if it is elsewhere, its tab does.
TEST (CaptureSteps, ATabsClickOpensItOrFlashesWhatTheFirstUnpassedStepNeeds)
{
    using A = ncu::CaptureSteps::ACTION;
    struct CASE
    {
        const char* name;
        bool applied, recorded, packReady, training;
        int tab, current;
        A::KIND kind;
        int step;
    };
    // In the last case Setup is unpassed too, yet a click on Save / Upload while on that page
    // points at its own step 3 and not at step 0. Your Captures opens even with nothing done.
    const CASE cases[] = {
        { "an open tab", true, false, false, false, ncu::CaptureSteps::CAPTURE, ncu::CaptureSteps::SETUP, A::OPEN, 1 },
        { "Your Captures never locks", false, false, false, false, ncu::CaptureSteps::YOUR_CAPTURES, ncu::CaptureSteps::SETUP, A::OPEN, 4 },
        { "the shown step is missing", false, false, false, false, ncu::CaptureSteps::TONE_PACK, ncu::CaptureSteps::SETUP, A::FLASH_STEP, 0 },
        { "an earlier step is missing", false, true, false, false, ncu::CaptureSteps::SAVE_UPLOAD, ncu::CaptureSteps::CAPTURE, A::FLASH_TAB, 0 },
        { "on Save / Upload, its own step", false, true, true, false, ncu::CaptureSteps::SAVE_UPLOAD, ncu::CaptureSteps::SAVE_UPLOAD, A::FLASH_STEP, 3 },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        auto session = NewPackSession();
        session.settingsApplied = c.applied;
        if (c.recorded)
            session.captures = { Row (c.training ? ncu::kTraining : ncu::kNotTrained, "A") };
        session.tonePackVisited = c.packReady;
        ncu::CaptureSteps steps (session, [&c] { return c.training; });
        const auto action = steps.OnTabClicked (c.tab, c.current);
        EXPECT_EQ (action.kind, c.kind);
        EXPECT_EQ (action.step, c.step);
    }
}

// Two conditions have to hold together: trained rows have moved to the pack, and no training is
// left. The flag is captured by reference, so changing it alters the answer of the same steps
// object.
TEST (CaptureSteps, SaveUploadIsPassedOnlyOnceTrainedRowsMovedAndNoneTrains)
{
    auto session = NewPackSession();
    bool training = true;
    ncu::CaptureSteps steps (session, [&training] { return training; });
    session.trainedMovedToPack = true;
    EXPECT_FALSE (steps.IsStepPassed (ncu::CaptureSteps::SAVE_UPLOAD));
    EXPECT_EQ (steps.OnTabClicked (ncu::CaptureSteps::YOUR_CAPTURES, ncu::CaptureSteps::SAVE_UPLOAD).kind,
               ncu::CaptureSteps::ACTION::OPEN);
    training = false;
    EXPECT_TRUE (steps.IsStepPassed (ncu::CaptureSteps::SAVE_UPLOAD));
}

// Holds each completion back, so a test decides when the device answers and with what. SelectScene
// only notes the choice and leaves `scene` as it was, so a test has to change the current scene
// itself.
class FakeSettingsDevice final : public ncu::CaptureSettingsDevice
{
public:
    bool IsPresent() override { return present; }
    void ApplySettings (Completion completion) override { pending.push_back (std::move (completion)); }
    void RestoreSettings() override { ++restores; }
    bool SettingsApplied() override { return gain; }
    int GetScene() override { return scene; }
    void SelectScene (int chosen) override { selected = chosen; }

    bool present = true, gain = true;
    int scene = 0, selected = -1, restores = 0;
    std::vector<Completion> pending;
};

// Follows one flow through a failed apply, a successful one and an undo, with the session and the
// callback's log checked along the way.
TEST (CaptureSettingsFlow, ApplyRunsOnceAtATimeAndOnlyASuccessCountsTheSettingsApplied)
{
    ncu::SESSION session;
    session.gain = 6.0f;
    FakeSettingsDevice device;
    FakeCaptureDialogs dialogs;
    ncu::CaptureSettingsFlow flow (session, device, dialogs);
    std::vector<bool> applying;
    flow.onApplying = [&applying] (bool running) { applying.push_back (running); };

    flow.Apply();
    // The first call is still waiting for its answer, so this one must not reach the device: one
    // completion is pending, not two.
    flow.Apply();
    ASSERT_EQ (device.pending.size(), 1u);
    // A failure also ends the run, or the next Apply below would be ignored like the second one.
    device.pending[0] (false, "No *answer*");
    EXPECT_FALSE (session.settingsApplied);
    ASSERT_EQ (dialogs.shown.size(), 1u);
    // Dialog texts can hold markup, so the device's own words are escaped. Otherwise the asterisks
    // would be read as formatting.
    EXPECT_EQ (dialogs.shown[0].text, ncu::EscapeMarkup ("No *answer*"));

    flow.Apply();
    ASSERT_EQ (device.pending.size(), 2u);
    device.pending[1] (true, {});
    EXPECT_TRUE (session.settingsApplied);
    EXPECT_TRUE (session.deviceSettingsChanged);
    EXPECT_TRUE (session.gainSupported);
    // The session began with a gain of 6; a successful apply sets it back to 0.
    EXPECT_EQ (session.gain, 0.0f);
    // One true and false pair for each of the two runs, and none for the ignored call. The
    // parentheses keep the macro from splitting the list at its commas.
    EXPECT_EQ (applying, (std::vector<bool> { true, false, true, false }));

    flow.Undo();
    EXPECT_EQ (device.restores, 1);
    EXPECT_FALSE (session.settingsApplied);
    flow.Undo();
    EXPECT_EQ (device.restores, 1); // nothing left to restore
}

// -1 means there is nothing to check. That holds for scene 0, for an absent device and after the
// user's dismissal.
TEST (CaptureSettingsFlow, TheSceneIsCheckedOnlyAwayFromTheFirstAndUntilDismissed)
{
    ncu::SESSION session;
    FakeSettingsDevice device;
    FakeCaptureDialogs dialogs;
    ncu::CaptureSettingsFlow flow (session, device, dialogs);
    device.scene = 0;
    EXPECT_EQ (flow.SceneToCheck(), -1);
    device.scene = 2;
    EXPECT_EQ (flow.SceneToCheck(), 2);
    device.present = false;
    EXPECT_EQ (flow.SceneToCheck(), -1);
    device.present = true;
    // Accepting moves the device to scene 0 but does not dismiss the check. The fake still reports
    // scene 2, so the flow asks again.
    flow.OnSceneChecked (true, false);
    EXPECT_EQ (device.selected, 0);
    EXPECT_EQ (flow.SceneToCheck(), 2);
    // The second flag is the dismissal. It ends the check although the scene is still 2.
    flow.OnSceneChecked (false, true);
    EXPECT_EQ (flow.SceneToCheck(), -1);
}

// A host that is not there and accepts no model. The guidance rules tested with it need nothing
// from it.
class NoHost final : public ncu::CaptureModelHost
{
public:
    bool IsPresent() override { return false; }
    bool InstallModel (const juce::String&, const juce::MemoryBlock&) override { return false; }
    bool InstallModels (const juce::StringArray&, const juce::Array<juce::MemoryBlock>&) override { return false; }
    void AuditionModel (const juce::String&, const juce::MemoryBlock&) override {}
};

// Choice 0 shows the guidance every time, 1 once per session and 2 no more. The answers run
// through one flow in a row, so each step starts from the choice before it.
TEST (CaptureDeliveryFlow, TheAuditionGuidanceShowsAsItsChoiceSays)
{
    ncu::SESSION session;
    ncu::Uploader uploader (session);
    NoHost host;
    FakeCaptureDialogs dialogs;
    ncu::CaptureDeliveryFlow flow (session, uploader, host, dialogs);
    EXPECT_TRUE (flow.IsGuidanceDue());
    flow.OnGuidanceAnswered (1, false); // canceled: asked again
    EXPECT_TRUE (flow.IsGuidanceDue());
    flow.OnGuidanceAnswered (1, true); // once per session
    EXPECT_FALSE (flow.IsGuidanceDue());
    // Choosing "every time" makes the guidance due again, even though the once of this session has
    // been used up.
    flow.OnGuidanceAnswered (0, false); // every time
    EXPECT_TRUE (flow.IsGuidanceDue());
    flow.OnGuidanceAnswered (2, false);
    EXPECT_FALSE (flow.IsGuidanceDue());
    EXPECT_EQ (flow.GetAuditionGuidance(), 2);
}
} // namespace
