// Set In Multiple Presets from the parameter menu through the device manager's batch set
// to the presets the emulated device stores.
#include "device/emulator/Vort3EmulatorPresetValues.h"
#include "device/family/BlockIds.h"
#include "editor/block/EditorParamCommands.h"
#include "editor/block/ParamMenu.h"
#include "widgets/VEXLPaintedDropDown.h"
#include "widgets/VEXLRotaryKnob.h"

#include "support/FakeEditorPicker.h"
#include "support/GridOnEmulatorRig.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
const uint16_t kAmp = (uint16_t) GetEffectIdOfType (10);
constexpr uint16_t kDrive = 1, kAmpType = 0; // a knob (0..10) and a named list
constexpr int kStartPreset = 0, kChannels = 4, kPlayedChannel = 1;

// Connects the device manager to an emulator whose starting preset is known, and runs the menu
// command with a fake picker and scripted dialogs. A test puts a value into the catalogue, lets
// the command write it to chosen presets, and reads back what the emulator stored.
struct BatchOnEmulator : ::testing::Test
{
    BatchOnEmulator()
    {
        rig.editor.effects = &rig.catalogue;
        rig.editor.settings = &rig.settings;
        // The state is set before connecting, so the first polling already finds the channel and
        // the values used here.
        rig.emulator.WithState ([] (VORT3_EMULATOR_STATE& s) {
            s.presets.current = kStartPreset;
            s.blocks[kAmp].channel = kPlayedChannel;
            for (const auto& [param, own] : { std::pair<int, float> { kDrive, 4.0f }, { kAmpType, 1.0f } })
                s.params[{ kAmp, param }] = { own, {} };
            // The starting preset as stored: it is not chosen, and must stay as it is.
            StoreVort3EmulatorPresetValues (s, kStartPreset);
        });
        // The picker is handed over before any command runs, as the command shows its list of
        // presets through it.
        commands = std::make_unique<EditorParamCommands> (rig.editor);
        commands->SetPicker (&picker);
        EXPECT_TRUE (rig.Connect (nothing));
        // The command reads the value of the channel the block plays, once polling knows it.
        uint32_t channel = 0;
        EXPECT_TRUE (TickUntil ([&] { return rig.dm->GetBlockChannel (kAmp, channel) && channel == kPlayedChannel; }));
    }
    // The commands go before the picker and the rig's editor services they were given.
    ~BatchOnEmulator() override { commands.reset(); }

    /** The catalogue's value of the played channel, as the editor's polling left it. */
    void Know (uint16_t param, float normalised, int whole)
    {
        PARAM_VALUE v;
        v.effectId = kAmp;
        v.paramId = param;
        v.floatValue = normalised;
        v.intValue = whole;
        // Stored under the played channel, the one the command reads. A knob's test sets the
        // fraction, a list's test the whole number.
        rig.catalogue.StoreParamValue (kPlayedChannel, v);
    }

    bool TickUntil (const std::function<bool()>& done) { return rig.TickUntil (done, nothing); }
    // Both must hold: the queue can be empty while a notification is still waiting to be
    // delivered.
    bool Idle() { return rig.dm->GetNumQueuedOperations() == 0 && ! rig.dm->IsNotificationPending(); }

    /** Runs the command and chooses `presets` once the picker lists the device's presets. */
    void SetIn (VEXLEffectParam& control, int channel, const juce::Array<int32_t>& presets)
    {
        // Counted from here, as a test may run the command more than once. A failed ASSERT in this
        // method ends the method, not the test that called it.
        const int shows = picker.shows;
        commands->SetInMultiplePresets (control, channel);
        // A question about unsaved changes may have come first; any other kind of dialog fails
        // with its text.
        ASSERT_TRUE (rig.dialogs.GetShown().empty() || rig.dialogs.GetShown().back().kind == "question") << rig.dialogs.LastText();
        ASSERT_TRUE (TickUntil ([&] { return picker.shows > shows; }));
        ASSERT_EQ ((int) picker.items.size(), 512) << "every preset is offered";
        EXPECT_TRUE (picker.saveCancelButtons) << "Save confirms a selection of several";
        picker.AnnounceChosen (presets);
        EXPECT_FALSE (picker.visible);
        ASSERT_TRUE (TickUntil ([&] { return Idle(); }));
        // The set is complete once the device is back on the starting preset, so the tests read
        // the stored values after that.
        ASSERT_TRUE (TickUntil ([&] { return rig.emulator.GetState().presets.current == kStartPreset; }));
    }

    /** What preset `preset` stores for a channel of Amp 1; `found` false when nothing. */
    VORT3_EMULATOR_EDITING::STORED Stored (int preset, int channel, uint16_t param, bool& found)
    {
        VORT3_EMULATOR_EDITING::STORED v;
        // Look at `found` before relying on the value returned, which is not filled from a preset
        // that stores nothing.
        found = GetVort3EmulatorStoredValue (rig.emulator.GetState(), preset, kAmp, channel, param, v);
        return v;
    }

    std::function<void()> nothing = [] {};
    GridOnEmulatorRig rig;
    FakeEditorPicker picker;
    std::unique_ptr<EditorParamCommands> commands;
};
} // namespace

TEST_F (BatchOnEmulator, AKnobsValueReachesEveryChannelOfTheChosenPresetsAsAProportion)
{
    VEXLRotaryKnob knob;
    knob.SetEffectId (kAmp);
    knob.SetParamId (kDrive);
    // On the knob's range of 0 to 10 this is 7.5, well away from the 4.0 stored in the starting
    // preset.
    Know (kDrive, 0.75f, 0);
    // Channel -1 stands for every channel, and the presets are given out of order on purpose of
    // the check: both 11 and 12 must be written.
    SetIn (knob, -1, { 12, 11 });

    for (const int preset : { 11, 12 })
        for (int channel = 0; channel < kChannels; ++channel)
        {
            SCOPED_TRACE ("preset " + juce::String (preset) + ", channel " + juce::String (channel));
            bool found = false;
            const auto v = Stored (preset, channel, kDrive, found);
            ASSERT_TRUE (found);
            EXPECT_NEAR (v.normalised, 0.75f, 1.0e-4f);
            EXPECT_NEAR (v.own, 7.5f, 1.0e-3f) << "sent as a proportion of the knob's range (82)";
        }
    bool found = false;
    // Still the 4.0 from the fixture, although the catalogue now says 0.75. The call also sets
    // `found`, so that is checked afterwards.
    EXPECT_EQ (Stored (kStartPreset, kPlayedChannel, kDrive, found).own, 4.0f) << "a preset not chosen keeps its value";
    EXPECT_TRUE (found);
    EXPECT_EQ (rig.emulator.GetState().blocks.at (kAmp).channel, kPlayedChannel) << "the started preset plays as before";
}

TEST_F (BatchOnEmulator, ADropDownsListIndexReachesOneChannelOfTheChosenPresets)
{
    auto dropDown = VEXLPaintedDropDown::CreateFromProperties (VEXLPaintedDropDown::PROPERTIES {});
    dropDown->SetEffectId (kAmp);
    dropDown->SetParamId (kAmpType);
    // The fraction stays 0 and the index is 3, so a stored 3 can come from the index alone.
    Know (kAmpType, 0.0f, 3);
    SetIn (*dropDown, 2, { 7 });

    bool found = false;
    EXPECT_EQ (Stored (7, 2, kAmpType, found).own, 3.0f) << "the list index in the list's own units (9)";
    EXPECT_TRUE (found);
    for (const int channel : { 0, 1, 3 })
    {
        const auto v = Stored (7, channel, kAmpType, found);
        // The preset may store nothing for these channels or another value; just the new index
        // would show that the write went too far.
        EXPECT_FALSE (found && v.own == 3.0f) << "channel " << channel << " was not chosen";
    }
}

TEST_F (BatchOnEmulator, AnEditedPresetAnsweredCancelWritesNothing)
{
    rig.emulator.WithState ([] (VORT3_EMULATOR_STATE& s) { s.edit.edited = true; });
    PRESET_STATUS status;
    // The manager has to learn of the edit by polling first, since the command asks its question
    // from what the manager knows.
    ASSERT_TRUE (TickUntil ([&] { return rig.dm->GetPresetStatus (status) && status.edited != 0; }));
    VEXLRotaryKnob knob;
    knob.SetEffectId (kAmp);
    knob.SetParamId (kDrive);
    Know (kDrive, 0.25f, 0);
    // Drops what was received while connecting, so the loop below sees just the traffic from the
    // command onwards.
    rig.emulator.ClearRecords();

    // The answer is set up beforehand because the question is asked within the call, as the check
    // right after it shows.
    rig.dialogs.AnswerNext (false);
    commands->SetInMultiplePresets (knob, -1);
    ASSERT_EQ (rig.dialogs.GetShown().size(), 1u);
    EXPECT_EQ (rig.dialogs.GetShown()[0].kind, "question");
    EXPECT_EQ (rig.dialogs.GetShown()[0].text, ParamMenu::kEditedWarning);
    int turns = 0;
    // Lets 21 turns pass, so a write that was wrongly queued has time to reach the emulator. The
    // result does not matter.
    TickUntil ([&] { return ++turns > 20; });
    EXPECT_EQ (picker.shows, 0);
    EXPECT_EQ (commands->GetBatchSetter(), nullptr);
    for (const auto& m : rig.emulator.GetReceived())
    {
        int32_t action = 0;
        // Messages without a readable action are passed over, and polling may go on as long as it
        // uses none of these three.
        if (ParamMessageCodec::ReadParamMessageAction (m, action))
        {
            EXPECT_TRUE (action != 38 && action != 39 && action != 82) << "sent action " << action;
        }
    }
    EXPECT_TRUE (rig.emulator.GetState().edit.edited) << "the unsaved changes are still there";

    // OK goes on and writes.
    rig.dialogs.AnswerNext (true);
    // The preset is still edited, so the question comes again and takes the OK set up above; the
    // knob's 0.25 is still in the catalogue.
    SetIn (knob, 0, { 5 });
    bool found = false;
    EXPECT_NEAR (Stored (5, 0, kDrive, found).normalised, 0.25f, 1.0e-4f);
    EXPECT_TRUE (found);
}
