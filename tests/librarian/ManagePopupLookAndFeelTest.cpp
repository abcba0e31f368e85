/*
 * Builds popup looks from an XML element of colour attributes and reads the result back by colour
 * id, through getters, or as pixels of a small image. ManagePopupLookAndFeel::Build gives the look
 * as its return value and writes the edit and primary button colours into the
 * RACKHOLD_POPUP_COLOURS passed to it, so a test may have to check both. An element without
 * attributes and a null element are different inputs: the first gives a complete look of defaults,
 * the second gives none. The pixel tests draw on transparent images, so the alpha they read comes
 * from the drawing itself. The last test swaps a look that a component is using.
 */
#include "librarian/ManagePopupLookAndFeel.h"

#include <gtest/gtest.h>

namespace
{
// An empty list gives an element without attributes, which is not the same input to Build as a
// null pointer.
std::unique_ptr<juce::XmlElement> Element (std::initializer_list<std::pair<const char*, const char*>> attributes)
{
    auto e = std::make_unique<juce::XmlElement> ("PopupColours");
    for (const auto& [key, value] : attributes)
        e->setAttribute (key, value);
    return e;
}

// The order of the fields matters, because members are initialised in the order of their
// declaration. Build reads the element and writes into the colours, so both must exist before the
// look is made. With the look declared above the colours, Build would write into an object whose
// constructor had yet to run.
struct Built
{
    explicit Built (std::initializer_list<std::pair<const char*, const char*>> attributes)
        : element (Element (attributes)), look (ManagePopupLookAndFeel::Build (element.get(), nullptr, colours))
    {
    }

    // Dereferences the look, so it may be called only where Build returned one.
    juce::uint32 Colour (int id) const { return look->findColour (id).getARGB(); }

    std::unique_ptr<juce::XmlElement> element;
    RACKHOLD_POPUP_COLOURS colours;
    std::unique_ptr<ManagePopupLookAndFeel> look;
};

/** A tick box of 42 pixels drawn at half-pixel offsets, so that its 1-pixel outline
    covers pixel row 1 whole: box 1.5 .. 41.5. */
juce::Image PaintTickBox (ManagePopupLookAndFeel& look, bool ticked, bool enabled)
{
    // Cleared to transparent, so a pixel nobody draws keeps alpha 0. The box ends at 0.5 + 42 =
    // 42.5, which fits into the 44 pixels.
    juce::Image image (juce::Image::ARGB, 44, 44, true);
    juce::ToggleButton toggle;
    // Colours that the drawing looks up through the component are then found in this look and not
    // in the default one.
    toggle.setLookAndFeel (&look);
    {
        // The inner scope ends the graphics context before the image is handed out and its pixels
        // are read.
        juce::Graphics g (image);
        look.drawTickBox (g, toggle, 0.5f, 0.5f, 42.0f, 42.0f, ticked, enabled, false, false);
    }
    toggle.setLookAndFeel (nullptr);
    return image;
}

/** The pixel is the colour at about that alpha, anti-aliasing allowing a step or two. */
::testing::AssertionResult Near (juce::Colour pixel, juce::uint32 rgb, int alpha)
{
    // The alpha inside rgb takes no part in the comparison; the expected alpha is the separate
    // argument.
    const juce::Colour want (rgb);
    // A half-transparent pixel is stored premultiplied and rounded, so its channels can come back
    // slightly off. For an alpha of 0x80, which is 128, readings from 125 to 131 pass.
    const bool close = std::abs (pixel.getRed() - want.getRed()) <= 2 && std::abs (pixel.getGreen() - want.getGreen()) <= 2
                       && std::abs (pixel.getBlue() - want.getBlue()) <= 2 && std::abs (pixel.getAlpha() - alpha) <= 3;
    if (close)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "pixel " << pixel.toDisplayString (true) << ", wanted "
                                         << want.withAlpha ((juce::uint8) alpha).toDisplayString (true);
}

// A point of the tick's second stroke, (0.6, 0.5) of the box.
constexpr int kTickX = 25, kTickY = 21;
// Inside the box, away from outline and tick.
constexpr int kFillX = 6, kFillY = 36;
} // namespace

// The disabled tick is the one translucent entry of the table: the text colour f0f0f0 at alpha
// 0x80.
TEST (ManagePopupLookAndFeel, AnEmptyElementGivesTheDefaults)
{
    Built b ({});
    // An assertion and not an expectation, since the checks that follow dereference the look.
    ASSERT_NE (b.look, nullptr);
    struct CASE
    {
        int id;
        juce::uint32 colour;
    };
    const CASE cases[] = {
        { juce::PopupMenu::backgroundColourId, 0xff2c2c2c }, { juce::PopupMenu::textColourId, 0xfff0f0f0 },
        { juce::PopupMenu::headerTextColourId, 0xffa6a6a6 }, { juce::PopupMenu::highlightedBackgroundColourId, 0xff4a4a4a },
        { juce::PopupMenu::highlightedTextColourId, 0xffffffff }, { juce::TooltipWindow::backgroundColourId, 0xff3c3c3c },
        { juce::TooltipWindow::outlineColourId, 0xff5a5a5a }, { juce::TooltipWindow::textColourId, 0xfff0f0f0 },
        { juce::AlertWindow::backgroundColourId, 0xff2c2c2c }, { juce::AlertWindow::textColourId, 0xfff0f0f0 },
        { juce::AlertWindow::outlineColourId, 0xff5a5a5a }, { juce::TextButton::buttonColourId, 0xff3c3c3c },
        { juce::TextButton::textColourOffId, 0xfff0f0f0 }, { juce::TextButton::textColourOnId, 0xfff0f0f0 },
        { juce::ToggleButton::textColourId, 0xfff0f0f0 }, { juce::ToggleButton::tickColourId, 0xfff0f0f0 },
        { juce::ToggleButton::tickDisabledColourId, 0x80f0f0f0 }, { juce::TextEditor::focusedOutlineColourId, 0xffa6a6a6 },
    };
    for (const auto& c : cases)
        EXPECT_EQ (b.Colour (c.id), c.colour) << std::hex << c.id;
    EXPECT_EQ (b.look->GetMenuBorderColour(), 0xff5a5a5au);
    EXPECT_EQ (b.look->GetButtonBorderColour(), 0xff5a5a5au);
    EXPECT_EQ (b.look->GetButtonFocusColour(), 0xffa6a6a6u);
    EXPECT_EQ (b.look->GetCheckFillColour(), 0xff1f1f1fu);
    // The flag is set even though no attribute was given; it tells that Build ran on an element.
    EXPECT_TRUE (b.colours.hasEditorColours);
    EXPECT_EQ (b.colours.editBackground, 0xff0f0f0fu);
    EXPECT_EQ (b.colours.editText, 0xfff0f0f0u);
    EXPECT_EQ (b.colours.editBorder, 0xff00ffffu);
    EXPECT_EQ (b.colours.editHighlight, 0xff1d5866u);
    EXPECT_EQ (b.colours.primaryButtonFill, 0xff593b3du);
    EXPECT_EQ (b.colours.primaryButtonText, 0xfff0f0f0u);
}

// Attribute values are eight hex digits with the alpha first and no prefix.
TEST (ManagePopupLookAndFeel, TextAloneMovesEveryDefaultThatRefersToIt)
{
    Built b ({ { "text", "ffcccccc" } });
    for (const int id : { (int) juce::PopupMenu::textColourId, (int) juce::TooltipWindow::textColourId,
                          (int) juce::AlertWindow::textColourId, (int) juce::TextButton::textColourOffId,
                          (int) juce::TextButton::textColourOnId, (int) juce::ToggleButton::textColourId,
                          (int) juce::ToggleButton::tickColourId })
        EXPECT_EQ (b.Colour (id), 0xffccccccu) << std::hex << id;
    // Derived from the text colour and not a default of its own: ffcccccc keeps its cccccc and
    // takes alpha 80.
    EXPECT_EQ (b.Colour (juce::ToggleButton::tickDisabledColourId), 0x80ccccccu);
    EXPECT_EQ (b.colours.editText, 0xffccccccu);
    EXPECT_EQ (b.colours.primaryButtonText, 0xffccccccu);
    // Those with defaults of their own stay.
    EXPECT_EQ (b.Colour (juce::PopupMenu::headerTextColourId), 0xffa6a6a6u);
    EXPECT_EQ (b.Colour (juce::PopupMenu::highlightedTextColourId), 0xffffffffu);
}

// The fill is wholly transparent here, so the outline and the tick are not blended with anything
// and their own alpha can be read from the pixels. The popup text staying at its default shows
// that checkText does not reach beyond the box.
TEST (ManagePopupLookAndFeel, CheckTextAloneDrawsTheOutlineAndTheTick)
{
    Built b ({ { "checkText", "ff20c040" }, { "checkFill", "00000000" } });
    EXPECT_EQ (b.Colour (juce::PopupMenu::textColourId), 0xfff0f0f0u);

    const auto enabled = PaintTickBox (*b.look, true, true);
    EXPECT_TRUE (Near (enabled.getPixelAt (20, 1), 0xff20c040, 0xff)) << "outline";
    EXPECT_TRUE (Near (enabled.getPixelAt (kTickX, kTickY), 0xff20c040, 0xff)) << "tick";

    // Same points, same colour, but the alpha drops from 0xff to 0x80 for outline and tick alike.
    const auto disabled = PaintTickBox (*b.look, true, false);
    EXPECT_TRUE (Near (disabled.getPixelAt (20, 1), 0xff20c040, 0x80)) << "outline";
    EXPECT_TRUE (Near (disabled.getPixelAt (kTickX, kTickY), 0xff20c040, 0x80)) << "tick";

    // The counter-check: without a tick that point stays empty, so the colour found there above
    // did come from the tick.
    const auto unticked = PaintTickBox (*b.look, false, true);
    EXPECT_EQ (unticked.getPixelAt (kTickX, kTickY).getAlpha(), 0);
}

// The default fill is opaque, so half of it reads as 0x80. An outline at half alpha over such a
// fill reaches about 0xc0 (128 + 128 / 2 = 192), whereas an opaque outline would read 0xff; the
// limit of 0xf0 tells the two apart.
TEST (ManagePopupLookAndFeel, ADisabledBoxFillsAtHalfAlpha)
{
    Built b ({});
    EXPECT_TRUE (Near (PaintTickBox (*b.look, false, true).getPixelAt (kFillX, kFillY), 0xff1f1f1f, 0xff));
    EXPECT_TRUE (Near (PaintTickBox (*b.look, false, false).getPixelAt (kFillX, kFillY), 0xff1f1f1f, 0x80));
    // The outline of a disabled box is at half alpha too, over its fill.
    EXPECT_LT (PaintTickBox (*b.look, false, false).getPixelAt (20, 1).getAlpha(), 0xf0);
}

// When a button is both highlighted and down, the down state wins: the expected colour is the base
// darkened, with no brightening mixed in.
TEST (ManagePopupLookAndFeel, APressedButtonIsDarkerEvenWhenHighlighted)
{
    Built b ({});
    const juce::Colour base (0xff607080);
    struct CASE
    {
        bool highlighted, down, enabled;
        juce::Colour expected;
    };
    const CASE cases[] = {
        { false, false, true, base },
        { true, false, true, base.brighter (0.2f) },
        { false, true, true, base.darker (0.4f) },
        { true, true, true, base.darker (0.4f) },
        { false, false, false, base.withMultipliedAlpha (0.5f) },
    };
    for (const auto& c : cases)
    {
        juce::TextButton button;
        button.setSize (60, 24);
        button.setEnabled (c.enabled);
        juce::Image image (juce::Image::ARGB, 60, 24, true);
        {
            juce::Graphics g (image);
            b.look->drawButtonBackground (g, button, base, c.highlighted, c.down);
        }
        // The centre of the 60 by 24 button lies well inside its frame. For the disabled case the
        // expected alpha is about half, taken from the case's own colour.
        EXPECT_TRUE (Near (image.getPixelAt (30, 12), c.expected.getARGB(), c.expected.getAlpha()))
            << c.highlighted << c.down << c.enabled;
        // The top row is the frame. It is expected opaque in each case, so disabling a button
        // fades its background but not its border.
        EXPECT_TRUE (Near (image.getPixelAt (30, 0), 0xff5a5a5a, 0xff)) << "frame";
    }
}

// The odd value put into editText beforehand would reveal a Build that resets the colours before
// it notices the missing element.
TEST (ManagePopupLookAndFeel, WithoutAnElementNothingIsBuiltAndTheColoursStay)
{
    RACKHOLD_POPUP_COLOURS colours;
    colours.editText = 0x12345678;
    EXPECT_EQ (ManagePopupLookAndFeel::Build (nullptr, nullptr, colours), nullptr);
    EXPECT_FALSE (colours.hasEditorColours);
    EXPECT_EQ (colours.editText, 0x12345678u);
}

// issue 61: replacing the look while a window drew with it deleted it under the window.
TEST (ManagePopupLookAndFeel, ReplacingTheLookMovesItsUserFirst)
{
    RACKHOLD_POPUP_COLOURS colours;
    const auto element = Element ({});
    std::unique_ptr<ManagePopupLookAndFeel> owned = ManagePopupLookAndFeel::Build (element.get(), nullptr, colours);
    // Declared after the owner of the look, so the window is destroyed first and cannot outlive
    // the look it points to.
    juce::Component window;
    window.setLookAndFeel (owned.get());

    // The window must be given the new look before the old one is deleted. Afterwards it has to
    // point to the very object that the owner now holds, hence the comparison of addresses.
    ReplacePopupLookAndFeel (owned, ManagePopupLookAndFeel::Build (element.get(), nullptr, colours), &window);
    EXPECT_EQ (&window.getLookAndFeel(), owned.get());
    // A null replacement empties the owner and takes the look off the window, which has no parent
    // to inherit one from and so falls back to the default.
    ReplacePopupLookAndFeel (owned, nullptr, &window);
    EXPECT_EQ (owned, nullptr);
    EXPECT_EQ (&window.getLookAndFeel(), &juce::LookAndFeel::getDefaultLookAndFeel());
    window.setLookAndFeel (nullptr);
}
