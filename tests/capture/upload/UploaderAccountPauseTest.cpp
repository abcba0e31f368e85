/*
 * Checks that the uploader leaves the account alone while somebody else is signed in, and carries
 * on when the owner returns. SetForeignAccount switches the pause on and off; polls, a job,
 * background uploads and deletions are each asked for during it. To prove that nothing was sent, a
 * test makes a round trip with another request first and then looks at what the scripted service
 * received. After the pause ends, the same service shows the work going out.
 */
#include "support/UploaderRig.h"

namespace
{
// Puts the session in the state after a training has started, with one row. The model id follows
// from the training id: 901 gives 701, the id the scripted answer below carries.
void TrainingRow (UploaderRig& rig, int id)
{
    rig.session.captures.clear();
    ncu::SESSION::CAPTURE row;
    row.status = ncu::kTraining;
    row.trainingId = id;
    row.modelId = id - 200;
    rig.session.captures.push_back (row);
    rig.session.trainingsStarted = true;
}

/** Every request the client sent before this round trip has been answered or is on its way. */
void RoundTrip (UploaderRig& rig)
{
    // Without this, an empty list of requests could just mean that a wrongly sent one had not
    // arrived yet.
    auto [slot, callback] = T3kClientRig::Slot<t3k::User>();
    rig.client.client->getUser (callback);
    ASSERT_TRUE (T3kClientRig::Await (slot));
}
} // namespace

// Another account would answer 404 for the session's training and turn its row "gone".
TEST (UploaderPause, AnotherAccountsSignInHoldsThePollsUntilTheOwnerIsBack)
{
    UploaderRig rig;
    TrainingRow (rig, 901);
    // If a poll slipped through the pause, this answer would change the row's status, so the check
    // on kTraining below would catch it too.
    rig.service.On ("GET /api/v1/trainings/901", 404, "{\"error\": \"not found\"}");
    rig.uploader->SetForeignAccount (true);
    EXPECT_TRUE (rig.uploader->IsPaused());
    rig.uploader->Poll();
    EXPECT_FALSE (rig.uploader->IsPolling());
    RoundTrip (rig);
    EXPECT_TRUE (rig.service.Sent ("GET", "/api/v1/trainings/901").empty());
    EXPECT_EQ (rig.session.captures[0].status, ncu::kTraining);

    // Must replace the 404 before the pause ends, because lifting it starts a poll at once,
    // without another call to Poll.
    rig.service.On ("GET /api/v1/trainings/901", 200,
                    "{\"id\": 901, \"model\": {\"id\": 701, \"name\": \"A\"}, \"status\": \"running\", \"status_text\": \"Epoch 3\"}");
    rig.uploader->SetForeignAccount (false);
    EXPECT_TRUE (rig.uploader->IsPolling());
    ASSERT_TRUE (DispatchUntil ([&] { return ! rig.uploader->IsPolling(); }));
    // One request in all: the poll asked for during the pause has not been added to the one sent
    // on return.
    EXPECT_EQ (rig.service.Sent ("GET", "/api/v1/trainings/901").size(), 1u);
    EXPECT_EQ (rig.session.captures[0].status, ncu::kTraining);
    EXPECT_EQ (rig.session.captures[0].statusText, "Epoch 3");
}

// A job asked for under another account waits before its first request to the account and
// runs to its trainings once the owner is back.
TEST (UploaderPause, AJobWaitsForTheOwnerBeforeTalkingToTheAccount)
{
    UploaderRig rig;
    rig.session.make = "Brand X";
    rig.session.model = "50";
    rig.AddRecordedRow();
    rig.uploader->SetForeignAccount (true);
    rig.uploader->Start (false);
    // The job counts as running although it is held, so busy stays true through the whole pause.
    EXPECT_TRUE (rig.uploader->busy);
    RoundTrip (rig);
    EXPECT_TRUE (rig.service.Sent ("POST", "/api/v1/uploads").empty());

    rig.uploader->SetForeignAccount (false);
    // Start is not called again; lifting the pause is enough for the held job to finish.
    ASSERT_TRUE (DispatchUntil ([&] { return ! rig.uploader->busy; }));
    EXPECT_EQ (rig.service.Sent ("POST", "/api/v1/uploads").size(), 1u);
    EXPECT_EQ (rig.service.Sent ("POST", "/api/v1/trainings").size(), 1u);
    EXPECT_EQ (rig.session.captures[0].status, ncu::kTraining);
    EXPECT_TRUE (rig.messages.isEmpty()) << rig.messages.joinIntoString ("\n");
}

TEST (UploaderPause, BackgroundUploadsAndDeletionsWaitForTheOwner)
{
    UploaderRig rig;
    rig.AddRecordedRow();
    rig.session.modelsToDelete = { 77 };
    rig.uploader->SetForeignAccount (true);
    rig.uploader->UploadInBackground();
    rig.uploader->DeleteDiscardedModels();
    RoundTrip (rig);
    EXPECT_TRUE (rig.service.Sent ("POST", "/api/v1/uploads").empty());
    EXPECT_TRUE (rig.service.Sent ("DELETE", "/api/v1/models/77").empty());

    rig.uploader->SetForeignAccount (false);
    rig.uploader->UploadInBackground();
    rig.uploader->DeleteDiscardedModels();
    // The two tasks end independently, so the wait covers both: the deleted id leaves the list,
    // and the row gets its upload id.
    ASSERT_TRUE (DispatchUntil ([&] {
        return rig.session.modelsToDelete.empty() && ! rig.session.captures[0].uploadId.isEmpty();
    }));
    EXPECT_EQ (rig.service.Sent ("DELETE", "/api/v1/models/77").size(), 1u);
}
