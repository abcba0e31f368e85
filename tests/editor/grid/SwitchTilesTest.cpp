/*
 * Tests the two footswitch tiles, FootswitchCtrl and PPFootSwitchCtrl, against the built-in skin,
 * checking layout, texts, blinking, drag and drop, and painted pixels. The fixtures load the skin,
 * read one section into a properties record, hand that record to the tile and size it, so each
 * test starts from a styled tile. State is then driven by direct calls such as timerCallback,
 * paintButton and itemDropped, with no real mouse or running clock. Paint tests read single pixels
 * at fixed coordinates and therefore depend on the shipped bounds. Modifier keys and
 * EditorServices are process-wide state that a test sets and then clears again.
 */
#include "editor/EditorServices.h"
#include "editor/grid/FootswitchCtrl.h"
#include "editor/grid/PPFootSwitchCtrl.h"
#include "skin/LookAndFeelSkins.h"
#include "support/OffscreenRendering.h"

#include <gtest/gtest.h>

namespace
{
// Gives null both when the store has no skin XML and when the root has no child of that name, so
// callers need one check for either case.
const juce::XmlElement* Section (const SkinManager& store, const char* name)
{
    auto* root = store.GetSkinXml();
    return root != nullptr ? root->getChildByName (name) : nullptr;
}

/** The drawing of the ring with that colour value in a section's list. */
const juce::Drawable* Ring (const SkinManager& store, const char* section, int value, juce::String& name)
{
    // A ring without a value attribute reads as -1 and so cannot match the values 0 to 12 asked
    // for here. The first match ends the search; with no match, name keeps what the caller had in
    // it.
    if (auto* s = Section (store, section))
        if (auto* rings = s->getChildByName ("LedRings"))
            for (auto* ring : rings->getChildWithTagNameIterator ("LedRing"))
                if (ring->getIntAttribute ("value", -1) == value)
                {
                    // The name is written before the drawing is looked up, so it is filled in even
                    // if the store has no such drawing.
                    name = ring->getStringAttribute ("image");
                    return store.GetDrawable (name, false);
                }
    return nullptr;
}

// Sets JUCE's global modifier state for one scope. The destructor clears it to no keys rather than
// restoring the earlier state, so these objects must not be nested. Clearing in the destructor
// also covers a scope left early by a failed ASSERT.
struct HeldKeys
{
    explicit HeldKeys (int flags) { juce::ModifierKeys::currentModifiers = juce::ModifierKeys (flags); }
    ~HeldKeys() { juce::ModifierKeys::currentModifiers = juce::ModifierKeys(); }
};

/** A tile styled from its section of the built-in skin. */
template <typename Tile>
struct SkinnedTile : ::testing::Test
{
    explicit SkinnedTile (const char* section)
    {
        // The record has to be complete before SetProperties, and the size comes from the same
        // record. Pixel and label positions in the tests count from this size, for example 129 by
        // 103 for the footswitch.
        Tile::ReadSkinProperties (&skin.store, Section (skin.store, section), record);
        tile.SetProperties (record);
        tile.setBounds (record.bounds);
    }

    // Declaration order matters: the skin is built first and destroyed last, so it is there for as
    // long as the record and the tile.
    BuiltInLook skin;
    typename Tile::PROPERTIES record;
    Tile tile { "footswitch" };
};

struct Footswitch : SkinnedTile<FootswitchCtrl>
{
    Footswitch() : SkinnedTile ("PedlFootSwitch") {}
};

struct PerPresetSwitch : SkinnedTile<PPFootSwitchCtrl>
{
    PerPresetSwitch() : SkinnedTile ("PerPresetFootSwitch") {}
};
} // namespace

TEST_F (Footswitch, TheShippedSectionStylesTheTile)
{
    ASSERT_TRUE (skin.Loaded());
    EXPECT_EQ (record.bounds, juce::Rectangle<int> (0, 0, 129, 103));
    EXPECT_EQ (std::tuple (record.borderWidth, record.borderWidthOver, record.borderWidthDown), std::tuple (1, 2, 2));
    EXPECT_EQ (record.borderColorDown, 0xffffbc00u);
    EXPECT_EQ (record.fillColor, 0xff141414u);
    EXPECT_FLOAT_EQ (record.borderRadius, 6.0f);
    EXPECT_EQ (record.boundsLedRingLcd, juce::Rectangle<int> (52, 55, 24, 24));
    EXPECT_EQ (record.boundsLedRingFunc, juce::Rectangle<int> (7, 24, 20, 20));
    EXPECT_EQ (record.fieldTap.fillColour, 0xffa1bcccu);
    EXPECT_EQ (tile.GetLabel (FootswitchCtrl::TAG_TAP)->getText(), "TAP:");
    EXPECT_EQ (tile.GetLabel (FootswitchCtrl::LCD_HOLD)->getBounds(), juce::Rectangle<int> (13, 31, 103, 21));
    for (int value = 0; value <= 12; ++value)
    {
        juce::String name;
        EXPECT_NE (Ring (skin.store, "PedlFootSwitch", value, name), nullptr) << value;
    }
    // Compares image names, not drawings. The loop above already demands a ring for both 0 and 12,
    // so equality here cannot come from two lookups that found nothing.
    juce::String plain, off;
    Ring (skin.store, "PedlFootSwitch", 0, plain);
    Ring (skin.store, "PedlFootSwitch", 12, off);
    EXPECT_EQ (plain, off) << "Default and Off both show the plain ring";
}

TEST_F (Footswitch, AMissingSectionOrFillLeavesTheDefaults)
{
    FootswitchCtrl::PROPERTIES none;
    // A value that differs from the default, so the check below proves that a null section resets
    // the record instead of leaving it untouched.
    none.borderWidth = 9;
    FootswitchCtrl::ReadSkinProperties (&skin.store, nullptr, none);
    EXPECT_EQ (none.borderWidth, 0);
    EXPECT_TRUE (none.bounds.isEmpty());
    // The bounds mix a leading blank, a semicolon, a space and a comma as separators, and must
    // still read as 1, 2, 3, 4. The colour is plain hex with alpha first.
    const auto xml = juce::parseXML ("<PedlFootSwitch bounds=' 1;2 3,4' borderColor='ff102030'/>");
    FootswitchCtrl::PROPERTIES read;
    FootswitchCtrl::ReadSkinProperties (&skin.store, xml.get(), read);
    EXPECT_EQ (read.bounds, juce::Rectangle<int> (1, 2, 3, 4));
    EXPECT_EQ (read.borderColor, 0xff102030u);
    EXPECT_EQ (read.fillColor, 0u) << "no fillColor keeps a transparent fill";
}

TEST_F (Footswitch, TheViewSwitchMovesTheNumberAndSwapsTheTexts)
{
    using L = FootswitchCtrl;
    const L::LABEL lcdOnly[] = { L::LCD_TAP, L::LCD_HOLD };
    const L::LABEL functionOnly[] = { L::TAG_TAP, L::TAG_HOLD, L::TAP_CATEGORY, L::TAP_FUNCTION, L::HOLD_CATEGORY, L::HOLD_FUNCTION };
    // Going to the function view and back tests both directions, so a label that is hidden once
    // and never shown again would fail in the third round.
    for (const bool lcd : { true, false, true })
    {
        tile.SetLcdView (lcd);
        // The number sits where the ring is drawn: these are the boundsLedRingLcd and
        // boundsLedRingFunc rectangles of the shipped section.
        EXPECT_EQ (tile.GetLabel (L::INDEX)->getBounds(), lcd ? juce::Rectangle<int> (52, 55, 24, 24) : juce::Rectangle<int> (7, 24, 20, 20));
        for (auto which : lcdOnly)
            EXPECT_EQ (tile.GetLabel (which)->isVisible(), lcd) << which;
        for (auto which : functionOnly)
            EXPECT_EQ (tile.GetLabel (which)->isVisible(), ! lcd) << which;
        EXPECT_TRUE (tile.GetLabel (L::OVERRIDE)->isVisible());
    }
    // The index counts from zero and the text from one, so 0 shows "1" and 11 shows "12".
    tile.SetSwitchIndex (0);
    EXPECT_EQ (tile.GetLabel (L::INDEX)->getText(), "1");
    tile.SetSwitchIndex (11);
    EXPECT_EQ (tile.GetLabel (L::INDEX)->getText(), "12");
    // The flag picks the line: true sets the tap text, false the hold text.
    tile.SetLcdText ("AMP 1", true);
    tile.SetFunctionLabel ("PP#3", false);
    tile.SetOverrideText ("Override: PP# 4");
    EXPECT_EQ (tile.GetLabel (L::LCD_TAP)->getText(), "AMP 1");
    EXPECT_EQ (tile.GetLabel (L::HOLD_FUNCTION)->getText(), "PP#3");
    EXPECT_EQ (tile.GetLabel (L::OVERRIDE)->getText(), "Override: PP# 4");
    // Both start as true, so the check fails unless the label really reports false for each.
    bool self = true, children = true;
    tile.GetLabel (L::LCD_TAP)->getInterceptsMouseClicks (self, children);
    EXPECT_FALSE (self || children) << "clicks reach the tile";
}

TEST_F (Footswitch, TheBlinkPatternTickByTick)
{
    // From the start: lit 2 ticks, dark 2, lit 3, dark 2, lit 3, dark 2, lit 8; then every
    // 20 ticks (2 s): dark 2, lit 3, dark 2, lit 3, dark 2, lit 8.
    const std::pair<bool, int> runs[] = { { true, 2 }, { false, 2 }, { true, 3 }, { false, 2 }, { true, 3 }, { false, 2 }, { true, 8 },
                                          { false, 2 }, { true, 3 }, { false, 2 }, { true, 3 }, { false, 2 }, { true, 8 },
                                          { false, 2 } };
    // The runs add up to 44 ticks: the opening takes ticks 1 to 22, the repeating part 23 to 42,
    // and the last pair, 43 and 44, starts the next repeat.
    tile.SetBlinking (true);
    EXPECT_TRUE (tile.isTimerRunning());
    EXPECT_EQ (tile.getTimerInterval(), 100);
    int tick = 0;
    for (const auto& [lit, length] : runs)
        for (int i = 0; i < length; ++i, ++tick)
        {
            // Each callback advances the pattern before it is read, so the first reading is tick
            // 1. Calling it directly means the test need not wait the 100 ms between ticks.
            tile.timerCallback();
            ASSERT_EQ (tile.IsBlinkLit(), lit) << "tick " << tick + 1;
        }
    tile.SetBlinking (true); // again: restarts nothing
    tile.timerCallback();
    EXPECT_TRUE (tile.IsBlinkLit()) << "the 43rd tick goes on in the pattern";
    tile.SetBlinking (false);
    EXPECT_FALSE (tile.isTimerRunning());
    tile.SetBlinking (true); // off and on: from the first tick
    for (int i = 0; i < 3; ++i)
        tile.timerCallback();
    EXPECT_FALSE (tile.IsBlinkLit()) << "the third tick of a new pattern is dark";
    tile.SetBlinking (false);
}

TEST_F (Footswitch, OnlyTheToggledTileShowsTheBlinkPhase)
{
    const juce::Colour down (0xffffbc00), normal (0xff444444);
    // Renders afresh on each call, so every check sees the state at that moment. With a width of
    // 129, x = 64 is the middle column, well away from the rounded corners.
    const auto borderAt = [&] { return lfrender::Render (tile).getPixelAt (64, 0); }; // top edge, mid tile
    tile.SetBlinking (true);
    tile.timerCallback(); // lit
    EXPECT_TRUE (lfrender::Near (borderAt(), normal)) << "toggle off: the ordinary border";
    tile.setToggleState (true, juce::dontSendNotification);
    EXPECT_TRUE (lfrender::Near (borderAt(), down));
    // Two calls are needed: tick 2 is still lit, and tick 3 is the first dark one.
    tile.timerCallback();
    tile.timerCallback(); // dark
    EXPECT_TRUE (lfrender::Near (borderAt(), normal));
    tile.SetBlinking (false);
    EXPECT_TRUE (lfrender::Near (borderAt(), down)) << "not blinking: toggled on shows down";
}

TEST_F (Footswitch, DropModesFollowTheModifierKeys)
{
    struct Case { int keys; int mode; };
    // Only one key held alone picks mode 1 or 2. Holding both gives the same mode as holding
    // neither, so a test for Ctrl that ignores Shift would break the last case.
    const Case cases[] = {
        { juce::ModifierKeys::ctrlModifier, 1 },
        { juce::ModifierKeys::shiftModifier, 2 },
        { 0, 3 },
        { juce::ModifierKeys::ctrlModifier | juce::ModifierKeys::shiftModifier, 3 },
    };
    for (const auto& c : cases)
    {
        const HeldKeys keys (c.keys);
        EXPECT_EQ (FootswitchCtrl::GetDropMode(), c.mode) << c.keys;
    }
    // Has the same component name as the fixture's tile, so refusing a drag from itself must rest
    // on identity and not on the name. The description is also matched with its case.
    FootswitchCtrl other ("footswitch");
    juce::Component stranger;
    EXPECT_TRUE (tile.isInterestedInDragSource ({ "DRAG_STR_PEDL_SWITCH", &other, {} }));
    EXPECT_FALSE (tile.isInterestedInDragSource ({ "DRAG_STR_PEDL_SWITCH", &tile, {} })) << "itself";
    EXPECT_FALSE (tile.isInterestedInDragSource ({ "Grid Block", &stranger, {} }));
    EXPECT_FALSE (tile.isInterestedInDragSource ({ "drag_str_pedl_switch", &other, {} }));
}

TEST_F (Footswitch, TheSameRingNameKeepsTheFirstImage)
{
    juce::DrawablePath first, second;
    // The name decides whether the image changes. A second drawing under "ring_red" is ignored,
    // and a new name that comes with a null drawing leaves the old name in place.
    tile.SetRingImage ("ring_red", &first);
    const auto* kept = tile.GetRingImage();
    ASSERT_NE (kept, nullptr);
    tile.SetRingImage ("ring_red", &second);
    EXPECT_EQ (tile.GetRingImage(), kept);
    tile.SetRingImage ("ring_blue", nullptr);
    EXPECT_EQ (tile.GetRingImageName(), "ring_red");
}

TEST_F (PerPresetSwitch, TheLinesKeepTheirSeparatorAndTheNumberCountsFromOne)
{
    ASSERT_TRUE (skin.Loaded());
    EXPECT_EQ (record.bounds, juce::Rectangle<int> (0, 0, 202, 70));
    EXPECT_EQ (record.boundsLedRing, juce::Rectangle<int> (90, 4, 24, 24));
    tile.SetSwitchNumber (0);
    EXPECT_EQ (tile.GetNumberLabel()->getText(), "PP#1");
    tile.SetSwitchNumber (23);
    EXPECT_EQ (tile.GetNumberLabel()->getText(), "PP#24");
    EXPECT_EQ (tile.GetSwitchNumber(), 23);

    struct Step { bool text; bool tap; const char* set; const char* tapLine; const char* holdLine; };
    // The steps build on each other, as the tile is not reset between them. A line has two halves,
    // text and value, and setting one keeps the other: "On" alone gives "HOLD: , On", and "Tuner"
    // then fills the gap before the comma. A line with neither half set stays empty, without even
    // its prefix.
    const Step steps[] = {
        { true, true, "Scene", "TAP: Scene, ", "" },
        { false, true, "3", "TAP: Scene, 3", "" },
        { false, false, "On", "TAP: Scene, 3", "HOLD: , On" },
        { true, false, "Tuner", "TAP: Scene, 3", "HOLD: Tuner, On" },
    };
    for (const auto& s : steps)
    {
        if (s.text)
            tile.SetTapHoldText (s.set, s.tap);
        else
            tile.SetTapHoldValue (s.set, s.tap);
        // Both lines are checked after each step, so a tap change that spills into the hold line,
        // or the reverse, is caught.
        EXPECT_EQ (tile.GetLine (true)->getText(), s.tapLine) << s.set;
        EXPECT_EQ (tile.GetLine (false)->getText(), s.holdLine) << s.set;
    }
}

TEST_F (PerPresetSwitch, BordersByStateOnTheShippedRectangles)
{
    const juce::Colour normal (0xff444444), over (0xffffffff), down (0xffffbc00), fill (0xff141414);
    struct Case { const char* what; bool on; bool hovered; juce::Colour edge; bool wideBorder; };
    // A tile that is toggled on takes the down colour though no button is pressed; hovering gives
    // the over colour. Both use the wide border, so the second pixel row tells them from the plain
    // state.
    const Case cases[] = {
        { "off", false, false, normal, false },
        { "on, mouse away", true, false, down, true },
        { "off and hovered", false, true, over, true },
    };
    for (const auto& c : cases)
    {
        tile.setToggleState (c.on, juce::dontSendNotification);
        juce::Image image (juce::Image::ARGB, tile.getWidth(), tile.getHeight(), true);
        {
            juce::Graphics g (image);
            // Hover is passed in as an argument, so no mouse has to be over the tile. The pressed
            // flag stays false in all cases.
            tile.paintButton (g, c.hovered, false);
        }
        EXPECT_TRUE (lfrender::Near (image.getPixelAt (100, 0), c.edge)) << c.what;
        // A 2-unit border covers the second row too; a 1-unit one leaves it to the fill.
        EXPECT_TRUE (lfrender::Near (image.getPixelAt (100, 1), c.wideBorder ? c.edge : fill)) << c.what;
    }
}

#include "editor/grid/GridUnitSkin.h"
#include "skin/Vort3ImageDepot.h"

namespace
{
// Keeps the source, target and mode of each drop in the order heard, so a test can check both the
// count and the exact tiles involved.
struct Drops final : FootswitchCtrl::DragListener
{
    void SwitchDropped (FootswitchCtrl* source, FootswitchCtrl* target, int mode) override
    {
        heard.push_back ({ source, target, mode });
    }
    std::vector<std::tuple<FootswitchCtrl*, FootswitchCtrl*, int>> heard;
};
} // namespace

TEST_F (Footswitch, DropModesShowTheirCursorAndReachTheListener)
{
    Vort3ImageDepot images;
    // The depot must get its cursors from the skin before it is published through EditorServices,
    // because the tiles below are given no depot of their own.
    GridUnitSkin::Load (&skin.store, &images); // the skin's drag cursors
    EditorServices services;
    services.images = &images;
    EditorServices::SetCurrent (services);
    FootswitchCtrl from ("footswitch"), onto ("footswitch");
    Drops drops;
    onto.SetDragListener (&drops);
    struct Case { const char* what; int keys; int mode; ImageDepot::CURSOR_KIND cursor; };
    const Case cases[] = {
        { "Ctrl", juce::ModifierKeys::ctrlModifier, 1, ImageDepot::CURSOR_MOVE },
        { "Shift", juce::ModifierKeys::shiftModifier, 2, ImageDepot::CURSOR_COPY },
        { "no key", 0, 3, ImageDepot::CURSOR_SWAP },
        { "Ctrl and Shift", juce::ModifierKeys::ctrlModifier | juce::ModifierKeys::shiftModifier, 3, ImageDepot::CURSOR_SWAP },
    };
    for (const auto& c : cases)
    {
        const HeldKeys keys (c.keys);
        // The cursor and its mode belong to the dragged tile, whereas the highlight checked below
        // belongs to the tile under the drag.
        from.UpdateDragCursor();
        EXPECT_EQ (from.GetDragCursorMode(), c.mode) << c.what;
        EXPECT_TRUE (from.getMouseCursor() == *images.GetCursor (c.cursor)) << c.what;
        onto.itemDragEnter ({ FootswitchCtrl::kDragDescription, &from, {} });
        EXPECT_EQ (onto.getState(), juce::Button::buttonOver) << c.what;
        onto.itemDropped ({ FootswitchCtrl::kDragDescription, &from, {} });
        onto.itemDragExit ({ FootswitchCtrl::kDragDescription, &from, {} });
        EXPECT_EQ (onto.getState(), juce::Button::buttonNormal) << c.what;
        // Exactly one entry shows that entering and leaving report nothing to the listener; only
        // the drop does. The list is cleared after each case so that the count starts again at
        // zero.
        ASSERT_EQ (drops.heard.size(), 1u) << c.what;
        EXPECT_EQ (drops.heard[0], std::make_tuple (&from, &onto, c.mode)) << c.what;
        drops.heard.clear();
    }
    // Source and target are the same tile here, so the listener must hear nothing. The drop from
    // another kind of component below is still reported, but with a null source, which a listener
    // has to expect.
    onto.itemDropped ({ FootswitchCtrl::kDragDescription, &onto, {} });
    EXPECT_TRUE (drops.heard.empty()) << "a tile dropped on itself";
    juce::Component stranger;
    onto.itemDropped ({ FootswitchCtrl::kDragDescription, &stranger, {} });
    ASSERT_EQ (drops.heard.size(), 1u);
    EXPECT_EQ (std::get<0> (drops.heard[0]), nullptr) << "not a switch tile: no source";
    EditorServices::ClearCurrent();
}

TEST_F (Footswitch, TheLcdFieldsLieOverTheFillInTheLcdViewOnly)
{
    const juce::Colour tapField (0xffa1bccc), holdField (0xff3a3a3a), fill (0xff141414);
    // Rendered before any call to SetLcdView, so this also fixes the LCD view as the one a new
    // tile starts in. The hold label begins at (13, 31) and is 103 by 21, so (18, 41) lies five
    // units inside its left end at about half height.
    auto image = lfrender::Render (tile);
    // Left ends of the fields, away from their centred texts.
    EXPECT_TRUE (lfrender::Near (image.getPixelAt (18, 16), tapField));
    EXPECT_TRUE (lfrender::Near (image.getPixelAt (18, 41), holdField));
    tile.SetLcdView (false);
    image = lfrender::Render (tile);
    // Reads at x = 100 because the function view's ring area, 20 by 20 from (7, 24), covers (18,
    // 41). The new point is still inside the hold field's rectangle, so finding the plain fill
    // there proves the field is gone.
    EXPECT_TRUE (lfrender::Near (image.getPixelAt (100, 41), fill));
}
