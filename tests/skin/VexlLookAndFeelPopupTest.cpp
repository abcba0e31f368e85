/*
 * Draws skinned popup menus, an alert window and a showcase program's screen, and compares pixels
 * with the skin's colours. DrawMenu paints a menu straight through the look-and-feel and records
 * where each row went; a second test collects the same from a real menu window. CheckMenu judges
 * both, finding rows by their index, so the items of TestMenu and the Row values must stay in the
 * same order. Tests that open windows skip themselves where there is no display.
 */
#include "skin/ColoredMenuItem.h"
#include "support/OffscreenRendering.h"
#include "skin/LookAndFeelSkins.h"

#include "support/DispatchUntil.h"
#include "support/ShowcaseScreenshot.h"

#include <gtest/gtest.h>

using lfrender::CountNear;
using lfrender::Near;

namespace
{
// The colours are far apart, so that a count of matching pixels points to one part of the menu.
constexpr juce::uint32 kBackground = 0xff202020;
constexpr juce::uint32 kBorder = 0xff0000ff;
constexpr juce::uint32 kText = 0xffffffff;
constexpr juce::uint32 kHighlight = 0xffffbc00;
constexpr juce::uint32 kHighlightText = 0xff000000;
constexpr juce::uint32 kItemColour = 0xffcc2222;
constexpr juce::uint32 kBlueText = 0xff3399ff;

// The attributes repeat the constants above as ARGB hex text, and the two must be changed
// together. The item colour and the blue text are not here, as they belong to single menu items.
const char* const kPopupSkin = "<PopupMenuSkin menuBackgroundColor='FF202020' menuBorderColor='FF0000FF'"
                               " fontColor='FFFFFFFF' itemHighlightedColor='FFFFBC00' fontHighlightedColor='FF000000'"
                               " headerTextColour='FFFFBC00' fontSize='15'/>";

// The text colour at alpha 0.6 laid over the border colour.
juce::Colour BorderBlend() { return juce::Colour (kBorder).interpolatedWith (juce::Colour (kText), 0.6f); }

// Each value is the position at which TestMenu adds that item, separator included; kRowCount stays
// last so that it equals the number of rows.
enum Row { kColoured, kPlain, kTicked, kBlue, kSubMenu, kSeparator, kDisabled, kHighlighted, kRowCount };

struct TestMenu
{
    TestMenu()
    {
        swatch.SetFont (juce::Font(), 0xffffffff, 14.0f);
        // Titled: a screen reader names the item by it.
        menu.addCustomItem (1, swatch, 120, 22, true, nullptr, swatch.GetText());
        menu.addItem (2, "Plain");
        // The two flags are enabled and ticked, in that order; the disabled item below passes
        // false for the first.
        menu.addItem (3, "Ticked", true, true);
        menu.addColouredItem (4, "Blue text", juce::Colour (kBlueText));
        juce::PopupMenu more;
        more.addItem (10, "Inner");
        // The menu keeps its own copy of the sub-menu, so the local one may go out of scope.
        menu.addSubMenu ("More", more);
        menu.addSeparator();
        menu.addItem (5, "Disabled", false);
        menu.addItem (6, "Highlighted");
    }

    // Declared before the menu, which refers to it without owning it. Members are destroyed in
    // reverse order, so the swatch outlives the menu.
    ColoredMenuItem swatch { "Red", kItemColour };
    juce::PopupMenu menu;
};

// A popup menu drawn through the look-and-feel entry points its window uses: the
// background over the whole window, then every item in its own area inside the border.
struct MenuPicture
{
    juce::Image image;
    // One area per item, separators included, in image coordinates and menu order.
    juce::Array<juce::Rectangle<int>> rows;
};

// Goes through the items twice: first to measure, because the image needs the widest item and the
// sum of the heights, then to paint. The row at highlightedRow is drawn highlighted unless it is a
// custom component, which paints itself.
MenuPicture DrawMenu (juce::LookAndFeel& lf, const juce::PopupMenu& menu, int highlightedRow)
{
    const juce::PopupMenu::Options options;
    const int border = lf.getPopupMenuBorderSizeWithOptions (options);
    juce::Array<juce::Point<int>> sizes;
    int width = 0, height = 0;
    for (juce::PopupMenu::MenuItemIterator it (menu); it.next();)
    {
        const auto& item = it.getItem();
        int w = 0, h = 0;
        // A custom item knows its own size. The others are measured by the look-and-feel, with -1
        // meaning that no standard row height is given.
        if (item.customComponent != nullptr)
            item.customComponent->getIdealSize (w, h);
        else
            lf.getIdealPopupMenuItemSizeWithOptions (item.text, item.isSeparator, -1, w, h, options);
        sizes.add ({ w, h });
        width = juce::jmax (width, w);
        height += h;
    }
    MenuPicture picture;
    width += 2 * border;
    picture.image = lfrender::Blank (width, height + 2 * border);
    juce::Graphics g (picture.image);
    lf.drawPopupMenuBackgroundWithOptions (g, width, picture.image.getHeight(), options);

    int y = border, row = 0;
    for (juce::PopupMenu::MenuItemIterator it (menu); it.next(); ++row)
    {
        const auto& item = it.getItem();
        // Rows share the full width inside the border, whatever their own ideal width, and keep
        // their own height.
        const juce::Rectangle<int> area (border, y, width - 2 * border, sizes[row].y);
        picture.rows.add (area);
        // Restores the origin at the end of each pass; otherwise the shifts of earlier rows would
        // add up.
        juce::Graphics::ScopedSaveState state (g);
        g.setOrigin (area.getPosition());
        if (auto* custom = item.customComponent.get())
        {
            // No window lays the component out here, so it has to get its size before it can
            // paint.
            custom->setSize (area.getWidth(), area.getHeight());
            custom->paintEntireComponent (g, true);
        }
        else
        {
            lf.drawPopupMenuItemWithOptions (g, area.withZeroOrigin(), row == highlightedRow, item, options);
        }
        y += area.getHeight();
    }
    return picture;
}

// Checks a rendered menu whose rows are at `rows` (in the image's coordinates). A menu
// hosted inside a parent component gets the framework's resizable frame drawn over its
// border: black at alpha 0x50 on the outer ring and 0x19 on the next.
void CheckMenu (const juce::Image& image, juce::Rectangle<int> window, const juce::Array<juce::Rectangle<int>>& rows,
                bool highlighted, bool hostedFrame)
{
    // Stops here on a wrong count, before rows are looked up by index below.
    ASSERT_EQ (rows.size(), (int) kRowCount);
    // Border: one pixel all round, the blend of text over border colour.
    const auto outer = hostedFrame ? BorderBlend().overlaidWith (juce::Colour (0x50000000)) : BorderBlend();
    const auto inner = hostedFrame ? juce::Colour (kBackground).overlaidWith (juce::Colour (0x19000000))
                                   : juce::Colour (kBackground);
    // The bottom and right edges of a rectangle lie one past its last pixel, hence the 1 taken
    // off.
    for (auto p : { window.getTopLeft(), window.getBottomRight() - juce::Point<int> (1, 1),
                    juce::Point<int> (window.getX(), window.getCentreY()),
                    juce::Point<int> (window.getRight() - 1, window.getCentreY()) })
        EXPECT_TRUE (Near (image.getPixelAt (p.x, p.y), outer)) << p.toString() << " "
                                                                  << image.getPixelAt (p.x, p.y).toString();
    // Guards the border check itself: the blend is about (153, 153, 255), and it would prove
    // nothing if it were close to the plain border colour.
    EXPECT_FALSE (Near (BorderBlend(), juce::Colour (kBorder), 10));
    // One pixel further in is already background, so the border is a single pixel wide.
    EXPECT_TRUE (Near (image.getPixelAt (window.getX() + 1, window.getCentreY()), inner));

    auto textPixels = [&] (int row, juce::Colour colour)
    {
        return CountNear (image, rows[row], colour, 50);
    };
    // The strip at the left where a tick goes, a quarter wider than it is high: a row of 22 gives
    // 20 high and 25 wide.
    auto tickArea = [&] (int row)
    {
        auto r = rows[row].reduced (1);
        return r.removeFromLeft (r.getHeight() * 5 / 4);
    };
    // The last 14 pixels of the row, where the sub-menu arrow goes.
    auto arrowArea = [&] (int row) { return rows[row].withTrimmedLeft (rows[row].getWidth() - 14); };

    // The coloured item fills itself (inset by the menu's item wrapper) and shows its text.
    const auto swatch = rows[kColoured].reduced (4, 1);
    // Tolerance 0 counts the exact fill only. Half the area is enough, as the text and its soft
    // edges cover some of it.
    EXPECT_GT (CountNear (image, swatch, juce::Colour (kItemColour), 0), swatch.getWidth() * swatch.getHeight() / 2);
    EXPECT_GT (CountNear (image, swatch, juce::Colours::white, 40), 5);

    EXPECT_GT (textPixels (kPlain, juce::Colour (kText)), 10);
    // The plain row is the counterpart: the same strip must be empty there, or the count for the
    // ticked row would mean nothing. The arrow is checked the same way.
    EXPECT_EQ (CountNear (image, tickArea (kPlain), juce::Colour (kText), 50), 0);
    EXPECT_GT (CountNear (image, tickArea (kTicked), juce::Colour (kText), 50), 5);
    EXPECT_GT (textPixels (kBlue, juce::Colour (kBlueText)), 10);
    // The item's own colour must replace the skin's text colour, not mix with it.
    EXPECT_EQ (textPixels (kBlue, juce::Colour (kText)), 0);
    EXPECT_GT (CountNear (image, arrowArea (kSubMenu), juce::Colour (kText), 50), 3);
    EXPECT_EQ (CountNear (image, arrowArea (kPlain), juce::Colour (kText), 50), 0);
    EXPECT_EQ (textPixels (kDisabled, juce::Colour (kText)), 0); // drawn at opacity 0.3
    // White at 0.3 over a grey of 32 gives about 99 per channel, well away from the full text
    // colour that the line above rules out.
    EXPECT_GT (textPixels (kDisabled, juce::Colour (kBackground).interpolatedWith (juce::Colour (kText), 0.3f)), 3);

    if (highlighted)
    {
        // Moves one pixel in from the row's edge, where the highlight fill must be exact.
        const auto row = rows[kHighlighted].reduced (1);
        EXPECT_EQ (image.getPixelAt (row.getX(), row.getY()), juce::Colour (kHighlight));
        EXPECT_GT (CountNear (image, row, juce::Colour (kHighlightText), 50), 10);
    }
}
} // namespace

TEST (VexlLookAndFeelPopup, MenuDrawnOffScreenShowsBorderBlendTicksColoursAndSubMenuArrow)
{
    auto store = SkinOfSections (kPopupSkin);
    VexlLookAndFeel lf;
    lf.LoadSkinSections (store.get());
    TestMenu menu;
    // The row to highlight is passed as its enum value, which is also its index in the menu.
    const auto picture = DrawMenu (lf, menu.menu, kHighlighted);
    CheckMenu (picture.image, picture.image.getBounds(), picture.rows, true, false);
}

TEST (VexlLookAndFeelPopup, RealPopupMenuWindowInsideAParent)
{
    if (! lfrender::HasDisplay())
        GTEST_SKIP() << "popup windows need a display (scripts/test runs under Xvfb)";

    auto store = SkinOfSections (kPopupSkin);
    VexlLookAndFeel lf;
    lf.LoadSkinSections (store.get());
    TestMenu menu;
    menu.menu.setLookAndFeel (&lf);

    // With a parent component given, the menu window becomes a child of it, so it can be found and
    // rendered without the parent ever being put on the desktop.
    juce::Component parent;
    parent.setBounds (0, 0, 400, 400);
    menu.menu.showMenuAsync (juce::PopupMenu::Options().withParentComponent (&parent)
                                 .withTargetScreenArea ({ 30, 30, 1, 1 }));
    // The window opens at once. No message loop before the checks: the menu's 20 Hz timer
    // closes it when no window of this process has the focus, as with a bare X server.
    ASSERT_EQ (parent.getNumChildComponents(), 1);
    auto* window = parent.getChildComponent (0);

    juce::Array<juce::Rectangle<int>> rows;
    // Item bounds are relative to the menu window. Adding the window's position turns them into
    // coordinates of the parent, which is what gets rendered. Children without height are passed
    // over, and CheckMenu then insists on the exact row count.
    for (auto* item : window->getChildren())
        if (item->getHeight() > 0)
            rows.add (item->getBounds() + window->getPosition());
    const auto image = lfrender::Render (parent);
    // Nothing is highlighted in this menu, and the hosted frame darkens its outer two rings.
    CheckMenu (image, window->getBounds(), rows, false, true);

    juce::PopupMenu::dismissAllActiveMenus();
    // The window goes asynchronously; it must be gone before the look-and-feel it uses.
    EXPECT_TRUE (DispatchUntil ([&] { return parent.getNumChildComponents() == 0; }));
}

TEST (VexlLookAndFeelPopup, AlertWindowInTheSkinsColoursAndFonts)
{
    if (! lfrender::HasDisplay())
        GTEST_SKIP() << "alert windows need a display (scripts/test runs under Xvfb)";

    BuiltInLook skin;
    ASSERT_TRUE (skin.Loaded());
    auto& lf = skin.look;
    const auto background = lf.findColour (juce::AlertWindow::backgroundColourId);
    const auto outline = lf.findColour (juce::AlertWindow::outlineColourId);
    const auto text = lf.findColour (juce::AlertWindow::textColourId);

    juce::Image image;
    {
        juce::AlertWindow alert ("Incompatible Firmware Version", "Please update the firmware.",
                                 juce::MessageBoxIconType::NoIcon);
        // Set before the button is added, because adding one lays the window out again, now with
        // the skin's fonts.
        alert.setLookAndFeel (&lf);
        alert.addButton ("OK", 1);
        image = lfrender::Render (alert);
        alert.setLookAndFeel (nullptr);
    }
    const auto w = image.getWidth(), h = image.getHeight();
    ASSERT_GT (w, 40);
    for (auto p : { juce::Point<int> (0, 0), juce::Point<int> (w - 1, h / 2), juce::Point<int> (w / 2, h - 1) })
        EXPECT_EQ (image.getPixelAt (p.x, p.y), outline) << p.toString();
    EXPECT_EQ (image.getPixelAt (2, 2), background);
    // Searches just the upper half inside the outline, which keeps the button at the bottom out of
    // the count.
    EXPECT_GT (CountNear (image, { 1, 1, w - 2, h / 2 }, text, 40), 20);
    EXPECT_EQ (lf.getAlertWindowMessageFont().getTypefaceName(), "Roboto");
    EXPECT_FLOAT_EQ (lf.getAlertWindowMessageFont().getHeight(), 16.0f);
}

TEST (VexlLookAndFeelPopup, ShowcaseScreenshotOnTheDisplay)
{
    if (! lfrender::HasDisplay() || ! juce::File ("/usr/bin/import").existsAsFile())
        GTEST_SKIP() << "needs a display and ImageMagick's import";

    const auto shot = RunShowcase ("lookandfeel_showcase", "1280x1024x24");
    // Ends the test with the helper's reason, before an image that may be missing is examined.
    ASSERT_TRUE (shot.failure.isEmpty()) << shot.failure;
    const auto& image = shot.image;
    lfrender::KeepForALook (image, "lookandfeel_showcase.png");
    BuiltInLook skin;
    // The counts below take exact colours over the whole screen. Their limits sit under the full
    // areas because text and other parts cover some pixels: one red row is 140 x 22 = 3080,
    // against a limit of 2000.
    const auto whole = image.getBounds();
    // Popup menu background, the alert's border and the tooltip's background are all on screen.
    EXPECT_GT (CountNear (image, whole, skin.look.findColour (juce::PopupMenu::backgroundColourId), 0), 2000);
    EXPECT_GT (CountNear (image, whole, skin.look.findColour (juce::AlertWindow::outlineColourId), 0), 200);
    EXPECT_GT (CountNear (image, whole, skin.look.findColour (juce::TooltipWindow::backgroundColourId), 0), 500);
    // The sub-menu's coloured rows: the helper waits for it to open (its red row is 140 x 22).
    EXPECT_GT (CountNear (image, whole, juce::Colour (0xffcc2222), 0), 2000);
}
