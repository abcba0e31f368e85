/*
 * Builds tone pages from short JSON snippets and checks their pixel layout, their texts and what
 * their clicks and network replies change. ToneFrom turns a snippet into a tone, and the Page
 * fixture puts it into an AssetPage and keeps what the page reports through its callbacks. Buttons
 * are clicked through their handlers and mouse events are handed straight to the components, so
 * most tests need no window. The favorite and image tests talk to a loopback HTTP server and run
 * the message loop until the page shows the outcome.
 */
#include "support/MouseEvents.h"
#include "support/OffscreenRendering.h"
#include "support/RecordingWebPages.h"
#include "support/T3kClientRig.h"
#include "t3b/AssetPageParts.h"
#include "t3b/ImageLoader.h"
#include "t3b/KitText.h"
#include "t3b/ModelsPanel.h"

#include <gtest/gtest.h>

namespace
{
// A tone as the service sends it, with the given keys added to a plain one.
t3k::Tone ToneFrom (const juce::String& extraJson = {})
{
    // The object is left open so that extra keys can follow. A key given again, such as "title" or
    // "user", appears twice in the text, and the tests count on the later one winning.
    auto json = juce::String ("{\"id\": 42, \"title\": \"Plexi\", \"gear\": \"amp\", \"format\": \"nam\", "
                              "\"user\": {\"username\": \"ana\"}");
    if (extraJson.isNotEmpty())
        json << ", " << extraJson;
    return t3k::parseTone (juce::JSON::parse (json + "}"));
}

// Gives a bare key and its array, without outer braces, for ToneFrom to append. quoted() adds the
// quote marks but escapes nothing inside, so a name must hold no quotes or backslashes of its own.
juce::String Makes (const juce::StringArray& names)
{
    juce::StringArray items;
    for (const auto& name : names)
        items.add ("{\"name\": " + name.quoted() + "}");
    return "\"makes\": [" + items.joinIntoString (", ") + "]";
}

juce::String Lines (int count)
{
    juce::StringArray lines;
    for (int i = 0; i < count; ++i)
        lines.add ("line " + juce::String (i + 1));
    return lines.joinIntoString ("\\n");
}

// A page with its callbacks recorded. The callbacks capture this object's address, so it has to
// stay where it was built.
struct Page
{
    // The callbacks are in place before the tone is set, so a layout change reported while setting
    // it would be counted too. A count of 1 after one click thus also shows that SetTone reported
    // none.
    explicit Page (const t3k::Tone& tone)
    {
        page.setSize (1266, 100);
        page.onLayoutChanged = [this] { ++layouts; };
        page.onSearchTag = [this] (const juce::String& tag) { tags.add (tag); };
        page.SetTone (tone);
    }
    t3b::AssetPage page;
    int layouts = 0;
    juce::StringArray tags;
};

// Runs the handler at once, past the button's own enabled and visible state, and does nothing when
// no handler is set.
void Click (juce::Button& button)
{
    if (button.onClick)
        button.onClick();
}
} // namespace

TEST (AssetPage, CoverFollowsTheTextColumnWithinItsLimits)
{
    // The shortest column (one title line, no makes: 28 + 6 + 57 + 122) sets the side.
    Page plain (ToneFrom());
    EXPECT_EQ (plain.page.GetArtBounds(), juce::Rectangle<int> (262, 16, 213, 213));
    // The text starts 22 to the right of the cover: 262 + 213 + 22 = 497, which is 213 + 284.
    EXPECT_EQ (plain.page.GetTextX(), 213 + 284);
    EXPECT_EQ (plain.page.GetLastMeasurementCount(), 2);

    juce::StringArray many;
    for (int i = 0; i < 40; ++i)
        many.add ("Maker number " + juce::String (i));
    const auto longTitle = juce::String::repeatedString ("A very long title for a capture ", 6);
    // Title and makes share the column beside the cover, so a larger cover leaves them less width
    // and may add lines. That is why the side is measured repeatedly, and why only its limits are
    // checked here and not an exact value.
    Page grown (ToneFrom ("\"title\": " + longTitle.quoted() + ", " + Makes (many)));
    const int side = grown.page.GetArtBounds().getWidth();
    EXPECT_GT (side, 120);
    EXPECT_LE (side, 380);
    EXPECT_EQ (grown.page.GetArtBounds().getHeight(), side);
    EXPECT_LE (grown.page.GetLastMeasurementCount(), 6);

    Page huge (ToneFrom ("\"title\": " + juce::String::repeatedString ("Title ", 200).quoted() + ", " + Makes (many)));
    // Its column stays taller than any side: six measurements, then the last clamped side.
    EXPECT_EQ (huge.page.GetArtBounds().getWidth(), 380);
    EXPECT_EQ (huge.page.GetLastMeasurementCount(), 6);
}

TEST (AssetPage, MakesLineAndItsRoomBesideTheButtons)
{
    Page linked (ToneFrom (Makes ({ "Red Barn", "Kessel" }) + ", \"url\": \"https://example.org/t/42\""));
    Page bare (ToneFrom (Makes ({ "Red Barn", "Kessel" })));
    const auto nbsp = juce::String::charToString ((juce::juce_wchar) 0x00a0);
    EXPECT_EQ (bare.page.GetMakesText().GetText(), "Red" + nbsp + "Barn, Kessel");
    // The text column's width: the content ends at 1022 and the text starts at side + 284, which
    // leaves 738 - side. With a side of 213 that is 525.
    const int w = 738 - bare.page.GetArtBounds().getWidth();
    // The width above comes from the bare page, so it holds for the linked one only if both covers
    // have the same side.
    ASSERT_EQ (linked.page.GetArtBounds().getWidth(), bare.page.GetArtBounds().getWidth());
    EXPECT_EQ (bare.page.GetMakesTextBounds().getWidth(), w - 84);
    // The view button, shown only for a tone with a url, takes 40 more from the makes line than
    // the 84 already kept free.
    EXPECT_EQ (linked.page.GetMakesTextBounds().getWidth(), w - 124);
    EXPECT_TRUE (linked.page.GetViewButton().isVisible());
    EXPECT_FALSE (bare.page.GetViewButton().isVisible());

    // A make whose name is only blanks counts as no make: caption and text get empty bounds, and
    // the badges move up to 6 + 57 below the title.
    Page none (ToneFrom ("\"makes\": [{\"name\": \"  \"}]"));
    EXPECT_TRUE (none.page.GetMakesTextBounds().isEmpty());
    EXPECT_TRUE (none.page.GetMakesCaptionBounds().isEmpty());
    EXPECT_EQ (none.page.GetBadgesY(), none.page.GetTitleBounds().getBottom() + 6 + 57);
}

TEST (AssetPage, TagsAreTrimmedUniqueUpperCasedAndWrap)
{
    // Trimmed and compared without case, the first two tags are one, and the empty one is dropped,
    // so two chips remain. The chip's title is upper-cased, but a click searches for the trimmed
    // tag in its first spelling, "blues".
    Page p (ToneFrom ("\"tags\": [{\"name\": \"  blues \"}, {\"name\": \"Blues\"}, {\"name\": \"\"}, {\"name\": \"rock\"}]"));
    ASSERT_EQ (p.page.GetNumTagChips(), 2);
    EXPECT_EQ (p.page.GetTagChip (0)->getTitle(), "Search tag BLUES");
    EXPECT_EQ (p.page.GetTagChip (1)->getTitle(), "Search tag ROCK");
    EXPECT_EQ (p.page.GetTagChip (0)->getPosition(), juce::Point<int> (262, p.page.GetTagsRuleY() + 15));
    Click (*p.page.GetTagChip (0));
    EXPECT_EQ (p.tags, juce::StringArray ({ "blues" }));

    juce::StringArray tags;
    for (int i = 0; i < 30; ++i)
        tags.add ("{\"name\": \"genre" + juce::String (i) + "\"}");
    // A tag too wide for any row, to show that a chip is held to the full content width, 1022 -
    // 262 = 760.
    tags.add ("{\"name\": " + juce::String::repeatedString ("W", 200).quoted() + "}");
    Page wrapped (ToneFrom ("\"tags\": [" + tags.joinIntoString (", ") + "]"));
    int rows = 1;
    for (int i = 1; i < wrapped.page.GetNumTagChips(); ++i)
    {
        const auto* chip = wrapped.page.GetTagChip (i);
        const auto* before = wrapped.page.GetTagChip (i - 1);
        EXPECT_LE (chip->getRight(), 1022);
        if (chip->getY() != before->getY())
        {
            EXPECT_EQ (chip->getY(), before->getY() + 26);
            EXPECT_EQ (chip->getX(), 262);
            // A chip may start a new row only when it did not fit the last one: the previous
            // chip's right edge, the gap of 4 and its own width must pass 1022.
            EXPECT_GT (before->getRight() + 4 + chip->getWidth(), 1022);
            ++rows;
        }
    }
    EXPECT_GE (rows, 3);
    EXPECT_EQ (wrapped.page.GetTagChip (wrapped.page.GetNumTagChips() - 1)->getWidth(), 760);

    Page untagged (ToneFrom());
    // -1 means that the rule is not there, as a tone without tags has no tag section.
    EXPECT_EQ (untagged.page.GetTagsRuleY(), -1);
}

TEST (AssetPage, DescriptionShowsMoreOnlyWhenItIsCut)
{
    // Five lines of 24 fill the limit of 120 exactly, so nothing is cut and no button is needed. A
    // sixth makes 144 and goes over it.
    Page five (ToneFrom ("\"description\": \"" + Lines (5) + "\""));
    EXPECT_EQ (five.page.GetDescription().getHeight(), 120);
    EXPECT_FALSE (five.page.GetShowMoreButton().isVisible());

    Page six (ToneFrom ("\"description\": \"" + Lines (6) + "\""));
    auto& box = six.page.GetDescription();
    EXPECT_EQ (box.getHeight(), 120);
    ASSERT_TRUE (six.page.GetShowMoreButton().isVisible());
    EXPECT_EQ (six.page.GetShowMoreButton().getY(), box.getBottom() + 12);
    // The fade darkens the bottom of the cut text.
    const auto image = lfrender::Render (box);
    // Near the bottom edge, where the plain text alone would leave most pixels see-through.
    EXPECT_GT (image.getPixelAt (5, 118).getAlpha(), 200);
    Click (six.page.GetShowMoreButton());
    EXPECT_EQ (box.getHeight(), 144);
    EXPECT_EQ (six.page.GetShowMoreButton().getButtonText(), "SHOW LESS");
    // Expanding changes the page's height, and the owner is told of it once.
    EXPECT_EQ (six.layouts, 1);

    Page linked (ToneFrom ("\"description\": \"" + Lines (2)
                           + "\", \"links\": [\"https://a.example/1\", \" https://a.example/2 \", \"\", "
                             "\"https://a.example/3\", \"https://a.example/4\"]"));
    // Five links are given and the empty one is dropped. The full height is two text lines (48), a
    // gap of 16 and four rows of 26 (104), 168 in all, so the box is cut to 120 by its link rows
    // and not by its text.
    EXPECT_EQ (linked.page.GetDescription().GetNumRows(), 4);
    EXPECT_EQ (linked.page.GetDescription().GetFullHeight(), 48 + 16 + 104);
    EXPECT_EQ (linked.page.GetDescription().getHeight(), 120);

    Page video (ToneFrom ("\"video_url\": \"https://video.example/v\""));
    auto& videoBox = video.page.GetDescription();
    // A video address alone makes one link row. Without text above it there is no gap either, so
    // the box is just 26 high.
    ASSERT_EQ (videoBox.GetNumRows(), 1);
    EXPECT_EQ (videoBox.links[0].text, "Watch the demo on YouTube");
    EXPECT_EQ (videoBox.getHeight(), 26);
    EXPECT_EQ (videoBox.getY(), video.page.GetDescriptionHeadingY() + 28);

    Page empty (ToneFrom());
    // With no text, links or video the whole section goes, and its heading reports -1.
    EXPECT_EQ (empty.page.GetDescriptionHeadingY(), -1);
    EXPECT_FALSE (empty.page.GetDescription().isVisible());
}

TEST (AssetPage, LinksInTheDescriptionOpenTheirPages)
{
    RecordingWebPages pages;
    Page p (ToneFrom ("\"description\": \"See https://in.example/text now\", \"links\": [\"https://row.example/1\"]"));
    auto& box = p.page.GetDescription();
    // The middle of the first link row: one text line (24), the gap (16) and half a row of 26
    // (13), so 53.
    const int rowY = 24 + 16 + 13;
    box.mouseMove (mouse::At (box, 40.0f, (float) rowY));
    EXPECT_EQ (box.hoveredRow, 0);
    EXPECT_EQ (box.getTooltip(), "https://row.example/1");
    box.mouseUp (mouse::At (box, 40.0f, (float) rowY));
    // Still at the row's height but to the right of its link: the hover and the tooltip must both
    // clear.
    box.mouseMove (mouse::At (box, 700.0f, (float) rowY));
    EXPECT_EQ (box.hoveredRow, -1);
    EXPECT_EQ (box.getTooltip(), "");
    // The link inside the text: find a point over it.
    const int textLink = [&] {
        // Looks along the middle of the first line for the link, so that the test does not depend
        // on how wide the font draws the words before it.
        for (int x = 0; x < 400; x += 2)
            if (box.text.LinkAt ({ (float) x, 12.0f }) >= 0)
                return x;
        return -1;
    }();
    ASSERT_GE (textLink, 0);
    box.mouseUp (mouse::At (box, (float) textLink, 12.0f));
    // The addresses stand in the order of the clicks, and the moves between them opened nothing.
    EXPECT_EQ (pages.opened, juce::StringArray ({ "https://row.example/1", "https://in.example/text" }));
}

TEST (AssetPage, CountsAndLicenseLines)
{
    const auto dot = juce::String::charToString ((juce::juce_wchar) 0x00b7);
    const auto sep = "  " + dot + "  ";
    // One extra key of the tone and the second part of the counts line expected for it.
    struct CASE
    {
        const char* json;
        const char* second;
    };
    // A count of 0 is shown as "0 captures", while a tone that has no such key, the last case,
    // drops the part together with its separator.
    for (const auto& c : { CASE { "\"captures_count\": 1", "5 favorites  \xc2\xb7  1 capture" },
                           CASE { "\"captures_count\": 0", "5 favorites  \xc2\xb7  0 captures" },
                           CASE { "\"captures_count\": 12", "5 favorites  \xc2\xb7  12 captures" },
                           CASE { "\"title\": \"x\"", "5 favorites" } })
    {
        Page p (ToneFrom (juce::String ("\"downloads_count\": 1234, \"favorites_count\": 5, ") + c.json));
        EXPECT_EQ (p.page.GetCountsText().first, "1,234 downloads" + sep);
        // The expected text holds the middle dot as raw UTF-8 bytes, so it has to be decoded as
        // such before comparing.
        EXPECT_EQ (p.page.GetCountsText().second, juce::String::fromUTF8 (c.second));
    }
    Page licensed (ToneFrom ("\"license\": \"t3k\", \"published_at\": \"2024-05-01T10:00:00Z\""));
    // Only the day of the publishing time is shown. Without that time, as in the next page, the
    // separator goes as well.
    EXPECT_EQ (licensed.page.GetLicenseText(), "License: TONE3000" + sep + "Published 2024-05-01");
    Page undated (ToneFrom ("\"license\": \"cco\""));
    EXPECT_EQ (undated.page.GetLicenseText(), "License: CC0");
}

TEST (AssetPage, CreatorNameIsALinkOnlyWithAProfile)
{
    RecordingWebPages pages;
    Page linked (ToneFrom ("\"user\": {\"username\": \"ana\", \"url\": \"https://example.org/ana\"}"));
    Page inert (ToneFrom());
    // Both pages get the same move, click and exit, so the profile address is the only difference
    // between them. The single opened page at the end shows that the inert name's click did
    // nothing.
    for (auto* p : { &linked, &inert })
    {
        const auto name = p->page.GetCreatorNameBounds().getCentre().toFloat();
        p->page.mouseMove (mouse::At (p->page, name.x, name.y));
        EXPECT_EQ (p->page.IsCreatorHovered(), p == &linked);
        p->page.mouseUp (mouse::At (p->page, name.x, name.y));
        p->page.mouseExit (mouse::At (p->page, 0.0f, 0.0f));
        EXPECT_FALSE (p->page.IsCreatorHovered());
    }
    EXPECT_EQ (pages.opened, juce::StringArray ({ "https://example.org/ana" }));
}

TEST (AssetPage, StarShowsAtOnceAndAFailureUndoesIt)
{
    // Before the server: its threads read them until it has gone.
    std::atomic<int> puts { 0 }, deletes { 0 };
    // Atomic because the test changes them while the server's threads read them: first a held
    // failure, then an immediate one, then a success.
    std::atomic<int> status { 500 };
    std::atomic<bool> hold { true };
    T3kClientRig rig;
    rig.SignIn (3600000);
    rig.server.SetHandler ([&] (const LoopbackHttpServer::Request& request) {
        EXPECT_EQ (request.Path(), "/api/v1/tones/42/favorite");
        (request.method == "PUT" ? puts : deletes)++;
        auto reply = LoopbackHttpServer::Reply::Json (status.load(), "{}");
        // A held reply keeps the request under way, which gives the test time to look at the page
        // while it is busy.
        reply.holdBeforeHead = hold.load();
        return reply;
    });
    Page p (ToneFrom ("\"favorites_count\": 0"));
    auto& star = p.page.GetFavoriteButton();
    EXPECT_EQ (star.getTitle(), "Favorite");
    // The page changes within the click, before any reply: marked, and the count up from 0 to 1.
    // The button's title then names what the next click would do.
    Click (star);
    EXPECT_TRUE (p.page.GetTone().is_favorite);
    EXPECT_EQ (p.page.GetTone().favorites_count, 1);
    EXPECT_EQ (p.page.GetCountsText().second, "1 favorites");
    EXPECT_EQ (star.getTitle(), "Remove from favorites");
    EXPECT_EQ (star.iconColour, juce::Colour (0xfff2c94c));
    EXPECT_TRUE (star.iconFilled);
    Click (star); // busy: nothing sent, nothing changed
    EXPECT_TRUE (p.page.GetTone().is_favorite);

    // Issue 88: a fresh copy of the tone read before the click keeps the click's state.
    p.page.SetTone (ToneFrom ("\"favorites_count\": 0"));
    EXPECT_TRUE (p.page.GetTone().is_favorite);
    EXPECT_EQ (p.page.GetTone().favorites_count, 1);

    ASSERT_TRUE (DispatchUntil ([&] { return puts.load() == 1; }));
    rig.server.ReleaseHeld();
    // The 500 has arrived once the page is no longer busy, and the mark, the count and the icon
    // must be back as they were before the click.
    ASSERT_TRUE (DispatchUntil ([&] { return ! p.page.IsFavoriteBusy(); }));
    EXPECT_FALSE (p.page.GetTone().is_favorite);
    EXPECT_EQ (p.page.GetTone().favorites_count, 0);
    EXPECT_EQ (star.getTitle(), "Favorite");
    EXPECT_FALSE (star.iconFilled);
    // Still one request after two clicks, so the click made while busy sent nothing.
    EXPECT_EQ (puts.load(), 1);

    // Unmarking at 0 shows 0, and 0 again after a failure.
    hold = false;
    Page marked (ToneFrom ("\"favorites_count\": 0, \"is_favorite\": true"));
    Click (marked.page.GetFavoriteButton());
    // One less than 0 would be -1, so the count is held at 0.
    EXPECT_EQ (marked.page.GetTone().favorites_count, 0);
    EXPECT_FALSE (marked.page.GetTone().is_favorite);
    ASSERT_TRUE (DispatchUntil ([&] { return ! marked.page.IsFavoriteBusy(); }));
    EXPECT_EQ (deletes.load(), 1);
    EXPECT_TRUE (marked.page.GetTone().is_favorite);
    // The undo brings back the count from before the click. Merely adding one to the clamped 0
    // would show 1.
    EXPECT_EQ (marked.page.GetTone().favorites_count, 0);

    // A success keeps the page's own guess.
    status = 204;
    Click (marked.page.GetFavoriteButton());
    ASSERT_TRUE (DispatchUntil ([&] { return ! marked.page.IsFavoriteBusy(); }));
    EXPECT_FALSE (marked.page.GetTone().is_favorite);
}

TEST (AssetPage, StarWithoutAClientDoesNothing)
{
    // The case exists only while there is no client, so a leftover one stops the test here.
    ASSERT_EQ (t3k::Client::instance(), nullptr);
    Page p (ToneFrom ("\"favorites_count\": 3"));
    Click (p.page.GetFavoriteButton());
    EXPECT_FALSE (p.page.GetTone().is_favorite);
    EXPECT_EQ (p.page.GetTone().favorites_count, 3);
}

TEST (AssetPage, ShareCopiesTheLinkAndShowsAToastForAMoment)
{
    if (! lfrender::HasDisplay())
        GTEST_SKIP() << "the clipboard needs a display";
    Page bare (ToneFrom());
    // A known text in the clipboard first, so that it can be seen that sharing a tone without a
    // url leaves it alone.
    juce::SystemClipboard::copyTextToClipboard ("before");
    Click (bare.page.GetShareButton());
    EXPECT_FALSE (bare.page.IsLinkCopiedShown());
    EXPECT_EQ (juce::SystemClipboard::getTextFromClipboard(), "before");

    Page p (ToneFrom ("\"url\": \"https://example.org/t/42\""));
    Click (p.page.GetShareButton());
    EXPECT_EQ (juce::SystemClipboard::getTextFromClipboard(), "https://example.org/t/42");
    EXPECT_TRUE (p.page.IsLinkCopiedShown());
    // Kept from while the toast is up, so that the same pixel can be read again after it has gone.
    const auto toast = p.page.GetToastBounds();
    EXPECT_EQ (toast.getRight(), p.page.GetShareButton().getRight());
    EXPECT_EQ (toast.getY(), p.page.GetShareButton().getBottom() + 6);
    EXPECT_TRUE (lfrender::Near (lfrender::Render (p.page).getPixelAt (toast.getX() + 3, toast.getY() + 12),
                                 juce::Colour (0xff0d1b2e)));
    // Nothing is clicked to close it: the toast has to go by itself while the message loop runs.
    ASSERT_TRUE (DispatchUntil ([&] { return ! p.page.IsLinkCopiedShown(); }, 10000));
    EXPECT_FALSE (lfrender::Near (lfrender::Render (p.page).getPixelAt (toast.getX() + 3, toast.getY() + 12),
                                  juce::Colour (0xff0d1b2e)));
}

TEST (AssetPage, ModelsFollowTheDescription)
{
    Page p (ToneFrom ("\"description\": \"" + Lines (2) + "\""));
    const int bottom = p.page.GetDescription().getBottom();
    // The rule stands 24 below the description and the panel 23 below the rule. The panel, which
    // has been given no models, is 88 high, and 24 stay free under it, so the page ends at bottom
    // + 159.
    EXPECT_EQ (p.page.GetModelsRuleY(), bottom + 24);
    EXPECT_EQ (p.page.GetModelsPanel().getY(), bottom + 47);
    EXPECT_EQ (p.page.getHeight(), bottom + 47 + 88 + 24);
}

TEST (AssetPage, CoverAndAvatarComeFromTheirAddresses)
{
    LoopbackHttpServer server;
    ui::ImageLoader loader;
    const auto png = [] (juce::Colour colour) {
        juce::Image image (juce::Image::RGB, 64, 64, true);
        image.clear (image.getBounds(), colour);
        juce::MemoryOutputStream out;
        juce::PNGImageFormat().writeImageToStream (image, out);
        LoopbackHttpServer::Reply reply;
        reply.headers = { { "Content-Type", "image/png" } };
        // Built with an explicit size, since PNG data contains zero bytes that would end a plain C
        // string early.
        reply.body = std::string (static_cast<const char*> (out.getData()), out.getDataSize());
        return reply;
    };
    // Two different colours, so that a cover and an avatar swapped with each other would fail. The
    // routes are set before the page is built, since its constructor already hands it the
    // addresses.
    server.Route ("/cover.png", png (juce::Colours::lime));
    server.Route ("/avatar.png", png (juce::Colours::blue));
    Page p (ToneFrom ("\"images\": [" + (server.Url() + "/cover.png").quoted() + "], \"user\": {\"username\": \"ana\", "
                      "\"avatar_url\": " + (server.Url() + "/avatar.png").quoted() + "}"));
    // The images arrive some time after the tone is set, so both must be there before the page is
    // rendered.
    ASSERT_TRUE (DispatchUntil ([&] {
        return p.page.GetArt().GetImage().isValid() && p.page.GetAvatar().GetImage().isValid();
    }));
    const auto image = lfrender::Render (p.page);
    EXPECT_TRUE (lfrender::Near (image.getPixelAt (p.page.GetArtBounds().getCentreX(), p.page.GetArtBounds().getCentreY()),
                                 juce::Colours::lime));
    const auto avatar = p.page.GetAvatar().getBounds().getCentre();
    EXPECT_TRUE (lfrender::Near (image.getPixelAt (avatar.x, avatar.y), juce::Colours::blue));
}
