// The uploader's PUTs to slots on the S3 stand-in of tests/support/t3k-peer/ (s3rver), which
// checks each URL's signature over method, Content-Type and expiry: the scripted TONE3000
// passes the tickets request on to the peer, so the recordings and the photo really land there.
#include "support/UploaderRig.h"

#include "support/T3kPeerFixture.h"
#include "support/TempFolder.h"

namespace
{
std::string Bytes (const juce::MemoryBlock& block) { return { static_cast<const char*> (block.getData()), block.getSize() }; }

class UploaderOnPeer : public T3kPeerFixture
{
protected:
    /** A token of the peer's own, then the peer's client gone: the uploader's is the rig's. */
    juce::String PeerToken()
    {
        Begin ({});
        if (HasFatalFailure())
            return {}; // the peer did not start: the test fails on the empty token, not on a null client
        const auto result = SignIn();
        if (! result.has_value() || result->outcome != t3k::FlowResult::Completed)
            return {};
        const auto token = client->getTokens().accessToken;
        client->removeChangeListener (&changes);
        client.reset();
        t3k::Service::install (nullptr);
        return token;
    }

    std::string Stored (const juce::String& uploadId)
    {
        const auto port = PeerLog (*peer).getArray()->getLast()["s3_port"].toString();
        return RunCurl ({ "-sS", "http://127.0.0.1:" + port + "/uploads/" + uploadId }).output;
    }
};
} // namespace

TEST_F (UploaderOnPeer, RecordingsAndPhotoLandInTheStorageAsEncoded)
{
    const auto token = PeerToken();
    ASSERT_TRUE (token.isNotEmpty());
    UploaderRig rig;
    rig.service.On ("POST /api/v1/uploads", [&] (const LoopbackHttpServer::Request& r) {
        const auto answer = RunCurl ({ "-sS", "-X", "POST", "-H", "Authorization: Bearer " + token, "-H", "Content-Type: application/json",
                                       "--data-binary", juce::String (r.body), peer->Url() + "/api/v1/uploads" });
        return LoopbackHttpServer::Reply::Json (200, answer.output);
    });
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
        EXPECT_TRUE (Stored (outputs[row]["upload_id"].toString()) == Bytes (wav)) << row;
    }
    EXPECT_EQ (Stored (tone["image_upload_id"].toString()), "png bytes");
    EXPECT_EQ (CountOf (PeerLog (*peer), "uploads"), 1);
}
