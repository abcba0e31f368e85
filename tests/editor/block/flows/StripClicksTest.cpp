/*
 * Checks that each click, typed entry or menu choice on the strip becomes the right command to the
 * strip or request to the device. RecordingStrip notes the calls made on the view, the fake device
 * keeps what it was asked, and ClicksRig::Log joins both into one text to compare. The rig reads
 * the status once, when it is built, so a scene step starts from the scene set there. The second
 * test looks at which scene button is lit between asking for a scene and the status confirming it.
 */
#include "editor/block/flows/StripClicks.h"

#include "core/PackShorts.h"
#include "device/manager/Vort3ComponentComm.h"
#include "editor/block/flows/StripStatus.h"
#include "model/settings/Vort3GlobalConfiguration.h"
#include "support/ControlUnitRig.h"
#include "support/ManualClock.h"

#include <gtest/gtest.h>

#include <functional>

namespace
{
/** Writes down what the clicks ask of the strip. */
struct RecordingStrip final : StripClickView
{
    void Invoke (int commandId) override { calls.add ("invoke " + juce::String (commandId)); }
    void LoadSnapshot (int index) override { calls.add ("snapshot " + juce::String (index)); }
    void UpdateTexts() override { calls.add ("texts"); }
    void ShowAskedScene() override { calls.add ("asked scene"); }
    void ShowPanels() override { calls.add ("panels"); }

    juce::StringArray calls;
};

/** The click flow over the fake device, the status read from it and a numbering offset of 1. */
struct ClicksRig
{
    // With valid set to false the device gets no preset, so the status has nothing to offer and
    // scene steps must do nothing.
    explicit ClicksRig (int scene, bool valid = true)
    {
        config.m_presetNumberOffset = 1;
        if (valid)
            device.SetPreset (3, scene, "Lead");
        status.Read (device.GetPolledGeneration());
    }

    /** The strip's calls, then what the device was asked. */
    juce::String Log() const
    {
        // Works on a copy, so the recorded calls stay as they are. Entries are grouped by kind,
        // strip calls first, so the text does not show whether a strip call came before or after a
        // device request.
        auto log = strip.calls;
        for (int s : device.scenesAsked)
            log.add ("scene " + juce::String (s));
        for (const auto& [preset, ask] : device.presetsAsked)
            log.add ("preset " + juce::String (preset) + (ask ? " ask" : ""));
        for (const auto& n : device.names)
            log.add ("name " + n);
        for (int t : device.tempos)
            log.add ("tempo " + juce::String (t));
        if (device.clears > 0)
            log.add ("clear recent");
        return log.joinIntoString (", ");
    }

    // Members are built in this order and destroyed in reverse. The status needs the device and
    // comm, and the clicks need the strip, device, status, comm and configuration, so those have
    // to stay above their users.
    ManualClock clock;
    Vort3GlobalConfiguration config;
    FakeStripDevice device;
    Vort3ComponentComm comm { VORT3_COMM_SERVICES {} };
    StripStatus status { &device, comm };
    RecordingStrip strip;
    StripClicks clicks { strip, &device, status, comm, &config };
};
} // namespace

TEST (StripClicks, EachClickEntryAndMenuItemSendsWhatItMeans)
{
    struct Case
    {
        const char* what;
        int scene;
        bool valid;
        // An action may hold expectations of its own, as the two picker rows do for the returned
        // flag.
        std::function<void (StripClicks&)> act;
        const char* expected;
    };
    // Scenes run from 0 to 7, so a step up from 7 gives 0 and a step down from 0 gives 7. Typed
    // numbers are converted: "105" less the offset 1 is preset 104, "0" stops at 0 instead of
    // going to -1, and "S3" is scene index 2. "S9" names no scene, so just the texts are put back.
    // Two taps 500 ms apart give 60000 / 500 = 120. List choices pack a command id with an index,
    // so 2545 with 17 loads preset 17, and a menu result of 0 means nothing was chosen.
    const Case cases[] = {
        { "scene up wraps", 7, true, [] (StripClicks& c) { c.StepScene (1); }, "scene 0" },
        { "scene up", 2, true, [] (StripClicks& c) { c.StepScene (1); }, "scene 3" },
        { "scene down wraps", 0, true, [] (StripClicks& c) { c.StepScene (-1); }, "scene 7" },
        { "scene down", 7, true, [] (StripClicks& c) { c.StepScene (-1); }, "scene 6" },
        { "no scene step without a status", 2, false, [] (StripClicks& c) { c.StepScene (1); }, "" },
        { "a panel button", 2, true, [] (StripClicks& c) { c.OpenPanel (2404); }, "invoke 2404, panels" },
        { "a scene button", 2, true, [] (StripClicks& c) { c.ChooseScene (4); }, "asked scene, invoke 1113" },
        { "typed preset less the offset", 0, true, [] (StripClicks& c) { c.TypePresetNumber ("105"); }, "preset 104 ask" },
        { "typed preset below the offset", 0, true, [] (StripClicks& c) { c.TypePresetNumber ("0"); }, "preset 0 ask" },
        { "typed scene", 0, true, [] (StripClicks& c) { c.TypeSceneNumber ("S3"); }, "scene 2" },
        { "typed non-scene", 0, true, [] (StripClicks& c) { c.TypeSceneNumber ("S9"); }, "texts" },
        { "typed names", 0, true, [] (StripClicks& c) { c.TypePresetName ("Solo"); c.TypeSceneName ("Verse"); },
          "name Solo, name Verse" },
        { "two taps half a second apart", 0, true,
          [] (StripClicks& c) { c.TapTempo (1000); c.TapTempo (1500); }, "tempo 120" },
        { "picker without Ctrl", 0, true, [] (StripClicks& c) { EXPECT_FALSE (c.OpensRecentPresets (false)); },
          "invoke 1117" },
        { "picker with Ctrl", 0, true, [] (StripClicks& c) { EXPECT_TRUE (c.OpensRecentPresets (true)); }, "" },
        { "a recent preset", 0, true, [] (StripClicks& c) { c.ChooseRecentPreset (PackShorts (2545, 17)); },
          "preset 17 ask" },
        { "clearing the recent presets", 0, true,
          [] (StripClicks& c) { c.ChooseRecentPreset (PackShorts (2546, 0)); }, "clear recent" },
        { "a dismissed recent menu", 0, true, [] (StripClicks& c) { c.ChooseRecentPreset (0); }, "" },
        { "a listed snapshot", 0, true, [] (StripClicks& c) { c.ChooseSnapshotItem (PackShorts (2003, 5)); },
          "snapshot 5" },
        { "the snapshot list's command", 0, true, [] (StripClicks& c) { c.ChooseSnapshotItem (1901); },
          "invoke 1901" },
        { "a dismissed snapshot menu", 0, true, [] (StripClicks& c) { c.ChooseSnapshotItem (0); }, "" },
        { "a menu command", 0, true, [] (StripClicks& c) { c.ChooseCommand (2407); }, "invoke 2407" },
        { "a dismissed menu", 0, true, [] (StripClicks& c) { c.ChooseCommand (0); }, "" },
    };
    for (const auto& c : cases)
    {
        // A new rig for each case, so that no tap, recorded call or asked scene carries over from
        // the row before.
        ClicksRig rig (c.scene, c.valid);
        c.act (rig.clicks);
        EXPECT_EQ (rig.Log(), juce::String (c.expected)) << c.what;
    }
}

TEST (StripClicks, TheSceneAskedStaysLitUntilTheStatusReachesItGoesOrTwoSecondsPass)
{
    struct Case
    {
        const char* what;
        std::function<void (ClicksRig&)> then;
        int statusScene;
        bool statusValid;
        int lit;
    };
    // The limit is inclusive: after exactly 2000 ms scene 5 is still lit, and at 2001 ms the light
    // falls back to the status scene, 2. An invalid status ends the wait at once and lights
    // nothing, which is -1.
    const Case cases[] = {
        { "status not there yet", [] (ClicksRig&) {}, 2, true, 5 },
        { "status not there after 2 s", [] (ClicksRig& r) { r.clock.Advance (2000); }, 2, true, 5 },
        { "the device refused it", [] (ClicksRig& r) { r.clock.Advance (2001); }, 2, true, 2 },
        { "status reached it", [] (ClicksRig&) {}, 5, true, 5 },
        { "the status went", [] (ClicksRig&) {}, -1, false, -1 },
    };
    for (const auto& c : cases)
    {
        ClicksRig rig (2);
        // Before anything is asked for, the lit scene is simply the one in the status.
        EXPECT_EQ (rig.clicks.SceneToLight (2, true), 2) << c.what;
        rig.clicks.ChooseScene (5);
        c.then (rig);
        // For the rows that gave up, a second question with scene 2 checks that the asked scene
        // was forgotten and does not light up again. Rows that end on 5 are left out, since there
        // the request may still be waiting.
        EXPECT_EQ (rig.clicks.SceneToLight (c.statusScene, c.statusValid), c.lit) << c.what;
        // Once given up, the status alone is shown.
        if (c.lit != 5)
            EXPECT_EQ (rig.clicks.SceneToLight (2, true), 2) << c.what;
    }
}
