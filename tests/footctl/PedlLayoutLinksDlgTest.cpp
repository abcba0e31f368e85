/*
 * Runs the layout links dialog against an emulated device and checks which parameter its
 * drop-downs address, what they write and when they poll. A rig owns the device, the skin and the
 * dialog; ShowDialog takes a layout and a switch, both counted from zero, with layout -1 for the
 * per-preset switches, and binds the drop-downs. Choices and polls then travel to the emulator,
 * whose request log the tests read after pumping until nothing is pending. ShowDialog has to come
 * before a choice or a poll, as those go to the address bound last.
 */
#include "footctl/PedlLayoutLinksDlg.h"

#include "editor/controls/Vort3DropDownCtrl.h"
#include "widgets/VEXLLabelComponent.h"

#include "support/BlockEditorParts.h"
#include "support/MouseEvents.h"
#include "support/PanelRig.h"
#include "support/PedlDialogRig.h"

#include <gtest/gtest.h>

namespace
{
using D = PedlLayoutLinksDlg;
/** As the user's choice: selected, then the change told at once. */
void Choose (Vort3DropDownCtrl& dropDown, int index)
{
    dropDown.SetChangeSynchronous (true);
    dropDown.SetSelectedIndex (index, true);
}

const juce::String kNoViews = "Please install Vortane III firmware 12.06 or greater for Layout Link View support.";

/** The dialog over the built-in skin and the emulated device; the test says whether the
    firmware has view links. */
struct LinksRig
{
    LinksRig()
    {
        rig.config.UpdatePollIntervals();
        D::SERVICES services;
        services.skin = &parts.skin;
        services.comm = rig.Services();
        // Reads views through the captured this at the time of the call, so a test can flip it and
        // call ShowDialog again to get the other state. The rig must stay where it was built.
        services.supportsViews = [this] (juce::String& reason) {
            reason = views ? juce::String() : kNoViews;
            return views;
        };
        dialog = std::make_unique<D> (services);
        dialog->setVisible (false);
    }

    ~LinksRig()
    {
        dialog->CloseDialog();
        dialog.reset();
    }

    Vort3DropDownCtrl& At (int index) { return *dialog->GetDropDown (index); }

    bool Pump (const std::function<bool()>& condition) { return PumpDialog (*dialog, condition); }

    PanelRig rig;
    // Built from members of rig, so it has to be declared after it; dialog follows because its
    // services point at the skin in here.
    BlockEditorParts parts { rig.effects, rig.config };
    bool views = true;
    std::unique_ptr<D> dialog;
};
} // namespace

TEST (PedlLayoutLinksDlg, BindsALayoutSwitchOrAPerPresetSwitch)
{
    LinksRig r;
    for (int i = 0; i < D::kDropDowns; ++i)
        ASSERT_NE (r.dialog->GetDropDown (i), nullptr) << i;
    EXPECT_EQ (r.dialog->GetPanel(), juce::Rectangle<int> (353, 259, 575, 415));

    struct Case
    {
        int layout, sw;
        int index;
        uint16_t block, param;
    };
    // Parameters advance by switch, then layout, then link: 12 switches and 9 layouts make 108 a
    // link. Tap link 1 starts at 4730, so layout 1 and switch 4 give 4730 + 12 + 4 = 4746, and
    // hold lies 4 x 108 = 432 higher, at 5178. Per-preset switches take 24 a link: from tap link 1
    // at 1095, hold link 4 is 1095 + 4 x 24 + 3 x 24 = 1263.
    const Case cases[] = {
        { 1, 4, D::TapLayout (1), 199, 4746 }, { 1, 4, D::HoldLayout (1), 199, 5178 },
        { 1, 4, D::TapView (1), 199, 5669 },   { 1, 4, D::HoldView (1), 199, 6101 },
        { -1, 2, D::TapLayout (1), 200, 1095 }, { -1, 2, D::HoldLayout (4), 200, 1263 },
        { -1, 2, D::TapView (2), 200, 1359 },   { -1, 2, D::HoldView (1), 200, 1431 },
    };
    for (const auto& c : cases)
    {
        r.dialog->ShowDialog (0x10, c.layout, c.sw);
        EXPECT_EQ (r.At (c.index).GetEffectId(), c.block) << c.param;
        EXPECT_EQ (r.At (c.index).GetParamId(), c.param);
        EXPECT_TRUE (r.At (c.index).isEnabled());
    }
    r.dialog->ShowDialog (0x10, 1, 4);
    EXPECT_EQ (r.dialog->GetTitle()->getText(), "Layout Links : Layout 2 Switch 5");
    r.dialog->ShowDialog (0x10, -1, 2);
    EXPECT_EQ (r.dialog->GetTitle()->getText(), "Layout Links : Per-Preset Switch 3");
}

TEST (PedlLayoutLinksDlg, ASwitchOutOfRangeUnbindsInsteadOfKeepingTheLastBinding)
{
    // Issue 67: the address map refuses it, so no drop-down may write another switch.
    LinksRig r;
    r.dialog->ShowDialog (0x10, 1, 4);
    // The first index past each range: layouts run 0 to 8, layout switches 0 to 11, per-preset
    // switches 0 to 23. The valid binding made just before is what would show if the unbinding
    // were skipped.
    for (const auto& [layout, sw] : { std::pair { 9, 0 }, std::pair { 0, 12 }, std::pair { -1, 24 } })
    {
        r.dialog->ShowDialog (0x10, layout, sw);
        for (int i = 0; i < D::kDropDowns; ++i)
        {
            EXPECT_EQ (r.At (i).GetParamId(), D::kUnbound) << layout << "/" << sw << " " << i;
            EXPECT_FALSE (r.At (i).isEnabled());
        }
    }
}

TEST (PedlLayoutLinksDlg, ViewsNeedTheirFirmware)
{
    LinksRig r;
    r.views = false;
    r.dialog->ShowDialog (0x10, 0, 0);
    for (int k = 1; k <= D::kLinks; ++k)
        for (const int index : { D::TapView (k), D::HoldView (k) })
        {
            EXPECT_FALSE (r.At (index).isEnabled());
            EXPECT_EQ (r.At (index).GetParamId(), D::kUnbound);
            EXPECT_EQ (r.At (index).GetEffectId(), 0);
            EXPECT_EQ (r.At (index).getTooltip(), kNoViews);
        }
    EXPECT_TRUE (r.At (D::TapLayout (1)).isEnabled());

    r.views = true;
    r.dialog->ShowDialog (0x10, 0, 0);
    EXPECT_TRUE (r.At (D::TapView (1)).isEnabled());
    EXPECT_EQ (r.At (D::TapView (1)).getTooltip(), "Click to show menu.");
    EXPECT_EQ (r.At (D::TapView (1)).GetParamId(), 5545 + 108);
}

TEST (PedlLayoutLinksDlg, ItemsWriteTheirIds)
{
    LinksRig r;
    r.dialog->ShowDialog (0x10, 1, 4);
    auto& layout = r.At (D::TapLayout (1));
    auto& view = r.At (D::TapView (2));
    ASSERT_EQ (layout.GetItemCount(), 10);
    EXPECT_EQ (layout.GetItem (0)->text, "--");
    EXPECT_EQ (layout.GetItem (9)->text, "Layout 9");
    ASSERT_EQ (view.GetItemCount(), 2);
    EXPECT_EQ (view.GetItem (1)->text, "View 2");

    struct Step
    {
        Vort3DropDownCtrl& dropDown;
        int index;
        uint16_t param;
        float value;
    };
    // A layout's value equals its index because "--" takes index 0. The view list has no such
    // entry, so index 1 writes 2.
    const Step steps[] = { { layout, 9, 4746, 9.0f }, { layout, 0, 4746, 0.0f }, { view, 1, 5669 + 108, 2.0f } };
    size_t n = 0;
    for (const auto& step : steps)
    {
        Choose (step.dropDown, step.index);
        // n counts the sets already checked, so the wait ends on a new one and the line below
        // reads that one, not an earlier step's.
        ASSERT_TRUE (r.Pump ([&] { return r.rig.Received (9).size() > n && r.dialog->GetNumPending() == 0; }));
        const auto set = r.rig.Received (9)[n++];
        EXPECT_EQ (set.effectId, 199);
        EXPECT_EQ (set.paramId, step.param);
        EXPECT_EQ (PanelRig::FloatOf (set), step.value) << step.param;
    }
}

TEST (PedlLayoutLinksDlg, PollsEveryBoundDropDownAndAsksAnUnansweredOneAgainAfterItsTimeOut)
{
    LinksRig r;
    r.rig.rig.emulator.WithState ([] (VORT3_EMULATOR_STATE& s) { s.params[{ 199, 4746 }].value = 3.0f; });
    r.dialog->ShowDialog (0x10, 1, 4);
    const auto asked = [&] (int param) {
        int n = 0;
        for (const auto& m : r.rig.Received (27))
            n += m.effectId == 199 && m.paramId == param ? 1 : 0;
        return n;
    };
    const auto pass = [&] {
        r.dialog->PeriodicUpdate();
        ASSERT_TRUE (r.Pump ([&] { return r.dialog->GetNumPending() == 0; }));
    };
    pass();
    EXPECT_EQ (asked (4746), 1);
    EXPECT_EQ (asked (6101), 1);
    EXPECT_EQ (r.At (D::TapLayout (1)).GetCurrentItemId(), 3);

    // Still pending (marked so by hand) and not yet timed out: not asked; after 3000 ms: asked.
    r.At (D::TapLayout (1)).GetValueRequest().MarkSent();
    // 200 ms lies within the time-out; the 3001 ms added later make 3201. The drop-down at 6101
    // has had its answer, so it is asked in this pass as well.
    r.rig.rig.Advance (200);
    pass();
    EXPECT_EQ (asked (4746), 1);
    EXPECT_EQ (asked (6101), 2);
    r.rig.rig.Advance (3001);
    pass();
    EXPECT_EQ (asked (4746), 2);
}

TEST (PedlLayoutLinksDlg, ClosesOnEscapeOrAPressOutsideOnly)
{
    LinksRig r;
    r.dialog->ShowDialog (0x10, 0, 0);
    // The panel spans x 353 to 928 and y 259 to 674, so 400, 300 is inside it and 100, 100 is
    // outside.
    mouse::Press (*r.dialog, 400, 300);
    EXPECT_TRUE (r.dialog->isVisible());
    mouse::Press (*r.dialog, 100, 100);
    EXPECT_FALSE (r.dialog->isVisible());
    r.dialog->ShowDialog (0x10, 0, 0);
    EXPECT_TRUE (r.dialog->keyPressed (juce::KeyPress (juce::KeyPress::escapeKey)));
    EXPECT_FALSE (r.dialog->isVisible());
    EXPECT_EQ (r.At (D::TapLayout (1)).GetParamId(), 4622 + 108);   // bindings stay
}
