#include "footctl/PedlSwitchEditor.h"

#include "support/FakePedlEditorDevice.h"
#include "support/PanelRig.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace
{
constexpr int kTextQuery = 26, kValueQuery = 27, kParamInfo = 28;

/** The editor (without a skin) polling the emulated device through a running transport;
    passes are stepped on the manual clock and every reply is waited for. */
struct SwitchEditorPolling : ::testing::Test
{
    SwitchEditorPolling()
    {
        PedlSwitchEditor::SERVICES services;
        services.device = &device;
        services.owner = &owner;
        services.comm = rig.Services();
        editor = std::make_unique<PedlSwitchEditor> (services);
        editor->ShowDialog();
    }

    ~SwitchEditorPolling() override
    {
        editor->CloseDialog();
        editor.reset();
    }

    /** One pass once the interval has passed, then every reply taken. */
    void Pass()
    {
        rig.rig.Advance (600);
        editor->PeriodicUpdate();
        ASSERT_TRUE (Pump ([this] { return editor->GetNumPending() == 0; }));
    }

    /** Takes replies until the condition holds; a loaded machine may take its time. */
    bool Pump (const std::function<bool()>& condition)
    {
        return WaitFor ([&] {
            editor->ProcessReplies();
            return condition();
        }, 60000);
    }

    /** Requests of the action to the parameter since the mark. */
    int Asked (int action, int block, int param, size_t since = 0) const
    {
        const auto all = rig.Received (action);
        return (int) std::count_if (all.begin() + (long) std::min (since, all.size()), all.end(),
                                    [&] (const PARAM_MESSAGE& m) { return m.effectId == block && m.paramId == param; });
    }

    size_t Mark (int action) const { return rig.Received (action).size(); }

    PanelRig rig;
    FakePedlEditorDevice device;
    FakePedlEditorOwner owner;
    std::unique_ptr<PedlSwitchEditor> editor;
};
} // namespace

TEST_F (SwitchEditorPolling, AnOpenDialogOrAHiddenEditorAsksNothingButRepliesStillLand)
{
    // Judged on the emulator's request log, not the pending list: a pass's own reply
    // pump may take every answer before the test looks, and a loaded machine lets the
    // transport answer a whole pass in that time.
    const auto tick = [this] {
        const int before = rig.rig.emulator.GetNumReceived();
        rig.rig.Advance (600);
        editor->PeriodicUpdate();
        EXPECT_TRUE (WaitFor ([this] { return rig.rig.transport.IsIdle(); }, 60000));
        EXPECT_TRUE (rig.rig.emulator.WaitUntilIdle (60000));
        return rig.rig.emulator.GetNumReceived() - before;
    };

    owner.dialogOpen = true;
    EXPECT_EQ (tick(), 0);

    editor->RequestParamValueEx (199, 4618);   // ring colour of switch 1, layout 1
    ASSERT_TRUE (Pump ([this] {
        editor->PeriodicUpdate();
        return editor->GetSwitchState (0).ringColour.replyCount == 1;
    }));

    owner.dialogOpen = false;
    editor->setVisible (false);
    EXPECT_EQ (tick(), 0);

    editor->setVisible (true);
    EXPECT_GT (tick(), 0);
    ASSERT_TRUE (Pump ([this] { return editor->GetNumPending() == 0; }));
}

TEST_F (SwitchEditorPolling, QuietPassesAskNothingAndAPresetChangeAsksEveryForcedRequestAgain)
{
    Pass();
    EXPECT_EQ (Asked (9, 199, 5602), 1);
    Pass();   // the layout write changed block 199 once
    const auto quiet = Mark (kTextQuery);
    Pass();
    EXPECT_EQ (Mark (kTextQuery), quiet) << "a pass with nothing changed asks nothing";
    EXPECT_EQ (Asked (9, 199, 5602), 1) << "the layout is written only when it changes";

    device.status.preset = 7;
    Pass();
    for (int layout = 0; layout < 9; ++layout)
        EXPECT_EQ (Asked (kTextQuery, 199, 1944 + 32 * layout, quiet), 1) << layout;
    for (int s = 0; s < 12; ++s)
    {
        EXPECT_EQ (Asked (kTextQuery, 199, s, quiet), 1) << s;
        EXPECT_EQ (Asked (kTextQuery, 199, 5603 + s, quiet), 1) << s;
    }
}

TEST_F (SwitchEditorPolling, BecomingALooperAsksTheFunctionDefinitionOnce)
{
    Pass();
    editor->OnParamValue ([] {
        PARAM_VALUE v;
        v.effectId = 199;
        v.paramId = 3;
        v.floatValue = 8.0f;
        return v;
    }());
    ASSERT_TRUE (editor->GetSwitchState (3).definitionWanted);
    Pass();
    Pass();
    EXPECT_EQ (Asked (kParamInfo, 199, 108 + 3), 1);
}

TEST_F (SwitchEditorPolling, ClosingInEzModeEndsItOnTheDevice)
{
    PARAM_VALUE ez;
    ez.effectId = 199;
    ez.paramId = 2232;
    ez.intValue = 1;
    editor->OnParamValueEx (ez);
    editor->CloseDialog();
    ASSERT_TRUE (WaitFor ([this] { return Asked (9, 199, 2232) == 1; }, 60000));
    const auto sets = rig.Received (9);
    const auto it = std::find_if (sets.begin(), sets.end(), [] (const PARAM_MESSAGE& m) { return m.paramId == 2232; });
    EXPECT_EQ (PanelRig::FloatOf (*it), 0.0f);
    EXPECT_TRUE (device.blockStatePolling);
}

TEST_F (SwitchEditorPolling, TheEmulatorsTextsReachTheSwitchStates)
{
    rig.rig.emulator.WithState ([] (VORT3_EMULATOR_STATE& s) {
        s.params[{ 199, 2 }] = { 4.0f, {} };
        s.params[{ 199, 110 }] = { 0.0f, {} };
    });
    Pass();
    Pass();
    EXPECT_EQ (editor->GetSwitchState (2).tapCategory.text, "Effect");
    EXPECT_EQ (editor->GetSwitchState (2).tapFunction.text, "Bypass");
    EXPECT_EQ (editor->GetSwitchState (2).lcdTexts.text, "Bypass");
    EXPECT_EQ (editor->GetSwitchState (5).override.value, -1);
}
