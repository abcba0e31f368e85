#include "capture/tabs/CaptureRow.h"
#include "support/CaptureAudioRig.h"
#include "support/DesktopTestWindow.h"
#include "support/DispatchUntil.h"
#include "support/FakeCaptureView.h"
#include "support/ScriptedDialogs.h"
#include "support/TempHome.h"
// Last: the X headers define KeyPress and None as macros.
#include "support/XServerPointer.h"

#include <gtest/gtest.h>

// The Capture tab in a window of the view's size less its header, clicked with the X
// server's pointer, on the engine over the emulated USB audio.
namespace
{
struct TabContent final : juce::Component
{
    TabContent()
    {
        session.make = "Fender";
        session.model = "Twin";
        session.namePrefix = session.MakeModel();
        addAndMakeVisible (page);
        page.setBounds (0, 0, 1280, 814);
        setSize (1280, 814);
        page.Refresh();
    }
    ~TabContent() override { page.SetDevice (nullptr); }

    CaptureAudioRig audio;
    ncu::SESSION session;
    ncu::CapturePage page { session };
    FakeCaptureView view { page, &audio.Engine() };
};

/** Saves a picture of the window where RW_SCREENSHOT_DIR points, for a person to look at. */
void Keep (juce::Component& c, const char* name)
{
    const auto folder = juce::SystemStats::getEnvironmentVariable ("RW_SCREENSHOT_DIR", {});
    if (folder.isEmpty())
        return;
    const auto image = c.createComponentSnapshot (c.getLocalBounds());
    juce::File file = juce::File (folder).getChildFile (juce::String (name) + ".png");
    file.deleteFile();
    juce::FileOutputStream out (file);
    juce::PNGImageFormat().writeImageToStream (image, out);
}
} // namespace

TEST (CapturePageRealPointer, TestStartAndTheRecordedRowAsClicked)
{
    XServerPointer pointer;
    if (! pointer.IsAvailable())
        GTEST_SKIP() << "no display";
    TempHome home;
    ScriptedDialogs dialogs;
    DesktopTestWindow<TabContent> window { 1280, 814 };
    auto& tab = window.content;
    auto& page = tab.page;
    ASSERT_TRUE (DispatchUntil ([&] { return window.isShowing() && window.getPeer() != nullptr; }));

    pointer.Click (page.GetTestButton());
    ASSERT_TRUE (DispatchUntil ([&] { return page.GetState() == ncu::CapturePage::IDLE && tab.view.sceneChecks == 1; }));
    ASSERT_TRUE (page.AreLevelsOk());
    EXPECT_EQ (page.GetRecState(), ncu::LEVEL_OK);
    EXPECT_EQ (page.GetStatus(), "{#7fd07f:Ready to Capture}");
    Keep (window, "capture-tab-tested");

    // Held blocks keep the capture running while it is looked at.
    tab.audio.switches->pacing = EmulatedAudioPacing::stepped;
    pointer.Click (page.GetStartButton());
    ASSERT_EQ (page.GetState(), ncu::CapturePage::CAPTURING);
    EXPECT_EQ (page.GetStartButton().getButtonText(), juce::String (juce::CharPointer_UTF8 ("\xe2\x96\xa0 Capturing")));
    ASSERT_TRUE (DispatchUntil ([&] { return tab.audio.switches->openedBufferSize.load() > 0; }));
    // A block after each progress report: every report sees the run move on.
    double reported = 0.0;
    tab.audio.switches->AllowBlocks (1);
    ASSERT_TRUE (DispatchUntil ([&] {
        if (page.GetPosition() != reported)
        {
            reported = page.GetPosition();
            tab.audio.switches->AllowBlocks (1);
        }
        return page.GetPosition() >= 1.0;
    }));
    const auto& live = page.GetLiveWaveform();
    EXPECT_GT (std::count_if (live.begin(), live.end(), [] (float v) { return v > 0.1f; }), 10)
        << "the live waveform grows";
    Keep (window, "capture-tab-capturing");

    tab.audio.switches->AllowBlocks (1 << 20);
    ASSERT_TRUE (DispatchUntil ([&] { return page.GetState() == ncu::CapturePage::IDLE; }));
    const auto& row = tab.session.captures[0];
    EXPECT_EQ (row.status, ncu::kNotTrained);
    EXPECT_EQ (row.waveform.size(), 600u);
    EXPECT_TRUE (page.GetRow (0)->GetListen().isEnabled());
    Keep (window, "capture-tab-recorded");

    // Shift-click on Listen saves the recording.
    tab.audio.switches->pacing = EmulatedAudioPacing::freeRun;
    const auto file = home.folder.Get().getChildFile ("take.wav");
    dialogs.ChooseNext (file);
    pointer.MoveTo (page.GetRow (0)->GetListen(), page.GetRow (0)->GetListen().getLocalBounds().getCentre());
    pointer.HoldShift (true);
    pointer.Press();
    pointer.Release();
    pointer.HoldShift (false);
    ASSERT_TRUE (DispatchUntil ([&] { return file.existsAsFile(); }));
    EXPECT_EQ (page.GetState(), ncu::CapturePage::IDLE) << "a Shift-click doesn't play";
}
