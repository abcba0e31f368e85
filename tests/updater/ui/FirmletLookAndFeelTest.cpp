#include "updater/ui/FirmletButtons.h"
#include "updater/ui/FirmletLookAndFeel.h"
#include "updater/ui/FirmletSkin.h"

#include "support/FirmletSheetRig.h"
#include "support/OffscreenRendering.h"

#include <gtest/gtest.h>

namespace
{
const juce::Colour kNote (0xff8c8c8c);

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
        const juce::String xml = "<SKIN skin=\"firmletResources.zip\" skinEngineVersion=\"2.0\">" + sections + "</SKIN>";
        loaded = store.LoadSkinXml (juce::MemoryBlock (xml.toRawUTF8(), xml.getNumBytesAsUTF8()), 2.0).wasOk();
    }
    SkinManager store;
    bool loaded = false;
};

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
    const std::pair<float, float> cases[] = { { 13, 15.2f }, { 12, 14.1f }, { 10, 11.7f }, { 14, 16.4f }, { 15, 17.6f },
                                              { 18, 21.1f }, { 0, 0.0f } };
    for (const auto& [points, pixels] : cases)
        EXPECT_FLOAT_EQ (ScaleFontSize (points), pixels) << points;
}

TEST (FirmletLookAndFeel, FontsComeFromTheSkinsFaces)
{
    Look look;
    ASSERT_TRUE (look.skin.loaded);
    EXPECT_FLOAT_EQ (look.lnf.GetFont (0, 14).getHeight(), 16.4f);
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
    EXPECT_EQ (stored.getARGB(), 0xfe1c1c1cu);
    auto image = lfrender::Blank (40, 40);
    {
        juce::Graphics g (image);
        look.lnf.drawPopupMenuBackground (g, 40, 40);
    }
    EXPECT_EQ (image.getPixelAt (20, 20), juce::Colour (0xff1c1c1c));
    EXPECT_EQ (image.getPixelAt (0, 20), look.lnf.GetMenuBorderColour());
}

TEST (FirmletLookAndFeel, AToggleDrawsItsParenthesisedNoteDimmed)
{
    Look look;
    const auto font = look.lnf.GetFont (0, 14);
    const int noteStart = 22 + (int) std::ceil (font.getStringWidthFloat ("Preset Bank A "));

    const auto withNote = DrawToggle (look.lnf, juce::String::fromUTF8 ("Preset Bank A (000\xe2\x80\x93" "127)"));
    EXPECT_EQ (lfrender::CountNear (withNote, { 22, 0, noteStart - 22, 20 }, kNote, 6), 0);
    EXPECT_GT (lfrender::CountNear (withNote, { noteStart, 0, 300 - noteStart, 20 }, kNote, 6), 5);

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
        look.lnf.drawScrollbar (g, bar, 0, 0, 10, 100, true, 20, 0, true, false);
    }
    EXPECT_EQ (lfrender::CountPainted (image, image.getBounds()), 0);
    {
        juce::Graphics g (image);
        look.lnf.drawScrollbar (g, bar, 0, 0, 10, 100, true, 20, 30, false, false);
    }
    EXPECT_EQ (image.getPixelAt (5, 35), juce::Colour (0xff444444));
    EXPECT_EQ (image.getPixelAt (1, 35).getAlpha(), 0); // no track
}

TEST (FirmletLookAndFeel, CloseButtonKeepsWhatItsElementLeavesOut)
{
    XmlSkin skin ("<TitlebarSkin color=\"white\"><Widget name=\"other\" width=\"99\"/>"
                  "<Widget name=\"closeButton\" width=\"30\" positionX=\"-40\" positionY=\"3\"/></TitlebarSkin>");
    ASSERT_TRUE (skin.loaded);
    FirmletLookAndFeel lnf (&skin.store);
    lnf.LoadSkinSections();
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
    box.setColour (juce::ComboBox::textColourId, juce::Colours::white);
    box.setEnabled (false);
    auto image = lfrender::Blank (120, 26);
    {
        juce::Graphics g (image);
        look.lnf.drawComboBox (g, 120, 26, false, 0, 0, 0, 0, box);
    }
    EXPECT_NEAR (box.getAlpha(), 0.35f, 0.005f);
    int labels = 0;
    for (auto* child : box.getChildren())
        if (auto* label = dynamic_cast<juce::Label*> (child))
        {
            ++labels;
            EXPECT_EQ (label->findColour (juce::Label::textColourId), kNote);
        }
    EXPECT_EQ (labels, 1);

    box.setEnabled (true);
    {
        juce::Graphics g (image);
        look.lnf.drawComboBox (g, 120, 26, false, 0, 0, 0, 0, box);
    }
    EXPECT_FLOAT_EQ (box.getAlpha(), 1.0f);
    // The chevron, recoloured from 0xff1d1d1d when the skin was read.
    EXPECT_EQ (image.getPixelAt (105, 11), juce::Colour (0xff6a6a6a));
    box.setLookAndFeel (nullptr);
}

TEST (FirmletLookAndFeel, TooltipsStayInsideTheirArea)
{
    Look look;
    const juce::Rectangle<int> area (0, 0, 400, 300);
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
