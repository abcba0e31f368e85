#include "support/OffscreenRendering.h"
#include "support/T3kClientRig.h"
#include "support/RecordingOpener.h"
#include "support/RecordingWebPages.h"
#include "support/TempFolder.h"
#include "skin/SkinSvgReader.h"
#include "t3b/GearStyles.h"
#include "t3b/KitDrawing.h"
#include "t3b/KitText.h"
#include "t3b/RawLookups.h"
#include "t3k/DisplayTexts.h"

#include <gtest/gtest.h>

#include <climits>

namespace
{
t3k::Tone Published (const juce::String& at)
{
    t3k::Tone tone;
    tone.published_at = at;
    return tone;
}

// Only the raw JSON is filled and the parsed fields keep their defaults, so the lookups must find
// their values in the JSON itself.
t3k::Model ModelWith (const juce::String& json)
{
    t3k::Model model;
    model.json = juce::JSON::parse (json);
    return model;
}
} // namespace

TEST (KitText, FormatCountGroupsDigitsInSixtyFourBits)
{
    const std::pair<int, const char*> cases[] = {
        { 0, "0" },           { 100, "100" },         { 999, "999" },
        { 1000, "1,000" },    { 1234567, "1,234,567" }, { -1234, "-1,234" },
        { INT_MIN, "-2,147,483,648" }, // issue 86: |INT_MIN| overflowed in 32 bits
        { INT_MAX, "2,147,483,647" },
    };
    for (const auto& [n, text] : cases)
        EXPECT_EQ (t3b::FormatCount (n), juce::String (text)) << n;
}

TEST (KitText, RelativeDateOnTheWallClock)
{
    const juce::int64 day = 86400000;
    const auto midnight = juce::Time::fromISO8601 ("2024-05-01T00:00:00Z").toMilliseconds();
    // The functions read this clock while it is in scope. It starts at noon UTC on the day of
    // publication.
    ManualWallClock clock (midnight + day / 2);
    EXPECT_EQ (t3b::RelativeDate (Published ("2024-05-0")), "");
    // This text has exactly ten characters, as a date has, so length alone must not let it
    // through; the one above is a character short.
    EXPECT_EQ (t3b::RelativeDate (Published ("not a date")), "");
    // Ten characters are midnight UTC: half a day later is still today, a day later 1d.
    EXPECT_EQ (t3b::RelativeDate (Published ("2024-05-01")), "today");
    clock.Set (midnight + day);
    EXPECT_EQ (t3b::RelativeDate (Published ("2024-05-01")), "1d");
    // Three hours before publication the age is negative, which still reads as today.
    clock.Set (midnight - 3 * 3600000);
    EXPECT_EQ (t3b::RelativeDate (Published ("2024-05-01")), "today");

    // The ages sit near the unit changes and are cut down, not rounded: 13.9 days is 13d, 59 / 7
    // is 8w, and 364 days is still 11mo.
    const std::pair<double, const char*> ages[] = { { 13.9, "13d" }, { 14.0, "2w" }, { 59.0, "8w" },
                                                    { 364.0, "11mo" }, { 400.0, "1y" } };
    for (const auto& [days, text] : ages)
    {
        clock.Set (midnight + (juce::int64) (days * (double) day));
        EXPECT_EQ (t3b::RelativeDate (Published ("2024-05-01T00:00:00Z")), juce::String (text)) << days;
    }
    EXPECT_EQ (t3b::DateOnly (Published ("2024-05-01T10:00:00Z")), "2024-05-01");
    // Fewer than ten characters can't hold a full date and give an empty text.
    EXPECT_EQ (t3b::DateOnly (Published ("2024-05")), "");
}

TEST (KitText, OpenLinkOpensTrimmedWebAddressesOnly)
{
    RecordingWebPages pages;
    t3b::OpenLink ("  HTTPS://a.b/c ");
    t3b::OpenLink ("ftp://x");
    t3b::OpenLink ("a.b/c");
    t3b::OpenLink ("http://x.y/");
    // The scheme matches in capitals too, and the address keeps its case; only the outer spaces
    // go. The ftp link and the one without a scheme are dropped.
    EXPECT_EQ (pages.opened, juce::StringArray ({ "HTTPS://a.b/c", "http://x.y/" }));
}

// issue 111: a link in a tone's text reaches the browser as one rebuilt address, never a shell.
TEST (KitText, AHostileLinkReachesTheBrowserAsOneRebuiltArgument)
{
    struct PAGES
    {
        // The body runs once both members exist, and the destructor's body before they go, so the
        // installed pointer is valid throughout. The opener is declared first because pages needs
        // its path.
        PAGES() { WebPages::Install (&pages); }
        ~PAGES() { WebPages::Install (nullptr); }
        RecordingOpener opener;
        SystemWebPages pages { opener.Path() };
    } system;
    TempFolder made;
    // The working folder is a fresh one, so a touch run by a shell would leave f or g there, where
    // the checks below look.
    WorkingIn working (made.Get());
    t3b::OpenLink ("https://example.com/$(touch${IFS}f)`touch g`\"");
    const auto argv = system.opener.Take();
    ASSERT_TRUE (argv.has_value());
    // Dollar, brackets, braces, backquotes, quote and space all arrive percent-encoded, the space
    // as %20, so the address is a single argument.
    EXPECT_EQ (*argv, juce::StringArray ("https://example.com/%24%28touch%24%7BIFS%7Df%29%60touch%20g%60%22"));
    EXPECT_FALSE (made.Get().getChildFile ("f").exists());
    EXPECT_FALSE (made.Get().getChildFile ("g").exists());
}

TEST (KitText, WidthsAndNames)
{
    const auto font = t3b::MakeFont (14.0f, t3b::FONT_BOLD);
    EXPECT_TRUE (font.isBold());
    // Arial's metrics on every machine: widths in the layout tests rest on this face.
    EXPECT_EQ (font.getTypefacePtr()->getName(), "Liberation Sans");
    EXPECT_EQ (t3b::TextWidth (font, ""), 0);
    EXPECT_GT (t3b::TextWidth (font, "Amp Only"), t3b::TextWidth (t3b::MakeFont (14.0f), "Amp"));
    EXPECT_EQ (t3b::Ellipsis().length(), 1);
    // The ellipsis is the single character U+2026, not three dots.
    EXPECT_EQ ((int) t3b::Ellipsis()[0], 0x2026);
}

TEST (KitLookups, FirstValueSkipsEmptyTextsOnly)
{
    EXPECT_DOUBLE_EQ (t3b::FullEsr (ModelWith (R"({"esr_full": "", "esr": 0.01})")), 0.01);
    // A zero is a value and ends the search; only the empty text above lets it go on to esr.
    EXPECT_DOUBLE_EQ (t3b::FullEsr (ModelWith (R"({"esr_full": 0, "esr": 0.01})")), 0.0);
    // An array has no named values, so it ends in -1 like a model with no JSON; -1 means not
    // known, as 0 is a real result.
    EXPECT_DOUBLE_EQ (t3b::FullEsr (ModelWith ("[1]")), -1.0);
    EXPECT_DOUBLE_EQ (t3b::FullEsr (t3k::Model()), -1.0);
    EXPECT_TRUE (t3b::FirstValue (juce::var (3), { "a" }).isVoid());

    EXPECT_EQ (t3b::CaptureType (ModelWith (R"({"capture_type": "", "input_type": "reamp"})")), "Reamp");
    EXPECT_EQ (t3b::CaptureType (ModelWith ("{}")), "");
    EXPECT_EQ (t3b::IsCalibrated (ModelWith (R"({"is_calibrated": true})")), 1);
    EXPECT_EQ (t3b::IsCalibrated (ModelWith (R"({"calibrated": false})")), 0);
    // Three answers are kept apart: 1 for yes, 0 for no and -1 when neither key is there.
    EXPECT_EQ (t3b::IsCalibrated (ModelWith ("{}")), -1);
    EXPECT_EQ (t3b::TrainingEpochs (ModelWith (R"({"training_epochs": 100})")), 100);
    EXPECT_DOUBLE_EQ (t3b::LiteEsr (ModelWith (R"({"a2_lite_esr": 0.5})")), 0.5);
    EXPECT_EQ (t3b::TrainingLogUrl (ModelWith (R"({"log_url": "https://l"})")), "https://l");

    t3k::Tone tone;
    // youtube_url holds a number on purpose: it is found before video and hides it.
    tone.json = juce::JSON::parse (R"({"capture_count": 7, "youtube_url": 5, "video": "https://v"})");
    EXPECT_EQ (t3b::CaptureCount (tone), 7);
    // The first value found wins even when it is not text.
    EXPECT_EQ (t3b::VideoUrl (tone), "");
    EXPECT_EQ (t3b::CaptureCount (t3k::Tone()), -1);
}

TEST (KitGears, TableLabelsAndFallbacks)
{
    ASSERT_EQ (t3b::GearStyles().size(), 7u);
    EXPECT_EQ (t3b::ListedGears(), juce::StringArray ({ "amp", "amp-cab", "pedal", "outboard", "experimental" }));
    ASSERT_NE (t3b::FindGearStyle ("full-rig"), nullptr);
    // An id can be an alias: full-rig leads to the amp-cab row. The match is case-sensitive, so
    // Amp finds no row and its label comes from t3k.
    EXPECT_EQ (t3b::FindGearStyle ("full-rig")->id, "amp-cab");
    EXPECT_EQ (t3b::FindGearStyle ("Amp"), nullptr);
    EXPECT_EQ (t3b::GearLabel ("Amp"), t3k::gearLabel ("Amp"));
    // space has a label although it is not among the listed gears.
    EXPECT_EQ (t3b::GearLabel ("space"), "Spaces");
    EXPECT_EQ (t3b::FormatLabel ("nam"), "NAM A2");
    EXPECT_EQ (t3b::FormatLabel ("NAM"), t3k::formatLabel ("NAM"));
}

TEST (KitGears, PillsTakeTheirRowsColours)
{
    auto image = lfrender::Blank (200, 40);
    juce::Graphics g (image);
    const int w = t3b::DrawGearPill (g, 10, "pedal", 20, 8, 20, 12.0f);
    EXPECT_EQ (w, t3b::PillWidth ("Pedal", 8, 12.0f));
    // Two pixels in from the left is still inside the padding of 8, so the sample meets the fill
    // and not the text.
    EXPECT_EQ (image.getPixelAt (12, 20), juce::Colour (0xff1f3a22));
    // tube has no row of its own, so it gets the neutral grey and the label from t3k.
    const int w2 = t3b::DrawGearPill (g, 100, "tube", 20, 8, 20, 12.0f);
    EXPECT_EQ (image.getPixelAt (102, 20), juce::Colour (0xff3a3a3a));
    EXPECT_EQ (w2, t3b::PillWidth (t3k::gearLabel ("tube"), 8, 12.0f));
    // The pill is the height asked, centred: nothing above centreY - 10.
    EXPECT_EQ (lfrender::CountPainted (image, { 0, 0, 200, 10 }), 0);
}

TEST (KitDrawing, EveryIconAndAssetIsASoundDrawing)
{
    // CLOSE must stay the last icon: one added after it would not be checked here.
    for (int icon = 0; icon <= t3b::CLOSE; ++icon)
    {
        const auto svg = juce::parseXML (t3b::IconSvg (icon, juce::Colours::red, false));
        ASSERT_NE (svg, nullptr) << icon;
        EXPECT_TRUE (CheckSvgDrawing (*svg).wasOk()) << icon << ": " << CheckSvgDrawing (*svg).getErrorMessage();
    }
    EXPECT_EQ (t3b::AssetNames().size(), 13);
    for (const auto& name : t3b::AssetNames())
    {
        const auto svg = juce::parseXML (t3b::AssetSvg (name, juce::Colours::red));
        ASSERT_NE (svg, nullptr) << name;
        EXPECT_TRUE (CheckSvgDrawing (*svg).wasOk()) << name << ": " << CheckSvgDrawing (*svg).getErrorMessage();
    }
}

TEST (KitDrawing, IconSvgTextIsAssembledInOrder)
{
    // With true as the last argument the colour goes into both fill and stroke, written as six hex
    // digits without alpha. The whole text is compared, so a change in attribute order fails too.
    EXPECT_EQ (t3b::IconSvg (t3b::CHEVRON_DOWN, juce::Colour (0xff0099cc), true),
               "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 12 12\" fill=\"#0099CC\" stroke=\"#0099CC\" "
               "stroke-width=\"1.6\" stroke-linecap=\"round\" stroke-linejoin=\"round\"><path d=\"M3 4.5l3 3 3-3\"/></svg>");
    EXPECT_EQ (t3b::IconSvg (16, juce::Colours::red, true), "");
}

TEST (KitDrawing, CacheKeepsOneEntryPerIconModeAndColour)
{
    // The cache lives for the process: colours of their own keep a repeated run honest.
    static juce::uint32 run = 0;
    ++run;
    // Each run takes the next two colours: 0xff100002 and 0xff100003 first, then 0xff100004 and
    // 0xff100005.
    const juce::Colour first (0xff100000 + run * 2), second (0xff100001 + run * 2);
    auto image = lfrender::Blank (48, 24);
    juce::Graphics g (image);
    // Other tests may have filled the cache already, so only the difference from this count is
    // checked.
    const int before = t3b::CachedDrawableCount();
    t3b::DrawIcon (g, t3b::NONE, first, { 0, 0, 24, 24 }, false);
    EXPECT_EQ (t3b::CachedDrawableCount(), before);
    EXPECT_EQ (lfrender::CountPainted (image, image.getBounds()), 0);

    t3b::DrawIcon (g, t3b::CLOSE, first, { 0, 0, 24, 24 }, false);
    t3b::DrawIcon (g, t3b::CLOSE, first, { 0, 0, 24, 24 }, false);
    t3b::DrawIcon (g, t3b::CLOSE, second, { 24, 0, 24, 24 }, false);
    // Three draws in two colours add two entries, so the repeated draw reused the first.
    EXPECT_EQ (t3b::CachedDrawableCount(), before + 2);
    EXPECT_GT (lfrender::CountPainted (image, { 0, 0, 24, 24 }), 20);
    EXPECT_GT (lfrender::CountPainted (image, { 24, 0, 24, 24 }), 20);

    t3b::DrawAsset (g, "no-such-asset", { 0, 0, 24, 24 }, first, 1.0f);
    EXPECT_EQ (t3b::CachedDrawableCount(), before + 2);
    // The key is the icon number, s for the unfilled mode and the colour. The function passed
    // returns empty text, from which no drawable can be made, so a result proves that the entry
    // was already there.
    const auto key = "icon15s" + first.toString();
    EXPECT_NE (t3b::GetCachedDrawable (key, [] { return juce::String(); }), nullptr);
}

TEST (KitDrawing, TintedAssetAndDefaultAvatarPaint)
{
    auto image = lfrender::Blank (46, 46);
    juce::Graphics g (image);
    t3b::DrawDefaultAvatar (g, { 0, 0, 46, 46 });
    // So near the corner a round avatar would leave the pixel clear; the background fills the
    // square.
    EXPECT_EQ (image.getPixelAt (2, 2), juce::Colour (0xff8d8d92));
    EXPECT_TRUE (lfrender::Near (image.getPixelAt (23, 17), juce::Colours::black, 8));

    auto art = lfrender::Blank (56, 56);
    juce::Graphics ga (art);
    t3b::DrawAsset (ga, "gear-pedal", { 0, 0, 56, 56 }, juce::Colour (0xff6fbf73), 1.0f);
    EXPECT_GT (lfrender::CountNear (art, art.getBounds(), juce::Colour (0xff6fbf73)), 400);
}

TEST (KitDrawing, ImageCoverTakesTheCentredBand)
{
    // A 400 x 200 image whose centred 200 x 200 square is green, its sides red.
    auto source = lfrender::Solid (juce::Colours::red, 400, 200);
    source.clear ({ 100, 0, 200, 200 }, juce::Colours::lime);
    auto image = lfrender::Blank (100, 100);
    juce::Graphics g (image);
    t3b::DrawImageCover (g, source, { 0, 0, 100, 100 });
    // Two pixels are left out on each side, where scaling may blend the edge; all 9216 others must
    // be green, so no red side was drawn in.
    EXPECT_EQ (lfrender::CountNear (image, { 2, 2, 96, 96 }, juce::Colours::lime, 8), 96 * 96);

    auto untouched = lfrender::Blank (10, 10);
    juce::Graphics g2 (untouched);
    t3b::DrawImageCover (g2, juce::Image(), { 0, 0, 10, 10 });
    // An invalid source and a target without width must both draw nothing.
    t3b::DrawImageCover (g2, source, { 0, 0, 0, 10 });
    EXPECT_EQ (lfrender::CountPainted (untouched, untouched.getBounds()), 0);
}
