/*
 * Steps the editor's polling one pass at a time on a manual clock and judges each pass by what
 * reached the emulated device. A step moves the clock, lets PeriodicUpdate send whatever is due,
 * then pumps ProcessReplies until nothing is pending, so later counts see a finished pass. Tests
 * that count requests take a Mark of the log just before the step they judge and pass it to Asked,
 * which keeps earlier traffic out of the count. Block refreshes, the current preset and the
 * overrides clipboard are checked as state that has to survive failed reads, page changes and a
 * busy link.
 */
#include "footctl/PPSwitchEditor.h"

#include "support/PPSwitchEditorRig.h"

#include <gtest/gtest.h>

namespace
{
constexpr int kTextQuery = 26, kValueQuery = 27;

/** Passes are stepped on the manual clock and judged on the emulator's request log. */
struct PPEditorPolling : ::testing::Test, PPSwitchEditorRig
{
    /** One tick, then every request it sent answered and taken. */
    void Tick (uint32_t advanceMs = 600)
    {
        // The clock has to move before PeriodicUpdate, which decides from the current time whether
        // a pass is due. The default of 600 ms is enough for that at the rig's refresh rate.
        rig.rig.Advance (advanceMs);
        editor->PeriodicUpdate();
        // A fatal assertion leaves Tick alone, so after a timeout the calling test still runs on
        // with requests pending.
        ASSERT_TRUE (WaitFor ([this] {
            editor->ProcessReplies();
            return editor->GetNumPending() == 0;
        }, 60000));
    }

};
} // namespace

TEST_F (PPEditorPolling, OpeningAndEveryPresetChangeRefreshBlock200Once)
{
    // Comparing the whole list, not its size, also proves that no block other than 200 was
    // refreshed.
    const std::vector<uint16_t> once { 200 };
    Tick();
    EXPECT_EQ (device.refreshedBlocks, once) << "the first tick after opening";
    Tick();
    EXPECT_EQ (device.refreshedBlocks, once);

    device.status.preset = 4;
    Tick();
    Tick();
    EXPECT_EQ (device.refreshedBlocks.size(), 2u) << "one refresh per preset change";

    // While the status can't be read, the device's preset 9 must stay unseen: the editor keeps 4
    // and the count stays at 2.
    device.statusKnown = false;
    device.status.preset = 9;
    Tick();
    EXPECT_EQ (device.refreshedBlocks.size(), 2u) << "a failed read asks nothing";
    EXPECT_EQ (editor->GetCurrentPreset(), 4);

    device.statusKnown = true;
    // The preset goes back to the 4 the editor already holds, so a third refresh can come from the
    // reopening alone.
    device.status.preset = 4;
    editor->CloseDialog();
    editor->ShowDialog();
    Tick();
    EXPECT_EQ (device.refreshedBlocks.size(), 3u) << "reopening refreshes, the same preset or not";
}

TEST_F (PPEditorPolling, ChangingPagesAsksThePageAgainButNotTheDevicesSettings)
{
    // Three passes use up the reads that opening causes, so the fourth one shows the quiet state.
    for (int i = 0; i < 3; ++i)
        Tick();
    const auto quietText = Mark (kTextQuery), quietValue = Mark (kValueQuery);
    Tick();
    EXPECT_EQ (Mark (kTextQuery), quietText) << "a quiet device is asked nothing";
    EXPECT_EQ (Mark (kValueQuery), quietValue);

    editor->ShowPage (0);
    Tick();
    for (int L = 0; L < 9; ++L)
        EXPECT_EQ (Asked (kTextQuery, 199, 1944 + 32 * L, quietText), 1) << L;
    // 960 + 107 is the last of the 108 override rows, layout 9 and switch 12.
    EXPECT_EQ (Asked (kValueQuery, 200, 960 + 107, quietValue), 1);
    EXPECT_EQ (Asked (kTextQuery, 200, 5, quietText), 0) << "the hidden page is not polled";

    editor->ShowPage (1);
    // The marks are taken again after the page change, so what page 0 asked doesn't count here.
    const auto text = Mark (kTextQuery), value = Mark (kValueQuery);
    Tick();
    for (int p = 0; p < 24; ++p)
    {
        EXPECT_EQ (Asked (kValueQuery, 200, 1069 + p, value), 1) << p;
        EXPECT_EQ (Asked (kTextQuery, 200, p, text), 1) << p;
        EXPECT_EQ (Asked (kTextQuery, 200, 240 + p, text), 1) << p;
    }
    // Switch 0 is selected, so each number is the start of a bank of 24. With switch 5 selected
    // the first two would be 5 and 29.
    for (const int param : { 0, 24, 48, 216, 240, 264 })
        EXPECT_EQ (Asked (kValueQuery, 200, param, value), 1) << "selected switch " << param;
    EXPECT_EQ (Asked (kTextQuery, 200, 432, text), 1);
    EXPECT_EQ (Asked (kValueQuery, 1, 67, value), 0) << "the bank size only when block 1 changes";
    EXPECT_EQ (Asked (kValueQuery, 1, 6105, value), 0);
    EXPECT_EQ (Asked (kValueQuery, 200, 960, value), 0);
}

TEST_F (PPEditorPolling, ASelectionIsReadOnTheNextTick)
{
    Tick();
    Tick();
    editor->SelectSwitch (5);
    const auto value = Mark (kValueQuery);
    // With 1 ms passed the interval can't make a pass due, so these reads prove that a selection
    // forces one.
    Tick (1);   // however soon after the last pass
    EXPECT_EQ (Asked (kValueQuery, 200, 5, value), 1);
    EXPECT_EQ (Asked (kValueQuery, 200, 24 + 5, value), 1);
    EXPECT_EQ (editor->GetSide (true).category.replyCount, 1);
}

TEST_F (PPEditorPolling, WithoutAnIntervalNothingIsPolledButRepliesAndThePasteButtonFollow)
{
    // No pass has run since opening, so a zero rate has to hold back even the first one.
    rig.config.m_globalRefreshRate = 0;
    const int before = rig.rig.emulator.GetNumReceived();
    Tick();
    EXPECT_EQ (rig.rig.emulator.GetNumReceived(), before);

    // Row numbers count 12 to a layout: 13 is 12 * 1 + 1, hence GetRow (1, 1).
    editor->RequestParamValueEx (200, 960 + 13);
    ASSERT_TRUE (WaitFor ([this] {
        editor->PeriodicUpdate();
        return editor->GetRow (1, 1).override.replyCount == 1;
    }, 60000));

    auto* paste = editor->GetWidgets().btnPasteAll.get();
    ASSERT_NE (paste, nullptr);
    EXPECT_FALSE (paste->isEnabled());
    // The copy needs a reply for each of the 108 rows. The value 65535 means no override and is
    // kept as -1.
    for (int param = 960; param < 960 + 108; ++param)
        editor->OnParamValueEx (PedlReply (200, param, 65535));
    ASSERT_TRUE (editor->CopyAllOverrides());
    editor->PeriodicUpdate();
    EXPECT_TRUE (paste->isEnabled());
}

// issue 69: a copy takes the rows only once all of them answered for this preset.
TEST_F (PPEditorPolling, CopyAllOverridesWaitsForEveryRowOfTheCurrentPreset)
{
    // No row has answered yet, so the copy is refused with a message and the clipboard stays
    // empty.
    EXPECT_FALSE (editor->CopyAllOverrides());
    EXPECT_FALSE (editor->HasOverridesClipboard());
    ASSERT_FALSE (dialogs.GetShown().empty());

    editor->ShowPage (0);
    Tick();
    ASSERT_TRUE (editor->CopyAllOverrides());
    EXPECT_EQ (editor->GetOverridesClipboard (8, 11), -1) << "the device's rows are not overridden";

    device.status.preset = 3;
    editor->PeriodicUpdate();   // sees the new preset; its pass is not due yet
    EXPECT_FALSE (editor->CopyAllOverrides()) << "the rows read are the previous preset's";
    EXPECT_EQ (editor->GetOverridesClipboard (8, 11), -1) << "the clipboard is kept";
    // As the device manager's refresh does: the block reports a new state, and the rows
    // are read again once the editor has seen it.
    editor->SetParamValue (Set (200, 16301, 86, 0.0f), false, nullptr);
    // The loop allows up to four passes, because the new preset has to be noticed before the rows
    // can be read again.
    bool copied = false;
    for (int i = 0; i < 4 && ! copied; ++i)
    {
        Tick();
        copied = editor->CopyAllOverrides();
    }
    EXPECT_TRUE (copied);
}

// issue 69: a pass that finds the link busy requests nothing and keeps its forced refresh.
TEST_F (PPEditorPolling, APassThatFindsTheLinkBusyKeepsItsForcedRefresh)
{
    Tick();
    Tick();
    // The first request gets no answer, so the ones behind it wait in the queue.
    rig.rig.emulator.InjectFault (EMULATOR_FAULT_SILENCE, 1);
    for (int i = 0; i < 22; ++i)
        editor->RequestParamValueEx (1, 67);
    // The 22 requests can reach the 20 pending transactions waited for here, with two to spare.
    ASSERT_TRUE (WaitFor ([this] { return rig.rig.transport.GetNumPendingTransactions() > 19; }, 60000));
    editor->SelectSwitch (7);
    // Counted after the selection, so the comparison covers PeriodicUpdate alone.
    const int pending = editor->GetNumPending();
    rig.rig.Advance (600);
    editor->PeriodicUpdate();
    EXPECT_EQ (editor->GetNumPending(), pending) << "nothing asked while the link is busy";
    EXPECT_TRUE (editor->IsRefreshRequested());

    const auto value = Mark (kValueQuery);
    // The queue is drained through ProcessReplies and not PeriodicUpdate, so no pass can run and
    // use up the kept refresh early. The clock moves on each try to let the unanswered request run
    // out of time.
    ASSERT_TRUE (WaitFor ([this] {
        rig.rig.Advance (500);
        editor->ProcessReplies();
        return rig.rig.transport.IsIdle() && editor->GetNumPending() == 0;
    }, 60000));
    editor->PeriodicUpdate();
    ASSERT_TRUE (WaitFor ([this] {
        editor->ProcessReplies();
        return editor->GetNumPending() == 0;
    }, 60000));
    EXPECT_EQ (Asked (kValueQuery, 200, 7, value), 1) << "the kept refresh reads the new switch";
    EXPECT_FALSE (editor->IsRefreshRequested());
}
