/*
 * Runs a SequencerDialog against an emulated device and checks the page it builds, the messages it
 * sends and the changes it can undo. One fixture owns the emulator rig, the layouts and the
 * dialog. A test opens the page, acts on a control as a user or a device reply would, waits until
 * the traffic has ended, and then looks at the controls, the stored parameters or the messages the
 * emulator received. Controls exist only while the page is open, so Open comes before a lookup.
 * Tests that undo a change read the values first, since an undo needs a value to return to.
 */
#include "tools/panels/SequencerDialog.h"

#include "device/emulator/Vort3EmulatorCatalogue.h"
#include "editor/block/EditorPageLayoutReader.h"
#include "editor/block/ModifierDialog.h"
#include "editor/controls/Era3ControlManager.h"
#include "editor/controls/Vort3DropDownCtrl.h"
#include "model/layout/EffectLayout.h"
#include "model/layout/EffectPage.h"
#include "model/layout/EffectVariant.h"
#include "support/BlockEditorParts.h"
#include "support/DispatchUntil.h"
#include "support/FakeToolPanelDevice.h"
#include "support/MouseEvents.h"
#include "support/OffscreenRendering.h"
#include "support/PanelRig.h"
#include "support/ScriptedDialogs.h"
#include "support/ScriptedPopupMenus.h"
#include "support/WidgetGestures.h"
#include "widgets/VEXLLabelComponent.h"
#include "widgets/VEXLPaintedDropDown.h"
#include "widgets/VEXLSliderComponent.h"
#include "widgets/VortaneReadout.h"

#include <gtest/gtest.h>

namespace
{
// The dialog is given pointers into parts and device and reaches the modifier through a callback,
// so all three have to outlive it. The block under test is effect 2 throughout.
class SequencerOnEmulator : public ::testing::Test
{
protected:
    // The firmware version is set before the dialog exists because the page's contents depend on
    // it. The default, 18.0, is new enough for the Run list and for Step; derived fixtures pass an
    // older version.
    explicit SequencerOnEmulator (uint32_t major = 18, uint32_t minor = 0) : device (major, minor)
    {
        panels.config.UpdatePollIntervals();
        modifier = std::make_unique<ModifierDialog> (parts.services, panels.Services());
        SequencerDialog::SERVICES s;
        s.tools.skin = &parts.skin;
        s.tools.controls = parts.controls.get();
        s.tools.layouts = &parts.layouts;
        s.tools.device = &device;
        // The dialog asks for the modifier through this callback and gets a plain pointer.
        // Ownership stays with the fixture.
        s.modifier = [this] { return modifier.get(); };
        dialog = std::make_unique<SequencerDialog> (s, panels.Services());
        // Layout 14 serves as a probe: the skin's page layouts are added only if it cannot be
        // found, so layouts that are already loaded are not added twice.
        if (parts.layouts.FindPageLayout (14) == nullptr)
            AddSkinPageLayouts (&parts.skin, parts.layouts);
        // The definitions a connected editor has read: they make the stages modifiable.
        for (int p : { 34, 35, 36, 37, 159, 175 })
            AddDefinition (p);
        // Stage k, counted from 0, is parameter kFirstStage + k. The first is 38, so stage 5 on
        // screen is k = 4 and parameter 42, the number several tests use directly.
        for (int k = 0; k < SequencerDialog::kStageCount; ++k)
            AddDefinition (SequencerDialog::kFirstStage + k);
    }

    // This is a void helper because ASSERT_ macros return from the function they stand in, which
    // GoogleTest does not allow in a constructor. A failure therefore ends this call and is
    // recorded, but the constructor carries on with the next parameter.
    void AddDefinition (int param)
    {
        const int type = GetEffectType (2);
        VORT3_EMULATOR_PARAM p;
        ASSERT_TRUE (GetVort3EmulatorParam (type, param, p)) << param;
        ASSERT_TRUE (panels.effects.AddParamDefinition (2, (uint16_t) param, BuildVort3EmulatorDefinition (type, param, p)));
    }
    // The dialog goes first because its callback returns a pointer to the modifier. In the other
    // order the dialog would be destroyed while that callback had nothing left to return.
    ~SequencerOnEmulator() override
    {
        dialog.reset();
        modifier.reset();
    }

    /** The Controllers block's "Sequencer" page for the device's firmware. */
    const EffectPage* Page() const
    {
        // The lookup runs from effect type to layout, to variant, to the pages numbered 4, and
        // takes the first of these. A missing layout, variant or page gives null, which Open
        // reports as a failure.
        auto* layout = parts.layouts.GetEffectLayout (GetEffectType (2));
        auto* variant = layout != nullptr ? layout->FindVariant ({}) : nullptr;
        if (variant == nullptr)
            return nullptr;
        std::vector<EffectPage*> pages;
        variant->GetPagesWithNumber (4, pages);
        return pages.empty() ? nullptr : pages.front();
    }

    // Can be called again after CloseDialog, which one test does to see what survives. A failed
    // ASSERT here leaves Open but not the calling test, so callers still check the controls they
    // need.
    void Open()
    {
        const auto* page = Page();
        ASSERT_NE (page, nullptr);
        EXPECT_EQ (page->name, "Sequencer");
        dialog->ShowDialog (2, page, parts.layouts.FindPageLayout (page->layoutKind));
        ASSERT_FALSE (dialog->GetControls().empty());
    }

    // k counts from 0. The result is null if the control's component is not a slider. The pointer
    // belongs to the dialog and must be fetched again after a close, which empties the control
    // list.
    VEXLSliderComponent* Stage (int k) const
    {
        return dynamic_cast<VEXLSliderComponent*> (GetControlComponent (dialog->FindControl (SequencerDialog::kFirstStage + k)));
    }

    // Hands the dialog a stage count as if the device had reported it. Nothing goes through the
    // emulator, so the effect can be checked without waiting.
    void StageCount (int count)
    {
        PARAM_VALUE v;
        v.effectId = 2;
        v.paramId = SequencerDialog::kStagesParam;
        v.intValue = count;
        dialog->OnParamValue (v);
    }

    /** One value poll of every control, so the catalogue knows what an undo restores. */
    void ReadValues()
    {
        // The interval is 100 and the manual clock moves 101, just past it, so the next update is
        // due to poll. The changed interval stays in the configuration for the rest of the test.
        panels.config.m_pollIntervals[2] = 100;
        panels.rig.Advance (101);
        dialog->PeriodicUpdate();
        Settle();
    }

    /** The grid drop-down with the items the factory gives it on a connected device. */
    VEXLPaintedDropDown* GridList() const
    {
        auto* control = dynamic_cast<Vort3DropDownCtrl*> (dialog->FindControl (SequencerDialog::kGridParam));
        auto* list = dynamic_cast<VEXLPaintedDropDown*> (GetControlComponent (control));
        if (list == nullptr)
            return nullptr;
        // Item ids are the grid's values, while indexes are positions. There is no entry for 1, so
        // the two differ: "Off" has id 0 and index 0, but "4" has id 4 and index 3. Tests select
        // by id.
        juce::StringArray captions, texts { "Off" };
        juce::Array<int> ids { 0 }, extras { 0 };
        for (int n = 2; n <= 16; ++n)
        {
            texts.add (juce::String (n));
            ids.add (n);
            extras.add (0);
        }
        captions = texts;
        control->SetItems (nullptr, captions, texts, ids, extras, 0);
        return list;
    }

    // All three conditions are needed: the emulator may be idle while a transaction is still open
    // in the transport, or while the dialog still counts a request as pending. Checking messages
    // or values earlier could catch a half-finished exchange.
    void Settle()
    {
        ASSERT_TRUE (PanelRig::PumpUntil (*dialog, [this] {
            return panels.rig.emulator.WaitUntilIdle (5000) && panels.rig.transport.GetNumPendingTransactions() == 0
                   && dialog->GetNumPending() == 0;
        }));
    }

    // Declaration order matters. parts binds to members of panels and so must follow it, and
    // destruction runs in reverse, which takes parts down before the rig it refers to.
    PanelRig panels;
    BlockEditorParts parts { panels.effects, panels.config };
    FakeToolPanelDevice device;
    std::unique_ptr<ModifierDialog> modifier;
    std::unique_ptr<SequencerDialog> dialog;
};

// The last version below 16.4, the point at which Run becomes a list and Step appears, so this
// fixture covers the near side of that boundary.
class SequencerOn16_3 : public SequencerOnEmulator
{
protected:
    SequencerOn16_3() : SequencerOnEmulator (16, 3) {}
};

// The beta flag is merged into the major number. Compared as it stands, that number would not
// equal 16, so the version check has to leave the flag out to place this firmware before 16.4.
class SequencerOn16_3Beta : public SequencerOnEmulator
{
protected:
    SequencerOn16_3Beta() : SequencerOnEmulator (16 | kFirmwareBetaBit, 3) {}
};
} // namespace

TEST_F (SequencerOnEmulator, ThePageBuildsEveryStageAndTheSecondRow)
{
    Open();
    for (int k = 0; k < SequencerDialog::kStageCount; ++k)
    {
        auto* stage = Stage (k);
        ASSERT_NE (stage, nullptr) << k;
        EXPECT_EQ (dialog->FindControl (SequencerDialog::kFirstStage + k)->GetName(), juce::String (k + 1));
        EXPECT_TRUE (dialog->GetDialogRect().contains (stage->getBounds())) << k;
    }
    // These are the controls beside the stages: device parameters and the editor's own Set All,
    // value and grid controls. Both kinds must exist and lie inside the dialog's rectangle.
    for (int p : { 34, 35, 36, 37, 159, 175, SequencerDialog::kSetAllParam, SequencerDialog::kValueAllParam,
                   SequencerDialog::kGridParam })
    {
        auto* c = dialog->FindControl (p);
        ASSERT_NE (c, nullptr) << p;
        EXPECT_TRUE (dialog->GetDialogRect().contains (GetControlComponent (c)->getBounds())) << p;
    }
    EXPECT_NE (dynamic_cast<VEXLPaintedDropDown*> (GetControlComponent (dialog->FindControl (37))), nullptr)
        << "Run is a list from 16.4";
}

TEST_F (SequencerOn16_3, RunIsAToggleAndThereIsNoStepBefore16_4)
{
    Open();
    // A null cast alone would also fit a control that was never built. The next check rules that
    // out: Run exists, but is not a drop-down.
    EXPECT_EQ (dynamic_cast<VEXLPaintedDropDown*> (GetControlComponent (dialog->FindControl (37))), nullptr);
    EXPECT_NE (dialog->FindControl (37), nullptr);
    EXPECT_EQ (dialog->FindControl (175), nullptr);
}

TEST_F (SequencerOn16_3Beta, ABetaFirmwareIsGatedByItsVersion)
{
    Open();
    EXPECT_EQ (dialog->FindControl (175), nullptr) << "16.3 beta has no Step";
}

TEST_F (SequencerOnEmulator, TheStageCountDimsTheStagesBeyondIt)
{
    Open();
    // The cases run on one open page, so each must also undo the one before: after 0 has dimmed
    // all the stages, 40 has to bring them back. A count of 40 exceeds the 32 stages and acts like
    // 32.
    const struct { int count, full; } cases[] = { { 8, 8 }, { 0, 0 }, { 40, 32 }, { 32, 32 } };
    for (const auto& c : cases)
    {
        StageCount (c.count);
        // Stage k is lit when k is below the count: with 8, k = 7 is the last at full alpha and k
        // = 8 the first at 0.66. Stored in 8 bits, 0.66 becomes 168 of 255, about 0.659, hence the
        // tolerance.
        for (int k = 0; k < SequencerDialog::kStageCount; ++k)
            EXPECT_NEAR (Stage (k)->getAlpha(), k < c.full ? 1.0f : 0.66f, 0.005f) << c.count << " stage " << k + 1; // alpha is kept in 8 bits
    }
}

TEST_F (SequencerOnEmulator, GridHighlightShadesEveryNthStage)
{
    Open();
    auto* grid = dialog->FindControl (SequencerDialog::kGridParam);
    auto* list = GridList();
    ASSERT_NE (list, nullptr);
    // As the user picks "4" from the list.
    ASSERT_TRUE (list->SelectItemById (4, true));
    // The shading arrives through the message loop, so the test waits for one stage known to
    // change. With 4 selected, k = 0, 4, 8 and so on up to 28 are shaded, which are stages 1, 5, 9
    // up to 29.
    ASSERT_TRUE (DispatchUntil ([this] { return Stage (0)->GetCaptionBackgroundColour() != 0u; }, 5000));
    for (int k = 0; k < SequencerDialog::kStageCount; ++k)
        EXPECT_EQ (Stage (k)->GetCaptionBackgroundColour(), k % 4 == 0 ? SequencerDialog::kGridShade : 0u) << k + 1;
    // The choice is also kept in the effect model as a parameter, although it is not sent to the
    // device.
    PARAM_VALUE stored;
    ASSERT_TRUE (panels.effects.FindParameter (2, SequencerDialog::kGridParam, 0, stored));
    EXPECT_EQ (stored.intValue, 4);

    ASSERT_TRUE (list->SelectItemById (0, true));
    ASSERT_TRUE (DispatchUntil ([this] { return Stage (0)->GetCaptionBackgroundColour() == 0u; }, 5000));
    for (int k = 0; k < SequencerDialog::kStageCount; ++k)
        EXPECT_EQ (Stage (k)->GetCaptionBackgroundColour(), 0u) << "Off, stage " << k + 1;

    list->SelectItemById (4, true);
    ASSERT_TRUE (DispatchUntil ([this] { return Stage (4)->GetCaptionBackgroundColour() != 0u; }, 5000));
    // Unlike a selection from the list, the reset is checked with no dispatching in between, so
    // the list and the shading must both be updated before SendParamChange returns.
    grid->SendParamChange (PCC_RESET, true, 0);
    EXPECT_EQ (list->GetSelectedIndex(), 0) << "\"Off\" shows";
    EXPECT_EQ (Stage (0)->GetCaptionBackgroundColour(), 0u) << "a reset clears it";
    EXPECT_TRUE (panels.Received (9).empty()) << "the highlight is the editor's";
}

// Issue 113: the value was read as a percent while the stages read 0-1, so "0.40" set
// every stage to 0.00. It is now in the stages' unit.
TEST_F (SequencerOnEmulator, SetAllSendsTheTypedValueToEveryStageAsSeparateUndoSteps)
{
    Open();
    ReadValues();
    auto* readout = dynamic_cast<VortaneReadout*> (GetControlComponent (dialog->FindControl (SequencerDialog::kValueAllParam)));
    ASSERT_NE (readout, nullptr);
    // The synchronous notification makes the label tell its listeners at once, as a finished edit
    // would. The parameter is stored later, which is why the next step waits for it.
    readout->GetEditorLabel().setText ("0.40", juce::sendNotificationSync);
    PARAM_VALUE stored;
    ASSERT_TRUE (DispatchUntil ([&] { return panels.effects.FindParameter (2, SequencerDialog::kValueAllParam, 0, stored); }));
    EXPECT_FLOAT_EQ (stored.floatValue, 0.4f);
    EXPECT_EQ (readout->GetText(), "0.40");
    Settle();
    EXPECT_TRUE (panels.Received (9).empty()) << "typing the value sends nothing";
    const auto before = dialog->GetUndoManager().getNumActionsInCurrentTransaction();
    EXPECT_EQ (before, 0);

    dialog->FindControl (SequencerDialog::kSetAllParam)->SendParamChange (PCC_VALUE, true, 0);
    // WaitFor is not given the dialog, so the condition processes its replies itself. It accepts
    // 32 or more messages; the exact count is checked after Settle, when a surplus message would
    // have arrived too.
    ASSERT_TRUE (WaitFor ([this] {
        dialog->ProcessReplies();
        return panels.Received (9).size() >= 32u;
    }));
    Settle();
    const auto sets = panels.Received (9);
    ASSERT_EQ (sets.size(), 32u);
    for (int k = 0; k < 32; ++k)
    {
        EXPECT_EQ (sets[(size_t) k].effectId, 2);
        EXPECT_EQ (sets[(size_t) k].paramId, 38 + k);
        EXPECT_FLOAT_EQ (PanelRig::FloatOf (sets[(size_t) k]), 0.4f);
    }
    int steps = 0;
    // The limit of 40 stops the loop if undo never runs out, yet lies above 32, so a surplus of
    // steps still shows as a wrong count.
    while (dialog->GetUndoManager().canUndo() && steps < 40)
    {
        dialog->GetUndoManager().undo();
        ++steps;
    }
    EXPECT_EQ (steps, 32);
}

// Issue 113: a value outside the stages' range is refused with a message; the value kept
// before stays, and Set All sends it.
TEST_F (SequencerOnEmulator, SetAllRefusesAValueOutsideTheStagesRange)
{
    // Has to exist before the first refusal, so that the message is recorded here and can be
    // counted.
    ScriptedDialogs dialogs;
    Open();
    ReadValues();
    auto* readout = dynamic_cast<VortaneReadout*> (GetControlComponent (dialog->FindControl (SequencerDialog::kValueAllParam)));
    ASSERT_NE (readout, nullptr);
    readout->GetEditorLabel().setText ("0.25", juce::sendNotificationSync);
    PARAM_VALUE kept;
    // Waiting for 0.25 to be stored gives the refusals below a known value to fall back to.
    ASSERT_TRUE (DispatchUntil ([&] { return panels.effects.FindParameter (2, SequencerDialog::kValueAllParam, 0, kept); }));
    // The first three are numbers outside 0 to 1, the other three are not numbers at all. Both
    // kinds get the same message and leave the stored value alone.
    for (const char* typed : { "40", "1.5", "-0.2", "0.4.1", ".", "abc" })
    {
        SCOPED_TRACE (typed);
        const auto shown = dialogs.GetShown().size();
        readout->GetEditorLabel().setText (typed, juce::sendNotificationSync);
        ASSERT_TRUE (DispatchUntil ([&] { return dialogs.GetShown().size() > shown; }));
        EXPECT_EQ (dialogs.GetShown().size(), shown + 1);
        EXPECT_EQ (dialogs.GetShown().back().text, SequencerDialog::kValueForAllRefused);
        PARAM_VALUE stored;
        ASSERT_TRUE (panels.effects.FindParameter (2, SequencerDialog::kValueAllParam, 0, stored));
        EXPECT_FLOAT_EQ (stored.floatValue, 0.25f);
        EXPECT_EQ (readout->GetText(), "0.25") << "the box shows the value kept";
    }
    // Calls the parser directly for the accepted forms: both ends of the range, a missing leading
    // zero and surrounding spaces. Starting from -1 makes a parser that returns true without
    // writing a result fail, even for "0".
    for (const auto& [typed, value] : { std::pair { "0", 0.0f }, std::pair { "1", 1.0f }, std::pair { ".5", 0.5f }, std::pair { " 0.75 ", 0.75f } })
    {
        float parsed = -1.0f;
        EXPECT_TRUE (SequencerDialog::ParseValueForAll (typed, parsed)) << typed;
        EXPECT_FLOAT_EQ (parsed, value) << typed;
    }
    dialog->FindControl (SequencerDialog::kSetAllParam)->SendParamChange (PCC_VALUE, true, 0);
    ASSERT_TRUE (WaitFor ([this] {
        dialog->ProcessReplies();
        return panels.Received (9).size() >= 32u;
    }));
    for (const auto& set : panels.Received (9))
        EXPECT_FLOAT_EQ (PanelRig::FloatOf (set), 0.25f);
}

TEST_F (SequencerOnEmulator, ThePollSkipsTheEditorsOwnParameters)
{
    panels.config.m_pollIntervals[2] = 100;
    Open();
    panels.rig.Advance (101);
    dialog->PeriodicUpdate();
    ASSERT_TRUE (WaitFor ([this] { return ! panels.Received (26).empty(); }));
    Settle();
    std::set<int> asked;
    for (const auto& m : panels.Received (26))
        asked.insert (m.paramId);
    // 38 and 69 are the first and last stage, so the poll spans the whole row, and 36 stands for
    // the other device parameters.
    EXPECT_TRUE (asked.count (38) == 1 && asked.count (69) == 1 && asked.count (36) == 1);
    // The mask gives the 14-bit form of an id, so 0xFFF8 is looked up as 0x3FF8. The counter is an
    // int because a 16-bit one would wrap from 0xFFFF to 0 and the loop would not end.
    for (int p = 0xFFF8; p <= 0xFFFF; ++p)
        EXPECT_EQ (asked.count (p & 0x3FFF), 0u) << "issue 72: never answered, asked for ever";
}

TEST_F (SequencerOnEmulator, TheContextMenuOffersPerformanceControlsAndTheModifier)
{
    Open();
    ScriptedPopupMenus menus;
    auto* stage5 = dialog->FindControl (42);
    ASSERT_NE (stage5, nullptr);
    const auto items = ScriptedPopupMenus::ItemsOf (dialog->BuildContextMenu (*stage5));
    juce::StringArray texts;
    for (const auto& i : items)
        texts.add (i.text);
    EXPECT_TRUE (texts.contains ("Add Performance Controls: Per-Preset")) << texts.joinIntoString ("|");
    EXPECT_TRUE (texts.contains ("Add Performance Controls: Global"));
    // The modifier entry is recognised by its id, -1, and must be last. The same id is what the
    // scripted menu picks further down.
    ASSERT_EQ (items.back().itemId, -1);
    EXPECT_EQ (items.back().text, "Edit Modifier...");
    EXPECT_EQ (items.back().isEnabled, stage5->IsModifiable());

    auto* grid = dialog->FindControl (SequencerDialog::kGridParam);
    // The grid is no device parameter, so its menu keeps the modifier entry but greys it out.
    EXPECT_FALSE (ScriptedPopupMenus::ItemsOf (dialog->BuildContextMenu (*grid)).back().isEnabled);

    EXPECT_EQ (dialog->ModifierTitle (42), "Edit Modifier: Control - Sequencer 5");
    ASSERT_TRUE (stage5->IsModifiable());
    // The choice is queued before the menu opens. BuildContextMenu above only built menus without
    // showing them, so the count at the end is 1.
    menus.Choose (-1);
    stage5->SendParamChange (PCC_CONTEXT_MENU, true, 0);
    EXPECT_TRUE (DispatchUntil ([this] { return modifier->isVisible(); }, 5000));
    EXPECT_EQ (menus.Count(), 1);
}

TEST_F (SequencerOnEmulator, ClosingKeepsTheUndoHistory)
{
    Open();
    ReadValues();
    auto* stage = Stage (4);
    ASSERT_NE (stage, nullptr);
    PARAM_SET set = Set (2, 42, 82, 0.25f);
    dialog->SetParamValue (set, false, &dialog->GetUndoManager());
    Settle();
    EXPECT_FLOAT_EQ (panels.EmulatorValue (2, 42), 0.25f);
    dialog->CloseDialog();
    EXPECT_FALSE (dialog->isVisible());
    EXPECT_TRUE (dialog->GetControls().empty());
    // The controls are rebuilt here, while the undo history belongs to the dialog and outlives
    // them. The undo must still reach the device through the new page.
    Open();
    ASSERT_TRUE (dialog->GetUndoManager().canUndo());
    dialog->GetUndoManager().undo();
    Settle();
    EXPECT_NE (panels.EmulatorValue (2, 42), 0.25f);
}

TEST_F (SequencerOnEmulator, PaintsItsDialogOverAShade)
{
    Open();
    const auto image = lfrender::Render (*dialog);
    // The point (5, 5) lies outside the dialog's box, where half-transparent black is painted;
    // (600, 650) lies inside it, on the opaque background.
    EXPECT_TRUE (lfrender::Near (image.getPixelAt (5, 5), juce::Colour (0x7f000000), 3));
    EXPECT_TRUE (lfrender::Near (image.getPixelAt (600, 650), juce::Colour (0xff191919)));
    lfrender::KeepForALook (image, "SequencerPainted.png");
}

TEST_F (SequencerOnEmulator, StepsAndResetsOfAStageGoToTheDevice)
{
    Open();
    auto* stage5 = dialog->FindControl (42);
    ASSERT_NE (stage5, nullptr);
    // Each change code has its own action number, and these do not follow the table's order: a
    // large step up is 12, a small step down is 11.
    const struct { PARAM_CHANGE_CODE code; int action; } cases[] = {
        { PCC_STEP_UP_SMALL, 10 }, { PCC_STEP_UP_LARGE, 12 }, { PCC_STEP_DOWN_SMALL, 11 },
        { PCC_STEP_DOWN_LARGE, 13 }, { PCC_RESET, 15 },
    };
    for (const auto& c : cases)
    {
        stage5->SendParamChange (c.code, true, 0);
        ASSERT_TRUE (WaitFor ([&] {
            dialog->ProcessReplies();
            return ! panels.Received (c.action).empty();
        })) << c.action;
        EXPECT_EQ (panels.Received (c.action).back().effectId, 2);
        EXPECT_EQ (panels.Received (c.action).back().paramId, 42);
        Settle();
    }
    // The editor's own parameters never reach the device, whatever the code.
    dialog->FindControl (SequencerDialog::kSetAllParam)->SendParamChange (PCC_RESET, true, 0);
    Settle();
    // The loop above already caused a reset of stage 5, so the list is not empty here. The ids
    // show that Set All added nothing to it.
    for (const auto& m : panels.Received (15))
        EXPECT_EQ (m.paramId, 42);
}

TEST_F (SequencerOnEmulator, EscapeGoesToAnOpenValueEditorFirst)
{
    if (! lfrender::HasDisplay())
        GTEST_SKIP() << "the value editor takes the keyboard focus, which needs a display";
    gestures::OnScreen shown (*dialog);
    Open();
    auto* readout = dynamic_cast<VortaneReadout*> (GetControlComponent (dialog->FindControl (SequencerDialog::kValueAllParam)));
    ASSERT_NE (readout, nullptr);
    readout->ShowEditor();
    ASSERT_TRUE (dialog->FindControl (SequencerDialog::kValueAllParam)->IsTextEditing());
    // Returning true means the key was used, but the dialog leaves it to the open editor and stays
    // up. Once the editor is closed, the same key closes the dialog.
    EXPECT_TRUE (dialog->keyPressed (juce::KeyPress (juce::KeyPress::escapeKey)));
    EXPECT_TRUE (dialog->isVisible());

    dialog->FindControl (SequencerDialog::kValueAllParam)->CancelTextEdit();
    EXPECT_TRUE (dialog->keyPressed (juce::KeyPress (juce::KeyPress::escapeKey)));
    EXPECT_FALSE (dialog->isVisible());
    EXPECT_TRUE (dialog->GetControls().empty());
    EXPECT_FALSE (dialog->keyPressed (juce::KeyPress ('a')));
}

TEST_F (SequencerOnEmulator, EachMouseUpEndsAnUndoStep)
{
    Open();
    ReadValues();
    auto& history = dialog->GetUndoManager();
    history.clearUndoHistory();
    // Two quick changes of one stage merge into one step; a mouse-up between them parts them.
    dialog->SetParamValue (Set (2, 42, 82, 0.25f), true, &history);
    // There is no Settle between these two changes, so they stay close enough together to merge.
    dialog->SetParamValue (Set (2, 42, 82, 0.30f), true, &history);
    Settle();
    dialog->mouseUp (mouse::At (*GetControlComponent (dialog->FindControl (42)), 5.0f, 5.0f));
    dialog->SetParamValue (Set (2, 42, 82, 0.35f), true, &history);
    Settle();
    int steps = 0;
    while (history.canUndo() && steps < 10)
    {
        history.undo();
        ++steps;
    }
    // The first undo takes 0.35 back to 0.30, the second takes the merged pair back to the value
    // before both.
    EXPECT_EQ (steps, 2);
}
