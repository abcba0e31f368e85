/*
 * Runs the uploader against a peer process that hands out upload tickets and stores files, while
 * the rig's scripted service answers the rest. A test gets a token from the peer, forwards the
 * rig's upload requests to it with that token, and then lets the uploader work. Afterwards it
 * compares the stored bytes with a fresh encoding of the recordings and counts uploads in the
 * peer's log. The parameterised test also moves the client's clock to see when a ticket is used
 * again and when it is renewed.
 */
#include "support/UploaderPeerFixture.h"

#include "support/TempFolder.h"

namespace
{
// The size is passed along because audio data contains zero bytes, at which a plain C string would
// end.
std::string Bytes (const juce::MemoryBlock& block) { return { static_cast<const char*> (block.getData()), block.getSize() }; }
} // namespace

TEST_F (UploaderOnPeer, RecordingsAndPhotoLandInTheStorageAsEncoded)
{
    const auto token = PeerToken();
    ASSERT_TRUE (token.isNotEmpty());
    UploaderRig rig;
    ForwardUploadsToPeer (rig.service, token);
    // The second argument differs between the rows so that their recordings differ, and swapped
    // uploads would fail the comparison below.
    rig.AddRecordedRow (0.0f, 0.25f);
    rig.AddRecordedRow (0.0f, 0.5f);
    TempFolder folder;
    const auto photo = folder / "amp.png";
    ASSERT_TRUE (photo.replaceWithText ("png bytes"));
    rig.session.photoFile = photo;

    ASSERT_TRUE (rig.Run());
    ASSERT_TRUE (rig.messages.isEmpty()) << rig.messages.joinIntoString ("\n");

    const auto tone = UploaderRig::Json (rig.service.Sent ("POST", "/api/v1/tones")[0].body);
    const auto outputs = UploaderRig::Json (rig.service.Sent ("POST", "/api/v1/trainings")[0].body)["outputs"];
    ASSERT_EQ (outputs.size(), 2);
    for (int row = 0; row < 2; ++row)
    {
        juce::MemoryBlock wav;
        ASSERT_TRUE (ncu::EncodeRecordingWav (*rig.session.captures[(size_t) row].recording, wav));
        // Compared inside EXPECT_TRUE so that a mismatch prints the row number and not the whole
        // binary content.
        EXPECT_TRUE (Stored (outputs[row]["upload_id"].toString()) == Bytes (wav)) << row;
    }
    EXPECT_EQ (Stored (tone["image_upload_id"].toString()), "png bytes");
    // Two recordings and the photo share one ticket request.
    EXPECT_EQ (CountOf (PeerLog (*peer), "uploads"), 1);
}

namespace
{
// One ticket lifetime and the moment the job starts. With 60 s tickets, a start after 10000 ms
// still uses the first upload (1), while a start after 90000 ms needs a second (2).
struct TICKET_CASE
{
    int ticketSeconds;
    juce::int64 startAfterMs;
    int uploads;
};

class UploaderOnPeerTickets : public UploaderOnPeer, public ::testing::WithParamInterface<TICKET_CASE>
{
};
} // namespace

TEST_P (UploaderOnPeerTickets, ARecordingIsUploadedOnceAndItsTicketRenewedOnlyOnceItRanOut)
{
    // Issue 116: a ticket had to live 10 minutes more to count, the peer's live 600 s, so the
    // background sent the same recording again after every reply.
    const auto k = GetParam();
    const auto token = PeerToken ({ "--upload-ttl=" + std::to_string (k.ticketSeconds) });
    ASSERT_TRUE (token.isNotEmpty());
    UploaderRig rig;
    // The peer dates its tickets by the real clock.
    const auto start = juce::Time::currentTimeMillis();
    // The client's clock is set by hand, so it must start at the same real time as the peer's or
    // the expiry dates would not fit.
    rig.client.clock.Set (start);
    rig.client.SignIn (24 * 3600 * 1000);
    ForwardUploadsToPeer (rig.service, token);
    // As the capture view does: every change asks for background work again.
    rig.uploader->onChanged = [&rig] { rig.uploader->UploadInBackground(); };
    rig.AddRecordedRow();

    rig.uploader->UploadInBackground();
    ASSERT_TRUE (DispatchUntil ([&] { return rig.session.captures[0].uploadId.isNotEmpty() && ! rig.uploader->IsUploadingInBackground(); }));
    const auto firstUpload = rig.session.captures[0].uploadId;
    // Asks for background work every 5 s of client time; 90000 ms makes 19 rounds. Each start time
    // is a multiple of 5000, so the loop leaves the clock exactly at the moment the job is to
    // start.
    for (juce::int64 at = 0; at <= k.startAfterMs; at += 5000)
    {
        rig.client.clock.Set (start + at);
        rig.uploader->UploadInBackground();
        // Holds even after the ticket has run out, as from 60 s on in the second case: renewing it
        // is left to the job.
        ASSERT_FALSE (rig.uploader->IsUploadingInBackground()) << at << " ms";
    }
    EXPECT_EQ (CountOf (PeerLog (*peer), "uploads"), 1);
    EXPECT_EQ (StoragePuts (*peer), 1);

    ASSERT_TRUE (rig.Run());
    ASSERT_TRUE (rig.messages.isEmpty()) << rig.messages.joinIntoString ("\n");
    EXPECT_EQ (CountOf (PeerLog (*peer), "uploads"), k.uploads);
    EXPECT_EQ (StoragePuts (*peer), k.uploads);
    const auto outputs = UploaderRig::Json (rig.service.Sent ("POST", "/api/v1/trainings")[0].body)["outputs"];
    ASSERT_EQ (outputs.size(), 1);
    const auto trained = outputs[0]["upload_id"].toString();
    // The training must name the first upload exactly when no second one was made, and a new id
    // otherwise.
    EXPECT_EQ (trained == firstUpload, k.uploads == 1) << trained;
    juce::MemoryBlock wav;
    ASSERT_TRUE (ncu::EncodeRecordingWav (*rig.session.captures[0].recording, wav));
    EXPECT_TRUE (Stored (trained) == Bytes (wav));
}

// Short tickets re-used while usable and renewed once run out; the peer's own 600 s and long ones.
INSTANTIATE_TEST_SUITE_P (Lifetimes, UploaderOnPeerTickets,
                          ::testing::Values (TICKET_CASE { 60, 10000, 1 }, TICKET_CASE { 60, 90000, 2 }, TICKET_CASE { 600, 90000, 1 },
                                             TICKET_CASE { 3600, 1800000, 1 }));
