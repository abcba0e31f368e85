/*
 * Runs the image loader against a local HTTP server that can hold replies back, so a test decides
 * when a download is still running. Most tests go through request, wait on the server's held
 * count, release it and then dispatch until the answers arrive. Others hand results straight to
 * deliver to fill the cache, or call produce to see the picture without waiting for a callback.
 * The last test covers the scaling helper alone.
 */
#include "support/DispatchUntil.h"
#include "support/LoopbackHttpServer.h"
#include "support/WaitFor.h"
#include "t3b/ImageLoader.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{
/** A PNG or JPEG of the size, its centre square green and the rest red. */
std::string Picture (int w, int h, bool jpeg = false)
{
    juce::Image image (juce::Image::RGB, w, h, true);
    image.clear (image.getBounds(), juce::Colours::red);
    // For 300 x 200 the side is 200 and the square starts at (50, 0), so a wrong crop shows red at
    // an edge.
    const int side = juce::jmin (w, h);
    image.clear ({ (w - side) / 2, (h - side) / 2, side, side }, juce::Colours::lime);
    juce::MemoryOutputStream out;
    if (jpeg)
        juce::JPEGImageFormat().writeImageToStream (image, out);
    else
        juce::PNGImageFormat().writeImageToStream (image, out);
    // The length is passed because encoded pictures contain zero bytes, at which a plain C string
    // would end.
    return std::string (static_cast<const char*> (out.getData()), out.getDataSize());
}

// The type is given as PNG whatever the body is, so the JPEG and GIF tests are served under the
// wrong type. A held reply waits until ReleaseHeld.
LoopbackHttpServer::Reply ImageReply (std::string body, bool held = false)
{
    LoopbackHttpServer::Reply reply;
    reply.headers = { { "Content-Type", "image/png" } };
    reply.body = std::move (body);
    reply.holdBeforeHead = held;
    return reply;
}

// ARGB takes four bytes a pixel, so a side of 512 is exactly 1 MiB; the eviction test counts on
// that.
juce::Image Square (int side)
{
    return juce::Image (juce::Image::ARGB, side, side, true);
}

// Members are destroyed in reverse order, so the loader goes first and the server is still there
// while its downloads end.
struct LoaderTest : ::testing::Test
{
    LoopbackHttpServer server;
    std::unique_ptr<ui::ImageLoader> loader = std::make_unique<ui::ImageLoader>();

    juce::String Url (const std::string& path) const { return server.Url() + juce::String (path); }
};
} // namespace

TEST_F (LoaderTest, OneDownloadAnswersEveryWaiterInOrder)
{
    // Held, so that the second request surely comes while the first download is still running.
    server.Route ("/a.png", ImageReply (Picture (300, 300), true));
    std::vector<std::pair<int, juce::Image>> answers;
    ui::ImageLoader::Ticket first, second;
    loader->request (Url ("/a.png"), 64, first, [&] (const juce::Image& i) { answers.push_back ({ 1, i }); });
    loader->request (Url ("/a.png"), 512, second, [&] (const juce::Image& i) { answers.push_back ({ 2, i }); });
    ASSERT_TRUE (WaitFor ([&] { return server.HeldCount() == 1; }));
    server.ReleaseHeld();
    ASSERT_TRUE (DispatchUntil ([&] { return answers.size() == 2; }));
    EXPECT_EQ (server.CountOf ("/a.png"), 1u);
    EXPECT_EQ (answers[0].first, 1);
    EXPECT_EQ (answers[1].first, 2);
    // The first size asked wins, and both get the same picture.
    EXPECT_EQ (answers[0].second.getWidth(), 64);
    EXPECT_EQ (answers[0].second.getHeight(), 64);
    // Comparing juce::Image objects asks whether they share the same pixel data, so this means one
    // picture was made, not two equal ones.
    EXPECT_TRUE (answers[0].second == answers[1].second);
    EXPECT_EQ (ui::ImageLoader::instance(), loader.get());
}

TEST_F (LoaderTest, AWaiterCancelledBeforeItsJobRunsCostsNoDownload)
{
    // Four held downloads fill the pool, so the fifth job waits in the queue.
    for (int i = 0; i < 4; ++i)
        server.Route ("/busy" + std::to_string (i), ImageReply (Picture (8, 8), true));
    server.Route ("/x.png", ImageReply (Picture (8, 8)));
    int busyAnswers = 0, answers = 0;
    ui::ImageLoader::Ticket busy[4], ticket;
    for (int i = 0; i < 4; ++i)
        loader->request (Url ("/busy" + std::to_string (i)), 64, busy[i], [&] (const juce::Image&) { ++busyAnswers; });
    ASSERT_TRUE (WaitFor ([&] { return server.HeldCount() == 4; }));
    loader->request (Url ("/x.png"), 64, ticket, [&] (const juce::Image&) { ++answers; });
    ticket.cancel();
    // A second cancel of the same ticket must be harmless.
    ticket.cancel();
    server.ReleaseHeld();
    // The cancelled request gives no answer to wait for, so the in-flight count must also reach
    // zero before the server's count means anything.
    ASSERT_TRUE (DispatchUntil ([&] { return busyAnswers == 4 && loader->InFlightCount() == 0; }));
    EXPECT_EQ (server.CountOf ("/x.png"), 0u);
    EXPECT_EQ (answers, 0);

    // Cancelling must leave nothing in the cache for this URL: the same ticket asks again and now
    // causes the one download.
    loader->request (Url ("/x.png"), 64, ticket, [&] (const juce::Image&) { ++answers; });
    ASSERT_TRUE (DispatchUntil ([&] { return answers == 1; }));
    EXPECT_EQ (server.CountOf ("/x.png"), 1u);
}

TEST_F (LoaderTest, AWaiterCancelledDuringTheDownloadIsNotCalledButTheImageIsKept)
{
    server.Route ("/a.png", ImageReply (Picture (40, 20), true));
    int answers = 0;
    ui::ImageLoader::Ticket ticket;
    loader->request (Url ("/a.png"), 512, ticket, [&] (const juce::Image&) { ++answers; });
    ASSERT_TRUE (WaitFor ([&] { return server.HeldCount() == 1; }));
    ticket.cancel();
    server.ReleaseHeld();
    // No callback will come, so the cache itself is polled. The 40 x 20 picture is kept as a 20
    // square, although 512 was asked.
    ASSERT_TRUE (DispatchUntil ([&] { return loader->findCached (Url ("/a.png")).has_value(); }));
    EXPECT_EQ (loader->findCached (Url ("/a.png"))->getWidth(), 20);
    EXPECT_EQ (answers, 0);
}

TEST_F (LoaderTest, AFailedDownloadIsAnsweredAtOnceNextTime)
{
    server.Route ("/gone.png", LoopbackHttpServer::Reply::Json (404, "{}"));
    int answers = 0;
    // Starting from a valid image shows that the callback really handed over an invalid one; it is
    // set again before the second request.
    juce::Image last = Square (1);
    ui::ImageLoader::Ticket ticket;
    loader->request (Url ("/gone.png"), 64, ticket, [&] (const juce::Image& i) { ++answers; last = i; });
    ASSERT_TRUE (DispatchUntil ([&] { return answers == 1; }));
    EXPECT_FALSE (last.isValid());
    last = Square (1);
    loader->request (Url ("/gone.png"), 64, ticket, [&] (const juce::Image& i) { ++answers; last = i; });
    EXPECT_EQ (answers, 2); // from the cache, before request returned
    EXPECT_FALSE (last.isValid());
    EXPECT_EQ (server.CountOf ("/gone.png"), 1u);

    loader->request ("", 64, ticket, [&] (const juce::Image&) { ++answers; });
    loader->request (Url ("/other"), 0, ticket, [&] (const juce::Image&) { ++answers; });
    // An empty URL and a size of 0 are both answered before request returns, as nothing is
    // dispatched here, and they leave the ticket without a loader.
    EXPECT_EQ (answers, 4);
    EXPECT_EQ (ticket.loader, nullptr);
}

TEST_F (LoaderTest, TheCacheEvictsOldestFirstByCountAndBytes)
{
    // 513 images of 16 KiB are only about 8 MiB, so it is the count that pushes u0 out, with 512
    // kept.
    for (int i = 0; i < 513; ++i)
        loader->deliver ("u" + juce::String (i), Square (64));
    EXPECT_FALSE (loader->findCached ("u0").has_value());
    EXPECT_TRUE (loader->findCached ("u1").has_value());
    EXPECT_TRUE (loader->findCached ("u512").has_value());

    ui::ImageLoader big;
    for (int i = 0; i < 48; ++i)
        big.deliver ("b" + juce::String (i), Square (512));
    EXPECT_TRUE (big.findCached ("b0").has_value()); // exactly 48 MiB still fits
    // One more MiB goes over the byte limit with just 49 entries, far below the count limit, and
    // only the oldest has to go.
    big.deliver ("b48", Square (512));
    EXPECT_FALSE (big.findCached ("b0").has_value());
    EXPECT_TRUE (big.findCached ("b1").has_value());
    // A failed download counts no bytes, and a second result for a URL is not stored.
    big.deliver ("null", {});
    big.deliver ("b1", Square (2));
    EXPECT_EQ (big.findCached ("b1")->getWidth(), 512);
    // b1 and b2 are the oldest left, so they would be the first to go had either of the last two
    // deliveries taken up room.
    EXPECT_TRUE (big.findCached ("b2").has_value());
}

TEST_F (LoaderTest, ProduceCropsTheCentreSquareAtMostTheShorterSide)
{
    server.Route ("/wide.png", ImageReply (Picture (300, 200)));
    server.Route ("/wide.jpg", ImageReply (Picture (300, 200, true)));
    const auto full = loader->produce (Url ("/wide.png"), 512, nullptr);
    ASSERT_TRUE (full.isValid());
    // The result is 200, not the 512 asked: the picture is not enlarged past its shorter side.
    // Green in both corners shows that the crop began at x = 50.
    EXPECT_EQ (full.getWidth(), 200);
    EXPECT_EQ (full.getHeight(), 200);
    EXPECT_EQ (full.getFormat(), juce::Image::ARGB);
    EXPECT_EQ (full.getPixelAt (0, 0), juce::Colours::lime);
    EXPECT_EQ (full.getPixelAt (199, 199), juce::Colours::lime);
    // JPEG is lossy, so only the size is compared here.
    const auto small = loader->produce (Url ("/wide.jpg"), 64, nullptr);
    EXPECT_EQ (small.getWidth(), 64);
    EXPECT_EQ (small.getHeight(), 64);
}

TEST_F (LoaderTest, ProduceRefusesWhatIsNotASmallWebPicture)
{
    // Issue 86: any URL and any format were read whole and decoded.
    const auto png = Picture (8, 8);
    // The file holds a valid PNG, so the refusal can only come from its URL not being a web
    // address.
    const auto file = juce::File::createTempFile (".png");
    ASSERT_TRUE (file.replaceWithData (png.data(), png.size()));
    EXPECT_FALSE (loader->produce (juce::URL (file).toString (false), 64, nullptr).isValid());
    file.deleteFile();

    // GIF goes to no decoder (the framework's reader overflows on damaged data).
    server.Route ("/a.gif", ImageReply ("GIF89a" + png));
    EXPECT_FALSE (loader->produce (Url ("/a.gif"), 64, nullptr).isValid());

    std::string huge = Picture (8, 8);
    // The picture stays whole at the front and zeros bring it to one byte over the limit, so size
    // alone must refuse it.
    huge.resize ((size_t) ui::ImageLoader::kMaxDownloadBytes + 1, '\0');
    server.Route ("/huge.png", ImageReply (huge));
    EXPECT_FALSE (loader->produce (Url ("/huge.png"), 64, nullptr).isValid());
    // One pixel wide, this is a small download; it is the height of 8193 that is refused.
    server.Route ("/tall.png", ImageReply (Picture (1, 8193)));
    EXPECT_FALSE (loader->produce (Url ("/tall.png"), 64, nullptr).isValid());
    server.Route ("/text", LoopbackHttpServer::Reply::Json (200, "{}"));
    EXPECT_FALSE (loader->produce (Url ("/text"), 64, nullptr).isValid());
}

TEST_F (LoaderTest, DestructionAbortsAHeldDownloadWithoutCalling)
{
    server.Route ("/slow.png", ImageReply (Picture (8, 8), true));
    int answers = 0;
    ui::ImageLoader::Ticket ticket;
    loader->request (Url ("/slow.png"), 64, ticket, [&] (const juce::Image&) { ++answers; });
    ASSERT_TRUE (WaitFor ([&] { return server.HeldCount() == 1; }));
    // The counter is unsigned, so the difference below stays right even if it wraps in between.
    const auto start = juce::Time::getMillisecondCounter();
    // Issue 86: the pool used to wait out its 2000 ms and kill the thread, which asserts.
    loader.reset();
    EXPECT_LT (juce::Time::getMillisecondCounter() - start, 1500u);
    EXPECT_EQ (ui::ImageLoader::instance(), nullptr);
    // The condition is never true, so this dispatches for the full 50 ms and gives a late callback
    // its chance to show up.
    DispatchUntil ([] { return false; }, 50);
    EXPECT_EQ (answers, 0);
}

TEST (CoverImage, ScalesByHalvingThenOneStep)
{
    // An invalid source or a target side of zero gives an invalid image.
    EXPECT_FALSE (ui::coverImage ({}, 10, 10, 1.0f).isValid());
    EXPECT_FALSE (ui::coverImage (Square (10), 0, 10, 1.0f).isValid());
    // The centre square is 3024 wide; halving gives 1512 and 756, and the next half would fall
    // below 512, so a last uneven step is needed.
    juce::Image wide (juce::Image::RGB, 4032, 3024, true);
    const auto out = ui::coverImage (wide, 512, 512, 1.0f);
    EXPECT_EQ (out.getWidth(), 512);
    EXPECT_EQ (out.getHeight(), 512);
    // Halving keeps colours where they were: quadrants of a 1024 RGB square at 256.
    juce::Image quadrants (juce::Image::RGB, 1024, 1024, true);
    quadrants.clear ({ 0, 0, 512, 512 }, juce::Colours::red);
    quadrants.clear ({ 512, 0, 512, 512 }, juce::Colours::lime);
    quadrants.clear ({ 0, 512, 512, 512 }, juce::Colours::blue);
    quadrants.clear ({ 512, 512, 512, 512 }, juce::Colours::white);
    const auto small = ui::coverImage (quadrants, 256, 256, 1.0f);
    ASSERT_EQ (small.getWidth(), 256);
    EXPECT_EQ (small.getFormat(), juce::Image::ARGB);
    // Each sample lies 10 or so pixels from a corner, far from the colour borders at 128, so
    // blending there can't affect it.
    EXPECT_EQ (small.getPixelAt (10, 10), juce::Colours::red);
    EXPECT_EQ (small.getPixelAt (245, 10), juce::Colours::lime);
    EXPECT_EQ (small.getPixelAt (10, 245), juce::Colours::blue);
    EXPECT_EQ (small.getPixelAt (245, 245), juce::Colours::white);

    // The scale multiplies the logical size: 10 x 20 at 1.5 is 15 x 30 pixels.
    const auto scaled = ui::coverImage (Square (100), 10, 20, 1.5f);
    EXPECT_EQ (scaled.getWidth(), 15);
    EXPECT_EQ (scaled.getHeight(), 30);
}
