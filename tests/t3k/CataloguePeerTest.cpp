// The API of the TONE3000 stand-in (tests/support/t3k-peer/) as the program's client reads
// it: the walks browse, download and train on it, so its answers have to be what the
// client's parsers take.
#include "t3k/CaptureClient.h"

#include "support/SharedData.h"
#include "support/T3kPeerFixture.h"
#include "support/TempFolder.h"
#include "support/WavFiles.h"

namespace
{
// Starts the peer with the shared model files, signs in and holds both clients' calls to one at a
// time through Call.
class T3kCataloguePeer : public T3kPeerFixture
{
protected:
    void TearDown() override
    {
        capture.reset();
        T3kPeerFixture::TearDown();
    }

    void Start (std::vector<std::string> options = {})
    {
        // The skip returns only from Start, not from the test that called it, so each test asks
        // IsSkipped() right after.
        RW_SKIP_WITHOUT_SHARED_FILE (SharedDataFile ("nam/A2.nam"));
        options.push_back ("--models=" + SharedDataFile ("nam").getFullPathName().toStdString());
        ASSERT_NO_FATAL_FAILURE (Begin (options));
        const auto result = SignIn();
        ASSERT_TRUE (result.has_value() && result->outcome == t3k::FlowResult::Completed);
        capture = std::make_unique<t3k::CaptureClient> (*client);
    }

    // T has to be named by the caller, since it appears only in the result. The callable is given
    // the callback and has to pass it on to one client call; Call then waits for the answer, and
    // gives a default result if none came.
    template <typename T, typename CALL>
    t3k::Result<T> Call (CALL&& call)
    {
        auto [slot, callback] = T3kClientRig::Slot<T>();
        call (callback);
        EXPECT_TRUE (T3kClientRig::Await (slot));
        return slot->value_or (t3k::Result<T> {});
    }

    std::unique_ptr<t3k::CaptureClient> capture;
};
} // namespace

TEST_F (T3kCataloguePeer, SearchOpenAToneAndDownloadItsModelFile)
{
    ASSERT_NO_FATAL_FAILURE (Start());
    // A skip is no fatal failure, so the line above lets it pass. Without this return the test
    // would go on with no peer and no client.
    if (IsSkipped())
        return;
    t3k::ToneSearch search;
    search.page = 1;
    search.page_size = 25;
    search.query = "plexi";
    search.format = "nam";
    search.gears = { "amp", "amp-cab", "pedal" };
    const auto found = Call<t3k::Page<t3k::Tone>> ([&] (auto cb) { client->searchTones (search, cb); });
    ASSERT_TRUE (found.ok()) << found.error.message;
    ASSERT_EQ (found.value->data.size(), 1);
    EXPECT_EQ (found.value->total, 1);
    // A reference into the result held by `found`, which therefore has to stay alive; the tone's
    // id is used again further down.
    const auto& tone = found.value->data.getReference (0);
    EXPECT_EQ (tone.title, "Peer Plexi Crunch");
    EXPECT_EQ (tone.user.username, "peer-creator");
    EXPECT_EQ (tone.models_count, 2);

    // Every tone has its models; the files are the shared .nam files, byte for byte.
    const auto opened = Call<t3k::ToneWithModels> ([&] (auto cb) { client->getToneWithModels (tone.id, cb); });
    ASSERT_TRUE (opened.ok()) << opened.error.message;
    ASSERT_EQ (opened.value->models.size(), 2);
    EXPECT_EQ (opened.value->models[0].name, "Plexi Crunch A2");
    EXPECT_TRUE (opened.value->models[0].model_url.startsWith (peer->Url() + "/files/"));
    // The client fetches the address the peer put in model_url, so this also checks that the
    // address works with the client's sign-in.
    const auto data = Call<juce::MemoryBlock> ([&] (auto cb) { client->downloadModelData (opened.value->models[0], cb); });
    ASSERT_TRUE (data.ok()) << data.error.message;
    juce::MemoryBlock expected;
    ASSERT_TRUE (SharedDataFile ("nam/A2.nam").loadFileAsData (expected));
    EXPECT_TRUE (*data.value == expected);

    // Asked after the download above, and expected to hold that one tone and nothing else.
    const auto downloads = Call<t3k::Page<t3k::Tone>> ([&] (auto cb) { client->listDownloadedTones ({}, cb); });
    ASSERT_TRUE (downloads.ok());
    ASSERT_EQ (downloads.value->data.size(), 1);
    EXPECT_EQ (downloads.value->data[0].id, tone.id);

    // Without a token nothing is answered.
    const auto refused = RunCurl ({ "-sS", "-o", "/dev/null", "-w", "%{http_code}", peer->Url() + "/files/1001.nam" });
    EXPECT_EQ (refused.output, "401");
}

TEST_F (T3kCataloguePeer, ATrainingStartsFromAStoredRecordingAndSucceedsAsItIsPolled)
{
    ASSERT_NO_FATAL_FAILURE (Start ({ "--training-steps=2" }));
    if (IsSkipped())
        return;
    t3k::ToneFields fields;
    fields.title = "Peer Pack";
    fields.gear = "amp";
    fields.format = "nam";
    const auto pack = Call<t3k::Tone> ([&] (auto cb) { capture->createTone (fields, cb); });
    ASSERT_TRUE (pack.ok()) << pack.error.message;
    // is_public was not set above, so this is the default from the request coming back from the
    // peer.
    EXPECT_FALSE (pack.value->is_public);

    // A ticket whose bytes never arrived trains nothing.
    const auto tickets = Call<juce::Array<t3k::UploadTicket>> ([&] (auto cb) {
        capture->requestUploads ({ t3k::UploadRequest { "audio", "take.wav", 10 } }, cb);
    });
    ASSERT_TRUE (tickets.ok());
    t3k::TrainingRequest request;
    request.tone_id = pack.value->id;
    request.max_epochs = 100;
    // Filled by position: the name comes first and the upload id third, with the members between
    // and after left empty.
    request.outputs.add ({ "Take", {}, tickets.value->getReference (0).uploadId, {} });
    const auto refused = Call<t3k::StartedTrainings> ([&] (auto cb) { capture->startTrainings (request, cb); });
    ASSERT_FALSE (refused.ok());
    EXPECT_EQ (refused.error.status, 422);

    const TempFolder folder;
    const auto wav = folder / "take.wav";
    ASSERT_TRUE (WriteWavFile (wav, 48000.0, { std::vector<float> (48000, 0.25f) }));
    const auto uploaded = Call<juce::String> ([&] (auto cb) { capture->uploadFile ("audio", wav, cb); });
    ASSERT_TRUE (uploaded.ok()) << uploaded.error.message;
    // Only the upload id changes and the rest of the request is sent again as it was, so the
    // stored recording alone makes the difference between the refusal and the start.
    request.outputs.getReference (0).upload_id = *uploaded.value;
    const auto started = Call<t3k::StartedTrainings> ([&] (auto cb) { capture->startTrainings (request, cb); });
    ASSERT_TRUE (started.ok()) << started.error.message;
    ASSERT_EQ (started.value->trainings.size(), 1);
    const int id = started.value->trainings[0].id;

    // Each poll moves the training on by one of its two steps, so 100 epochs read as 50 and
    // running on the first, then 100 and succeeded on the second. An extra poll in between would
    // shift both expectations; listing the models does not count as one.
    const auto poll = [&] { return Call<t3k::Training> ([&] (auto cb) { capture->getTraining (id, cb); }); };
    const auto first = poll();
    ASSERT_TRUE (first.ok());
    EXPECT_EQ (first.value->status, "running");
    EXPECT_EQ (first.value->epochs, 50);
    const auto none = Call<juce::Array<t3k::Model>> ([&] (auto cb) { client->listModels (pack.value->id, cb); });
    ASSERT_TRUE (none.ok());
    EXPECT_TRUE (none.value->isEmpty()) << "no model before the training is done";
    const auto last = poll();
    ASSERT_TRUE (last.ok());
    EXPECT_EQ (last.value->status, "succeeded");
    EXPECT_EQ (last.value->epochs, 100);
    EXPECT_GT (last.value->finalEsr(), 0.0);
    // The trained model takes its name from the output in the request.
    EXPECT_EQ (last.value->model_name, "Take");
    const auto trained = Call<juce::Array<t3k::Model>> ([&] (auto cb) { client->listModels (pack.value->id, cb); });
    ASSERT_TRUE (trained.ok());
    ASSERT_EQ (trained.value->size(), 1);
    const auto file = Call<juce::MemoryBlock> ([&] (auto cb) { client->downloadModelData (trained.value->getReference (0), cb); });
    ASSERT_TRUE (file.ok());
    // Only a lower bound, to tell a real model file from an empty or error answer; the contents
    // are not compared.
    EXPECT_GT (file.value->getSize(), 1000u);
    // startTrainings was called twice, but the refused call left no training behind.
    EXPECT_EQ (CountOf (PeerLog (*peer), "trainings"), 1);
}
