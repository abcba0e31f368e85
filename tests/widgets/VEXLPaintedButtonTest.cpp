/*
 * Exercises a painted button in three ways: rendering it into an off-screen image and reading
 * single pixels, reading small skin fragments into a property record, and calling its mouse, key
 * and focus handlers directly. The paint tests start from ColouredButton and look at the result of
 * Paint. The skin tests go through StoreOf and Read, and several hand the record on to
 * CreateFromProperties to see what the built button does with it. The gesture tests attach a
 * ParamChangeRecorder before the gesture and compare the (code, value) pairs it collected. Each
 * test builds its own button, so they share nothing but the constants and helpers.
 */
#include "widgets/VEXLPaintedButton.h"

#include "skin/Vort3SkinManager.h"
#include "support/OffscreenRendering.h"
#include "support/MouseEvents.h"
#include "support/ParamChangeRecorder.h"

#include <gtest/gtest.h>

using Changes = std::vector<std::pair<int, int>>;

namespace
{
// The hue tells the state (red normal, green over, blue down, yellow pressed) and the strength
// tells the part (C0 ring, 40 fill), so one sampled pixel shows which colour of which set was
// painted.
constexpr juce::uint32 kBorderN = 0xFFC00000, kBorderO = 0xFF00C000, kBorderD = 0xFF0000C0;
constexpr juce::uint32 kFillN = 0xFF400000, kFillO = 0xFF004000, kFillD = 0xFF000040;
constexpr juce::uint32 kPressedBorder = 0xFFC0C000, kPressedFill = 0xFF404000;

/** 60 by 30, a 4-pixel ring, square corners, no label: every pixel is ring or fill. */
std::unique_ptr<VEXLPaintedButton> ColouredButton()
{
    auto b = std::make_unique<VEXLPaintedButton> (0, 0, 60, 30);
    // With an empty name there is no text that could cover the pixel sampled in the middle of the
    // fill.
    b->SetName ({});
    b->SetCornerSize (-1.0f);
    b->SetBorderThickness (4.0f);
    b->SetBorderColours (kBorderN, kBorderD);
    b->SetFillColours (kFillN, kFillD);
    // The arguments are ring, fill and label. The white label is invisible here but can be read
    // back through ChooseColours.
    b->SetOverColours (kBorderO, kFillO, 0xFFFFFFFF);
    return b;
}

// Passes the highlighted and down flags straight to paintButton, so no mouse has to be simulated.
// The toggle state is not a parameter: it comes from the button, and tests set it before painting.
juce::Image Paint (VEXLPaintedButton& b, bool highlighted, bool down)
{
    auto image = lfrender::Blank (b.getWidth(), b.getHeight());
    juce::Graphics g (image);
    b.paintButton (g, highlighted, down);
    return image;
}

// Column 1 lies within the 4-pixel ring and the image centre, (30, 15) for the 60 by 30 button,
// lies within the fill. Both samples depend on a ring thicker than 1 pixel and thinner than half
// the height.
juce::Colour RingPixel (const juce::Image& i) { return i.getPixelAt (1, i.getHeight() / 2); }
juce::Colour FillPixel (const juce::Image& i) { return i.getPixelAt (i.getWidth() / 2, i.getHeight() / 2); }

// Wraps the given elements in the smallest skin document the tests need and loads it from memory.
// A failed load is recorded with EXPECT, since gtest's ASSERT macros cannot be used in a function
// that returns a value.
std::unique_ptr<SkinManager> StoreOf (const juce::String& widgets)
{
    const juce::String xml = "<SKIN skinEngineVersion=\"2.0\" skin=\"r.zip\"><S>" + widgets + "</S></SKIN>";
    auto store = std::make_unique<Vort3SkinManager>();
    const auto ok = store->LoadSkinXml (juce::MemoryBlock (xml.toRawUTF8(), xml.getNumBytesAsUTF8()), 2.0).wasOk();
    EXPECT_TRUE (ok);
    return store;
}

// Reads one Widget element, found as the first child of S, into a fresh record. The store is
// destroyed on return, so whatever a test does with the record happens after the skin it came from
// is gone.
VEXLPaintedButton::PROPERTIES Read (const juce::String& attributes)
{
    auto store = StoreOf ("<Widget " + attributes + "/>");
    VEXLPaintedButton::PROPERTIES p;
    VEXLPaintedButton::ReadSkinProperties (store.get(), store->GetSkinXml()->getChildByName ("S")->getFirstChildElement(), p);
    return p;
}
} // namespace

// For a push button the down flag selects the down set. For a toggle that set means "on", so a
// mouse press shows the over set unless a pressed set was given. Over also wins over "on", unless
// SetOverWhenToggledOn (false) says otherwise.
TEST (VEXLPaintedButton, EachStateDrawsItsColourSetAsRingAndFill)
{
    enum Kind { Push, ClickToggles, PressedSet, OverOffWhenOn };
    struct Case { const char* what; Kind kind; bool on, highlighted, down; juce::uint32 ring, fill; };
    const Case cases[] = {
        { "normal", Push, false, false, false, kBorderN, kFillN },
        { "over", Push, false, true, false, kBorderO, kFillO },
        { "down", Push, false, true, true, kBorderD, kFillD },
        { "toggle off", ClickToggles, false, false, false, kBorderN, kFillN },
        { "toggle off, over", ClickToggles, false, true, false, kBorderO, kFillO },
        { "toggled on", ClickToggles, true, false, false, kBorderD, kFillD },
        { "toggled on, over", ClickToggles, true, true, false, kBorderO, kFillO },
        { "toggled on, over, no over when on", OverOffWhenOn, true, true, false, kBorderD, kFillD },
        { "toggle pressed without the pressed set", ClickToggles, false, true, true, kBorderO, kFillO },
        { "toggle pressed", PressedSet, false, true, true, kPressedBorder, kPressedFill },
    };
    for (const auto& c : cases)
    {
        auto b = ColouredButton();
        // Each kind but Push is a toggle, so the PressedSet and OverOffWhenOn rows test their
        // extra switch on a toggle too.
        b->setClickingTogglesState (c.kind != Push);
        b->setToggleState (c.on, juce::dontSendNotification);
        if (c.kind == PressedSet)
            b->SetPressedColours (kPressedBorder, kPressedFill, 0xFFFFFFFF);
        if (c.kind == OverOffWhenOn)
            b->SetOverWhenToggledOn (false);
        // The setters must all have run by now, because Paint captures the state at this moment.
        const auto image = Paint (*b, c.highlighted, c.down);
        EXPECT_EQ (RingPixel (image), juce::Colour (c.ring)) << c.what;
        EXPECT_EQ (FillPixel (image), juce::Colour (c.fill)) << c.what;
    }
}

// Two modes in which a state changes less than a full colour set: the over state may touch the
// label alone, and opacity mode varies how strongly the normal fill covers the ring colour.
TEST (VEXLPaintedButton, OverSetLabelOnlyKeepsRingAndFillAndOpacityModeFadesTheNormalFill)
{
    auto b = ColouredButton();
    b->SetMouseOverChangesLabelOnly (true);
    auto image = Paint (*b, true, false);
    EXPECT_EQ (RingPixel (image), juce::Colour (kBorderN));
    EXPECT_EQ (FillPixel (image), juce::Colour (kFillN));
    // The button has no text to sample, so the label colour is taken from the choice that was made
    // and not from a pixel.
    EXPECT_EQ (b->ChooseColours (true, false).label, 0xFFFFFFFFu);

    // A toggle in opacity mode keeps the normal colours, at the down opacity while on.
    b->setClickingTogglesState (true);
    b->setToggleState (true, juce::dontSendNotification);
    // For a toggle that is on, the third argument, 0.5, is the one that applies.
    b->SetOpacity (true, 1.0f, 0.5f, 0.8f);
    image = Paint (*b, false, false);
    EXPECT_EQ (RingPixel (image), juce::Colour (kBorderN));
    // The fill is blended over the ring colour, which therefore lies under the whole button: half
    // way between C0 and 40 in red is 80, so about FF800000 is expected. The tolerance of 3
    // absorbs rounding.
    EXPECT_TRUE (lfrender::Near (FillPixel (image), juce::Colour (kBorderN).interpolatedWith (juce::Colour (kFillN), 0.5f), 3))
        << FillPixel (image).toDisplayString (true);
    b->SetOpacity (true, 2.0f, -1.0f, 0.8f); // clamped to 0..1: the fill vanishes while on
    EXPECT_EQ (FillPixel (Paint (*b, false, false)), juce::Colour (kBorderN));
}

// Pins down where the gradient starts and how long it is, two things that are easy to shift
// unnoticed when the ring or the inner rectangle changes.
TEST (VEXLPaintedButton, GradientRunsDownTheInnerRectangle)
{
    auto b = ColouredButton();
    const juce::Colour top (0xFF204060), bottom (0xFFE0C0A0);
    b->SetNormalGradient (top.getARGB(), bottom.getARGB());
    const auto image = Paint (*b, false, false);
    // The length is the height without both rings, 22, but the distance counts from the button's
    // top edge. Row 4, the first inside the ring, has its centre at 4.5, so it is already 4.5 /
    // 22, about 20 percent, on the way to colour 2. Row 25, the last inside, is beyond 22 and
    // shows colour 2 itself.
    const int x = 30, innerHeight = 30 - 8;
    EXPECT_TRUE (lfrender::Near (image.getPixelAt (x, 4), top.interpolatedWith (bottom, 4.5f / innerHeight), 3));
    EXPECT_TRUE (lfrender::Near (image.getPixelAt (x, 25), bottom, 3)); // past the inner height: colour 2
    // SetFillColours switches the gradient off again.
    b->SetFillColours (kFillN, kFillD);
    EXPECT_EQ (Paint (*b, false, false).getPixelAt (x, 25), juce::Colour (kFillN));
}

// Covers the corner and ring sizes at which the shape changes: no rounding, a corner larger than
// the ring, a corner smaller than the ring, and a ring that fills everything.
TEST (VEXLPaintedButton, CornersAndThickBorders)
{
    auto b = ColouredButton();
    EXPECT_EQ (Paint (*b, false, false).getPixelAt (0, 0), juce::Colour (kBorderN)); // negative size: square
    b->SetCornerSize (8.0f);
    // A radius of 8 cuts the corner pixel off completely, so the transparent background of the
    // image must show there.
    EXPECT_EQ (Paint (*b, false, false).getPixelAt (0, 0).getAlpha(), 0);
    // A corner smaller than the ring gives a square fill inside it.
    b->SetCornerSize (3.0f);
    // With a 4-pixel ring, (4, 4) is the first pixel inside it and the first to lose the fill
    // colour if the inner corner were rounded.
    EXPECT_EQ (Paint (*b, false, false).getPixelAt (4, 4), juce::Colour (kFillN));

    // A ring thicker than half the button leaves no fill at all.
    b->SetCornerSize (-1.0f);
    // Two rings of 16 need 32 pixels and the height is 30, so they meet in the middle. The
    // tolerance of 0 below demands the exact ring colour on all 1800 pixels.
    b->SetBorderThickness (16.0f);
    const auto image = Paint (*b, false, false);
    EXPECT_EQ (lfrender::CountNear (image, image.getBounds(), juce::Colour (kBorderN), 0), 60 * 30);
}

// Compares a focused with an unfocused painting of the same button; the pixels that differ are the
// focus rectangle.
TEST (VEXLPaintedButton, FocusRectangleContrastsWithTheFill)
{
    if (! lfrender::HasDisplay())
        GTEST_SKIP() << "keyboard focus needs a window";
    // One fill near black and one near white, so the outline has to turn lighter in one round and
    // darker in the other.
    for (auto fill : { 0xFF101010u, 0xFFF0F0F0u })
    {
        auto b = ColouredButton();
        b->SetFillColours (fill, fill);
        b->SetUseFocusRect (true);
        // Painted before the button can get the focus, as the reference for the comparison below.
        const auto unfocused = Paint (*b, false, false);
        // A component can take the keyboard focus only while it is showing, so it goes on the
        // desktop and becomes visible before it asks for it.
        b->addToDesktop (0);
        b->setVisible (true);
        b->grabKeyboardFocus();
        ASSERT_TRUE (b->hasKeyboardFocus (true));
        // Must be painted before the button leaves the desktop, because it loses the focus there.
        const auto focused = Paint (*b, false, false);
        b->removeFromDesktop();

        int changed = 0, towardsContrast = 0;
        const float fillBrightness = juce::Colour (fill).getBrightness();
        for (int y = 0; y < 30; ++y)
            for (int x = 0; x < 60; ++x)
                if (focused.getPixelAt (x, y) != unfocused.getPixelAt (x, y))
                {
                    ++changed;
                    const float d = focused.getPixelAt (x, y).getBrightness() - fillBrightness;
                    // A changed pixel counts only if its brightness moved by more than 0.3 away
                    // from the fill, upwards from the dark fill (about 0.06) and downwards from
                    // the light one (about 0.94).
                    towardsContrast += (fillBrightness < 0.5f ? d > 0.3f : d < -0.3f) ? 1 : 0;
                }
        // A one-pixel outline of 50 by 20 has 2 * (50 + 20) - 4 = 136 pixels, the four corners
        // being shared by two sides. That size lies 5 pixels in from each edge, just inside the
        // 4-pixel ring.
        EXPECT_GE (changed, 2 * (50 + 20) - 4) << std::hex << fill; // the outline runs round the inside
        // Equal counts mean that not one changed pixel has too little contrast.
        EXPECT_EQ (towardsContrast, changed) << std::hex << fill;
    }
}

// Text is found by counting pixels near the label colour, a yellow that neither the ring nor the
// fill contains.
TEST (VEXLPaintedButton, LabelIsTheBindingsNameInItsColour)
{
    auto b = ColouredButton();
    b->SetLabelColours (0xFFFFFF00, 0xFFFFFF00);
    b->SetLabelFont (nullptr, juce::Justification::centred, 20.0f);
    b->SetName ("WWWW");
    const auto image = Paint (*b, false, false);
    // The rectangle is the area inside the 4-pixel ring, 52 by 22. The threshold of 20 pixels is
    // low on purpose, since the shapes of the letters depend on the font of the machine.
    EXPECT_GT (lfrender::CountNear (image, { 4, 4, 52, 22 }, juce::Colour (0xFFFFFF00), 10), 20);
    EXPECT_FLOAT_EQ (b->GetLabelFont().getHeight(), 20.0f);
    b->SetLabelBounds ({ 0, 0, 1, 1 }); // the text now has no room
    EXPECT_EQ (lfrender::CountNear (Paint (*b, false, false), { 4, 4, 52, 22 }, juce::Colour (0xFFFFFF00), 10), 0);
}

// Skin reading ---------------------------------------------------------------------------

TEST (VEXLPaintedButton, EmptyGradientSwitchesCopyTheNormalOne)
{
    // An attribute that is present but empty copies the normal switch, while an explicit "false"
    // stays off, as the last check on Read shows. No over or down colours are given, so those
    // gradients also need the normal pair.
    const auto p = Read ("fillNormalGradient=\"true\" fillOverGradient=\"\" fillDownGradient=\"\" "
                         "fillNormalColor1=\"FF204060\" fillNormalColor2=\"FFE0C0A0\" borderThickness=\"2\" "
                         "bounds=\"0,0,40,30\"");
    ASSERT_TRUE (p.valid);
    EXPECT_TRUE (p.normalGradient);
    EXPECT_TRUE (p.overGradient);
    EXPECT_TRUE (p.downGradient);
    EXPECT_FALSE (Read ("fillNormalGradient=\"true\" fillDownGradient=\"false\"").downGradient);

    auto b = VEXLPaintedButton::CreateFromProperties (p);
    ASSERT_NE (b, nullptr);
    for (bool down : { false, true })
    {
        // Highlighted in both rounds: the first paints the over state, the second the pressed one.
        const auto image = Paint (*b, true, down);
        // Rows 3 and 26 lie close to the two ends of the area inside the 2-pixel ring, so a
        // gradient makes them differ clearly, while a flat fill would make them equal.
        EXPECT_FALSE (lfrender::Near (image.getPixelAt (20, 3), image.getPixelAt (20, 26), 20)) << down;
    }
}

TEST (VEXLPaintedButton, OverLabelColourAloneTurnsTheOverSetOnWithTheNormalRingAndFill)
{
    // Only the label has an over colour. The missing ring and fill colours must come from the
    // normal set, or hovering would change more than the label.
    const auto p = Read ("borderNormalColor=\"FF112233\" fillNormalColor1=\"FF445566\" labelNormalColor=\"white\" "
                         "labelOverColor=\"vexlYellow\"");
    EXPECT_TRUE (p.useOverColours);
    EXPECT_EQ (p.borderOver, 0xFF112233u);
    EXPECT_EQ (p.fillOver1, 0xFF445566u);
    // The skin names this colour, so the reader has to resolve names as well as hexadecimal
    // values.
    EXPECT_EQ (p.labelOver, 0xFFFFBC00u);
    EXPECT_EQ (p.labelDown, 0xFFFFFFFFu);
    // Without a single over colour the set stays off, although its fields have something to copy
    // from.
    EXPECT_FALSE (Read ("borderNormalColor=\"FF112233\" labelNormalColor=\"white\"").useOverColours);

    auto b = VEXLPaintedButton::CreateFromProperties (p);
    const auto over = b->ChooseColours (true, false);
    EXPECT_EQ (over.border, 0xFF112233u);
    EXPECT_EQ (over.fill1, 0xFF445566u);
    EXPECT_EQ (over.label, 0xFFFFBC00u);
}

TEST (VEXLPaintedButton, PressedSetIsReadAsTheOverSetButStaysOffUnlessGiven)
{
    // Six values that differ in the last digit, so each field shows which attribute it was filled
    // from: 2, 4 and 6 are the over colours.
    const auto p = Read ("borderNormalColor=\"FF000001\" borderOverColor=\"FF000002\" fillNormalColor1=\"FF000003\" "
                         "fillOverColor1=\"FF000004\" labelNormalColor=\"FF000005\" labelOverColor=\"FF000006\"");
    EXPECT_FALSE (p.usePressedColours);
    EXPECT_EQ (p.pressedBorder, 0xFF000002u);
    EXPECT_EQ (p.pressedFill, 0xFF000004u);
    EXPECT_EQ (p.pressedLabel, 0xFF000006u);

    // One pressed attribute is enough to switch the set on; the ring colour that was not given
    // still comes from the over set.
    const auto given = Read ("borderOverColor=\"FF000002\" fillPressedColor=\"FF000009\"");
    EXPECT_TRUE (given.usePressedColours);
    EXPECT_EQ (given.pressedBorder, 0xFF000002u);
    EXPECT_EQ (given.pressedFill, 0xFF000009u);
}

// Each row gives a few attributes and lists what all five values must then be, so it checks the
// fallbacks along with the attributes themselves.
TEST (VEXLPaintedButton, SkinReaderTable)
{
    struct Case { const char* attributes; float corner; juce::Rectangle<int> bounds; int justification; int lines; };
    // A radius wins over buttonCornerSize unless it is empty, giving 3 in the first row and 9 in
    // the second. Bounds may mix commas, semicolons and spaces; without them the single attributes
    // count and missing ones are 0. 36 equals juce::Justification::centred (4 horizontal plus 32
    // vertical), the value for a missing or empty labelJustify.
    const Case cases[] = {
        { "radius=\"3\" buttonCornerSize=\"9\" bounds=\"1,2;30 40\"", 3.0f, { 1, 2, 30, 40 }, 36, 1 },
        { "radius=\"\" buttonCornerSize=\"9\" positionX=\"5\" width=\"7\"", 9.0f, { 5, 0, 7, 0 }, 36, 1 },
        { "labelJustify=\"centredLeft\" labelLineCount=\"2\"", 0.0f, {}, juce::Justification::centredLeft, 2 },
        { "labelJustify=\"\" labelLineCount=\"\"", 0.0f, {}, 36, 1 },
    };
    for (const auto& c : cases)
    {
        const auto p = Read (c.attributes);
        EXPECT_FLOAT_EQ (p.cornerSize, c.corner) << c.attributes;
        EXPECT_EQ (juce::Rectangle<int> (p.x, p.y, p.width, p.height), c.bounds) << c.attributes;
        EXPECT_EQ (p.labelJustification, c.justification) << c.attributes;
        EXPECT_EQ (p.labelLineCount, c.lines) << c.attributes;
        // No row mentions these two, so they check the defaults for attributes that are absent.
        EXPECT_TRUE (p.overWhenToggledOn) << c.attributes;
        EXPECT_FLOAT_EQ (p.opacityOver, 1.0f) << c.attributes;
    }
    EXPECT_FALSE (Read ("overWhenToggledOn=\"false\"").overWhenToggledOn);
}

// Issue 22: alphas the skin left out read as 0, so a skin giving only the dimmed alpha
// made the enabled button invisible.
TEST (VEXLPaintedButton, AlphaLeftOutOfTheSkinIsFull)
{
    const auto p = Read ("useAlpha=\"true\" alphaDisabled=\"0.4\"");
    EXPECT_FLOAT_EQ (p.alphaEnabled, 1.0f);
    EXPECT_FLOAT_EQ (p.alphaDisabled, 0.4f);
    auto b = VEXLPaintedButton::CreateFromProperties (p);
    // Enabling an enabled component changes nothing, so the button is disabled first to make the
    // second call apply the enabled alpha.
    b->setEnabled (false);
    b->setEnabled (true);
    EXPECT_NEAR (b->getAlpha(), 1.0f, 0.01f);
    EXPECT_FLOAT_EQ (Read ("useAlpha=\"true\" alphaEnabled=\"\"").alphaEnabled, 0.0f); // given empty: the number 0
}

TEST (VEXLPaintedButton, InvalidRecordsBuildAndChangeNothing)
{
    VEXLPaintedButton::PROPERTIES p;
    // Set beforehand so that the check below proves the reader cleared the flag and did not just
    // leave it alone.
    p.valid = true;
    VEXLPaintedButton::ReadSkinProperties (nullptr, nullptr, p);
    EXPECT_FALSE (p.valid);
    EXPECT_EQ (p.labelJustification, 36);
    EXPECT_EQ (VEXLPaintedButton::CreateFromProperties (p), nullptr);

    auto b = ColouredButton();
    // Values that would be visible if the invalid record were applied: a ring of 1 pixel would
    // turn (2, 15) from ring into fill.
    p.cornerSize = 20.0f;
    p.borderThickness = 1.0f;
    b->SetProperties (p);
    EXPECT_EQ (FillPixel (Paint (*b, false, false)), juce::Colour (kFillN));
    EXPECT_EQ (Paint (*b, false, false).getPixelAt (2, 15), juce::Colour (kBorderN));
}

// Follows one record through construction into the properties of the button, including the two
// alphas, which take effect as the button is disabled and enabled.
TEST (VEXLPaintedButton, CreatedButtonTakesTheRecord)
{
    const auto p = Read ("bounds=\"3,4,50,20\" toggleMode=\"true\" toolTip=\"Bypass\" labelText=\"Bypass\" "
                         "accessibilityLabel=\"Amp bypass\" useAlpha=\"true\" alphaEnabled=\"0.9\" alphaDisabled=\"0.3\"");
    auto b = VEXLPaintedButton::CreateFromProperties (p);
    ASSERT_NE (b, nullptr);
    EXPECT_EQ (b->getBounds(), juce::Rectangle<int> (3, 4, 50, 20));
    EXPECT_TRUE (b->getClickingTogglesState());
    EXPECT_EQ (b->getTooltip(), "Bypass");
    // labelText becomes the name, which is also the text the button draws.
    EXPECT_EQ (b->GetName(), "Bypass");
    EXPECT_EQ (b->GetValueText(), "Off");
    EXPECT_TRUE (b->getWantsKeyboardFocus());
    b->setEnabled (false);
    // As a byte, 0.3 becomes 76 or 77 of 255, so the value read back can be off by about 0.002.
    EXPECT_NEAR (b->getAlpha(), 0.3f, 0.01f); // kept as a byte
    b->setEnabled (true);
    EXPECT_NEAR (b->getAlpha(), 0.9f, 0.01f);
}

// Gestures -------------------------------------------------------------------------------

TEST (VEXLPaintedButton, GesturesBecomeChangeCodes)
{
    enum Setup { Plain, Modifiable, ModifiableInLayout, Disabled };
    // "handled" is what the gesture returns. Only the key rows test it, by passing on the result
    // of keyPressed; the focus and mouse rows return a fixed true.
    struct Case { const char* what; Setup setup; std::function<bool (VEXLPaintedButton&)> gesture; Changes expected; bool handled; };
    const juce::Point<float> in { 10, 10 };
    // Builds a gesture from a key. The inner lambda captures by value because it runs long after
    // the arguments of this call are gone.
    auto key = [] (int code, int mods = 0) {
        return [=] (VEXLPaintedButton& b) { return b.keyPressed (juce::KeyPress (code, juce::ModifierKeys (mods), 0)); };
    };
    const Case cases[] = {
        { "focus by click", Plain, [] (auto& b) { b.focusGained (juce::Component::focusChangedByMouseClick); return true; }, { { 1, 0 } }, true },
        { "focus by Tab", Plain, [] (auto& b) { b.focusGained (juce::Component::focusChangedByTabKey); return true; }, { { 1, 0 } }, true },
        { "focus set directly", Plain, [] (auto& b) { b.focusGained (juce::Component::focusChangedDirectly); return true; }, {}, true },
        { "left click", Plain, [=] (auto& b) { mouse::ClickWith (b, in, mouse::kLeft); return true; }, { { 2, 0 } }, true },
        { "right click", Plain, [=] (auto& b) { mouse::ClickWith (b, in, mouse::kRight); return true; }, { { 13, 0 } }, true },
        { "right click, modifiable", Modifiable, [=] (auto& b) { mouse::ClickWith (b, in, mouse::kRight); return true; }, { { 3, 0 } }, true },
        { "right click, modifiable in a layout", ModifiableInLayout, [=] (auto& b) { mouse::ClickWith (b, in, mouse::kRight); return true; }, { { 13, 0 } }, true },
        { "M, modifiable", Modifiable, key ('M'), { { 3, 0 } }, true },
        { "m, modifiable", Modifiable, key ('m'), { { 3, 0 } }, true },
        { "M with Ctrl", Modifiable, key ('M', juce::ModifierKeys::ctrlModifier), {}, false },
        { "M, not modifiable", Plain, key ('M'), {}, false },
        { "Return", Plain, key (juce::KeyPress::returnKey), { { 2, 0 } }, true },
        { "other key", Plain, key ('x'), {}, false },
        { "disabled right click", Disabled, [=] (auto& b) { mouse::ClickWith (b, in, mouse::kRight); return true; }, {}, true },
        { "disabled left click", Disabled, [=] (auto& b) { mouse::ClickWith (b, in, mouse::kLeft); return true; }, {}, true },
        { "disabled Return", Disabled, key (juce::KeyPress::returnKey), {}, false },
        { "disabled M", Disabled, key ('M'), {}, false },
    };
    for (const auto& c : cases)
    {
        VEXLPaintedButton b (0, 0, 40, 20);
        b.setVisible (true); // the framework's button takes presses only while visible
        // The disabled button is modifiable too, so "disabled M" sends nothing because of the
        // disabling and not for want of this flag.
        b.SetModifiable (c.setup == Modifiable || c.setup == ModifiableInLayout || c.setup == Disabled);
        // With the flag off, a right click on a modifiable button asks for the context menu (13)
        // instead of modification (3).
        b.SetStandaloneFlag (c.setup != ModifiableInLayout);
        b.setEnabled (c.setup != Disabled);
        // Attached after the setup, so that only what the gesture causes is recorded.
        ParamChangeRecorder recorder (b, false);
        EXPECT_EQ (c.gesture (b), c.handled) << c.what;
        EXPECT_EQ (recorder.TakeChanges(), c.expected) << c.what;
    }
}

// Issue 22: a right press reached the framework's button, which clicks on any mouse
// button, so a context-menu request also clicked (and toggled) the button.
TEST (VEXLPaintedButton, RightClickDoesNotAlsoClickOrToggle)
{
    VEXLPaintedButton b (0, 0, 40, 20);
    b.setVisible (true);
    b.setClickingTogglesState (true);
    ParamChangeRecorder recorder (b, false);
    // A full right-button gesture with a small drag, since press, drag and release each have to be
    // kept from the framework's click handling.
    mouse::PressWith (b, { 10, 10 }, mouse::kRight);
    b.mouseDrag (mouse::AtFrom (b, { 12, 10 }, mouse::kRight, 1, { 10, 10 }));
    mouse::ReleaseWith (b, { 12, 10 }, mouse::kRight);
    EXPECT_EQ (recorder.TakeChanges(), (Changes { { 13, 0 } }));
    EXPECT_FALSE (b.getToggleState());
    EXPECT_FALSE (b.isDown());

    // The next left click is an ordinary one, even after a right press whose release
    // never came.
    mouse::PressWith (b, { 10, 10 }, mouse::kRight);
    mouse::ClickWith (b, { 10, 10 }, mouse::kLeft);
    EXPECT_EQ (recorder.TakeChanges(), (Changes { { 13, 0 }, { 2, 1 } }));
    EXPECT_TRUE (b.getToggleState());
}

// Issue 22: code 2 carried the state before the click, so an owner that sent it to the
// device changed nothing.
TEST (VEXLPaintedButton, ClickReportsTheStateItAsksFor)
{
    {
        VEXLPaintedButton b (0, 0, 40, 20); // toggles itself
        b.setVisible (true);
        b.setClickingTogglesState (true);
        ParamChangeRecorder recorder (b, false);
        mouse::ClickWith (b, { 5, 5 }, mouse::kLeft);
        EXPECT_EQ (recorder.TakeChanges(), (Changes { { 2, 1 } }));
        EXPECT_EQ (b.GetParamValue(), 1);
        EXPECT_FLOAT_EQ (b.GetValueAsFloat(), 1.0f);
        EXPECT_EQ (b.GetValueText(), "On");
        mouse::ClickWith (b, { 5, 5 }, mouse::kLeft);
        EXPECT_EQ (recorder.TakeChanges(), (Changes { { 2, 0 } }));
        EXPECT_EQ (b.GetParamValue(), 0);
    }
    {
        VEXLPaintedButton b (0, 0, 40, 20); // the device drives what it shows
        b.setVisible (true);
        // Toggleable, but a click does not flip it. The click reports the opposite of the state
        // shown, so it asks for 1 while off and, after the device has answered, for 0.
        b.setToggleable (true);
        ParamChangeRecorder recorder (b, false);
        mouse::ClickWith (b, { 5, 5 }, mouse::kLeft);
        EXPECT_EQ (recorder.TakeChanges(), (Changes { { 2, 1 } }));
        EXPECT_FALSE (b.getToggleState()); // until the device answers
        PARAM_VALUE value;
        value.intValue = 0x10001; // only the low word counts
        b.UpdateFromDevice (value);
        EXPECT_TRUE (b.getToggleState());
        EXPECT_EQ (b.GetValueText(), "On");
        mouse::ClickWith (b, { 5, 5 }, mouse::kLeft);
        EXPECT_EQ (recorder.TakeChanges(), (Changes { { 2, 0 } }));
        // Not zero as a whole, but its low word is (0x10000 & 0xFFFF = 0), so the button must go
        // off.
        value.intValue = 0x10000;
        b.UpdateFromDevice (value);
        EXPECT_FALSE (b.getToggleState());
        EXPECT_TRUE (recorder.TakeChanges().empty()); // the device's answer is not broadcast
    }
    {
        VEXLPaintedButton b (0, 0, 40, 20); // a push button reports off
        b.setVisible (true);
        ParamChangeRecorder recorder (b, false);
        mouse::ClickWith (b, { 5, 5 }, mouse::kLeft);
        EXPECT_EQ (recorder.TakeChanges(), (Changes { { 2, 0 } }));
        EXPECT_EQ (b.GetValueText(), "");
    }
}

// Uses one plain colour per image, so the centre pixel tells which image was drawn.
TEST (VEXLPaintedButton, ImagesFollowTheStateAndAreOwnedCopies)
{
    juce::DrawableRectangle normal, down, over;
    normal.setFill (juce::Colour (0xFFFF0000));
    down.setFill (juce::Colour (0xFF00FF00));
    over.setFill (juce::Colour (0xFF0000FF));
    for (auto* d : { &normal, &down, &over })
        d->setRectangle (juce::Parallelogram<float> (juce::Rectangle<float> (0, 0, 10, 10)));

    auto b = ColouredButton();
    // The order is normal, down, over. The last argument is where they are drawn; its centre is
    // (30, 15), the pixel sampled below.
    b->SetImages (&normal, &down, &over, { 20, 10, 20, 10 });
    normal.setFill (juce::Colour (0xFFFFFFFF)); // the button keeps its own copy
    auto centre = [&] (bool highlighted, bool pressed) { return Paint (*b, highlighted, pressed).getPixelAt (30, 15); };
    EXPECT_EQ (centre (false, false), juce::Colour (0xFFFF0000));
    EXPECT_EQ (centre (true, false), juce::Colour (0xFF0000FF));
    // Pressed wins over highlighted.
    EXPECT_EQ (centre (true, true), juce::Colour (0xFF00FF00));
    b->setClickingTogglesState (true);
    b->setToggleState (true, juce::dontSendNotification);
    // An image button that is on keeps its down image under the mouse, whereas the colour sets
    // change to over in that case.
    EXPECT_EQ (centre (true, false), juce::Colour (0xFF00FF00));
    b->SetImages (nullptr, nullptr, nullptr, {});
    // With the images gone the fill shows again, in the down colour because the button is still
    // on.
    EXPECT_EQ (centre (false, false), juce::Colour (kFillD));
}
