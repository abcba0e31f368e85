/*
 * Fetches photos from a local HTTP server through a shared image loader. The first Get for an
 * address returns a null image and starts the download; onChange tells when a later Get can give
 * the result. Replies can be held back at the server, which lets a test act while a download is
 * certainly still under way.
 */
#include "capture/kit/RemotePhotos.h"
#include "support/DispatchUntil.h"
#include "support/LoopbackHttpServer.h"
#include "support/WaitFor.h"

#include <gtest/gtest.h>

namespace
{
LoopbackHttpServer::Reply Png (bool held = false)
{
    juce::Image image (juce::Image::RGB, 40, 40, true);
    image.clear (image.getBounds(), juce::Colours::lime);
    juce::MemoryOutputStream out;
    juce::PNGImageFormat().writeImageToStream (image, out);
    LoopbackHttpServer::Reply reply;
    reply.headers = { { "Content-Type", "image/png" } };
    reply.body = std::string (static_cast<const char*> (out.getData()), out.getDataSize());
    reply.holdBeforeHead = held;
    return reply;
}

// Members are destroyed in reverse order, so the loader goes before the server it downloads from.
struct RemotePhotosTest : ::testing::Test
{
    LoopbackHttpServer server;
    ui::ImageLoader loader;
    juce::String Url (const std::string& path) const { return server.Url() + juce::String (path); }
};

TEST_F (RemotePhotosTest, FirstGetStartsOneDownloadAndOnChangeBringsThePhoto)
{
    server.Route ("/p.png", Png (true));
    ncu::RemotePhotos photos (&loader);
    int changes = 0;
    photos.onChange = [&] { ++changes; };
    EXPECT_FALSE (photos.Get (Url ("/p.png")).isValid());
    ASSERT_TRUE (WaitFor ([&] { return server.HeldCount() == 1; }));
    // A second Get during the download must not start another; the request count below proves it.
    EXPECT_FALSE (photos.Get (Url ("/p.png")).isValid());
    server.ReleaseHeld();
    ASSERT_TRUE (DispatchUntil ([&] { return changes == 1; }));
    EXPECT_TRUE (photos.Get (Url ("/p.png")).isValid());
    EXPECT_EQ (server.CountOf ("/p.png"), 1u);

    // The photo is kept by the loader, so another object sharing it has the photo at once without
    // a request.
    ncu::RemotePhotos second (&loader);
    EXPECT_TRUE (second.Get (Url ("/p.png")).isValid());
    EXPECT_FALSE (photos.Get ("").isValid());
    EXPECT_EQ (server.CountOf ("/p.png"), 1u);
}

TEST_F (RemotePhotosTest, FailedPhotoStaysNullAndIsAskedOnce)
{
    ncu::RemotePhotos photos (&loader);
    int changes = 0;
    photos.onChange = [&] { ++changes; };
    EXPECT_FALSE (photos.Get (Url ("/missing.png")).isValid()); // the server answers 404
    // A failure also calls onChange, and is remembered: the next Get asks nothing of the server.
    ASSERT_TRUE (DispatchUntil ([&] { return changes == 1; }));
    EXPECT_FALSE (photos.Get (Url ("/missing.png")).isValid());
    EXPECT_EQ (server.CountOf ("/missing.png"), 1u);
}

TEST_F (RemotePhotosTest, OwnerGoneMidDownloadGetsNoCallback)
{
    server.Route ("/slow.png", Png (true));
    int changes = 0;
    {
        ncu::RemotePhotos photos (&loader);
        photos.onChange = [&] { ++changes; };
        photos.Get (Url ("/slow.png"));
        ASSERT_TRUE (WaitFor ([&] { return server.HeldCount() == 1; }));
    }
    server.ReleaseHeld();
    // Waiting for the photo to reach the loader's cache shows that the download did finish after
    // its owner had gone; without that, a count of zero would prove nothing.
    ASSERT_TRUE (DispatchUntil ([&] { return loader.findCached (Url ("/slow.png")).has_value(); }));
    EXPECT_EQ (changes, 0);
}
} // namespace
