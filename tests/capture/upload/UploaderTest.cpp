/*
 * Takes the uploader through whole jobs against a scripted local service and checks both the
 * requests it sent and the state it left in the session. A job asks for upload tickets, puts the
 * files to the ticket URLs, creates the tone and then starts the trainings, one request for each
 * gain. Uploads made in the background beforehand are used by the job, so several tests look at
 * how the two meet. Others cover the WAV encoding, failures at each step and the checks made
 * before any request. The rig collects the messages meant for the user, and an empty list stands
 * for success.
 */
#include "support/UploaderRig.h"
#include "support/SharedData.h"
#include "support/TempFolder.h"

#include <juce_audio_formats/juce_audio_formats.h>

namespace
{
// Keeps the size, since the zero bytes in audio data would otherwise cut the text short.
std::string Bytes (const juce::MemoryBlock& block) { return { static_cast<const char*> (block.getData()), block.getSize() }; }

// Encodes the row's recording again to get the bytes the service should have stored. The row must
// have a recording, as the pointer is followed unchecked.
std::string Wav (const ncu::SESSION::CAPTURE& row)
{
    juce::MemoryBlock wav;
    EXPECT_TRUE (ncu::EncodeRecordingWav (*row.recording, wav));
    return Bytes (wav);
}

/** The keys of a JSON object, in order. */
juce::StringArray Keys (const juce::var& object)
{
    // Anything that isn't an object gives an empty list. The order counts when the result is
    // compared with another StringArray.
    juce::StringArray keys;
    if (auto* o = object.getDynamicObject())
        for (const auto& p : o->getProperties())
            keys.add (p.name.toString());
    return keys;
}

using Reply = LoopbackHttpServer::Reply;
} // namespace

TEST (Uploader, RecordingsAndPhotoGoUpThenThePackAndItsTrainings)
{
    UploaderRig rig;
    rig.AddRecordedRow();
    rig.AddRecordedRow();
    rig.session.make = "Brand X";
    rig.session.model = "50";
    rig.session.namePrefix = "Brand X 50";
    // The rows are filled in differently on purpose: the first has a channel and a tone type, the
    // second a knob. Their metadata below must list just what each row has.
    rig.session.captures[0].toneType = "clean";
    rig.session.captures[0].channel = "Lead";
    rig.session.captures[1].knobs[0] = "7";
    TempFolder folder;
    const auto photo = folder / "amp.jpg";
    ASSERT_TRUE (photo.replaceWithText ("jpeg bytes"));
    rig.session.photoFile = photo;

    ASSERT_TRUE (rig.Run());
    EXPECT_TRUE (rig.messages.isEmpty()) << rig.messages.joinIntoString ("\n");

    const auto tickets = rig.service.Sent ("POST", "/api/v1/uploads");
    // All three files are asked for in one request, recordings first in row order and the photo
    // last, so the photo becomes up-3.
    ASSERT_EQ (tickets.size(), 1u);
    const auto asked = UploaderRig::Json (tickets[0].body)["uploads"];
    ASSERT_EQ (asked.size(), 3);
    const char* const names[] = { "capture1.wav", "capture2.wav", "amp.jpg" };
    const juce::int64 sizes[] = { (juce::int64) Wav (rig.session.captures[0]).size(), (juce::int64) Wav (rig.session.captures[1]).size(),
                                  photo.getSize() };
    for (int i = 0; i < 3; ++i)
    {
        EXPECT_EQ (asked[i]["kind"].toString(), i < 2 ? "audio" : "image");
        EXPECT_EQ (asked[i]["filename"].toString(), names[i]);
        EXPECT_EQ ((juce::int64) asked[i]["size_bytes"], sizes[i]);
    }

    const auto puts = rig.service.SentUnder ("PUT", "/put/");
    ASSERT_EQ (puts.size(), 3u);
    for (const auto& put : puts)
    {
        // The ticket URL stands on its own; the account's token must not go along to the storage.
        EXPECT_FALSE (put.HasHeader ("Authorization"));
        EXPECT_NE (put.Header ("Content-Length"), "1");
    }
    EXPECT_EQ (puts[0].Header ("Content-Type"), "audio/wav");
    EXPECT_EQ (rig.service.Stored ("up-1"), Wav (rig.session.captures[0]));
    EXPECT_EQ (rig.service.Stored ("up-2"), Wav (rig.session.captures[1]));
    EXPECT_EQ (rig.service.Stored ("up-3"), "jpeg bytes");

    const auto tones = rig.service.Sent ("POST", "/api/v1/tones");
    ASSERT_EQ (tones.size(), 1u);
    const auto tone = UploaderRig::Json (tones[0].body);
    EXPECT_EQ (Keys (tone), juce::StringArray ("title", "gear", "format", "is_public", "image_upload_id", "makes"));
    EXPECT_EQ (tone["title"].toString(), "Brand X 50");
    EXPECT_EQ (tone["gear"].toString(), "amp");
    EXPECT_EQ (tone["image_upload_id"].toString(), "up-3");
    // The id from the tone's answer is kept in the session and comes back as tone_id in the
    // training request.
    EXPECT_EQ (rig.session.createdToneId, 500);
    EXPECT_EQ (rig.session.uploadedPhotoFile, photo);
    EXPECT_EQ (rig.session.savedTitle, "Brand X 50");

    const auto trainings = rig.service.Sent ("POST", "/api/v1/trainings");
    ASSERT_EQ (trainings.size(), 1u);
    const auto request = UploaderRig::Json (trainings[0].body);
    EXPECT_EQ (Keys (request), juce::StringArray ("tone_id", "outputs", "type", "max_epochs", "input_level", "output_level"));
    EXPECT_EQ ((int) request["tone_id"], 500);
    EXPECT_EQ (request["type"].toString(), "sweep-v3");
    EXPECT_EQ ((int) request["max_epochs"], 400);
    EXPECT_DOUBLE_EQ ((double) request["input_level"], 17.27);
    EXPECT_DOUBLE_EQ ((double) request["output_level"], 17.27);
    ASSERT_EQ (request["outputs"].size(), 2);
    const auto first = request["outputs"][0];
    // Built from the prefix "Brand X 50", the channel "Lead" cut to its first three letters, and
    // the tone type "clean" with a capital.
    EXPECT_EQ (first["name"].toString(), "Brand X 50 Lea Clean");
    EXPECT_EQ (first["upload_id"].toString(), "up-1");
    EXPECT_EQ (Keys (first["metadata"]), juce::StringArray ("Channel", "gear_make", "gear_model", "gear_type", "tone_type"));
    EXPECT_EQ (first["metadata"]["gear_type"].toString(), "amp");
    // No Channel or tone_type here: fields the row leaves unset are left out, not sent empty.
    EXPECT_EQ (Keys (request["outputs"][1]["metadata"]), juce::StringArray ("Drive 1", "gear_make", "gear_model", "gear_type"));

    for (int row = 0; row < 2; ++row)
    {
        const auto& c = rig.session.captures[(size_t) row];
        EXPECT_EQ (c.status, ncu::kTraining);
        EXPECT_EQ (c.statusText, "Task queued");
        EXPECT_EQ (c.trainingId, 900 + row);
        EXPECT_EQ (c.modelId, 700 + row);
        // Once a training has taken the upload, the row forgets it, so a later job can't offer the
        // same one again.
        EXPECT_TRUE (c.uploadId.isEmpty());
        EXPECT_EQ (c.uploadedRecording, nullptr);
    }
    EXPECT_TRUE (rig.session.trainingsStarted);
    EXPECT_TRUE (rig.uploader->HasTrainingRows());
    EXPECT_GT (rig.changes, 0);
}

TEST (Uploader, RecordingWavIs24BitMono48kWithoutMetadata)
{
    // The channels differ so that the encoder's choice shows: a ramp on the first, a constant 0.9
    // on the second.
    juce::AudioBuffer<float> recording (2, 1000);
    for (int i = 0; i < 1000; ++i)
    {
        recording.setSample (0, i, (float) i / 1000.0f - 0.5f);
        recording.setSample (1, i, 0.9f);
    }
    juce::MemoryBlock wav;
    ASSERT_TRUE (ncu::EncodeRecordingWav (recording, wav));
    const auto text = Bytes (wav);
    EXPECT_EQ (text.substr (0, 4), "RIFF");
    EXPECT_EQ (text.find ("LIST"), std::string::npos);
    EXPECT_EQ (text.find ("bext"), std::string::npos);

    // The stream reads wav in place without a copy, so the block must stay unchanged while the
    // reader is in use. The reader owns the stream, and the last argument has it deleted if
    // opening fails.
    std::unique_ptr<juce::AudioFormatReader> reader (
        juce::WavAudioFormat().createReaderFor (new juce::MemoryInputStream (wav, false), true));
    ASSERT_NE (reader, nullptr);
    EXPECT_EQ (reader->sampleRate, 48000.0);
    EXPECT_EQ (reader->numChannels, 1u);
    EXPECT_EQ (reader->bitsPerSample, 24u);
    EXPECT_EQ (reader->lengthInSamples, 1000);
    juce::AudioBuffer<float> back (1, 1000);
    reader->read (&back, 0, 1000, 0, true, false);
    // Sample 250 of the ramp is 250 / 1000 - 0.5 = -0.25. Mixing in the second channel would give
    // 0.325 instead. One 24-bit step is about 1.2e-7, well inside the tolerance.
    EXPECT_NEAR (back.getSample (0, 250), -0.25f, 1e-6f);

    // The block still holds the WAV from above, so this also shows that a refused encoding clears
    // it.
    juce::AudioBuffer<float> none (0, 0);
    EXPECT_FALSE (ncu::EncodeRecordingWav (none, wav));
    EXPECT_TRUE (wav.isEmpty());
}

// The output level belongs to the whole request, so rows with different gains can't share one.
// Rows 0 and 2 go together at 17.27, and row 1 follows alone at 17.27 - 6 = 11.27.
TEST (Uploader, EachGainGoesInARequestOfItsOwn)
{
    UploaderRig rig;
    rig.AddRecordedRow (0.0f);
    rig.AddRecordedRow (6.0f);
    rig.AddRecordedRow (0.0f);
    ASSERT_TRUE (rig.Run());
    const auto trainings = rig.service.Sent ("POST", "/api/v1/trainings");
    ASSERT_EQ (trainings.size(), 2u);
    const auto first = UploaderRig::Json (trainings[0].body), second = UploaderRig::Json (trainings[1].body);
    EXPECT_DOUBLE_EQ ((double) first["output_level"], 17.27);
    EXPECT_EQ (first["outputs"].size(), 2);
    EXPECT_EQ (first["outputs"][1]["upload_id"].toString(), "up-3");
    EXPECT_DOUBLE_EQ ((double) second["output_level"], 11.27);
    ASSERT_EQ (second["outputs"].size(), 1);
    EXPECT_EQ (second["outputs"][0]["upload_id"].toString(), "up-2");
    for (const auto& c : rig.session.captures)
        EXPECT_EQ (c.status, ncu::kTraining);
    // Ids are given in the order of the requests: 900 and 901 went to rows 0 and 2, so row 1 gets
    // 902 although it stands before row 2.
    EXPECT_EQ (rig.session.captures[1].trainingId, 902);
}

TEST (Uploader, RowsAreNumberedAcrossEveryRow)
{
    UploaderRig rig;
    rig.AddRecordedRow();
    rig.AddRecordedRow();
    // A trained row is passed over but keeps its place in the count, so the remaining file is
    // capture2.wav and not capture1.wav.
    rig.session.captures[0].status = ncu::kTrained;
    ASSERT_TRUE (rig.Run());
    const auto tickets = rig.service.Sent ("POST", "/api/v1/uploads");
    ASSERT_EQ (tickets.size(), 1u);
    const auto asked = UploaderRig::Json (tickets[0].body)["uploads"];
    ASSERT_EQ (asked.size(), 1);
    EXPECT_EQ (asked[0]["filename"].toString(), "capture2.wav");
    EXPECT_EQ (rig.session.captures[0].status, ncu::kTrained);
    EXPECT_EQ (rig.session.captures[1].status, ncu::kTraining);
}

TEST (Uploader, ABackgroundUploadIsReusedWithoutATicket)
{
    UploaderRig rig;
    rig.AddRecordedRow();
    rig.AddRecordedRow();
    rig.uploader->UploadInBackground();
    // Rows go in order, so an id on the last one means that the first has been dealt with as well.
    ASSERT_TRUE (DispatchUntil ([&] { return rig.session.captures[1].uploadId.isNotEmpty(); }));
    // One at a time: both went, each under its own ticket for "capture.wav".
    const auto tickets = rig.service.Sent ("POST", "/api/v1/uploads");
    ASSERT_EQ (tickets.size(), 2u);
    for (const auto& t : tickets)
        EXPECT_EQ (UploaderRig::Json (t.body)["uploads"][0]["filename"].toString(), "capture.wav");
    EXPECT_EQ (rig.session.captures[0].uploadId, "up-1");
    EXPECT_EQ (rig.service.Stored ("up-1"), Wav (rig.session.captures[0]));
    // The expiry comes from the ticket's answer and is kept with the row, so that a job can tell
    // whether the upload is still usable.
    EXPECT_EQ (rig.session.captures[0].uploadExpiry, juce::Time::fromISO8601 ("2030-01-01T00:00:00Z"));

    ASSERT_TRUE (rig.Run());
    // Still the two requests from the background: the job found both uploads usable and asked for
    // nothing more.
    EXPECT_EQ (rig.service.Sent ("POST", "/api/v1/uploads").size(), 2u);
    const auto outputs = UploaderRig::Json (rig.service.Sent ("POST", "/api/v1/trainings")[0].body)["outputs"];
    EXPECT_EQ (outputs[0]["upload_id"].toString(), "up-1");
    EXPECT_EQ (outputs[1]["upload_id"].toString(), "up-2");
}

TEST (Uploader, AFailedBackgroundUploadIsNotTriedAgainAndStartDropsItsReply)
{
    std::atomic<int> asked { 0 }; // before the server, whose threads count on it until it has gone
    UploaderRig rig;
    rig.AddRecordedRow();
    rig.AddRecordedRow();
    // The first request fails, and the later ones get up-2 and up-3. These answers carry no
    // expires_at, and an upload without one still counts as usable for the job.
    rig.service.On ("POST /api/v1/uploads", [&] (const auto& r) {
        if (asked++ == 0)
            return Reply::Json (500, "{}");
        const auto id = "up-" + std::to_string (asked.load());
        return Reply::Json (200, "{\"uploads\": [{\"upload_id\": \"" + id + "\", \"url\": \"" + rig.client.server.Url().toStdString()
                                     + "/put/" + id + "\"}]}");
        juce::ignoreUnused (r);
    });
    rig.uploader->UploadInBackground();
    // The first row failed, so the second went next, and then nothing: the first is left to Start.
    ASSERT_TRUE (DispatchUntil ([&] { return rig.session.captures[1].uploadId.isNotEmpty(); }));
    EXPECT_TRUE (rig.session.captures[0].uploadId.isEmpty());
    // Another call must not send the failed row again, or a fourth request would turn up in the
    // count below.
    rig.uploader->UploadInBackground();
    ASSERT_TRUE (rig.Run());
    const auto tickets = rig.service.Sent ("POST", "/api/v1/uploads");
    // One failed for the first row, one succeeded for the second, and the job's own asks for the
    // first row alone.
    ASSERT_EQ (tickets.size(), 3u);
    EXPECT_EQ (UploaderRig::Json (tickets[2].body)["uploads"][0]["filename"].toString(), "capture1.wav");
    EXPECT_EQ (UploaderRig::Json (tickets[2].body)["uploads"].size(), 1);

}

TEST (Uploader, StartDropsABackgroundReplyOnItsWay)
{
    UploaderRig held;
    held.AddRecordedRow();
    held.service.On ("POST /api/v1/uploads", [&] (const auto& r) {
        auto reply = Reply::Json (200, "{\"uploads\": [{\"upload_id\": \"bg\", \"url\": \"" + held.client.server.Url().toStdString()
                                           + "/put/bg\", \"expires_at\": \"2030-01-01T00:00:00Z\"}]}");
        // The file name tells the two senders apart: the background asks for "capture.wav", the
        // job for a numbered name. Just the background's answer is held back.
        if (UploaderRig::Json (r.body)["uploads"][0]["filename"].toString() == "capture.wav")
            reply.holdBeforeHead = true;
        else
            reply = Reply::Json (200, "{\"uploads\": [{\"upload_id\": \"job\", \"url\": \"" + held.client.server.Url().toStdString()
                                          + "/put/job\", \"expires_at\": \"2030-01-01T00:00:00Z\"}]}");
        return reply;
    });
    held.uploader->UploadInBackground();
    // The background request must have reached the server before Start, or there would be no reply
    // on its way to drop.
    ASSERT_TRUE (DispatchUntil ([&] { return held.client.server.HeldCount() == 1; }));
    held.uploader->Start (false);
    // Released after Start, so the old answer arrives while the job is at work. Using it would put
    // a file under "bg", which the test checks for.
    held.client.server.ReleaseHeld();
    ASSERT_TRUE (DispatchUntil ([&] { return ! held.uploader->busy; }));
    EXPECT_TRUE (held.service.Stored ("bg").empty());
    EXPECT_EQ (UploaderRig::Json (held.service.Sent ("POST", "/api/v1/trainings")[0].body)["outputs"][0]["upload_id"].toString(), "job");
}

TEST (Uploader, FailedStepsEndTheJobWithTheirText)
{
    const std::string xml403 = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Error><Code>AccessDenied</Code><Message>Request has expired"
                               "</Message></Error>";
    const auto utf8 = [] (const char* t) { return juce::String (juce::CharPointer_UTF8 (t)); };
    // One scripted failure and what it must leave behind. An empty starts or ends matches any
    // text, so that part of the message is left open.
    struct CASE
    {
        const char* what;
        std::function<void (UploaderRig&)> script;
        juce::String starts, ends;
        // How often the job asks for the list of trainings after the start failed. It is 5 where
        // the training may have started all the same, and 0 where the answer settles it. A 503 can
        // be either: "Failed to store uploaded audio" gives 0, "Busy" gives 5.
        size_t listings;
        // True where the job fails before the tone is created. The training failures come later,
        // when the tone already exists.
        bool rowsUntouched;
    };
    const CASE cases[] = {
        { "a ticket short",
          [] (UploaderRig& r) { r.service.On ("POST /api/v1/uploads", 200, "{\"uploads\": [{\"upload_id\": \"a\", \"url\": \"https://x/a\"}]}"); },
          "TONE3000 didn't answer with an upload for each recording. Press Upload & Train again.", "", 0, true },
        { "an expired URL",
          [&] (UploaderRig& r) { r.service.On ("PUT /put/up-1", [=] (const auto&) { return Reply::Json (403, xml403); }); },
          "Uploading to TONE3000 failed (HTTP 403): AccessDenied: Request has expired", "", 0, true },
        { "a ticket URL refused",
          [] (UploaderRig& r) {
              // Two tickets for two rows, so the number is right and it is the scheme of the URLs
              // that ends the job.
              r.service.On ("POST /api/v1/uploads", 200, "{\"uploads\": [{\"upload_id\": \"a\", \"url\": \"ftp://x/a\"}, {\"upload_id\": \"b\", "
                                                         "\"url\": \"ftp://x/b\"}]}");
          },
          "", "", 0, true },
        { "too large",
          [] (UploaderRig& r) { r.service.On ("POST /api/v1/uploads", 413, "{\"error\": \"Too big\"}"); },
          "Uploading to TONE3000 failed (HTTP 413): Too big", utf8 ("(5 MB for a photo)."), 0, true },
        { "trainings refused",
          [] (UploaderRig& r) { r.service.On ("POST /api/v1/trainings", 400, "{\"error\": \"Bad outputs\"}"); },
          "Starting the training failed (HTTP 400): Bad outputs", "", 0, false },
        { "audio not stored",
          [] (UploaderRig& r) { r.service.On ("POST /api/v1/trainings", 503, "{\"error\": \"Failed to store uploaded audio\"}"); },
          "Starting the training failed (HTTP 503): Failed to store uploaded audio", "", 0, false },
        { "busy service recovers",
          [] (UploaderRig& r) { r.service.On ("POST /api/v1/trainings", 503, "{\"error\": \"Busy\"}"); },
          "Starting the training failed (HTTP 503): Busy", "", 5, false },
        { "conflict recovers",
          [] (UploaderRig& r) { r.service.On ("POST /api/v1/trainings", 409, "{\"error\": \"Used\"}"); },
          "Starting the training failed (HTTP 409): Used", utf8 ("the recordings are uploaded again."), 5, false },
        { "no answer recovers",
          [] (UploaderRig& r) {
              r.service.On ("POST /api/v1/trainings", [] (const auto&) {
                  Reply reply;
                  // Not a valid HTTP response, so the client gets no status code to judge by and
                  // the job has to look in the list.
                  reply.raw = "not http\r\n\r\n";
                  return reply;
              });
          },
          "", "", 5, false },
        { "capped",
          [] (UploaderRig& r) {
              // The code selects a text of its own in place of the usual one with the HTTP status,
              // and lifts_on is written out with the month's name.
              r.service.On ("POST /api/v1/trainings", 403, "{\"error\": \"Monthly cap\", \"code\": \"TRAINING_CAPPED\", \"lifts_on\": \"2026-05-04\"}");
          },
          "Your monthly TONE3000 training limit has been reached.", "The cap lifts on May 04, 2026.", 0, false },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        // Each case gets a new rig, so scripts, messages and requests don't carry over to the
        // next.
        UploaderRig rig;
        rig.AddRecordedRow();
        rig.AddRecordedRow();
        c.script (rig);
        // Run reports that the job came to its end, not that it succeeded; the failure shows in
        // the messages.
        ASSERT_TRUE (rig.Run());
        ASSERT_EQ (rig.messages.size(), 1) << rig.messages.joinIntoString ("\n");
        const auto& text = rig.messages[0];
        EXPECT_TRUE (text.startsWith (c.starts)) << text;
        EXPECT_TRUE (text.endsWith (c.ends)) << text;
        EXPECT_EQ (rig.service.Sent ("GET", "/api/v1/trainings").size(), c.listings);
        // Holds in every case, so the rows can be sent again with another press of the button.
        for (const auto& row : rig.session.captures)
            EXPECT_EQ (row.status, ncu::kNotTrained);
        if (c.rowsUntouched)
        {
            EXPECT_TRUE (rig.service.Sent ("POST", "/api/v1/tones").empty());
            EXPECT_TRUE (rig.session.captures[1].uploadId.isEmpty());
        }
        EXPECT_FALSE (rig.uploader->busy);
        EXPECT_FALSE (rig.session.trainingsStarted);
    }
}

TEST (Uploader, ChecksOfItsOwnEndTheJobBeforeAnyRequest)
{
    UploaderRig rig;
    // The session has no rows yet, which is the first of the two checks.
    ASSERT_TRUE (rig.Run());
    EXPECT_EQ (rig.messages, juce::StringArray ("There are no recorded captures to upload."));

    // Issue 94: the photo grew past the limit after it was chosen.
    TempFolder folder;
    const auto photo = folder / "big.jpg";
    // One byte over the limit, the smallest size that must be refused. The temporary block lives
    // until the end of this statement, so its data is valid during the write.
    ASSERT_TRUE (photo.replaceWithData (juce::MemoryBlock ((size_t) ncu::kMaxPhotoBytes + 1, true).getData(), (size_t) ncu::kMaxPhotoBytes + 1));
    rig.AddRecordedRow();
    rig.session.photoFile = photo;
    // Drops the message of the first run, so that the comparison below sees the second run's
    // alone.
    rig.messages.clear();
    ASSERT_TRUE (rig.Run());
    EXPECT_EQ (rig.messages, juce::StringArray ("The photo must be 5 MB or smaller."));
    // Counts since the rig was made, so it covers both runs: neither reached the service.
    EXPECT_EQ (rig.client.server.RequestCount(), 0u);
}
