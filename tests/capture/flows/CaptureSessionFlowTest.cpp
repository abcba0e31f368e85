/*
 * Checks when the session may be started anew, switched to a new tone pack or have its settings
 * reset, given what else is running. The rig's callbacks write each effect into one log, so an
 * empty log proves that a refused click did nothing. The busy flag is read at the moment of each
 * call, which lets a test change it between a question and its answer. A busy capture tab is
 * refused with a notice, while trainings or an upload are refused silently.
 */
#include "capture/flows/CaptureSessionFlow.h"

#include "support/FakeCaptureDialogs.h"

#include <gtest/gtest.h>

namespace
{
struct SessionRig
{
    SessionRig()
    {
        flow.isCaptureBusy = [this] { return busy; };
        flow.onReset = [this] { log.add ("reset"); };
        // Logs the activity as it stands when the callback runs. "setup 0" after a start at
        // activity 1 thus shows that the session is changed before the view is told.
        flow.onSetupChanged = [this] { log.add ("setup " + juce::String (session.activity)); };
        flow.onUndoSettings = [this] { log.add ("undo"); };
    }

    ncu::SESSION session;
    FakeCaptureDialogs dialogs;
    ncu::CaptureSessionFlow flow { session, dialogs };
    bool busy = false;
    juce::StringArray log;
};
} // namespace

// A running test, take or playback must keep each of these from changing the session
// under it: a notice under the click's own title, and nothing done.
TEST (CaptureSessionFlow, EachChangeIsRefusedWithANoticeWhileTheCaptureTabWorks)
{
    struct CASE
    {
        const char* title;
        std::function<void (ncu::CaptureSessionFlow&)> click;
        const char* done;
    };
    // The last entry has no effect to log and expects a refusal inside its own click. Its `done`
    // is empty, so the idle half below asks CanChangeCaptureType directly.
    const CASE cases[] = {
        { "START NEW CAPTURE SESSION", [] (auto& flow) { flow.ResetSession(); }, "reset" },
        { "TONE PACK", [] (auto& flow) { flow.ChooseNewTonePack(); }, "setup 0" },
        { "RESET", [] (auto& flow) { flow.ResetSettings(); }, "undo" },
        { "CAPTURE TYPE", [] (auto& flow) { EXPECT_FALSE (flow.CanChangeCaptureType()); }, "" },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.title);
        SessionRig rig;
        rig.session.activity = 1;
        rig.busy = true;
        c.click (rig.flow);
        ASSERT_EQ (rig.dialogs.shown.size(), 1u);
        EXPECT_EQ (rig.dialogs.shown[0].title, c.title);
        EXPECT_EQ (rig.dialogs.shown[0].text, ncu::CaptureSessionFlow::kBusyText);
        EXPECT_TRUE (rig.log.isEmpty());
        EXPECT_EQ (rig.session.activity, 1);

        rig.busy = false;
        if (juce::String (c.done).isEmpty())
            EXPECT_TRUE (rig.flow.CanChangeCaptureType());
        else
            c.click (rig.flow);
        // Still the one notice from the busy click: once idle, the same click works without a
        // word.
        EXPECT_EQ (rig.dialogs.shown.size(), 1u);
        EXPECT_EQ (rig.log.joinIntoString (","), c.done);
    }
}

TEST (CaptureSessionFlow, StartNewAsksAndResetsOnlyWhenNothingRunsAtTheAnswer)
{
    SessionRig rig;
    rig.flow.StartNewSession();
    ASSERT_EQ (rig.dialogs.shown.size(), 1u);
    EXPECT_EQ (rig.dialogs.shown[0].confirmLabel, "Start New");
    EXPECT_TRUE (rig.log.isEmpty());

    // The tab started a take while the question was up.
    rig.busy = true;
    // The same first question is confirmed again and again below, each time in another state, to
    // show that the state is checked at the answer and not when the question was opened.
    rig.dialogs.shown[0].confirm();
    EXPECT_TRUE (rig.log.isEmpty());
    ASSERT_EQ (rig.dialogs.shown.size(), 2u);
    EXPECT_EQ (rig.dialogs.shown[1].text, ncu::CaptureSessionFlow::kBusyText);

    // Trainings or an upload under way keep the session as it is, without a word.
    rig.busy = false;
    rig.session.trainingsStarted = true;
    rig.dialogs.shown[0].confirm();
    rig.session.trainingsStarted = false;
    rig.session.uploaderBusy = true;
    rig.dialogs.shown[0].confirm();
    EXPECT_TRUE (rig.log.isEmpty());

    rig.session.uploaderBusy = false;
    rig.dialogs.shown[0].confirm();
    EXPECT_EQ (rig.log, juce::StringArray ("reset"));
    // Still two dialogs, so the refusals for trainings and for the upload added no notice.
    EXPECT_EQ (rig.dialogs.shown.size(), 2u);
}
