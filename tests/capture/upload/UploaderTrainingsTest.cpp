/*
 * Drives an uploader against a loopback HTTP server and checks what the replies do to the capture
 * rows, the pack's details and the messages shown. Tests script replies by method and path, fill
 * the rig's session, start one operation and turn the message loop until a condition holds. They
 * then read back the session and the requests the server recorded. Route handlers run on the
 * server's threads, so state they refer to is declared before the rig and outlives it. Time is the
 * rig client's clock, read for timestamps and moved by hand for the back-off waits.
 */
#include "support/UploaderRig.h"
#include "support/SharedData.h"
#include "support/TempFolder.h"

namespace
{
using Reply = LoopbackHttpServer::Reply;

// Decodes the bytes as UTF-8. The plain const char* constructor of juce::String expects ASCII, so
// literals with the bytes of a curly apostrophe must come through here to compare equal.
juce::String Utf8 (const char* text) { return juce::String (juce::CharPointer_UTF8 (text)); }

// ISO 8601 text for created_at; true keeps the dashes and colons. Callers pass times taken from
// the rig's clock, so that a training's age is measured against the same clock as the uploader's.
std::string Iso (juce::int64 ms) { return juce::Time (ms).toISO8601 (true).toStdString(); }

/** A listed or polled training of the model `name`. */
std::string Training (int id, int modelId, const std::string& name, const std::string& createdAt, const std::string& extra = "")
{
    // tone_id is fixed at 500, the pack that the runs here create. The name goes in unescaped, so
    // it must hold no quote or backslash, and extra must bring its own leading comma.
    return "{\"id\": " + std::to_string (id) + ", \"tone_id\": 500, \"model\": {\"id\": " + std::to_string (modelId) + ", \"name\": \"" + name
         + "\"}, \"status\": \"running\", \"created_at\": \"" + createdAt + "\"" + extra + "}";
}

// One page of a listing; items is the inside of the data array, already joined by commas. The
// total stays 3 whatever items holds, so a test describes its paging through page and pages alone.
std::string Page (const std::string& items, int page = 1, int pages = 1)
{
    return "{\"page\": " + std::to_string (page) + ", \"page_size\": 25, \"total\": 3, \"total_pages\": " + std::to_string (pages)
         + ", \"data\": [" + items + "]}";
}

/** Rows named A, B, C... recorded for a pack of its own. */
void NamedRows (UploaderRig& rig, std::initializer_list<const char*> names)
{
    // Make and model give a new pack its title, as Acme and Twin 65 become "Acme Twin 65" in the
    // pack test.
    rig.session.make = "Brand X";
    rig.session.model = "50";
    for (const auto* name : names)
    {
        rig.AddRecordedRow();
        // The name is the key by which a lost training is found again, so each row needs one of
        // its own.
        rig.session.captures.back().name = name;
    }
}

/** Rows already in Training, as after a start. */
void TrainingRows (UploaderRig& rig, std::initializer_list<int> ids)
{
    // Starting from an empty list makes a row's index equal its place in ids, which the tests
    // count on when they read captures[n].
    rig.session.captures.clear();
    for (const int id : ids)
    {
        ncu::SESSION::CAPTURE row;
        row.status = ncu::kTraining;
        row.trainingId = id;
        // Keeps the two kinds of id apart and in step with the scripted replies: training 900
        // belongs to model 700, 901 to 701.
        row.modelId = id - 200;
        // One channel of 16 samples, enough for the row to own a recording. JUCE leaves the
        // samples unset here, so no check may depend on their values.
        row.recording = std::make_shared<juce::AudioBuffer<float>> (1, 16);
        rig.session.captures.push_back (row);
    }
    rig.session.trainingsStarted = true;
}

/** One poll cycle, to its end. */
bool PollCycle (UploaderRig& rig)
{
    // Poll returns before its replies are in; they reach the session through the message loop,
    // which DispatchUntil turns. False means that the cycle did not end in time, so callers assert
    // the result.
    rig.uploader->Poll();
    return DispatchUntil ([&] { return ! rig.uploader->IsPolling(); });
}
} // namespace

// A 502 leaves open whether the trainings were started, so the uploader lists the pack's trainings
// and matches them to the rows by name. C is on page 1, A only on page 2, B on neither, and X
// belongs to no row. Rows A and C must end with 50 and 51, and B must stay untrained.
TEST (UploaderRecovery, TrainingsFoundByNameGoOnTheRowsThatMatched)
{
    UploaderRig rig;
    NamedRows (rig, { "A", "B", "C" });
    const auto now = Iso (rig.client.clock.nowMs());
    rig.service.On ("POST /api/v1/trainings", 502, "{\"error\": \"Bad gateway\"}");
    // The route is keyed by path alone, so one handler answers both pages and tells them apart by
    // the query. The page_size=25 in the same query does not match "page=2", as its equals sign
    // does not follow "page".
    rig.service.On ("GET /api/v1/trainings", [now] (const LoopbackHttpServer::Request& r) {
        if (r.target.find ("page=2") != std::string::npos)
            return Reply::Json (200, Page (Training (50, 60, "A", now), 2, 2));
        return Reply::Json (200, Page (Training (51, 61, "C", now) + ", " + Training (52, 62, "X", now), 1, 2));
    });
    ASSERT_TRUE (rig.Run());

    // Issue 94: rows 1 and 3 matched; row 2 must not take row 3's training.
    EXPECT_EQ (rig.session.captures[0].trainingId, 50);
    EXPECT_EQ (rig.session.captures[0].modelId, 60);
    EXPECT_EQ (rig.session.captures[0].statusText, "Task queued");
    // B goes back to untrained with id 0, so a second Upload & Train can send it again.
    EXPECT_EQ (rig.session.captures[1].status, ncu::kNotTrained);
    EXPECT_EQ (rig.session.captures[1].trainingId, 0);
    EXPECT_EQ (rig.session.captures[2].trainingId, 51);
    EXPECT_EQ (rig.session.captures[2].status, ncu::kTraining);
    EXPECT_EQ (rig.messages, juce::StringArray (Utf8 ("2 of 3 captures started training. TONE3000 didn\xe2\x80\x99t answer for the "
                                                      "others: Upload & Train again to send them.")));
    // Page 1 reported two pages, so two listings are due and no third.
    const auto listings = rig.service.Sent ("GET", "/api/v1/trainings");
    ASSERT_EQ (listings.size(), 2u);
    EXPECT_NE (listings[0].target.find ("tone_id=500"), std::string::npos);
    EXPECT_NE (listings[0].target.find ("page_size=25"), std::string::npos);
}

// A name alone is not proof, because an earlier upload may have used it too. Measured from the
// rig's clock, A's training is 14 minutes old (840,000 ms) and is taken, while B's is 16 minutes
// old and is left. The age limit lies between the two.
TEST (UploaderRecovery, ATrainingFromBeforeTheRequestIsNotTaken)
{
    UploaderRig rig;
    NamedRows (rig, { "A", "B" });
    const auto now = rig.client.clock.nowMs();
    rig.service.On ("POST /api/v1/trainings", 503, "{\"error\": \"Busy\"}");
    rig.service.On ("GET /api/v1/trainings", 200,
                    Page (Training (50, 60, "A", Iso (now - 14 * 60000)) + ", " + Training (51, 61, "B", Iso (now - 16 * 60000))));
    ASSERT_TRUE (rig.Run());
    EXPECT_EQ (rig.session.captures[0].trainingId, 50);
    EXPECT_EQ (rig.session.captures[1].trainingId, 0);
    ASSERT_EQ (rig.messages.size(), 1);
    // Just the first sentence is compared; what follows depends on how the request failed, as the
    // 502 and 409 tests show.
    EXPECT_TRUE (rig.messages[0].startsWith ("1 of 2 captures started training."));
}

// A 409 says the uploads can't be used for a new training. A row found by name keeps its training;
// a row that isn't found must lose uploadId and uploadedRecording, or the next run would send the
// same used upload and meet the same 409.
TEST (UploaderRecovery, AfterAConflictUnmatchedRowsForgetTheirUploads)
{
    UploaderRig rig;
    NamedRows (rig, { "A", "B" });
    const auto now = rig.client.clock.nowMs();
    // The uploads have another 24 hours to live, so it is the 409 that clears B's upload and not
    // their expiry.
    rig.service.expiresAt = Iso (now + 24 * 3600 * 1000LL);
    rig.service.On ("POST /api/v1/trainings", 409, "{\"error\": \"Upload used\"}");
    // A known training (a discarded one) of the same name is never taken.
    rig.session.discardedTrainings.push_back (49);
    // Training 49 has B's name and is brand new, so name and age would both let it through. Its
    // entry in discardedTrainings is what keeps it off row B.
    rig.service.On ("GET /api/v1/trainings", 200, Page (Training (49, 59, "B", Iso (now)) + ", " + Training (50, 60, "A", Iso (now))));
    ASSERT_TRUE (rig.Run());
    EXPECT_EQ (rig.session.captures[0].trainingId, 50);
    EXPECT_EQ (rig.session.captures[1].status, ncu::kNotTrained);
    EXPECT_TRUE (rig.session.captures[1].uploadId.isEmpty());
    EXPECT_EQ (rig.session.captures[1].uploadedRecording, nullptr);
    ASSERT_EQ (rig.messages.size(), 1);
    EXPECT_TRUE (rig.messages[0].endsWith (Utf8 ("The others\xe2\x80\x99 uploads to TONE3000 expired or were already used: Upload & "
                                                 "Train again to upload them again.")));
    EXPECT_EQ (rig.service.Sent ("GET", "/api/v1/trainings").size(), 1u);
}

// The three rows go out as two requests: the two added with 0 together, the one added with 6 by
// itself. The first reply starts one training for two rows, so row 0 gets 900 and row 1 is told of
// and left untrained. The second request still goes and gives row 2 its 901.
TEST (UploaderRecovery, AShortStartReplyIsToldAndTheNextGroupStillGoes)
{
    int posts = 0; // before the server, whose threads count on it until it has gone
    UploaderRig rig;
    rig.AddRecordedRow (0.0f);
    rig.AddRecordedRow (0.0f);
    rig.AddRecordedRow (6.0f);
    rig.service.On ("POST /api/v1/trainings", [&] (const LoopbackHttpServer::Request&) {
        // Only the first training of each request is started.
        const int id = 900 + posts++;
        // posts was read before it was raised, so the first request gets id 900 and the second
        // 901. The trainings array has one entry even when the request asked for two.
        return Reply::Json (200, "{\"tone_id\": 500, \"trainings\": [{\"id\": " + std::to_string (id) + ", \"model_id\": 1}]}");
    });
    ASSERT_TRUE (rig.Run());
    // Issue 94: the rows left out went out again, for ever when the reply was empty.
    EXPECT_EQ (rig.service.Sent ("POST", "/api/v1/trainings").size(), 2u);
    EXPECT_EQ (rig.session.captures[0].trainingId, 900);
    EXPECT_EQ (rig.session.captures[1].status, ncu::kNotTrained);
    EXPECT_EQ (rig.session.captures[2].trainingId, 901);
    // The message counts within the request that fell short, so it says 1 of 2 and not 2 of 3.
    ASSERT_EQ (rig.messages.size(), 1);
    EXPECT_TRUE (rig.messages[0].startsWith ("1 of 2 captures started training.")) << rig.messages[0];
}

// One cycle meets five kinds of reply: finished without an ESR, finished with one, failed, gone
// (404) and still running. Four rows leave Training, and 904 alone remains for the second cycle,
// which finishes the batch.
TEST (UploaderPoll, RepliesMoveRowsOnAndReadTheirEsr)
{
    const auto wavenet = SharedDataFile ("nam/wavenet.nam");
    RW_SKIP_WITHOUT_SHARED_FILE (wavenet);
    UploaderRig rig;
    TrainingRows (rig, { 900, 901, 902, 903, 904 });
    // The model file has to come from the loopback server too, so its URL is spliced into the
    // replies.
    const auto url = rig.client.server.Url().toStdString();
    rig.service.On ("GET /api/v1/trainings/900", 200,
                    "{\"id\": 900, \"status\": \"succeeded\", \"status_text\": \"Done\", \"esrs\": [], \"model\": {\"id\": 700, \"model_url\": \""
                        + url + "/files/wavenet.nam\"}}");
    // This reply brings its own ESR, so other.nam must never be fetched; the check on Sent below
    // proves it.
    rig.service.On ("GET /api/v1/trainings/901", 200,
                    "{\"id\": 901, \"status\": \"succeeded\", \"esrs\": [{\"esr\": 0.02, \"max_value\": 1}], \"model\": {\"id\": 701, "
                    "\"model_url\": \"" + url + "/files/other.nam\"}}");
    rig.service.On ("GET /api/v1/trainings/902", 200, "{\"id\": 902, \"status\": \"failed\", \"error\": \"inconsistent\"}");
    rig.service.On ("GET /api/v1/trainings/903", 404, "{\"error\": \"Not found\"}");
    rig.service.On ("GET /api/v1/trainings/904", 200, "{\"id\": 904, \"status\": \"running\", \"status_text\": \"Epoch 12 of 200\"}");
    juce::MemoryBlock model;
    ASSERT_TRUE (wavenet.loadFileAsData (model));
    // The size is passed along with the pointer, because std::string would otherwise stop at the
    // first zero byte. The handler holds its own copy of the block, as it runs on a server thread.
    rig.service.On ("GET /files/wavenet.nam", [model] (const auto&) { return Reply::Json (200, std::string (static_cast<const char*> (model.getData()), model.getSize())); });

    ASSERT_TRUE (PollCycle (rig));
    // A reference to the live session, so the checks after the next cycle see what that cycle
    // wrote.
    const auto& rows = rig.session.captures;
    EXPECT_EQ (rows[0].status, ncu::kTrained);
    EXPECT_EQ (rows[0].statusText, "Done");
    EXPECT_EQ (rows[0].modelUrl, juce::String (url + "/files/wavenet.nam"));
    EXPECT_EQ (rows[1].status, ncu::kTrained);
    EXPECT_DOUBLE_EQ (rows[1].esr, 0.02);
    EXPECT_EQ (rows[2].status, ncu::kFailed);
    EXPECT_EQ (rows[2].errorCode, "inconsistent");
    EXPECT_EQ (rows[3].status, ncu::kFailed);
    // The 404 body names no training error code, so the uploader puts in "gone" itself, a code
    // that TrainingErrorText has its own wording for.
    EXPECT_EQ (rows[3].errorCode, "gone");
    EXPECT_EQ (rows[4].status, ncu::kTraining);
    EXPECT_EQ (rows[4].statusText, "Epoch 12 of 200");
    // The reply has no epoch fields, so 12 and 200 are read out of "Epoch 12 of 200".
    EXPECT_EQ (rows[4].epoch, 12);
    EXPECT_EQ (rows[4].epochs, 200);
    // Four rows are done but 904 still trains, so the batch isn't finished. The count goes to 1
    // once the last row leaves Training.
    EXPECT_EQ (rig.finished, 0);

    // The ESR the list lacked comes from the model file, fetched once.
    ASSERT_TRUE (DispatchUntil ([&] { return rows[0].esr >= 0.0; }));
    // The same number that EsrOfModelFile gives for this file further down, so the row's value was
    // read from the file's metadata.
    EXPECT_DOUBLE_EQ (rows[0].esr, 0.13345033695550146);
    EXPECT_EQ (rig.service.Sent ("GET", "/files/wavenet.nam").size(), 1u);
    EXPECT_TRUE (rig.service.Sent ("GET", "/files/other.nam").empty());

    // Setting a route again replaces its answer. The text still says 12 of 200, but the fields say
    // 150 of 200, and the fields win.
    rig.service.On ("GET /api/v1/trainings/904", 200,
                    "{\"id\": 904, \"status\": \"succeeded\", \"epochs\": 150, \"max_epochs\": 200, \"status_text\": \"Epoch 12 of 200\", "
                    "\"esrs\": [{\"esr\": 0.5}]}");
    ASSERT_TRUE (PollCycle (rig));
    EXPECT_EQ (rows[4].epoch, 150);
    EXPECT_EQ (rows[4].epochs, 200);
    EXPECT_EQ (rig.finished, 1);
    // Failed trainings are told on their own rows: 902 and 903 failed and still raised no message.
    EXPECT_TRUE (rig.messages.isEmpty());
}

// One bad cycle may be a passing fault, so the message waits for the third in a row. Cycles 1 and
// 2 are quiet, 3 gives the message and 4 adds nothing. After a good cycle three more failures give
// the second message, 2 in all.
TEST (UploaderPoll, FailingCyclesAreToldOnceOnTheThird)
{
    UploaderRig rig;
    TrainingRows (rig, { 900 });
    rig.service.On ("GET /api/v1/trainings/900", 500, "{\"error\": \"Down\"}");
    for (int cycle = 1; cycle <= 4; ++cycle)
    {
        ASSERT_TRUE (PollCycle (rig));
        EXPECT_EQ (rig.messages.size(), cycle >= 3 ? 1 : 0) << cycle;
    }
    EXPECT_EQ (rig.messages[0], "Checking the training failed (HTTP 500): Down\n\nThe captures stay in Training until TONE3000 can be "
                                "asked again. If you signed out, sign in to TONE3000 again.");
    // A 500 says nothing about the training itself, so the row stays in Training and is asked
    // about again, unlike a 404, which ends it.
    EXPECT_EQ (rig.session.captures[0].status, ncu::kTraining);

    // A good cycle starts the count again.
    rig.service.On ("GET /api/v1/trainings/900", 200, "{\"id\": 900, \"status\": \"running\"}");
    ASSERT_TRUE (PollCycle (rig));
    rig.service.On ("GET /api/v1/trainings/900", 500, "{\"error\": \"Down\"}");
    for (int cycle = 1; cycle <= 3; ++cycle)
        ASSERT_TRUE (PollCycle (rig));
    // Had the good cycle not reset the count, this run of failures would pass for the old one,
    // already told, and the size would stay 1.
    EXPECT_EQ (rig.messages.size(), 2);
}

// The row is cleared while its poll is under way. The reply is about training 900, which no row
// holds by then, so it must be dropped; written by row index instead, it would mark an untrained
// row as failed.
TEST (UploaderPoll, AClearedRowsReplyChangesNothing)
{
    UploaderRig rig;
    TrainingRows (rig, { 900 });
    rig.service.On ("GET /api/v1/trainings/900", [] (const auto&) {
        auto reply = Reply::Json (200, "{\"id\": 900, \"status\": \"failed\", \"error\": \"clipped\"}");
        // Keeps the reply back until ReleaseHeld, which makes room to clear the row between
        // request and answer.
        reply.holdBeforeHead = true;
        return reply;
    });
    rig.uploader->Poll();
    ASSERT_TRUE (DispatchUntil ([&] { return rig.client.server.HeldCount() == 1; }));
    rig.session.captures[0].trainingId = 0;
    rig.session.captures[0].status = ncu::kNotTrained;
    rig.client.server.ReleaseHeld();
    ASSERT_TRUE (DispatchUntil ([&] { return ! rig.uploader->IsPolling(); }));
    EXPECT_EQ (rig.session.captures[0].status, ncu::kNotTrained);
    EXPECT_TRUE (rig.session.captures[0].errorCode.isEmpty());
    // A dropped reply still ends the cycle, and with no row left in Training the batch counts as
    // finished.
    EXPECT_EQ (rig.finished, 1);
}

// The two readers behind the poll, called directly: ReadEpochs for the progress numbers, and
// EsrOfModelFile for the ESR kept in a model file.
TEST (UploaderPoll, EpochsAndEsrFromTheirSources)
{
    struct CASE
    {
        int epochs, maxEpochs;
        const char* text;
        int epoch, total;
        bool read;
    };
    // Fields of 150 and 200 beat the text. With epochs at 0 the text decides, even if max_epochs
    // is set: the third case gives 3 of 9, not 200, and shows that case and trailing words don't
    // matter. An epoch of 0 or a missing total is refused. "Epoch x" is passed over for the "Epoch
    // 4 of 5" after it, and an epoch beyond both int and its own total is refused.
    const CASE cases[] = {
        { 0, 0, "Epoch 12 of 200", 12, 200, true },   { 150, 200, "Epoch 12 of 200", 150, 200, true },
        { 0, 200, "epoch 3 of 9 done", 3, 9, true },  { 0, 0, "Epoch 0 of 200", -1, -1, false },
        { 0, 0, "Epoch 12 of", -1, -1, false },       { 0, 0, "Task queued", -1, -1, false },
        { 0, 0, "Epoch x, Epoch 4 of 5", 4, 5, true }, { 0, 0, "Epoch 99999999999 of 2", -1, -1, false },
    };
    for (const auto& c : cases)
    {
        t3k::Training training;
        training.epochs = c.epochs;
        training.max_epochs = c.maxEpochs;
        training.status_text = c.text;
        // Refused cases expect -1 back in both, so ReadEpochs must leave its outputs alone unless
        // it returns true.
        int epoch = -1, total = -1;
        EXPECT_EQ (ncu::ReadEpochs (training, epoch, total), c.read) << c.text;
        EXPECT_EQ (epoch, c.epoch) << c.text;
        EXPECT_EQ (total, c.total) << c.text;
    }

    const auto wavenet = SharedDataFile ("nam/wavenet.nam");
    const auto lstm = SharedDataFile ("nam/lstm.nam");
    RW_SKIP_WITHOUT_SHARED_FILE (wavenet);
    RW_SKIP_WITHOUT_SHARED_FILE (lstm);
    juce::MemoryBlock block;
    ASSERT_TRUE (wavenet.loadFileAsData (block));
    EXPECT_DOUBLE_EQ (ncu::EsrOfModelFile (block), 0.13345033695550146);
    // loadFileAsData appends to the block, so without the reset the second file would land behind
    // the first.
    block.reset();
    ASSERT_TRUE (lstm.loadFileAsData (block));
    EXPECT_EQ (ncu::EsrOfModelFile (block), -1.0);
    // validation_esr has to be a JSON number that isn't negative. The whole number 2 is read as
    // 2.0; the string "0.1", the value -0.5 and text that isn't JSON all give -1, the mark for no
    // ESR.
    for (const char* text : { "{\"metadata\": {\"training\": {\"validation_esr\": 2}}}", "{\"metadata\": {\"training\": {\"validation_esr\": \"0.1\"}}}",
                              "not json", "{\"metadata\": {\"training\": {\"validation_esr\": -0.5}}}" })
    {
        const juce::MemoryBlock file (text, std::strlen (text));
        EXPECT_EQ (ncu::EsrOfModelFile (file), juce::String (text).contains (": 2}") ? 2.0 : -1.0) << text;
    }
}

// Four retries are asked for at once. Rows 0 and 1 are accepted and return to Training. Row 2
// failed as "clipped", which needs a new recording, and row 7 lies beyond the three rows, so both
// are refused with the same text.
TEST (UploaderRetry, BodiesByErrorCodeAndRefusals)
{
    UploaderRig rig;
    TrainingRows (rig, { 900, 901, 902 });
    for (auto& row : rig.session.captures)
        row.status = ncu::kFailed;
    rig.session.captures[0].errorCode = "inconsistent";
    rig.session.captures[2].errorCode = "clipped";
    // Lowered first, so that the last check proves a retry raises it again.
    rig.session.trainingsStarted = false;
    rig.service.On ("POST /api/v1/trainings/900/retry", 200, "{\"id\": 900, \"status\": \"running\"}");
    rig.service.On ("POST /api/v1/trainings/901/retry", 200, "{\"id\": 901, \"status\": \"running\"}");

    juce::StringArray answers;
    for (const int row : { 0, 1, 2, 7 })
        rig.uploader->RetryTraining (row, [&] (const juce::String& error) { answers.add (error); });
    ASSERT_TRUE (DispatchUntil ([&] { return answers.size() == 4; }));
    const auto refused = Utf8 ("This capture can\xe2\x80\x99t be retried. Record it again on the Capture tab.");
    // Answers are listed as they arrive, not by row. The refusals wait for no server, so entries 0
    // and 1 belong to rows 2 and 7. An empty string means success, and the first one comes at
    // index 2.
    EXPECT_EQ (answers.strings.getFirst(), refused);
    EXPECT_EQ (answers.strings[1], refused);
    EXPECT_EQ (answers.indexOf (""), 2);
    // The error code picks the body: "inconsistent" asks the server to skip the check that this
    // recording failed, and a row without a code sends an empty object.
    EXPECT_EQ (rig.service.Sent ("POST", "/api/v1/trainings/900/retry")[0].body, "{\"skip_consistency_check\": true}");
    EXPECT_EQ (rig.service.Sent ("POST", "/api/v1/trainings/901/retry")[0].body, "{}");
    for (const int row : { 0, 1 })
    {
        EXPECT_EQ (rig.session.captures[(size_t) row].status, ncu::kTraining);
        EXPECT_EQ (rig.session.captures[(size_t) row].statusText, "Task queued");
        EXPECT_TRUE (rig.session.captures[(size_t) row].errorCode.isEmpty());
    }
    EXPECT_EQ (rig.session.captures[2].status, ncu::kFailed);
    EXPECT_TRUE (rig.session.trainingsStarted);
}

TEST (UploaderRetry, ErrorTexts)
{
    struct CASE
    {
        const char* code;
        const char* starts;
    };
    // Codes are compared with their case: "Clipped" is not "clipped" and falls back to the general
    // text, just as the empty code does.
    const CASE cases[] = {
        { "mismatch", "The recording couldn\xe2\x80\x99t be aligned" }, { "inconsistent", "The sweep\xe2\x80\x99s repeats differ" },
        { "clipped", "The recording clipped." },                     { "length", "The recording\xe2\x80\x99s length differs" },
        { "audio", "The recording couldn\xe2\x80\x99t be read" },      { "gone", "The training is no longer on TONE3000." },
        { "Clipped", "The training failed on TONE3000." },            { "", "The training failed on TONE3000. Retry it" },
    };
    for (const auto& c : cases)
        EXPECT_TRUE (ncu::TrainingErrorText (c.code).startsWith (Utf8 (c.starts))) << c.code;
}

// Three runs of one session. The first creates pack 500. The second adds a row with the details
// unchanged, so it neither creates nor patches. The third has a new description and sends one
// PATCH.
TEST (UploaderPack, ASecondUploadPatchesThePackOnlyWhenItChanged)
{
    UploaderRig rig;
    rig.session.make = "Acme";
    rig.session.model = "Twin 65";
    rig.AddRecordedRow();
    ASSERT_TRUE (rig.Run());
    const auto created = UploaderRig::Json (rig.service.Sent ("POST", "/api/v1/tones")[0].body);
    EXPECT_EQ (created["title"].toString(), "Acme Twin 65");
    // An empty description is left out of the create body instead of being sent as empty text.
    EXPECT_FALSE (created.hasProperty ("description"));
    EXPECT_TRUE (created.hasProperty ("is_public"));

    rig.AddRecordedRow();
    ASSERT_TRUE (rig.Run());
    EXPECT_EQ (rig.service.Sent ("POST", "/api/v1/tones").size(), 1u);
    EXPECT_TRUE (rig.service.Sent ("PATCH", "/api/v1/tones/500").empty());
    // Entry 1 is the second run's request; it must name the pack that the first run created.
    EXPECT_EQ ((int) UploaderRig::Json (rig.service.Sent ("POST", "/api/v1/trainings")[1].body)["tone_id"], 500);

    rig.session.description = "Now with notes.";
    rig.AddRecordedRow();
    ASSERT_TRUE (rig.Run());
    const auto patches = rig.service.Sent ("PATCH", "/api/v1/tones/500");
    ASSERT_EQ (patches.size(), 1u);
    const auto patch = UploaderRig::Json (patches[0].body);
    // The patch carries the whole set of details, although the description alone changed.
    for (const char* key : { "title", "description", "makes", "tags", "links", "is_public", "linked_tone_ids" })
        EXPECT_TRUE (patch.hasProperty (key)) << key;
    // The saved copy must follow what was sent, or the next run would take the same text for a
    // change and patch again.
    EXPECT_EQ (rig.session.savedDescription, "Now with notes.");
    EXPECT_TRUE (rig.messages.isEmpty()) << rig.messages.joinIntoString ("\n");
}

// Saves pack 77 twice, first with a removal that fails and then in full. The session keeps its
// marks until a save has gone through as a whole, which is why the tone patch and the rename are
// both sent two times.
TEST (UploaderPack, AnExistingPackSavesItsDetailsRenamesAndRemovals)
{
    UploaderRig rig;
    auto& s = rig.session;
    s.activity = 1;
    s.existingToneId = 77;
    // With no rows to train the run is a plain save: it ends in rig.saved and posts no trainings.
    s.captures.clear();
    s.title = s.savedTitle = "Pack";
    s.titleSet = true;
    s.description = "Changed";
    s.hasRemotePhoto = true;
    s.remotePhotoUrl = "https://img/1.jpg";
    s.photoRemoved = true;
    // In each entry the fourth value is the ESR, the fifth the new name and the sixth the mark for
    // removal. So A becomes A2, B and C go, and D stays as it is.
    s.existing = { { 60, "A", "", -1.0, "A2", false }, { 61, "B", "", -1.0, "", true }, { 62, "C", "", -1.0, "", true }, { 63, "D" } };
    // A model that is already gone counts as removed: the second save succeeds in spite of this
    // 404.
    rig.service.On ("DELETE /api/v1/models/62", 404, "{\"error\": \"Not found\"}");
    rig.service.On ("DELETE /api/v1/models/61", 500, "{\"error\": \"Oops\"}");

    // Midway the removal fails: nothing is applied, and the next save sends it all again.
    ASSERT_TRUE (rig.Run());
    EXPECT_EQ (rig.messages, juce::StringArray ("Removing a capture failed (HTTP 500): Oops"));
    EXPECT_EQ (s.existing.size(), 4u);
    EXPECT_TRUE (s.hasRemotePhoto);

    rig.service.On ("DELETE /api/v1/models/61", 204, "");
    ASSERT_TRUE (rig.Run());
    // Still the one message from the failed save; success is told through saved alone.
    EXPECT_EQ (rig.messages.size(), 1);
    EXPECT_EQ (rig.saved, 1);
    const auto patches = rig.service.Sent ("PATCH", "/api/v1/tones/77");
    ASSERT_EQ (patches.size(), 2u);
    const auto patch = UploaderRig::Json (patches[1].body);
    // The removed photo goes out as an explicit null. hasProperty is checked first, because
    // reading a property that isn't there gives void as well.
    EXPECT_TRUE (patch.hasProperty ("image_url"));
    EXPECT_TRUE (patch["image_url"].isVoid());
    // The patch of an existing pack leaves this key out, unlike that of a pack created in the same
    // session.
    EXPECT_FALSE (patch.hasProperty ("linked_tone_ids"));
    const auto renames = rig.service.Sent ("PATCH", "/api/v1/models/60");
    ASSERT_EQ (renames.size(), 2u);
    EXPECT_EQ (renames[1].body, "{\"name\": \"A2\"}");
    EXPECT_EQ (rig.service.Sent ("DELETE", "/api/v1/models/62").size(), 1u);

    ASSERT_EQ (s.existing.size(), 2u);
    EXPECT_EQ (s.existing[0].name, "A2");
    // The new name has moved into name and its mark is gone, so another save would not rename A2
    // again.
    EXPECT_TRUE (s.existing[0].newName.isEmpty());
    EXPECT_EQ (s.existing[1].name, "D");
    EXPECT_EQ (s.savedDescription, "Changed");
    EXPECT_EQ (s.loadedTitle, "Pack");
    EXPECT_FALSE (s.hasRemotePhoto);
    EXPECT_TRUE (s.remotePhotoUrl.isEmpty());
    EXPECT_FALSE (s.photoRemoved);
    EXPECT_TRUE (s.ChangeSummary().isEmpty());
    EXPECT_TRUE (rig.service.Sent ("POST", "/api/v1/trainings").empty());
}

// A rename belongs to the model, not to the pack. With the details untouched, the model gets its
// PATCH and the tone gets none.
TEST (UploaderPack, OnlyRenamesSendNoTonePatch)
{
    UploaderRig rig;
    auto& s = rig.session;
    s.activity = 1;
    s.existingToneId = 77;
    s.captures.clear();
    s.existing = { { 60, "A", "", -1.0, "A2", false } };
    ASSERT_TRUE (rig.Run());
    EXPECT_TRUE (rig.service.Sent ("PATCH", "/api/v1/tones/77").empty());
    EXPECT_EQ (rig.service.Sent ("PATCH", "/api/v1/models/60").size(), 1u);
    EXPECT_EQ (rig.saved, 1);
    EXPECT_TRUE (rig.messages.isEmpty());
}

// Four downloads in turn: a 404, a folder as the target, a good file and a model without a URL.
// The third is the one that may change the target, which starts out holding "old".
TEST (UploaderFiles, DownloadReplacesTheTargetOnlyWhenItGotTheFile)
{
    const auto a2 = SharedDataFile ("nam/A2.nam");
    RW_SKIP_WITHOUT_SHARED_FILE (a2);
    UploaderRig rig;
    juce::MemoryBlock bytes;
    ASSERT_TRUE (a2.loadFileAsData (bytes));
    rig.service.On ("GET /files/A2.nam", [bytes] (const auto&) { return Reply::Json (200, std::string (static_cast<const char*> (bytes.getData()), bytes.getSize())); });
    TempFolder folder;
    const auto target = folder / "A2.nam";
    ASSERT_TRUE (target.replaceWithText ("old"));

    struct ANSWER
    {
        bool done = false, ok = false;
        juce::String error;
    };
    // Runs one download to its end. The callback writes into a local variable, so the lambda has
    // to wait for it before returning.
    const auto download = [&] (const juce::String& url, const juce::File& to) {
        ANSWER answer;
        t3k::Model model;
        model.model_url = url;
        rig.uploader->Download (model, to, [&] (bool ok, const juce::String& error) { answer = { true, ok, error }; });
        // EXPECT and not ASSERT: a fatal assertion returns without a value, which a lambda that
        // returns ANSWER can't do.
        EXPECT_TRUE (DispatchUntil ([&] { return answer.done; }));
        return answer;
    };
    const auto url = rig.client.server.Url();
    // Issue 94: the target is replaced only by a whole file; a failed download leaves it.
    auto answer = download (url + "/files/missing.nam", target);
    EXPECT_FALSE (answer.ok);
    EXPECT_TRUE (answer.error.startsWith ("Downloading the capture failed (HTTP 404)")) << answer.error;
    EXPECT_EQ (target.loadFileAsString(), "old");

    // The bytes arrive, but the target is the folder itself, so this is a failure to write and not
    // to download.
    answer = download (url + "/files/A2.nam", folder.Get());
    EXPECT_FALSE (answer.ok);
    // issue 158: the reason is given.
    EXPECT_EQ (answer.error, Utf8 ("The file couldn\xe2\x80\x99t be written: ") + folder.Get().getFullPathName() + " is a folder.");

    answer = download (url + "/files/A2.nam", target);
    EXPECT_TRUE (answer.ok) << answer.error;
    juce::MemoryBlock written;
    ASSERT_TRUE (target.loadFileAsData (written));
    EXPECT_EQ (written, bytes);

    answer = download ({}, target);
    EXPECT_EQ (answer.error, "This capture has no file to download yet.");
}

// Status 200 is not enough: a sign-in page, an error in JSON and a WAV header all arrive as 200
// and must be refused by their content, leaving the user's file as it was.
TEST (UploaderFiles, DownloadOfBytesThatAreNoModelLeavesTheTargetAndSaysWhy)
{
    UploaderRig rig;
    // The WAV header holds four zero bytes, so its length of 12 is given (4 for RIFF, 4 zeros, 4
    // for WAVE); without it the string would end after RIFF.
    const std::pair<const char*, std::string> bodies[] = {
        { "/files/page.nam", "<!doctype html><html><body>Sign in</body></html>" },
        { "/files/json.nam", "{\"message\": \"not found\"}" },
        { "/files/wav.nam", std::string ("RIFF\0\0\0\0WAVE", 12) },
    };
    // The capture is spelled body = body because C++17 doesn't let a lambda capture a structured
    // binding by its plain name. It also gives each handler its own copy.
    for (const auto& [path, body] : bodies)
        rig.service.On (std::string ("GET ") + path, [body = body] (const auto&) {
            auto reply = Reply::Json (200, body);
            reply.headers = { { "Content-Type", "text/html" } };
            return reply;
        });
    TempFolder folder;
    const auto target = folder / "target.nam";
    ASSERT_TRUE (target.replaceWithText ("the user's model"));
    for (const auto& [path, body] : bodies)
    {
        SCOPED_TRACE (path);
        // ok starts as true, so the check for false proves that the callback set it.
        bool done = false, ok = true;
        juce::String error;
        t3k::Model model;
        model.model_url = rig.client.server.Url() + path;
        rig.uploader->Download (model, target, [&] (bool saved, const juce::String& why) {
            done = true;
            ok = saved;
            error = why;
        });
        ASSERT_TRUE (DispatchUntil ([&] { return done; }));
        EXPECT_FALSE (ok);
        EXPECT_EQ (error, "The capture was downloaded, but it is not a NAM model.");
        EXPECT_EQ (target.loadFileAsString(), "the user's model");
        // Just the target is left: a refused download leaves no partial file beside it.
        EXPECT_EQ (folder.Get().getNumberOfChildFiles (juce::File::findFiles), 1);
    }
}

// ESRs are joined to the pack's models by model id. Page 1 gives 60 its 0.1 and page 2 gives 61
// its 0.2. Model 62 already has 0.7, which the listed 0.3 must not replace.
TEST (UploaderFiles, ExistingEsrsOverTwoPages)
{
    UploaderRig rig;
    rig.session.existingToneId = 77;
    rig.session.existing = { { 60, "A" }, { 61, "B" }, { 62, "C", "", 0.7 } };
    rig.service.On ("GET /api/v1/trainings", [] (const LoopbackHttpServer::Request& r) {
        if (r.target.find ("page=2") != std::string::npos)
            return Reply::Json (200, Page ("{\"id\": 2, \"model\": {\"id\": 61}, \"esrs\": [{\"esr\": 0.2, \"max_value\": 1}]}", 2, 2));
        return Reply::Json (200, Page ("{\"id\": 1, \"model\": {\"id\": 60}, \"esrs\": [{\"esr\": 0.1, \"max_value\": 1}]}, "
                                       "{\"id\": 3, \"model\": {\"id\": 62}, \"esrs\": [{\"esr\": 0.3, \"max_value\": 1}]}",
                                       1, 2));
    });
    rig.uploader->LoadExistingEsrs (77);
    // Model 61 is on page 2 alone, so its ESR shows that both pages have been read.
    ASSERT_TRUE (DispatchUntil ([&] { return rig.session.existing[1].esr >= 0.0; }));
    EXPECT_DOUBLE_EQ (rig.session.existing[0].esr, 0.1);
    EXPECT_DOUBLE_EQ (rig.session.existing[1].esr, 0.2);
    EXPECT_DOUBLE_EQ (rig.session.existing[2].esr, 0.7);
    const auto listings = rig.service.Sent ("GET", "/api/v1/trainings");
    ASSERT_EQ (listings.size(), 2u);
    EXPECT_NE (listings[0].target.find ("status=succeeded"), std::string::npos);
}

// An id leaves modelsToDelete only when its DELETE has succeeded, so a failure loses nothing. In
// the first round 60 gets a 500 and 61 a 204, which leaves 60; after its back-off 60 is sent again
// and goes too.
TEST (UploaderFiles, DiscardedModelsStayQueuedUntilDeleted)
{
    // Before the server: its threads read them until it has gone.
    std::atomic<bool> hold { true };
    std::atomic<int> sixty { 0 };
    UploaderRig rig;
    rig.session.modelsToDelete = { 60, 61 };
    rig.service.On ("DELETE /api/v1/models/60", [&] (const auto&) {
        // The first DELETE of 60 gets 500, later ones 204.
        auto reply = Reply::Json (sixty++ == 0 ? 500 : 204, "");
        reply.holdBeforeHead = hold.load();
        return reply;
    });
    rig.service.On ("DELETE /api/v1/models/61", [&] (const auto&) {
        auto reply = Reply::Json (204, "");
        reply.holdBeforeHead = hold.load();
        return reply;
    });
    // Issue 94: the list was emptied before the replies, and one id could go twice at once.
    for (int i = 0; i < 3; ++i)
        rig.uploader->DeleteDiscardedModels();
    // Three calls, yet two requests: an id already on its way is not sent again.
    ASSERT_TRUE (DispatchUntil ([&] { return rig.client.server.HeldCount() == 2; }));
    EXPECT_EQ (rig.session.modelsToDelete, (std::vector<int> { 60, 61 }));
    hold = false;
    rig.client.server.ReleaseHeld();
    ASSERT_TRUE (DispatchUntil ([&] { return rig.session.modelsToDelete == std::vector<int> { 60 }; }));
    ASSERT_TRUE (DispatchUntil ([&] { return ! rig.uploader->IsDeletingModels(); }));
    // The clock hasn't moved since the failure, so this call must send nothing.
    rig.uploader->DeleteDiscardedModels();
    EXPECT_EQ (rig.service.Sent ("DELETE", "/api/v1/models/60").size(), 1u);
    // Moves just past nothing more than the first back-off, from which point 60 may go again.
    rig.client.clock.Set (rig.client.clock.nowMs() + t3k::RetryBackoff::kFirstMs);
    // The call is repeated on each turn of the loop; the count of 2 below shows that the repeats
    // add no request while one is out.
    ASSERT_TRUE (DispatchUntil ([&] {
        rig.uploader->DeleteDiscardedModels();
        return rig.session.modelsToDelete.empty();
    }));
    EXPECT_EQ (rig.service.Sent ("DELETE", "/api/v1/models/60").size(), 2u);
    EXPECT_EQ (rig.service.Sent ("DELETE", "/api/v1/models/61").size(), 1u);

    // Signed out, the list waits.
    rig.session.modelsToDelete = { 70 };
    rig.client.client->signOut();
    rig.uploader->DeleteDiscardedModels();
    EXPECT_EQ (rig.session.modelsToDelete, std::vector<int> { 70 });
}

// The uploader goes while its PUT is unanswered. The late reply must find no one to call: no
// change is signalled, no message appears and the row gets no uploadId.
TEST (UploaderFiles, NothingReachesAnUploaderDestroyedWithRequestsOut)
{
    UploaderRig rig;
    rig.AddRecordedRow();
    rig.service.On ("PUT /put/up-1", [] (const auto&) {
        auto reply = Reply::Json (200, "");
        reply.holdBeforeHead = true;
        return reply;
    });
    rig.uploader->Start (false);
    ASSERT_TRUE (DispatchUntil ([&] { return rig.client.server.HeldCount() == 1; }));
    // Noted just before the end, since starting the upload may have signalled changes of its own.
    const int changes = rig.changes;
    rig.uploader.reset();
    rig.client.server.ReleaseHeld();
    bool flushed = false;
    // Posted messages run in order, so once this one has run, those posted before it have run too.
    juce::MessageManager::callAsync ([&] { flushed = true; });
    ASSERT_TRUE (DispatchUntil ([&] { return flushed; }));
    EXPECT_EQ (rig.changes, changes);
    EXPECT_TRUE (rig.messages.isEmpty());
    EXPECT_TRUE (rig.session.captures[0].uploadId.isEmpty());
}

// Two queries that leave the rows alone. GetTraining fetches one row's log;
// FindOtherRunningTrainings names what else is running, without 900, because a row of this session
// holds it.
TEST (UploaderFiles, TrainingLogAndOtherRunningTrainings)
{
    UploaderRig rig;
    TrainingRows (rig, { 900 });
    // A default row has no trainingId, so there is nothing to ask the server for.
    rig.session.captures.emplace_back();
    rig.service.On ("GET /api/v1/trainings/900", 200, "{\"id\": 900, \"status\": \"running\", \"logs\": \"line 1\"}");
    rig.service.On ("GET /api/v1/trainings", 200,
                    Page (Training (900, 700, "Mine", "") + ", " + Training (17, 70, "Elsewhere", "") + ", " + Training (18, 71, "Too", "")));

    std::vector<std::pair<t3k::Training, juce::String>> logs;
    for (const int row : { 0, 1 })
        rig.uploader->GetTraining (row, [&] (const t3k::Training& t, const juce::String& error) { logs.emplace_back (t, error); });
    juce::StringArray others;
    bool listed = false;
    rig.uploader->FindOtherRunningTrainings ([&] (const juce::StringArray& names) {
        others = names;
        listed = true;
    });
    ASSERT_TRUE (DispatchUntil ([&] { return logs.size() == 2 && listed; }));
    // Row 1 is refused without a request, so its answer comes first although row 0 was asked
    // first.
    EXPECT_EQ (logs[0].second, Utf8 ("This capture hasn\xe2\x80\x99t been sent for training."));
    EXPECT_EQ (logs[1].first.logs, "line 1");
    EXPECT_TRUE (logs[1].second.isEmpty());
    EXPECT_EQ (others, juce::StringArray ("Elsewhere", "Too"));
    EXPECT_NE (rig.service.Sent ("GET", "/api/v1/trainings")[0].target.find ("status=running"), std::string::npos);

    rig.service.On ("GET /api/v1/trainings/900", 500, "{\"error\": \"Down\"}");
    logs.clear();
    rig.uploader->GetTraining (0, [&] (const t3k::Training& t, const juce::String& error) { logs.emplace_back (t, error); });
    ASSERT_TRUE (DispatchUntil ([&] { return logs.size() == 1; }));
    EXPECT_EQ (logs[0].second, "Getting the training log failed (HTTP 500): Down");
}

// Follows one id through eleven DELETEs: a 429 that names its wait, nine 503s that don't, and the
// 204 that ends it. Calls made before a wait is over must send nothing, however many they are.
TEST (UploaderFiles, AFailedDeleteWaitsItsBackOffAndTheServersRetryAfter)
{
    // Issue 116: a DELETE answered 429 or 5xx went again after every reply and keystroke.
    std::atomic<int> answered { 0 }; // before the server, whose threads count on it until it has gone
    UploaderRig rig;
    rig.session.modelsToDelete = { 60 };
    rig.service.On ("DELETE /api/v1/models/60", [&] (const auto&) {
        const int n = answered++;
        // n counts from 0, so request 1 gets 429, requests 2 to 10 get 503 and request 11 gets
        // 204.
        auto reply = Reply::Json (n == 0 ? 429 : n < 10 ? 503 : 204, "{}");
        if (n == 0)
            reply.headers.emplace_back ("Retry-After", "120");
        return reply;
    });
    const auto sent = [&] { return rig.service.Sent ("DELETE", "/api/v1/models/60").size(); };
    const auto settle = [&] { return DispatchUntil ([&] { return ! rig.uploader->IsDeletingModels(); }); };
    const auto advance = [&] (juce::int64 ms) { rig.client.clock.Set (rig.client.clock.nowMs() + ms); };

    rig.uploader->DeleteDiscardedModels();
    ASSERT_TRUE (settle());
    for (int i = 0; i < 5; ++i)
        rig.uploader->DeleteDiscardedModels();
    // One second short of the 120 that Retry-After named, so the call below must still wait; the
    // further 1000 ms makes it due.
    advance (119000);
    rig.uploader->DeleteDiscardedModels();
    EXPECT_EQ (sent(), 1u);
    // Checked besides the count, because a request just started may not have reached the server's
    // record yet.
    EXPECT_FALSE (rig.uploader->IsDeletingModels());
    advance (1000);
    rig.uploader->DeleteDiscardedModels();
    ASSERT_TRUE (settle());
    EXPECT_EQ (sent(), 2u);

    // 503 with no time named: the wait goes on doubling from 5 s per failure in a row, 10 minutes at most.
    juce::int64 wait = 10000;
    // Two failures in a row have doubled 5 s once, so this starts at 10 s. The waits run 10, 20,
    // 40, 80, 160 and 320 s, then 600 three times, since 640 is over the limit. Each is tried 1 ms
    // early, when nothing may go, and then at its exact end.
    for (size_t expected = 3; expected <= 11; ++expected)
    {
        advance (wait - 1);
        rig.uploader->DeleteDiscardedModels();
        EXPECT_FALSE (rig.uploader->IsDeletingModels()) << wait;
        advance (1);
        rig.uploader->DeleteDiscardedModels();
        ASSERT_TRUE (settle());
        EXPECT_EQ (sent(), expected) << wait;
        wait = std::min<juce::int64> (wait * 2, 10 * 60 * 1000);
    }
    EXPECT_EQ (wait, 10 * 60 * 1000);
    // The id stayed queued through all ten failures and left with the 204 to request 11.
    EXPECT_TRUE (rig.session.modelsToDelete.empty());
}
