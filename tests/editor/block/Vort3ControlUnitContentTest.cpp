/*
 * Drives the control strip against a scripted device, host and command recorder, and checks what
 * its labels, readouts, buttons and files hold afterwards. A typical test connects, writes records
 * into `device`, calls Tick to advance the clock and run one update, then reads the widgets.
 * Values asked of the emulator come back later, so those tests pump the strip until the reply is
 * in, while typed texts and clicks reach it through the message loop and need DispatchUntil.
 * StripFiles builds on the same fixture with a real preset dump and looks at the files on disk.
 */
#include "device/link/DeviceModelTables.h"
#include "device/link/TransferMessages.h"
#include "editor/block/StripPresetFiles.h"
#include "support/ControlUnitRig.h"
#include "support/DispatchUntil.h"
#include "support/ScriptedPopupMenus.h"
#include "support/WidgetGestures.h"
#include "support/OffscreenRendering.h"
#include "widgets/VEXLDrawableButton.h"
#include "widgets/VEXLLabelComponent.h"
#include "widgets/VEXLLedComponent.h"
#include "widgets/VEXLMeter.h"
#include "widgets/VEXLPaintedButton.h"
#include "widgets/VortaneReadout.h"

#include <gtest/gtest.h>

namespace
{
// The fixture inherits the rig, so tests reach `strip`, `device`, `config`, `host` and the others
// by plain name. GoogleTest constructs a new fixture object for each test, so records changed in
// one do not carry over to the next.
struct ControlStrip : ::testing::Test, ControlUnitRig
{
    // The label is dereferenced without a check, so only names the skin really has may be passed.
    // A name such as "labelCpuOverload", for which GetLabel returns null, would crash here.
    juce::String Text (const char* label) { return strip->GetLabel (label)->getText(); }
    juce::String Readout (const char* name) { return strip->GetReadout (name)->GetText(); }
    // One step of the strip's periodic work. The default of 33 ms matters to the tests that count
    // polls: 30 ticks make 990 ms.
    void Tick (uint32_t ms = 33)
    {
        // The clock moves before the update, so the strip finds the whole interval already elapsed
        // when it decides what is due.
        panels.rig.clock->Advance (ms);
        strip->UpdateFromDevice();
    }
    /** Commits a typed text in a readout as the in-place editor does; the strip is told
        of it from the message loop. The strip must be on screen. */
    void Type (const char* name, const juce::String& text)
    {
        auto* r = strip->GetReadout (name);
        // A fatal assertion leaves only this helper, not the test that called it. Callers
        // therefore wrap Type in ASSERT_NO_FATAL_FAILURE.
        ASSERT_NE (r, nullptr) << name;
        r->ShowEditor();
        // A label has a text editor only while it is being edited, so ShowEditor has to run first
        // and a null here means that editing did not start.
        auto* editor = r->GetEditorLabel().getCurrentTextEditor();
        ASSERT_NE (editor, nullptr) << name;
        // The false keeps the editor from sending a change message for the text; the change is to
        // come from closing the editor on the next line.
        editor->setText (text, false);
        // False means the contents are not discarded, so the label takes over the typed text as it
        // would after Return.
        r->GetEditorLabel().hideEditor (false);
    }
    /** Types the text, then lets the strip take the change until `taken` holds. */
    void Commit (const char* name, const juce::String& text, const std::function<bool()>& taken)
    {
        // Stops here if the typing failed. Otherwise the wait below would run its full 5 seconds
        // for a change that can no longer come.
        ASSERT_NO_FATAL_FAILURE (Type (name, text));
        // A timeout is recorded as a failure but does not end the test, so the checks after a
        // Commit still run and show what state the strip was left in.
        EXPECT_TRUE (DispatchUntil (taken, 5000)) << text;
    }
};
} // namespace

// Looks at the strip as built, before any Connect or Tick, so these are the positions, texts and
// states it must set up by itself.
TEST_F (ControlStrip, BuildsTheBuiltInSkinWithoutTheElementsItLacks)
{
    ASSERT_TRUE (look.Loaded());
    EXPECT_EQ (strip->getBounds(), juce::Rectangle<int> (0, 0, 1280, 147));
    // Elements the skin does not define are looked up as null rather than as empty widgets, so
    // code using these two has to allow for that.
    EXPECT_EQ (strip->GetDrawableButton ("btnLogo"), nullptr);
    EXPECT_EQ (strip->GetLabel ("labelCpuOverload"), nullptr);
    for (int i = 0; i < ControlUnitContent::kNumButtons; ++i)
        EXPECT_NE (strip->GetButton (i), nullptr) << i;
    // The scene buttons form two rows of four, 29 pixels apart both ways. Button 5 takes xs[5 % 4]
    // = 286 and, being past the first four, y = 79.
    const int xs[] = { 257, 286, 315, 344 };
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ (strip->GetButton (i)->getPosition(), juce::Point<int> (xs[i % 4], i < 4 ? 50 : 79)) << i;
    EXPECT_EQ (strip->GetButton (2)->getButtonText(), "");
    EXPECT_EQ (strip->GetLockedButtons().size(), 29);
    EXPECT_EQ (Text ("labelConnectedStatus"), "Disconnected!");
    EXPECT_TRUE (strip->GetDrawing ("svgDisonnected")->isVisible());
    EXPECT_FALSE (strip->GetDrawing ("svgConnected")->isVisible());
    // The tip texts carry a number, so a widget that was given the tip of another one fails here.
    EXPECT_EQ (strip->GetButton (ControlUnitContent::kSnapshot)->getTooltip(), "tip 1000");
    EXPECT_EQ (strip->GetReadout ("editPresetName")->getTooltip(), "tip 1108");
    // The LED is a child of the save button, so it moves, hides and is clipped together with it.
    EXPECT_EQ (strip->GetSaveLed()->getParentComponent(), strip->GetButton (ControlUnitContent::kSave));
    EXPECT_FALSE (strip->AreControlsEnabled());
}

TEST_F (ControlStrip, ConnectedStripShowsTheDeviceAndThePreset)
{
    Connect();
    // Number, scene, name and CPU load of the preset. Number and scene count from zero here: scene
    // 0 is shown as "S01" and "Scene 1", while the number appears as "004" because no display
    // offset is set.
    device.SetPreset (4, 0, "Clean Lead", 23.4f);
    Tick();
    juce::String model, firmware;
    // The expected model name is taken from the same device records the strip reads, so only the
    // firmware number is written out in the expectation below.
    ASSERT_TRUE (FormatFirmwareVersion (device.info, model, firmware, &device.caps));
    EXPECT_EQ (Text ("labelConnectedStatus"), "Connected!");
    EXPECT_EQ (Text ("labelConnectedDevice"), "Stage Rig: " + model + " FW: 33.04");
    EXPECT_EQ (Readout ("editPresetNumber"), "004");
    EXPECT_EQ (Readout ("editPresetName"), "Clean Lead");
    EXPECT_EQ (Readout ("editSceneNumber"), "S01");
    EXPECT_EQ (Readout ("editSceneName"), "Scene 1");
    EXPECT_EQ (Text ("labelCpu"), "CPU 23.4%");
    EXPECT_TRUE (strip->GetButton (0)->getToggleState());
    EXPECT_FALSE (strip->GetButton (1)->getToggleState());
    EXPECT_TRUE (strip->AreControlsEnabled());

    // No Tick follows, so SetConnected itself has to clear the texts and disable the controls;
    // waiting for the next update would leave the old preset on screen.
    strip->SetConnected (false);
    EXPECT_EQ (Text ("labelConnectedStatus"), "Disconnected!");
    EXPECT_EQ (Text ("labelConnectedDevice"), "");
    EXPECT_EQ (Readout ("editPresetNumber"), "");
    EXPECT_FALSE (strip->AreControlsEnabled());
}

// Checks the load limits in one sequence on one strip, so each row also tests the way from the row
// before it, including the return from a warning to the meter.
TEST_F (ControlStrip, CpuLoadTable)
{
    Connect();
    // `level` is the load divided by 100 and limited to 1: 84.9 gives 0.849, and 120 gives 1.0.
    // The warning starts at exactly 85.0, which is why 84.9 and 85.0 stand side by side.
    struct Case { float load; bool warning; float level; };
    // Repeated readings are ticks with nothing new; each must still show as the first did.
    const Case cases[] = { { 84.9f, false, 0.849f }, { 85.0f, true, 0.85f },  { 85.0f, true, 0.85f },
                           { 120.0f, true, 1.0f },   { 10.0f, false, 0.1f }, { 10.0f, false, 0.1f } };
    for (const auto& c : cases)
    {
        // Writing the same load again gives the strip nothing new to show. The repeated rows catch
        // a warning that appears for one tick only and is then dropped.
        device.SetPreset (0, 0, "P", c.load);
        Tick();
        EXPECT_EQ (strip->GetLabel ("labelCpuWarning")->isVisible(), c.warning) << c.load;
        EXPECT_EQ (strip->GetCpuInfoButton()->isVisible(), c.warning) << c.load;
        // The meter and the warning exclude each other: in each row exactly one of them is
        // visible.
        EXPECT_EQ (strip->GetCpuMeter()->isVisible(), ! c.warning) << c.load;
        // The level is checked in the warning rows too, so it has to be kept up to date while the
        // meter is hidden. The tolerance allows for the division in floating point.
        EXPECT_NEAR (strip->GetCpuMeter()->GetLevel(), c.level, 1e-5) << c.load;
    }
}

TEST_F (ControlStrip, DisplayOffsetAndTheSecondRevisionsFourDigits)
{
    // The value is put into the emulator before connecting, so the first answer to the strip's
    // request for this parameter already carries the offset 1.
    panels.rig.emulator.WithState ([] (VORT3_EMULATOR_STATE& s) { s.params[{ 1, 72 }] = { 1.0f, "1" }; });
    Connect (512);
    device.SetPreset (0, 0, "P");
    Tick();
    // The offset arrives in a reply, at no fixed time, so the strip is pumped until the
    // configuration holds it.
    ASSERT_TRUE (PanelRig::PumpUntil (*strip, [&] { return config.m_presetNumberOffset == 1; })); // read from Global 72
    // The number was shown before the offset was known. Another update is needed to write it
    // again, now as 0 + 1, padded to "001".
    Tick();
    EXPECT_EQ (Readout ("editPresetNumber"), "001");
    EXPECT_EQ (strip->GetReadout ("editPresetNumber")->getWidth(), 41);
    EXPECT_FALSE (strip->IsSecondRevision());

    // Changing the capability word alone does not reach the strip; the notification announces it
    // and the next Tick applies it.
    device.caps.words[4] = 1024;
    device.Notify (4);
    Tick();
    EXPECT_TRUE (strip->IsSecondRevision());
    EXPECT_EQ (Readout ("editPresetNumber"), "0001");
    // The readout grows from 41 to 55 pixels to hold a fourth digit, and the position of the
    // preset name is checked with it because the two fields sit side by side.
    EXPECT_EQ (strip->GetReadout ("editPresetNumber")->getWidth(), 55);
    EXPECT_EQ (strip->GetReadout ("editPresetName")->getX(), 549);
    // Whatever widget now answers to this name must be a child of the strip and carry a tooltip,
    // just as the three-digit one did.
    EXPECT_EQ (strip->GetReadout ("editPresetNumber")->getParentComponent(), strip.get());
    EXPECT_EQ (strip->GetReadout ("editPresetNumber")->getTooltip(), "tip 1122");

    // The way back is tested as well, so nothing of the four-digit form may stick once the device
    // reports 512 again.
    device.caps.words[4] = 512;
    device.Notify (4);
    Tick();
    EXPECT_FALSE (strip->IsSecondRevision());
    EXPECT_EQ (Readout ("editPresetNumber"), "001");
    EXPECT_EQ (strip->GetReadout ("editPresetNumber")->getWidth(), 41);
}

TEST_F (ControlStrip, AmpLabelsFollowTheGridAndTheDevice)
{
    Connect();
    device.SetPreset (0, 0, "P");
    // Block 58 in any grid cell counts as the first amp; its channel is a zero-based index, so 2
    // is shown as the letter C.
    device.status.cells[10] = 58;
    device.channels[0] = 2;
    Tick();
    // The text ends in a space because the amp's name would follow it and no name has come from
    // the device yet.
    EXPECT_EQ (Text ("labelInfoAmp1"), "Amp 1: (C) ");
    EXPECT_EQ (Text ("labelInfoAmp2"), "Amp 2: Not Used");
    // Comparing the whole list also shows that the missing second amp was not refreshed and that
    // 58 was asked for just once.
    EXPECT_EQ (device.refreshed, std::vector<int> { 58 });

    // An amp the device does not have gets an empty label. "Not Used" is kept for one that exists
    // but is absent from the preset.
    device.amp2Available = false;
    device.Notify (8);
    Tick();
    EXPECT_EQ (Text ("labelInfoAmp2"), "");
}

TEST_F (ControlStrip, EditedPresetShowsEditedAndLightsTheSaveLed)
{
    Connect();
    device.SetPreset (0, 0, "P");
    Tick();
    EXPECT_FALSE (strip->GetLabel ("labelEdited")->isVisible());
    EXPECT_FALSE (strip->GetSaveLed()->isEnabled());
    // Only the edited flag moves; number, name and scene stay the same. The strip must notice this
    // field by itself.
    device.status.edited = 1;
    Tick();
    EXPECT_TRUE (strip->GetLabel ("labelEdited")->isVisible());
    EXPECT_TRUE (strip->GetSaveLed()->isEnabled());
}

TEST_F (ControlStrip, PollsAtMostOncePerRefreshIntervalAndNotWhileADialogIsOpen)
{
    config.m_globalRefreshRate = 3;
    // The poll intervals are worked out from the refresh rate, so this has to follow the
    // assignment above or the old intervals stay in force.
    config.UpdatePollIntervals();
    Connect();
    device.SetPreset (0, 0, "P");
    // Nine ticks make 297 ms, just short of the 300 ms interval, and ten make 330. So 30 ticks
    // have room for three polls.
    for (int i = 0; i < 30; ++i)
    {
        Tick();
        // Each request is answered before the clock moves on, which keeps the count independent of
        // how fast the emulator replies.
        ASSERT_TRUE (PanelRig::PumpUntil (*strip, [&] { return strip->GetNumPending() == 0; }));
    }
    EXPECT_EQ (CountReceived (27, 1, 72), 3); // 990 ms at one poll per 300 ms

    // The same 990 ms pass again with a dialog open, and the total has to stay at 3.
    host.dialogOpen = true;
    for (int i = 0; i < 30; ++i)
        Tick();
    EXPECT_EQ (CountReceived (27, 1, 72), 3);
}

TEST_F (ControlStrip, SceneChangeAloneReadsTheTempoBackAgain)
{
    Connect();
    device.SetPreset (0, 0, "P");
    Tick();
    // The first read after connecting is waited for before the scene changes. Otherwise the two
    // reads could not be told apart by the count.
    ASSERT_TRUE (WaitFor ([&] { return CountReceived (0, 2, 32) == 1; }));
    Tick();
    // Number, name and load stay as they were, so only the scene can be the reason for the second
    // read.
    device.status.scene = 3;
    Tick();
    ASSERT_TRUE (WaitFor ([&] { return CountReceived (0, 2, 32) == 2; }));
    Tick();
    // Lets every outstanding request finish before counting, so that a surplus tempo read would
    // show up as a third message.
    PanelRig::PumpUntil (*strip, [&] { return strip->GetNumPending() == 0; });
    EXPECT_EQ (CountReceived (0, 2, 32), 2);
}

TEST_F (ControlStrip, TempoReplyIsShownAndBlinksTheLed)
{
    Connect();
    device.SetPreset (0, 0, "P");
    Tick();
    ASSERT_TRUE (PanelRig::PumpUntil (*strip, [&] { return Readout ("editTempo") == "120 BPM"; }));
    // At 120 BPM a beat lasts 60000 / 120 = 500 ms. Advancing 600 ms passes a beat and lights the
    // LED, 150 ms more ends the flash, and another 400 ms passes the next beat.
    Tick (600);
    EXPECT_TRUE (strip->GetTempoLed()->isEnabled());
    Tick (150);
    EXPECT_FALSE (strip->GetTempoLed()->isEnabled());
    Tick (400);
    EXPECT_TRUE (strip->GetTempoLed()->isEnabled());
}

TEST_F (ControlStrip, ReadsTheStatusOnlyWhenThePolledStateMovedAndStillShowsEachChange)
{
    Connect();
    device.SetPreset (4, 0, "Clean Lead");
    Tick();
    ASSERT_EQ (Readout ("editPresetName"), "Clean Lead");
    // Later counts are compared with this one, since the number of reads needed to connect and
    // show the first preset is not what is tested.
    const int reads = device.statusReads;
    for (int i = 0; i < 10; ++i)
        Tick();
    EXPECT_EQ (device.statusReads, reads); // nothing new was polled

    // Each kind of change still shows on the next tick.
    device.status.edited = 1;
    Tick();
    EXPECT_TRUE (strip->GetLabel ("labelEdited")->isVisible());
    device.status.scene = 2;
    Tick();
    EXPECT_TRUE (strip->GetButton (2)->getToggleState());
    EXPECT_EQ (Readout ("editSceneName"), "Scene 3");
    // The amp and its channel change together before a single tick, which must pick up both: block
    // 58 makes the label used, channel 1 gives the letter B.
    device.status.cells[10] = 58;
    device.channels[0] = 1;
    Tick();
    // The name follows with the amp's polled reply, which may have come already.
    EXPECT_TRUE (Text ("labelInfoAmp1").startsWith ("Amp 1: (B) ")) << Text ("labelInfoAmp1");

    // A preset change the device announces drops the status; the next tick reads it again
    // though nothing moved since.
    const int before = device.statusReads;
    device.Notify (44);
    Tick();
    // Only an increase is required, as the strip may read the status more than once while it takes
    // in the notification.
    EXPECT_GT (device.statusReads, before);
    EXPECT_EQ (Readout ("editPresetName"), "Clean Lead");

    // Reconnected with the same records, it reads and shows them again.
    strip->SetConnected (false);
    EXPECT_EQ (Readout ("editPresetName"), "");
    // The records are the same as before the disconnect. If the strip still compared them with
    // what it showed last, it would find no change and leave the name empty.
    Connect();
    Tick();
    EXPECT_EQ (Readout ("editPresetName"), "Clean Lead");
}

// Repaints of part of the strip (the tempo light's blink, a changed label) skip what lies
// outside them; each must still draw what a whole paint draws there.
TEST_F (ControlStrip, APartialRepaintDrawsWhatAWholePaintDraws)
{
    Connect();
    // Scene 2 is chosen so that button 2 is lit, because one of the areas below covers a lit scene
    // button.
    device.SetPreset (4, 2, "Clean Lead", 23.4f);
    device.status.cells[10] = 58;
    Tick();
    // Makes sure the CPU text is there before the reference picture is taken; over an empty label
    // the glyph areas would compare plain background.
    ASSERT_EQ (Text ("labelCpu"), "CPU 23.4%");
    const auto whole = lfrender::Render (*strip);
    const auto cpu = strip->GetLabel ("labelCpu")->getBounds();
    const juce::Rectangle<int> areas[] = {
        strip->GetTempoLed()->getBounds(),                                    // the blink, over the CPU label's empty end
        cpu.withTrimmedLeft (cpu.getWidth() - 30),                            // through the CPU text
        cpu.withWidth (12).translated (cpu.getWidth() - 40, 0),               // a strip of its glyphs
        strip->GetLabel ("labelInfoAmp1")->getBounds().withWidth (20),        // the amp label's first letters
        strip->GetButton (2)->getBounds().expanded (3),                       // a lit scene button and its slot
        strip->GetReadout ("editPresetName")->getBounds().withTrimmedLeft (5), // across the preset field's frame
    };
    for (const auto& area : areas)
    {
        // Copies of a juce::Image share their pixels, so a plain assignment would let the clear
        // below damage the reference picture too.
        auto part = whole.createCopy();
        // The area starts out transparent. Anything the partial paint skips therefore stays
        // visibly different instead of keeping the right pixels from the whole paint.
        part.clear (area);
        {
            // The inner block ends the graphics context before any pixel is read, so all drawing
            // has reached the image by then.
            juce::Graphics g (part);
            // The paint code sees this clip just as it would in a real partial repaint, and it is
            // what the code uses to decide which parts to skip.
            g.reduceClipRegion (area);
            strip->paintEntireComponent (g, true);
        }
        // Edge pixels at the clip's border blend a level or two apart; a glyph or frame
        // left out differs by far more.
        int missing = 0;
        for (int y = area.getY(); y < area.getBottom(); ++y)
            for (int x = area.getX(); x < area.getRight(); ++x)
                if (! lfrender::Near (part.getPixelAt (x, y), whole.getPixelAt (x, y), 3))
                    ++missing;
        EXPECT_EQ (missing, 0) << area.toString();
    }
}

TEST_F (ControlStrip, SceneStepsWrapAround)
{
    Connect();
    device.SetPreset (0, 7, "P");
    Tick();
    // The handler is called directly, so the request is made at once and no message loop is
    // needed. From scene 7, the last of eight, up leads to 0.
    strip->buttonClicked (strip->GetDrawableButton ("btnSceneUp"));
    // The strip only asks for a scene; the test plays the device's part by changing the status.
    // From 0, down then has to wrap to 7.
    device.status.scene = 0;
    Tick();
    strip->buttonClicked (strip->GetDrawableButton ("btnSceneDown"));
    EXPECT_EQ (device.scenesAsked, (std::vector<int> { 0, 7 }));
}

TEST_F (ControlStrip, AClickedSceneLightsAloneBeforeItsMessageArrives)
{
    Connect();
    device.SetPreset (0, 0, "P");
    Tick();
    ASSERT_TRUE (strip->GetButton (0)->getToggleState());

    // The mouse's up, with no message delivered after it: the old scene is already dark.
    gestures::Click (*strip->GetButton (2));
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ (strip->GetButton (i)->getToggleState(), i == 2) << i;

    // Its message asks for the scene; the status that follows keeps it lit alone.
    ASSERT_TRUE (DispatchUntil ([&] { return ! commands.commands.empty(); }, 5000));
    EXPECT_EQ (commands.commands.back(), 1111);
    // The device confirms the scene that was clicked. Applying this status must not light the old
    // button again, even for one tick.
    device.status.scene = 2;
    Tick();
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ (strip->GetButton (i)->getToggleState(), i == 2) << i;
}

TEST_F (ControlStrip, TypedSceneNumbersSelectTheSceneOrRestoreIt)
{
    if (! lfrender::HasDisplay())
        GTEST_SKIP() << "the in-place editor needs a display";
    // Declared before any typing, because Type needs the strip on screen for the in-place editor
    // to open.
    gestures::OnScreen shown (*strip);
    Connect();
    device.SetPreset (0, 5, "P");
    Tick();
    size_t n = 0;
    // The prefix is optional and may be in either case. Typed scenes count from 1, so each of
    // these asks for index 2. `n` is raised only after the Commit, so the lambda waits for one
    // request more than before.
    for (const char* typed : { "3", "s3", "S3" })
        Commit ("editSceneNumber", typed, [&] { return device.scenesAsked.size() == n + 1; }), ++n;
    EXPECT_EQ (device.scenesAsked, (std::vector<int> { 2, 2, 2 }));
    // Zero lies below the first scene, so nothing is asked and the readout returns to "S06", the
    // current scene 5. No Tick runs here, so the strip restores the text while handling the entry.
    Commit ("editSceneNumber", "0", [&] { return Readout ("editSceneNumber") == "S06"; });
    EXPECT_EQ (device.scenesAsked.size(), 3u);
    EXPECT_EQ (Readout ("editSceneNumber"), "S06");
}

TEST_F (ControlStrip, TypedPresetNumberTakesOffTheDisplayOffset)
{
    if (! lfrender::HasDisplay())
        GTEST_SKIP() << "the in-place editor needs a display";
    gestures::OnScreen shown (*strip);
    Connect();
    device.SetPreset (5, 0, "P");
    // With an offset of 1 the typed "1" means preset 1 - 1 = 0. The current preset is 5, so the
    // request cannot be mistaken for the one already loaded.
    config.m_presetNumberOffset = 1;
    Commit ("editPresetNumber", "1", [&] { return ! device.presetsAsked.empty(); });
    ASSERT_EQ (device.presetsAsked.size(), 1u);
    EXPECT_EQ (device.presetsAsked[0], std::make_pair (0, true));
}

// The strip takes a typed text after the editor has closed; a status shown before then
// puts the device's old text back in the readout, and the typed one must still be sent.
TEST_F (ControlStrip, WhatWasTypedIsSentWhenAStatusIsShownBeforeTheStripTakesIt)
{
    if (! lfrender::HasDisplay())
        GTEST_SKIP() << "the in-place editor needs a display";
    gestures::OnScreen shown (*strip);
    Connect();
    device.SetPreset (0, 0, "Split Rig");
    Tick (1000);
    struct CASE
    {
        const char* readout;
        const char* typed;
        // Each check compares the complete list of requests, so a wrong text or one sent twice
        // keeps it false until the wait times out.
        std::function<bool()> sent;
    };
    const CASE cases[] = {
        { "editPresetName", "Walk Rig", [&] { return device.names == juce::StringArray { "Walk Rig" }; } },
        { "editSceneName", "Verse", [&] { return device.names == juce::StringArray { "Verse" }; } },
        { "editPresetNumber", "7", [&] { return device.presetsAsked == std::vector<std::pair<int, bool>> { { 7, true } }; } },
        { "editSceneNumber", "3", [&] { return device.scenesAsked == std::vector<int> { 2 }; } },
    };
    float cpu = 10.0f;
    for (const auto& c : cases)
    {
        // The lists are emptied for each case, because the checks expect the one request of that
        // case and nothing left from the previous one.
        device.names.clear();
        device.presetsAsked.clear();
        device.scenesAsked.clear();
        ASSERT_NO_FATAL_FAILURE (Type (c.readout, c.typed));
        auto* r = strip->GetReadout (c.readout);
        // Name, number and scene stay the same, so the load is raised by 5 each time (15, 20, 25,
        // 30) to make it a new status that the strip will show.
        device.SetPreset (0, 0, "Split Rig", cpu += 5.0f);
        // Runs between the closing of the editor and the message that reports the change; this
        // order puts the old text back while the typed one is still waiting.
        Tick (1000);
        EXPECT_TRUE (DispatchUntil ([&] { return c.sent() && ! r->IsChangeQueued(); }, 5000))
            << c.readout << ": names " << device.names.joinIntoString ("|") << ", presets " << device.presetsAsked.size()
            << ", scenes " << device.scenesAsked.size();
        Tick (1000);
    }
}

TEST_F (ControlStrip, CtrlClickWithNoRecentPresetsShowsADisabledEmptyItem)
{
    Connect();
    device.recent.add ({ 2546, "<Empty>", false });
    // Has to exist before the click, so that the menu is caught and recorded instead of waiting
    // for a user.
    ScriptedPopupMenus menus;
    // The modifier state is a static shared by the whole process. It is reset right after the
    // click, before any assertion can leave the test, or later tests would run with Ctrl held.
    juce::ModifierKeys::currentModifiers = juce::ModifierKeys::ctrlModifier;
    strip->buttonClicked (strip->GetDrawableButton ("btnPresetPicker"));
    juce::ModifierKeys::currentModifiers = {};
    ASSERT_EQ (menus.Count(), 1);
    const auto& items = menus.Items (0);
    ASSERT_EQ (items.size(), 1u);
    EXPECT_EQ (items[0].text, "<Empty>");
    EXPECT_FALSE (items[0].isEnabled);
    EXPECT_TRUE (commands.commands.empty());
    EXPECT_EQ (device.clears, 0);

    // The same button without Ctrl sends its command instead of opening the menu of recent
    // presets.
    strip->buttonClicked (strip->GetDrawableButton ("btnPresetPicker"));
    EXPECT_EQ (commands.commands, std::vector<int> { 1117 });
}

TEST_F (ControlStrip, AnOpenReadoutEditorOrThePopupLocksTheButtons)
{
    if (! lfrender::HasDisplay())
        GTEST_SKIP() << "the in-place editor needs a display";
    gestures::OnScreen shown (*strip);
    Connect();
    device.SetPreset (0, 0, "P");
    Tick();
    // True only when each locked button is in the asked state. So allEnabled (false) means that
    // all are disabled, not merely that one of them is.
    auto allEnabled = [&] (bool enabled) {
        for (auto* c : strip->GetLockedButtons())
            if (c->isEnabled() != enabled)
                return false;
        return true;
    };
    EXPECT_TRUE (allEnabled (true));
    strip->EditPresetName();
    // Opening the editor does not lock anything yet; the lock is taken and released by the tick,
    // which is why one follows each change here.
    Tick();
    EXPECT_TRUE (allEnabled (false));
    strip->CancelEditing();
    Tick();
    EXPECT_TRUE (allEnabled (true));
    popup->setVisible (true);
    Tick();
    EXPECT_TRUE (allEnabled (false));
    popup->setVisible (false);
    Tick();
    EXPECT_TRUE (allEnabled (true));
}

TEST_F (ControlStrip, OneDraggedFileHighlightsTheFieldsAndItsDropIsOpened)
{
    const juce::StringArray one { "/tmp/Lead.syx" }, two { "/tmp/a.syx", "/tmp/b.syx" };
    EXPECT_FALSE (strip->isInterestedInFileDrag (one)); // not connected
    Connect();
    EXPECT_TRUE (strip->isInterestedInFileDrag (one));
    EXPECT_FALSE (strip->isInterestedInFileDrag (two));

    // Calls the strip's own paint without its children, so the outline is compared on the bare
    // background and no readout covers it.
    auto paint = [&] {
        auto image = juce::Image (juce::Image::ARGB, 1280, 147, true);
        juce::Graphics g (image);
        strip->paint (g);
        return image;
    };
    const auto before = paint();
    strip->fileDragEnter (one, 600, 60);
    EXPECT_TRUE (strip->IsDragOver());
    // The rectangle reaches from x 452 to 452 + 533 = 985, the same range the pixel loop below
    // runs over.
    EXPECT_EQ (strip->GetDropRectangle(), juce::Rectangle<int> (452, 38, 533, 67));
    EXPECT_FALSE (strip->GetReadout ("editPresetName")->isEnabled());
    const auto during = paint();
    // The top edge, 2 pixels above the preset field: yellower where a dash lies.
    int dashed = 0;
    // Row 36 is the rectangle's top, 38, less 2 pixels. Yellow raises the red value, and the
    // margin of 20 ignores small differences in blending.
    for (int x = 452; x < 985; ++x)
        if (during.getPixelAt (x, 36).getRed() > before.getPixelAt (x, 36).getRed() + 20)
            ++dashed;
    // A solid line would mark about all 533 columns and a missing one none, so a count between 150
    // and 450 can only be a broken line.
    EXPECT_GT (dashed, 150);
    EXPECT_LT (dashed, 450); // dashes and gaps, not a solid line

    // No fileDragExit is sent before this, so the drop itself has to end the highlight and enable
    // the fields again.
    strip->filesDropped (one, 600, 60);
    EXPECT_FALSE (strip->IsDragOver());
    EXPECT_TRUE (strip->GetReadout ("editPresetName")->isEnabled());
    ASSERT_EQ (commands.opened.size(), 1u);
    EXPECT_EQ (commands.opened[0], std::make_pair (juce::String ("/tmp/Lead.syx"), true));
}

namespace
{
/** The emulator's dump of its current preset, as the device manager keeps it. */
juce::MemoryBlock EmulatorDump (ControlUnitRig& rig)
{
    SysExTransaction t (3000);
    BuildRequestPresetDump (t, 0x10, 127, 127);
    // The transport is given a pointer to this local transaction, so the function waits for it to
    // finish on the next line before reading the data.
    rig.panels.rig.transport.AddTransaction (&t);
    // EXPECT is used because the fatal ASSERT macros return without a value and so do not compile
    // in a function that returns something.
    EXPECT_TRUE (EmulatorRig::Finished (t));
    juce::MemoryBlock dump;
    t.GetRawData (dump, false, true);
    return dump;
}

// Adds a connected strip and a dump from the emulator to the fixture. Tests compare written files
// with `device.dump` byte by byte.
struct StripFiles : ControlStrip
{
    StripFiles()
    {
        Connect();
        device.dump = EmulatorDump (*this);
    }

    /** The strip's writer for a read of `kind` hears the read end with the device's dump. */
    void ReadEnds (int kind, int outcome)
    {
        auto writer = strip->PresetFileWriter (kind);
        // An empty function means the strip does not handle reads of this kind, which is how the
        // caller learns that there is nothing to write.
        ASSERT_TRUE (writer) << kind;
        OpResult result;
        result.outcome = outcome;
        // Only a completed read carries data; for the other outcomes the dump stays empty.
        if (outcome == OPERATION_COMPLETED)
            result.dump = device.dump;
        writer (result);
    }

    juce::File Snapshots() const { return juce::File (config.m_snapshotsDir); }
    // Looks at the folder on disk each time, so it shows what was really written, apart from what
    // the snapshot list claims.
    juce::Array<juce::File> Written() const { return Snapshots().findChildFiles (juce::File::findFiles, false, "*.syx"); }
};
} // namespace

TEST_F (StripFiles, SnapshotIsTheDumpUnderTheTrimmedLegalNameAndTheTime)
{
    // An empty or stub dump would let the comparison of the file's contents pass without meaning
    // anything.
    ASSERT_GT (device.dump.getSize(), 1000u);
    // The outer spaces are trimmed, and the colon and question mark are removed as not allowed in
    // file names, which leaves "My Tone".
    device.SetPreset (0, 0, " My: Tone? ");
    Tick();
    device.Notify (35);
    device.Notify (36);
    EXPECT_TRUE (Written().isEmpty()) << "the end code alone writes nothing";
    ReadEnds (3, OPERATION_COMPLETED);
    const auto files = Written();
    ASSERT_EQ (files.size(), 1);
    const auto name = files[0].getFileName();
    EXPECT_TRUE (name.startsWith ("My Tone_")) << name;
    // Name, underscore, 8 digits, underscore, 6 digits and extension make 8 + 8 + 1 + 6 + 4 = 27
    // characters. An added counter would make the name longer and fail here.
    EXPECT_TRUE (juce::String ("My Tone_00000000_000000.syx").length() == name.length()) << name;
    // "My Tone_" is 8 characters long, so positions 8 to 15 hold the date part.
    EXPECT_TRUE (name.substring (8, 16).containsOnly ("0123456789")) << name;
    juce::MemoryBlock written;
    files[0].loadFileAsData (written);
    EXPECT_EQ (written, device.dump);
    ASSERT_EQ (snapshots.GetCount(), 1);
    juce::String listed;
    snapshots.GetPath (0, listed);
    EXPECT_EQ (listed, files[0].getFullPathName());
    EXPECT_TRUE (dialogs.GetShown().empty());
    EXPECT_TRUE (strip->AreControlsEnabled());
}

TEST_F (StripFiles, TwoSnapshotsWithinASecondGetDistinctNamesAndAnEmptyNameIsUnnamed)
{
    device.SetPreset (0, 0, "");
    Tick();
    strip->SaveSnapshotFile (device.dump);
    strip->SaveSnapshotFile (device.dump);
    const auto files = Written();
    ASSERT_EQ (files.size(), 2);
    for (const auto& f : files)
        EXPECT_TRUE (f.getFileName().startsWith ("unnamed_")) << f.getFileName();
    EXPECT_NE (files[0].getFileName(), files[1].getFileName());
    // The names carry the second of the save: only two saves in the same second need the
    // counter (a loaded machine can cross a second between them).
    const auto stamp = [] (const juce::File& f) { return f.getFileNameWithoutExtension().upToFirstOccurrenceOf ("(", false, false).trim(); };
    if (stamp (files[0]) == stamp (files[1]))
    {
        // The order in which a folder lists its files is not fixed, so the counter may be in
        // either name.
        EXPECT_TRUE (files[0].getFileName().contains ("(") || files[1].getFileName().contains ("("));
    }
}

// Issue 39: after a failed read the previous preset's dump was saved under this name.
TEST_F (StripFiles, AnEmptyDumpWritesNothingAndWarns)
{
    device.dump.reset();
    device.SetPreset (0, 0, "Lead");
    Tick();
    strip->SaveSnapshotFile (device.dump);
    // The warning has to come in place of the file chooser: the second dialog recorded is a
    // message, and there are only two.
    strip->SavePresetFileAs (false, device.dump);
    EXPECT_TRUE (Written().isEmpty());
    EXPECT_EQ (snapshots.GetCount(), 0);
    ASSERT_EQ (dialogs.GetShown().size(), 2u);
    EXPECT_EQ (dialogs.GetShown()[0].text, StripPresetFiles::kNoDumpText);
    EXPECT_EQ (dialogs.GetShown()[1].kind, "message");
}

TEST_F (StripFiles, AReadThatDidNotCompleteSavesNothingAndAWriterOutlivesItsStrip)
{
    device.SetPreset (0, 0, "Lead");
    Tick();
    // ReadEnds asserts that a writer exists, so this also shows that the strip provides one for
    // kinds 3, 0 and 4, whatever the outcome of the read turns out to be.
    for (int kind : { 3, 0, 4 })
        for (int outcome : { (int) OPERATION_FAILED, (int) OPERATION_NO_LINK, (int) OPERATION_CANCELLED })
            ReadEnds (kind, outcome);
    EXPECT_TRUE (Written().isEmpty());
    EXPECT_TRUE (dialogs.GetShown().empty()) << "no chooser, no warning";
    EXPECT_FALSE (strip->PresetFileWriter (2)) << "a plain preset read is not the strip's";
    EXPECT_FALSE (strip->PresetFileWriter (5)) << "nor is the bundle's";

    // The writer is taken while the strip is alive and called after its end, as happens when a
    // read finishes late. The result is complete and holds a dump, so only the missing strip can
    // keep the file from being written.
    auto late = strip->PresetFileWriter (3);
    strip.reset();
    OpResult result;
    result.outcome = OPERATION_COMPLETED;
    result.dump = device.dump;
    late (result);
    EXPECT_TRUE (Written().isEmpty());
}

TEST_F (StripFiles, ExportAddsTheExtensionUnlessPresentAndRemembersTheFolder)
{
    // The test does not create this folder, so the export has to do it before it can write the
    // first file.
    const auto folder = panels.home.Get().getChildFile ("Exports/New");
    struct Case { const char* chosen; const char* written; };
    // The extension is recognised in any case: ".SYX" is kept as typed and not turned into
    // "Crunch.SYX.syx".
    const Case cases[] = { { "Lead", "Lead.syx" }, { "Crunch.SYX", "Crunch.SYX" }, { "Clean.syx", "Clean.syx" } };
    for (const auto& c : cases)
    {
        // The answer must be set before the export runs, since the chooser takes it as soon as it
        // is opened.
        dialogs.ChooseNext (folder.getChildFile (c.chosen));
        strip->SavePresetFileAs (false, device.dump);
        juce::MemoryBlock written;
        ASSERT_TRUE (folder.getChildFile (c.written).loadFileAsData (written)) << c.written;
        EXPECT_EQ (written, device.dump) << c.written;
    }
    EXPECT_EQ (config.m_mruDirectory, folder.getFullPathName());
    EXPECT_EQ (dialogs.GetShown().size(), 3u); // the three choosers, no alert
}

TEST_F (StripFiles, AFailedWriteShowsItsErrorAndChangesNothing)
{
    const auto blocker = panels.home.Get().getChildFile ("blocker");
    // An ordinary file stands where a folder would be needed, so creating anything below it fails.
    blocker.replaceWithText ("a file, not a folder");
    config.m_snapshotsDir = blocker.getChildFile ("Snapshots").getFullPathName();
    const auto kept = panels.home.Get().getFullPathName();
    config.m_mruDirectory = kept;
    device.SetPreset (0, 0, "Lead");
    Tick();
    strip->SaveSnapshotFile (device.dump);
    dialogs.ChooseNext (blocker.getChildFile ("Lead.syx"));
    strip->SavePresetFileAs (false, device.dump);
    EXPECT_EQ (snapshots.GetCount(), 0);
    // The last used folder is remembered only after a successful write; after a failed one the
    // next chooser still starts where it did before.
    EXPECT_EQ (config.m_mruDirectory, kept);
    // The dialogs come in this order: the snapshot's error, the export's chooser, the export's
    // error. That is why entries 0 and 2 are checked as messages.
    ASSERT_EQ (dialogs.GetShown().size(), 3u);
    EXPECT_EQ (dialogs.GetShown()[0].kind, "message");
    EXPECT_FALSE (dialogs.GetShown()[0].text.isEmpty());
    EXPECT_EQ (dialogs.GetShown()[0].title, "Rigwright III");
    EXPECT_EQ (dialogs.GetShown()[2].kind, "message");
}

// Issue 45: the tick rewrites the texts only when the status moved; a typed entry the
// device does not act on must still give way to the device's own text on the next tick.
TEST_F (ControlStrip, ATypedEntryTheDeviceIgnoresGivesWayToTheDevicesTextOnTheNextTick)
{
    if (! lfrender::HasDisplay())
        GTEST_SKIP() << "the in-place editor needs a display";
    gestures::OnScreen shown (*strip);
    Connect();
    device.SetPreset (5, 2, "Crunch");
    Tick();
    struct CASE
    {
        const char* readout;
        const char* typed;
        const char* shown;
    };
    const CASE cases[] = {
        { "editPresetNumber", "9", "005" },
        { "editPresetName", "Other", "Crunch" },
        { "editSceneName", "Other", "Scene 3" },
    };
    for (const auto& c : cases)
    {
        // A preset number is recorded in one list and a name in the other, so the sum grows by one
        // whichever readout the case types into.
        const auto asked = device.presetsAsked.size() + (size_t) device.names.size();
        Commit (c.readout, c.typed, [&] { return device.presetsAsked.size() + (size_t) device.names.size() > asked; });
        EXPECT_EQ (Readout (c.readout), c.typed) << "the device has not answered yet";
        Tick();
        EXPECT_EQ (Readout (c.readout), c.shown) << c.readout;
        // A second tick without news must neither bring the typed text back nor clear the readout.
        Tick();
        EXPECT_EQ (Readout (c.readout), c.shown) << c.readout;
    }
}

// Issue 45: the tick applies the amp labels and the lit buttons only when what they show
// from moved; a change after a run of unchanged ticks must still reach the screen.
TEST_F (ControlStrip, AChangeAfterUnchangedTicksStillShowsOnTheLabelsAndButtons)
{
    // The amp's name comes as the reply to its poll would bring it, without the poll's
    // own answers in between.
    config.m_pollIntervals.fill (0);
    auto AmpName = [] (const char* name) {
        PARAM_VALUE v;
        v.effectId = 58;
        v.text = name;
        return v;
    };
    Connect();
    device.SetPreset (0, 2, "P");
    device.status.cells[10] = 58;
    // Gives the index of the lit scene button, -1 when none is lit, and 99 when several are, so
    // two lit buttons never compare equal to a valid scene.
    auto litScene = [&] {
        int lit = -1;
        for (int i = 0; i < 8; ++i)
            if (strip->GetButton (i)->getToggleState())
                lit = lit < 0 ? i : 99;
        return lit;
    };
    auto lit = [&] (int index) { return strip->GetButton (index)->getToggleState(); };
    struct STEP
    {
        const char* what;
        std::function<void()> change;
        std::function<bool()> shown;
    };
    // The steps build on each other. Channel 3 and scene 5 are still in force at "status back",
    // which expects the letter D but no name: the name belongs to an earlier reply and was not
    // kept.
    const STEP steps[] = {
        { "first look", [] {}, [&] { return litScene() == 2 && Text ("labelInfoAmp1") == "Amp 1: (A) "; } },
        { "amp channel", [&] { device.channels[0] = 3; }, [&] { return Text ("labelInfoAmp1") == "Amp 1: (D) "; } },
        { "amp name", [&] { strip->OnParamValue (AmpName ("Brit")); },
          [&] { return Text ("labelInfoAmp1") == "Amp 1: (D) Brit"; } },
        { "amp gone", [&] { device.status.cells[10] = 0; }, [&] { return Text ("labelInfoAmp1") == "Amp 1: Not Used"; } },
        { "scene", [&] { device.status.scene = 5; }, [&] { return litScene() == 5; } },
        { "panel", [&] { host.panels.perform = true; },
          [&] { return lit (ControlUnitContent::kPerform) && ! lit (ControlUnitContent::kControllers); } },
        { "edited block", [&] { host.panels.perform = false; host.panels.editedBlock = 2; },
          [&] { return lit (ControlUnitContent::kControllers) && ! lit (ControlUnitContent::kPerform); } },
        { "block info", [&] { host.blockInfo = true; }, [&] { return lit (ControlUnitContent::kBlockInfo); } },
        { "status lost", [&] { device.statusValid = false; }, [&] { return litScene() == -1; } },
        { "status back", [&] { device.statusValid = true; device.status.cells[10] = 58; },
          [&] { return litScene() == 5 && Text ("labelInfoAmp1") == "Amp 1: (D) "; } },
        { "reconnected", [&] { strip->SetConnected (false); Connect(); strip->OnParamValue (AmpName ("Lead")); },
          [&] { return litScene() == 5 && Text ("labelInfoAmp1") == "Amp 1: (D) Lead"; } },
    };
    for (const auto& step : steps)
    {
        step.change();
        Tick();
        EXPECT_TRUE (step.shown()) << step.what;
        // Three more ticks with nothing changed must leave the display alone, which catches an
        // update that is undone by a later tick.
        for (int i = 0; i < 3; ++i)
            Tick();
        EXPECT_TRUE (step.shown()) << step.what << ", unchanged ticks later";
    }

}

// Issue 45: the edit lock is applied once per change; controls enabled again in between
// (a pause ended, an operation done) take the lock again on the next tick.
TEST_F (ControlStrip, TheEditLockIsTakenAgainAfterTheControlsAreEnabledAgain)
{
    Connect();
    device.SetPreset (0, 0, "P");
    Tick();
    auto allEnabled = [&] (bool enabled) {
        for (auto* c : strip->GetLockedButtons())
            if (c != nullptr && c->isEnabled() != enabled)
                return false;
        return true;
    };
    popup->setVisible (true);
    Tick();
    ASSERT_TRUE (allEnabled (false));
    // `popupShown` is applied while communication is paused, so the strip has to judge the popup
    // afresh when the pause ends.
    struct CASE
    {
        const char* what;
        bool popupShown;
        bool enabledAfter;
    };
    const CASE cases[] = {
        { "pause ended, popup still up", true, false },
        { "popup closed while paused", false, true },
        { "popup up again, pause ended", true, false },
    };
    for (const auto& c : cases)
    {
        strip->SetCommunicationPaused (true);
        popup->setVisible (c.popupShown);
        // Ticks go on during a pause and must not enable anything, even when the popup has just
        // closed.
        Tick();
        EXPECT_TRUE (allEnabled (false)) << c.what << ": paused";
        strip->SetCommunicationPaused (false);
        Tick();
        EXPECT_TRUE (allEnabled (c.enabledAfter)) << c.what;
        // A lock that is noticed on one tick and lost on the next would pass the check above, so
        // the state is read again after another tick.
        Tick();
        EXPECT_TRUE (allEnabled (c.enabledAfter)) << c.what << ", a tick later";
    }
}

// Issue 45: asking the main window about its dialogs walks every panel it holds; the strip
// asks only when a poll is due.
TEST_F (ControlStrip, AsksAboutOpenDialogsOnlyWhenAPollIsDue)
{
    config.m_globalRefreshRate = 3;
    config.UpdatePollIntervals();
    Connect();
    device.SetPreset (0, 0, "P");
    // Questions asked while connecting do not count; the counter starts with the ticks below.
    host.dialogQuestions = 0;
    for (int i = 0; i < 30; ++i)
        Tick();
    EXPECT_EQ (host.dialogQuestions, 3); // 990 ms at one poll per 300 ms
    host.dialogOpen = true;
    for (int i = 0; i < 30; ++i)
        Tick();
    // The three earlier questions plus one for each of the 30 refused ticks make 33.
    EXPECT_EQ (host.dialogQuestions, 33) << "refused polls stay due and ask on every tick";
}
