/*
 * Loads pictures from a loopback server into an image component and a creator badge, then checks
 * what they hold and paint offscreen. Setting a URL starts a load whose result arrives through the
 * message loop, so the tests pump it before looking. A held reply keeps one request open while the
 * URL changes. Before checking that a late answer had no effect, a test releases it, waits until
 * nothing is in flight and lets the queue settle.
 */
#include "support/OffscreenRendering.h"
#include "ui/CreatorBadge.h"
#include "ui/RemoteImage.h"
#include "ui/UiFixtures.h"

#include <gtest/gtest.h>

using Reply = LoopbackHttpServer::Reply;

TEST (UiRemoteImage, SameUrlTwiceAsksOnceAndPaintsTheCover)
{
    uifix::Service service;
    service.rig.server.Route ("/img/a.png", uifix::PngReply (juce::Colours::lime));
    ui::RemoteImage image;
    image.setSize (40, 30);
    const auto url = service.rig.server.Url() + "/img/a.png";
    image.setUrl (url);
    // Setting the URL it already has must not start a second request.
    image.setUrl (url);
    ASSERT_TRUE (DispatchUntil ([&] { return image.getImage().isValid(); }));
    EXPECT_EQ (service.rig.server.CountOf ("/img/a.png"), 1u);
    EXPECT_EQ (image.getImage().getWidth(), 8); // the picture's own side: smaller than 512

    // Painting is what makes the cover, so it is rendered before the cover is read. The 8-pixel
    // picture is enlarged to fill the 40 by 30 component.
    const auto shot = lfrender::Render (image);
    EXPECT_TRUE (lfrender::Near (shot.getPixelAt (20, 15), juce::Colours::lime, 3));
    EXPECT_EQ (image.getCover().getWidth(), 40);
    EXPECT_FLOAT_EQ (image.getCoverScale(), 1.0f);

    // At twice the display scale the cover is made anew at twice the pixels.
    auto big = lfrender::Blank (80, 60);
    {
        juce::Graphics g (big);
        g.addTransform (juce::AffineTransform::scale (2.0f));
        // The component's own size stays 40 by 30; only the transform tells it that 80 by 60
        // pixels are needed. Pixel (40, 30) here is the same spot as (20, 15) above.
        image.paintEntireComponent (g, true);
    }
    EXPECT_FLOAT_EQ (image.getCoverScale(), 2.0f);
    EXPECT_EQ (image.getCover().getWidth(), 80);
    EXPECT_TRUE (lfrender::Near (big.getPixelAt (40, 30), juce::Colours::lime, 3));
}

TEST (UiRemoteImage, EmptyUrlCancelsAndShowsTheRaisedPlaceholder)
{
    uifix::Service service;
    service.rig.server.Route ("/img/held.png", uifix::PngReply (juce::Colours::lime, true));
    ui::RemoteImage image;
    image.setSize (40, 40);
    const auto url = service.rig.server.Url() + "/img/held.png";
    image.setUrl (url);
    // Clearing the URL before the request has reached the server would not test a late answer.
    ASSERT_TRUE (DispatchUntil ([&] { return service.rig.server.HeldCount() == 1; }));
    image.setUrl ({});
    service.rig.server.ReleaseHeld();
    // The loader still finishes the download it had started, and answers no one.
    ASSERT_TRUE (DispatchUntil ([&] { return service.images.InFlightCount() == 0; }));
    ASSERT_TRUE (uifix::Service::Settle());
    EXPECT_FALSE (image.getImage().isValid());
    const auto shot = lfrender::Render (image);
    // Compared exactly, since the placeholder is a flat fill with no scaled picture in it.
    EXPECT_EQ (shot.getPixelAt (20, 20), ui::palette().raised);
}

TEST (UiRemoteImage, AnOlderUrlsLateDeliveryIsIgnored)
{
    uifix::Service service;
    service.rig.server.Route ("/img/old.png", uifix::PngReply (juce::Colours::red, true));
    service.rig.server.Route ("/img/new.png", uifix::PngReply (juce::Colours::blue));
    ui::RemoteImage image;
    image.setSize (20, 20);
    image.setUrl (service.rig.server.Url() + "/img/old.png");
    ASSERT_TRUE (DispatchUntil ([&] { return service.rig.server.HeldCount() == 1; }));
    // The new picture must load while the old request is still held, so the old answer is sure to
    // come last.
    image.setUrl (service.rig.server.Url() + "/img/new.png");
    ASSERT_TRUE (DispatchUntil ([&] { return image.getImage().isValid(); }));
    service.rig.server.ReleaseHeld();
    ASSERT_TRUE (DispatchUntil ([&] { return service.images.InFlightCount() == 0; }));
    ASSERT_TRUE (uifix::Service::Settle());
    // Reads the loaded picture itself, not a rendering; a late delivery that was accepted would
    // make it red.
    EXPECT_TRUE (lfrender::Near (image.getImage().getPixelAt (4, 4), juce::Colours::blue, 2));
}

TEST (UiCreatorBadge, InitialWithoutAvatarAndTickOnlyWithRoom)
{
    uifix::Service service;
    t3k::UserSummary user;
    user.username = "zed";
    user.is_verified = true;
    ui::CreatorBadge badge;
    badge.setUser (user, false);
    badge.setSize (200, 20);
    // Without an avatar URL the image component is hidden, and the raised disc with the initial is
    // painted in its place.
    EXPECT_FALSE (badge.avatar.isVisible());
    EXPECT_TRUE (badge.avatar.circular);
    auto shot = lfrender::Render (badge);
    const auto& p = ui::palette();
    EXPECT_GT (lfrender::CountNear (shot, { 0, 0, 18, 20 }, p.raised, 1), 20);
    // The wide tolerance allows for the soft edges of a small letter.
    EXPECT_GT (lfrender::CountNear (shot, { 4, 4, 10, 12 }, p.textMuted, 40), 0);
    EXPECT_GT (lfrender::CountNear (shot, { 18, 0, 182, 20 }, p.accent, 2), 30);

    // A long name is cut short for the tick; a badge too narrow for both shows no tick.
    user.display_name = juce::String::repeatedString ("Very long name ", 10);
    badge.setUser (user, false);
    shot = lfrender::Render (badge);
    EXPECT_GT (lfrender::CountNear (shot, { 180, 0, 20, 20 }, p.accent, 2), 30);
    badge.setSize (40, 20);
    shot = lfrender::Render (badge);
    EXPECT_EQ (lfrender::CountNear (shot, shot.getBounds(), p.accent, 2), 0);
    badge.setSize (200, 20);

    user.avatar_url = service.rig.server.Url() + "/avatar.png";
    service.rig.server.Route ("/avatar.png", uifix::PngReply (juce::Colours::orange));
    badge.setUser (user, true);
    EXPECT_TRUE (badge.avatar.isVisible());
    // The larger avatar is 28 square and centred on a badge only 20 high: (20 - 28) / 2 = -4, so
    // it reaches 4 past the top and the bottom.
    EXPECT_EQ (badge.avatar.getBounds(), juce::Rectangle<int> (0, -4, 28, 28));
    ASSERT_TRUE (DispatchUntil ([&] { return badge.avatar.getImage().isValid(); }));
}
