#include "app/panels/TunerInSlot.h"
#include "device/emulator/Vort3EmulatorBlockEditing.h"
#include "device/link/DeviceProtocol.h"
#include "device/link/ParamMessageCodec.h"
#include "device/link/SysExUtils.h"
#include "editor/controls/Era3ControlManager.h"
#include "editor/controls/Vort3DropDownCtrl.h"
#include "editor/controls/Vort3ToggleCtrl.h"
#include "model/catalogue/VEXLEffectParam.h"
#include "model/layout/ParameterNameTables.h"
#include "tools/panels/TunerContent.h"
#include "widgets/VEXLDrawableButton.h"
#include "widgets/VEXLLabelComponent.h"
#include "widgets/VEXLPaintedButton.h"
#include "widgets/VEXLRotaryKnob.h"

#include <cmath>

// Last: they bring X11's macros.
#include "support/EditorAppRealPointer.h"
#include "support/XServerScreen.h"

namespace
{
constexpr int kTuner = TunerContent::kTunerBlock, kGlobal = TunerContent::kGlobalBlock;
constexpr int kOffsets = TunerContent::kOffsetsParam;

/** What the unit's tuner reports: the note number, the frequency, the cents and the
    string, as its four readings of block 35. */
struct READING
{
    float note, hz, cents, string;
};

void Report (VORT3_EMULATOR_STATE& s, const READING& r)
{
    s.params[{ kTuner, 1 }] = { r.note, {} };
    s.params[{ kTuner, 2 }] = { r.hz, {} };
    s.params[{ kTuner, 3 }] = { r.cents, {} };
    s.params[{ kTuner, 4 }] = { r.string, {} };
}

// The low E string, a little flat: note 7 is E.
constexpr READING kLowEFlat { 7.0f, 81.9f, -8.6f, 5.0f };
// The A string, in tune.
constexpr READING kAInTune { 0.0f, 110.1f, 1.4f, 4.0f };
// The Settings button's fill while it is on (the skin's vexlYellow).
const juce::Colour kOnFill (0xffffbc00u);

/** A user opens the tuner from the strip's tuner button, reads it, changes its settings
    and closes it, on the emulated device. */
struct TunerWalkRealPointer : EditorAppRealPointer
{
    TunerWalkRealPointer()
        : EditorAppRealPointer ([] (VORT3_EMULATOR_STATE& s) {
              Report (s, kLowEFlat);
              s.params[{ kGlobal, kOffsets }] = { 0.0f, {} };
          })
    {
    }

    void SetUp() override
    {
        EditorAppRealPointer::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        slot = dynamic_cast<TunerInSlot*> (window->GetContent()->GetPanels().tuner.get());
        ASSERT_NE (slot, nullptr);
        // The walk reads the whole exchange back.
        emulator->SetKeptRequests (1 << 17);
        ASSERT_TRUE (Until ([&] { return IsStartUpReadOver() && ConnectedAndIdle(); }));
    }

    TunerContent& Tuner() { return slot->GetTuner(); }
    ControlUnitContent& Strip()
    {
        return dynamic_cast<ControlStripSlot&> (*window->GetContent()->GetPanels().controlStrip).GetStrip();
    }

    static juce::String Text (VEXLLabelComponent* label) { return label != nullptr ? label->getText().trim() : "<none>"; }

    /** The four readings as the tuner shows them. */
    juce::String Shown()
    {
        return Text (Tuner().GetNoteLabel()) + " | " + Text (Tuner().GetStringLabel()) + " | "
               + Text (Tuner().GetFrequencyLabel()) + " | " + Text (Tuner().GetCentsLabel());
    }

    /** The one-byte function-18 codes the unit received, in order. */
    std::vector<int> Function18Codes() const
    {
        std::vector<int> codes;
        for (const auto& m : emulator->GetReceived())
            if (GetSysExFunction (m) == FUNC_COMMAND_18 && m.getRawDataSize() == 9)
                codes.push_back (m.getRawData()[m.getRawDataSize() - 3]); // before the checksum and F7
        return codes;
    }

    /** How many requests of the parameter-message action (on the block, when given) the
        unit received from the `from`-th request on. */
    int Requests (int action, size_t from = 0, int block = -1) const
    {
        const auto received = emulator->GetReceived();
        ParamMessageCodec codec;
        int n = 0;
        for (size_t i = from; i < received.size(); ++i)
        {
            PARAM_MESSAGE m {};
            if (codec.ReadParamMessage (&received[i], &m) && m.action == action && (block < 0 || m.effectId == block))
                ++n;
        }
        return n;
    }
    size_t ReceivedSoFar() const { return emulator->GetReceived().size(); }
    /** Where in the received requests the last function-18 message stands. */
    size_t LastFunction18() const
    {
        const auto received = emulator->GetReceived();
        for (size_t i = received.size(); i-- > 0;)
            if (GetSysExFunction (received[i]) == FUNC_COMMAND_18)
                return i;
        return received.size();
    }
    static int ReferenceId() { return LookupParameterNameId (kGlobal, "GLOBAL_TUNINGREF"); }
    static int MuteId() { return LookupParameterNameId (kGlobal, "GLOBAL_TUNERMUTE"); }

    /** What the unit holds for a Global setting: its text, and its value in 0..1. */
    VORT3_EMULATOR_EDITING::STORED Global (int paramId) const
    {
        VORT3_EMULATOR_EDITING::STORED value;
        if (! GetVort3EmulatorChannelValue (emulator->GetState(), kGlobal, 0, paramId, value))
            value.text = "<nothing>";
        return value;
    }
    float Held (int block, int param) const
    {
        const auto state = emulator->GetState();
        const auto it = state.params.find ({ block, param });
        return it != state.params.end() ? it->second.value : -1.0f;
    }

    VEXLEffectParam* SettingsControl (const char* parameter)
    {
        const int id = LookupParameterNameId (kGlobal, parameter);
        for (const auto& c : Tuner().GetSettingsControls())
            if (c != nullptr && c->GetParamId() == id)
                return c.get();
        return nullptr;
    }
    template <typename CONTROL>
    CONTROL* Setting (const char* parameter)
    {
        auto* c = dynamic_cast<CONTROL*> (GetControlComponent (SettingsControl (parameter)));
        return c != nullptr && c->isShowing() ? c : nullptr;
    }

    static juce::String Shown (VEXLPaintedDropDown& dropDown)
    {
        juce::String text;
        dropDown.GetSelectedItemText (text);
        return text.trim();
    }

    /** Which of the flat (left) and sharp (right) arrows the screen shows lit, read at
        the middle of each arrow of the built-in skin. */
    std::pair<bool, bool> ArrowsLit()
    {
        auto lit = [&] (juce::Point<int> middle) { return screen.PixelAt (Tuner(), middle) == juce::Colour (0xff00ccffu); };
        return { lit ({ 268 + 231, 216 + 319 }), lit ({ 268 + 512, 216 + 319 }) };
    }

    void Keep (const char* step) { EditorAppRealPointer::Keep (juce::String ("tuner_walk_") + step + ".png"); }

    XServerScreen screen;

    TunerInSlot* slot = nullptr;
};
} // namespace

TEST_F (TunerWalkRealPointer, ReadsTheUnitsPitchTakesItsSettingsAndTurnsTheUnitsTunerOffOnClose)
{
    // 1. The strip's tuner button: the unit is told the tuner is on, and the tuner shows
    // what the unit hears.
    auto* button = Strip().GetTunerButton();
    ASSERT_NE (button, nullptr);
    ClickOnce (*button);
    ASSERT_TRUE (Until ([&] { return Tuner().isShowing() && Shown() == "E | 6 String | 81.9 Hz | -8.6 C"; })) << Shown();
    EXPECT_TRUE (Until ([&] { return ArrowsLit() == std::pair { true, false }; })) << "flat: the left arrow alone";
    EXPECT_EQ (Function18Codes(), std::vector<int> { 30 });
    Keep ("00_open_low_e_flat");

    // 2. The string is tuned up: the display follows the unit.
    emulator->WithState ([] (VORT3_EMULATOR_STATE& s) { Report (s, kAInTune); });
    ASSERT_TRUE (Until ([&] { return Shown() == "A | 5 String | 110.1 Hz | 1.4 C"; })) << Shown();
    EXPECT_TRUE (Until ([&] { return ArrowsLit() == std::pair { true, true }; })) << "in tune: both arrows";
    Keep ("01_a_in_tune");

    // 3. Settings: the button shows it is on at once, under the pointer still; the tuner's
    // settings as the unit holds them; a drag on Tuning Ref, Mute chosen On and the string
    // offsets switched on reach the unit.
    auto& settings = *Tuner().GetSettingsButton();
    ClickOnce (settings);
    // Its fill beside the label.
    EXPECT_TRUE (Until ([&] { return settings.getToggleState() && screen.PixelAt (settings, { 6, settings.getHeight() / 2 }) == kOnFill; }))
        << "the fill is " << screen.PixelAt (settings, { 6, settings.getHeight() / 2 }).toDisplayString (false) << ", over "
        << (int) settings.isOver();
    VEXLRotaryKnob* reference = nullptr;
    ASSERT_TRUE (Until ([&] {
        reference = Setting<VEXLRotaryKnob> ("GLOBAL_TUNINGREF");
        return Tuner().IsSettingsShown() && reference != nullptr && reference->GetReadout() != nullptr
               && reference->GetReadout()->GetText().trim() == Global (ReferenceId()).text;
    })) << "settings " << Tuner().IsSettingsShown() << ", " << Tuner().GetSettingsControls().size() << " controls, device '"
        << Global (ReferenceId()).text << "'";
    EXPECT_EQ (Global (ReferenceId()).text, "440.0 Hz");
    // From here on a poll the editor had begun before the tuner opened is over: while the
    // tuner shows, the editor leaves the preset status alone.
    const size_t quietFrom = ReceivedSoFar();
    Keep ("02a_settings");
    const float standard = Global (ReferenceId()).normalised;
    DragUp (*reference, 30);
    // While one value of the drag is on its way the newest waits, and the answer to the one
    // on its way shows on the knob: the turn has landed once nothing more is on its way and
    // the unit holds where the knob was left.
    EXPECT_TRUE (Until ([&] {
        return Tuner().GetNumPending() == 0 && Global (ReferenceId()).normalised > standard + 0.02f
               && std::abs (Global (ReferenceId()).normalised - reference->GetNormalizedValue()) < 1e-3f
               && reference->GetReadout()->GetText().trim() == Global (ReferenceId()).text;
    })) << "device '" << Global (ReferenceId()).text << "', knob '" << reference->GetReadout()->GetText() << "' at "
        << reference->GetNormalizedValue();
    const auto tunedTo = Global (ReferenceId()).text;

    auto* mute = Setting<Vort3DropDownCtrl> ("GLOBAL_TUNERMUTE");
    ASSERT_NE (mute, nullptr);
    ASSERT_TRUE (Until ([&] { return Shown (*mute) == "Off"; })) << Shown (*mute);
    ASSERT_TRUE (ChooseFromDropDown (*mute, "On")) << lastMenu.joinIntoString ("|");
    EXPECT_TRUE (Until ([&] { return Global (MuteId()).text == "On" && Shown (*mute) == "On"; }))
        << "device '" << Global (MuteId()).text << "', shown '" << Shown (*mute) << "'";

    auto* offsets = Setting<Vort3ToggleCtrl> ("GLOBAL_USETUNEOFFSETS");
    ASSERT_NE (offsets, nullptr);
    ASSERT_FALSE (offsets->GetState());
    ClickOnce (offsets->GetButton() != nullptr ? static_cast<juce::Component&> (*offsets->GetButton()) : *offsets);
    EXPECT_TRUE (Until ([&] { return Global (kOffsets).normalised > 0.5f && offsets->GetState(); }))
        << "device " << Global (kOffsets).normalised << ", toggle " << (int) offsets->GetState();
    Keep ("02b_settings_changed");

    // 4. Settings off: the readings again, and the line that warns of the offsets.
    ClickOnce (*Tuner().GetSettingsButton());
    ASSERT_TRUE (Until ([&] {
        return ! Tuner().IsSettingsShown() && Tuner().GetOffsetsLabel() != nullptr && Tuner().GetOffsetsLabel()->isShowing();
    })) << "settings " << Tuner().IsSettingsShown();
    EXPECT_EQ (Text (Tuner().GetOffsetsLabel()), "*** OFFSETS ACTIVE ***");
    emulator->WithState ([] (VORT3_EMULATOR_STATE& s) { Report (s, kLowEFlat); });
    ASSERT_TRUE (Until ([&] { return Shown() == "E | 6 String | 81.9 Hz | -8.6 C"; })) << Shown();
    Keep ("03_readings_with_offsets");

    // 5. Escape closes it: the unit is told, the editor's polling comes back, no more
    // readings are asked for, and the unit keeps the settings.
    pointer.TapKey (XK_Escape);
    ASSERT_TRUE (Until ([&] { return ! Tuner().isVisible() && Function18Codes().size() == 2; }));
    EXPECT_EQ (Function18Codes(), (std::vector<int> { 30, 8 }));
    const size_t closedAt = LastFunction18();
    EXPECT_EQ (Requests (ACTION_GET_PRESET_STATUS, quietFrom) - Requests (ACTION_GET_PRESET_STATUS, closedAt), 0)
        << "the preset status is not polled while the tuner shows";
    EXPECT_TRUE (Until ([&] { return Requests (ACTION_GET_PRESET_STATUS, closedAt) > 0; })) << "and is polled again after";
    EXPECT_EQ (Requests (ACTION_GET_PARAM_FLOAT, closedAt, kTuner), 0) << "no reading is asked for once closed";
    EXPECT_EQ (Global (ReferenceId()).text, tunedTo);
    EXPECT_EQ (Global (MuteId()).text, "On");
    Keep ("04_closed_by_escape");

    // 6. Its shortcut, Ctrl+T, opens it again on the readings (the menu's item sits in a
    // submenu, which takes no press under Xvfb), and its close button closes it.
    // Meanwhile the A string sounds: what the tuner shows comes from the unit anew.
    emulator->WithState ([] (VORT3_EMULATOR_STATE& s) { Report (s, kAInTune); });
    pointer.TapKey (XK_t, true);
    ASSERT_TRUE (Until ([&] { return Tuner().isShowing() && ! Tuner().IsSettingsShown() && Function18Codes().size() == 3; }));
    EXPECT_TRUE (Until ([&] {
        return Shown() == "A | 5 String | 110.1 Hz | 1.4 C" && ArrowsLit() == std::pair { true, true }
               && Tuner().GetOffsetsLabel()->isShowing();
    })) << Shown() << ", arrows " << (int) ArrowsLit().first << (int) ArrowsLit().second << ", offsets line "
        << (int) Tuner().GetOffsetsLabel()->isShowing();
    Keep ("05a_reopened_by_its_shortcut");
    // Its settings show what the unit kept.
    ClickOnce (*Tuner().GetSettingsButton());
    EXPECT_TRUE (Until ([&] {
        auto* knob = Setting<VEXLRotaryKnob> ("GLOBAL_TUNINGREF");
        auto* muteAgain = Setting<Vort3DropDownCtrl> ("GLOBAL_TUNERMUTE");
        auto* offsetsAgain = Setting<Vort3ToggleCtrl> ("GLOBAL_USETUNEOFFSETS");
        return knob != nullptr && knob->GetReadout()->GetText().trim() == tunedTo && muteAgain != nullptr
               && Shown (*muteAgain) == "On" && offsetsAgain != nullptr && offsetsAgain->GetState();
    })) << "settings " << Tuner().IsSettingsShown();
    Keep ("05b_settings_as_left");
    // The close button closes it from the settings too.
    ClickOnce (*Tuner().GetCloseButton());
    ASSERT_TRUE (Until ([&] { return ! Tuner().isVisible() && Function18Codes().size() == 4; }));
    EXPECT_EQ (Function18Codes(), (std::vector<int> { 30, 8, 30, 8 }));
    EXPECT_TRUE (Until ([&] { return Requests (ACTION_GET_PRESET_STATUS, LastFunction18()) > 0; }));
    Keep ("06_closed_by_its_button");
}
