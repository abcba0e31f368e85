#include "capture/kit/FormattedText.h"
#include "capture/tabs/CapturePage.h"
#include "capture/tabs/SetupPage.h"
#include "capture/view/SceneCheckBody.h"
#include "capture/view/SettingLevelsBody.h"
#include "support/CaptureInfoRig.h"
#include "support/CaptureWindowRig.h"
#include "support/DispatchUntil.h"
#include "support/OffscreenRendering.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <utility>

namespace
{
const juce::String kApplyTitle ("APPLY SETTINGS AND LOAD PRESET");

juce::String BodyText (const ncu::DialogPanel& panel)
{
    auto* text = dynamic_cast<ncu::FormattedText*> (panel.GetBody());
    return text != nullptr ? text->GetText() : juce::String();
}

/** A host that answers from the test: it keeps the apply completion and records scene calls. */
struct ScriptedHost final : NamCaptureView::Listener
{
    void namCaptureApplySettings (NamCaptureView&, ApplyCompletion completion) override
    {
        ++applies;
        pending = std::move (completion);
    }
    void namCaptureRestoreSettings (NamCaptureView&) override { log.add ("restore"); }
    void namCaptureClosed (NamCaptureView&) override {}
    int namCaptureGetScene (NamCaptureView&) override { return scene; }
    void namCaptureSelectScene (NamCaptureView&, int s) override { log.add ("select " + juce::String (s)); }
    bool namCaptureSettingsApplied (NamCaptureView&) override { return true; }

    int applies = 0;
    int scene = -1;
    ApplyCompletion pending;
    juce::StringArray log;
};

/** The Capture tab's device with the scripted host's level ranges. */
struct ScriptedLevels final : FakeCaptureTabDevice
{
    bool GetLevelRange (bool gain, float& minimum, float& maximum) override
    {
        minimum = gain ? -20.0f : 0.0f;
        maximum = gain ? 20.0f : 100.0f;
        return true;
    }
};

/** A bare view over the scripted host. */
struct HostedView
{
    HostedView()
    {
        view.m_listener = &host;
        view.SetCaptureDevice (&device);
    }
    ~HostedView()
    {
        view.m_listener = nullptr;
        view.SetCaptureDevice (nullptr);
    }

    ScriptedHost host;
    ScriptedLevels device;
    NamCaptureView view;
};

bool HoldsCapturePreset (const juce::MemoryBlock& words)
{
    const juce::String name ("NAM Capture");
    const auto* begin = static_cast<const char*> (words.getData());
    const auto* end = begin + words.getSize();
    return std::search (begin, end, name.toRawUTF8(), name.toRawUTF8() + name.getNumBytesAsUTF8()) != end;
}
} // namespace

// Apply on the emulated flagship, before and from the firmware that has the recording gain: a
// second press while the first runs starts nothing, the guard leaves the capture values and
// the capture preset on the device, and the session takes the knobs' starting values.
TEST (NamCaptureViewDevice, ApplyPutsTheCaptureSettingsAndPresetOnTheEmulatorOnce)
{
    struct CASE
    {
        int major, minor;
        bool gain;
    };
    for (const auto& c : { CASE { 32, 0, false }, CASE { 33, 3, true } })
    {
        SCOPED_TRACE (juce::String (c.major) + "." + juce::String (c.minor));
        CaptureWindowRig rig (c.major, c.minor);
        rig.Open();
        auto& view = rig.View();
        auto* apply = FindButton (view.GetSetupPage(), "Apply Settings");
        ASSERT_NE (apply, nullptr);
        EXPECT_FALSE (HoldsCapturePreset (rig.EditBuffer()));

        view.ApplySettings();
        EXPECT_FALSE (apply->isEnabled()) << "disabled while the apply runs";
        view.ApplySettings();
        ASSERT_TRUE (rig.RunUntil ([&] { return view.GetSession().settingsApplied; }));
        EXPECT_TRUE (apply->isEnabled());
        EXPECT_EQ (rig.CountFunction (FUNC_PRESET_HEADER), 1) << "one apply, one preset";

        const std::pair<int, float> held[] = { { 132, 0.0f }, { 50, 2.0f }, { 58, 0.0f }, { 54, 0.0f }, { 102, 0.0f },
                                               { 8457, 0.0f }, { 41, 1.0f }, { 45, 0.5f }, { 122, 0.0f } };
        for (const auto& [id, value] : held)
            EXPECT_FLOAT_EQ (rig.Stored (id), value) << "parameter " << id;
        EXPECT_TRUE (HoldsCapturePreset (rig.EditBuffer()));

        const auto& session = view.GetSession();
        EXPECT_TRUE (session.deviceSettingsChanged);
        EXPECT_FLOAT_EQ (session.sensitivity, 50.0f);
        EXPECT_FLOAT_EQ (session.gain, 0.0f);
        EXPECT_EQ (session.gainSupported, c.gain);
        EXPECT_FALSE (view.GetTabButton (NamCaptureView::CAPTURE).locked);
        EXPECT_EQ (view.GetDialogCount(), 0);
    }
}

// The guard's refusals reach the user under the apply's title; a host that fails with no text
// says nothing; either way the button comes back.
TEST (NamCaptureViewDevice, AFailedApplyShowsTheGuardsTextAndEnablesTheButtonAgain)
{
    struct CASE
    {
        const char* situation;
        std::function<void (CaptureWindowRig&)> arrange;
        const char* text;
    };
    const CASE cases[] = {
        { "a restore still running",
          [] (CaptureWindowRig& rig) {
              rig.View().ApplySettings();
              ASSERT_TRUE (rig.RunUntil ([&] { return rig.View().GetSession().settingsApplied; }));
              rig.View().ResetSettings();
              ASSERT_TRUE (rig.tools->GetCaptureListener()->GetSettings().IsRestoring());
          },
          NamCaptureSettings::kStillRestoringText },
        { "a silent emulator",
          [] (CaptureWindowRig& rig) { rig.emulator.InjectFault (EMULATOR_FAULT_SILENCE, -1, FUNC_PARAM_MESSAGE); },
          "The System Settings could not be read from the Vortane III, so nothing was changed. Check the connection "
          "and try again." },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.situation);
        CaptureWindowRig rig;
        rig.Open();
        auto& view = rig.View();
        c.arrange (rig);
        view.ApplySettings();
        ASSERT_TRUE (rig.RunUntil ([&] { return view.GetDialogCount() > 0; }));
        auto* notice = view.GetTopDialog();
        EXPECT_EQ (notice->GetTitle(), kApplyTitle);
        EXPECT_EQ (BodyText (*notice), juce::String (c.text));
        EXPECT_EQ (notice->GetCardBounds().getWidth(), 500);
        EXPECT_FALSE (view.GetSession().settingsApplied);
        EXPECT_TRUE (FindButton (view.GetSetupPage(), "Apply Settings")->isEnabled());
        rig.emulator.ClearFaults();
    }
}

TEST (NamCaptureViewDevice, AnEmptyFailureSaysNothingALateAnswerIsDroppedAndNoHostMeansNoDevice)
{
    {
        HostedView hosted;
        hosted.view.ApplySettings();
        hosted.view.ApplySettings();
        EXPECT_EQ (hosted.host.applies, 1);
        ASSERT_TRUE (hosted.host.pending);
        hosted.host.pending (false, {});
        EXPECT_EQ (hosted.view.GetDialogCount(), 0);
        EXPECT_FALSE (hosted.view.GetSession().settingsApplied);
        hosted.view.ApplySettings();
        EXPECT_EQ (hosted.host.applies, 2) << "the failed apply left the view idle";
    }

    NamCaptureView::Listener::ApplyCompletion late;
    {
        HostedView hosted;
        hosted.view.ApplySettings();
        late = std::move (hosted.host.pending);
    }
    ASSERT_TRUE (late);
    late (true, {});
    late (false, "gone");

    // Without a host: nothing to apply, the capture starts unasked, the levels help still shows.
    NamCaptureView alone;
    alone.ApplySettings();
    EXPECT_FALSE (alone.GetSession().settingsApplied);
    EXPECT_TRUE (FindButton (alone.GetSetupPage(), "Apply Settings")->isEnabled());
    int started = 0;
    alone.CheckScene ([&] { ++started; });
    EXPECT_EQ (started, 1);
    EXPECT_EQ (alone.GetDialogCount(), 0);
    alone.ShowSettingLevels();
    EXPECT_EQ (alone.GetDialogCount(), 1);
}

// Reset refuses while the Capture tab works, touching nothing; otherwise the guard gives the
// device the rig's own values back and the Capture tab locks again.
TEST (NamCaptureViewDevice, ResetRefusesWhileTheCaptureTabWorksElseRestoresTheEmulator)
{
    CaptureWindowRig rig;
    rig.Open();
    auto& view = rig.View();
    auto& guard = rig.tools->GetCaptureListener()->GetSettings();
    view.ApplySettings();
    ASSERT_TRUE (rig.RunUntil ([&] { return view.GetSession().settingsApplied; }));

    view.GoToTab (NamCaptureView::CAPTURE);
    auto& capture = view.GetCapturePage();
    // The level test, then a capture once the test has run its course.
    for (const auto busy : { ncu::CapturePage::TESTING, ncu::CapturePage::CAPTURING })
    {
        SCOPED_TRACE ((int) busy);
        if (busy == ncu::CapturePage::TESTING)
        {
            capture.GetTestButton().onClick();
        }
        else
        {
            ASSERT_TRUE (rig.RunUntil ([&] { return capture.GetState() == ncu::CapturePage::IDLE; }));
            view.GetSession().make = "Fender";
            view.GetSession().model = "Twin";
            capture.OnStartCapture();
            if (view.GetDialogCount() == 1) // levels not checked: capture anyway
                view.GetTopDialog()->Press (1);
        }
        ASSERT_TRUE (rig.RunUntil ([&] { return capture.GetState() == busy; }));
        rig.emulator.ClearRecords();
        view.ResetSettings();
        ASSERT_EQ (view.GetDialogCount(), 1);
        EXPECT_EQ (view.GetTopDialog()->GetTitle(), "RESET");
        EXPECT_EQ (capture.GetState(), busy) << "the run goes on";
        EXPECT_TRUE (view.GetSession().settingsApplied);
        EXPECT_TRUE (view.GetSession().deviceSettingsChanged);
        EXPECT_FALSE (guard.IsRestoring());
        EXPECT_TRUE (rig.GlobalParamTraffic().empty()) << "the device untouched";
        view.GetTopDialog()->PressDefault();
    }
    view.StopActivity();
    ASSERT_TRUE (rig.RunUntil ([&] { return capture.GetState() == ncu::CapturePage::IDLE; }));

    view.ResetSettings();
    EXPECT_EQ (view.GetDialogCount(), 0);
    EXPECT_FALSE (view.GetSession().settingsApplied);
    EXPECT_FALSE (view.GetSession().deviceSettingsChanged);
    EXPECT_TRUE (view.GetTabButton (NamCaptureView::CAPTURE).locked);
    ASSERT_TRUE (rig.RunUntil ([&] { return ! guard.IsRestoreNeeded() && ! guard.IsRestoring(); }));
    EXPECT_FLOAT_EQ (rig.Stored (kSensitivity), 0.8f);
    for (const int id : { 132, 50, 58, 54, 102, 8457, 41, 122 })
        EXPECT_FLOAT_EQ (rig.Stored (id), (float) (id % 5 + 1)) << "parameter " << id;
    EXPECT_FALSE (HoldsCapturePreset (rig.EditBuffer()));
}

// The scene check runs the capture at once unless a scene after the first is current; then
// "SELECT A CAPTURE SCENE" names it, and each answer does its own part.
TEST (NamCaptureViewDevice, SceneCheckAsksOnlyAfterTheFirstSceneAndEachAnswerDoesItsPart)
{
    enum ANSWER
    {
        LOAD_SCENE_1,
        KEEP_SCENE,
        DONT_ASK,
        ESCAPE
    };
    struct CASE
    {
        int scene;
        bool skip;
        ANSWER answer;
        bool dialog;
        const char* log; // the host's calls and "start", in order
    };
    const CASE cases[] = {
        { -1, false, ESCAPE, false, "start" },
        { 0, false, ESCAPE, false, "start" },
        { 2, true, ESCAPE, false, "start" },
        { 2, false, LOAD_SCENE_1, true, "select 0,start" },
        { 2, false, KEEP_SCENE, true, "start" },
        { 5, false, DONT_ASK, true, "select 0,start" },
        { 5, false, ESCAPE, true, "" },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (juce::String (c.scene) + (c.skip ? " skipped" : "") + " answer " + juce::String ((int) c.answer));
        HostedView hosted;
        auto& view = hosted.view;
        hosted.host.scene = c.scene;
        view.GetSession().sceneCheckDismissed = c.skip;
        view.CheckScene ([&] { hosted.host.log.add ("start"); });
        ASSERT_EQ (view.GetDialogCount(), c.dialog ? 1 : 0);
        if (c.dialog)
        {
            auto* panel = view.GetTopDialog();
            EXPECT_EQ (panel->GetTitle(), "SELECT A CAPTURE SCENE");
            EXPECT_EQ (panel->GetCardBounds().getWidth(), 620);
            auto* body = dynamic_cast<NamCaptureView::SceneCheckBody*> (panel->GetBody());
            ASSERT_NE (body, nullptr);
            EXPECT_TRUE (body->GetText().GetText().endsWith ("\nScene " + juce::String (c.scene + 1)
                                                              + " appears to be selected."));
            EXPECT_EQ (panel->GetBodyHeight(), body->GetText().getHeight() + 134);
            EXPECT_TRUE (body->GetLoadScene1().getToggleState()) << "Scene 1 is offered first";
            EXPECT_FALSE (body->GetDontAsk().getToggleState());
            switch (c.answer)
            {
                case KEEP_SCENE: body->GetKeepScene().triggerClick(); break;
                case DONT_ASK: body->GetDontAsk().triggerClick(); break;
                default: break;
            }
            // The toggles take their clicks on the message loop.
            ASSERT_TRUE (DispatchUntil ([&] {
                return c.answer != KEEP_SCENE || ! body->GetLoadScene1().getToggleState();
            }));
            ASSERT_TRUE (DispatchUntil ([&] { return c.answer != DONT_ASK || body->GetDontAsk().getToggleState(); }));
            if (c.answer == ESCAPE)
                EXPECT_TRUE (view.keyPressed (juce::KeyPress (juce::KeyPress::escapeKey)));
            else
                panel->Press (1);
            EXPECT_EQ (view.GetDialogCount(), 0);
        }
        EXPECT_EQ (hosted.host.log.joinIntoString (","), juce::String (c.log));
        EXPECT_EQ (view.GetSession().sceneCheckDismissed, c.skip || c.answer == DONT_ASK);

        // What a later check does: after "Don’t ask again" it asks no more.
        hosted.host.log.clear();
        view.CheckScene ([&] { hosted.host.log.add ("start"); });
        EXPECT_EQ (view.GetDialogCount(), (c.dialog && c.answer != DONT_ASK) ? 1 : 0);
        EXPECT_EQ (hosted.host.log.joinIntoString (","), juce::String (c.dialog && c.answer != DONT_ASK ? "" : "start"));
    }
}

namespace
{
NamCaptureView::SettingLevelsBody* LevelsBody (NamCaptureView& view)
{
    auto* panel = view.GetTopDialog();
    return panel != nullptr ? dynamic_cast<NamCaptureView::SettingLevelsBody*> (panel->GetBody()) : nullptr;
}

juce::MouseEvent ClickAt (juce::Component& c, juce::Point<float> at)
{
    return { juce::Desktop::getInstance().getMainMouseSource(), at, {}, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, &c, &c,
             juce::Time::getCurrentTime(), at, juce::Time::getCurrentTime(), 1, false };
}

/** Columns of the area holding ink (pixels far from the art panel's fill; with `greyOnly`,
    only black text's, not the blue labels'): (first, last), or (-1, -1). */
std::pair<int, int> InkColumns (const juce::Image& image, juce::Rectangle<int> area, bool greyOnly = false)
{
    const auto isInk = [greyOnly] (juce::Colour c) {
        if (lfrender::Near (c, juce::Colour (0xfff2f2f2), 60))
            return false;
        const int spread = juce::jmax (c.getRed(), c.getGreen(), c.getBlue())
                         - juce::jmin (c.getRed(), c.getGreen(), c.getBlue());
        return ! greyOnly || spread < 24;
    };
    int first = -1, last = -1;
    for (int x = area.getX(); x < area.getRight(); ++x)
        for (int y = area.getY(); y < area.getBottom(); ++y)
            if (isInk (image.getPixelAt (x, y)))
            {
                first = first < 0 ? x : first;
                last = x;
                break;
            }
    return { first, last };
}
int CountDiffering (const juce::Image& a, const juce::Image& b, juce::Rectangle<int> area)
{
    int n = 0;
    for (int y = area.getY(); y < area.getBottom(); ++y)
        for (int x = area.getX(); x < area.getRight(); ++x)
            n += lfrender::Near (a.getPixelAt (x, y), b.getPixelAt (x, y), 8) ? 0 : 1;
    return n;
}
} // namespace

// The dialog is a 1200-pixel card without a title; its body keeps the knob texts of the moment
// it opened, and the Capture tab knows it is open until it goes, however it goes.
TEST (NamCaptureViewDevice, SettingLevelsShowsTheKnobTextsOfItsOpeningUntilDoneEscapeOrAClickOutside)
{
    enum CLOSE
    {
        DONE,
        ESCAPE,
        OUTSIDE
    };
    for (const auto how : { DONE, ESCAPE, OUTSIDE })
    {
        SCOPED_TRACE ((int) how);
        HostedView hosted;
        auto& view = hosted.view;
        auto& capture = view.GetCapturePage();
        capture.SetKnobText (false, "3.2 dB");
        capture.SetKnobText (true, "+1.5 dB");
        view.ShowSettingLevels();
        ASSERT_EQ (view.GetDialogCount(), 1);
        auto* panel = view.GetTopDialog();
        EXPECT_TRUE (panel->GetTitle().isEmpty());
        EXPECT_EQ (panel->GetCardBounds().getWidth(), 1200);
        auto* body = LevelsBody (view);
        ASSERT_NE (body, nullptr);
        EXPECT_EQ (body->GetSensitivityText(), "3.2 dB");
        EXPECT_EQ (body->GetGainText(), "+1.5 dB");
        EXPECT_EQ (panel->GetBodyHeight(), body->GetIdealHeight());
        EXPECT_GE (body->GetIdealHeight(), 527);
        EXPECT_TRUE (capture.IsLevelsDialogOpen());

        capture.SetKnobText (true, "+6.0 dB");
        EXPECT_EQ (body->GetGainText(), "+1.5 dB");

        switch (how)
        {
            case DONE: panel->Press (0); break;
            case ESCAPE: EXPECT_TRUE (view.keyPressed (juce::KeyPress (juce::KeyPress::escapeKey))); break;
            case OUTSIDE:
                panel->mouseDown (ClickAt (*panel, panel->GetCardBounds().getTopLeft().toFloat() - juce::Point<float> (4.0f, 4.0f)));
                break;
        }
        EXPECT_EQ (view.GetDialogCount(), 0);
        // The panel, and with it the body, goes on a later turn of the loop.
        ASSERT_TRUE (DispatchUntil ([&] { return ! capture.IsLevelsDialogOpen(); }));
    }
}

TEST (NamCaptureViewDevice, SettingLevelsColumnStacksItsStepsWithTheNoteBeforeTheLast)
{
    NamCaptureView::SettingLevelsBody body ("a", "b");
    EXPECT_EQ (body.getWidth(), 1144);
    EXPECT_EQ (body.GetIntro().getBounds(), juce::Rectangle<int> (0, 52, 440, body.GetIntro().getHeight()));
    int y = body.GetIntro().getBottom() + 12;
    for (int i = 0; i < 4; ++i)
    {
        auto& step = body.GetStep (i);
        EXPECT_EQ (step.getBounds(), juce::Rectangle<int> (23, y, 417, step.getHeight())) << i;
        EXPECT_GT (step.getHeight(), 0);
        EXPECT_EQ (body.GetStepMarker (i), juce::Rectangle<int> (0, y, 14, 22)) << i;
        y = step.getBottom() + 8;
        if (i == 2)
        {
            EXPECT_EQ (body.GetNote().getBounds(), juce::Rectangle<int> (23, y, 417, body.GetNote().getHeight()));
            y = body.GetNote().getBottom() + 8;
        }
    }
    EXPECT_EQ (body.GetIdealHeight(), juce::jmax (body.GetStep (3).getBottom(), 527));
    EXPECT_FALSE (body.GetStep (1).GetText().contains ("{device}")) << "placeholders filled in";
    EXPECT_FALSE (body.GetNote().GetText().contains ("{unit}"));
}

// Off-screen: the labels sit in the picture's frame scaled into the art area (row 17 centred on
// the Recording Gain knob), the knob texts are drawn, the dial follows the knob on every paint,
// and without the picture the labels and the dial are still there.
TEST (NamCaptureViewDevice, SettingLevelsPaintsItsLabelsAndALiveDialWithOrWithoutThePicture)
{
    HostedView hosted;
    auto& view = hosted.view;
    auto& session = view.GetSession();
    session.gainSupported = true;
    session.gain = -18.0f;
    view.RefreshPages();
    view.ShowSettingLevels();
    auto* body = LevelsBody (view);
    ASSERT_NE (body, nullptr);
    ASSERT_TRUE (body->m_art.isValid()) << "the tool's own picture";
    EXPECT_EQ (body->GetArtArea(), juce::Rectangle<int> (490, 48, 636, 462));

    lfrender::KeepForALook (lfrender::Render (*body), "setting-levels-body.png");

    body->m_art = {};
    const auto before = lfrender::Render (*body);
    const double s = 636.0 / 368.491;
    const double gainX = 490.0 + (586.08 - 338.034) * s;
    const int baseline = (int) std::lround (48.0 + (199.54 - 74.263) * s);
    const auto [first, last] = InkColumns (before, { (int) gainX - 90, baseline - 10, 180, 10 }, true);
    ASSERT_GE (first, 0) << "row 17 is drawn";
    EXPECT_NEAR ((first + last) / 2.0, gainX, 2.5);
    EXPECT_GT (last - first, 40) << "a whole label, not a dot";

    // Rows 21 and 24 carry the knob texts, centred under their headings.
    const int textLine = (int) std::lround (48.0 + (210.2 - 74.263) * s);
    EXPECT_GE (InkColumns (before, { (int) gainX - 60, textLine - 10, 120, 10 }).first, 0) << "the gain text";
    const double sensitivityX = 490.0 + (422.08 - 338.034) * s;
    EXPECT_GE (InkColumns (before, { (int) sensitivityX - 60, textLine - 10, 120, 10 }).first, 0)
        << "the sensitivity text";

    // The dial: drawn without the picture, and drawn anew for the knob's value of the moment.
    const juce::Rectangle<int> dial ((int) (gainX - 21.0 * s), (int) (48.0 + 154.167 * s - 21.0 * s), (int) (42.0 * s),
                                     (int) (42.0 * s));
    EXPECT_GE (InkColumns (before, dial).first, 0);
    session.gain = 18.0f;
    view.RefreshPages();
    const auto after = lfrender::Render (*body);
    EXPECT_GT (CountDiffering (before, after, dial), 20) << "the dial turned with the knob";
    // The dial's antialiased rim may reach a pixel or two past its radius.
    EXPECT_EQ (CountDiffering (before, after, before.getBounds()), CountDiffering (before, after, dial.expanded (3)))
        << "only the dial changes";

    body->m_drawGainDial = nullptr;
    const auto noDial = lfrender::Render (*body);
    const int dialInk = CountDiffering (noDial, after, dial);
    EXPECT_GT (dialInk, 20) << "the dial is the callback's drawing";
}

// The Capture tab reaches the device through the role its host hands the view: without one
// it answers as a view without a device does; with one the tab's engine, level ranges, knob
// sets and level monitoring are the role's; a role taken back is asked no more.
TEST (NamCaptureViewDevice, TheCaptureTabUsesTheDeviceRoleTheViewIsHandedUntilItIsTakenBack)
{
    ScriptedCaptureEngine engine;
    FakeCaptureTabDevice device (&engine);
    NamCaptureView view;
    auto& s = view.GetSession();
    s.settingsApplied = s.deviceSettingsChanged = true;
    s.make = "Fender";
    s.model = "Twin";
    s.sceneCheckDismissed = true;
    auto& page = view.GetCapturePage();
    view.RefreshPages();
    EXPECT_FALSE (page.GetKnob (true).IsActive()) << "no device, no gain range";
    page.OnTestClicked();
    EXPECT_EQ (engine.mode, ScriptedCaptureEngine::IDLE);

    view.SetCaptureDevice (&device);
    view.RefreshPages();
    EXPECT_EQ (page.GetKnob (true).GetMaximum(), 12.0f);
    EXPECT_EQ (page.GetKnob (false).GetMaximum(), 100.0f);
    ASSERT_TRUE (page.GetKnob (true).onChange != nullptr);
    page.GetKnob (true).onChange (-3.0f);
    page.GetKnob (false).onChange (40.0f);
    page.OnTestClicked();
    ASSERT_EQ (engine.mode, ScriptedCaptureEngine::TEST);
    engine.End (true);
    EXPECT_EQ (device.gains, std::vector<float> { -3.0f });
    EXPECT_EQ (device.sensitivities, std::vector<float> { 40.0f });
    EXPECT_EQ (device.monitoring, (std::vector<bool> { true, false }));

    view.SetCaptureDevice (nullptr);
    page.GetKnob (true).onChange (-6.0f);
    page.OnTestClicked();
    EXPECT_EQ (engine.mode, ScriptedCaptureEngine::IDLE);
    EXPECT_EQ (device.gains.size(), 1u) << "the device taken back is asked no more";
    EXPECT_EQ (device.monitoring.size(), 2u);
}
