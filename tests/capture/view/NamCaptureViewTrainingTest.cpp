// Trainings on the capture view: the log of one capture, Retry and Train Anyway, the notice
// when all have ended with the trained rows taken into the pack, and the confetti.
#include "support/CaptureTrainingRig.h"

#include "capture/upload/SaveUploadPage.h"
#include "capture/upload/UploadHelpers.h"
#include "capture/view/Confetti.h"
#include "support/ManualClock.h"
#include "support/OffscreenRendering.h"

#include <set>

namespace
{
using Reply = LoopbackHttpServer::Reply;

// Reads the bytes as UTF-8, which the expected texts need for curly apostrophes (the bytes e2 80
// 99) and block characters. A plain juce::String built from a char pointer expects ASCII.
juce::String Utf8 (const char* text) { return juce::String (juce::CharPointer_UTF8 (text)); }

// The answer when a training id matches no row. The Copy Log test also uses it as an ordinary line
// inside a log.
const char* const kGone = "This capture is no longer in the list.";

/** A Failed row of a training that can be tried again (by its code). */
ncu::SESSION::CAPTURE FailedRow (const juce::String& name, int trainingId, const juce::String& code)
{
    // The model id is derived from the training id, so training 902 gets model 702. Tests can tell
    // from a model id which row it came from.
    auto row = CaptureTrainingRig::Row (ncu::kFailed, name);
    row.trainingId = trainingId;
    row.modelId = trainingId - 200;
    row.errorCode = code;
    return row;
}

// A negative esr means there is no value: the log then has no ESR line, and the row still counts
// as trained.
ncu::SESSION::CAPTURE TrainedRow (const juce::String& name, int trainingId, double esr)
{
    auto row = CaptureTrainingRig::Row (ncu::kTrained, name);
    row.trainingId = trainingId;
    row.modelId = trainingId - 200;
    // The .invalid domain is reserved and cannot resolve, so a download started by mistake reaches
    // no real host.
    row.modelUrl = "https://models.invalid/" + juce::String (row.modelId) + ".nam";
    row.esr = esr;
    return row;
}

// The body of a GET for one training. The epoch numbers are fixed, so every log built from it
// reads 37 of 400, whatever the status.
std::string TrainingJson (int id, const juce::String& status, const juce::String& error, const juce::String& logs,
                          const juce::String& statusText = {})
{
    // The object is reference counted and the juce::var below takes it over, so it must not be
    // deleted here.
    auto* object = new juce::DynamicObject();
    object->setProperty ("id", id);
    object->setProperty ("status", status);
    object->setProperty ("status_text", statusText);
    object->setProperty ("error", error);
    object->setProperty ("logs", logs);
    object->setProperty ("epochs", 37);
    object->setProperty ("max_epochs", 400);
    return juce::JSON::toString (juce::var (object), true).toStdString();
}

/** Runs the loop until nothing more is posted for this turn. */
void Flush()
{
    // Posted messages run in the order they were posted, so once this one has run, all that were
    // queued before it have run too. What those messages post in turn may still be waiting.
    bool flushed = false;
    juce::MessageManager::callAsync ([&] { flushed = true; });
    ASSERT_TRUE (DispatchUntil ([&] { return flushed; }));
}

/** With RW_PICTURES_DIR set, writes the view as it is drawn there as a PNG, to look at. */
void SavePicture (NamCaptureView& view, const char* name)
{
    // Without the variable the default is an empty string and nothing is rendered or written, so
    // an ordinary run leaves no files.
    const auto folder = juce::SystemStats::getEnvironmentVariable ("RW_PICTURES_DIR", {});
    if (folder.isEmpty())
        return;
    const auto image = lfrender::Render (view);
    const auto file = juce::File (folder).getChildFile (name);
    // FileOutputStream appends to a file that exists, so an old picture has to go first or the new
    // PNG would be written behind it.
    file.deleteFile();
    juce::FileOutputStream out (file);
    if (out.openedOk())
        juce::PNGImageFormat().writeImageToStream (image, out);
}
} // namespace

// What the log shows and offers, by the training's state and the row's error code.
TEST (NamCaptureViewTraining, TheLogShowsTheTrainingAndOffersWhatTheRowAllows)
{
    // One training as the server and the row describe it, with what the log must then show. The
    // code goes into both the row and the reply.
    struct CASE
    {
        const char* name;
        const char* status;
        const char* code;
        // Goes to the row, not into the reply; -1.0 means that no ESR line is expected.
        double esr;
        juce::StringArray buttons;
        // Compared as the beginning of the text, so a case may stop early, as "The sweep" does.
        const char* statusLine;
    };
    const CASE cases[] = {
        { "running", "running", "", -1.0, { "Copy Log", "Close" }, "**Status:** Epoch 37 of 400" },
        { "succeeded", "succeeded", "", 0.0123, { "Copy Log", "Close" }, "**Status:** Trained" },
        { "clipped", "failed", "clipped", -1.0, { "Copy Log", "Close" },
          "**Status:** Failed. The recording clipped. Lower the gear or Recording Gain, then capture it again." },
        { "inconsistent", "failed", "inconsistent", -1.0, { "Copy Log", "Train Anyway", "Close" }, "**Status:** Failed. The sweep" },
        { "no code", "failed", "", -1.0, { "Copy Log", "Retry", "Close" },
          "**Status:** Failed. The training failed on TONE3000. Retry it from its training log." },
    };
    for (const auto& c : cases)
    {
        // Each case builds its own rig, so no dialog, reply or recorded request carries over from
        // the case before.
        SCOPED_TRACE (c.name);
        CaptureTrainingRig rig;
        auto& s = rig.Session();
        // The asterisks in the name would read as markup if they were passed on as they are. The
        // first row only makes the opened one the second.
        s.captures = { TrainedRow ("First", 901, 0.5), FailedRow ("Second *2*", 902, c.code) };
        // Everything but "failed" becomes a row still in training, including the "succeeded" case:
        // the log then says Trained from the reply while the row has not caught up.
        s.captures[1].status = juce::String (c.status) == "failed" ? ncu::kFailed : ncu::kTraining;
        s.captures[1].esr = c.esr;
        rig.service.On ("GET /api/v1/trainings/902", 200, TrainingJson (902, c.status, c.code, "one\ntwo", "Epoch 37 of 400"));
        rig.view->ShowTrainingLog (1);
        ASSERT_TRUE (DispatchUntil ([&] { return rig.view->GetDialogCount() == 1; }));
        // The title counts from 1, so index 1 is CAPTURE 2.
        EXPECT_EQ (rig.TopTitle(), "CAPTURE 2");
        EXPECT_EQ (rig.TopWidth(), 640);
        EXPECT_EQ (rig.TopButtons(), c.buttons);
        const auto text = rig.TopText();
        // The \x02 before each asterisk of the name marks it as plain text, while the asterisks
        // around "Name:" stay markup for bold.
        EXPECT_TRUE (text.startsWith ("**Name:** Second \x02*2\x02*\n" + Utf8 (c.statusLine))) << text;
        EXPECT_TRUE (text.contains ("\n**Epochs:** 37 of 400")) << text;
        // Checks both ways: the line must be there for 0.0123 and must be absent for -1.0.
        EXPECT_EQ (text.contains ("\n**ESR:** 0.0123\n"), c.esr >= 0.0) << text;
        EXPECT_FALSE (text.contains ("ESR:** -")) << text;
        // The log comes last, after an empty line, with its own line breaks kept.
        EXPECT_TRUE (text.endsWith ("\n\none\ntwo")) << text;
        // A click outside the card presses Close.
        rig.Top()->PressDefault();
        EXPECT_EQ (rig.view->GetDialogCount(), 0);
        // Opening and closing the log must not start a retry, even in the cases that offer Retry
        // or Train Anyway.
        EXPECT_TRUE (rig.service.SentUnder ("POST", "/api/v1/trainings/").empty());
    }
}

TEST (NamCaptureViewTraining, TheLogFindsItsRowByTheTrainingNotTheIndex)
{
    CaptureTrainingRig rig;
    auto& s = rig.Session();
    s.captures = { TrainedRow ("First", 901, 0.5), FailedRow ("Second", 902, "") };
    rig.service.On ("GET /api/v1/trainings/902", [] (const auto&) {
        auto reply = Reply::Json (200, TrainingJson (902, "failed", "", "log"));
        // Holds the reply back until ReleaseHeld, so that the list can change while the request is
        // under way.
        reply.holdBeforeHead = true;
        return reply;
    });
    rig.view->ShowTrainingLog (1);
    ASSERT_TRUE (DispatchUntil ([&] { return rig.client.server.HeldCount() == 1; }));
    // Takes "First" out of the list, so "Second" moves from index 1 to 0 before its log arrives. A
    // log that went by the index asked for would look past the end of the list.
    rig.view->AdoptTrainedCaptures();
    rig.client.server.ReleaseHeld();
    ASSERT_TRUE (DispatchUntil ([&] { return rig.view->GetDialogCount() == 1; }));
    // The number is the row's place when the dialog opens, not when the log was asked for.
    EXPECT_EQ (rig.TopTitle(), "CAPTURE 1");
    EXPECT_TRUE (rig.TopText().startsWith ("**Name:** Second\n"));
}

TEST (NamCaptureViewTraining, LogErrorsAreNoticesWithTheirTextEscaped)
{
    CaptureTrainingRig rig;
    auto& s = rig.Session();
    s.captures = { CaptureTrainingRig::Row (ncu::kNotTrained, "Unsent"), FailedRow ("Sent", 902, "") };
    rig.view->ShowTrainingLog (0);
    // No messages are dispatched before this check: a row that was not sent gets its notice within
    // the call, with no request to wait for.
    ASSERT_EQ (rig.view->GetDialogCount(), 1);
    EXPECT_EQ (rig.TopTitle(), "TRAINING LOG");
    EXPECT_EQ (rig.TopWidth(), 500);
    EXPECT_EQ (rig.TopText(), Utf8 ("This capture hasn\xe2\x80\x99t been sent for training."));
    rig.Press ("OK");

    // The server's text has asterisks and braces, which must reach the reader as they were sent
    // and not act as markup.
    rig.service.On ("GET /api/v1/trainings/902", 500, "{\"error\": \"Down *now* {x}\"}");
    rig.view->ShowTrainingLog (1);
    ASSERT_TRUE (DispatchUntil ([&] { return rig.view->GetDialogCount() == 1; }));
    EXPECT_EQ (rig.TopTitle(), "TRAINING LOG");
    // Compares the text as it is displayed, where the log test above compares the marked-up text
    // with its escapes.
    EXPECT_EQ (rig.TopShown(), "Getting the training log failed (HTTP 500): Down *now* {x}");
}

TEST (NamCaptureViewTraining, CopyLogCopiesTheWholeLog)
{
    if (! lfrender::HasDisplay())
        GTEST_SKIP() << "the clipboard needs a display";
    CaptureTrainingRig rig;
    rig.Session().captures = { FailedRow ("A", 902, "clipped") };
    // The leading line break and spaces and the trailing line break would be lost by any trimming,
    // and the block characters by a wrong encoding. The copy must equal this string exactly.
    const auto logs = Utf8 ("\n  start\n") + Utf8 (kGone) + Utf8 ("\n\xe2\x96\x88\xe2\x96\x88\n");
    rig.service.On ("GET /api/v1/trainings/902", 200, TrainingJson (902, "failed", "clipped", logs));
    rig.view->ShowTrainingLog (0);
    ASSERT_TRUE (DispatchUntil ([&] { return rig.view->GetDialogCount() == 1; }));
    // Puts known other text on the clipboard first, so that the check cannot pass on something
    // left there earlier.
    juce::SystemClipboard::copyTextToClipboard ("before");
    ASSERT_TRUE (rig.Press ("Copy Log"));
    EXPECT_EQ (juce::SystemClipboard::getTextFromClipboard(), logs);
    // Copy Log also closes the dialog.
    EXPECT_EQ (rig.view->GetDialogCount(), 0);
}

TEST (NamCaptureViewTraining, RetryFromTheLogSendsTheRetryAndRefreshes)
{
    CaptureTrainingRig rig;
    rig.Session().captures = { FailedRow ("A", 902, "") };
    rig.service.On ("GET /api/v1/trainings/902", 200, TrainingJson (902, "failed", "", "log"));
    rig.service.On ("POST /api/v1/trainings/902/retry", 200, "{\"id\": 902, \"status\": \"running\"}");
    rig.view->ShowTrainingLog (0);
    ASSERT_TRUE (DispatchUntil ([&] { return rig.view->GetDialogCount() == 1; }));
    ASSERT_TRUE (rig.Press ("Retry"));
    ASSERT_TRUE (DispatchUntil ([&] { return rig.service.Sent ("POST", "/api/v1/trainings/902/retry").size() == 1; }));
    // The row goes from Failed to Training once the retry is accepted; the test waits because that
    // happens after the request has been recorded.
    ASSERT_TRUE (DispatchUntil ([&] { return rig.Session().captures[0].status == ncu::kTraining; }));
    // A plain retry sends an empty object. Only Train Anyway adds the flag that skips the
    // consistency check.
    EXPECT_EQ (rig.service.Sent ("POST", "/api/v1/trainings/902/retry")[0].body, "{}");
    // Lets anything already posted run, so that a notice on its way would be open before the count
    // is checked.
    Flush();
    EXPECT_EQ (rig.view->GetDialogCount(), 0);
}

TEST (NamCaptureViewTraining, ARefusedRetryIsANoticeWithItsTextEscaped)
{
    CaptureTrainingRig rig;
    rig.Session().captures = { FailedRow ("A", 902, "") };
    rig.service.On ("POST /api/v1/trainings/902/retry", 409, "{\"error\": \"No *more* {tries}\"}");
    // Takes a row index, unlike RetryFromLog, which takes a training id. With no error code the
    // request goes out without a confirmation, so the first dialog to appear is the refusal.
    rig.view->RetryTraining (0);
    ASSERT_TRUE (DispatchUntil ([&] { return rig.view->GetDialogCount() == 1; }));
    EXPECT_EQ (rig.TopTitle(), "RETRY TRAINING");
    EXPECT_EQ (rig.TopWidth(), 500);
    EXPECT_TRUE (rig.TopShown().contains ("No *more* {tries}")) << rig.TopShown();

    rig.Press ("OK");
    // Index 5 is past the end of a list of one row. The call must answer with a notice at once and
    // not read the row.
    rig.view->RetryTraining (5);
    ASSERT_EQ (rig.view->GetDialogCount(), 1);
    EXPECT_EQ (rig.TopText(), Utf8 ("This capture can\xe2\x80\x99t be retried. Record it again on the Capture tab."));
}

// Issue 99: the confirmation of Train Anyway kept the row's index while the trained rows
// left the list under it, and so retried the capture below.
TEST (NamCaptureViewTraining, TrainAnywayRetriesTheCaptureItAskedAbout)
{
    CaptureTrainingRig rig;
    auto& s = rig.Session();
    // Both failed rows may be trained anyway, so a retry of the wrong one would go through and
    // show up in the path and the statuses below.
    s.captures = { TrainedRow ("Done", 901, 0.2), FailedRow ("Asked", 902, "inconsistent"), FailedRow ("Below", 903, "inconsistent") };
    rig.service.On ("POST /api/v1/trainings/902/retry", 200, "{\"id\": 902, \"status\": \"running\"}");
    // Opens the confirmation within the call. Nothing is sent until its button is pressed.
    rig.view->RetryFromLog (902);
    ASSERT_EQ (rig.view->GetDialogCount(), 1);
    EXPECT_EQ (rig.TopTitle(), "TRAIN ANYWAY");
    EXPECT_EQ (rig.TopText(), Utf8 ("TONE3000 found that the sweep\xe2\x80\x99s repeats in this recording differ too much. It can "
                                    "train it anyway, but the model may be poor quality. Compare it with your gear before keeping it."));
    EXPECT_EQ (rig.TopButtons(), juce::StringArray ("Cancel", "Train Anyway"));

    // Runs while the confirmation is open: "Done" leaves, "Asked" moves from index 1 to 0 and
    // "Below" from 2 to 1. An index kept from before would now point at "Below".
    rig.view->AdoptTrainedCaptures();
    ASSERT_EQ (s.captures.size(), 2u);
    ASSERT_TRUE (rig.Press ("Train Anyway"));
    ASSERT_TRUE (DispatchUntil ([&] { return s.captures[0].status == ncu::kTraining; }));
    const auto sent = rig.service.SentUnder ("POST", "/api/v1/trainings/");
    // Exactly one request, so neither a second retry of the same row nor one of the row below can
    // slip through.
    ASSERT_EQ (sent.size(), 1u);
    EXPECT_EQ (sent[0].Path(), "/api/v1/trainings/902/retry");
    // The flag is what sets this apart from a plain retry, whose body is an empty object.
    EXPECT_EQ (sent[0].body, "{\"skip_consistency_check\": true}");
    EXPECT_EQ (s.captures[1].status, ncu::kFailed);
}

TEST (NamCaptureViewTraining, TrainAnywayForACaptureThatLeftTheListSaysSo)
{
    CaptureTrainingRig rig;
    auto& s = rig.Session();
    s.captures = { FailedRow ("Asked", 902, "inconsistent"), FailedRow ("Other", 903, "inconsistent") };
    rig.view->RetryTraining (0);
    ASSERT_EQ (rig.TopTitle(), "TRAIN ANYWAY");
    // After this "Other" has index 0, the index the question was asked for. The button must find
    // training 902 gone and not retry 903.
    s.captures.erase (s.captures.begin());
    ASSERT_TRUE (rig.Press ("Train Anyway"));
    ASSERT_EQ (rig.view->GetDialogCount(), 1);
    EXPECT_EQ (rig.TopTitle(), "RETRY TRAINING");
    EXPECT_EQ (rig.TopText(), kGone);
    rig.Press ("OK");

    // The same holds when the row is gone before the question is asked: the notice comes in place
    // of the confirmation.
    rig.view->RetryFromLog (902);
    EXPECT_EQ (rig.TopText(), kGone);
    rig.Press ("OK");
    // An id of 0 is answered like an id that is not in the list.
    rig.view->RetryFromLog (0);
    EXPECT_EQ (rig.TopText(), kGone);
    Flush();
    EXPECT_TRUE (rig.service.SentUnder ("POST", "/api/v1/trainings/").empty());
}

// The notice when every training has ended, by the failures (F) and those that may try
// again (T).
TEST (NamCaptureViewTraining, FinishedNoticeCountsFailuresAndThoseThatMayTryAgain)
{
    // The reasons come from the same function the view's texts are built on, so this test fixes
    // how the notice is put together and not the wording of each reason.
    const auto inconsistent = ncu::TrainingErrorText ("inconsistent");
    const auto clipped = ncu::TrainingErrorText ("clipped");
    // Begins with a space because it follows directly on the sentence before it.
    const auto anyway = Utf8 (" Train Anyway and Retry are in a capture\xe2\x80\x99s training log on the Save / Upload tab.");
    struct CASE
    {
        const char* name;
        std::vector<ncu::SESSION::CAPTURE> rows;
        juce::String text;
    };
    // In order F=1 T=0, F=2 T=1 and F=1 T=1. F picks "This capture" and "it" or "These captures"
    // and "them"; a T of 1 is enough to add the sentence on trying again. A clipped recording does
    // not count in T, an inconsistent one or one without a code does.
    const CASE cases[] = {
        { "one clipped", { TrainedRow ("Good", 901, 0.1), FailedRow ("Bad *1*", 902, "clipped") },
          "This capture failed:\n\n**Bad \x02*1\x02*:** " + clipped
              + "\n\nRecord it again on the Capture tab, then Upload & Train." },
        { "two, one inconsistent", { FailedRow ("A", 902, "clipped"), FailedRow ("B", 903, "inconsistent") },
          "These captures failed:\n\n**A:** " + clipped + "\n\n**B:** " + inconsistent
              + "\n\nRecord them again on the Capture tab, then Upload & Train." + anyway },
        { "one without a code", { FailedRow ("A", 902, "") },
          "This capture failed:\n\n**A:** " + ncu::TrainingErrorText ("")
              + "\n\nRecord it again on the Capture tab, then Upload & Train." + anyway },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        CaptureTrainingRig rig;
        rig.Session().captures = c.rows;
        rig.Session().trainingsStarted = true;
        // In the first case "Good" trained and must not be listed; only the failures have a
        // paragraph.
        rig.view->OnTrainingFinished();
        ASSERT_EQ (rig.view->GetDialogCount(), 1);
        EXPECT_EQ (rig.TopTitle(), "TRAINING FINISHED");
        EXPECT_EQ (rig.TopWidth(), 520);
        EXPECT_EQ (rig.TopText(), c.text);
        // Cleared with failures as well, so the finished trainings are not left marked as running.
        EXPECT_FALSE (rig.Session().trainingsStarted);
        // One failure is enough to leave out the confetti, even with another capture trained.
        EXPECT_FALSE (rig.view->GetConfetti().isVisible());
    }
}

// A first upload of a new pack whose trainings all succeeded: the pack is the session's
// existing one from now on and its new captures are among the pack's.
TEST (NamCaptureViewTraining, AllTrainedOnANewPackMakesItTheExistingPack)
{
    CaptureTrainingRig rig;
    auto& s = rig.Session();
    // The make and the model together give the title expected below, "Brand X 50".
    s.make = "Brand X";
    s.model = "50";
    s.isPublic = true;
    s.tags = { "clean" };
    s.description = "Words";
    // The id the upload got for the new pack. It becomes existingToneId when the rows are adopted.
    s.createdToneId = 500;
    s.tonesToLink = { { 12, "Linked" } };
    // The second row has no ESR, to see that -1.0 is carried over as it is and not turned into 0.
    s.captures = { TrainedRow ("One", 901, 0.0123), TrainedRow ("Two", 902, -1.0) };
    s.selectedRow = 1;
    s.trainingsStarted = true;
    rig.view->OnTrainingFinished();

    ASSERT_EQ (rig.view->GetDialogCount(), 1);
    EXPECT_EQ (rig.TopTitle(), "TRAINING COMPLETE!");
    EXPECT_EQ (rig.TopWidth(), 420);
    EXPECT_EQ (rig.TopText(), "Every capture trained. Download them on the Save / Upload tab.");
    // Activity 1 goes with an existing pack, as in the test that starts from pack 77.
    EXPECT_EQ (s.activity, 1);
    EXPECT_EQ (s.existingToneId, 500);
    EXPECT_EQ (s.loadedTitle, "Brand X 50");
    EXPECT_EQ (s.loadedGear, s.PackGear());
    // The saved copies take the current title, description, tags and visibility. DetailsChanged,
    // checked further down, has to come out false after this.
    EXPECT_EQ (s.savedTitle, "Brand X 50");
    EXPECT_EQ (s.savedDescription, "Words");
    EXPECT_EQ (s.savedTags, juce::StringArray ("clean"));
    EXPECT_TRUE (s.savedIsPublic);
    EXPECT_TRUE (s.titleSet);
    EXPECT_FALSE (s.makesEdited);
    EXPECT_TRUE (s.tonesToLink.empty());
    EXPECT_TRUE (s.trainedMovedToPack);
    EXPECT_FALSE (s.trainingsStarted);
    EXPECT_FALSE (rig.view->GetNewPackDraft().valid);
    ASSERT_EQ (s.existing.size(), 2u);
    // Training 901 less 200: the pack's entry carries the model id, not the training id.
    EXPECT_EQ (s.existing[0].modelId, 701);
    EXPECT_EQ (s.existing[0].name, "One");
    EXPECT_EQ (s.existing[0].modelUrl, "https://models.invalid/701.nam");
    EXPECT_DOUBLE_EQ (s.existing[0].esr, 0.0123);
    EXPECT_EQ (s.existing[1].name, "Two");
    EXPECT_DOUBLE_EQ (s.existing[1].esr, -1.0);
    EXPECT_TRUE (s.existing[1].newName.isEmpty());
    EXPECT_FALSE (s.existing[1].removed);
    EXPECT_TRUE (s.captures.empty());
    // The selection was on row 1, which no longer exists once the list is empty.
    EXPECT_EQ (s.selectedRow, 0);
    // Nothing to save now: the pack as it stands is what TONE3000 has.
    EXPECT_FALSE (s.DetailsChanged());

    auto& confetti = rig.view->GetConfetti();
    EXPECT_TRUE (confetti.isVisible());
    EXPECT_EQ (confetti.GetParticles().size(), 160u);
    EXPECT_TRUE (confetti.IsAnimating());
    // Over the notice that opened just before it.
    EXPECT_GT (rig.view->getIndexOfChildComponent (&confetti), rig.view->getIndexOfChildComponent (rig.Top()));
}

TEST (NamCaptureViewTraining, OnTheSaveUploadTabTheNoticePointsBelowAndTheCaptureTabKeepsItsTick)
{
    // Issue 116: the notice sent the user to the tab they were on, and the Capture tab lost
    // its tick once the trained rows moved into the pack.
    CaptureTrainingRig rig;
    auto& s = rig.Session();
    s.make = "Brand X";
    s.model = "50";
    s.createdToneId = 500;
    s.captures = { TrainedRow ("One", 901, 0.0123) };
    s.trainingsStarted = true;
    // The tab has to be showing before the trainings finish, since the notice picks its wording by
    // the tab in front at that moment.
    rig.view->ShowTab (NamCaptureView::SAVE_UPLOAD);
    rig.view->OnTrainingFinished();
    EXPECT_EQ (rig.TopTitle(), "TRAINING COMPLETE!");
    EXPECT_EQ (rig.TopText(), "Every capture trained. Download them from the list below.");
    EXPECT_TRUE (s.captures.empty());
    // The list of captures is empty by now, so the tick cannot rest on the rows alone.
    EXPECT_TRUE (rig.view->GetTabButton (NamCaptureView::CAPTURE).done);
}

TEST (NamCaptureViewTraining, TrainedRowsJoinAnExistingPacksCapturesAfterTheOthers)
{
    CaptureTrainingRig rig;
    auto& s = rig.Session();
    s.activity = 1;
    s.existingToneId = 77;
    s.loadedTitle = "Old";
    s.existing = { { 11, "Kept", "", -1.0, {}, false } };
    // The trained row stands between two that stay, so the test sees that it is taken out of the
    // middle and that the others keep their order.
    s.captures = { FailedRow ("Bad", 902, "clipped"), TrainedRow ("New", 903, 0.3), CaptureTrainingRig::Row (ncu::kNotTrained, "Later") };
    s.selectedRow = 2;
    rig.view->AdoptTrainedCaptures();
    // The pack was an existing one already, so its id and loaded title stay and only its list of
    // captures grows.
    EXPECT_EQ (s.activity, 1);
    EXPECT_EQ (s.existingToneId, 77);
    EXPECT_EQ (s.loadedTitle, "Old");
    ASSERT_EQ (s.existing.size(), 2u);
    EXPECT_EQ (s.existing[0].name, "Kept");
    EXPECT_EQ (s.existing[1].name, "New");
    ASSERT_EQ (s.captures.size(), 2u);
    EXPECT_EQ (s.captures[0].name, "Bad");
    EXPECT_EQ (s.captures[1].name, "Later");
    // Row 2 was "Later". One row before it has left, so the selection goes to 1 and stays on the
    // same capture.
    EXPECT_EQ (s.selectedRow, 1);

    // Nothing trained: nothing moves.
    const auto before = s.existing.size();
    // Reset by hand, so that the last check shows whether this second call sets it again.
    s.trainedMovedToPack = false;
    rig.view->AdoptTrainedCaptures();
    EXPECT_EQ (s.existing.size(), before);
    EXPECT_FALSE (s.trainedMovedToPack);
}

// ---- confetti ------------------------------------------------------------------------

TEST (NamCaptureViewConfetti, CoversTheViewWithoutTakingClicks)
{
    NamCaptureView view;
    auto& confetti = view.GetConfetti();
    EXPECT_EQ (confetti.getBounds(), view.getLocalBounds());
    EXPECT_FALSE (confetti.isVisible());
    EXPECT_FALSE (confetti.IsAnimating());
    // Both start as true, so the false results below must have been written by the call.
    bool clicksSelf = true, clicksChildren = true;
    confetti.getInterceptsMouseClicks (clicksSelf, clicksChildren);
    EXPECT_FALSE (clicksSelf);
    EXPECT_FALSE (clicksChildren);
    // A higher child index is drawn later, so the confetti lies over the page.
    EXPECT_GT (view.getIndexOfChildComponent (&confetti), view.getIndexOfChildComponent (&view.GetSaveUploadPage()));
    view.setSize (900, 700);
    EXPECT_EQ (confetti.getBounds(), juce::Rectangle<int> (0, 0, 900, 700));
}

TEST (NamCaptureViewConfetti, ParticlesStartInTheirRanges)
{
    // Declared before the view and so destroyed after it; the clock is there for as long as the
    // view may ask for the time.
    ManualClock clock;
    NamCaptureView view;
    auto& confetti = view.GetConfetti();
    confetti.Start();
    const auto& particles = confetti.GetParticles();
    ASSERT_EQ (particles.size(), 160u);
    const juce::uint32 colours[] = { 0xffffcc00, 0xff00ccff, 0xff7fd07f, 0xffff6b6b, 0xffffffff, 0xffc9adec };
    std::set<juce::uint32> seen;
    for (const auto& p : particles)
    {
        // The paper starts within 100 pixels to either side of x = 640, all on one line at 0.42 of
        // a height of 932, about y = 391.
        EXPECT_GE (p.x, 640.0f - 100.0f);
        EXPECT_LT (p.x, 640.0f + 100.0f);
        EXPECT_FLOAT_EQ (p.y, 932.0f * 0.42f);
        EXPECT_GE (p.vx, -8.0f);
        EXPECT_LT (p.vx, 8.0f);
        // Up is negative, so all the paper starts upwards. The closed end is at -6 here, as with
        // -6 - 12r for r from 0 up to but not including 1.
        EXPECT_LE (p.vy, -6.0f);
        EXPECT_GT (p.vy, -18.0f);
        EXPECT_GE (p.angle, 0.0f);
        EXPECT_LT (p.angle, 6.28f);
        EXPECT_GE (p.spin, -0.2f);
        EXPECT_LT (p.spin, 0.2f);
        EXPECT_GE (p.width, 6.0f);
        EXPECT_LT (p.width, 12.0f);
        EXPECT_GE (p.height, 3.0f);
        EXPECT_LT (p.height, 7.0f);
        EXPECT_NE (std::find (std::begin (colours), std::end (colours), p.colour), std::end (colours)) << std::hex << p.colour;
        seen.insert (p.colour);
    }
    // 160 picks of six colours: all six appear (the chance of missing one is below 1e-11).
    EXPECT_EQ (seen.size(), 6u);
}

TEST (NamCaptureViewConfetti, FallsForThreeSecondsFadingOverTheLast800)
{
    // Starts at 5000 and not 0, so that a time not measured from Start would give wrong results.
    ManualClock clock (5000);
    NamCaptureView view;
    auto& confetti = view.GetConfetti();
    confetti.Start();
    const auto first = confetti.GetParticles()[0];

    // One 60 Hz frame: gravity and drag once.
    clock.Advance (17);
    confetti.OnFrame();
    // The step is counted in 60 Hz frames: 17 ms are 1.02 frames. The drag is therefore a power of
    // 0.99 and the gravity a multiple of 0.35.
    const double dt = 17.0 / (1000.0 / 60.0);
    auto p = confetti.GetParticles()[0];
    EXPECT_NEAR (p.vx, first.vx * std::pow (0.99, dt), 1e-4);
    EXPECT_NEAR (p.vy, first.vy + 0.35 * dt, 1e-4);
    // Uses the new speed, not the first one: the speeds are updated before the positions.
    EXPECT_NEAR (p.x, first.x + p.vx * dt, 1e-3);
    EXPECT_NEAR (p.y, first.y + p.vy * dt, 1e-3);
    EXPECT_NEAR (p.angle, first.angle + first.spin * dt, 1e-4);

    // A long stall counts as four frames at most.
    const auto before = p;
    // 1000 ms would be 60 frames and add 21 to vy. With the limit of four it adds 1.4, so the
    // paper does not jump after a stall.
    clock.Advance (1000);
    confetti.OnFrame();
    p = confetti.GetParticles()[0];
    EXPECT_NEAR (p.vy, before.vy + 0.35 * 4.0, 1e-4);

    struct AT
    {
        uint32_t ms;
        float alpha;
    };
    // Full until 2200 ms, then (3000 - ms) / 800: 2600 gives 400 / 800 = 0.5 and 2800 gives 0.25.
    // Past the end it stays at 0 and does not go negative.
    for (const auto& at : { AT { 0, 1.0f }, AT { 2200, 1.0f }, AT { 2600, 0.5f }, AT { 2800, 0.25f }, AT { 3000, 0.0f }, AT { 3500, 0.0f } })
        EXPECT_FLOAT_EQ (NamCaptureView::Confetti::AlphaAt (at.ms), at.alpha) << at.ms;

    clock.Set (5000 + 2600);
    EXPECT_FLOAT_EQ (confetti.GetAlpha(), 0.5f);
    confetti.OnFrame();
    EXPECT_TRUE (confetti.isVisible());
    EXPECT_EQ (confetti.GetParticles().size(), 160u);

    // Exactly 3000 ms already counts as the end: the frame hides the component and drops the
    // particles.
    clock.Set (5000 + 3000);
    confetti.OnFrame();
    EXPECT_FALSE (confetti.isVisible());
    EXPECT_TRUE (confetti.GetParticles().empty());
    // The attachment goes on a later turn, not inside its own callback.
    EXPECT_TRUE (confetti.IsAnimating());
    Flush();
    EXPECT_FALSE (confetti.IsAnimating());
}

TEST (NamCaptureViewConfetti, AStartWhileRunningStartsOverOnTheSameFrames)
{
    ManualClock clock;
    NamCaptureView view;
    auto& confetti = view.GetConfetti();
    confetti.Start();
    // Close to the end of the first run, where the alpha is down to 100 / 800 = 0.125.
    clock.Advance (2900);
    confetti.OnFrame();
    confetti.Start();
    EXPECT_FLOAT_EQ (confetti.GetAlpha(), 1.0f);
    // Now 3100 ms after the first start but 200 ms after the second, so a run still timed by the
    // first would end here.
    clock.Advance (200); // past the first start's end
    confetti.OnFrame();
    EXPECT_EQ (confetti.GetParticles().size(), 160u);
    EXPECT_TRUE (confetti.isVisible());

    // A start right after an end keeps the attachment that the end had let go.
    clock.Advance (3000);
    confetti.OnFrame();
    // The release of the attachment is still posted at this point. When the Flush below lets it
    // run, it must find the confetti running again and leave it attached.
    confetti.Start();
    Flush();
    EXPECT_TRUE (confetti.IsAnimating());
    EXPECT_EQ (confetti.GetParticles().size(), 160u);
}

TEST (NamCaptureViewConfetti, PaintsItsParticlesFadedByTheTime)
{
    ManualClock clock;
    NamCaptureView view;
    auto& confetti = view.GetConfetti();
    confetti.Start();
    // A few frames spread the paper out of its starting line.
    for (int i = 0; i < 10; ++i)
    {
        // Ten steps of 17 ms make the 170 ms that are taken off again further down.
        clock.Advance (17);
        confetti.OnFrame();
    }
    // Counts the pixels whose alpha lies from low to high, both ends included.
    const auto countAlpha = [] (const juce::Image& image, int low, int high) {
        int n = 0;
        for (int y = 0; y < image.getHeight(); ++y)
            for (int x = 0; x < image.getWidth(); ++x)
                if (const int a = image.getPixelAt (x, y).getAlpha(); a >= low && a <= high)
                    ++n;
        return n;
    };
    const auto full = lfrender::Render (confetti);
    EXPECT_GT (lfrender::CountPainted (full, full.getBounds()), 1000);
    EXPECT_GT (countAlpha (full, 255, 255), 500);

    // Taking off 170 gives the time of the start, so this is 2600 ms into the run with an alpha of
    // 0.5. Of 255 that is about 127, hence the range from 122 to 133.
    clock.Set (clock.Now() - 170 + 2600);
    const auto half = lfrender::Render (confetti);
    EXPECT_GT (countAlpha (half, 122, 133), 500);
    EXPECT_LT (countAlpha (half, 250, 255), countAlpha (full, 250, 255) / 10);

    // Brings the time to 3000 ms. No frame has run since, so the particles are still there and the
    // image is empty because of the alpha alone.
    clock.Advance (400);
    const auto gone = lfrender::Render (confetti);
    EXPECT_EQ (lfrender::CountPainted (gone, gone.getBounds()), 0);
}

// Pictures of the dialogs and the confetti over the view, for a look at the layout.
TEST (NamCaptureViewTraining, PicturesOfTheDialogs)
{
    // Holds the time still, so the confetti picture is taken at a fixed 300 ms after the start.
    ManualClock clock;
    CaptureTrainingRig rig;
    auto& s = rig.Session();
    s.make = "Brand X";
    s.model = "50";
    s.isPublic = true;
    // Two rows that can be uploaded and one that has no recording yet, for the upload dialog.
    s.captures = { CaptureTrainingRig::Row (ncu::kNotTrained, "Clean"), CaptureTrainingRig::Row (ncu::kNotTrained, "Crunch"),
                   CaptureTrainingRig::Row (ncu::kNotCaptured, "Lead") };
    rig.view->UploadTrain();
    ASSERT_EQ (rig.TopTitle(), "UPLOAD & TRAIN");
    SavePicture (*rig.view, "w3train-upload.png");
    rig.Press ("Cancel");

    s.captures = { FailedRow ("Clean", 902, "inconsistent") };
    juce::StringArray lines;
    // The values run from 0.049 down to 0.020, so the number after "0.0" keeps two digits on every
    // line.
    for (int i = 1; i <= 30; ++i)
        lines.add ("Epoch " + juce::String (i) + ": ESR 0.0" + juce::String (50 - i));
    lines.add (Utf8 ("\xe2\x96\x88\xe2\x96\x88\xe2\x96\x88\xe2\x96\x91\xe2\x96\x91"));
    rig.service.On ("GET /api/v1/trainings/902", 200, TrainingJson (902, "failed", "inconsistent", lines.joinIntoString ("\n")));
    rig.view->ShowTrainingLog (0);
    ASSERT_TRUE (DispatchUntil ([&] { return rig.view->GetDialogCount() == 1; }));
    SavePicture (*rig.view, "w3train-log.png");
    const auto card = rig.Top()->GetCardBounds();
    EXPECT_EQ (card.getWidth(), 640);
    // With 31 lines of log the card must still end within the view.
    EXPECT_LE (card.getBottom(), rig.view->getHeight());
    rig.Press ("Close");

    s.captures = { TrainedRow ("Clean", 901, 0.01) };
    s.createdToneId = 500;
    rig.view->OnTrainingFinished();
    clock.Advance (300);
    // The 300 ms count as four frames at most, so the paper is still near its start, and at full
    // alpha.
    rig.view->GetConfetti().OnFrame();
    SavePicture (*rig.view, "w3train-confetti.png");
    const auto image = lfrender::Render (*rig.view);
    // Confetti over the notice: some paper of the six colours lies inside the card.
    const auto notice = rig.Top()->GetCardBounds();
    int paper = 0;
    // Counts four of the six colours, each within a tolerance of 8, in the card's bounds grown by
    // 200 pixels on every side.
    for (const juce::uint32 colour : { 0xffffcc00u, 0xff00ccffu, 0xffff6b6bu, 0xffc9adecu })
        paper += lfrender::CountNear (image, notice.expanded (200), juce::Colour (colour), 8);
    EXPECT_GT (paper, 50);
}
