/*
 * Tests the tone detail view by itself and inside the screen that loads it, with a loopback server
 * answering the calls. View tests hand a ready tone to setTone and press buttons through onClick;
 * most screen tests load tone 7 by id, which fetches the tone and then its models. Answers come
 * back through the message loop, so checks on them wait with DispatchUntil or Settle first. Where
 * a Service is used it is declared before the view or screen, so it outlives them.
 */
#include "support/OffscreenRendering.h"
#include "t3k/DisplayTexts.h"
#include "ui/ToneDetailScreen.h"
#include "ui/UiFixtures.h"

#include <gtest/gtest.h>

using Reply = LoopbackHttpServer::Reply;

namespace
{
// A middle dot with two spaces on either side, which separates the parts of the statistics line.
const juce::String kSep = juce::String::fromUTF8 ("  \xc2\xb7  ");

// By default the tone has every optional part: cover, description, publishing date, a make, a tag
// and two models. Callers leave out the cover or the description to see the layout close up.
t3k::ToneWithModels Full (bool images = true, const juce::String& description = "A warm plexi, miked close.")
{
    t3k::ToneWithModels t;
    t.tone = uifix::MakeTone (7);
    t.tone.description = description;
    // An entry here is what makes the view show a cover; without one the cover is hidden.
    if (images)
        t.tone.images = { "" };
    t.tone.published_at = "2024-03-05T10:20:30Z";
    t3k::Taxonomy make, tag;
    make.name = "Marshal";
    tag.name = "blues";
    t.tone.makes.add (make);
    t.tone.tags.add (tag);
    t.models = { uifix::MakeModel (1, "Crunch", "https://files.invalid/a/1.nam"), uifix::MakeModel (2, "Lead", "https://files.invalid/a/2.nam") };
    return t;
}

// Repeats the view's rule for a button's width, the bold text plus 28, so the expected positions
// hold whatever the font measures.
int ButtonWidth (juce::TextButton& b)
{
    return ui::iconTextWidth (ui::makeFont (14.0f, ui::bold), b.getButtonText()) + 28;
}

/** The stand-in's tone 7 with two models, and its answers to the favourite and zip calls. */
void ServeTone (LoopbackHttpServer& server, int toneStatus = 200)
{
    // The status is captured by value because the handler runs long after this function has
    // returned.
    server.SetHandler ([toneStatus] (const LoopbackHttpServer::Request& r) {
        const auto path = r.Path();
        if (path == "/api/v1/tones/7")
            return toneStatus != 200 ? Reply::Json (toneStatus, "{\"message\": \"gone wrong\"}")
                                     : Reply::Json (200, "{\"id\": 7, \"title\": \"Stand-in Plexi\", \"gear\": \"amp\", \"format\": \"nam\", "
                                                         "\"license\": \"t3k\", \"description\": \"Served by the stand-in.\", "
                                                         "\"downloads_count\": 10, \"favorites_count\": 2, \"models_count\": 2, "
                                                         "\"user\": {\"username\": \"ana\", \"is_verified\": true}}");
        // The second model has no size or architecture, so its row's detail is just the format,
        // NAM.
        if (path == "/api/v1/models")
            return Reply::Json (200, "{\"data\": [{\"id\": 1, \"tone_id\": 7, \"name\": \"Crunch\", \"model_url\": \"https://files.invalid/a/1.nam\", "
                                     "\"size\": \"standard\", \"architecture_version\": \"2\"}, {\"id\": 2, \"tone_id\": 7, \"name\": \"Lead\", "
                                     "\"model_url\": \"https://files.invalid/a/2.nam\"}], \"page\": 1, \"total\": 2, \"total_pages\": 1}");
        // A path a test sets with Route is answered by that route and does not end here, as with
        // /a/1.nam in the banner test.
        return Reply::Json (404, "{}");
    });
}
} // namespace

TEST (UiToneDetailView, LayoutWithCoverCaptionDescriptionAndChips)
{
    uifix::Service service;
    ui::ToneDetailView view;
    view.setTone (Full(), { true, true, "Picked for you" });
    // The height comes from the view's own calculation for the same width, so the last check of
    // this layout also shows that measuring and placing agree.
    view.setSize (600, view.getHeightForWidth (600));
    const auto& t = view.tone->tone;
    // The title shares its row with the gear and format pills, so it gets the width less both
    // pills and 18 for the gaps.
    const int g = ui::pillWidth (t3k::gearLabel (t.gear)), f = ui::pillWidth ("NAM");
    EXPECT_EQ (view.coverImage.getBounds(), juce::Rectangle<int> (0, 0, 600, 280)); // 600 x 9 / 16 = 337, at most 280
    EXPECT_EQ (view.titleLabel.getBounds(), juce::Rectangle<int> (0, 296, 600 - g - f - 18, 30));
    // Going down: cover 280 and a gap of 16 give 296, title 30 and 4 give 330, creator 28 and 4
    // give 362, caption 18 and 16 give 396, buttons 36 and 16 give 448.
    EXPECT_EQ (view.creatorBadge.getBounds(), juce::Rectangle<int> (0, 330, 600, 28));
    EXPECT_EQ (view.captionLabel.getBounds(), juce::Rectangle<int> (0, 362, 600, 18));
    const int fw = ButtonWidth (view.favoriteButton), zw = ButtonWidth (view.zipButton), ww = ButtonWidth (view.webButton);
    EXPECT_EQ (view.favoriteButton.getBounds(), juce::Rectangle<int> (0, 396, fw, 36));
    EXPECT_EQ (view.zipButton.getBounds(), juce::Rectangle<int> (fw + 8, 396, zw, 36));
    EXPECT_EQ (view.webButton.getBounds(), juce::Rectangle<int> (fw + 8 + zw + 8, 396, ww, 36));
    const int h = ui::textHeight (t.description, view.descriptionLabel.getFont(), 600);
    EXPECT_EQ (view.descriptionLabel.getBounds(), juce::Rectangle<int> (0, 448, 600, h));
    // From here the positions depend on the description's wrapped height h, so they are counted
    // from s, the top of the statistics.
    const int s = 448 + h + 12;
    EXPECT_EQ (view.statsLabel.getBounds(), juce::Rectangle<int> (0, s, 600, 18));
    // Makes come first under their plain names; tags follow with a leading #.
    EXPECT_EQ (view.chips, juce::StringArray ({ "Marshal", "#blues" }));
    EXPECT_EQ (view.chipsHeight, 26);
    // The statistics take 18 and a gap of 12, the single chip row 26 and another 12. The list is a
    // header of 32 and 64 for each model, so 160 for two, and it ends the view.
    EXPECT_EQ (view.modelList.getBounds(), juce::Rectangle<int> (0, s + 30 + 26 + 12, 600, 32 + 2 * 64));
    EXPECT_EQ (view.getHeight(), s + 30 + 26 + 12 + 160);

    // No cover, no caption, no description: the title at the top, the stats 68 below the creator row.
    view.setTone (Full (false, {}), { false, false, {} });
    view.setSize (1200, view.getHeightForWidth (1200));
    EXPECT_FALSE (view.coverImage.isVisible());
    EXPECT_EQ (view.titleLabel.getY(), 0);
    EXPECT_FALSE (view.captionLabel.isVisible());
    EXPECT_FALSE (view.descriptionLabel.isVisible());
    // Title 30, gap 4 and creator row 28 end at 62. The 68 is the button row of 36 with 16 above
    // and 16 below.
    EXPECT_EQ (view.statsLabel.getY(), 62 + 68);
    // Only the web button is left, at x 0; the rows have no Download.
    EXPECT_FALSE (view.favoriteButton.isVisible());
    EXPECT_FALSE (view.zipButton.isVisible());
    EXPECT_EQ (view.webButton.getBounds(), juce::Rectangle<int> (0, 78, ww, 36));
    EXPECT_FALSE (view.modelList.rows[0]->downloadButton.isVisible());

    // A cover never taller than 280, however wide.
    view.setTone (Full(), {});
    // Lays out without a setSize: both functions must return the same height, and with true the
    // components are placed too, as the cover's new height shows.
    EXPECT_EQ (view.layoutForWidth (3000, true), view.getHeightForWidth (3000));
    EXPECT_EQ (view.coverImage.getHeight(), 280);
    EXPECT_EQ (view.layoutForWidth (320, true), view.getHeightForWidth (320));
    // 320 x 9 / 16 = 180, below the limit, so the ratio decides.
    EXPECT_EQ (view.coverImage.getHeight(), 180);

    view.clear();
    // A view without a tone takes up no height.
    EXPECT_EQ (view.getHeightForWidth (600), 0);
    EXPECT_FALSE (view.modelList.isVisible());
}

TEST (UiToneDetailView, ChipRowsWrapAndAWidePillStandsAlone)
{
    uifix::Service service;
    auto t = Full();
    t.tone.makes.clear();
    t.tone.tags.clear();
    for (const auto* name : { "one", "two", "three" })
    {
        t3k::Taxonomy tag;
        tag.name = name;
        t.tone.tags.add (tag);
    }
    // Added after the tags, yet its chip comes first, because makes are listed before tags.
    t3k::Taxonomy wide;
    wide.name = juce::String::repeatedString ("W", 80);
    t.tone.makes.add (wide);
    ui::ToneDetailView view;
    view.setTone (t, {});
    EXPECT_EQ (view.chips[0], wide.name);
    EXPECT_EQ (view.chips[1], "#one");
    const int width = 400;
    // The test needs a pill wider than the whole row; if a font made it fit, the rows below would
    // prove nothing.
    ASSERT_GT (ui::pillWidth (wide.name), width);
    view.setSize (width, view.getHeightForWidth (width));
    // The wide make alone on the first row, the three tags together on the second.
    EXPECT_EQ (view.chipsHeight, 2 * 26);
    // Works back from the model list: the chips end 12 above it.
    const int top = view.modelList.getY() - view.chipsHeight - 12;
    const auto shot = lfrender::Render (view);
    const auto& raised = ui::palette().raised;
    // The view keeps its chips as texts, so their painting is checked by counting pixels in the
    // pill colour.
    EXPECT_GT (lfrender::CountNear (shot, { 0, top + 3, width, 14 }, raised, 1), 0);
    const int tagsWidth = ui::pillWidth ("#one") + 6 + ui::pillWidth ("#two") + 6 + ui::pillWidth ("#three");
    // A strip of 4 pixels just inside the right end of the third tag. Colour there means all three
    // tags stand on the second row, with gaps of 6; the next check finds none to the right of
    // them.
    EXPECT_GT (lfrender::CountNear (shot, { tagsWidth - 8, top + 26 + 3, 4, 14 }, raised, 1), 0);
    EXPECT_EQ (lfrender::CountNear (shot, { tagsWidth + 2, top + 26, width - tagsWidth - 2, 20 }, raised, 1), 0);
}

TEST (UiToneDetailView, StatisticsWithAndWithoutThePublishingDate)
{
    auto t = uifix::MakeTone (1);
    const auto head = juce::String::charToString (0xe001) + " 1234 downloads" + kSep + juce::String::charToString (0xe002) + " 5 favorites" + kSep
                    + "3 models" + kSep + "License: TONE3000";
    EXPECT_EQ (ui::ToneDetailView::statsText (t), head);
    t.published_at = "2024-03-05T10:20:30Z";
    // Only the date is taken from the timestamp; the time of day is dropped.
    EXPECT_EQ (ui::ToneDetailView::statsText (t), head + kSep + "Published 2024-03-05");
}

TEST (UiToneDetailView, FavouriteOnThenOffAndAFailureChangesNothing)
{
    uifix::Service service;
    // The route goes by path alone, so it answers both the PUT that sets the favourite and the
    // DELETE that removes it.
    service.rig.server.Route ("/api/v1/tones/7/favorite", Reply::Json (200, "{}"));
    ui::ToneDetailView view;
    juce::Array<int> counts;
    view.onToneChanged = [&] (const t3k::Tone& tone) { counts.add (tone.favorites_count); };
    juce::StringArray errors;
    view.onError = [&] (const juce::String& text) { errors.add (text); };
    view.setTone (Full(), { true, true, {} });
    EXPECT_EQ (view.favoriteButton.getButtonText(), juce::String::charToString (0xe003) + " Favorite");

    view.favoriteButton.onClick();
    // The button stays disabled until the answer comes, so a second click cannot overlap the
    // first. The wait relies on the same flag.
    EXPECT_FALSE (view.favoriteButton.isEnabled());
    ASSERT_TRUE (DispatchUntil ([&] { return view.favoriteButton.isEnabled(); }));
    EXPECT_TRUE (view.tone->tone.is_favorite);
    EXPECT_EQ (view.favoriteButton.getButtonText(), juce::String::charToString (0xe002) + " Favorited");
    EXPECT_TRUE (view.favoriteButton.getToggleState());

    view.favoriteButton.onClick();
    ASSERT_TRUE (DispatchUntil ([&] { return counts.size() == 2; }));
    // The tone starts with 5 favourites: 6 after the first click, 5 again after the second. The
    // callback gets the tone with its new count.
    EXPECT_EQ (counts, juce::Array<int> ({ 6, 5 }));
    EXPECT_EQ (view.favoriteButton.getButtonText(), juce::String::charToString (0xe003) + " Favorite");
    const auto requests = service.rig.server.Requests();
    ASSERT_EQ (requests.size(), 2u);
    EXPECT_EQ (requests[0].method, "PUT");
    EXPECT_EQ (requests[1].method, "DELETE");
    EXPECT_EQ (requests[1].Path(), "/api/v1/tones/7/favorite");

    // Replaces the earlier route for the same path, so the next click fails.
    service.rig.server.Route ("/api/v1/tones/7/favorite", Reply::Json (500, "{}"));
    view.favoriteButton.onClick();
    ASSERT_TRUE (DispatchUntil ([&] { return errors.size() == 1; }));
    EXPECT_TRUE (errors[0].startsWith ("Updating favorite failed (HTTP 500)")) << errors[0];
    EXPECT_TRUE (view.favoriteButton.isEnabled());
    EXPECT_FALSE (view.tone->tone.is_favorite);
    EXPECT_EQ (view.tone->tone.favorites_count, 5);
    // A failure goes to onError only; onToneChanged is not called, so there are still two entries.
    EXPECT_EQ (counts.size(), 2);
}

TEST (UiToneDetailView, AFavouriteChangeKeepsARunningDownload)
{
    // issue 100: the refresh rebuilt the rows, and the file the user chose was never written.
    uifix::Service service;
    service.rig.server.Route ("/api/v1/tones/7/favorite", Reply::Json (200, "{}"));
    Reply held = Reply::Json (200, "NAM-BYTES");
    // Holding the reply keeps the download running while the favourite changes.
    held.holdBeforeHead = true;
    service.rig.server.Route ("/a/1.nam", held);
    ui::ToneDetailView view;
    view.setTone (Full(), { true, true, {} });
    view.setSize (600, view.getHeightForWidth (600));
    // Taken before the change, so the comparison below can tell whether the row is still the same
    // object.
    auto* row = view.modelList.rows[0].get();
    const auto target = service.home.folder.Get().getChildFile ("crunch.nam");
    // The dialog's answer has to be queued before the click that opens it.
    service.dialogs.ChooseNext (target);
    row->downloadButton.onClick();
    // The download has reached the server before the favourite is pressed; otherwise the two might
    // not overlap.
    ASSERT_TRUE (DispatchUntil ([&] { return service.rig.server.HeldCount() == 1; }));

    view.favoriteButton.onClick();
    ASSERT_TRUE (DispatchUntil ([&] { return view.tone->tone.is_favorite; }));
    EXPECT_EQ (view.modelList.rows[0].get(), row);
    // Still disabled, so the favourite's refresh did not reset the state of the running download.
    EXPECT_FALSE (row->downloadButton.isEnabled());
    service.rig.server.ReleaseHeld();
    ASSERT_TRUE (DispatchUntil ([&] { return row->downloadButton.isEnabled(); }));
    EXPECT_EQ (target.loadFileAsString(), "NAM-BYTES");

    // Other models do bring new rows.
    auto changed = Full();
    // With one model fewer the list is built anew, and its title follows the number of models.
    changed.models.removeLast();
    view.setTone (changed, { true, true, {} });
    EXPECT_EQ (view.modelList.rows.size(), 1u);
    EXPECT_EQ (view.modelList.title, "Models (1)");
}

TEST (UiToneDetailView, ZipLinkOpensOnlyWebAddressesAndRefusalsSayWhy)
{
    uifix::Service service;
    ui::ToneDetailView view;
    juce::StringArray errors;
    view.onError = [&] (const juce::String& text) { errors.add (text); };
    view.setTone (Full(), { true, true, {} });

    // For a 403 the view shows its own text and not the server's message.
    service.rig.server.Route ("/api/v1/tones/7/download", Reply::Json (403, "{\"message\": \"partners only\"}"));
    view.zipButton.onClick();
    EXPECT_FALSE (view.zipButton.isEnabled());
    ASSERT_TRUE (DispatchUntil ([&] { return errors.size() == 1; }));
    EXPECT_EQ (errors[0], "Zip downloads are available to approved partners only. Download individual models instead.");
    EXPECT_TRUE (view.zipButton.isEnabled());

    // A 429 also has its own wording, without the status number.
    service.rig.server.Route ("/api/v1/tones/7/download", Reply::Json (429, "{}"));
    view.zipButton.onClick();
    ASSERT_TRUE (DispatchUntil ([&] { return errors.size() == 2; }));
    EXPECT_EQ (errors[1], "Too many requests. Wait a moment and try again.");

    service.rig.server.Route ("/api/v1/tones/7/download", Reply::Json (200, "{\"url\": \"https://files.invalid/7.zip\"}"));
    view.zipButton.onClick();
    ASSERT_TRUE (DispatchUntil ([&] { return service.pages.opened.size() == 1; }));
    EXPECT_EQ (service.pages.opened[0], "https://files.invalid/7.zip");

    // A link of another scheme is not handed to the desktop.
    service.rig.server.Route ("/api/v1/tones/7/download", Reply::Json (200, "{\"url\": \"file:///home/user/.ssh/id_rsa\"}"));
    view.zipButton.onClick();
    // A refused link opens no page and reports no error, so the button coming back is the only
    // sign that the answer was handled.
    ASSERT_TRUE (DispatchUntil ([&] { return view.zipButton.isEnabled(); }));
    ASSERT_TRUE (uifix::Service::Settle());
    // Opens a page straight away. Being second in the list, right after the zip, it shows that the
    // file address was never passed on.
    view.webButton.onClick();
    EXPECT_EQ (service.pages.opened, juce::StringArray ({ "https://files.invalid/7.zip", "https://www.example.invalid/tones/7" }));
    EXPECT_EQ (errors.size(), 2);
}

TEST (UiToneDetailScreen, LoadsByIdAndListsTheModels)
{
    uifix::Service service;
    ServeTone (service.rig.server);
    uifix::TestNavigator nav;
    // Made with an id only, so the screen fetches the tone itself and shows the loading text until
    // it has it.
    ui::ToneDetailScreen screen (nav, { "TONE3000", "Catalogue" }, 7, { true, true, {} });
    screen.setSize (900, 700);
    EXPECT_EQ (screen.maxContentWidth, 720);
    EXPECT_TRUE (screen.loadingLabel.isVisible());
    EXPECT_EQ (screen.loadingLabel.getText(), "Loading tone...");
    // The view's tone is empty until the load succeeds, so it serves as the signal that the answer
    // is in.
    ASSERT_TRUE (DispatchUntil ([&] { return screen.view.tone.has_value(); }));
    EXPECT_FALSE (screen.loadingLabel.isVisible());
    EXPECT_EQ (screen.titleLabel.getText(), "TONE3000");
    EXPECT_EQ (screen.view.titleLabel.getText(), "Stand-in Plexi");
    ASSERT_EQ (screen.view.modelList.rows.size(), 2u);
    EXPECT_EQ (screen.view.modelList.rows[0]->nameLabel.getText(), "Crunch");
    EXPECT_EQ (screen.view.modelList.rows[1]->detailLabel.getText(), "NAM");
    // The view fills the viewport's width less its scroll bar and 4.
    EXPECT_EQ (screen.viewport.getBounds(), juce::Rectangle<int> (90, 88, 720, 700 - 64 - 48 - 48));
    EXPECT_EQ (screen.view.getWidth(), 720 - screen.viewport.getScrollBarThickness() - 4);
    // The height must fit the width left beside the scroll bar and not the full 720, or wrapped
    // text would be measured too short.
    EXPECT_EQ (screen.view.getHeight(), screen.view.getHeightForWidth (screen.view.getWidth()));
    EXPECT_EQ (service.rig.server.CountOf ("/api/v1/models"), 1u);

    // A row's failure lands in the banner.
    service.rig.server.Route ("/a/1.nam", Reply::Json (500, "{}"));
    service.dialogs.ChooseNext (service.home.folder.Get().getChildFile ("x.nam"));
    screen.view.modelList.rows[0]->downloadButton.onClick();
    ASSERT_TRUE (DispatchUntil ([&] { return screen.banner.isVisible(); }));
    EXPECT_TRUE (screen.banner.getText().startsWith ("Download failed (HTTP 500)"));
    // The banner pushes the viewport down by its own height and 12.
    EXPECT_EQ (screen.viewport.getY(), 88 + screen.banner.getHeight() + 12);
}

TEST (UiToneDetailScreen, FailedLoadsSayWhyInPlaceOfTheView)
{
    struct CASE
    {
        int status;
        const char* text;
    };
    const CASE cases[] = {
        { 404, "This tone is no longer available." },
        { 500, "Loading the tone failed (HTTP 500)" },
    };
    for (const auto& c : cases)
    {
        // A new service for each case, so no request or route carries over from the one before.
        uifix::Service service;
        ServeTone (service.rig.server, c.status);
        uifix::TestNavigator nav;
        ui::ToneDetailScreen screen (nav, { "TONE3000", {} }, 7, {});
        screen.setSize (800, 600);
        // The label stays visible after a failure, so the wait watches its text and not its
        // visibility.
        ASSERT_TRUE (DispatchUntil ([&] { return screen.loadingLabel.getText() != "Loading tone..."; }));
        // Compares only the beginning, since the text may go on after the status. A 404 has
        // wording of its own; the 500 case names the status.
        EXPECT_TRUE (screen.loadingLabel.getText().startsWith (c.text)) << screen.loadingLabel.getText();
        EXPECT_TRUE (screen.loadingLabel.isVisible());
        EXPECT_FALSE (screen.view.tone.has_value());
    }
}

TEST (UiToneDetailScreen, FromAToneSendsNothing)
{
    uifix::Service service;
    uifix::TestNavigator nav;
    ui::ToneDetailScreen screen (nav, { "TONE3000", {} }, Full(), {});
    screen.setSize (800, 600);
    // Lets anything posted by the constructor run, so a request sent late would still be counted.
    ASSERT_TRUE (uifix::Service::Settle());
    EXPECT_EQ (service.rig.server.RequestCount(), 0u);
    EXPECT_TRUE (screen.view.tone.has_value());
    EXPECT_FALSE (screen.loadingLabel.isVisible());
    // JUCE returns -1 for a component that is not a child: given a ready tone, the screen does not
    // hold the loading label at all.
    EXPECT_EQ (screen.getIndexOfChildComponent (&screen.loadingLabel), -1);
    screen.backButton.onClick();
    EXPECT_EQ (nav.pops, 1);
}

TEST (UiToneDetailScreen, AHeldLoadIsDroppedWhenTheScreenGoes)
{
    uifix::Service service;
    Reply held = Reply::Json (200, "{\"id\": 7, \"title\": \"Late\"}");
    held.holdBeforeHead = true;
    service.rig.server.Route ("/api/v1/tones/7", held);
    uifix::TestNavigator nav;
    // The navigator takes ownership, so the pop below destroys the screen while its request is
    // still held.
    nav.push (std::make_unique<ui::ToneDetailScreen> (nav, ui::ToneDetailScreen::Brand { "TONE3000", {} }, 7, ui::ToneDetailOptions {}));
    // Without this wait the screen could go before its request was sent, and there would be no
    // late answer to drop.
    ASSERT_TRUE (DispatchUntil ([&] { return service.rig.server.HeldCount() == 1; }));
    nav.pop();
    EXPECT_EQ (nav.current(), nullptr);
    service.rig.server.ReleaseHeld();
    // The client goes on to the models; the answer finds the screen's scope gone.
    ASSERT_TRUE (DispatchUntil ([&] { return service.rig.server.CountOf ("/api/v1/models") == 1; }));
    // The test gives up its client first; Settle then runs the messages already posted, with no
    // screen left to receive them.
    service.rig.client.reset();
    ASSERT_TRUE (uifix::Service::Settle());
    EXPECT_TRUE (nav.stack.empty());
}
