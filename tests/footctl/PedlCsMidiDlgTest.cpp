/*
 * Drives the dialog against an emulated device and checks which parameter each control is bound
 * to, what the device is sent and how its replies change the controls. Each test builds its own
 * rig and shows the dialog. It then either hands in a reply directly, which takes effect at once,
 * or acts on a control and pumps until the device has the request and nothing is pending. The
 * bound switch counts from 0 and moves with replies for parameter 6985, not with the user's
 * choice. Expected numbers are a base for switch 0 plus the switch, or plus 4 per switch and the
 * command.
 */
#include "footctl/PedlCsMidiDlg.h"

#include "editor/controls/Vort3DropDownCtrl.h"
#include "widgets/VEXLPaintedButton.h"

#include "support/BlockEditorParts.h"
#include "support/PanelRig.h"
#include "support/PedlDialogRig.h"
#include "support/ScriptedDialogs.h"

#include <gtest/gtest.h>

namespace
{
using D = PedlCsMidiDlg;

/** The dialog over the built-in skin and controls, the emulated device behind it. */
struct CsMidiRig
{
    CsMidiRig()
    {
        rig.config.UpdatePollIntervals();
        dialog = std::make_unique<D> (D::SERVICES { &parts.skin, parts.controls.get(), rig.Services() });
        dialog->setVisible (false);
    }

    // Closes and destroys the dialog while the skin, the controls and the services it was given
    // still exist.
    ~CsMidiRig()
    {
        dialog->CloseDialog();
        dialog.reset();
    }

    // Calls the dialog's reply handler directly, without the emulator, so a test can check the
    // result on the next line without pumping. The reply is for effect 1.
    void Reply (uint16_t param, int value)
    {
        PARAM_VALUE v;
        v.effectId = 1;
        v.paramId = param;
        v.intValue = value;
        dialog->OnParamValueEx (v);
    }

    bool Pump (const std::function<bool()>& condition) { return PumpDialog (*dialog, condition); }

    // The order of these members matters: parts is built from rig's members and the dialog from
    // both, so the dialog comes last.
    PanelRig rig;
    BlockEditorParts parts { rig.effects, rig.config };
    std::unique_ptr<D> dialog;
};
} // namespace

TEST (PedlCsMidiDlg, OpensOnTheSwitchTheDeviceShows)
{
    CsMidiRig r;
    ASSERT_NE (r.dialog->GetSelector(), nullptr);
    ASSERT_NE (r.dialog->GetCell (3, D::OFF_VALUE), nullptr);
    EXPECT_EQ (r.dialog->GetPanel(), juce::Rectangle<int> (365, 316, 550, 300));
    // The device holds 2 before the dialog asks, so a binding left at switch 0 cannot pass.
    r.rig.rig.emulator.WithState ([] (VORT3_EMULATOR_STATE& s) { s.params[{ 1, 6985 }].value = 2.0f; });
    r.dialog->ShowDialog (0x10);
    r.dialog->PeriodicUpdate();
    ASSERT_TRUE (r.Pump ([&] { return r.dialog->GetBoundSwitch() == 2; }));
    EXPECT_EQ (r.dialog->GetEnable()->GetParamId(), 6981);
    for (int c = 0; c < D::kCommands; ++c)
    {
        // Four commands a switch: switch 2 starts at 6986 + 2 * 4 = 6994, and the OFF values at
        // 7082 + 8. The enable has one parameter a switch: 6979 + 2 = 6981.
        EXPECT_EQ (r.dialog->GetCell (c, D::TYPE)->GetParamId(), 6994 + c);
        EXPECT_EQ (r.dialog->GetCell (c, D::OFF_VALUE)->GetParamId(), 7082 + 8 + c);
    }
    EXPECT_EQ (r.dialog->GetSelector()->GetParamId(), 6985);
}

TEST (PedlCsMidiDlg, TheTypeEnablesItsRow)
{
    CsMidiRig r;
    r.dialog->ShowDialog (0x10);
    struct Case
    {
        int type;
        bool channel, number, on, off;
    };
    // Type 0 comes first and greys out the whole row, so the later cases must enable cells again,
    // not just find them enabled.
    const Case cases[] = { { 0, false, false, false, false }, { 2, true, false, true, true }, { 1, true, true, true, true } };
    for (const auto& c : cases)
    {
        r.Reply (6986 + 1, c.type);   // CS1, command 2
        EXPECT_EQ (r.dialog->GetCell (1, D::CHANNEL)->isEnabled(), c.channel) << c.type;
        EXPECT_EQ (r.dialog->GetCell (1, D::NUMBER)->isEnabled(), c.number) << c.type;
        EXPECT_EQ (r.dialog->GetCell (1, D::ON_VALUE)->isEnabled(), c.on) << c.type;
        EXPECT_EQ (r.dialog->GetCell (1, D::OFF_VALUE)->isEnabled(), c.off) << c.type;
        EXPECT_TRUE (r.dialog->GetCell (0, D::NUMBER)->isEnabled()) << "another row";
    }
}

TEST (PedlCsMidiDlg, SelectorRepliesRebindOnlyOnChange)
{
    CsMidiRig r;
    r.dialog->ShowDialog (0x10);
    r.Reply (6985, 3);
    EXPECT_EQ (r.dialog->GetBoundSwitch(), 3);
    r.dialog->GetEnable()->SetParamId (1234);   // a marker: a rebind would overwrite it
    r.Reply (6985, 3);
    EXPECT_EQ (r.dialog->GetEnable()->GetParamId(), 1234);
    r.Reply (6985, 7);                           // above CS6: shown, bindings kept
    EXPECT_EQ (r.dialog->GetBoundSwitch(), 3);
    EXPECT_EQ (r.dialog->GetEnable()->GetParamId(), 1234);
    // A valid new switch overwrites the marker: 6979 + 4 = 6983.
    r.Reply (6985, 4);
    EXPECT_EQ (r.dialog->GetEnable()->GetParamId(), 6983);
}

TEST (PedlCsMidiDlg, ChoosingASwitchWritesOnlyTheSelector)
{
    CsMidiRig r;
    r.dialog->ShowDialog (0x10);
    auto* selector = r.dialog->GetSelector();
    // The test catalogue has no value list for it: the device's CS1-CS6 by hand.
    selector->SetItems (nullptr, {}, { "CS1", "CS2", "CS3", "CS4", "CS5", "CS6" }, { 0, 1, 2, 3, 4, 5 }, {}, 0);
    selector->SetChangeSynchronous (true);
    selector->SetSelectedIndex (3, true);
    // Waiting for nothing pending as well lets a surplus set arrive and be counted below.
    ASSERT_TRUE (r.Pump ([&] { return ! r.rig.Received (9).empty() && r.dialog->GetNumPending() == 0; }));
    const auto sets = r.rig.Received (9);
    ASSERT_EQ (sets.size(), 1u);
    EXPECT_EQ (sets[0].paramId, 6985);
    EXPECT_EQ (r.dialog->GetBoundSwitch(), 0) << "bindings follow the reply, not the choice";
}

TEST (PedlCsMidiDlg, ResetAsksForTheBoundSwitchAndResetsEnableAndEveryCell)
{
    CsMidiRig r;
    ScriptedDialogs dialogs;
    r.dialog->ShowDialog (0x10);
    r.Reply (6985, 2);
    r.Reply (6985, 6);   // shown, but CS3 stays bound (issue 67: the question names CS3)

    // The answer is queued before the click because the question is asked inside SendParamChange.
    dialogs.AnswerNext (false);
    r.dialog->GetResetButton()->SendParamChange (PCC_TOGGLE, true, 0);
    ASSERT_EQ (dialogs.GetShown().size(), 1u);
    EXPECT_EQ (dialogs.GetShown()[0].text, "Reset all the commands for CS3 External MIDI?");

    dialogs.AnswerNext (true);
    r.dialog->GetResetButton()->SendParamChange (PCC_TOGGLE, true, 0);
    // The enable plus 4 commands of 5 cells makes 21. The exact count below also shows that the
    // declined question sent no reset.
    ASSERT_TRUE (r.Pump ([&] { return r.rig.Received (15).size() >= 21 && r.dialog->GetNumPending() == 0; }));
    const auto resets = r.rig.Received (15);
    ASSERT_EQ (resets.size(), 21u);
    EXPECT_EQ (resets[0].paramId, 6981);
    EXPECT_EQ (resets[1].paramId, 6986 + 8);        // command 1 TYPE
    EXPECT_EQ (resets[20].paramId, 7082 + 8 + 3);   // command 4 OFF VALUE
}

TEST (PedlCsMidiDlg, OffValuesAndTypedNumbers)
{
    CsMidiRig r;
    r.dialog->ShowDialog (0x10);
    auto* on = r.dialog->GetCell (0, D::ON_VALUE);
    // 7058 is the ON value of switch 0, command 1. 128 is one above the highest MIDI value and
    // stands for "off", shown as "--".
    r.Reply (7058, 128);
    EXPECT_EQ (on->GetNumericText(), "--");
    r.Reply (7058, 127);
    EXPECT_EQ (on->GetSelectedItemId(), 127);

    // "--" typed sends -1; a number above 127 is not sent (issue 67).
    auto* off = r.dialog->GetCell (0, D::OFF_VALUE);
    off->SelectItemByText ("--", false);
    off->SendParamChange (PCC_VALUE, true, 0);
    auto* number = r.dialog->GetCell (0, D::NUMBER);
    number->SelectItemById (200, false);
    number->SendParamChange (PCC_VALUE, true, 0);
    // Both controls have sent by now, so a single set for 7082 shows that the number 200 was
    // dropped.
    ASSERT_TRUE (r.Pump ([&] { return ! r.rig.Received (9).empty() && r.dialog->GetNumPending() == 0; }));
    const auto sets = r.rig.Received (9);
    ASSERT_EQ (sets.size(), 1u);
    EXPECT_EQ (sets[0].paramId, 7082);
    EXPECT_EQ (PanelRig::FloatOf (sets[0]), -1.0f);
}
