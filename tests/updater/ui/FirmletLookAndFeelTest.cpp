/*
 * Checks the updater's look-and-feel by calling its drawing and layout methods directly and
 * reading the results back from off-screen images, colours and rectangles. Apart from the
 * font-scaling table, a test first binds a FirmletLookAndFeel to a skin store, or to null, and
 * calls LoadSkinSections; what it then measures comes from the skin or from built-in defaults. The
 * look-and-feel receives the store by pointer, so the store has to outlive it. Where pixels are
 * inspected, the Graphics object has already gone out of scope.
 */
#include "updater/ui/FirmletButtons.h"
#include "updater/ui/FirmletLookAndFeel.h"
#include "updater/ui/FirmletSkin.h"

#include "support/FirmletSheetRig.h"
#include "support/OffscreenRendering.h"

#include <gtest/gtest.h>

namespace
{
// The grey expected both for a toggle's dimmed note and for the label of a disabled combo box.
const juce::Colour kNote (0xff8c8c8c);

// Member order matters here: skin is built before lnf, which takes the address of its store, and
// is destroyed after it. The constructor body runs once both exist, so LoadSkinSections reads a
// finished store.
struct Look
{
    Look() { lnf.LoadSkinSections(); }
    FirmletTestSkin skin;
    FirmletLookAndFeel lnf { &skin.store };
};

/** A store holding only the component XML given (no archive). */
struct XmlSkin
{
    explicit XmlSkin (const juce::String& sections)
    {
        // The sections are wrapped in a root element whose engine version is the same 2.0 that is
        // passed to LoadSkinXml. The byte count leaves out the string's terminating null, so the
        // block holds XML text alone.
        const juce::String xml = "<SKIN skin=\"firmletResources.zip\" skinEngineVersion=\"2.0\">" + sections + "</SKIN>";
        loaded = store.LoadSkinXml (juce::MemoryBlock (xml.toRawUTF8(), xml.getNumBytesAsUTF8()), 2.0).wasOk();
    }
    SkinManager store;
    bool loaded = false;
};

// Paints one 300 by 20 toggle, neither hovered nor pressed. The text is white so that grey pixels
// can only come from dimming. A juce::Image is a reference-counted handle, so the returned one
// shares the pixels that g painted.
juce::Image DrawToggle (FirmletLookAndFeel& lnf, const juce::String& text)
{
    juce::ToggleButton b (text);
    b.setSize (300, 20);
    b.setColour (juce::ToggleButton::textColourId, juce::Colours::white);
    auto image = lfrender::Blank (300, 20);
    juce::Graphics g (image);
    lnf.drawToggleButton (g, b, false, false);
    return image;
}
} // namespace

TEST (FirmletLookAndFeel, ScalesPointsToPixelHeights)
{
    // The pairs fit a factor near 1.172 rounded to one decimal: 12 points give 14.06, hence 14.1.
    // EXPECT_FLOAT_EQ allows only a few units in the last place, so an unrounded 14.06 would fail.
    // Zero stays zero.
    const std::pair<float, float> cases[] = { { 13, 15.2f }, { 12, 14.1f }, { 10, 11.7f }, { 14, 16.4f }, { 15, 17.6f },
                                              { 18, 21.1f }, { 0, 0.0f } };
    for (const auto& [points, pixels] : cases)
        EXPECT_FLOAT_EQ (ScaleFontSize (points), pixels) << points;
}

TEST (FirmletLookAndFeel, FontsComeFromTheSkinsFaces)
{
    Look look;
    // Stops the test here if the skin did not load, since the faces compared below are looked up
    // in its store.
    ASSERT_TRUE (look.skin.loaded);
    EXPECT_FLOAT_EQ (look.lnf.GetFont (0, 14).getHeight(), 16.4f);
    // Typefaces are compared by pointer, so repeated lookups of one name in one store must yield
    // the same object. Index 0 selects the regular face, 1 the medium and 2 the bold.
    EXPECT_EQ (look.lnf.GetFont (0, 14).getTypefacePtr(), GetFirmletTypeface (&look.skin.store, "regular"));
    EXPECT_EQ (look.lnf.GetFont (1, 13).getTypefacePtr(), GetFirmletTypeface (&look.skin.store, "medium"));
    EXPECT_EQ (look.lnf.GetFont (2, 13).getTypefacePtr(), GetFirmletTypeface (&look.skin.store, "bold"));
    // The default sans-serif face resolves to the skin's regular or bold face.
    juce::Font plain (15.0f), bold (15.0f, juce::Font::bold);
    EXPECT_EQ (look.lnf.getTypefaceForFont (plain), GetFirmletTypeface (&look.skin.store, "regular"));
    EXPECT_EQ (look.lnf.getTypefaceForFont (bold), GetFirmletTypeface (&look.skin.store, "bold"));
}

TEST (FirmletLookAndFeel, MenuBackgroundIsStoredJustShortOfOpaqueAndDrawnOpaque)
{
    Look look;
    const auto stored = look.lnf.findColour (juce::PopupMenu::backgroundColourId);
    // Alpha 0xfe matters to JUCE, which asks whether this colour is opaque when it decides if a
    // menu window is. The painted background must still come out with alpha 0xff, so the drawing
    // cannot use the stored colour unchanged.
    EXPECT_EQ (stored.getARGB(), 0xfe1c1c1cu);
    auto image = lfrender::Blank (40, 40);
    {
        juce::Graphics g (image);
        look.lnf.drawPopupMenuBackground (g, 40, 40);
    }
    EXPECT_EQ (image.getPixelAt (20, 20), juce::Colour (0xff1c1c1c));
    // Column 0, halfway down, is the left border; the pixel at (20, 20) above is well inside it.
    EXPECT_EQ (image.getPixelAt (0, 20), look.lnf.GetMenuBorderColour());
}

TEST (FirmletLookAndFeel, AToggleDrawsItsParenthesisedNoteDimmed)
{
    Look look;
    const auto font = look.lnf.GetFont (0, 14);
    // Label text is taken to start at x 22. The measured prefix includes the space before the
    // bracket and is rounded up, so the white words lie left of noteStart and the note to its
    // right.
    const int noteStart = 22 + (int) std::ceil (font.getStringWidthFloat ("Preset Bank A "));

    // The literal is split after the last escape because a hex escape takes in every hex digit
    // that follows and would otherwise run on into 127.
    const auto withNote = DrawToggle (look.lnf, juce::String::fromUTF8 ("Preset Bank A (000\xe2\x80\x93" "127)"));
    EXPECT_EQ (lfrender::CountNear (withNote, { 22, 0, noteStart - 22, 20 }, kNote, 6), 0);
    // A small lower bound is used instead of an exact count, because the number of fully grey
    // pixels depends on how the glyphs are anti-aliased.
    EXPECT_GT (lfrender::CountNear (withNote, { noteStart, 0, 300 - noteStart, 20 }, kNote, 6), 5);

    // Near misses that must stay undimmed: a bracket never closed, a bracketed part at the front
    // with a word after it, and one with no space before it. The painted-pixel check shows that
    // the label was drawn at all, so a grey count of zero means something.
    for (const char* whole : { "Preset Bank A (000\xe2\x80\x93" "127", "(000) Bank", "Bank(000)" })
    {
        const auto image = DrawToggle (look.lnf, juce::String::fromUTF8 (whole));
        EXPECT_EQ (lfrender::CountNear (image, { 22, 0, 278, 20 }, kNote, 6), 0) << whole;
        EXPECT_GT (lfrender::CountPainted (image, { 22, 0, 278, 20 }), 0) << whole;
    }
}

TEST (FirmletLookAndFeel, MenuItemSizes)
{
    Look look;
    int w = 0, h = 0;
    // With a standard height of 0 the item picks its own 22; the 30 passed next is used as given.
    // The width is the text rounded up plus 40. A separator is 50 by 9 even when 30 is asked for.
    look.lnf.getIdealPopupMenuItemSize ("Send", false, 0, w, h);
    EXPECT_EQ (h, 22);
    EXPECT_EQ (w, (int) std::ceil (look.lnf.getPopupMenuFont().getStringWidthFloat ("Send")) + 40);
    look.lnf.getIdealPopupMenuItemSize ("Send", false, 30, w, h);
    EXPECT_EQ (h, 30);
    look.lnf.getIdealPopupMenuItemSize ("Send", true, 30, w, h);
    EXPECT_EQ (w, 50);
    EXPECT_EQ (h, 9);
}

TEST (FirmletLookAndFeel, AZeroThumbDrawsNothing)
{
    Look look;
    juce::ScrollBar bar (true);
    auto image = lfrender::Blank (10, 100);
    {
        juce::Graphics g (image);
        // The thumb starts at 20 with size 0 and the mouse is over the bar, so neither the hover
        // state nor a track may leave a pixel.
        look.lnf.drawScrollbar (g, bar, 0, 0, 10, 100, true, 20, 0, true, false);
    }
    EXPECT_EQ (lfrender::CountPainted (image, image.getBounds()), 0);
    {
        juce::Graphics g (image);
        // The same image can be reused because the first call had to leave it blank. This thumb
        // covers y 20 to 50, which puts the sample at y 35 in its middle.
        look.lnf.drawScrollbar (g, bar, 0, 0, 10, 100, true, 20, 30, false, false);
    }
    EXPECT_EQ (image.getPixelAt (5, 35), juce::Colour (0xff444444));
    EXPECT_EQ (image.getPixelAt (1, 35).getAlpha(), 0); // no track
}

TEST (FirmletLookAndFeel, CloseButtonKeepsWhatItsElementLeavesOut)
{
    // The first Widget is a decoy: its width of 99 must not reach the close button, which is found
    // by name. The second gives no height, opacities or image, so those must keep their defaults.
    XmlSkin skin ("<TitlebarSkin color=\"white\"><Widget name=\"other\" width=\"99\"/>"
                  "<Widget name=\"closeButton\" width=\"30\" positionX=\"-40\" positionY=\"3\"/></TitlebarSkin>");
    ASSERT_TRUE (skin.loaded);
    FirmletLookAndFeel lnf (&skin.store);
    lnf.LoadSkinSections();
    // Width 30, x -40 and y 3 come from the XML, while the height of 20 is the default. The
    // negative x is an offset from the title bar's right edge.
    EXPECT_EQ (lnf.GetCloseButtonArea(), juce::Rectangle<int> (-40, 3, 30, 20));
    EXPECT_FLOAT_EQ (lnf.GetCloseOpacity (0), 0.4f);
    EXPECT_FLOAT_EQ (lnf.GetCloseOpacity (1), 0.6f);
    EXPECT_FLOAT_EQ (lnf.GetCloseOpacity (2), 1.0f);
    EXPECT_EQ (lnf.GetTitleBarColour(), juce::Colours::white);
    // Without an image the close button is the framework's.
    std::unique_ptr<juce::Button> close (lnf.createDocumentWindowButton (juce::DocumentWindow::closeButton));
    EXPECT_EQ (dynamic_cast<firmletTitleBarButton*> (close.get()), nullptr);
}

TEST (FirmletLookAndFeel, TheSkinsCloseButtonIsItsOwn)
{
    Look look;
    // The factory method hands over a new button that the caller owns, hence the unique_ptr. Only
    // the close button takes the skin's class; the minimise button keeps another.
    std::unique_ptr<juce::Button> close (look.lnf.createDocumentWindowButton (juce::DocumentWindow::closeButton));
    EXPECT_NE (dynamic_cast<firmletTitleBarButton*> (close.get()), nullptr);
    std::unique_ptr<juce::Button> minimise (look.lnf.createDocumentWindowButton (juce::DocumentWindow::minimiseButton));
    EXPECT_EQ (dynamic_cast<firmletTitleBarButton*> (minimise.get()), nullptr);
}

TEST (FirmletLookAndFeel, ADisabledComboBoxTurnsGreyAndFaint)
{
    Look look;
    juce::ComboBox box;
    box.setLookAndFeel (&look.lnf);
    box.setSize (120, 26);
    // White is set explicitly so that finding grey on the label later proves that drawing replaced
    // the box's own text colour.
    box.setColour (juce::ComboBox::textColourId, juce::Colours::white);
    box.setEnabled (false);
    auto image = lfrender::Blank (120, 26);
    {
        juce::Graphics g (image);
        look.lnf.drawComboBox (g, 120, 26, false, 0, 0, 0, 0, box);
    }
    // JUCE keeps a component's alpha in eight bits: 0.35 * 255 rounds to 89, which reads back as
    // about 0.349. Hence the tolerance, which the exact 1.0 further down does not need.
    EXPECT_NEAR (box.getAlpha(), 0.35f, 0.005f);
    int labels = 0;
    for (auto* child : box.getChildren())
        if (auto* label = dynamic_cast<juce::Label*> (child))
        {
            ++labels;
            EXPECT_EQ (label->findColour (juce::Label::textColourId), kNote);
        }
    // Guards the loop above, which would pass without checking anything if the box had no label
    // child.
    EXPECT_EQ (labels, 1);

    // drawComboBox changes the component itself, not just the image, so drawing the enabled box
    // has to undo the faint alpha left by the disabled pass.
    box.setEnabled (true);
    {
        juce::Graphics g (image);
        look.lnf.drawComboBox (g, 120, 26, false, 0, 0, 0, 0, box);
    }
    EXPECT_FLOAT_EQ (box.getAlpha(), 1.0f);
    // The chevron, recoloured from 0xff1d1d1d when the skin was read.
    EXPECT_EQ (image.getPixelAt (105, 11), juce::Colour (0xff6a6a6a));
    // Detaches the box while the look-and-feel is still alive, as JUCE expects a LookAndFeel to
    // outlast its use by components.
    box.setLookAndFeel (nullptr);
}

TEST (FirmletLookAndFeel, TooltipsStayInsideTheirArea)
{
    Look look;
    const juce::Rectangle<int> area (0, 0, 400, 300);
    // The tip goes 20 below the point, at y 120. With height 22 it ends at 142, inside the 300
    // high area, so nothing has to be moved.
    const auto placed = look.lnf.getTooltipBounds ("Tip", { 100, 100 }, area);
    EXPECT_EQ (placed.getPosition(), juce::Point<int> (100, 120));
    EXPECT_EQ (placed.getHeight(), 22);
    // An area lower than 22 gives its own height; a tip wider than it starts at its left.
    const auto low = look.lnf.getTooltipBounds ("Tip", { 100, 100 }, { 0, 0, 400, 12 });
    EXPECT_EQ (low.getY(), 0);
    EXPECT_EQ (low.getHeight(), 12);
    const auto narrow = look.lnf.getTooltipBounds ("A long tip that is wide", { 30, 10 }, { 5, 0, 20, 300 });
    EXPECT_EQ (narrow.getX(), 5);
    EXPECT_EQ (narrow.getWidth(), 20);
}

TEST (FirmletLookAndFeel, AMissingSkinLeavesTheDefaults)
{
    // Both LoadSkinSections and the drawing have to cope with a null store. The last call has no
    // expectation after it; it passes by returning without a chevron image.
    FirmletLookAndFeel lnf (nullptr);
    lnf.LoadSkinSections();
    EXPECT_EQ (lnf.GetTitleBarColour(), juce::Colour (0xff161616));
    EXPECT_EQ (lnf.GetCloseButtonArea().getWidth(), 20);
    EXPECT_EQ (lnf.GetChevron (false), nullptr);
    juce::ComboBox box;
    auto image = lfrender::Blank (100, 26);
    juce::Graphics g (image);
    lnf.drawComboBox (g, 100, 26, false, 0, 0, 0, 0, box); // no chevron to draw
}

TEST (FirmletLookAndFeel, TickBoxesSquareAndRound)
{
    Look look;
    struct CASE
    {
        int radioGroup;
        bool ticked;
        juce::uint32 centre;
    };
    // A square box shows its tick in the middle; a round one its dot.
    const CASE cases[] = { { 0, true, 0xffe6e6e6 }, { 0, false, 0xff0c0c0c }, { 1, true, 0xffe6e6e6 }, { 1, false, 0xff0c0c0c } };
    for (const auto& c : cases)
    {
        juce::ToggleButton b;
        // The group id selects the shape: 0, which in JUCE means no radio group, gives a square
        // box and 1 gives a round one.
        b.setRadioGroupId (c.radioGroup);
        auto image = lfrender::Blank (14, 14);
        {
            juce::Graphics g (image);
            look.lnf.drawTickBox (g, b, 0, 0, 14, 14, c.ticked, true, false, false);
        }
        EXPECT_TRUE (lfrender::Near (image.getPixelAt (7, 7), juce::Colour (c.centre), 8))
            << "group " << c.radioGroup << (c.ticked ? " ticked" : "");
        // Square boxes fill their corners' neighbourhood; round ones leave the corner empty.
        EXPECT_EQ (image.getPixelAt (1, 1).getAlpha() == 255, c.radioGroup == 0) << c.radioGroup;
    }
}

TEST (FirmletLookAndFeel, TextFieldsWithARadiusGetRoundedBackgrounds)
{
    Look look;
    juce::TextEditor field;
    field.setColour (juce::TextEditor::backgroundColourId, juce::Colour (0xff0c0c0c));
    // The radius travels as a named component property, since a plain TextEditor has no field for
    // it. With radius 6 the corner arc is centred about (6, 6); the nearest point of pixel (0, 0)
    // is roughly 8.5 - 1.4 = 7.1 away, so it stays empty.
    field.getProperties().set ("firmletFieldRadius", 6);
    auto image = lfrender::Blank (60, 30);
    {
        juce::Graphics g (image);
        look.lnf.fillTextEditorBackground (g, 60, 30, field);
    }
    EXPECT_EQ (image.getPixelAt (30, 15), juce::Colour (0xff0c0c0c));
    EXPECT_EQ (image.getPixelAt (0, 0).getAlpha(), 0);
}

TEST (FirmletLookAndFeel, MenuItemsHighlightDimAndTick)
{
    Look look;
    const juce::Rectangle<int> area (0, 0, 200, 22);
    // The flags are passed on in JUCE's order: separator, active, highlighted, ticked, submenu.
    // Sampling at (2, 2) tests the highlight clear of the text, and empty text leaves the tick as
    // the only thing that can paint.
    auto draw = [&look, area] (bool active, bool highlighted, bool ticked, const juce::String& text)
    {
        auto image = lfrender::Blank (200, 22);
        juce::Graphics g (image);
        look.lnf.drawPopupMenuItem (g, area, false, active, highlighted, ticked, false, text, {}, nullptr, nullptr);
        return image;
    };
    const auto highlight = look.lnf.findColour (juce::PopupMenu::highlightedBackgroundColourId);
    EXPECT_EQ (draw (true, true, false, "Send").getPixelAt (2, 2), highlight);
    EXPECT_EQ (draw (false, true, false, "Send").getPixelAt (2, 2).getAlpha(), 0); // inactive: no highlight
    EXPECT_GT (lfrender::CountPainted (draw (true, false, true, ""), { 10, 0, 16, 22 }), 0);
    EXPECT_EQ (lfrender::CountPainted (draw (true, false, false, ""), area), 0);

    auto separator = lfrender::Blank (200, 9);
    {
        juce::Graphics g (separator);
        look.lnf.drawPopupMenuItem (g, { 0, 0, 200, 9 }, true, true, false, false, false, {}, {}, nullptr, nullptr);
    }
    // The separator is a one-pixel line in the middle row of its 9 pixel height: row 4 is painted
    // and row 3 is not.
    EXPECT_EQ (separator.getPixelAt (100, 4), juce::Colour (0xff2d2d2d));
    EXPECT_EQ (separator.getPixelAt (100, 3).getAlpha(), 0);
}

TEST (FirmletLookAndFeel, HorizontalSlidersDrawTrackValueAndThumb)
{
    Look look;
    juce::Slider slider (juce::Slider::LinearHorizontal, juce::Slider::NoTextBox);
    // Three pure colours tell the parts apart. The value sits at x 100, so 50 falls on the filled
    // part and 150 on the rest. With a thumb radius of 7 the thumb spans about 93 to 107 and
    // touches neither sample.
    slider.setColour (juce::Slider::backgroundColourId, juce::Colour (0xff0000ff));
    slider.setColour (juce::Slider::trackColourId, juce::Colour (0xff00ff00));
    slider.setColour (juce::Slider::thumbColourId, juce::Colour (0xffff0000));
    auto image = lfrender::Blank (200, 30);
    {
        juce::Graphics g (image);
        look.lnf.drawLinearSlider (g, 0, 0, 200, 30, 100.0f, 0, 0, juce::Slider::LinearHorizontal, slider);
    }
    EXPECT_EQ (image.getPixelAt (50, 15), juce::Colour (0xff00ff00));
    EXPECT_EQ (image.getPixelAt (150, 15), juce::Colour (0xff0000ff));
    EXPECT_EQ (image.getPixelAt (100, 15), juce::Colour (0xffff0000));
    EXPECT_EQ (look.lnf.getSliderThumbRadius (slider), 7);
}

TEST (FirmletLookAndFeel, TooltipsAndShadows)
{
    Look look;
    auto image = lfrender::Blank (100, 22);
    {
        juce::Graphics g (image);
        // Empty text keeps glyphs away from the centre pixel, so it shows the plain background;
        // row 0 shows the border.
        look.lnf.drawTooltip (g, "", 100, 22);
    }
    EXPECT_EQ (image.getPixelAt (50, 11), juce::Colours::black);
    EXPECT_EQ (image.getPixelAt (50, 0), juce::Colour (0xff3a3a3a));

    juce::TooltipWindow tip (nullptr);
    EXPECT_EQ (look.lnf.createDropShadowerForComponent (tip), nullptr);
    juce::Component menu;
    EXPECT_NE (look.lnf.createDropShadowerForComponent (menu), nullptr);
}

TEST (FirmletLookAndFeel, PlacesOnlyTheCloseButtonFromTheRight)
{
    Look look;
    juce::DocumentWindow window ("Firmlet", juce::Colours::black, juce::DocumentWindow::allButtons, false);
    juce::TextButton minimise, close;
    minimise.setBounds (1, 2, 3, 4);
    // The bar is 850 wide and the close button's x is added to that, so an offset of -40 would put
    // it at 810. The minimise button must keep the bounds set above.
    look.lnf.positionDocumentWindowButtons (window, 0, 0, 850, 30, &minimise, nullptr, &close, false);
    const auto area = look.lnf.GetCloseButtonArea();
    EXPECT_EQ (close.getBounds(), juce::Rectangle<int> (850 + area.getX(), area.getY(), area.getWidth(), area.getHeight()));
    EXPECT_EQ (minimise.getBounds(), juce::Rectangle<int> (1, 2, 3, 4));
    // A window may lack some of its buttons, so null has to be accepted for all three.
    look.lnf.positionDocumentWindowButtons (window, 0, 0, 850, 30, nullptr, nullptr, nullptr, false);

    auto image = lfrender::Blank (300, 30);
    {
        juce::Graphics g (image);
        look.lnf.drawDocumentWindowTitleBar (window, g, 300, 30, 0, 300, nullptr, false);
    }
    EXPECT_EQ (image.getPixelAt (2, 2), look.lnf.GetTitleBarColour());
    // Looks for title text in the middle third only, with a wide tolerance for anti-aliased edges.
    EXPECT_GT (lfrender::CountNear (image, { 100, 0, 100, 30 }, juce::Colour (0xffd2d2d2), 30), 0);
}
