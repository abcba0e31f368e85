/*
 * Checks how a click on a tab or a Next button is turned into one action of the view. The real
 * step rules decide from the session, and the flow passes their answer on through callbacks that
 * the rig writes into a log. Comparing the whole log shows both that the right callback ran and
 * that no other did. The one path that asks first leaves the log empty until its dialog is
 * confirmed.
 */
#include "capture/flows/CaptureTabsFlow.h"

#include "support/FakeCaptureDialogs.h"

#include <gtest/gtest.h>

namespace
{
// The steps are told that nothing trains. They and the dialogs are declared ahead of `flow`, which
// is built from them; `current` is read at each click through the callback.
struct TabsRig
{
    TabsRig()
    {
        flow.currentTab = [this] { return current; };
        flow.onShowTab = [this] (int tab) { log.add ("show " + juce::String (tab)); };
        flow.onFlashStep = [this] (int step) { log.add ("flash step " + juce::String (step)); };
        flow.onFlashTab = [this] (int tab) { log.add ("flash tab " + juce::String (tab)); };
        flow.onChooseTonePack = [this] { log.add ("choose pack"); };
    }

    ncu::SESSION session;
    ncu::CaptureSteps steps { session, [] { return false; } };
    FakeCaptureDialogs dialogs;
    ncu::CaptureTabsFlow flow { steps, dialogs };
    int current = ncu::CaptureSteps::SETUP;
    juce::StringArray log;
};
} // namespace

// Each gate's answer must reach the view as the matching show or flash; a Setup left for
// an existing pack not chosen yet must ask for the pack and open nothing.
TEST (CaptureTabsFlow, TabsAndNextButtonsOpenFlashOrAskForThePackAsTheGatesSay)
{
    using S = ncu::CaptureSteps;
    struct CASE
    {
        const char* what;
        bool applied;
        int activity;
        int current;
        std::function<void (ncu::CaptureTabsFlow&)> click;
        const char* log;
        bool asks;
    };
    // The numbers in the log are step indices, with Setup as 0 and Capture as 1. With Setup
    // passed, a click on Save / Upload is held up by the unrecorded Capture step; that step is not
    // on show, so its tab flashes ("flash tab 1") rather than a step on the page.
    const CASE cases[] = {
        { "an open tab", true, 0, S::SETUP, [] (auto& f) { f.GoToTab (S::CAPTURE); }, "show 1", false },
        { "a locked tab from an unpassed step", false, 0, S::SETUP, [] (auto& f) { f.GoToTab (S::CAPTURE); }, "flash step 0", false },
        { "a locked tab two steps on", true, 0, S::SETUP, [] (auto& f) { f.GoToTab (S::SAVE_UPLOAD); }, "flash tab 1", false },
        { "Next of an unpassed step", false, 0, S::SETUP, [] (auto& f) { f.NextStep (S::SETUP); }, "flash step 0", false },
        { "Next of a passed step", true, 0, S::SETUP, [] (auto& f) { f.NextStep (S::SETUP); }, "show 1", false },
        { "Next into an unchosen pack", true, 1, S::SETUP, [] (auto& f) { f.NextStep (S::SETUP); }, "", true },
        { "Back to Setup from an unchosen pack", true, 1, S::CAPTURE, [] (auto& f) { f.RequestTab (S::SETUP); }, "show 0", false },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        TabsRig rig;
        rig.session.settingsApplied = c.applied;
        rig.session.activity = c.activity;
        rig.current = c.current;
        c.click (rig.flow);
        EXPECT_EQ (rig.log.joinIntoString (","), c.log);
        ASSERT_EQ (rig.dialogs.shown.size(), c.asks ? 1u : 0u);
        if (c.asks)
        {
            EXPECT_EQ (rig.dialogs.shown[0].title, "CHOOSE A TONE PACK");
            // Only the confirmation leads to the pack's choice, and no tab is shown along with it.
            rig.dialogs.shown[0].confirm();
            EXPECT_EQ (rig.log.joinIntoString (","), "choose pack");
        }
    }
}
