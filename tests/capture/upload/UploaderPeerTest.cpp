#include "support/UploaderPeerFixture.h"

#include "support/TempFolder.h"

namespace
{
std::string Bytes (const juce::MemoryBlock& block) { return { static_cast<const char*> (block.getData()), block.getSize() }; }
} // namespace

TEST_F (UploaderOnPeer, RecordingsAndPhotoLandInTheStorageAsEncoded)
{
    const auto token = PeerToken();
    ASSERT_TRUE (token.isNotEmpty());
    UploaderRig rig;
    ForwardUploadsToPeer (rig.service, token);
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
