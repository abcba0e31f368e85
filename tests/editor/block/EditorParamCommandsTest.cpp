/*
 * Drives EditorParamCommands through scripted menus and dialogs and checks which parameter the
 * ModifierDialog ends up editing. The fixture wires one dialog and one command object to the same
 * services, with the amp block as the edited one. A test builds a control, passes it to a command
 * and then reads the dialog's title, target or visibility. Opening is visible at once, but the
 * open state that the commands report follows the dialog's broadcasts, so the last test runs the
 * message loop before it looks.
 */
#include "editor/block/EditorParamCommands.h"

#include "editor/block/EffectEditorCommands.h"

#include "editor/block/GlobalScaleCommands.h"
#include "editor/block/ModifierDialog.h"
#include "skin/VEXLEffectParam_Impl.h"
#include "support/BlockEditorParts.h"
#include "support/DispatchUntil.h"
#include "support/PanelRig.h"
#include "support/ScriptedDialogs.h"
#include "support/ScriptedPopupMenus.h"
#include "support/TempFolder.h"
#include "widgets/VEXLLabelComponent.h"

#include <gtest/gtest.h>

namespace
{
// A parameter control with no widget behind it. Click-to-edit starts out equal to the modifiable
// flag, so a test that needs the two to differ must call SetClickToEdit afterwards.
struct Param final : VEXLEffectParam_Impl
{
    Param (uint16_t block, uint16_t param, bool modifiable, const juce::String& name = {})
    {
        SetEffectId (block);
        SetParamId (param);
        SetModifiable (modifiable);
        SetClickToEdit (modifiable);
        SetName (name);
    }
    void GetDisplayText (juce::String& out) override { out = text; }
    void NameChanged() override {}
    juce::String text;
};

// Replaces JUCE's global modifier state for one scope and puts the former value back on
// destruction, so a test does not leak a held shift into the next. Passing false matters too: it
// clears the modifiers instead of trusting the current state.
struct ShiftHeld
{
    explicit ShiftHeld (bool held)
        : m_before (juce::ModifierKeys::currentModifiers)
    {
        juce::ModifierKeys::currentModifiers = held ? juce::ModifierKeys (juce::ModifierKeys::shiftModifier) : juce::ModifierKeys();
    }
    ~ShiftHeld() { juce::ModifierKeys::currentModifiers = m_before; }
    juce::ModifierKeys m_before;
};

class ParamCommands : public ::testing::Test
{
protected:
    ParamCommands()
    {
        dialog = std::make_unique<ModifierDialog> (parts.services, panels.Services());
        commands.SetModifierDialog (dialog.get());
        // Controls with effect id 0 are taken to belong to this block: in the tests, Param (0, 1,
        // ...) gives the target kAmp and a title starting with "Amp 1".
        commands.SetEditedBlock (kAmp);
    }
    // Destroys the dialog while commands still exists. Member order alone would do the reverse,
    // because commands is declared last and so is destroyed first.
    ~ParamCommands() override { dialog.reset(); }

    /** A modifier block's source and target, as the catalogue holds them. */
    void StoreModifier (uint16_t modifier, int source, int targetBlock, int targetParam)
    {
        // A modifier is stored as three ordinary parameter values: id 0 holds the source, 8 the
        // target block and 9 the target parameter. StoreModifier (5, 4, kAmp, 1) thus writes 0=4,
        // 8=kAmp and 9=1 under effect id 5.
        for (auto [param, value] : { std::pair<uint16_t, int> { 0, source }, { 8, targetBlock }, { 9, targetParam } })
        {
            PARAM_VALUE v;
            v.effectId = modifier;
            v.paramId = param;
            v.intValue = value;
            panels.effects.StoreParamValue (0, v);
        }
    }

    ScriptedDialogs dialogs;
    ScriptedPopupMenus menus;
    PanelRig panels;
    BlockEditorParts parts { panels.effects, panels.config };
    std::unique_ptr<ModifierDialog> dialog;
    EditorParamCommands commands { parts.services };
};
} // namespace

TEST_F (ParamCommands, WithoutShiftAModifiableParameterOpensTheDialogAnotherNothing)
{
    ShiftHeld noShift (false);
    Param fixed (0, 2, false, "Bass");
    // The dialog starts hidden, so the fixed parameter has to go first; after the modifiable one
    // has opened it, the hidden check would prove nothing.
    commands.ShowParamMenu (fixed);
    EXPECT_FALSE (dialog->isVisible());
    EXPECT_EQ (menus.Count(), 0);

    Param gain (0, 1, true, "Gain");
    commands.ShowParamMenu (gain);
    ASSERT_TRUE (dialog->isVisible());
    EXPECT_EQ (dialog->GetTitleLabel()->getText(), "Edit Modifier: Amp 1 - Gain");
    EXPECT_EQ (dialog->GetTargetBlock(), kAmp);
    EXPECT_EQ (dialog->GetTargetParam(), 1);
}

TEST_F (ParamCommands, NameLineBreaksBecomeSpacesAndAModifierRequestNeedsClickToEdit)
{
    // This control names its block by its real id instead of 0 and gets the same "Amp 1" in the
    // title.
    Param control (kAmp, 1, true, "Input\nGain");
    control.SetClickToEdit (false);
    commands.OnModifierRequest (control);
    EXPECT_FALSE (dialog->isVisible());
    control.SetClickToEdit (true);
    commands.OnModifierRequest (control);
    EXPECT_EQ (dialog->GetTitleLabel()->getText(), "Edit Modifier: Amp 1 - Input Gain");
}

TEST_F (ParamCommands, WithShiftTheMenuOffersTheBatchAndTheModifier)
{
    ShiftHeld shift (true);
    Param gain (0, 1, true, "Gain");
    // The choice is queued before the menu opens, since ShowParamMenu has already acted on it when
    // it returns. Id 100 picks "Edit Modifier..." and, in the next test, 101 picks the batch
    // entry.
    menus.Choose (100);
    // Cleared so that the later check can see the menu command turn it on; the constructor had set
    // it, as gain is modifiable.
    gain.SetClickToEdit (false);
    commands.ShowParamMenu (gain);
    ASSERT_EQ (menus.Count(), 1);
    const auto& items = menus.Items (0);
    ASSERT_EQ (items.size(), 3u) << "one channel known: a single item";
    EXPECT_EQ (items[0].text, "Set In Multiple Presets...");
    EXPECT_EQ (items[2].text, "Edit Modifier...");
    EXPECT_TRUE (gain.IsClickToEdit()) << "Edit Modifier switches click-to-edit on";
    EXPECT_TRUE (dialog->isVisible());
}

// Issue 38: without a value in the catalogue, every chosen preset got 0.
TEST_F (ParamCommands, SetInMultiplePresetsWithoutAKnownValueSaysSoAndWritesNothing)
{
    ShiftHeld shift (true);
    Param bass (0, 2, false, "Bass");
    // No value is stored for this parameter beforehand, so the command stops at a message and no
    // batch setter is created.
    menus.Choose (101);
    commands.ShowParamMenu (bass);
    ASSERT_EQ (dialogs.GetShown().size(), 1u);
    EXPECT_EQ (dialogs.GetShown()[0].kind, "message");
    EXPECT_TRUE (dialogs.LastText().contains ("has not been read"));
    EXPECT_EQ (commands.GetBatchSetter(), nullptr);
}

TEST_F (ParamCommands, AModifierLabelOpensTheEditorOfItsTargetOnlyOnTheShownModifiersPage)
{
    const uint16_t modifier = 5;
    StoreModifier (modifier, 4, kAmp, 1);
    auto label = VEXLLabelComponent::CreateFromProperties (VEXLLabelComponent::PROPERTIES {});
    label->SetEffectId (modifier);
    label->SetParamId (0xFFFF);
    commands.OnModifierLabelClicked (*label, false);
    EXPECT_FALSE (dialog->isVisible()) << "another page is shown";
    // Carries the same ids as the label and is sent with the flag that allows opening, so its type
    // is the only thing left to refuse it.
    Param notLabel (modifier, 0xFFFF, false);
    commands.OnModifierLabelClicked (notLabel, true);
    EXPECT_FALSE (dialog->isVisible()) << "not a label";

    // The label only names modifier 5. The dialog's target comes from the stored values, 8=kAmp
    // and 9=1.
    commands.OnModifierLabelClicked (*label, true);
    ASSERT_TRUE (dialog->isVisible());
    EXPECT_EQ (dialog->GetTargetBlock(), kAmp);
    EXPECT_EQ (dialog->GetTargetParam(), 1);
    // Only the start is compared, because the test supplies no name for the target parameter.
    EXPECT_TRUE (dialog->GetTitleLabel()->getText().startsWith ("Edit Modifier: Amp 1")) << dialog->GetTitleLabel()->getText();
}

TEST_F (ParamCommands, TheEditorsNameClickOnTheControllersModifiersPageReachesTheModifier)
{
    const uint16_t modifier = 7;
    StoreModifier (modifier, 2, kAmp, 1);
    uint16_t edited = 2; // the Controllers block
    EffectEditorCommands editorCommands (parts.services, [&] { return edited; }, [] (const PARAM_SET&) {});
    // editorCommands has parameter commands of its own, separate from the fixture's, so the dialog
    // must be handed to these as well.
    editorCommands.Params().SetModifierDialog (dialog.get());
    auto label = VEXLLabelComponent::CreateFromProperties (VEXLLabelComponent::PROPERTIES {});
    label->SetEffectId (modifier);
    label->SetParamId (0xFFFF); // a name label is bound to no parameter

    // A click returns true on both pages, so the result does not tell whether the modifier was
    // reached; the dialog's visibility does.
    EXPECT_TRUE (editorCommands.OnControlChange (*label, PCC_CLICK, {}, "Page 1"));
    EXPECT_FALSE (dialog->isVisible());
    EXPECT_FALSE (editorCommands.OnControlChange (*label, PCC_CONTEXT_MENU, {}, "Modifiers")) << "no parameter, no menu";
    EXPECT_TRUE (editorCommands.OnControlChange (*label, PCC_CLICK, {}, "Modifiers"));
    ASSERT_TRUE (dialog->isVisible());
    EXPECT_EQ (dialog->GetTargetBlock(), kAmp);
}

TEST_F (ParamCommands, TheEditorFollowsTheModifierDialogsStateBroadcasts)
{
    EXPECT_FALSE (commands.IsModifierDialogOpen()) << "built, hidden";
    commands.ShowModifierEditor (kAmp, 1, "Gain");
    // The state arrives by broadcast, so the message loop has to run before the commands report
    // the dialog as open.
    ASSERT_TRUE (DispatchUntil ([&] { return commands.IsModifierDialogOpen(); }));
    dialog->Close();
    ASSERT_TRUE (DispatchUntil ([&] { return ! commands.IsModifierDialogOpen(); }));

    // Another dialog takes over: the first one's broadcasts no longer count.
    ModifierDialog other (parts.services, panels.Services());
    commands.SetModifierDialog (&other);
    // Both dialogs are now shown, so closing the second one leaves the first open. The answer must
    // then be false, which shows that only the current dialog is counted.
    dialog->ShowForParameter (0x10, kAmp, 1, "Edit Modifier");
    other.ShowForParameter (0x10, kAmp, 1, "Edit Modifier");
    ASSERT_TRUE (DispatchUntil ([&] { return commands.IsModifierDialogOpen(); }));
    other.Close();
    ASSERT_TRUE (DispatchUntil ([&] { return ! commands.IsModifierDialogOpen(); }));
    EXPECT_EQ (dialog->GetState(), ModifierDialog::kShown);
    // Gives late broadcasts from the first dialog time to arrive; checking at once could pass
    // before they are delivered.
    juce::MessageManager::getInstance()->runDispatchLoopUntil (20);
    EXPECT_FALSE (commands.IsModifierDialogOpen()) << "the dialog it left is still open, and does not count";
    // No dispatch runs before the next check, so the state has to be taken over in this call. It
    // also turns commands, which outlives this test body, away from the local dialog before that
    // is destroyed.
    commands.SetModifierDialog (dialog.get());
    EXPECT_TRUE (commands.IsModifierDialogOpen()) << "a dialog already open covers the editor at once";
    dialog->Close();
}
