/*
 * Feeds replies to the switch editor by hand, without a transport, and checks the tiles,
 * drop-downs, ring colours and switch states that result. PedlReply builds each reply from a
 * block, a parameter number, a value and sometimes a text. The parameter number carries the layout
 * and the switch, so on layout 0 the offset from a base number is simply the switch index. Time
 * comes from a manual clock that tests advance to pass the poll interval or a time-out. Some
 * replies count only after a pass, a layout change or a request marked as sent has prepared the
 * editor for them.
 */
#include "footctl/PedlSwitchEditor.h"

#include "skin/LookAndFeelSkins.h"
#include "support/FakePedlEditorDevice.h"
#include "support/ManualClock.h"
#include "support/OffscreenRendering.h"
#include "support/PedlEditorReplies.h"

#include <gtest/gtest.h>

#include <cstring>

namespace
{
// The skinned editor with a fake device and owner but no comm service. The dialog is not opened
// here, so a test that needs it open calls ShowDialog and CloseDialog itself.
struct SwitchEditor : ::testing::Test
{
    SwitchEditor()
    {
        PedlSwitchEditor::SERVICES services;
        services.skin = &skin.store;
        services.device = &device;
        services.owner = &owner;
        editor = std::make_unique<PedlSwitchEditor> (services);
    }

    // Dereferences the tile without a check, so it may only be used where the skin has built that
    // tile.
    const FootswitchCtrl& Tile (int slot) const { return *editor->GetWidgets().tiles[(size_t) slot]; }
    juce::String LabelText (int slot, FootswitchCtrl::LABEL which) const
    {
        auto* label = Tile (slot).GetLabel (which);
        return label != nullptr ? label->getText() : juce::String ("<none>");
    }
    // Turns the tile's ring image back into a colour number, so tests can compare it with the
    // value of a colour reply: a reply of 7 should give 7. An image that is not in the list gives
    // -1.
    int RingIndex (int slot) const { return editor->GetWidgets().ringImages.indexOf (Tile (slot).GetRingImageName()); }

    // Declared before the editor, so the manual time is in place when the editor is built and
    // stays until it is destroyed.
    ManualClock clock { 10000 };
    BuiltInLook skin;
    FakePedlEditorDevice device;
    FakePedlEditorOwner owner;
    std::unique_ptr<PedlSwitchEditor> editor;
};
} // namespace

TEST_F (SwitchEditor, TheShippedSkinPlacesTilesLayoutButtonsAndColours)
{
    ASSERT_TRUE (skin.Loaded());
    const auto& w = editor->GetWidgets();
    const auto p = w.switchesFrame.bounds.getPosition().roundToInt();
    for (int i = 0; i < 12; ++i)
    {
        ASSERT_NE (w.tiles[(size_t) i], nullptr);
        // Two rows of six, with tiles 0 to 5 in the lower one. Tile 8, for example, is in column 2
        // of the upper row, at x + 500 and y + 7.
        const juce::Point<int> expected (p.x + 200 + 150 * (i % 6), p.y + (i < 6 ? 119 : 7));
        EXPECT_EQ (w.tiles[(size_t) i]->getPosition(), expected) << i;
        EXPECT_EQ (w.tiles[(size_t) i]->getWidth(), 129);
    }
    for (int n = 1; n < 8; ++n)
    {
        const auto delta = w.layoutButtons[(size_t) n]->getPosition() - w.layoutButtons[0]->getPosition();
        // The first eight buttons form a grid four wide with a step of 29: button 5 is one column
        // and one row from button 0, at (29, 29). The ninth lies outside this rule and is only
        // checked for being there.
        EXPECT_EQ (delta, juce::Point<int> (29 * (n % 4), 29 * (n / 4))) << n;
        EXPECT_EQ (w.layoutButtons[(size_t) n]->GetName(), juce::String (n + 1));
    }
    ASSERT_NE (w.layoutButtons[8], nullptr);
    for (int k = 0; k < 11; ++k)
    {
        ASSERT_NE (w.colourButtons[(size_t) k], nullptr);
        // Colour numbers start at 1 on the buttons, and Off follows the eleven colours as 12. With
        // the entry for 0, that makes the 13 ring images expected below.
        EXPECT_EQ (w.colourButtons[(size_t) k]->GetSecondaryParamId(), k + 1);
    }
    EXPECT_EQ (w.colourButtons[9]->getTooltip(), "Teal");
    EXPECT_EQ (w.btnColorOff->GetSecondaryParamId(), 12);
    ASSERT_EQ (w.ringImages.size(), 13);
    EXPECT_EQ (w.ringImages[4], "svg/ledring/ring_green.svg");
    EXPECT_EQ (w.ringImages[10], "svg/ledring/ring_teal.svg");
    EXPECT_EQ (w.ringImages[11], "svg/ledring/ring_yellowgreen.svg");
    for (const auto& ring : w.ringImages)
        EXPECT_NE (skin.store.GetDrawable (ring, false), nullptr) << ring;
    // The value drop-downs wait for a function that needs them.
    EXPECT_TRUE (w.tap.category->isVisible());
    EXPECT_FALSE (w.tap.values[0]->isVisible());
    EXPECT_FALSE (w.labelEzMode->isVisible());
    EXPECT_EQ (w.ddOverride->GetItemCount(), 25);
}

TEST_F (SwitchEditor, FocusNumbersStayConsecutiveOverAbsentControls)
{
    // The accessor hands out a const reference, but SetFocusOrder changes the widgets.
    auto& w = const_cast<PedlSwitchEditorWidgets&> (editor->GetWidgets());
    // The shipped skin has no btnShow3, btnShow6 and btnShow12.
    EXPECT_EQ (w.btnShow3, nullptr);
    // The result equals the last number given out, which btnOverrideClear holds below. An absent
    // button uses up no number, so there is no gap. The upper tile row comes first: tile 6 has 23
    // and tile 0 has 29.
    EXPECT_EQ (w.SetFocusOrder(), 79);
    EXPECT_EQ (w.layoutButtons[0]->getExplicitFocusOrder(), 1);
    EXPECT_EQ (w.btnFSConfig->getExplicitFocusOrder(), 18);
    EXPECT_EQ (w.ddShowAs->getExplicitFocusOrder(), 19);
    EXPECT_EQ (w.tiles[6]->getExplicitFocusOrder(), 23);
    EXPECT_EQ (w.tiles[0]->getExplicitFocusOrder(), 29);
    EXPECT_EQ (w.btnOverrideClear->getExplicitFocusOrder(), 79);
}

// All services are left at their defaults, so there is neither a skin nor a device. Replies must
// still be taken without touching the widgets that were never built, and painting must still fill
// the background.
TEST (SwitchEditorSkin, WithoutSkinNothingIsBuiltAndThePanelStillPaints)
{
    PedlSwitchEditor::SERVICES services;
    PedlSwitchEditor editor (services);
    const auto& w = editor.GetWidgets();
    for (const auto& t : w.tiles)
        EXPECT_EQ (t, nullptr);
    EXPECT_EQ (w.tap.category, nullptr);
    EXPECT_TRUE (w.ringImages.isEmpty());
    editor.OnParamValueEx (PedlReply (199, 4618, 3));
    editor.OnParamValue (PedlReply (199, 5603, 0, "ABC"));
    const auto image = lfrender::Render (editor);
    EXPECT_TRUE (lfrender::Near (image.getPixelAt (640, 400), juce::Colour (0xff2a2a2a)));
}

TEST_F (SwitchEditor, PaintsThePanelFramesBehindTheTiles)
{
    editor->OnParamValue (PedlReply (199, 5603, 0, "ABCDEFG    HIJKLMNOP  "));
    const auto image = lfrender::Render (*editor);
    lfrender::KeepForALook (image, "pedl_switch_editor.png");
    const auto& w = editor->GetWidgets();
    // Background outside the panels, the switches panel's fill inside it.
    EXPECT_TRUE (lfrender::Near (image.getPixelAt (3, 110), juce::Colour (0xff2a2a2a)));
    EXPECT_TRUE (lfrender::Near (image.getPixelAt (150, 320), juce::Colour (w.switchesFrame.fillColour)));
    // The tile's tap LCD field is painted in its colour.
    const auto tile = w.tiles[0]->getBounds();
    // Counts matching pixels over the whole tile instead of probing one point, which could fall on
    // a letter of the text.
    EXPECT_GT (lfrender::CountNear (image, tile, juce::Colour (0xffa1bccc)), 500);
}

// The gate needs three things at once: an interval other than 0, more time than the interval since
// the last pass, and fewer than 20 requests pending.
TEST (SwitchEditorGate, OpensAfterTheIntervalWhileTheLinkIsQuiet)
{
    struct CASE { uint32_t now, last, interval; int pending; bool opens; };
    // At 1000 with the last pass at 500, exactly 500 have gone by and the gate stays shut; at 1001
    // it opens. The last case crosses the wrap of the 32-bit clock: 5 - 0xFFFFFF00 is 261 in
    // unsigned arithmetic, more than 200, so polling goes on after the wrap.
    const CASE cases[] = {
        { 1000, 0, 500, 19, true },  { 1000, 0, 500, 20, false }, { 1000, 0, 0, 0, false },
        { 1000, 500, 500, 0, false }, { 1001, 500, 500, 0, true }, { 5, 0xFFFFFF00u, 200, 0, true },
    };
    for (const auto& c : cases)
        EXPECT_EQ (PedlSwitchEditor::PollGateOpens (c.now, c.last, c.interval, c.pending), c.opens)
            << c.now << " " << c.last << " " << c.interval << " " << c.pending;
}

TEST_F (SwitchEditor, LcdRepliesSplitIntoTapAndHoldTexts)
{
    // The text is laid out as two fields of 11 characters, tap then hold, each padded with blanks
    // that must not show on the labels. A text that ends within the first field, as SHORT does
    // below, leaves the hold label empty.
    editor->OnParamValue (PedlReply (199, 5603, 0, "ABCDEFG    HIJKLMNOP  "));
    EXPECT_EQ (LabelText (0, FootswitchCtrl::LCD_TAP), "ABCDEFG");
    EXPECT_EQ (LabelText (0, FootswitchCtrl::LCD_HOLD), "HIJKLMNOP");
    editor->OnParamValue (PedlReply (199, 5603 + 7, 0, "SHORT"));
    EXPECT_EQ (LabelText (7, FootswitchCtrl::LCD_TAP), "SHORT");
    EXPECT_EQ (LabelText (7, FootswitchCtrl::LCD_HOLD), "");
}

TEST_F (SwitchEditor, OverridesShowOnTheTileAndMinusOneClearsThem)
{
    // 200/960 + 12L + s, layout 0
    editor->OnParamValueEx (PedlReply (200, 960 + 2, 5));
    // The value counts from 0 and the label from 1, so 5 reads as PP# 6.
    EXPECT_EQ (LabelText (2, FootswitchCtrl::OVERRIDE), "Override: PP# 6");
    // 0xFFFF stands for -1, no override, and must not be taken for switch 65535.
    editor->OnParamValueEx (PedlReply (200, 960 + 2, 0xFFFF));
    EXPECT_EQ (editor->GetSwitchState (2).override.value, -1);
    EXPECT_EQ (LabelText (2, FootswitchCtrl::OVERRIDE), "");
}

TEST_F (SwitchEditor, PerPresetCategoryShowsThePerPresetNumber)
{
    // The category decides that the function label shows a per-preset number. The function's own
    // text, Placeholder, gives way to it once the number is known.
    editor->OnParamValue (PedlReply (199, 3, 9, "Per-Preset"));
    editor->OnParamValue (PedlReply (199, 108 + 3, 0, "Placeholder"));
    EXPECT_EQ (LabelText (3, FootswitchCtrl::TAP_CATEGORY), "Per-Preset");
    // The per-preset number is value 1 of the tap function: 199/324 + 6s, asked by a pass.
    editor->PeriodicUpdate();
    auto& st = const_cast<PEDL_SWITCH_STATE&> (editor->GetSwitchState (3));
    // Stands in for sending the request, since this fixture has no transport. The number is taken
    // only while its request is pending.
    st.tapPresetNumber.MarkSent();
    editor->OnParamValueEx (PedlReply (199, 324 + 6 * 3, 3));
    EXPECT_EQ (LabelText (3, FootswitchCtrl::TAP_FUNCTION), "PP#3");
    // The ring takes per-preset switch 3's colour, even 0 ...
    EXPECT_EQ (RingIndex (3), 0);
    // This number counts from 1, unlike an override value: PP#3 has its colour at offset 2 from
    // 1069. Before that reply the ring showed 0, which counts as a colour here.
    editor->OnParamValueEx (PedlReply (200, 1069 + 2, 2));
    EXPECT_EQ (RingIndex (3), 2);
}

TEST_F (SwitchEditor, LateReplyForThePerPresetNumberIsDropped)
{
    editor->OnParamValue (PedlReply (199, 4, 9, "Per-Preset"));
    auto& st = const_cast<PEDL_SWITCH_STATE&> (editor->GetSwitchState (4));
    st.tapPresetNumber.MarkSent();
    // 3001 on the clock takes the request past its time-out. The reply must then leave the value
    // at 0, and the request must no longer be pending.
    clock.Advance (3001);
    editor->OnParamValueEx (PedlReply (199, 324 + 6 * 4, 7));
    EXPECT_EQ (st.tapPresetNumber.value, 0);
    EXPECT_FALSE (st.tapPresetNumber.pending);
}

TEST_F (SwitchEditor, LooperFunctionsFallBackToTheirOwnColours)
{
    editor->OnParamValue (PedlReply (199, 1, 8, "Looper"));
    editor->OnParamValue (PedlReply (199, 108 + 1, 1, "Play/Stop"));
    // Colour 0 means the switch has none of its own, so the ring falls back to the colour of the
    // looper function, green (4) for Play/Stop. The 7 sent next is a real colour and wins over the
    // fallback.
    editor->OnParamValueEx (PedlReply (199, 4618 + 1, 0));
    EXPECT_EQ (RingIndex (1), 4);
    editor->OnParamValueEx (PedlReply (199, 4618 + 1, 7));
    EXPECT_EQ (RingIndex (1), 7);
}

TEST_F (SwitchEditor, DefaultColoursOfTheDeviceColourTheirCategories)
{
    editor->OnParamValue (PedlReply (199, 5, 3, "Scene"));
    // The device's default colour for the Scene category. It shows on switch 5 because that
    // switch's own colour is 0.
    editor->OnParamValueEx (PedlReply (1, 6107, 6));
    editor->OnParamValueEx (PedlReply (199, 4618 + 5, 0));
    EXPECT_EQ (RingIndex (5), 6);
    editor->OnParamValue (PedlReply (199, 6, 0, "--"));
    editor->OnParamValueEx (PedlReply (199, 4618 + 6, 0));
    // The empty category has no colour to fall back to, so the last image in the list is used.
    EXPECT_EQ (Tile (6).GetRingImageName(), editor->GetWidgets().ringImages[12]);
}

TEST_F (SwitchEditor, OverriddenSwitchesFallBackToTheColourOfThePerPresetSwitchTheyName)
{
    // issue 66: the fallback colour came from the per-preset switch with the footswitch's own number
    editor->OnParamValueEx (PedlReply (200, 960 + 2, 5));
    // Two switches name the same per-preset switch, index 5, so a single reply for it has to reach
    // both of them.
    editor->OnParamValueEx (PedlReply (200, 960 + 3, 5));
    // Index 2 equals the number of footswitch 2, but that switch is overridden to index 5. Taking
    // this reply would leave category 3 where 8 is expected below.
    editor->OnParamValue (PedlReply (200, 2, 3, "Scene"));          // per-preset switch 3: not named
    editor->OnParamValue (PedlReply (200, 5, 8, "Looper"));         // per-preset switch 6, tap category
    editor->OnParamValue (PedlReply (200, 24 + 5, 0, "Record"));    // and its function
    for (const int s : { 2, 3 })
    {
        EXPECT_EQ (editor->GetSwitchState (s).presetTapCategory.value, 8) << s;
        EXPECT_EQ (RingIndex (s), 1) << s;   // the looper's Record: Red
    }
    // Footswitch 5 has no override, so it must not take the reply merely because its own number is
    // 5.
    EXPECT_EQ (editor->GetSwitchState (5).presetTapCategory.replyCount, 0);
}

TEST_F (SwitchEditor, LooperCategoryWantsTheFunctionDefinitionOnlyWhenItBecomesLooper)
{
    editor->OnParamValue (PedlReply (199, 0, 2, "Preset"));
    EXPECT_FALSE (editor->GetSwitchState (0).definitionWanted);
    // The request is raised by the change from another category to Looper, not by the category as
    // such.
    editor->OnParamValue (PedlReply (199, 0, 8, "Looper"));
    EXPECT_TRUE (editor->GetSwitchState (0).definitionWanted);
    auto& st = const_cast<PEDL_SWITCH_STATE&> (editor->GetSwitchState (0));
    // Clears the flag as if the definition had been asked for. The same category arriving again
    // must not raise it, or repeated replies would ask for the definition over and over.
    st.definitionWanted = false;
    editor->OnParamValue (PedlReply (199, 0, 8, "Looper"));
    EXPECT_FALSE (editor->GetSwitchState (0).definitionWanted);
}

TEST_F (SwitchEditor, RepliesNamingAnotherLayoutOrSwitchAreDropped)
{
    // issue 66: a late reply used to show the previous layout's or switch's value
    editor->SelectSwitch (2);
    // Each layout takes 12 numbers, so 14 is switch 2 of layout 1. It has the selected switch's
    // index but not the shown layout, and has to be dropped.
    editor->OnParamValueEx (PedlReply (199, 2 + 12, 5));   // tap category of layout 1
    // The reply count is checked, not the value, because a dropped reply could carry the same
    // value as the default.
    EXPECT_EQ (editor->GetSide (true).category.replyCount, 0);
    editor->OnParamValueEx (PedlReply (199, 3, 5));        // another switch of layout 0
    EXPECT_EQ (editor->GetSide (true).category.replyCount, 0);
    editor->OnParamValueEx (PedlReply (199, 2, 5));
    EXPECT_EQ (editor->GetSide (true).category.value, 5);
    editor->OnParamValue (PedlReply (199, 12 + 4, 8, "Looper"));
    EXPECT_EQ (editor->GetSwitchState (4).tapCategory.replyCount, 0);
    // The same stride holds for overrides: 960 + 12 + 4 is switch 4 of layout 1, so switch 4 of
    // the shown layout stays without one.
    editor->OnParamValueEx (PedlReply (200, 960 + 12 + 4, 3));
    EXPECT_EQ (editor->GetSwitchState (4).override.value, -1);
}

// Issue 138: the EZ Mode notice ran on under the CS MIDI button.
TEST_F (SwitchEditor, TheEzModeNoticeFitsItsPlaceAndCoversNoButton)
{
    ASSERT_TRUE (skin.Loaded());
    editor->setBounds (0, 0, 1280, 720);
    // Switching EZ mode on is what makes the two notice labels visible; hidden, they would have no
    // place to check.
    editor->OnParamValueEx (PedlReply (199, 2232, 1));
    const auto& w = editor->GetWidgets();
    ASSERT_TRUE (editor->IsEzShown());
    for (auto* label : { w.labelEzMode.get(), w.labelEzModeHelp.get() })
    {
        ASSERT_NE (label, nullptr);
        ASSERT_TRUE (label->isVisible());
        auto* parent = label->getParentComponent();
        ASSERT_NE (parent, nullptr);
        // Looks at the visible siblings of the label. One that encloses the label completely
        // counts as its background and is passed over; any other must not touch it.
        for (auto* other : parent->getChildren())
            if (other != label && other->isVisible() && ! other->getBounds().contains (label->getBounds()))
                EXPECT_FALSE (label->getBounds().intersects (other->getBounds()))
                    << label->getText() << " at " << label->getBounds().toString() << " runs under "
                    << other->getName() << " at " << other->getBounds().toString();
        // The whole text, unsqueezed, in the lines its height holds.
        const auto area = label->getBorderSize().subtractedFrom (label->getLocalBounds());
        // Wraps the text at the label's inner width in its full font size, so text that would fit
        // only when squeezed fails the check.
        juce::AttributedString text;
        text.append (label->getText(), label->getFont());
        juce::TextLayout layout;
        layout.createLayout (text, (float) area.getWidth());
        EXPECT_LE ((float) layout.getNumLines() * label->getFont().getHeight(), (float) area.getHeight())
            << label->getText() << ": " << layout.getNumLines() << " lines";
    }
    // Makes sure the skin has this button at all; without it the overlap check would have nothing
    // to find there.
    EXPECT_NE (w.btnCsMidi, nullptr);
}

TEST_F (SwitchEditor, EzModeRepliesSelectLayoutViewAndSwitchAndLockTheTiles)
{
    // In the order a pass asks: EZ mode first, the EZ layout (which applies them) before the switch.
    editor->OnParamValueEx (PedlReply (199, 2232, 1));   // EZ mode on
    // The number of units is 3 and the unit number counts from 0, so unit 1 is shown as Pedl# 2 of
    // 3.
    editor->OnParamValueEx (PedlReply (199, 2236, 3));   // units
    editor->OnParamValueEx (PedlReply (199, 2233, 1));   // EZ unit
    editor->OnParamValueEx (PedlReply (199, 4726 + 1, 12));
    editor->OnParamValueEx (PedlReply (199, 5652, 1));   // view
    editor->OnParamValueEx (PedlReply (199, 4617, 4));   // layout
    editor->OnParamValueEx (PedlReply (199, 2234, 5));   // switch, applied by the next pass's replies
    // The repeated EZ mode reply is what applies the switch number received just before it; until
    // then switch 5 is known but not yet selected.
    editor->OnParamValueEx (PedlReply (199, 2232, 1));
    const auto& w = editor->GetWidgets();
    EXPECT_TRUE (editor->IsEzShown());
    EXPECT_EQ (editor->GetCurrentLayout(), 4);
    EXPECT_EQ (editor->GetCurrentView(), 1);
    EXPECT_EQ (editor->GetSelectedSwitch(), 5);
    EXPECT_TRUE (w.labelEzMode->isVisible());
    EXPECT_EQ (w.labelEzMode->getText(), "(Pedl# 2 of 3)");
    EXPECT_TRUE (w.btnEZMode->getToggleState());
    for (const auto& t : w.tiles)
    {
        // In EZ mode the tiles blink and cannot be used. Leaving the mode has to undo both, as the
        // end of the test checks.
        EXPECT_FALSE (t->isEnabled());
        EXPECT_TRUE (t->IsBlinking());
    }
    EXPECT_FALSE (w.btnShowEdits[0]->isEnabled());

    editor->OnParamValueEx (PedlReply (199, 2232, 0));
    EXPECT_FALSE (editor->IsEzShown());
    EXPECT_FALSE (w.labelEzMode->isVisible());
    for (const auto& t : w.tiles)
    {
        EXPECT_TRUE (t->isEnabled());
        EXPECT_FALSE (t->IsBlinking());
    }
}

TEST_F (SwitchEditor, MiniDisplayTextsCountOnlyAfterTheLayoutWriteIsAnswered)
{
    // issue 66: texts asked for the layout before arrive after the switch to layout 2
    editor->setVisible (true);
    editor->ShowLayout (2, false);
    // The pass sends the layout write. Mini display texts do not name their layout, so those
    // arriving before the write is answered may belong to the old one and are not counted.
    editor->PeriodicUpdate();
    editor->OnParamValue (PedlReply (199, 5603, 0, "OLD LAYOUT"));
    EXPECT_EQ (editor->GetSwitchState (0).lcdTexts.replyCount, 0);
    // The answer to the layout write; from here on the texts belong to layout 2.
    editor->OnParamValue (PedlReply (199, 5602, 2));
    editor->OnParamValue (PedlReply (199, 5603, 0, "NEW"));
    EXPECT_EQ (editor->GetSwitchState (0).lcdTexts.text, "NEW");

    // A write the device refuses is never answered; its wait ends with the time-out.
    editor->ShowLayout (3, false);
    // Moves past the poll interval; otherwise the second pass would not run and layout 3 would not
    // be written.
    clock.Advance (600);
    editor->PeriodicUpdate();
    editor->OnParamValue (PedlReply (199, 5603, 0, "EARLY"));
    EXPECT_EQ (editor->GetSwitchState (0).lcdTexts.text, "NEW");
    // With no answer to the write, the wait ends after 3001, and texts count again although no
    // 5602 reply came. Without this limit a refused write would block the texts for good.
    clock.Advance (3001);
    editor->OnParamValue (PedlReply (199, 5603, 0, "LATE"));
    EXPECT_EQ (editor->GetSwitchState (0).lcdTexts.text, "LATE");
}

// Lists --------------------------------------------------------------------------------------

TEST_F (SwitchEditor, PresetFunctionsOfferTheBankSizeAndThePresets)
{
    const auto& w = editor->GetWidgets();
    editor->SelectSwitch (0);
    // Sets the bank size to 5, from which the Select in Bank function makes its list of 1 to 5.
    editor->OnParamValueEx (PedlReply (1, 67, 5));
    editor->OnParamValueEx (PedlReply (199, 0, 2));        // category 2
    editor->OnParamValueEx (PedlReply (199, 108, 1));      // Select in Bank
    auto* value1 = w.tap.values[0].get();
    ASSERT_EQ (value1->GetItemCount(), 5);
    EXPECT_EQ (value1->GetItem (0)->text, "1");
    EXPECT_EQ (value1->GetItem (4)->text, "5");
    EXPECT_TRUE (value1->isVisible());
    EXPECT_EQ (w.tap.function->GetItemCount(), 5);

    // The same drop-down now has to be refilled with the names of the fake device's three presets,
    // with nothing left from the five bank entries.
    editor->OnParamValueEx (PedlReply (199, 108, 0));      // Select by #: the presets
    ASSERT_EQ (value1->GetItemCount(), 3);
    EXPECT_EQ (value1->GetItem (1)->text, "Crunch");
}

TEST_F (SwitchEditor, NumbersWithoutNamesAreTypedIn)
{
    const auto& w = editor->GetWidgets();
    editor->SelectSwitch (0);
    // Banks have no names to list, so the drop-down turns into a field for typing a number.
    editor->OnParamValueEx (PedlReply (199, 0, 1));        // banks: Select takes a bank number
    editor->OnParamValueEx (PedlReply (199, 108, 0));
    EXPECT_TRUE (w.tap.values[0]->IsNumericEntry());
    EXPECT_EQ (w.tap.values[0]->getTooltip(), "Double-click to enter value.");
}

TEST_F (SwitchEditor, ChannelListsFollowTheChosenBlock)
{
    const auto& w = editor->GetWidgets();
    editor->SelectSwitch (0);
    editor->OnParamValueEx (PedlReply (199, 0, 4));
    editor->OnParamValueEx (PedlReply (199, 108, 3));      // Chan Inc / Dec
    struct CASE { int channels, lower, upper; };
    for (const CASE c : { CASE { 1, 1, 1 }, CASE { 4, 4, 3 } })
    {
        // The channel count belongs to the block, so the block reply is sent again after each
        // change to have both lists built anew. With 4 channels the upper list has 3 entries, one
        // fewer than the lower; with 1 channel both still have one.
        device.channels = c.channels;
        editor->OnParamValueEx (PedlReply (199, 324, 0));  // block value: Amp 1
        EXPECT_EQ (w.tap.values[3]->GetItemCount(), c.lower) << c.channels;
        EXPECT_EQ (w.tap.values[4]->GetItemCount(), c.upper) << c.channels;
    }
}

TEST_F (SwitchEditor, ValueDropDownsShowOnlyWhereTheFunctionNamesAValue)
{
    const auto& w = editor->GetWidgets();
    editor->SelectSwitch (0);
    editor->OnParamValueEx (PedlReply (199, 0, 4));
    editor->OnParamValueEx (PedlReply (199, 108, 0));      // Bypass: only the block
    EXPECT_TRUE (w.tap.values[0]->isVisible());
    // The name comes from the function's definition. Bypass names one value, so the drop-downs
    // after the first stay hidden.
    EXPECT_EQ (w.tap.values[0]->GetName(), "Effect");
    EXPECT_FALSE (w.tap.values[1]->isVisible());
    EXPECT_FALSE (w.tap.values[2]->isVisible());
}

TEST_F (SwitchEditor, CustomDisplayEnablesTheCustomText)
{
    const auto& w = editor->GetWidgets();
    editor->SelectSwitch (0);
    editor->OnParamValueEx (PedlReply (199, 0, 5));
    editor->OnParamValueEx (PedlReply (199, 108, 0));      // Tuner: Function, Custom
    // Display setting 0 shows the function's name and 1 the custom text, so the text field can be
    // used only with 1.
    editor->OnParamValueEx (PedlReply (199, 216, 0));
    EXPECT_FALSE (w.tap.custom->isEnabled());
    editor->OnParamValueEx (PedlReply (199, 216, 1));
    EXPECT_TRUE (w.tap.custom->isEnabled());
    EXPECT_TRUE (w.tap.custom->getTooltip().isEmpty());
}

TEST_F (SwitchEditor, ACategoryBeyondTheTablesChangesNoList)
{
    const auto& w = editor->GetWidgets();
    editor->SelectSwitch (0);
    editor->OnParamValueEx (PedlReply (199, 0, 2));
    editor->OnParamValueEx (PedlReply (199, 108, 1));
    const int functions = w.tap.function->GetItemCount();
    // Category 14 has no entry in the tables. The function list built for category 2 must stay as
    // it is, neither emptied nor read from beyond the tables.
    editor->OnParamValueEx (PedlReply (199, 0, 14));
    EXPECT_EQ (w.tap.function->GetItemCount(), functions);
}

// issue 66
TEST_F (SwitchEditor, OpenedBeforeTheDeviceOrItsDefinitionsAreKnownItTakesThemOnTheNextPass)
{
    device.identified = false;
    device.definitionsRead = false;
    device.info.model = 0x12;
    // Opened with neither the model nor the definitions known: the list stays empty, yet the codec
    // must already hold a model other than 0.
    editor->ShowDialog();
    auto* category = editor->GetWidgets().tap.category.get();
    ASSERT_NE (category, nullptr);
    EXPECT_EQ (category->GetItemCount(), 0);
    EXPECT_NE (editor->GetCodec().GetModel(), 0) << "no request goes to model 0";

    device.identified = true;
    device.definitionsRead = true;
    // Moves past the poll interval so that the next pass runs; that pass takes over model 0x12 and
    // fills the category list without the dialog being opened again.
    clock.Advance (600);
    editor->PeriodicUpdate();
    EXPECT_EQ (editor->GetCodec().GetModel(), 0x12);
    EXPECT_EQ (category->GetItemCount(), 14);
    editor->CloseDialog();
}
