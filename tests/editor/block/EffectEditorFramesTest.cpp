/*
 * Loads the frames of the built-in skin and checks them twice, as numbers and as painted pixels.
 * The fixture reads each widget that has a frame role into one set of frames, which the tests
 * query, move and paint into an offscreen image. Moving the page highlight or the mixer divider
 * changes the stored bounds, and the next Paint shows the change.
 */
#include "editor/block/EffectEditorFrames.h"
#include "support/BuiltInLookAsDefault.h"
#include "support/OffscreenRendering.h"

#include <gtest/gtest.h>

namespace
{
struct EditorFrames : ::testing::Test
{
    // Fills the frames from the Widget elements of the skin's EffectEditorSkin section. If the
    // skin or the section is absent nothing is read, and the comparisons with the expected bounds
    // then fail.
    EditorFrames()
    {
        if (auto* root = look.store.GetSkinXml())
            if (auto* section = root->getChildByName ("EffectEditorSkin"))
                for (auto* w : section->getChildWithTagNameIterator ("Widget"))
                {
                    const int role = EffectEditorFrames::RoleOfName (w->getStringAttribute ("name"));
                    // A negative role marks a widget that is none of these frames; the section
                    // holds others too, so it is skipped and not counted as an error.
                    if (role >= 0)
                        frames.Read ((EffectEditorFrames::ROLE) role, *w);
                }
    }

    juce::Image Paint (bool icon, bool channels, bool page)
    {
        // The image starts fully transparent, so a pixel no layer touched can be told from one
        // painted black.
        juce::Image image (juce::Image::ARGB, 1280, 414, true);
        juce::Graphics g (image);
        frames.Paint (g, icon, channels, page);
        return image;
    }

    DefaultBuiltInLook look;
    EffectEditorFrames frames;
};
} // namespace

TEST_F (EditorFrames, TheBuiltInSkinGivesEveryFrameItsBoundsAndColour)
{
    struct Case
    {
        EffectEditorFrames::ROLE role;
        juce::Rectangle<float> bounds;
        float radius;
        juce::uint32 fill;
    };
    // Each fill lies one pixel inside its stroke: the field's stroke starts at 300 and is 972
    // wide, its fill starts at 301 and is 970 wide. The divider's x of -12 is an offset from the
    // mixer, not a place on the page.
    const Case cases[] = {
        { EffectEditorFrames::BLOCK_ICON, { 31, 17, 116, 88 }, 9, 0xff3d3d3d },
        { EffectEditorFrames::CHANNELS, { 11, 159, 152, 35 }, 7, 0xff000000 },
        { EffectEditorFrames::SEPARATOR, { 172, 18, 4, 384 }, 2, 0xff3d3d3d },
        { EffectEditorFrames::FIELD_STROKE, { 300, 18, 972, 378 }, 6, 0xff000000 },
        { EffectEditorFrames::PAGE_STROKE, { 190, 18, 120, 36 }, 6, 0xff000000 },
        { EffectEditorFrames::FIELD_FILL, { 301, 19, 970, 376 }, 6, 0xff191919 },
        { EffectEditorFrames::PAGE_FILL, { 191, 19, 118, 34 }, 6, 0xff191919 },
        { EffectEditorFrames::MIXER_DIVIDER, { -12, 42, 6, 333 }, 2, 0xff2a2a2a },
    };
    for (const auto& c : cases)
    {
        const auto& f = frames.Get (c.role);
        EXPECT_EQ (f.bounds, c.bounds) << c.role;
        EXPECT_EQ (f.radius, c.radius) << c.role;
        EXPECT_EQ (f.fillColour, c.fill) << c.role;
    }
    EXPECT_EQ (frames.Get (EffectEditorFrames::CHANNELS).strokeWidth, 2.0f);
    EXPECT_EQ (frames.Get (EffectEditorFrames::CHANNELS).strokeColour, 0xff191919u);
}

TEST_F (EditorFrames, PaintedLayersShowAtTheirPlaces)
{
    const auto image = Paint (true, true, true);
    using lfrender::Near;
    // The sample points lie inside the bounds listed in the first test. For example x = 300 is the
    // one-pixel column between the field stroke's left edge and its fill at 301, so it must be
    // black.
    EXPECT_TRUE (Near (image.getPixelAt (80, 60), juce::Colour (0xff3d3d3d))) << "block icon field";
    EXPECT_TRUE (Near (image.getPixelAt (173, 200), juce::Colour (0xff3d3d3d))) << "separator";
    EXPECT_TRUE (Near (image.getPixelAt (700, 200), juce::Colour (0xff191919))) << "field fill";
    EXPECT_TRUE (Near (image.getPixelAt (250, 35), juce::Colour (0xff191919))) << "page fill";
    EXPECT_TRUE (Near (image.getPixelAt (300, 200), juce::Colour (0xff000000))) << "field outline";
    EXPECT_TRUE (Near (image.getPixelAt (80, 176), juce::Colour (0xff000000))) << "channels field";
    // The area lies between the separator, which ends at 176, and the field at 300, and starts
    // below the highlight, which ends at 18 + 36 = 54.
    EXPECT_EQ (lfrender::CountPainted (image, { 200, 100, 80, 200 }), 0) << "no tab below the selected one";

    // With all three switches off even the separator and the field stay unpainted.
    const auto bare = Paint (false, false, false);
    EXPECT_EQ (lfrender::CountPainted (bare, { 0, 0, 1280, 414 }), 0);
}

TEST_F (EditorFrames, ThePageHighlightFollowsTheTabAndTheDividerTheMixer)
{
    // Stroke and fill move together and keep their one-pixel inset: 90 for the stroke gives 91 for
    // the fill. The highlight's old place must then be empty.
    frames.FollowTab (90);
    EXPECT_EQ (frames.Get (EffectEditorFrames::PAGE_STROKE).bounds.getY(), 90.0f);
    EXPECT_EQ (frames.Get (EffectEditorFrames::PAGE_FILL).bounds.getY(), 91.0f);
    auto image = Paint (false, false, true);
    EXPECT_TRUE (lfrender::Near (image.getPixelAt (250, 108), juce::Colour (0xff191919)));
    EXPECT_EQ (lfrender::CountPainted (image, { 200, 30, 80, 50 }), 0);

    // The skin's offset is added to the mixer's x: 1094 - 12 = 1082. The divider is 6 wide and so
    // covers the sample at 1085.
    frames.PlaceMixerDivider (1094);
    EXPECT_TRUE (frames.IsMixerDividerDrawn());
    EXPECT_EQ (frames.Get (EffectEditorFrames::MIXER_DIVIDER).bounds.getX(), 1082.0f);
    image = Paint (false, false, true);
    EXPECT_TRUE (lfrender::Near (image.getPixelAt (1085, 200), juce::Colour (0xff2a2a2a)));
    // An x of 0 means no mixer: the divider is left out and the field's fill shows at the same
    // pixel.
    frames.PlaceMixerDivider (0);
    EXPECT_FALSE (frames.IsMixerDividerDrawn());
    image = Paint (false, false, true);
    EXPECT_TRUE (lfrender::Near (image.getPixelAt (1085, 200), juce::Colour (0xff191919)));
}
