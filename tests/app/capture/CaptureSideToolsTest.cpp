/*
 * Drives CaptureSideTools through fake windows, installers and engines, so that the wiring between
 * them can be checked without a real browser or audio device. ToolsRig gives the tools its host
 * callbacks and the factories from Fakes, which keep raw pointers to what they made. The tests
 * then play the view, the installer or the engine by calling listeners and callbacks, and read the
 * counters and the call log. Closing the capture window and going on with a quit both finish on a
 * later turn of the message loop, so those tests dispatch messages before they look at the result.
 */
#include "app/capture/CaptureSideTools.h"

#include "app/capture/NamCaptureListener.h"
#include "app/capture/Tone3000Listener.h"
#include "capture/NamCaptureEngine.h"
#include "capture/view/NamCaptureView.h"
#include "t3b/Tone3000View.h"

#include "support/CaptureRig.h"
#include "support/DispatchUntil.h"
#include "support/ScriptedDialogs.h"
#include "support/TempHome.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace
{
/** A top-level window stands in as a plain hidden component. */
struct FakeTone3000Window final : Tone3000WindowSlot
{
    juce::Component* GetComponent() override { return &window; }
    // Hides the window but does not delete it, so the tools can tell a closed browser by its
    // visibility.
    void PressCloseButton() override
    {
        ++closes;
        window.setVisible (false);
    }
    Tone3000View& GetView() override { return view; }
    juce::Component* GetPicker() override { return &picker; }
    // Counts calls even when the window is already visible. A JUCE component starts out invisible,
    // so the window stays hidden until the first call.
    void Show (juce::Component&) override
    {
        ++shows;
        window.setVisible (true);
    }
    void RereadAuditionGuidance() override { ++rereads; }

    juce::Component window, picker;
    Tone3000View view;
    int shows = 0, closes = 0, rereads = 0;
};

// Records what reaches the view, with no controls behind it.
struct FakeCaptureView final : NamCaptureView
{
    void StopActivity() override { ++stops; }
    // Puts knob number and text into one entry, so (1, "-3.0 dB") is stored as "1 -3.0 dB".
    void SetKnobText (int knob, const juce::String& text) override { knobTexts.add (juce::String (knob) + " " + text); }
    int stops = 0;
    juce::StringArray knobTexts;
};

// Reports its own destruction, which lets a test count deletions after its pointer to the window
// has gone stale.
struct FakeCaptureWindow final : NamCaptureWindowSlot
{
    // The body runs before the members are destroyed, so the callback member can still be called
    // here. It is empty unless a test sets it.
    ~FakeCaptureWindow() override
    {
        if (onGone)
            onGone();
    }
    juce::Component* GetComponent() override { return &window; }
    void PressCloseButton() override { window.setVisible (false); }
    NamCaptureView& GetView() override { return view; }
    juce::Component* GetPicker() override { return &picker; }
    void Show (juce::Component&) override
    {
        ++shows;
        window.setVisible (true);
    }

    juce::Component window, picker;
    FakeCaptureView view;
    int shows = 0;
    std::function<void()> onGone;
};

/** Writes every call into the log the factories share. */
struct FakeInstaller final : NamModelInstallerSlot
{
    // Keeps a reference, not a copy, so the list must outlive the installer. Several installers
    // write into the same list, which shows the order of calls across them.
    explicit FakeInstaller (juce::StringArray& calls) : log (calls) {}
    void Cancel() override { log.add ("Cancel"); }
    bool InstallModels (const juce::StringArray& names, const juce::Array<juce::MemoryBlock>& models) override
    {
        // Logs the names and the number of models: two models named A and B give "InstallModels
        // A,B 2".
        log.add ("InstallModels " + names.joinIntoString (",") + " " + juce::String (models.size()));
        return answer;
    }
    bool InstallModel (const juce::String& name, const juce::MemoryBlock& model) override
    {
        // Logs the size in bytes, so a four-byte model named Amp gives "InstallModel Amp 4".
        log.add ("InstallModel " + name + " " + juce::String ((int) model.getSize()));
        return answer;
    }
    // Only logs the request. A test that wants the audition to count as sent calls onAuditionSent
    // itself.
    void AuditionModel (const juce::String& name, const juce::MemoryBlock&) override { log.add ("AuditionModel " + name); }

    juce::StringArray& log;
    // What both install calls return. False means the installer declines the models; tests that
    // need them accepted set it to true.
    bool answer = false;
};

// Refuses to start anything and drops the callbacks it is given. Its use is to keep the values the
// factory was called with.
struct FakeEngine final : NamCaptureEngine
{
    double GetSweepSeconds() override { return 190.0; }
    bool StartTest (std::function<void (const LEVELS&)>, std::function<void (const TEST_RESULT&)>) override
    {
        return false;
    }
    bool StartCapture (std::function<void (double, const LEVELS&)>, std::function<void (const CAPTURE_RESULT&)>) override
    {
        return false;
    }
    bool StartPlayback (const std::shared_ptr<juce::AudioBuffer<float>>&, std::function<void (double, float)>,
                        std::function<void (const juce::String&)>) override
    {
        return false;
    }
    void Stop() override {}
    bool IsRunning() override { return false; }

    // Kept so that a test can play the engine and report a recording state.
    std::function<void (bool)> onRecordingChanged;
    juce::String deviceName;
    juce::File testLevel, sweep;
};

/** Factories that make fakes and keep hold of what they made. */
struct Fakes
{
    // A false flag leaves that factory empty, which is how a test takes a part away. The lambdas
    // capture this object, so it must neither move nor be destroyed while the tools can still call
    // them.
    SIDE_TOOL_FACTORIES Make (bool browser = true, bool capture = true, bool installer = true, bool engine = true)
    {
        SIDE_TOOL_FACTORIES f;
        if (browser)
            f.tone3000Window = [this] (const juce::String& title, SkinManager*, Era3GlobalConfiguration*)
            {
                titles.add (title);
                auto w = std::make_unique<FakeTone3000Window>();
                // Taken before ownership passes to the caller. Nothing clears it when the window
                // is deleted, so it is good only while the tools keep that window.
                tone3000 = w.get();
                ++tone3000Made;
                return w;
            };
        if (capture)
            f.captureWindow = [this] (SkinManager*, Era3GlobalConfiguration*)
            {
                auto w = std::make_unique<FakeCaptureWindow>();
                captureWindow = w.get();
                ++captureMade;
                return w;
            };
        if (installer)
            f.installer = [this] (VEXL_NAM::NamDevice*, juce::Component* picker, ImageDepot*, juce::Component& parent)
            {
                auto i = std::make_unique<FakeInstaller> (calls);
                // Overwritten by each new installer. Opening the capture tool makes the browser's
                // installer first, so afterwards this is the capture window's.
                lastInstaller = i.get();
                installerPickers.add (picker);
                installerParents.add (&parent);
                return i;
            };
        if (engine)
            f.engine = [this] (const juce::String& name, const juce::File& level, const juce::File& sweep,
                               std::function<void (bool)> changed)
            {
                auto e = std::make_unique<FakeEngine>();
                e->deviceName = name;
                e->testLevel = level;
                e->sweep = sweep;
                e->onRecordingChanged = std::move (changed);
                ++enginesMade;
                return e;
            };
        return f;
    }

    juce::StringArray titles, calls;
    FakeTone3000Window* tone3000 = nullptr;
    FakeCaptureWindow* captureWindow = nullptr;
    FakeInstaller* lastInstaller = nullptr;
    // Filled in step: the same index in both arrays belongs to the same installer.
    juce::Array<juce::Component*> installerPickers, installerParents;
    int tone3000Made = 0, captureMade = 0, enginesMade = 0;
};

struct ToolsRig
{
    // A test passes device parts in through the host argument; the content and the three callbacks
    // are overwritten here. The engine factory has no flag and is present in each rig.
    explicit ToolsRig (SIDE_TOOL_HOST extra = {}, bool browser = true, bool capture = true, bool installer = true)
    {
        extra.content = &content;
        extra.onRecordingChanged = [this] (bool r) { recording.add (r); };
        extra.onModelsInstalled = [this] { ++installed; };
        extra.onCaptureSent = [this] { ++captureSent; };
        tools = std::make_unique<CaptureSideTools> (extra, fakes.Make (browser, capture, installer));
    }

    // Dereferences without a check, so the capture tool must have been opened first, with the
    // browser and capture factories present.
    MainContentComponent::NamCaptureListener& Listener() { return *tools->GetCaptureListener(); }
    // Valid only between the making of a capture window and its deletion. After a close has been
    // dispatched, the tool must be opened again before this is used.
    NamCaptureView& View() { return fakes.captureWindow->view; }

    juce::Component content;
    Fakes fakes;
    juce::Array<bool> recording;
    int installed = 0, captureSent = 0;
    // Declared last and so destroyed first: while the tools shut down, the content, the fakes' log
    // and the counters their callbacks write to are still alive.
    std::unique_ptr<CaptureSideTools> tools;
};
} // namespace

TEST (CaptureSideTools, OpeningTheCaptureToolMakesTheHiddenBrowserFirstThenReusesEverything)
{
    ToolsRig rig;
    rig.tools->OpenNamCapture (rig.content);

    auto& f = rig.fakes;
    ASSERT_EQ (f.tone3000Made, 1);
    EXPECT_EQ (f.titles, juce::StringArray { "Rigwright III" });
    EXPECT_EQ (f.tone3000->shows, 0) << "the browser is made, not shown";
    // The hidden browser is already wired to its listener, although its window has never been
    // shown.
    EXPECT_EQ (f.tone3000->view.listener, rig.tools->GetTone3000Listener());
    ASSERT_EQ (f.captureMade, 1);
    EXPECT_EQ (f.captureWindow->shows, 1);
    ASSERT_NE (rig.tools->GetCaptureListener(), nullptr);
    EXPECT_EQ (f.captureWindow->view.m_listener, rig.tools->GetCaptureListener());
    // One installer for the browser, one for the capture window, each over its own picker and view.
    ASSERT_EQ (f.installerPickers.size(), 2);
    // Index 0 belongs to the browser because it is made first; index 1 is the capture window's.
    EXPECT_EQ (f.installerPickers[0], &f.tone3000->picker);
    EXPECT_EQ (f.installerParents[0], &f.tone3000->view);
    EXPECT_EQ (f.installerPickers[1], &f.captureWindow->picker);
    EXPECT_EQ (f.installerParents[1], &f.captureWindow->view);

    auto* listener = rig.tools->GetCaptureListener();
    // The second opening must show the same window again and make nothing new: the show count goes
    // to 2 while the made counts stay at 1.
    rig.tools->OpenNamCapture (rig.content);
    EXPECT_EQ (f.tone3000Made, 1);
    EXPECT_EQ (f.captureMade, 1);
    EXPECT_EQ (f.captureWindow->shows, 2);
    EXPECT_EQ (rig.tools->GetCaptureListener(), listener);
    EXPECT_EQ (f.installerPickers.size(), 2) << "a shown window keeps its installer";
    EXPECT_TRUE (f.calls.isEmpty()) << "nothing cancelled";
}

TEST (CaptureSideTools, AMissingFactoryLeavesItsPartUnmade)
{
    struct Case
    {
        const char* what;
        bool browser, capture, installer;
        int browsersMade, capturesMade;
    };
    // The last two columns are the expected browsers and capture windows. In the second row the
    // capture factory is there, yet 0 windows are expected, because the capture tool needs the
    // browser made first.
    const Case cases[] = {
        { "nothing", false, false, false, 0, 0 },
        { "no browser: no capture window either", false, true, true, 0, 0 },
        { "no capture window", true, false, true, 1, 0 },
        { "no installer", true, true, false, 1, 1 },
    };
    for (const auto& c : cases)
    {
        ToolsRig rig ({}, c.browser, c.capture, c.installer);
        // All the commands are run in each case, since a missing part has to be tolerated by the
        // ones that would use it and not only by the one that would make it.
        rig.tools->ShowTone3000Browser (rig.content);
        rig.tools->OpenNamCapture (rig.content);
        rig.tools->StopCaptureActivity();
        rig.tools->RereadAuditionGuidance();
        EXPECT_EQ (rig.fakes.tone3000Made, c.browsersMade) << c.what;
        EXPECT_EQ (rig.fakes.captureMade, c.capturesMade) << c.what;
        // The browser was shown above, so closing answers true exactly in the rows that have one.
        EXPECT_EQ (rig.tools->CloseTone3000Window(), c.browser) << c.what;
        bool continued = false;
        // False tells the caller to go on quitting by itself, so the callback must stay uncalled.
        EXPECT_FALSE (rig.tools->RestoreBeforeQuit ([&] { continued = true; })) << c.what << ": nothing to restore";
        EXPECT_FALSE (continued);
    }
}

TEST (CaptureSideTools, TheBrowserShowsOnItsCommandAndClosesThroughItsButton)
{
    ToolsRig rig;
    EXPECT_FALSE (rig.tools->CloseTone3000Window()) << "none yet";
    rig.tools->ShowTone3000Browser (rig.content);
    // The second command shows the same browser again instead of making another.
    rig.tools->ShowTone3000Browser (rig.content);
    auto& w = *rig.fakes.tone3000;
    EXPECT_EQ (rig.fakes.tone3000Made, 1);
    EXPECT_EQ (w.shows, 2);
    rig.tools->RereadAuditionGuidance();
    EXPECT_EQ (w.rereads, 1);
    EXPECT_TRUE (rig.tools->CloseTone3000Window());
    EXPECT_EQ (w.closes, 1);
    EXPECT_FALSE (rig.tools->CloseTone3000Window()) << "a hidden window is not closed again";
}

TEST (CaptureSideTools, ClosingDeletesTheWindowOnALaterTurnAndReopeningKeepsListenerAndEngine)
{
    ToolsRig rig;
    rig.tools->OpenNamCapture (rig.content);
    auto* listener = rig.tools->GetCaptureListener();
    // Kept to compare after reopening: the engine belongs to the listener's device side and has to
    // survive the window.
    auto* engine = listener->GetTabDevice().GetEngine();
    ASSERT_NE (engine, nullptr);
    EXPECT_NE (listener->GetSettings().onKnobText, nullptr);

    // The test plays the view reporting its own closing. The tools may not delete the window
    // inside this call, since the caller is a part of it.
    listener->namCaptureClosed (rig.View());
    EXPECT_NE (rig.tools->GetCaptureWindow(), nullptr) << "the view is still inside its own handler";
    ASSERT_TRUE (DispatchUntil ([&] { return rig.tools->GetCaptureWindow() == nullptr; }));
    // A single "Cancel" also shows that the browser's installer was left alone, as both write to
    // this list.
    EXPECT_EQ (rig.fakes.calls, juce::StringArray { "Cancel" }) << "the window's installer is cancelled";
    EXPECT_EQ (listener->GetInstaller(), nullptr);
    // The callback leads to a view that no longer exists, so it must be cleared along with the
    // window.
    EXPECT_EQ (listener->GetSettings().onKnobText, nullptr);

    // Makes a new window, which also refreshes the raw pointer in the fakes; listener and engine
    // are the old ones.
    rig.tools->OpenNamCapture (rig.content);
    EXPECT_EQ (rig.fakes.captureMade, 2);
    EXPECT_EQ (rig.tools->GetCaptureListener(), listener);
    EXPECT_NE (listener->GetInstaller(), nullptr) << "a new installer for the new window";
    EXPECT_EQ (listener->GetTabDevice().GetEngine(), engine);
    EXPECT_EQ (rig.fakes.enginesMade, 1);
}

TEST (CaptureSideTools, ClosingReportAfterTheToolsAreGoneDoesNothing)
{
    // The window goes with the tools, once; the deletion the report queued still runs, finds
    // the tools gone and deletes nothing more.
    int windowsGone = 0;
    // Held by pointer so that the whole rig can be destroyed in the middle of the test, while a
    // deletion is still queued.
    auto rig = std::make_unique<ToolsRig>();
    rig->tools->OpenNamCapture (rig->content);
    // The counter is a local outside the rig, so the callback can still write to it while the rig
    // is being destroyed.
    rig->fakes.captureWindow->onGone = [&windowsGone] { ++windowsGone; };
    rig->Listener().namCaptureClosed (rig->View());
    EXPECT_EQ (windowsGone, 0) << "not from inside the view's own report";
    EXPECT_NE (rig->tools->GetCaptureWindow(), nullptr);
    rig.reset();
    EXPECT_EQ (windowsGone, 1) << "the tools take their window with them";
    bool after = false;
    // Posted after the closing report, and JUCE delivers such messages in order, so once the flag
    // is set the queued deletion has had its turn.
    juce::MessageManager::callAsync ([&after] { after = true; });
    ASSERT_TRUE (DispatchUntil ([&after] { return after; })) << "the queued deletion ran before this";
    EXPECT_EQ (windowsGone, 1);
}

TEST (CaptureSideTools, ClosingReportDeletesTheWindowOnALaterTurnOnlyOnce)
{
    int windowsGone = 0;
    ToolsRig rig;
    rig.tools->OpenNamCapture (rig.content);
    rig.fakes.captureWindow->onGone = [&windowsGone] { ++windowsGone; };
    rig.Listener().namCaptureClosed (rig.View());
    // Reported again before any message is dispatched, so the window still exists and both reports
    // are pending together.
    rig.Listener().namCaptureClosed (rig.View());
    EXPECT_EQ (windowsGone, 0);
    ASSERT_TRUE (DispatchUntil ([&] { return rig.tools->GetCaptureWindow() == nullptr; }));
    bool after = false;
    // The wait above ends as soon as the window is gone. This marker makes sure that the second
    // report's message has run too before the deletions are counted.
    juce::MessageManager::callAsync ([&after] { after = true; });
    ASSERT_TRUE (DispatchUntil ([&after] { return after; }));
    EXPECT_EQ (windowsGone, 1) << "two reports, one deletion";
}

TEST (CaptureSideTools, TheEngineIsMadeOnceWithTheDeviceNameAndTheTwoFilesBesideTheProgram)
{
    ToolsRig rig;
    rig.tools->OpenNamCapture (rig.content);
    auto* engine = dynamic_cast<FakeEngine*> (rig.Listener().GetTabDevice().GetEngine());
    ASSERT_NE (engine, nullptr);
    // A second request must return the same engine, with the made count still at 1.
    EXPECT_EQ (rig.Listener().GetTabDevice().GetEngine(), engine);
    EXPECT_EQ (rig.fakes.enginesMade, 1);
    EXPECT_EQ (engine->deviceName, "Vortane III");
    // The running program here is the test binary, so both paths are expected in its folder. Only
    // the paths are compared; the files need not exist.
    const auto folder = juce::File::getSpecialLocation (juce::File::currentExecutableFile).getParentDirectory();
    EXPECT_EQ (engine->testLevel, folder.getChildFile ("T3K-test-level.wav")) << "the test signal";
    EXPECT_EQ (engine->sweep, folder.getChildFile ("T3K-sweep-v3.wav")) << "the capture sweep";

    // The test plays the engine here; both states must reach the host's callback in the order they
    // were reported.
    engine->onRecordingChanged (true);
    engine->onRecordingChanged (false);
    EXPECT_EQ (rig.recording, (juce::Array<bool> { true, false })) << "the content hears the recording state";
}

TEST (CaptureSideTools, InstallsGoToTheWindowsInstallerAndWithoutOneAreTakenAsDone)
{
    juce::MemoryBlock model ("abcd", 4);
    // The same calls run with and without an installer. The returned values are the same in both
    // rounds, so it is the log that shows whether a call was forwarded.
    for (const bool withInstaller : { true, false })
    {
        ToolsRig rig ({}, true, true, withInstaller);
        rig.tools->OpenNamCapture (rig.content);
        auto& capture = rig.Listener();
        auto& browser = *rig.tools->GetTone3000Listener();
        auto& view = rig.fakes.tone3000->view;

        // A fake installer declines, so a forwarded call answers false; without one the
        // view saves the models itself (issue 114: they were taken as done and lost).
        EXPECT_FALSE (capture.namCaptureInstallModel (rig.View(), "Amp", model));
        EXPECT_FALSE (capture.namCaptureInstallModels (rig.View(), { "A", "B" }, { model, model }));
        capture.namCaptureAuditionModel (rig.View(), "Amp", model);
        // Without an installer the browser is asked to save the models: false either way.
        EXPECT_FALSE (browser.tone3000InstallModels (view, { "C" }, { model }));
        browser.tone3000AuditionModel (view, "C", model);
        // Goes to the browser's installer, so it is logged last in the round with installers and
        // nowhere in the other.
        browser.tone3000CancelInstall (view);

        EXPECT_EQ (rig.captureSent, 0) << "nothing is announced before the installer says it sent";
        // The last installer is null in the round without one, so the flag has to be tested first.
        if (withInstaller && rig.fakes.lastInstaller->onAuditionSent)
            rig.fakes.lastInstaller->onAuditionSent();
        EXPECT_EQ (rig.captureSent, withInstaller ? 1 : 0) << "the audition reached the device";

        if (withInstaller)
        {
            // Two installers log into one list: the capture window's calls come first.
            EXPECT_EQ (rig.fakes.calls, (juce::StringArray { "InstallModel Amp 4", "InstallModels A,B 2",
                                                             "AuditionModel Amp", "InstallModels C 1",
                                                             "AuditionModel C", "Cancel" }));
            // Called on the capture window's installer, the last one made; the report must reach
            // the host's callback once.
            rig.fakes.lastInstaller->onInstalled();
            EXPECT_EQ (rig.installed, 1) << "the block editor refreshes after an install";
        }
        else
        {
            EXPECT_TRUE (rig.fakes.calls.isEmpty());
        }
    }
}

TEST (CaptureSideTools, EveryCaptureThatReachesTheDeviceIsAnnouncedOnce)
{
    juce::MemoryBlock model ("abcd", 4);
    ToolsRig rig;
    rig.tools->OpenNamCapture (rig.content);
    auto& capture = rig.Listener();
    ASSERT_NE (rig.fakes.lastInstaller, nullptr);
    rig.fakes.lastInstaller->answer = true; // the capture window's installer takes the models
    // The cases run in order on one rig, so the announced number is a running total: it stays 0
    // through three requests and becomes 1 when the installer reports the audition as sent.
    struct Case
    {
        const char* what;
        std::function<void()> send;
        int announced;
    };
    // Issue 114: only an audition the installer sent points the player at the scratch pad;
    // an install into slots, or a call the installer has not carried out, does not.
    const Case cases[] = {
        { "install one", [&] { EXPECT_TRUE (capture.namCaptureInstallModel (rig.View(), "Amp", model)); }, 0 },
        { "install several", [&] { EXPECT_TRUE (capture.namCaptureInstallModels (rig.View(), { "A", "B" }, { model, model })); }, 0 },
        { "audition asked", [&] { capture.namCaptureAuditionModel (rig.View(), "Amp", model); }, 0 },
        { "audition sent", [&] { rig.fakes.lastInstaller->onAuditionSent(); }, 1 },
    };
    for (const auto& c : cases)
    {
        c.send();
        EXPECT_EQ (rig.captureSent, c.announced) << c.what;
    }
    // Three entries for four cases, because the last case is a report from the installer and not a
    // call to it.
    EXPECT_EQ (rig.fakes.calls, (juce::StringArray { "InstallModel Amp 4", "InstallModels A,B 2", "AuditionModel Amp" }));
}

TEST (CaptureSideTools, KnobTextsReachTheViewAndTheConnectionStopsItsActivity)
{
    ToolsRig rig;
    rig.tools->OpenNamCapture (rig.content);
    auto& settings = rig.Listener().GetSettings();
    // The flag picks the knob: true is passed on as knob 1 and false as knob 0.
    settings.onKnobText (true, "-3.0 dB");
    settings.onKnobText (false, "50");
    auto& view = rig.fakes.captureWindow->view;
    EXPECT_EQ (view.knobTexts, (juce::StringArray { "1 -3.0 dB", "0 50" })) << "gain knob 1, sensitivity knob 0";
    rig.tools->StopCaptureActivity();
    EXPECT_EQ (view.stops, 1);
}

TEST (CaptureSideTools, WithoutADeviceManagerTheSceneIsUnknownAndApplyingTwiceIsRefusedAtOnce)
{
    ToolsRig rig;
    rig.tools->OpenNamCapture (rig.content);
    auto& listener = rig.Listener();
    // No device manager was given to the host, so there is no one to ask and -1 stands for an
    // unknown scene.
    EXPECT_EQ (listener.namCaptureGetScene (rig.View()), -1);
    listener.namCaptureSelectScene (rig.View(), 2); // nothing to ask
    // NaN means that no level is known. It compares unequal even to itself, so it needs isnan
    // instead of an equality check.
    EXPECT_TRUE (std::isnan (listener.GetTabDevice().GetMonitoredLevel()));

    // The first apply waits on the device; a second one meanwhile hears at once.
    listener.namCaptureApplySettings (rig.View(), [] (bool, const juce::String&) {});
    // The refusal below depends on the first apply still being under way, so the test ends here if
    // it is not.
    ASSERT_NE (listener.GetSettings().GetState(), CAPTURE_IDLE);
    int calls = 0;
    // Starts as true so that only a callback that really reports failure can make the check below
    // pass.
    bool ok = true;
    juce::String text;
    listener.namCaptureApplySettings (rig.View(), [&] (bool o, const juce::String& t)
    {
        ++calls;
        ok = o;
        text = t;
    });
    // No message is dispatched between the request and this line, so the answer must have come
    // from inside the call itself.
    EXPECT_EQ (calls, 1);
    EXPECT_FALSE (ok);
    EXPECT_EQ (text, "The Vortane III settings are still being restored. Try again in a moment.");
}

// The quit hides and deletes the capture window, restores the device's own settings and
// preset, and asks to quit again only on a later turn of the message loop.
TEST (CaptureSideTools, QuitWithCaptureSettingsAppliedRestoresThemBeforeGoingOn)
{
    // Declared before the tools' rig, so the device manager, catalogue and services handed over as
    // raw pointers outlive the tools that use them.
    CaptureRig device (32, 0, false);
    SIDE_TOOL_HOST host;
    host.deviceManager = device.dm.get();
    host.effects = &device.catalogue;
    host.comm = &device.commServices;
    ToolsRig rig (host);
    rig.tools->OpenNamCapture (rig.content);
    auto& listener = rig.Listener();
    // Points into the settings owned by the tools, which are destroyed before this device rig.
    device.stepped = &listener.GetSettings();
    device.ReadKnobRanges (listener.GetSettings());
    // This value and the edit buffer are read before anything is applied; they are what the
    // restore has to bring back.
    const float before = device.Stored (132);
    const auto bufferBefore = device.EditBuffer();

    bool applied = false;
    listener.namCaptureApplySettings (rig.View(), [&] (bool ok, const juce::String&) { applied = ok; });
    ASSERT_TRUE (device.TickUntil ([&] { return applied; }));
    // If applying had changed nothing, finding the old value again at the end would prove nothing.
    ASSERT_NE (device.Stored (132), before) << "the capture values are in place";

    auto* window = rig.fakes.captureWindow;
    bool hiddenBeforeDeletion = false;
    // JUCE calls this listener from the component's destructor, the last moment at which its
    // visibility can be read. The flag turns true only if the window was hidden before it was
    // deleted.
    struct Watcher : juce::ComponentListener
    {
        bool* hidden;
        void componentBeingDeleted (juce::Component& c) override { *hidden = ! c.isVisible(); }
    } watcher;
    watcher.hidden = &hiddenBeforeDeletion;
    window->window.addComponentListener (&watcher);

    int continued = 0;
    // True tells the caller to hold the quit back: the callback will ask for it again after the
    // restore. Here the window is deleted at once, as the call does not come from inside its view.
    EXPECT_TRUE (rig.tools->RestoreBeforeQuit ([&] { ++continued; }));
    EXPECT_EQ (rig.tools->GetCaptureWindow(), nullptr) << "the window went at once";
    EXPECT_TRUE (hiddenBeforeDeletion);
    EXPECT_EQ (continued, 0);

    // Runs the device until the restore is complete. The callback still has to wait for the
    // message loop, as the next two checks show.
    ASSERT_TRUE (device.TickUntil ([&] { return ! listener.GetSettings().IsRestoreNeeded(); }));
    EXPECT_EQ (continued, 0) << "the quit goes on only on a later turn of the loop";
    ASSERT_TRUE (DispatchUntil ([&] { return continued > 0; }));
    EXPECT_EQ (continued, 1);
    EXPECT_EQ (device.Stored (132), before);
    EXPECT_EQ (device.EditBuffer(), bufferBefore);

    EXPECT_FALSE (rig.tools->RestoreBeforeQuit ([&] { ++continued; })) << "restored: the next quit goes on";
    // The settings go away with the tools before the device rig does, so the pointer is cleared
    // first.
    device.stepped = nullptr;
}

TEST (CaptureSideTools, AFailedRestoreWarnsOverTheContentWhileItLives)
{
    ScriptedDialogs dialogs;
    ToolsRig rig;
    rig.tools->OpenNamCapture (rig.content);
    // Reports the failure directly instead of breaking a real restore. The reason given, "no
    // reply", does not appear in the text shown to the user.
    rig.Listener().GetSettings().onRestoreFailed ("no reply");
    ASSERT_EQ (dialogs.GetShown().size(), 1u);
    EXPECT_EQ (dialogs.GetShown()[0].title, "NAM Capture");
    EXPECT_EQ (dialogs.GetShown()[0].text,
               "The Vortane III's System Settings and preset could not be restored after NAM Capture. Check the "
               "connection, then open Tools > NAM Capture and exit it again to restore them.");
}

// issue 137: the installer's question answered later ("Save to File" from its box) sent a
// single capture into Downloads without asking where.
TEST (CaptureSideTools, ALateSaveToFileAsksWhereForOneCaptureAndPutsSeveralIntoDownloads)
{
    TempHome home;
    ScriptedDialogs dialogs;
    ToolsRig rig;
    rig.tools->OpenNamCapture (rig.content);
    auto& capture = rig.Listener();
    ASSERT_NE (rig.fakes.lastInstaller, nullptr);
    rig.fakes.lastInstaller->answer = true; // the box is still open when the call returns
    // The length is that of the text alone, 27 bytes, without the terminating zero.
    const juce::MemoryBlock model ("{\"architecture\": \"WaveNet\"}", 27);

    const auto chosen = home.folder.Get().getChildFile ("Picked/Amp take.nam");
    ASSERT_TRUE (chosen.getParentDirectory().createDirectory());
    // Sets the answer for the file chooser that the save below opens.
    dialogs.ChooseNext (chosen);
    // True means that the installer has taken the model, so nothing is saved yet; the save comes
    // later through its callback.
    EXPECT_TRUE (capture.namCaptureInstallModel (rig.View(), "Amp", model));
    ASSERT_TRUE (rig.fakes.lastInstaller->onSaveToFile);
    // Plays the late choice in the installer's box. With a single name the user must be asked for
    // the place.
    rig.fakes.lastInstaller->onSaveToFile ({ "Amp" }, { model });
    ASSERT_FALSE (dialogs.GetShown().empty());
    EXPECT_EQ (dialogs.GetShown()[0].kind, "chooser");
    EXPECT_EQ (dialogs.GetShown()[0].title, "Save the capture");
    // The suggested name comes from the capture, while the user picks "Amp take.nam"; the bytes
    // must land in the picked file.
    EXPECT_EQ (dialogs.GetShown()[0].start.getFileName(), "Amp.nam");
    juce::MemoryBlock written;
    ASSERT_TRUE (chosen.loadFileAsData (written));
    EXPECT_EQ (written, model);
    const auto downloads = home.folder.Get().getChildFile ("Downloads");
    EXPECT_FALSE (downloads.getChildFile ("Amp.nam").exists());

    // Remembered because the dialogs of the first save stay in the list; the second save must add
    // none.
    const auto shown = dialogs.GetShown().size();
    EXPECT_TRUE (capture.namCaptureInstallModels (rig.View(), { "A", "B" }, { model, model }));
    rig.fakes.lastInstaller->onSaveToFile ({ "A", "B" }, { model, model });
    EXPECT_EQ (dialogs.GetShown().size(), shown) << "several go to Downloads without a chooser";
    // Each capture becomes a file named after it with .nam added, holding the model's bytes
    // unchanged.
    for (const char* name : { "A.nam", "B.nam" })
    {
        juce::MemoryBlock saved;
        ASSERT_TRUE (downloads.getChildFile (name).loadFileAsData (saved)) << name;
        EXPECT_EQ (saved, model) << name;
    }
}
