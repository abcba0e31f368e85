/*
 * Checks how XML skin sections turn into look-and-feel state. SkinOfSections makes a store from an
 * XML fragment, LoadSkinSections carries the sections over into framework colour ids, fonts and
 * plain records, and the tests read those back or paint with them into an offscreen image. Painted
 * results are mostly judged by counting pixels near a colour, which leaves room for antialiased
 * text. The look keeps the address of the store it was given, so the stores are declared first and
 * outlive the looks. The last test goes through BuiltInLook instead of a fragment.
 */
#include "support/OffscreenRendering.h"
#include "skin/LookAndFeelSkins.h"
#include "skin/RackholdMenuBarModel.h"

#include <gtest/gtest.h>

using lfrender::Blank;
using lfrender::CountNear;

namespace
{
// Compares raw ARGB integers, so a wrong alpha fails a test just as a wrong red, green or blue
// does.
juce::uint32 Argb (juce::LookAndFeel& lf, int colourId) { return lf.findColour (colourId).getARGB(); }

// A menu model whose only purpose is to be of another type than RackholdMenuBarModel, since the
// model behind a bar decides which menu bar record applies. Its menus stay empty because no test
// opens one.
struct OtherMenuBar : juce::MenuBarModel
{
    juce::StringArray getMenuBarNames() override { return { "Preset" }; }
    juce::PopupMenu getMenuForIndex (int, const juce::String&) override { return {}; }
    void menuItemSelected (int, int) override {}
};

// Paints item 0 on a blank 80 by 24 image and returns it. The wide letters "WWWW" leave plenty of
// pixels in the text colour to count. The mouse-over flags are both false, so the result depends
// on the open flag and on the bar, which brings its model and its enabled state.
juce::Image DrawMenuBarItem (VexlLookAndFeel& lf, juce::MenuBarComponent& bar, bool open)
{
    auto image = Blank (80, 24);
    juce::Graphics g (image);
    lf.drawMenuBarItem (g, 80, 24, 0, "WWWW", false, open, false, bar);
    return image;
}
} // namespace

TEST (VexlLookAndFeelSkin, ColoursAreHexadecimalDigitsOnly)
{
    struct Case { const char* text; juce::uint32 expected; };
    // Characters that are not hexadecimal digits are skipped and the rest shift in from the right,
    // keeping the last eight. So "white" leaves only its e and gives 0x0000000e, the x of "0x"
    // drops out, and the nine digits of "1FF3B3B3B" lose their leading 1. Six digits as in
    // "#ff00ff" leave the alpha at 0, which makes the colour fully transparent.
    const Case cases[] = { { "0xFFBABDBD", 0xffbabdbd }, { "FF3B3B3B", 0xff3b3b3b }, { "white", 0x0000000e },
                           { "#ff00ff", 0x00ff00ff }, { "", 0 }, { "1FF3B3B3B", 0xff3b3b3b } };
    for (const auto& c : cases)
    {
        auto store = SkinOfSections ("<PopupMenuSkin fontColor=\"" + juce::String (c.text) + "\"/>");
        VexlLookAndFeel lf;
        lf.LoadSkinSections (store.get());
        EXPECT_EQ (Argb (lf, juce::PopupMenu::textColourId), c.expected) << c.text;
    }
}

TEST (VexlLookAndFeelSkin, SectionsSetTheFrameworkColourIds)
{
    // Each attribute has a value of its own, so two mixed-up colour ids cannot pass. The second
    // last digit tells the section and the last one the attribute: 0xff000012 can only be the
    // fontColor of AlertWindowSkin.
    auto store = SkinOfSections (
        "<PopupMenuSkin menuBackgroundColor='FF000001' menuBorderColor='FF000002' fontHeaderColor='FF000003'"
        " fontColor='FF000004' itemHighlightedColor='FF000005' fontHighlightedColor='FF000006' headerTextColour='FF000007'/>"
        "<AlertWindowSkin backgroundColor='FF000011' fontColor='FF000012' borderColor='FF000013'/>"
        "<TooltipSkin backgroundColor='FF000021' outlineColor='FF000022' textColor='FF000023'/>"
        "<ScrollbarSkin backgroundColor='FF000031' thumbColor='FF000032' trackColor='FF000033'/>");
    VexlLookAndFeel lf;
    lf.LoadSkinSections (store.get());
    EXPECT_EQ (lf.GetSkin(), store.get());

    struct Case { int id; juce::uint32 expected; };
    const Case cases[] = {
        { juce::PopupMenu::backgroundColourId, 0xff000001 }, { juce::PopupMenu::headerTextColourId, 0xff000007 },
        { juce::PopupMenu::textColourId, 0xff000004 }, { juce::PopupMenu::highlightedBackgroundColourId, 0xff000005 },
        { juce::PopupMenu::highlightedTextColourId, 0xff000006 }, { juce::AlertWindow::backgroundColourId, 0xff000011 },
        { juce::AlertWindow::textColourId, 0xff000012 }, { juce::AlertWindow::outlineColourId, 0xff000013 },
        { juce::TooltipWindow::backgroundColourId, 0xff000021 }, { juce::TooltipWindow::outlineColourId, 0xff000022 },
        { juce::TooltipWindow::textColourId, 0xff000023 }, { juce::ScrollBar::backgroundColourId, 0xff000031 },
        { juce::ScrollBar::thumbColourId, 0xff000032 }, { juce::ScrollBar::trackColourId, 0xff000033 },
    };
    // The failure text is the colour id in hexadecimal, as a loop over a table would otherwise not
    // tell which entry failed.
    for (const auto& c : cases)
        EXPECT_EQ (Argb (lf, c.id), c.expected) << juce::String::toHexString (c.id);
    // The menu border is read through the look's own getter and not through a colour id, so it
    // stands outside the table.
    EXPECT_EQ (lf.GetMenuBorderColour(), 0xff000002u);
}

TEST (VexlLookAndFeelSkin, MissingHeaderTextColourMakesHeadersTransparent)
{
    // The section is present but holds only fontHeaderColor. That attribute does not feed
    // headerTextColourId, which comes from headerTextColour; as this one is absent, the id is set
    // to 0. It does not keep the framework's colour, unlike when the whole section is missing.
    auto store = SkinOfSections ("<PopupMenuSkin fontHeaderColor='FFFFFFFF'/>");
    VexlLookAndFeel lf;
    lf.LoadSkinSections (store.get());
    EXPECT_EQ (Argb (lf, juce::PopupMenu::headerTextColourId), 0u);
}

TEST (VexlLookAndFeelSkin, MissingSectionsOrAnUnloadedStoreChangeNothing)
{
    // The reference: a look that never loads a skin. The loop compares against its colours instead
    // of fixed numbers, so the test does not depend on what the framework's defaults are.
    VexlLookAndFeel untouched;
    const int ids[] = { juce::PopupMenu::backgroundColourId, juce::AlertWindow::backgroundColourId,
                        juce::TooltipWindow::textColourId, juce::ScrollBar::thumbColourId };

    auto empty = SkinOfSections ("<OtherSection/>");
    Vort3SkinManager unloaded;
    // Three ways to have nothing to read: a loaded store with none of the known sections, a store
    // that never loaded anything, and no store at all. The casts give the list one element type.
    for (SkinManager* store : { static_cast<SkinManager*> (empty.get()), static_cast<SkinManager*> (&unloaded),
                                static_cast<SkinManager*> (nullptr) })
    {
        VexlLookAndFeel lf;
        lf.LoadSkinSections (store);
        // The pointer is taken over even when the store had nothing to give, null included.
        EXPECT_EQ (lf.GetSkin(), store);
        for (auto id : ids)
            EXPECT_EQ (Argb (lf, id), Argb (untouched, id));
        EXPECT_FALSE (lf.GetGenericDialogSkin().loaded);
        // The value a fresh menu bar record starts with. Reading an absent section must not reset
        // it to 0, which is what an absent attribute in a present section would do.
        EXPECT_EQ (lf.GetMainMenuBarSkin().topLevelTextColor, 0xff909090u);
        EXPECT_EQ (lf.GetMenuBorderColour(), 0u);
    }
}

TEST (VexlLookAndFeelSkin, MenuBarRecordsAndWhichBarTakesWhich)
{
    // The second section leaves out the selected colour, the highlight and the position on
    // purpose, so the checks below can tell whether a gap is filled from the first section. It is
    // not: each record stands alone.
    auto store = SkinOfSections (
        "<MenuBarSkin topLevelTextColor='FF00FF00' topLevelTextColorSelected='FF0000FF' itemHighlightedColor='FF202020'"
        " fontSize='15' positionX='290' positionY='5' width='400' height='25'/>"
        "<Rackhold-MenuBarSkin topLevelTextColor='FFFF0000' fontSize='12'/>");
    VexlLookAndFeel lf;
    lf.LoadSkinSections (store.get());

    const auto& main = lf.GetMainMenuBarSkin();
    EXPECT_EQ (main.bounds, juce::Rectangle<int> (290, 5, 400, 25));
    EXPECT_FLOAT_EQ (main.font.getHeight(), 15.0f);
    const auto& rackhold = lf.GetRackholdMenuBarSkin();
    EXPECT_EQ (rackhold.topLevelTextColor, 0xffff0000u);
    EXPECT_EQ (rackhold.topLevelTextColorSelected, 0u); // missing: transparent, not the default
    EXPECT_EQ (rackhold.bounds, juce::Rectangle<int>());

    RackholdMenuBarModel browser;
    OtherMenuBar other;
    // The bars register with their models and unregister when destroyed, so the models are
    // declared first and live longer.
    juce::MenuBarComponent browserBar (&browser), otherBar (&other);
    // The same call gives 12 or 15 pixels depending only on the model type behind the bar.
    EXPECT_FLOAT_EQ (lf.getMenuBarFont (browserBar, 0, "x").getHeight(), 12.0f);
    EXPECT_FLOAT_EQ (lf.getMenuBarFont (otherBar, 0, "x").getHeight(), 15.0f);

    const auto full = juce::Rectangle<int> (0, 0, 80, 24);
    // The tolerance of 60 takes in softened glyph edges, and the low minimum of 10 pixels keeps
    // the test free of exact glyph shapes. The zero count for the other bar shows that the red of
    // the Rackhold record does not leak into it.
    EXPECT_GT (CountNear (DrawMenuBarItem (lf, browserBar, false), full, juce::Colour (0xffff0000), 60), 10);
    EXPECT_EQ (CountNear (DrawMenuBarItem (lf, otherBar, false), full, juce::Colour (0xffff0000), 60), 0);
    EXPECT_GT (CountNear (DrawMenuBarItem (lf, otherBar, false), full, juce::Colour (0xff00ff00), 60), 10);

    // Open: the highlight fills the item and the text takes the selected colour.
    const auto open = DrawMenuBarItem (lf, otherBar, true);
    // Pixel (1, 1) lies in the corner, clear of the letters, so it shows the plain highlight fill
    // and can be compared exactly.
    EXPECT_EQ (open.getPixelAt (1, 1), juce::Colour (0xff202020));
    EXPECT_GT (CountNear (open, full, juce::Colour (0xff0000ff), 60), 10);
    EXPECT_EQ (CountNear (open, full, juce::Colour (0xff00ff00), 60), 0);

    // Disabled: the normal text colour at half alpha, no highlight.
    otherBar.setEnabled (false);
    // The open flag is still true here: being disabled wins over being open, which is why the
    // corner stays fully transparent.
    const auto disabled = DrawMenuBarItem (lf, otherBar, true);
    EXPECT_EQ (disabled.getPixelAt (1, 1).getAlpha(), 0);
    EXPECT_GT (CountNear (disabled, full, juce::Colour (0x8000ff00), 12), 5);

    // The bar itself is invisible.
    auto background = Blank (10, 10);
    // The red goes in first so that whatever the call painted would show as a changed pixel.
    background.clear (background.getBounds(), juce::Colours::red);
    {
        juce::Graphics g (background);
        lf.drawMenuBarBackground (g, 10, 10, true, otherBar);
    }
    EXPECT_EQ (background.getPixelAt (5, 5), juce::Colours::red);
}

TEST (VexlLookAndFeelSkin, WithoutAnArchiveTheDefaultFontTakesTheSkinsHeights)
{
    // No archive: every typeface lookup fails, the default font stays, the heights apply.
    auto store = SkinOfSections ("<PopupMenuSkin fontSize='17' font='Fonts/Roboto-Regular.ttf'/>"
                                 "<AlertWindowSkin fontSize='13' msgFontSize='19'/>");
    VexlLookAndFeel lf;
    lf.LoadSkinSections (store.get());
    // The alert window has two independent heights: fontSize gives 13 for its own font and
    // msgFontSize gives 19 for the message.
    EXPECT_FLOAT_EQ (lf.getPopupMenuFont().getHeight(), 17.0f);
    EXPECT_FLOAT_EQ (lf.getAlertWindowFont().getHeight(), 13.0f);
    EXPECT_FLOAT_EQ (lf.getAlertWindowMessageFont().getHeight(), 19.0f);
    // The popup section names a Roboto file, but without an archive the name must still be that of
    // a default-constructed font.
    EXPECT_EQ (lf.getPopupMenuFont().getTypefaceName(), juce::Font().getTypefaceName());
}

TEST (VexlLookAndFeelSkin, GenericDialogRecordAndTheLastOkButtonWins)
{
    // Two okButton widgets with another button between them. The later one replaces the earlier as
    // a whole instead of being merged into it, and cancelButton must leave no trace in the label
    // fields.
    auto store = SkinOfSections (
        "<GenericDialog backgroundColor='FF101010' yOffsetImage='12' textFontSize='15' textFontColor='0xFFE0E0E0'>"
        "  <Widget name='okButton' labelFontColor='FF111111' labelTextRect='1,2,3,4' labelTextJustify='33'/>"
        "  <Widget name='cancelButton' labelFontColor='FF999999'/>"
        "  <Widget name='okButton' labelFontSize='14' labelFontColorOver='FF222222' labelTextRect='592,78'"
        "          labelTextJustify='36'/>"
        "</GenericDialog>");
    VexlLookAndFeel lf;
    lf.LoadSkinSections (store.get());
    const auto& d = lf.GetGenericDialogSkin();
    EXPECT_TRUE (d.loaded);
    EXPECT_EQ (d.backgroundColor, 0xff101010u);
    EXPECT_EQ (d.yOffsetImage, 12);
    EXPECT_FLOAT_EQ (d.textFontSize, 15.0f);
    EXPECT_EQ (d.textFontColor, 0xffe0e0e0u);
    // Neither FF111111 from the first okButton nor FF999999 from cancelButton may survive here.
    EXPECT_EQ (d.labelFontColor, 0u); // the second okButton has none
    EXPECT_EQ (d.labelFontColorOver, 0xff222222u);
    EXPECT_FLOAT_EQ (d.labelFontSize, 14.0f);
    // Only two numbers were given, so they become x and y, and the missing width and height are 0.
    EXPECT_EQ (d.labelTextRect, juce::Rectangle<int> (592, 78, 0, 0));
    EXPECT_EQ (d.labelTextJustify, 36);
    EXPECT_FALSE (d.logo.isValid()); // empty attributes leave the images alone
    EXPECT_EQ (d.buttonBounds, juce::Rectangle<int>());
}

TEST (VexlLookAndFeelSkin, LabelTextRectSplitsAtEverySeparator)
{
    struct Case { const char* text; juce::Rectangle<int> expected; };
    // Every single separator ends a number, be it comma, semicolon, space or tab, while leading
    // blanks are ignored. In "1, 2, 3, 4" the comma and the blank are two separators with nothing
    // between them, and that nothing counts as 0: the first four values are 1, 0, 2, 0. Text
    // without a number also reads as 0, and a fifth value is dropped.
    const Case cases[] = { { "10,20,30,40", { 10, 20, 30, 40 } }, { "  4;5 6\t7", { 4, 5, 6, 7 } },
                           { "1, 2, 3, 4", { 1, 0, 2, 0 } }, { "", {} }, { "x,9", { 0, 9, 0, 0 } },
                           { "1,2,3,4,5", { 1, 2, 3, 4 } } };
    for (const auto& c : cases)
    {
        auto store = SkinOfSections ("<GenericDialog><Widget name='okButton' labelTextRect='" + juce::String (c.text)
                                     + "'/></GenericDialog>");
        VexlLookAndFeel lf;
        lf.LoadSkinSections (store.get());
        EXPECT_EQ (lf.GetGenericDialogSkin().labelTextRect, c.expected) << c.text;
    }
}

TEST (VexlLookAndFeelSkin, TooltipPaintsInItsSkinColours)
{
    auto store = SkinOfSections ("<TooltipSkin backgroundColor='FF203040' outlineColor='FFFF0000' textColor='FFFFFFFF'/>");
    VexlLookAndFeel lf;
    lf.LoadSkinSections (store.get());
    const juce::String tip ("Pause communication with the device");
    // The box comes from the look itself, and the image takes its size, so painting is tested on
    // the area the tooltip would really get.
    const auto box = lf.getTooltipBounds (tip, { 100, 100 }, { 0, 0, 1280, 932 });
    auto image = Blank (box.getWidth(), box.getHeight());
    {
        juce::Graphics g (image);
        lf.drawTooltip (g, tip, box.getWidth(), box.getHeight());
    }
    const auto w = box.getWidth(), h = box.getHeight();
    EXPECT_EQ (image.getPixelAt (0, 0), juce::Colour (0xffff0000));
    EXPECT_EQ (image.getPixelAt (w - 1, h - 1), juce::Colour (0xffff0000));
    EXPECT_EQ (image.getPixelAt (1, 1), juce::Colour (0xff203040));
    // The area leaves out one pixel on each side. With red in the corners and none in here, the
    // outline is exactly one pixel thick.
    EXPECT_EQ (CountNear (image, { 1, 1, w - 2, h - 2 }, juce::Colour (0xffff0000), 10), 0);
    EXPECT_GT (CountNear (image, { 1, 1, w - 2, h - 2 }, juce::Colours::white, 40), 20);
}

TEST (VexlLookAndFeelSkin, TableHeaderPaintsGradientDividersTitlesAndTheSortArrow)
{
    auto store = SkinOfSections ("<TableHeaderSkin gradientTop='0xFF0000FF' gradientBtm='FF00FF00' fontColor='FFFFFFFF'"
                                 " fontSize='14' columnDividerColor='FFFF0000' columnDividerWidth='2'/>");
    VexlLookAndFeel lf;
    lf.LoadSkinSections (store.get());

    juce::TableHeaderComponent header;
    // The header paints through this look, so it must be set before Render. It is taken off again
    // after the last paint, so the header no longer refers to it.
    header.setLookAndFeel (&lf);
    // The widths add up to the header's 200 pixels, so the columns end at x = 120 and x = 200, and
    // the two-pixel dividers start at 118 and 198.
    header.addColumn ("Name", 1, 120);
    header.addColumn ("Slot", 2, 80);
    header.setSortColumnId (2, true);
    header.setBounds (0, 0, 200, 24);
    const auto image = lfrender::Render (header);
    header.setLookAndFeel (nullptr);

    // Background: top row the top colour, bottom row nearly the bottom colour.
    EXPECT_TRUE (lfrender::Near (image.getPixelAt (60, 0), juce::Colour (0xff0000ff), 12));
    // Row 23 is the last of 24. The tolerance allows for the gradient being just short of its end
    // colour there; x = 60 keeps clear of the titles and dividers.
    EXPECT_TRUE (lfrender::Near (image.getPixelAt (60, 23), juce::Colour (0xff00ff00), 12));
    // Dividers: the last two pixels of each column.
    for (int x : { 118, 119, 198, 199 })
        EXPECT_EQ (image.getPixelAt (x, 12), juce::Colour (0xffff0000)) << x;
    // The pixel just left of the divider is not red, so the divider is no wider than its two
    // pixels.
    EXPECT_NE (image.getPixelAt (117, 12), juce::Colour (0xffff0000));
    // Titles start 4 pixels in, in the font colour.
    EXPECT_EQ (CountNear (image, { 0, 0, 4, 24 }, juce::Colours::white, 60), 0);
    EXPECT_GT (CountNear (image, { 4, 0, 40, 24 }, juce::Colours::white, 60), 10);
    // Column 2 begins at x = 120, so its title begins at 120 + 4 = 124.
    EXPECT_GT (CountNear (image, { 124, 0, 40, 24 }, juce::Colours::white, 60), 10);
    // Column 2 is sorted: its arrow sits in x = tw + 4 - s + 2 .. with tw = 72, s = 12,
    // darkening the gradient there; column 1 has no arrow at the same place.
    const juce::Rectangle<int> arrow (120 + 66, 2, 8, 20);
    // With the values above, x is 72 + 4 - 12 + 2 = 66 inside the column, which is 120 + 66 = 186
    // in the whole header.
    const juce::Rectangle<int> noArrow (66, 2, 8, 20);
    // Counts pixels whose brightness, the largest of the three colour channels, is below 0.35. The
    // blue to green gradient never gets that dark by itself: at its midpoint both channels are
    // still near 0.5. So a counted pixel has to come from something dark painted over it.
    auto darkness = [&] (juce::Rectangle<int> area)
    {
        int dark = 0;
        for (int y = area.getY(); y < area.getBottom(); ++y)
            for (int x = area.getX(); x < area.getRight(); ++x)
                dark += image.getPixelAt (x, y).getBrightness() < 0.35f ? 1 : 0;
        return dark;
    };
    EXPECT_GT (darkness (arrow), 10);
    EXPECT_EQ (darkness (noArrow), 0);
}

TEST (VexlLookAndFeelSkin, BuiltInSkinGivesEverySectionItsValues)
{
    BuiltInLook skin;
    // Stops the test here on failure, since nearly every check below would fail too and hide the
    // cause.
    ASSERT_TRUE (skin.Loaded());
    auto& lf = skin.look;
    EXPECT_EQ (lf.GetMainMenuBarSkin().bounds, juce::Rectangle<int> (290, 5, 400, 25));
    // With a real archive the typeface is found, in contrast to the test without one, where the
    // default font stayed.
    EXPECT_EQ (lf.getPopupMenuFont().getTypefaceName(), "Roboto");
    EXPECT_GT (lf.getPopupMenuFont().getHeight(), 10.0f);
    EXPECT_EQ (lf.getAlertWindowMessageFont().getTypefaceName(), "Roboto");
    EXPECT_NE (lf.GetMenuBorderColour(), 0u);
    EXPECT_TRUE (lf.findColour (juce::PopupMenu::backgroundColourId).isOpaque());
    EXPECT_TRUE (lf.findColour (juce::PopupMenu::headerTextColourId).isOpaque());
    EXPECT_TRUE (lf.findColour (juce::TooltipWindow::backgroundColourId).isOpaque());
    EXPECT_TRUE (lf.findColour (juce::AlertWindow::outlineColourId).isOpaque());

    const auto& d = lf.GetGenericDialogSkin();
    ASSERT_TRUE (d.loaded);
    // The image that a lookup falls back to when a name is not found. It is fetched so that the
    // dialog's images can be told apart from it.
    const auto placeholder = skin.store.FindImage (SkinManager::HashName (SkinManager::kMissingImageName));
    for (const auto* image : { &d.iconStop, &d.iconQuestion, &d.iconWarning })
        EXPECT_EQ (image->getWidth(), 48);
    for (const auto* image : { &d.iconStopSmall, &d.iconQuestionSmall, &d.iconWarningSmall })
        EXPECT_EQ (image->getWidth(), 24);
    // Comparing two juce::Image objects asks whether they share the same pixel data, not whether
    // they look alike. A match would mean that the lookup had ended at the placeholder.
    for (const auto* image : { &d.logo, &d.buttonImageUp, &d.buttonImageDown, &d.iconStop, &d.iconStopSmall })
        EXPECT_FALSE (*image == placeholder);
    EXPECT_EQ (d.buttonBounds, juce::Rectangle<int> (0, 0, 96, 28));
    // The logo's bounds are the image's own size at the origin, so they follow the picture and are
    // not a fixed number here.
    EXPECT_EQ (d.logoBounds, juce::Rectangle<int> (0, 0, d.logo.getWidth(), d.logo.getHeight()));
    EXPECT_EQ (d.labelTextRect, juce::Rectangle<int> (0, 0, 96, 28));
}
