/*
 * Checks the interface kit: the two palettes, the drawing of buttons and controls, icon text,
 * pills, web links and combo boxes. The drawing tests paint into an image in memory and compare
 * chosen pixels or count those near a colour, with a tolerance where blending rounds. The chosen
 * theme is shared state that the drawing code reads, so the tests that switch it or depend on its
 * colours hold a LightAfterwards while they run.
 */
#include "support/OffscreenRendering.h"
#include "ui/Kit.h"
#include "ui/LookAndFeel.h"
#include "ui/UiFixtures.h"

#include <gtest/gtest.h>

#include <cmath>

using uifix::LightAfterwards;

TEST (UiPalette, BothTablesHoldTheTwelveRolesInOrder)
{
    // The position in the array is the role's index. Both arrays must have an entry for every
    // index below kRoles, since the loop reads them side by side.
    const juce::uint32 light[] = { 0xfff4f5f7, 0xffffffff, 0xffeef0f3, 0xffdde1e7, 0xffb0b8c4, 0xff0d0f12,
                                   0xff4a5360, 0xff8f9baa, 0xff2563eb, 0xff1d4ed8, 0xffdc2626, 0xff16a34a };
    const juce::uint32 dark[] = { 0xff000000, 0xff111214, 0xff1c1e22, 0xff2c3038, 0xff4a5160, 0xfff2f4f7,
                                  0xffb4bcc8, 0xff848e9c, 0xff3b82f6, 0xff1e66f5, 0xfff87171, 0xff4ade80 };
    for (int i = 0; i < ui::Palette::kRoles; ++i)
    {
        EXPECT_EQ (ui::lightPalette.at (i).getARGB(), light[i]) << "role " << i;
        EXPECT_EQ (ui::darkPalette.at (i).getARGB(), dark[i]) << "role " << i;
    }
    // The loop checks indices only. These two tie a name to its place: text is index 5 and success
    // index 11.
    EXPECT_EQ (ui::lightPalette.text.getARGB(), 0xff0d0f12u);
    EXPECT_EQ (ui::darkPalette.success.getARGB(), 0xff4ade80u);
}

// The switch replaces a component's own colour when it matches an entry of the table being left.
// Three labels cover the cases: a palette colour, a colour outside the table, and no colour set at
// all.
TEST (UiPalette, DarkSwitchRecoloursTheTreeOnceAndKeepsForeignColours)
{
    LightAfterwards light;
    ui::LookAndFeel lookAndFeel;
    juce::Component root;
    root.setLookAndFeel (&lookAndFeel);
    juce::Label themed, foreign, unset;
    juce::Component holder;
    juce::TextEditor editor;
    ui::styleEditor (editor, "Search tones");
    editor.setSize (200, 36);
    themed.setColour (juce::Label::textColourId, ui::lightPalette.text);
    foreign.setColour (juce::Label::textColourId, juce::Colour (0xff123456));
    root.addAndMakeVisible (holder);
    // Nested one level down, so the switch has to walk the whole tree and not just the root's
    // children.
    holder.addAndMakeVisible (themed);
    root.addAndMakeVisible (foreign);
    root.addAndMakeVisible (unset);
    root.addAndMakeVisible (editor);

    ui::setDarkTheme (true, root);
    EXPECT_TRUE (ui::isDarkTheme());
    EXPECT_EQ (ui::palette().window, ui::darkPalette.window);
    EXPECT_EQ (themed.findColour (juce::Label::textColourId).getARGB(), 0xfff2f4f7u);
    EXPECT_EQ (foreign.findColour (juce::Label::textColourId).getARGB(), 0xff123456u);
    // An unset colour must stay unset: writing one would cut the label off from what the
    // look-and-feel supplies.
    EXPECT_FALSE (unset.isColourSpecified (juce::Label::textColourId));

    // The look-and-feel took the dark table: a sample of its 31 ids.
    EXPECT_EQ (lookAndFeel.findColour (juce::ResizableWindow::backgroundColourId), ui::darkPalette.window);
    EXPECT_EQ (lookAndFeel.findColour (juce::TextButton::buttonOnColourId), ui::darkPalette.accent);
    EXPECT_EQ (lookAndFeel.findColour (juce::TextEditor::highlightColourId), ui::darkPalette.accent.withAlpha (0.25f));
    EXPECT_EQ (lookAndFeel.findColour (juce::ScrollBar::thumbColourId), ui::darkPalette.borderStrong);
    // Tooltips are reversed: the text role is their background and the surface role their text.
    EXPECT_EQ (lookAndFeel.findColour (juce::TooltipWindow::backgroundColourId), ui::darkPalette.text);
    EXPECT_EQ (lookAndFeel.findColour (juce::TooltipWindow::textColourId), ui::darkPalette.surface);
    EXPECT_EQ (lookAndFeel.findColour (juce::TextButton::textColourOnId), juce::Colours::white);

    // The placeholder is drawn in the dark faint text.
    editor.setColour (juce::TextEditor::backgroundColourId, juce::Colours::black);
    const auto image = lfrender::Render (editor);
    EXPECT_GT (lfrender::CountNear (image, image.getBounds(), ui::darkPalette.textFaint, 3), 0);
    EXPECT_EQ (lfrender::CountNear (image, image.getBounds(), ui::lightPalette.textFaint, 3), 0);

    // A second switch to dark maps nothing again.
    themed.setColour (juce::Label::textColourId, ui::lightPalette.textMuted);
    ui::setDarkTheme (true, root);
    EXPECT_EQ (themed.findColour (juce::Label::textColourId), ui::lightPalette.textMuted);

    // On the way back, colours are looked up in the dark table. This label holds a light one,
    // which is not in there, so it passes through unchanged.
    ui::setDarkTheme (false, root);
    EXPECT_EQ (themed.findColour (juce::Label::textColourId), ui::lightPalette.textMuted);
    EXPECT_EQ (foreign.findColour (juce::Label::textColourId).getARGB(), 0xff123456u);
    EXPECT_EQ (lookAndFeel.findColour (juce::ResizableWindow::backgroundColourId), ui::lightPalette.window);
    root.setLookAndFeel (nullptr);
}

namespace
{
enum
{
    NORMAL,
    HIGHLIGHTED,
    PRESSED,
    TOGGLED,
    DISABLED
};

/** The fill in the middle of a 120 x 28 button drawn over white. */
juce::Colour ButtonFill (ui::LookAndFeel& lookAndFeel, int style, int state)
{
    juce::TextButton button;
    // A style of -1 leaves the property unset, which the cases use to test a plain button.
    if (style >= 0)
        ui::setStyle (button, style);
    button.setSize (120, 28);
    button.setToggleState (state == TOGGLED, juce::dontSendNotification);
    button.setEnabled (state != DISABLED);
    auto image = lfrender::Solid (juce::Colours::white, 120, 28);
    juce::Graphics g (image);
    // A pressed button is passed as highlighted too, as it is with the pointer over it, so the
    // drawing code has to let pressed win.
    lookAndFeel.drawButtonBackground (g, button, {}, state == HIGHLIGHTED || state == PRESSED, state == PRESSED);
    // Only the background is drawn here, so no text can cover the sampled point.
    return image.getPixelAt (20, 14);
}
} // namespace

TEST (UiLookAndFeel, ButtonFillsByStyleAndState)
{
    LightAfterwards light;
    ui::LookAndFeel lookAndFeel;
    const auto white = juce::Colours::white;
    const auto raised = ui::lightPalette.raised;
    struct CASE
    {
        int style; // -1: no property
        int state;
        juce::Colour fill;
    };
    // Disabled primary is the accent at half alpha over white: its channels 37, 99 and 235 become
    // about 146, 177 and 245. Pressed secondary is raised with each channel divided by 1.05, so
    // 238 becomes 227, or e3. A toggled button has the accent fill in each style tested, and a
    // button without a style matches style 1.
    const CASE cases[] = {
        { 0, NORMAL, juce::Colour (0xff2563eb) },
        { 0, HIGHLIGHTED, juce::Colour (0xff1d4ed8) },
        { 0, PRESSED, juce::Colour (0xff1a47c4) }, // pressed wins over highlighted: accentStrong / 1.1
        { 0, DISABLED, white.overlaidWith (juce::Colour (0xff2563eb).withAlpha (0.5f)) },
        { 0, TOGGLED, juce::Colour (0xff2563eb) },
        { 1, NORMAL, white },
        { 1, HIGHLIGHTED, raised },
        { 1, PRESSED, juce::Colour (0xffe3e5e7) },
        { 1, TOGGLED, juce::Colour (0xff2563eb) },
        { 1, DISABLED, white },
        { -1, NORMAL, white },
        { -1, HIGHLIGHTED, raised },
        { 2, NORMAL, white },
        { 2, HIGHLIGHTED, white.overlaidWith (raised.withAlpha (0.7f)) },
        { 2, PRESSED, raised },
        { 2, TOGGLED, juce::Colour (0xff2563eb) },
        { 2, DISABLED, white },
        { 5, NORMAL, white },
        { 5, HIGHLIGHTED, white.overlaidWith (raised.withAlpha (0.7f)) },
        { 5, PRESSED, raised },
        { 5, DISABLED, white },
        { 5, TOGGLED, juce::Colour (0xff2563eb) },
    };
    for (const auto& c : cases)
        EXPECT_TRUE (lfrender::Near (ButtonFill (lookAndFeel, c.style, c.state), c.fill, 3))
            << "style " << c.style << " state " << c.state << ": " << ButtonFill (lookAndFeel, c.style, c.state).toDisplayString (true)
            << " not " << c.fill.toDisplayString (true);
}

TEST (UiLookAndFeel, ButtonFontsAndTextColours)
{
    LightAfterwards light;
    ui::LookAndFeel lookAndFeel;
    juce::TextButton secondary ("Go"), primary ("Go");
    ui::setStyle (primary, ui::primary);
    // The font grows at a button height of 32: 31 still gets 13, 32 gets 14.
    EXPECT_FLOAT_EQ (lookAndFeel.getTextButtonFont (secondary, 31).getHeight(), 13.0f);
    EXPECT_FLOAT_EQ (lookAndFeel.getTextButtonFont (secondary, 32).getHeight(), 14.0f);
    EXPECT_FALSE (lookAndFeel.getTextButtonFont (secondary, 30).isBold());
    EXPECT_TRUE (lookAndFeel.getTextButtonFont (primary, 30).isBold());
    secondary.setToggleState (true, juce::dontSendNotification);
    // Bold comes from the toggled state as well as from the primary style.
    EXPECT_TRUE (lookAndFeel.getTextButtonFont (secondary, 30).isBold());

    // A disabled ghost button's text: textMuted at half alpha over white.
    juce::TextButton ghost ("WWWWWW");
    ui::setStyle (ghost, ui::ghost);
    ghost.setSize (120, 30);
    ghost.setEnabled (false);
    // The inner scope ends the Graphics before the pixels are counted.
    auto image = lfrender::Solid (juce::Colours::white, 120, 30);
    {
        juce::Graphics g (image);
        lookAndFeel.drawButtonText (g, ghost, false, false);
    }
    const auto halfMuted = juce::Colours::white.overlaidWith (ui::lightPalette.textMuted.withAlpha (0.5f));
    EXPECT_GT (lfrender::CountNear (image, image.getBounds(), halfMuted, 3), 0);
    // No pixel may have the full-strength colour, which would mean that the disabled state was
    // ignored.
    EXPECT_EQ (lfrender::CountNear (image, image.getBounds(), ui::lightPalette.textMuted, 3), 0);
}

TEST (UiIconText, WidthsOfIconsAndMixedRuns)
{
    const auto font = ui::makeFont (14.0f);
    EXPECT_FLOAT_EQ (font.getHeight(), 14.0f);
    EXPECT_EQ (ui::iconTextWidth (font, {}), 0);
    EXPECT_EQ (ui::iconTextWidth (font, juce::String::charToString (ui::Icon::back)), 11); // ceil (14 x 0.748)
    // A mixed run is measured piece by piece: the letters by the font, the icon as 14 x 0.68 x 1.1
    // = 10.472.
    const auto mixed = "ab" + juce::String::charToString (ui::Icon::star) + "cd";
    const float expected = font.getStringWidthFloat ("ab") + font.getStringWidthFloat ("cd") + 14.0f * 0.68f * 1.1f;
    // The small amount taken off before rounding up keeps a float error just above a whole number
    // from adding a pixel.
    EXPECT_EQ (ui::iconTextWidth (font, mixed), (int) std::ceil (expected - 1.0e-4f));
    EXPECT_EQ (ui::iconTextWidth (font, "Back"), (int) std::ceil (font.getStringWidthFloat ("Back") - 1.0e-4f));
    EXPECT_EQ (ui::iconBack, juce::String::charToString (0xe000) + " ");
    // The two bytes are the UTF-8 form of a middle dot, with two spaces on either side.
    EXPECT_EQ (ui::separator, juce::String::fromUTF8 ("  \xc2\xb7  "));
}

TEST (UiIconText, EveryShapeDrawsInsideItsCell)
{
    // A star's points reach 0.04 s above the box and 0.05 s to its sides, which the pen's
    // advance of 1.1 s leaves free; nothing reaches further.
    for (juce::juce_wchar icon = ui::Icon::back; icon <= ui::Icon::pause; ++icon)
    {
        auto image = lfrender::Blank (60, 60);
        {
            juce::Graphics g (image);
            g.setColour (juce::Colours::black);
            ui::drawIcon (g, icon, { 20.0f, 20.0f, 20.0f, 20.0f });
        }
        // With a box of 20, the star's overhangs are 0.8 and 1 pixel, so a margin of 2 around the
        // box holds them.
        const juce::Rectangle<int> cell (18, 18, 24, 24);
        // More than 20 painted pixels show that the icon has a shape at all. The next check
        // compares the count in the whole image with that in the cell: equal counts mean that
        // nothing lies outside.
        EXPECT_GT (lfrender::CountPainted (image, { 20, 20, 20, 20 }), 20) << (int) icon;
        EXPECT_EQ (lfrender::CountPainted (image, image.getBounds()), lfrender::CountPainted (image, cell)) << (int) icon;
    }
    // The codes end at e005, and e006 is the first one treated as ordinary text.
    EXPECT_TRUE (ui::isIcon (0xe005));
    EXPECT_FALSE (ui::isIcon (0xe006));
}

TEST (UiIconText, TextHeightOfEmptyNarrowAndWrappedText)
{
    const auto font = ui::makeFont (13.0f);
    // Empty text and a width of 0 both give 0, so a layout can ask before it has a size.
    EXPECT_EQ (ui::textHeight ({}, font, 200), 0);
    EXPECT_EQ (ui::textHeight ("word", font, 0), 0);
    const int one = ui::textHeight ("word", font, 200);
    EXPECT_GE (one, 2);
    // Forty words can't fit into 200 pixels, so the height has to reach nearly twice that of one
    // line or more.
    EXPECT_GT (ui::textHeight (juce::String::repeatedString ("word ", 40), font, 200), 2 * one - 4);
}

TEST (UiPills, WidthFollowsTheUpperCasedText)
{
    // The text is measured in capitals, as it is drawn, plus 16. An empty pill is therefore 16
    // wide and not 0.
    EXPECT_EQ (ui::pillWidth ("amp"), ui::iconTextWidth (ui::pillFont(), "AMP") + 16);
    EXPECT_EQ (ui::pillWidth ("amp"), ui::pillWidth ("AMP"));
    EXPECT_EQ (ui::pillWidth ({}), 16);
    EXPECT_TRUE (ui::pillFont().isBold());
    EXPECT_FLOAT_EQ (ui::pillFont().getHeight(), 11.0f);
}

TEST (UiPills, ColoursPerStyleAndTheme)
{
    LightAfterwards light;
    juce::Component root;
    auto fillOf = [] (ui::PillStyle style) {
        auto image = lfrender::Solid (juce::Colours::white, 80, 24);
        juce::Graphics g (image);
        // The width that drawing returns must equal the one measured beforehand, or pills laid out
        // by pillWidth would overlap or leave gaps.
        EXPECT_EQ (ui::drawPill (g, 2, 2, "x", style), ui::pillWidth ("x"));
        return image.getPixelAt (6, 6);
    };
    const auto white = juce::Colours::white;
    struct CASE
    {
        bool dark;
        ui::PillStyle style;
        juce::Colour fill;
    };
    // The tints have an alpha of 0.07 in light and 0.20 in dark. Violet keeps one base colour in
    // both themes, while accent takes the theme's own. For light violet, the red channel 109 over
    // white gives about 245. The ground stays white in the dark cases too, so only the fill
    // changes.
    const CASE cases[] = {
        { false, ui::neutralPill, ui::lightPalette.raised },
        { false, ui::violetPill, white.overlaidWith (juce::Colour (0xff6d28d9).withAlpha (0.07f)) },
        { false, ui::accentPill, white.overlaidWith (ui::lightPalette.accent.withAlpha (0.07f)) },
        { true, ui::neutralPill, ui::darkPalette.raised },
        { true, ui::violetPill, white.overlaidWith (juce::Colour (0xff6d28d9).withAlpha (0.20f)) },
        { true, ui::accentPill, white.overlaidWith (ui::darkPalette.accent.withAlpha (0.20f)) },
    };
    for (const auto& c : cases)
    {
        // The root has no children; the call is made for the shared palette, which drawPill reads.
        ui::setDarkTheme (c.dark, root);
        EXPECT_TRUE (lfrender::Near (fillOf (c.style), c.fill, 3)) << c.dark << " " << (int) c.style;
    }
    // The outline: the light violet pill's is FFC4B5FD on its top edge.
    ui::setDarkTheme (false, root);
    auto image = lfrender::Solid (juce::Colours::white, 80, 24);
    {
        juce::Graphics g (image);
        ui::drawPill (g, 2, 2, "x", ui::violetPill);
    }
    // The pill is drawn from y = 2, so this pixel lies on its top line. The tolerance is wider
    // than for the fills because an edge can blend with the ground.
    EXPECT_TRUE (lfrender::Near (image.getPixelAt (12, 2), juce::Colour (0xffc4b5fd), 12)) << image.getPixelAt (12, 2).toDisplayString (true);
}

TEST (UiKit, OpenUrlOpensOnlyWebAddresses)
{
    // Must exist before the first openUrl, so that the addresses land in its list.
    RecordingWebPages pages;
    ui::openUrl ("https://www.example.invalid/tones/7");
    ui::openUrl ("http://www.example.invalid/a.zip");
    ui::openUrl ("file:///etc/passwd");
    ui::openUrl ("javascript:alert(1)");
    ui::openUrl ("smb://host/share");
    ui::openUrl ({});
    // Only http and https get through, in the order of the calls; file, script and share addresses
    // and the empty one are dropped without a trace.
    EXPECT_EQ (pages.opened, juce::StringArray ({ "https://www.example.invalid/tones/7", "http://www.example.invalid/a.zip" }));
}

TEST (UiKit, FillComboAndStyleOf)
{
    juce::ComboBox box;
    // An entry from before, which the filling has to remove: two items must remain and not three.
    box.addItem ("old", 9);
    ui::fillCombo (box, { { "Any", "" }, { "Amp", "amp" } });
    EXPECT_EQ (box.getNumItems(), 2);
    // Ids count from 1 in the order given, and the first entry is selected. The item texts are
    // indexed from 0, so "Amp" has index 1 and id 2.
    EXPECT_EQ (box.getSelectedId(), 1);
    EXPECT_EQ (box.getItemText (1), "Amp");
    juce::Component plain;
    // A component without the style property counts as secondary, which is why setting a style is
    // optional.
    EXPECT_EQ (ui::styleOf (plain), ui::secondary);
    ui::setStyle (plain, ui::ghost);
    EXPECT_EQ (ui::styleOf (plain), ui::ghost);
}

TEST (UiLookAndFeel, ToggleBoxComboArrowAndEditorOutline)
{
    LightAfterwards light;
    ui::LookAndFeel lookAndFeel;
    const auto& p = ui::palette();
    juce::ToggleButton toggle ("Calibrated");
    toggle.setSize (160, 24);
    auto drawToggle = [&] {
        auto image = lfrender::Solid (juce::Colours::white, 160, 24);
        juce::Graphics g (image);
        lookAndFeel.drawToggleButton (g, toggle, false, false);
        return image;
    };
    // The box is 16 x 16 and centred in the height of 24, so it starts at y = 4; this point lies
    // inside it and shows the surface while it is off.
    EXPECT_EQ (drawToggle().getPixelAt (8, 5), p.surface);
    toggle.setToggleState (true, juce::dontSendNotification);
    const auto on = drawToggle();
    // Near the box's left edge, away from the tick, so only the accent fill is read.
    EXPECT_TRUE (lfrender::Near (on.getPixelAt (2, 12), p.accent, 2));
    EXPECT_GT (lfrender::CountNear (on, { 0, 4, 16, 16 }, juce::Colours::white, 2), 4); // the tick
    // The caption begins to the right of the box. Its tolerance is wide because thin letters are
    // mostly blended pixels.
    EXPECT_GT (lfrender::CountNear (on, { 24, 0, 136, 24 }, p.text, 40), 0);

    juce::ComboBox box;
    box.setSize (120, 32);
    auto image = lfrender::Solid (juce::Colours::white, 120, 32);
    {
        juce::Graphics g (image);
        lookAndFeel.drawComboBox (g, 120, 32, false, 0, 0, 0, 0, box);
    }
    EXPECT_EQ (image.getPixelAt (106, 16), p.textMuted); // the arrow's middle, at (width - 14, height / 2)
    EXPECT_EQ (image.getPixelAt (60, 0), p.border);
    juce::Label text;
    lookAndFeel.positionComboBoxText (box, text);
    // The text ends at 10 + 86 = 96, which keeps it clear of the arrow around 106. One pixel at
    // the top and bottom is left for the outline.
    EXPECT_EQ (text.getBounds(), juce::Rectangle<int> (10, 1, 86, 30));
    EXPECT_EQ (lookAndFeel.getDefaultScrollbarWidth(), 8);
}
