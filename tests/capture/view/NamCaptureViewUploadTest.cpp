// Upload & Train on the capture view: what each session's press says, what confirming does,
// the uploader's answers and the notice of trainings running elsewhere.
#include "support/CaptureTrainingRig.h"

#include "capture/view/Confetti.h"
#include "support/SharedData.h"
#include "support/UploaderPeerFixture.h"

namespace
{
using Reply = LoopbackHttpServer::Reply;

// The plain const char* constructor of juce::String is meant for ASCII. Literals holding bytes
// such as \xe2\x80\x99, one right single quote in UTF-8, go through CharPointer_UTF8 instead,
// which decodes the three bytes into one character.
juce::String Utf8 (const char* text) { return juce::String (juce::CharPointer_UTF8 (text)); }

// Takes the place of %L in the expected texts. It begins with a space because %L directly follows
// a full stop there, and it holds raw UTF-8 bytes, so it must pass through Utf8 too before it is
// inserted.
const char* const kLockedIn = " Once training starts, these recordings can\xe2\x80\x99t be replaced. Their names can still be "
                              "changed and are sent with the next Upload & Train / Save.";

/** A new pack "Brand X 50" of that many Not Trained and Not captured rows. */
void NewPack (ncu::SESSION& s, int recorded, int unrecorded)
{
    // No title is set here. The texts expected below name the pack "Brand X 50", make and model
    // joined by a space, which holds as long as a test leaves titleSet alone.
    s.make = "Brand X";
    s.model = "50";
    s.captures.clear();
    // Recorded rows come first, so tests can address them by index: 3 recorded and 2 unrecorded
    // give R0, R1, R2, U0, U1.
    for (int i = 0; i < recorded; ++i)
        s.captures.push_back (CaptureTrainingRig::Row (ncu::kNotTrained, "R" + juce::String (i)));
    for (int i = 0; i < unrecorded; ++i)
        s.captures.push_back (CaptureTrainingRig::Row (ncu::kNotCaptured, "U" + juce::String (i)));
}

/** The same rows on the loaded pack 77 "Old Pack", saved as it is now. */
void ExistingPack (ncu::SESSION& s, int recorded, int unrecorded, bool savedPublic)
{
    NewPack (s, recorded, unrecorded);
    // Activity 1 is the choice of an existing pack. It needs existingToneId with it: a case below
    // sets the activity alone and gets the notice asking the user to choose a pack.
    s.activity = 1;
    s.existingToneId = 77;
    s.loadedTitle = "Old Pack";
    s.title = "Old Pack";
    s.titleSet = true;
    // Both flags start equal, so visibility is no pending change. A case that sets isPublic
    // afterwards differs from savedIsPublic and brings in the sentence about the pack becoming
    // Public.
    s.isPublic = s.savedIsPublic = savedPublic;
    // The model ids matter to the save test: marking the second entry as removed must lead to a
    // DELETE for model 12.
    s.existing = { { 11, "Kept A", "", -1.0, {}, false }, { 12, "Kept B", "", -1.0, {}, false } };
    // The saved copies are taken last, from the details the session itself reports, so that
    // nothing counts as edited yet. Fields set after this snapshot would show up as "updates the
    // Tone Pack's details" in the dialog.
    const auto details = s.GetPackDetails();
    s.savedTitle = details.title;
    s.savedDescription = details.description;
    s.savedMakes = details.makes;
    s.savedTags = details.tags;
    s.savedLinks = details.links;
}

// The total says 2 whatever the items are. The case with one listed training still expects the
// singular wording, so the notice has to go by the entries in data.
std::string TrainingsPage (const std::string& items)
{
    return "{\"page\": 1, \"page_size\": 25, \"total\": 2, \"total_pages\": 1, \"data\": [" + items + "]}";
}

// The name is pasted into the JSON unescaped, so it must hold no quote or backslash. The model
// gets the id after the training's: training 17 carries model 18.
std::string RunningTraining (int id, const std::string& name)
{
    return "{\"id\": " + std::to_string (id) + ", \"tone_id\": 9, \"model\": {\"id\": " + std::to_string (id + 1)
         + ", \"name\": \"" + name + "\"}, \"status\": \"running\"}";
}
} // namespace

// Every branch of the press, with the whole text of what it shows.
TEST (NamCaptureViewUpload, EachSessionGetsItsOwnDialogAndText)
{
    // A case prepares the session through make, and the dialog that one press opens is then
    // compared in full. The texts that announce a training carry %L; plain saves and notices do
    // not, since they lock no recordings.
    struct CASE
    {
        const char* name;
        std::function<void (ncu::SESSION&)> make;
        const char* title;
        const char* button; // the confirm label, or "OK" for a notice
        const char* text;
        int width;
    };
    // Some literals are split after \x9c because a hex escape takes in every hex digit that
    // follows: the B of Brand would become part of the escape, while the O of Old ends it. A \x02
    // marks the next character as literal text for the dialog's markup. Cases that leave maxEpochs
    // alone expect 400 epochs.
    const CASE cases[] = {
        { "new private pack, one capture at 200 epochs",
          [] (ncu::SESSION& s) { NewPack (s, 1, 0); s.maxEpochs = 200; }, "UPLOAD & TRAIN", "Upload & Train",
          "This creates the Tone Pack \xe2\x80\x9c" "Brand X 50\xe2\x80\x9d on TONE3000 as Private and starts training 1 capture at "
          "200 epochs.%L The Tone Pack\xe2\x80\x99s details can still be edited on TONE3000 later.", 500 },
        { "new public pack, three recorded and two not",
          [] (ncu::SESSION& s) { NewPack (s, 3, 2); s.isPublic = true; }, "UPLOAD & TRAIN", "Upload & Train",
          "This creates the Tone Pack \xe2\x80\x9c" "Brand X 50\xe2\x80\x9d on TONE3000 as Public and starts training 3 captures at "
          "400 epochs.%L The Tone Pack\xe2\x80\x99s details can still be edited on TONE3000 later. Your followers are notified "
          "when it\xe2\x80\x99s published. 2 captures that haven\xe2\x80\x99t been recorded will be removed.", 500 },
        { "one capture added to an existing pack with a rename",
          [] (ncu::SESSION& s) { ExistingPack (s, 1, 0, false); s.existing[0].newName = "Renamed"; },
          "UPLOAD & TRAIN / SAVE CHANGES", "Upload & Train / Save Changes",
          "This adds 1 capture to the Tone Pack \xe2\x80\x9cOld Pack\xe2\x80\x9d on TONE3000 and starts training it at 400 epochs. "
          "It also renames 1 existing capture.%L", 500 },
        { "two added to an existing pack made Public, one unrecorded",
          [] (ncu::SESSION& s) { ExistingPack (s, 2, 1, false); s.isPublic = true; },
          "UPLOAD & TRAIN / SAVE CHANGES", "Upload & Train / Save Changes",
          "This adds 2 captures to the Tone Pack \xe2\x80\x9cOld Pack\xe2\x80\x9d on TONE3000 and starts training them at 400 epochs. "
          "It also updates the Tone Pack\xe2\x80\x99s details. The Tone Pack becomes Public, and your followers are notified.%L "
          "1 capture that hasn\xe2\x80\x99t been recorded will be removed.", 500 },
        { "an existing pack that was Public already",
          [] (ncu::SESSION& s) { ExistingPack (s, 2, 0, true); }, "UPLOAD & TRAIN", "Upload & Train",
          "This adds 2 captures to the Tone Pack \xe2\x80\x9cOld Pack\xe2\x80\x9d on TONE3000 and starts training them at 400 epochs.%L",
          500 },
        { "a pack created earlier in the session, now Public",
          [] (ncu::SESSION& s) { NewPack (s, 1, 0); s.createdToneId = 500; s.isPublic = true; s.maxEpochs = 200; },
          "UPLOAD & TRAIN", "Upload & Train",
          "This adds 1 capture to the Tone Pack \xe2\x80\x9c" "Brand X 50\xe2\x80\x9d on TONE3000 and starts training it at 200 epochs.%L",
          500 },
        { "a title with markup characters shows them",
          [] (ncu::SESSION& s) { NewPack (s, 1, 0); s.title = "*X* {y}"; s.titleSet = true; }, "UPLOAD & TRAIN",
          "Upload & Train",
          "This creates the Tone Pack \xe2\x80\x9c\x02*X\x02* \x02{y\x02}\xe2\x80\x9d on TONE3000 as Private and starts training 1 capture at "
          "400 epochs.%L The Tone Pack\xe2\x80\x99s details can still be edited on TONE3000 later.", 500 },
        { "three changes and nothing new",
          [] (ncu::SESSION& s) {
              // Without any capture rows the press can only save. The rename, the removal and the
              // new description are three separate changes, which the text joins with a comma and
              // a final "and".
              ExistingPack (s, 0, 0, false);
              s.existing[0].newName = "Renamed";
              s.existing[1].removed = true;
              // Differs from the savedDescription that ExistingPack stored, which is what makes
              // the details count as updated.
              s.description = "New words";
          },
          "SAVE CHANGES", "Save Changes",
          "In the Tone Pack \xe2\x80\x9cOld Pack\xe2\x80\x9d on TONE3000, this renames 1 existing capture, permanently removes "
          "1 existing capture and updates the Tone Pack\xe2\x80\x99s details.", 500 },
        { "two changes, made Public, one unrecorded",
          [] (ncu::SESSION& s) {
              // The unrecorded row does not block the press here, because the pack has changes to
              // save; the text announces that the row will go. With the same row and no changes, a
              // later case expects "Nothing to upload or save."
              ExistingPack (s, 0, 1, false);
              s.existing[0].newName = "Renamed";
              // The visibility alone counts as a change of the details, so the text names both the
              // update and its effect on followers.
              s.isPublic = true;
          },
          "SAVE CHANGES", "Save Changes",
          "In the Tone Pack \xe2\x80\x9cOld Pack\xe2\x80\x9d on TONE3000, this renames 1 existing capture and updates the Tone "
          "Pack\xe2\x80\x99s details. The Tone Pack becomes Public, and your followers are notified. 1 capture that "
          "hasn\xe2\x80\x99t been recorded will be removed.", 500 },
        { "a new pack with one row still to record",
          [] (ncu::SESSION& s) { NewPack (s, 0, 1); }, "UPLOAD & TRAIN", "OK",
          "1 capture still needs recording before Upload & Train.", 500 },
        { "a pack created in the session with two rows to record",
          [] (ncu::SESSION& s) { NewPack (s, 0, 2); s.createdToneId = 500; }, "UPLOAD & TRAIN", "OK",
          "2 captures still need recording before Upload & Train.", 500 },
        { "a loaded pack with a row to record and no changes",
          [] (ncu::SESSION& s) { ExistingPack (s, 0, 1, false); }, "UPLOAD & TRAIN", "OK",
          "Nothing to upload or save.", 500 },
        { "Existing Tone Pack chosen but none loaded",
          [] (ncu::SESSION& s) { NewPack (s, 1, 0); s.activity = 1; }, "UPLOAD & TRAIN", "OK",
          "Choose the existing Tone Pack to add captures to on the Setup tab, or select New Tone Pack.", 500 },
        { "two rows of one name",
          [] (ncu::SESSION& s) { NewPack (s, 2, 0); s.captures[1].name = "r0 "; }, "UPLOAD & TRAIN", "OK",
          "Two captures have the same name. Give each capture a different name first.", 500 },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        // A fresh rig for each case keeps the dialogs and session edits of one case out of the
        // next, which the dialog count of exactly 1 relies on.
        CaptureTrainingRig rig;
        c.make (rig.Session());
        const auto before = rig.Session().captures.size();
        rig.view->UploadTrain();
        ASSERT_EQ (rig.view->GetDialogCount(), 1);
        EXPECT_EQ (rig.TopTitle(), c.title);
        // The placeholder is filled in after decoding, so both parts of the expected text are
        // proper Unicode strings when they meet the dialog's.
        EXPECT_EQ (rig.TopText(), Utf8 (c.text).replace ("%L", Utf8 (kLockedIn)));
        EXPECT_EQ (rig.TopWidth(), c.width);
        // The first button is Cancel in a confirmation and OK in a notice, so pressing buttons[0]
        // below dismisses either kind without confirming. After that the row count must be
        // unchanged and the uploader idle, even where the text announced removals.
        const auto buttons = rig.TopButtons();
        if (juce::String (c.button) == "OK")
            EXPECT_EQ (buttons, juce::StringArray ("OK"));
        else
            EXPECT_EQ (buttons, juce::StringArray ("Cancel", c.button));
        // Nothing changes before the user confirms.
        ASSERT_TRUE (rig.Press (buttons[0]));
        EXPECT_EQ (rig.Session().captures.size(), before);
        EXPECT_FALSE (rig.view->GetUploader().busy);
    }
}

// Complements the markup case of the table: that one compares the text with its \x02 escapes,
// while TopShown gives what the reader sees, where the escapes are gone and the asterisks and
// braces remain.
TEST (NamCaptureViewUpload, AMarkupTitleShowsLiterally)
{
    CaptureTrainingRig rig;
    NewPack (rig.Session(), 1, 0);
    rig.Session().title = "*X* {y}";
    rig.Session().titleSet = true;
    rig.view->UploadTrain();
    EXPECT_TRUE (rig.TopShown().startsWith (Utf8 ("This creates the Tone Pack \xe2\x80\x9c*X* {y}\xe2\x80\x9d on TONE3000")))
        << rig.TopShown();
}

TEST (NamCaptureViewUpload, SignInComesFirst)
{
    CaptureTrainingRig rig (false);
    NewPack (rig.Session(), 1, 0);
    // Two obstacles at once fix their order: signed in, this session would get the notice to
    // choose a pack, but here the sign-in dialog has to win.
    rig.Session().activity = 1; // no pack chosen either
    ASSERT_FALSE (rig.view->IsSignedIn());
    rig.view->UploadTrain();
    ASSERT_EQ (rig.view->GetDialogCount(), 1);
    EXPECT_EQ (rig.TopTitle(), "SIGN IN");
    EXPECT_EQ (rig.TopText(), "You must be signed in to TONE3000 to Upload & Train.");
    EXPECT_EQ (rig.TopButtons(), juce::StringArray ("Cancel", "Sign in"));
    ASSERT_TRUE (rig.Press ("Sign in"));
    EXPECT_EQ (rig.view->GetDialogCount(), 0);
    EXPECT_TRUE (rig.client.server.Requests().empty());
}

// Confirming drops the rows never recorded, keeps the selection on a row that is left and
// sends the rest: uploads, the pack and one training each.
TEST (NamCaptureViewUpload, ConfirmingDropsUnrecordedRowsAndStartsTheUploader)
{
    CaptureTrainingRig rig;
    auto& s = rig.Session();
    NewPack (s, 3, 0);
    s.isPublic = true;
    // The rows are now R0, gap, R1, R2, end: one unrecorded row in the middle and one last, so the
    // removal has to cope with both places.
    s.captures.insert (s.captures.begin() + 1, CaptureTrainingRig::Row (ncu::kNotCaptured, "gap"));
    s.captures.push_back (CaptureTrainingRig::Row (ncu::kNotCaptured, "end"));
    // Selects "end", which is about to be dropped. Three rows remain, so the selection has to move
    // from 4 to the last valid index, 2.
    s.selectedRow = 4;
    rig.view->UploadTrain();
    ASSERT_TRUE (rig.TopText().endsWith (Utf8 (" 2 captures that haven\xe2\x80\x99t been recorded will be removed.")));
    ASSERT_TRUE (rig.Press ("Upload & Train"));

    ASSERT_EQ (s.captures.size(), 3u);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ (s.captures[(size_t) i].name, "R" + juce::String (i));
    EXPECT_EQ (s.selectedRow, 2);
    // The uploader is already busy when the press returns, before any message is dispatched. The
    // rest of its work needs the message loop, which DispatchUntil runs until the busy flag falls.
    EXPECT_TRUE (rig.view->GetUploader().busy);
    ASSERT_TRUE (DispatchUntil ([&] { return ! rig.view->GetUploader().busy; }));

    // A started training is not announced by a dialog. If one is open here it is most likely an
    // error, so its text is printed with the failure.
    EXPECT_EQ (rig.view->GetDialogCount(), 0) << rig.TopText();
    EXPECT_EQ (rig.service.SentUnder ("PUT", "/put/").size(), 3u);
    ASSERT_EQ (rig.service.Sent ("POST", "/api/v1/tones").size(), 1u);
    const auto tone = UploaderRig::Json (rig.service.Sent ("POST", "/api/v1/tones")[0].body);
    EXPECT_EQ (tone["title"].toString(), "Brand X 50");
    // The three captures share a single request and appear as entries of its outputs, in row
    // order, so index 2 must be R2.
    const auto trainings = rig.service.Sent ("POST", "/api/v1/trainings");
    ASSERT_EQ (trainings.size(), 1u);
    const auto outputs = UploaderRig::Json (trainings[0].body)["outputs"];
    ASSERT_EQ (outputs.size(), 3);
    EXPECT_EQ (outputs[2]["name"].toString(), "R2");
    // A missing property converts to false as well, so this accepts a request that leaves "test"
    // out.
    EXPECT_FALSE ((bool) UploaderRig::Json (trainings[0].body)["test"]);
    for (const auto& row : s.captures)
        EXPECT_EQ (row.status, ncu::kTraining);
}

TEST (NamCaptureViewUpload, DroppingEveryRowLeavesTheSelectionAtZero)
{
    CaptureTrainingRig rig;
    NewPack (rig.Session(), 0, 2);
    rig.Session().selectedRow = 1;
    // Called directly, without a press, because a pack with nothing recorded only gets a notice
    // and would never reach the removal. With no rows left, clamping to the last index would give
    // -1; the selection must be 0 instead.
    rig.view->DropUnrecordedRows();
    EXPECT_TRUE (rig.Session().captures.empty());
    EXPECT_EQ (rig.Session().selectedRow, 0);
    EXPECT_EQ (rig.view->RemovalNotice(), "");
}

// Issue 99: the uploader's texts, and TONE3000's inside them, reach the markup escaped.
TEST (NamCaptureViewUpload, UploaderErrorsShowTheirTextLiterally)
{
    CaptureTrainingRig rig;
    NewPack (rig.Session(), 1, 0);
    // The refusal arrives after the confirmation has closed, so the dialog awaited below is the
    // error. Its message holds asterisks, braces and brackets that the markup could otherwise
    // interpret.
    rig.service.On ("POST /api/v1/tones", 422, "{\"error\": \"Title *bad* {x} [y]\"}");
    rig.view->UploadTrain();
    ASSERT_TRUE (rig.Press ("Upload & Train"));
    ASSERT_TRUE (DispatchUntil ([&] { return rig.view->GetDialogCount() == 1; }));
    EXPECT_EQ (rig.TopTitle(), "UPLOAD & TRAIN");
    EXPECT_EQ (rig.TopWidth(), 500);
    EXPECT_TRUE (rig.TopShown().contains ("Title *bad* {x} [y]")) << rig.TopShown();

    rig.Press ("OK");
    // Hands over raw text without the uploader, which shows that the escaping happens on the
    // view's side of this call.
    rig.view->OnUploadError ("Raw *text* {z}");
    EXPECT_EQ (rig.TopShown(), "Raw *text* {z}");
}

TEST (NamCaptureViewUpload, SavedChangesRefreshAndNameThePack)
{
    CaptureTrainingRig rig;
    ExistingPack (rig.Session(), 0, 0, false);
    rig.Session().existing[1].removed = true;
    // The three titles change together. If savedTitle kept its old value, the new title would
    // count as an edit of the details and the removal would no longer be the only change to save.
    rig.Session().loadedTitle = rig.Session().title = rig.Session().savedTitle = "Old *Pack*";
    rig.view->UploadTrain();
    ASSERT_EQ (rig.TopTitle(), "SAVE CHANGES");
    ASSERT_TRUE (rig.Press ("Save Changes"));
    ASSERT_TRUE (DispatchUntil ([&] { return rig.view->GetDialogCount() == 1; }));
    EXPECT_EQ (rig.TopTitle(), "CHANGES SAVED");
    EXPECT_EQ (rig.TopWidth(), 420);
    EXPECT_EQ (rig.TopShown(), "The changes to Tone Pack Old *Pack* were saved on TONE3000.");
    EXPECT_EQ (rig.service.Sent ("DELETE", "/api/v1/models/12").size(), 1u);
    // The session's own busy flag must be down by the time the result dialog is open.
    EXPECT_FALSE (rig.Session().uploaderBusy);
}

TEST (NamCaptureViewUpload, RunningTrainingsAreToldOncePerView)
{
    struct CASE
    {
        std::string listed;
        const char* text; // empty: no notice
    };
    const CASE cases[] = {
        { RunningTraining (17, "Elsewhere"),
          "A capture is still training on TONE3000:\n\nElsewhere\n\nWhen training finishes, it will be in Your Captures, "
          "ready to install." },
        { RunningTraining (17, "One *bold*") + ", " + RunningTraining (18, "Two {x}"),
          "2 captures are still training on TONE3000:\n\nOne \x02*bold\x02*\nTwo \x02{x\x02}\n\nWhen training finishes, they "
          "will be in Your Captures, ready to install." },
        { "", "" },
    };
    for (const auto& c : cases)
    {
        // The limit of one question belongs to the view: every case builds a new rig, and its new
        // view asks the service again.
        CaptureTrainingRig rig;
        rig.service.On ("GET /api/v1/trainings", 200, TrainingsPage (c.listed));
        rig.view->CheckRunningTrainings();
        ASSERT_TRUE (DispatchUntil ([&] { return rig.service.Sent ("GET", "/api/v1/trainings").size() == 1; }));
        if (juce::String (c.text).isEmpty())
        {
            // A dialog that must not appear cannot be waited for. A message is posted instead, and
            // once it has run, whatever was queued before it has been handled too.
            bool flushed = false;
            juce::MessageManager::callAsync ([&] { flushed = true; });
            ASSERT_TRUE (DispatchUntil ([&] { return flushed; }));
            EXPECT_EQ (rig.view->GetDialogCount(), 0);
            continue;
        }
        ASSERT_TRUE (DispatchUntil ([&] { return rig.view->GetDialogCount() == 1; }));
        EXPECT_EQ (rig.TopTitle(), "TRAINING ON TONE3000");
        EXPECT_EQ (rig.TopText(), c.text);
        EXPECT_EQ (rig.TopWidth(), 500);

        // Signing out and in again asks no more.
        rig.Press ("OK");
        // UpdateAccount follows both the sign-out and the sign-in, so the view sees each change of
        // account. The explicit check after that must still send nothing, which leaves the request
        // count at 1.
        rig.client.client->signOut();
        rig.view->UpdateAccount();
        rig.client.SignIn (3600000);
        rig.view->UpdateAccount();
        rig.view->CheckRunningTrainings();
        bool flushed = false;
        juce::MessageManager::callAsync ([&] { flushed = true; });
        ASSERT_TRUE (DispatchUntil ([&] { return flushed; }));
        EXPECT_EQ (rig.service.Sent ("GET", "/api/v1/trainings").size(), 1u);
        EXPECT_EQ (rig.view->GetDialogCount(), 0);
    }
}

// From the press to the trained pack: the stand-in trains both captures and serves A2.nam
// as their model.
TEST (NamCaptureViewUpload, TrainedToTheEndTheNewPackBecomesTheExistingOne)
{
    const auto a2 = SharedDataFile ("nam/A2.nam");
    RW_SKIP_WITHOUT_SHARED_FILE (a2);
    juce::MemoryBlock model;
    ASSERT_TRUE (a2.loadFileAsData (model));
    CaptureTrainingRig rig;
    auto& s = rig.Session();
    // The third row, U0, was never recorded and goes when the press is confirmed, so two captures
    // are trained.
    NewPack (s, 2, 1);
    s.maxEpochs = 200;
    rig.view->UploadTrain();
    ASSERT_TRUE (rig.Press ("Upload & Train"));
    ASSERT_TRUE (DispatchUntil ([&] { return ! rig.view->GetUploader().busy; }));
    ASSERT_EQ (s.captures.size(), 2u);
    ASSERT_EQ (s.captures[0].trainingId, 900);
    ASSERT_EQ (s.captures[1].trainingId, 901);
    EXPECT_EQ ((int) UploaderRig::Json (rig.service.Sent ("POST", "/api/v1/trainings")[0].body)["max_epochs"], 200);

    const auto url = rig.client.server.Url().toStdString() + "/files/A2.nam";
    // Each reply reports a finished training and derives its model id by subtracting 200: training
    // 900 has model 700 and 901 has 701. Both models point to the same file.
    for (const int id : { 900, 901 })
        rig.service.On ("GET /api/v1/trainings/" + std::to_string (id), 200,
                        "{\"id\": " + std::to_string (id) + ", \"status\": \"succeeded\", \"epochs\": 200, \"max_epochs\": 200, "
                        "\"model\": {\"id\": " + std::to_string (id - 200) + ", \"model_url\": \"" + url + "\"}}");
    // The bytes are captured by value, so the handler owns its copy. The string is built with an
    // explicit size, so a zero byte in the file would not cut it short.
    rig.service.On ("GET /files/A2.nam", [model] (const auto&) {
        return Reply::Json (200, std::string (static_cast<const char*> (model.getData()), model.getSize()));
    });
    // Asks for the training states now that the replies are in place; the dispatch loop then
    // carries the answers and downloads through to the closing dialog.
    rig.view->GetUploader().Poll();
    ASSERT_TRUE (DispatchUntil ([&] { return rig.view->GetDialogCount() == 1; }));
    EXPECT_EQ (rig.TopTitle(), "TRAINING COMPLETE!");
    EXPECT_TRUE (rig.view->GetConfetti().isVisible());
    // The finished captures have moved from the rows to the existing entries, and the session now
    // works on the pack it created, tone 500, as if that pack had been loaded.
    EXPECT_TRUE (s.captures.empty());
    EXPECT_EQ (s.activity, 1);
    EXPECT_EQ (s.existingToneId, 500);
    EXPECT_EQ (s.loadedTitle, "Brand X 50");
    ASSERT_EQ (s.existing.size(), 2u);
    EXPECT_EQ (s.existing[0].name, "R0");
    EXPECT_EQ (s.existing[1].name, "R1");
    EXPECT_EQ (s.existing[0].modelId, 700);
    EXPECT_EQ (s.existing[1].modelUrl, juce::String (url));

    // Nothing more to send: the same press now says so.
    rig.Press ("OK");
    // With no rows left, this text also proves that the new pack's details count as saved.
    // Otherwise the press would offer to save changes.
    rig.view->UploadTrain();
    EXPECT_EQ (rig.TopText(), "Nothing to upload or save.");
}

namespace
{
// Adds nothing to the fixture. TEST_F takes the suite name from the class, so the subclass gives
// these tests a suite of their own.
class NamCaptureViewOnPeer : public UploaderOnPeer
{
};
} // namespace

// The confirmed press on the view reaches the real storage: each kept recording lands in the
// peer's s3rver as encoded, the pack and its trainings on the stand-in.
TEST_F (NamCaptureViewOnPeer, UploadAndTrainPutsTheRecordingsIntoTheStorage)
{
    const auto token = PeerToken();
    ASSERT_TRUE (token.isNotEmpty());
    CaptureTrainingRig rig;
    // Has to be in place before the press, since the uploads start as soon as it is confirmed.
    ForwardUploadsToPeer (rig.service, token);
    auto& s = rig.Session();
    NewPack (s, 2, 1);
    // Halves the second recording, so that two rows made from the same samples would still differ
    // and a swapped upload would fail the comparison below.
    s.captures[1].recording->applyGain (0.5f);
    rig.view->UploadTrain();
    ASSERT_TRUE (rig.Press ("Upload & Train"));
    ASSERT_TRUE (DispatchUntil ([&] { return ! rig.view->GetUploader().busy; }, 60000));
    ASSERT_EQ (rig.view->GetDialogCount(), 0) << rig.TopText();

    EXPECT_EQ (rig.service.Sent ("POST", "/api/v1/tones").size(), 1u);
    const auto trainings = rig.service.Sent ("POST", "/api/v1/trainings");
    ASSERT_EQ (trainings.size(), 1u);
    const auto outputs = UploaderRig::Json (trainings[0].body)["outputs"];
    ASSERT_EQ (outputs.size(), 2);
    for (int row = 0; row < 2; ++row)
    {
        // The recording is encoded again here with ncu::EncodeRecordingWav and compared byte for
        // byte with what the storage holds under the upload id of the same row. EXPECT_TRUE around
        // == keeps a failure from printing the binary contents; the row number is printed instead.
        juce::MemoryBlock wav;
        ASSERT_TRUE (ncu::EncodeRecordingWav (*s.captures[(size_t) row].recording, wav));
        EXPECT_TRUE (Stored (outputs[row]["upload_id"].toString()) == std::string (static_cast<const char*> (wav.getData()), wav.getSize()))
            << row;
    }
    EXPECT_GE (CountOf (PeerLog (*peer), "uploads"), 1);
    EXPECT_EQ (s.captures[0].status, ncu::kTraining);
    EXPECT_EQ (s.captures[1].status, ncu::kTraining);
}
