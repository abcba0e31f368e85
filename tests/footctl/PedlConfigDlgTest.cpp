/*
 * Opens the configuration dialog against an emulated device and checks the page it builds, how it
 * closes, when it polls and what its controls send. ShowDialog builds a new set of controls for
 * the firmware version, and CloseDialog removes them, so a control found before closing must be
 * looked up again after reopening. PeriodicUpdate sends the polls that are due and takes replies,
 * while ProcessReplies only takes replies. What was sent is read back from the device's log by
 * message number.
 */
#include "footctl/PedlConfigDlg.h"

#include "core/Clock.h"
#include "editor/controls/Vort3DropDownCtrl.h"
#include "model/catalogue/VEXLEffectParam.h"
#include "widgets/VEXLDrawableButton.h"
#include "widgets/VEXLLabelComponent.h"
#include "widgets/VEXLRotaryKnob.h"

#include "support/DispatchUntil.h"
#include "support/MouseEvents.h"
#include "support/OffscreenRendering.h"
#include "support/PedlDialogRig.h"
#include "support/ScriptedPopupMenus.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>

namespace
{
using ConfigRig = PedlDialogRig<PedlConfigDlg>;

// The order counts, because the lists are compared item by item with the controls as built.
// Section labels are left out of them.
const std::vector<int> kRow1New { 5995, 66, 7498, 6113, 7499, 7115 };
const std::vector<int> kRow3 { 7107, 7108, 7109, 7110, 7111, 7112 };

std::vector<int> Join (std::initializer_list<std::vector<int>> parts)
{
    std::vector<int> out;
    for (const auto& p : parts)
        out.insert (out.end(), p.begin(), p.end());
    return out;
}
} // namespace

TEST (PedlConfigDlg, FramePlacesPanelTitleAndCloseFromTheSkin)
{
    ConfigRig r;
    EXPECT_EQ (r.dialog->getBounds(), juce::Rectangle<int> (0, 0, 1280, 932));
    // The panel is centred in the window: (1280 - 790) / 2 = 245 and (932 - 470) / 2 = 231.
    EXPECT_EQ (r.dialog->GetPanel(), juce::Rectangle<int> (245, 231, 790, 470));
    // The content lies one pixel inside the panel at the left, right and bottom. Its top, 231 +
    // 27, overlaps the last row of the 28 pixel title.
    EXPECT_EQ (r.dialog->GetContent(), juce::Rectangle<int> (246, 258, 788, 442));
    ASSERT_NE (r.dialog->GetCloseButton(), nullptr);
    EXPECT_EQ (r.dialog->GetCloseButton()->getPosition(), juce::Point<int> (1005, 237));
    ASSERT_NE (r.dialog->GetTitle(), nullptr);
    EXPECT_EQ (r.dialog->GetTitle()->getBounds(), juce::Rectangle<int> (245, 231, 790, 28));
    EXPECT_EQ (r.dialog->GetTitle()->getText(), "Pedl Edit: Config");
}

TEST (PedlConfigDlg, BuildsThePageTheFirmwareAdmits)
{
    const std::vector<int> row2Mid { 108, 109, 110, 111, 67, 8462 };
    const std::vector<int> row1Old { 66, 5995, 6113, 7115, 7498, 7499 };
    struct Case
    {
        uint32_t major, minor;
        std::vector<int> params;
    };
    // The versions come in pairs around the steps: 19.1 lacks 8460, and 16.5 also lacks 8462 and
    // has the old order of the first row. 20.0 shows that the major number decides before the
    // minor one, and 6.4 and 5.5 drop more of the first row.
    const Case cases[] = {
        { 19, 2, Join ({ kRow1New, { 108, 109, 110, 111, 8460, 67, 8462 }, kRow3 }) },
        { 20, 0, Join ({ kRow1New, { 108, 109, 110, 111, 8460, 67, 8462 }, kRow3 }) },
        { 19, 1, Join ({ kRow1New, row2Mid, kRow3 }) },
        { 16, 6, Join ({ kRow1New, row2Mid, kRow3 }) },
        { 16, 5, Join ({ row1Old, { 108, 109, 110, 111, 67 }, kRow3 }) },
        { 6, 4, Join ({ { 66, 5995, 6113, 7115, 7498 }, { 108, 109, 110, 111, 67 }, kRow3 }) },
        { 5, 5, Join ({ { 66, 5995, 6113 }, { 108, 109, 110, 111, 67 }, kRow3 }) },
        { 0x40 | 19, 2, Join ({ kRow1New, { 108, 109, 110, 111, 8460, 67, 8462 }, kRow3 }) }, // beta: by its number
    };
    ConfigRig r;
    for (const auto& c : cases)
    {
        // The dialog stays open from case to case, so each ShowDialog has to replace the controls
        // of the version before.
        r.SetFirmware (c.major, c.minor);
        r.dialog->ShowDialog();
        EXPECT_EQ (r.BuiltParams(), c.params) << c.major << "." << c.minor;
        // Issue 67: opening an open dialog rebuilds, it does not stack a second set.
        EXPECT_EQ (r.dialog->getNumChildComponents(), (int) r.dialog->GetControls().size() + 2);
        for (const auto& control : r.dialog->GetControls())
        {
            // 0xFFFF marks a section label, which has no parameter. The others must all address
            // block 1.
            if (control->GetParamId() != 0xFFFF)
            {
                EXPECT_EQ (control->GetEffectId(), 1) << control->GetParamId();
            }
        }
    }
}

TEST (PedlConfigDlg, ControlsSitBelowTheTitleInFocusOrder)
{
    ConfigRig r;
    r.dialog->ShowDialog();
    const auto& controls = r.dialog->GetControls();
    ASSERT_FALSE (controls.empty());
    auto* first = GetControlComponent (controls.front().get());
    ASSERT_NE (first, nullptr);
    // The first control sits 10 pixels in from the panel's left edge and 20 below the title, at
    // (255, 279).
    EXPECT_EQ (first->getPosition(), juce::Point<int> (245 + 10, 231 + 28 + 20));
    EXPECT_NE (dynamic_cast<Vort3DropDownCtrl*> (first), nullptr);
    int order = 1;
    // A control without a component is skipped and uses up no focus number, so the order has no
    // gaps.
    for (const auto& control : controls)
        if (auto* c = GetControlComponent (control.get()))
        {
            EXPECT_EQ (c->getExplicitFocusOrder(), order++);
            EXPECT_EQ (c->getParentComponent(), r.dialog.get());
        }
}

TEST (PedlConfigDlg, NoDeviceGivesVersionZeroAndTheOldestPage)
{
    // Without a device the version reads 0.0, which gives the same page as 5.5.
    ConfigRig r (0, 0, false);
    r.dialog->ShowDialog();
    EXPECT_EQ (r.dialog->GetDeviceInfo().major, 0u);
    EXPECT_EQ (r.BuiltParams(), Join ({ { 66, 5995, 6113 }, { 108, 109, 110, 111, 67 }, kRow3 }));
}

TEST (PedlConfigDlg, PressOutsideAndEscapeCloseButAPressInsideStays)
{
    ConfigRig r;
    r.dialog->ShowDialog();
    // The count marks this very control, so the 0 found after reopening proves that it was
    // replaced and not reused.
    r.dialog->GetControls().front()->GetValueRequest().replyCount = 99;
    mouse::Press (*r.dialog, 300, 300);
    EXPECT_TRUE (r.dialog->isVisible());
    // The panel covers x 245 to 1034 and y 231 to 700, so 1034 still counts as inside and 1035
    // below is the first column outside.
    mouse::Press (*r.dialog, 1034, 700);   // the panel's last pixel
    EXPECT_TRUE (r.dialog->isVisible());
    // A key the dialog has no use for is reported as not handled.
    EXPECT_FALSE (r.dialog->keyPressed (juce::KeyPress ('a')));
    mouse::Press (*r.dialog, 1035, 300);
    EXPECT_FALSE (r.dialog->isVisible());
    EXPECT_TRUE (r.dialog->GetControls().empty());

    r.dialog->ShowDialog();
    EXPECT_TRUE (r.dialog->isVisible());
    EXPECT_EQ (r.dialog->GetControls().front()->GetValueRequest().replyCount, 0) << "new controls";
    EXPECT_TRUE (r.dialog->keyPressed (juce::KeyPress (juce::KeyPress::escapeKey)));
    EXPECT_FALSE (r.dialog->isVisible());

    r.dialog->ShowDialog();
    r.dialog->buttonClicked (r.dialog->GetCloseButton());
    EXPECT_FALSE (r.dialog->isVisible());
}

TEST (PedlConfigDlg, PollsAtOnceAfterOpeningThenOnTheIntervalAndAcrossTheWrap)
{
    ConfigRig r;   // refresh rate 1: every 100 ms
    r.dialog->ShowDialog();
    // 0 stands for not polled since opening, so the first PeriodicUpdate polls without waiting for
    // the interval.
    EXPECT_EQ (r.dialog->GetLastRefresh(), 0u);
    const uint32_t opened = Clock::Get().Now();
    r.dialog->PeriodicUpdate();
    EXPECT_EQ (r.dialog->GetLastRefresh(), opened);
    ASSERT_TRUE (r.Pump ([&] { return r.dialog->GetNumPending() == 0; }));
    EXPECT_EQ (r.Asked (1, 5995), 1);
    for (const auto& m : r.rig.Received (26))
        EXPECT_NE (m.paramId, 0xFFFF) << "section labels are never polled";

    struct Step
    {
        uint32_t now, lastRefresh;
    };
    // The steps build on each other, since each one is measured from the refresh the steps before
    // it left. At exactly 100 ms nothing is sent, as the interval has to be exceeded. Across the
    // wrap the elapsed time is an unsigned difference: 0x50 - 0xFFFFFFF0 is 0x60, or 96 ms, while
    // comparing the two times directly would give the wrong order.
    const Step steps[] = {
        { opened + 100, opened },           // not past the interval
        { 0xFFFFFFF0u, 0xFFFFFFF0u },
        { 0x50u, 0xFFFFFFF0u },             // wrapped, 96 ms later
        { 0x100u, 0x100u },                 // wrapped, 272 ms later
    };
    for (const auto& step : steps)
    {
        r.rig.rig.clock->Set (step.now);
        r.dialog->PeriodicUpdate();
        EXPECT_EQ (r.dialog->GetLastRefresh(), step.lastRefresh) << step.now;
    }

    // Reopened, polling starts over.
    r.dialog->CloseDialog();
    r.dialog->ShowDialog();
    EXPECT_EQ (r.dialog->GetLastRefresh(), 0u);
}

TEST (PedlConfigDlg, IntervalZeroSendsNothingButRepliesStillLand)
{
    ConfigRig r;
    r.rig.config.ClearPollIntervals();
    r.dialog->ShowDialog();
    // A second is well past the usual 100 ms, so the silence comes from the cleared interval and
    // not from the time.
    r.rig.rig.Advance (1000);
    r.dialog->PeriodicUpdate();
    EXPECT_EQ (r.dialog->GetNumPending(), 0);
    EXPECT_EQ (r.dialog->GetLastRefresh(), 0u);
    EXPECT_EQ (r.Asked (1, 5995), 0);

    // A request made directly is sent even without an interval, and PeriodicUpdate still takes its
    // reply.
    r.dialog->RequestParamValue (1, 67);
    ASSERT_TRUE (r.Pump ([&] {
        r.dialog->PeriodicUpdate();
        return r.dialog->GetNumPending() == 0;
    }));
    EXPECT_FALSE (r.dialog->FindControl (67)->GetValueRequest().pending);
}

TEST (PedlConfigDlg, AChangeSendsItsSetToTheGlobalParameter)
{
    ConfigRig r;
    r.dialog->ShowDialog();
    auto* bankSize = r.dialog->FindControl (67);
    ASSERT_NE (dynamic_cast<VEXLRotaryKnob*> (GetControlComponent (bankSize)), nullptr);
    // The knob's step goes out as message 10 and the list's reset as message 15, so the two
    // changes can be told apart in the log.
    bankSize->SendParamChange (PCC_STEP_UP_SMALL, true, 0);
    auto* limits = r.dialog->FindControl (8462);
    ASSERT_NE (dynamic_cast<Vort3DropDownCtrl*> (GetControlComponent (limits)), nullptr);
    limits->SendParamChange (PCC_RESET, true, 0);
    ASSERT_TRUE (r.Pump ([&] { return r.rig.Received (10).size() == 1 && r.rig.Received (15).size() == 1; }));
    EXPECT_EQ (r.rig.Received (10).front().effectId, 1);
    EXPECT_EQ (r.rig.Received (10).front().paramId, 67);
    EXPECT_EQ (r.rig.Received (15).front().paramId, 8462);

    // Section labels send nothing.
    for (const auto& control : r.dialog->GetControls())
        if (control->GetParamId() == 0xFFFF)
        {
            control->SendParamChange (PCC_RESET, true, 0);
        }
    EXPECT_EQ (r.rig.Received (15).size(), 1u);
}

TEST (PedlConfigDlg, PaintsTheDimmedBackdropAndThePanel)
{
    ConfigRig r;
    r.dialog->ShowDialog();
    // Closing removes the controls, so none of them can cover the pixels tested below.
    r.dialog->CloseDialog();   // the frame alone
    r.dialog->setVisible (true);
    const auto image = lfrender::Render (*r.dialog);
    EXPECT_TRUE (lfrender::Near (image.getPixelAt (10, 10), juce::Colour (0x7f000000), 3));
    // The title strip covers y 231 to 258. The next probe, at y 259, is the first row below it and
    // the first column inside the border.
    EXPECT_TRUE (lfrender::Near (image.getPixelAt (250, 245), juce::Colour (0xff444444)));   // the title strip
    EXPECT_TRUE (lfrender::Near (image.getPixelAt (246, 259), juce::Colour (0xff191919)));   // square top corner
    EXPECT_TRUE (lfrender::Near (image.getPixelAt (640, 600), juce::Colour (0xff191919)));
    r.dialog->setVisible (false);
}

TEST (PedlConfigDlg, AnItemChosenFromADropDownIsSentNotTheItemItStillShows)
{
    ConfigRig r;
    r.dialog->ShowDialog();
    auto* list = dynamic_cast<Vort3DropDownCtrl*> (GetControlComponent (r.dialog->FindControl (7498)));
    ASSERT_NE (list, nullptr);
    // The items a connected device's definitions give, the first one shown.
    list->SetItems (nullptr, { "Normal", "Dual", "Wide" }, { "Normal", "Dual", "Wide" }, { 0, 1, 2 }, { 0, 0, 0 }, 0);
    const int shown = list->GetCurrentItemId();
    ASSERT_EQ (shown, 0);
    // It differs from the item shown, so sending the shown one by mistake would arrive as 0 and
    // not as 2.
    const int chosen = 2;
    ScriptedPopupMenus menus;
    // Menu results start at 1, as a JUCE menu returns 0 when it is dismissed. Item 2 is therefore
    // result 3.
    menus.Choose (chosen + 1);
    list->keyPressed (juce::KeyPress (juce::KeyPress::returnKey));
    ASSERT_EQ (menus.Count(), 1) << "Return opens the list";
    // The choice reaches the dialog through the message loop.
    ASSERT_TRUE (DispatchUntil ([&] {
        r.dialog->ProcessReplies();
        return ! r.rig.Received (9).empty();
    }))
        << "sets 82: " << r.rig.Received (82).size() << ", 15: " << r.rig.Received (15).size() << ", reported "
        << list->GetSelectedItemId() << ", code " << list->GetChangeCode();
    // A chosen item travels as message 9 with its value, unlike the step and the reset above.
    const auto sent = r.rig.Received (9).back();
    EXPECT_EQ (sent.paramId, 7498);
    // The value travels as a float's bit pattern.
    EXPECT_EQ (std::bit_cast<float> (sent.value), (float) chosen) << "shown " << shown;
}
