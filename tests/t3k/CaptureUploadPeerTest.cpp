// Uploads to presigned slots on an S3 stand-in (s3rver in tests/support/t3k-peer/), which
// checks each URL's version-2 signature over method, Content-Type, expiry and resource.
#include "t3k/CaptureClient.h"

#include "support/T3kPeerFixture.h"
#include "support/TempFolder.h"
#include "support/WavFiles.h"

namespace
{
// Adds a capture client to the signed-in peer client and turns its callbacks into return values,
// so that a test reads as a plain sequence of steps.
class T3kCaptureUploadPeer : public T3kPeerFixture
{
protected:
    void TearDown() override
    {
        // Built on *client, so it is let go before the base fixture tears down.
        capture.reset();
        T3kPeerFixture::TearDown();
    }

    /** Signed in on a peer started with `options`, with a capture client on it. */
    void Start (const std::vector<std::string>& options)
    {
        // A fatal failure inside Begin returns only from Begin; this wrapper makes Start stop too,
        // and the tests wrap Start for the same reason.
        ASSERT_NO_FATAL_FAILURE (Begin (options));
        const auto result = SignIn();
        ASSERT_TRUE (result.has_value() && result->outcome == t3k::FlowResult::Completed);
        capture = std::make_unique<t3k::CaptureClient> (*client);
    }

    juce::Array<t3k::UploadTicket> Tickets (const juce::Array<t3k::UploadRequest>& requests)
    {
        auto [slot, callback] = T3kClientRig::Slot<juce::Array<t3k::UploadTicket>>();
        capture->requestUploads (requests, callback);
        EXPECT_TRUE (T3kClientRig::Await (slot));
        EXPECT_TRUE ((*slot)->ok()) << (*slot)->error.message;
        // A refused request gives an empty list here, so callers check the size before they index.
        return (*slot)->value.value_or (juce::Array<t3k::UploadTicket>());
    }

    t3k::Result<t3k::Nothing> Put (const t3k::UploadTicket& ticket, const juce::MemoryBlock& body)
    {
        auto [slot, callback] = T3kClientRig::Slot<t3k::Nothing>();
        capture->putUpload (ticket, body, callback);
        EXPECT_TRUE (T3kClientRig::Await (slot));
        return slot->value_or (t3k::Result<t3k::Nothing> {});
    }

    /** What the storage holds under the upload id. */
    std::string Stored (const juce::String& uploadId)
    {
        // The storage listens on a port of its own, which the peer writes to its log; the newest
        // entry is read. Curl fetches the object, so the stored bytes are judged without the
        // client under test.
        const auto log = PeerLog (*peer);
        const auto port = log.getArray()->getLast()["s3_port"].toString();
        return RunCurl ({ "-sS", "http://127.0.0.1:" + port + "/uploads/" + uploadId }).output;
    }

    std::unique_ptr<t3k::CaptureClient> capture;
};

// 13 is the number of letters, so the literal's closing zero is not part of the body.
const juce::MemoryBlock kBody ("RIFF-not-much", 13);
} // namespace

TEST_F (T3kCaptureUploadPeer, AWavFileReachesTheStorageWhole)
{
    ASSERT_NO_FATAL_FAILURE (Start ({}));
    const TempFolder folder;
    const auto wav = folder / "take.wav";
    ASSERT_TRUE (WriteWavFile (wav, 48000.0, { std::vector<float> (700000, 0.25f) }));
    // 700000 samples at two bytes each would be only about 1.4 MB, so this also holds the writer
    // to at least three bytes a sample and the upload to a large body.
    ASSERT_GT (wav.getSize(), 2000000);

    auto [slot, callback] = T3kClientRig::Slot<juce::String>();
    capture->uploadFile ("audio", wav, callback);
    ASSERT_TRUE (T3kClientRig::Await (slot));
    ASSERT_TRUE ((*slot)->ok()) << (*slot)->error.message;
    juce::MemoryBlock expected;
    ASSERT_TRUE (wav.loadFileAsData (expected));
    // Compared inside EXPECT_TRUE so that a mismatch does not print megabytes of audio. The length
    // is passed because a WAV file contains zero bytes.
    EXPECT_TRUE (Stored (*(*slot)->value) == std::string (static_cast<const char*> (expected.getData()), expected.getSize()));
}

TEST_F (T3kCaptureUploadPeer, TicketsWithAndWithoutATypeAreTakenAsSigned)
{
    ASSERT_NO_FATAL_FAILURE (Start ({}));
    // The two kinds differ in what is signed: the audio ticket lists a Content-Type, the notes
    // ticket none. As the signature covers that header, the put has to send the listed type, or no
    // type at all.
    const auto tickets = Tickets ({ t3k::UploadRequest { "audio", "a.wav", (juce::int64) kBody.getSize() },
                                    t3k::UploadRequest { "notes", "b.txt", (juce::int64) kBody.getSize() } });
    ASSERT_EQ (tickets.size(), 2);
    EXPECT_EQ (tickets[0].headers["Content-Type"], "audio/wav");
    EXPECT_FALSE (tickets[1].headers.containsKey ("Content-Type"));
    for (const auto& ticket : tickets)
    {
        SCOPED_TRACE (ticket.uploadId);
        const auto put = Put (ticket, kBody);
        EXPECT_TRUE (put.ok()) << put.error.status << " " << put.error.message;
        EXPECT_EQ (Stored (ticket.uploadId), std::string (static_cast<const char*> (kBody.getData()), kBody.getSize()));
    }
}

TEST_F (T3kCaptureUploadPeer, AnExpiredOrWronglySignedUrlIsRefusedInTheStoragesWords)
{
    struct CASE
    {
        const char* option;
        const char* message;
    };
    // The first URL is past its expiry; the second is signed over a type that differs from the one
    // sent. Both messages are the storage's Code and Message joined by a colon.
    const CASE cases[] = {
        { "--expired-uploads", "AccessDenied: Request has expired" },
        { "--sign-type=image/png",
          "SignatureDoesNotMatch: The request signature we calculated does not match the signature you provided. Check your key and signing method." },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.option);
        ASSERT_NO_FATAL_FAILURE (Start ({ c.option }));
        const auto tickets = Tickets ({ t3k::UploadRequest { "audio", "a.wav", (juce::int64) kBody.getSize() } });
        ASSERT_EQ (tickets.size(), 1);
        const auto put = Put (tickets[0], kBody);
        EXPECT_EQ (put.error.status, 403);
        EXPECT_EQ (put.error.message, c.message);
        // The next round begins a new peer and client, so this round's are taken down in order:
        // the capture client first, then the listener, then the client it was registered with.
        capture.reset();
        client->removeChangeListener (&changes);
        client.reset();
    }
}
