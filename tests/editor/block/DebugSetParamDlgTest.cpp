/*
 * Exercises the debug dialog that sends one typed parameter change to the device and shows the
 * answer. The rig provides the dialog's services and records what the device received, so tests
 * fill the fields, in the order effect, parameter, action and value, then read them back or press
 * Send. The dialog also changes the polling pause count in the rig's config, which others share,
 * and has to leave it as it was.
 */
#include "editor/block/DebugSetParamDlg.h"

#include "support/PanelRig.h"

#include <gtest/gtest.h>

TEST (DebugSetParamDlg, FieldsWithoutALeadingNumberSendZero)
{
    PanelRig rig;
    DebugSetParamDlg dialog (0x10, rig.Services());
    struct Case
    {
        const char *effect, *param, *action, *value;
        int wantEffect, wantParam, wantAction;
        float wantValue;
    };
    // Reading stops at the first character that is not part of a number, so "3rd" gives 3. Text
    // that begins with a letter, or no text, gives 0 and no error.
    const Case cases[] = {
        { "x1", "12", "9", "0.5", 0, 12, 9, 0.5f },
        { "58", "abc", "26", "1", 58, 0, 26, 1.0f },
        { "58 blocks", "3rd", "", "-2.25", 58, 3, 0, -2.25f },
    };
    for (const auto& c : cases)
    {
        dialog.GetField (0).setText (c.effect, juce::dontSendNotification);
        dialog.GetField (1).setText (c.param, juce::dontSendNotification);
        dialog.GetField (2).setText (c.action, juce::dontSendNotification);
        dialog.GetField (3).setText (c.value, juce::dontSendNotification);
        const auto set = dialog.ReadFields();
        EXPECT_EQ (set.effectId, c.wantEffect) << c.effect;
        EXPECT_EQ (set.paramId, c.wantParam) << c.param;
        EXPECT_EQ (set.action, c.wantAction) << c.action;
        EXPECT_FLOAT_EQ (set.value, c.wantValue) << c.value;
    }
}

TEST (DebugSetParamDlg, SendGoesOutAsOneMessageAndTheAnswerIsShown)
{
    PanelRig rig;
    DebugSetParamDlg dialog (0x10, rig.Services());
    dialog.GetField (0).setText ("x1", juce::dontSendNotification);
    dialog.GetField (1).setText ("1334", juce::dontSendNotification);
    dialog.GetField (2).setText ("26", juce::dontSendNotification);
    dialog.buttonClicked (&dialog.GetSendButton());
    // The message may arrive after buttonClicked has returned, so the test waits for it before
    // looking at its contents.
    ASSERT_TRUE (WaitFor ([&] { return rig.Received (26).size() == 1; }));
    EXPECT_EQ (rig.Received (26)[0].effectId, 0);
    EXPECT_EQ (rig.Received (26)[0].paramId, 1334);

    PARAM_VALUE v;
    v.floatValue = 0.25f;
    v.intValue = 7;
    v.text = "Seven";
    dialog.ShowAnswer (v);
    EXPECT_EQ (dialog.GetAnswer().getText(), "f: 0.2500\nn: 7\nSeven");
}

TEST (DebugSetParamDlg, ClosingWithPollingOffRestoresThePauseCount)
{
    PanelRig rig;
    // Passing false raises the count. The dialog thus opens over a pause it does not own and must
    // come back to 1, not to 0.
    rig.config.AdjustPollingPause (false); // someone else's pause
    ASSERT_EQ (rig.config.GetPollingPauseCount(), 1);
    {
        DebugSetParamDlg dialog (0x10, rig.Services());
        // The synchronous notification runs the toggle's handler before the count is read. The
        // dialog's destructor, at the end of this scope, takes the count from 2 back to 1.
        dialog.GetPollingToggle().setToggleState (false, juce::sendNotificationSync);
        EXPECT_FALSE (dialog.GetPollingToggle().getToggleState());
        EXPECT_EQ (rig.config.GetPollingPauseCount(), 2);
    }
    EXPECT_EQ (rig.config.GetPollingPauseCount(), 1);
    {
        DebugSetParamDlg dialog (0x10, rig.Services());
        dialog.GetPollingToggle().setToggleState (false, juce::sendNotificationSync);
        // The count goes 1, 2, 1 here. Closing must then leave it alone, since a second resume
        // would end the other pause.
        dialog.GetPollingToggle().setToggleState (true, juce::sendNotificationSync);
        EXPECT_EQ (rig.config.GetPollingPauseCount(), 1) << "on again resumed its own pause";
    }
    EXPECT_EQ (rig.config.GetPollingPauseCount(), 1);
}
