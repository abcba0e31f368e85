/*
 * Exercises a panel of level knobs and output meters: which device message a control change
 * becomes, which layout the device gets, how polling is paced and how replies are applied. The
 * first tests hand changes straight to the static PlanChange and need no window. The later ones
 * build a LevelingRig, set the preset's blocks with Grid, call Open, and step the panel by
 * advancing a test clock and calling UpdateFromDevice. Messages are counted on the rig's transport
 * or read back from the emulator, and commands land in a recorder. Tests that open the window skip
 * themselves without a display.
 */
#include "editor/block/PresetLevelingWindow.h"

#include "device/family/DeviceRecords.h"
#include "editor/controls/Vort3MeterCtrl.h"
#include "widgets/VEXLLedComponent.h"
#include "widgets/VEXLMeter.h"
#include "widgets/VEXLPaintedButton.h"
#include "widgets/VEXLRotaryKnob.h"

#include "support/BlockEditorParts.h"
#include "support/DispatchUntil.h"
#include "support/OffscreenRendering.h"
#include "support/PanelRig.h"
#include "support/RecordingCommands.h"
#include "support/ScriptedTransport.h"
#include "support/TestDeviceManager.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
// These are effect ids, the same numbers the grid's cells hold. The line below has parameter ids,
// which mean something only together with an effect id: 21 is a level when paired with 58 or 59.
constexpr uint16_t kAmp1 = 58, kAmp2 = 59, kNam1 = 206, kNam2 = 207, kOut1 = 42, kOut2 = 43;
constexpr uint16_t kAmpLevel = 21, kNamLevel = 1, kVuLeft = 16, kVuRight = 17, kOutLevel = 12;

// JUCE gives a null primary display on a headless machine, so asking first lets a test skip
// instead of failing there.
bool HasDisplay() { return juce::Desktop::getInstance().getDisplays().getPrimaryDisplay() != nullptr; }

/** The built-in skin and layouts, a device manager whose firmware, NAM support and grid
    a test sets, and the window over the emulated device (its transport runs unless the
    test asks it not to, so that requests stay pending). */
struct LevelingRig
{
    // Version, NAM flag and poll intervals are set before the window is built, so a test that
    // wants another device needs another rig. The services hold addresses of this rig's members,
    // so those members must outlive the window.
    explicit LevelingRig (int major, int minor = 0, bool nam = false)
    {
        DEVICE_INFO info;
        info.model = 0x10;
        info.major = (uint32_t) major;
        info.minor = (uint32_t) minor;
        dm.m_identity.SetVersion (info, true);
        dm.m_supportsNamPlayer = nam;
        panels.config.UpdatePollIntervals();
        LevelingPanel::SERVICES services;
        // The shared services are copied first and two entries replaced after; in the other order
        // the copy would overwrite dm and commands.
        services.editor = parts.services;
        services.editor.deviceManager = &dm;
        services.editor.commands = &commands;
        services.comm = panels.Services();
        window = std::make_unique<PresetLevelingWindow> (services);
    }

    ~LevelingRig()
    {
        // A test may never have opened the window, or may have closed it itself, so only a visible
        // one is closed before it is deleted.
        if (window != nullptr && window->isVisible())
            window->closeButtonPressed();
        window.reset();
    }

    /** The preset holds exactly these blocks, one per cell. */
    void Grid (std::initializer_list<uint16_t> blocks, bool edited = false)
    {
        // Clearing the cells first drops the blocks of an earlier call. Grid ({ kAmp1, kOut1 })
        // leaves 58 in cell 0, 42 in cell 1 and 0 in the rest. The list must fit the cell array.
        dm.EditStatus ([&] (PRESET_STATUS& s) {
            std::fill (std::begin (s.cells), std::end (s.cells), 0u);
            int cell = 0;
            for (auto b : blocks)
                s.cells[cell++] = b;
            // The flag is written on each call, so a Grid call without the second argument also
            // marks the preset as not edited.
            s.edited = edited ? 1 : 0;
        });
    }

    void Open()
    {
        DEVICE_INFO info;
        info.model = 0x10;
        window->Open (info);
    }

    LevelingPanel& Panel() { return window->GetPanel(); }
    // The lookup runs anew on each call because closing deletes the controls, so a pointer kept
    // across a close would dangle. It gives null for a pair the current page lacks, such as a NAM
    // knob on firmware 32.
    VEXLEffectParam* Control (uint16_t e, uint16_t p) { return Panel().FindControl (e, p); }
    juce::Component* Component (uint16_t e, uint16_t p) { return GetControlComponent (Control (e, p)); }

    // The order of these members matters: parts is built from panels, dm from scripted, and window
    // comes last so that it is destroyed before the things it points to.
    PanelRig panels;
    BlockEditorParts parts { panels.effects, panels.config };
    // This transport serves the device manager only. The requests that tests hold back and count
    // go through the one inside panels.
    ScriptedTransport scripted;
    TestDeviceManager dm { &scripted };
    RecordingCommands commands;
    std::unique_ptr<PresetLevelingWindow> window;
};

// Each value field gets a different number, so the value in a planned message shows which field it
// was taken from. The multiplier keeps its default.
LEVELING_CHANGE Change (LEVELING_CHANGE::KIND kind, int code)
{
    LEVELING_CHANGE c;
    c.kind = kind;
    c.code = code;
    c.effectId = kOut1;
    c.paramId = kOutLevel;
    c.position = 0.25f;
    c.on = true;
    c.value = 7;
    c.typed = 12.0f;
    return c;
}
} // namespace

TEST (LevelingPanel, ChangesSendTheirActionAndValue)
{
    using K = LEVELING_CHANGE;
    struct Case
    {
        K::KIND kind;
        int code, action;
        float value;
        bool coalesce;
    };
    // In the value column 0.25 is the position, 1 the switched-on state, 7 the selected value and
    // 12 the typed number. Knob, slider and toggle changes use action 82, while absolute numbers
    // use action 9. Steps and reset send 0, as the action number alone tells them apart. Reset and
    // text entry are the two that must not be coalesced.
    const Case cases[] = {
        { K::KNOB, PCC_VALUE, 82, 0.25f, true },        { K::KNOB, PCC_TOGGLE, 82, 0.25f, true },
        { K::SLIDER, PCC_VALUE, 82, 0.25f, true },      { K::TOGGLE, PCC_VALUE, 82, 1.0f, true },
        { K::DROPDOWN, PCC_VALUE, 9, 7.0f, true },      { K::OTHER, PCC_VALUE, 9, 7.0f, true },
        { K::KNOB, PCC_STEP_UP_SMALL, 10, 0.0f, true }, { K::KNOB, PCC_STEP_UP_LARGE, 12, 0.0f, true },
        { K::KNOB, PCC_STEP_DOWN_SMALL, 11, 0.0f, true }, { K::KNOB, PCC_STEP_DOWN_LARGE, 13, 0.0f, true },
        { K::KNOB, PCC_RESET, 15, 0.0f, false },        { K::KNOB, PCC_TEXT_ENTRY, 9, 12.0f, false },
    };
    for (const auto& c : cases)
    {
        const auto send = LevelingPanel::PlanChange (Change (c.kind, c.code));
        // The checks below dereference the result, so an empty one has to end the test here.
        ASSERT_TRUE (send.has_value()) << c.kind << " " << c.code;
        EXPECT_EQ (send->set.action, c.action) << c.kind << " " << c.code;
        EXPECT_EQ (send->set.value, c.value) << c.kind << " " << c.code;
        EXPECT_EQ (send->coalesce, c.coalesce) << c.code;
        EXPECT_EQ (send->set.effectId, kOut1);
        EXPECT_EQ (send->set.paramId, kOutLevel);
    }
    // The table covers only the on state. Switched off, the toggle must send 0, and here it does
    // so under the toggle code instead of the value code.
    auto off = Change (K::TOGGLE, PCC_TOGGLE);
    off.on = false;
    EXPECT_EQ (LevelingPanel::PlanChange (off)->set.value, 0.0f);
    // These codes change no parameter value, so the plan must be empty and not a message carrying
    // 0.
    for (const int code : { PCC_NONE, PCC_CLICK, PCC_MODIFIER, PCC_COMPANION, PCC_CONTEXT_MENU })
        EXPECT_FALSE (LevelingPanel::PlanChange (Change (K::KNOB, code)).has_value()) << code;
    // Parameter id 0xFFFF marks a control bound to no parameter; a knob change that would
    // otherwise go out as action 82 then plans nothing.
    auto unbound = Change (K::KNOB, PCC_VALUE);
    unbound.paramId = 0xFFFF;
    EXPECT_FALSE (LevelingPanel::PlanChange (unbound).has_value());
}

// Issue 40: a typed number over a NaN multiplier went to the device as NaN.
TEST (LevelingPanel, ATypedNumberIsDividedOnlyByAUsableMultiplier)
{
    // An empty multiplier means none was given; an empty sent means no message may be planned at
    // all.
    struct Case
    {
        std::optional<float> multiplier;
        float typed;
        std::optional<float> sent;
    };
    const float nan = std::nanf ("");
    const float inf = std::numeric_limits<float>::infinity();
    // 12 / 4 gives 3 and 12 / 0.5 gives 24. With a missing, zero, NaN or infinite multiplier the
    // typed 12 goes out undivided. A typed NaN sends nothing, and neither does 1e30 / 1e-40, since
    // 1e70 overflows a float to infinity.
    const Case cases[] = {
        { 4.0f, 12.0f, 3.0f },   { 0.5f, 12.0f, 24.0f }, { std::nullopt, 12.0f, 12.0f }, { 0.0f, 12.0f, 12.0f },
        { nan, 12.0f, 12.0f },   { inf, 12.0f, 12.0f },  { 4.0f, nan, std::nullopt },    { 1e-40f, 1e30f, std::nullopt },
    };
    for (const auto& c : cases)
    {
        auto change = Change (LEVELING_CHANGE::KNOB, PCC_TEXT_ENTRY);
        change.multiplier = c.multiplier;
        change.typed = c.typed;
        const auto send = LevelingPanel::PlanChange (change);
        // Comparing presence first also protects the dereference of c.sent below, because both
        // sides are then known to hold a value.
        ASSERT_EQ (send.has_value(), c.sent.has_value()) << c.multiplier.value_or (-1.0f) << " " << c.typed;
        if (send)
        {
            EXPECT_FLOAT_EQ (send->set.value, *c.sent);
            EXPECT_TRUE (std::isfinite (send->set.value));
        }
    }
}

TEST (LevelingPanel, TheSkinGivesTheDefaultAndTheNamLayouts)
{
    // The rig is never opened here: both layouts, the button and the LED exist once the panel is
    // constructed, which is why this test needs no display.
    LevelingRig rig (32);
    const auto& plain = rig.Panel().GetDefaultLayout();
    const auto& nam = rig.Panel().GetNamLayout();
    ASSERT_TRUE (plain.valid);
    ASSERT_TRUE (nam.valid);
    EXPECT_EQ (plain.panel, juce::Rectangle<int> (0, 0, 580, 500));
    EXPECT_EQ (plain.button, juce::Rectangle<int> (50, 440, 83, 35));
    // The slot surrounds the button by 2 pixels on each side: 50 - 2 = 48 and 440 - 2 = 438 for
    // the corner, 83 + 4 = 87 and 35 + 4 = 39 for the size. The NAM layout keeps the same margin
    // with the button 43 pixels further right.
    EXPECT_EQ (plain.slot, juce::Rectangle<float> (48, 438, 87, 39));
    EXPECT_EQ (nam.panel, juce::Rectangle<int> (0, 0, 655, 500));
    EXPECT_EQ (nam.button, juce::Rectangle<int> (93, 440, 83, 35));
    EXPECT_EQ (nam.slot, juce::Rectangle<float> (91, 438, 87, 39));
    ASSERT_NE (rig.Panel().GetSaveLed(), nullptr);
    EXPECT_EQ (rig.Panel().GetSaveLed()->getParentComponent(), rig.Panel().GetSaveButton()) << "the LED sits in the button";
    EXPECT_FALSE (rig.Panel().GetSaveLed()->isEnabled());
    EXPECT_EQ (rig.Panel().GetSaveButton()->getTooltip(), "tip 1118");
}

TEST (LevelingPanel, TheFirmwarePicksThePageAndTheNamSupportTheLayout)
{
    if (! HasDisplay())
        GTEST_SKIP() << "the window needs a display (scripts/test runs under Xvfb)";
    // The rows cross two independent conditions. The width follows the NAM flag alone, while the
    // NAM knobs and control places follow the firmware alone, so 32.9 with NAM support is wide
    // without NAM knobs and 33.0 without it is narrow with them.
    struct Case
    {
        int major, minor;
        bool nam;
        int width;
        bool namKnobs;
        juce::Point<int> amp2, out2Level;
    };
    // Controls sit at their page place, 28 below the panel's top.
    const Case cases[] = {
        { 32, 9, false, 580, false, { 50, 273 }, { 448, 383 } },
        { 32, 9, true, 655, false, { 50, 273 }, { 448, 383 } },
        { 33, 0, true, 655, true, { 156, 73 }, { 509, 383 } },
        { 33, 0, false, 580, true, { 156, 73 }, { 509, 383 } },
    };
    for (const auto& c : cases)
    {
        LevelingRig rig (c.major, c.minor, c.nam);
        rig.Open();
        EXPECT_EQ (rig.Panel().getWidth(), c.width) << c.major << " " << c.nam;
        EXPECT_EQ (rig.Panel().getHeight(), 500);
        EXPECT_EQ (rig.window->getContentComponent()->getWidth(), c.width);
        // The button belongs to the layout and not to the page, so its place goes with the width
        // and ignores the firmware.
        EXPECT_EQ (rig.Panel().GetSaveButton()->getX(), c.width == 655 ? 93 : 50);
        EXPECT_EQ (rig.Control (kNam1, kNamLevel) != nullptr, c.namKnobs) << c.major;
        EXPECT_EQ (rig.Control (kNam2, kNamLevel) != nullptr, c.namKnobs);
        ASSERT_NE (rig.Component (kAmp2, kAmpLevel), nullptr);
        EXPECT_EQ (rig.Component (kAmp2, kAmpLevel)->getPosition(), c.amp2) << c.major;
        EXPECT_EQ (rig.Component (kOut2, kOutLevel)->getPosition(), c.out2Level) << c.major;
        EXPECT_NE (dynamic_cast<Vort3MeterCtrl*> (rig.Control (kOut1, kVuLeft)), nullptr);
        EXPECT_NE (dynamic_cast<Vort3MeterCtrl*> (rig.Control (kOut2, kVuRight)), nullptr);
        EXPECT_EQ (rig.window->getName(), "Preset Leveling - Rigwright III");
    }
}

TEST (LevelingPanel, AnAbsentBlockDisablesItsKnobAndAnAbsentOutputReadsSilence)
{
    if (! HasDisplay())
        GTEST_SKIP() << "the window needs a display (scripts/test runs under Xvfb)";
    LevelingRig rig (32);
    rig.Grid ({ kAmp1, kOut1 });
    rig.Open();
    // This pointer is used to the end of the test, which holds only because the window is not
    // closed or reopened in between.
    auto* amp2 = rig.Component (kAmp2, kAmpLevel);
    ASSERT_NE (amp2, nullptr);
    EXPECT_TRUE (amp2->isEnabled()) << "as built";
    rig.window->UpdateFromDevice();
    EXPECT_FALSE (amp2->isEnabled()) << "Amp 2 is not in the preset: the first step after Open checks";
    EXPECT_TRUE (rig.Component (kAmp1, kAmpLevel)->isEnabled());
    EXPECT_FALSE (rig.Component (kOut2, kOutLevel)->isEnabled());
    EXPECT_TRUE (rig.Panel().GetSaveButton()->isEnabled());
    // Grid filled the cells in list order, so Output 1 is in cell 1. -1 means the output is in no
    // cell.
    EXPECT_EQ (rig.Panel().GetOutputCell (1), 1);
    EXPECT_EQ (rig.Panel().GetOutputCell (2), -1);

    auto level = [&] (uint16_t e, uint16_t p) {
        return dynamic_cast<Vort3MeterCtrl*> (rig.Control (e, p))->GetMeter()->GetLevel();
    };
    // Both outputs get the same reply of 0.5, so a difference in their meters can come only from
    // the grid.
    for (const uint16_t e : { kOut1, kOut2 })
    {
        PARAM_VALUE v;
        v.effectId = e;
        v.paramId = kVuLeft;
        v.floatValue = 0.5f;
        rig.Panel().OnParamAction25 (v);
    }
    EXPECT_GT (level (kOut1, kVuLeft), 0.0f);
    EXPECT_EQ (level (kOut2, kVuLeft), 0.0f) << "Output 2 is not in the grid";

    auto* amp1 = rig.Control (kAmp1, kAmpLevel);
    // The request is marked as sent so that the reply has a pending flag to clear; without this
    // the check that it is no longer pending would prove nothing.
    amp1->GetSecondRequest().MarkSent();
    rig.Panel().OnParamAction57 (kAmp1, kAmpLevel, 3);
    EXPECT_TRUE (amp1->IsModifierEnabled()) << "a modifier is attached";
    EXPECT_FALSE (amp1->GetSecondRequest().pending);
    // The last argument is what decides: 3 attached a modifier, and 0 means none is attached.
    rig.Panel().OnParamAction57 (kAmp1, kAmpLevel, 0);
    EXPECT_FALSE (amp1->IsModifierEnabled());

    rig.Grid ({ kAmp1, kAmp2, kOut1 });
    rig.panels.rig.clock->Advance (101);
    rig.window->UpdateFromDevice();
    EXPECT_TRUE (amp2->isEnabled()) << "back in the preset";
    rig.Grid ({ kAmp1, kOut1 });
    // The limit is exclusive: 100 ms after the previous check nothing changes, and the 1 ms added
    // below makes 101 and lets the knob be disabled.
    rig.panels.rig.clock->Advance (100);
    rig.window->UpdateFromDevice();
    EXPECT_TRUE (amp2->isEnabled()) << "not before the interval has passed";
    rig.panels.rig.clock->Advance (1);
    rig.window->UpdateFromDevice();
    EXPECT_FALSE (amp2->isEnabled()) << "within r x 100 ms of leaving the preset";
    rig.Grid ({ kAmp1, kAmp2, kOut1 });
    // The grid still lists Amp 1, so its knob can go disabled only because the status itself is no
    // longer valid.
    rig.dm.m_polledState.InvalidateStatus();
    rig.panels.rig.clock->Advance (101);
    rig.window->UpdateFromDevice();
    EXPECT_FALSE (rig.Panel().GetSaveButton()->isEnabled()) << "no preset status";
    EXPECT_FALSE (rig.Component (kAmp1, kAmpLevel)->isEnabled());
}

// With 50 transactions waiting the value and modifier requests wait too, the meters do not.
TEST (LevelingPanel, ABusyTransportHoldsValuesButNotMeters)
{
    if (! HasDisplay())
        GTEST_SKIP() << "the window needs a display (scripts/test runs under Xvfb)";
    LevelingRig rig (32);
    rig.panels.rig.transport.Stop(); // requests stay pending, so they can be counted
    rig.Grid ({ kAmp1, kAmp2, kOut1, kOut2 });
    rig.Open();
    // The test owns these filler transactions. They must stay alive while queued, so they are
    // removed from the transport below before the vector is cleared.
    std::vector<std::unique_ptr<SysExTransaction>> others;
    // Filling up to the limit, and not by a fixed number, allows for whatever Open has queued
    // itself.
    while (rig.panels.rig.transport.GetNumPendingTransactions() < EditorPollingRule::kPendingLimit)
        others.push_back (rig.panels.rig.Queue (juce::MidiMessage::createSysExMessage ("x", 1)));

    rig.panels.rig.clock->Advance (700);
    rig.window->UpdateFromDevice();
    // Two outputs with a left and a right meter make 4. The count covers the panel's own requests
    // and leaves out the fillers.
    EXPECT_EQ (rig.Panel().GetNumPending(), 4) << "one level request per meter";

    for (auto& t : others)
        rig.panels.rig.transport.RemoveTransaction (t.get());
    others.clear();
    // Only 1 ms passes, so the value requests were already due before; it was the full queue that
    // held them back.
    rig.panels.rig.clock->Advance (1);
    rig.window->UpdateFromDevice();
    EXPECT_GE (rig.Panel().GetNumPending(), 4 + 8) << "then every bound control's value";
    const int afterValues = rig.Panel().GetNumPending();
    // The transport is still stopped, so the four meter requests are unanswered and asking again
    // would raise the count.
    rig.panels.rig.clock->Advance (34);
    rig.window->UpdateFromDevice();
    EXPECT_EQ (rig.Panel().GetNumPending(), afterValues) << "a meter request within its time-out is not repeated";
}

TEST (LevelingPanel, TheSaveLedFollowsTheEditedFlagAndSaveSaves)
{
    if (! HasDisplay())
        GTEST_SKIP() << "the window needs a display (scripts/test runs under Xvfb)";
    LevelingRig rig (32);
    rig.Grid ({ kOut1 }, true);
    rig.Open();
    auto* led = rig.Panel().GetSaveLed();
    // The LED needs just a pass of the window. The clock is not advanced between the two updates,
    // unlike for the knobs' presence check.
    rig.window->UpdateFromDevice();
    EXPECT_TRUE (led->isEnabled()) << "edited";
    rig.Grid ({ kOut1 }, false);
    rig.window->UpdateFromDevice();
    EXPECT_FALSE (led->isEnabled()) << "saved";

    rig.Panel().GetSaveButton()->triggerClick();
    // JUCE posts triggerClick as a message, so the command is recorded only once the message loop
    // has run.
    ASSERT_TRUE (DispatchUntil ([&] { return ! rig.commands.commands.empty(); }));
    EXPECT_EQ (rig.commands.commands, std::vector<int> { 1118 });
    rig.commands.commands.clear();
    // Both letter cases are tried, as the key may arrive as a capital when caps lock is on.
    for (const auto& key : { juce::KeyPress ('s', juce::ModifierKeys::commandModifier, 's'),
                            juce::KeyPress ('S', juce::ModifierKeys::commandModifier, 'S') })
        EXPECT_TRUE (rig.Panel().keyPressed (key));
    EXPECT_FALSE (rig.Panel().keyPressed (juce::KeyPress ('s', 0, 's'))) << "a plain s is text";
    EXPECT_EQ (rig.commands.commands, (std::vector<int> { 1118, 1118 }));
}

TEST (PresetLevelingWindow, EscapeOrCtrlLClosesAndOpenRebuilds)
{
    if (! HasDisplay())
        GTEST_SKIP() << "the window needs a display (scripts/test runs under Xvfb)";
    LevelingRig rig (32);
    EXPECT_FALSE (rig.window->isVisible());
    // The second round opens a window that was closed before, so it also shows that the deleted
    // controls are built again.
    for (const auto& key : { juce::KeyPress (juce::KeyPress::escapeKey),
                            juce::KeyPress ('l', juce::ModifierKeys::commandModifier, 'l') })
    {
        rig.Open();
        EXPECT_TRUE (rig.window->isVisible());
        EXPECT_FALSE (rig.Panel().GetControls().empty());
        EXPECT_TRUE (rig.window->keyPressed (key));
        EXPECT_FALSE (rig.window->isVisible());
        EXPECT_TRUE (rig.Panel().GetControls().empty()) << "closing deletes the controls";
        EXPECT_TRUE (rig.panels.config.m_levelingWindowState.isNotEmpty()) << "and keeps the place";
    }
    PARAM_VALUE late;
    late.effectId = kOut1;
    late.paramId = kOutLevel;
    rig.Panel().OnParamValue (late); // a reply after closing finds no control
    rig.Panel().OnParamAction57 (kOut1, kOutLevel, 1);
    // The closed window is called directly here. The list compared below holds 1111 alone, so
    // Ctrl+9 was left to others and neither closing key recorded a command.
    EXPECT_TRUE (rig.window->keyPressed (juce::KeyPress ('3', juce::ModifierKeys::commandModifier, '3')));
    EXPECT_FALSE (rig.window->keyPressed (juce::KeyPress ('9', juce::ModifierKeys::commandModifier, '9')));
    EXPECT_EQ (rig.commands.commands, std::vector<int> { 1111 }) << "Ctrl+3 selects scene 3";
}

// End to end on the emulated device: the levels it reports reach the meters, and a turned
// knob goes out as a proportion of its block's level.
TEST (LevelingPanel, TheDevicesLevelsReachTheMetersAndAKnobSetsItsLevel)
{
    if (! HasDisplay())
        GTEST_SKIP() << "the window needs a display (scripts/test runs under Xvfb)";
    LevelingRig rig (32);
    // Full level goes to the left of Output 1 and the right of Output 2, so a swapped side or
    // output would show up. The panel's own view of the preset comes from Grid below, and both
    // must name the outputs, or their meters would read silence.
    rig.panels.rig.emulator.WithState ([] (VORT3_EMULATOR_STATE& s) {
        for (const int b : { (int) kAmp1, (int) kOut1, (int) kOut2 })
            s.blocks[b].effectType = GetEffectType ((uint16_t) b);
        s.editing.levels[{ kOut1, kVuLeft }] = 1.0f;
        s.editing.levels[{ kOut2, kVuRight }] = 1.0f;
    });
    rig.Grid ({ kAmp1, kOut1, kOut2 });
    rig.Open();
    auto meterLevel = [&] (uint16_t e, uint16_t p) {
        return dynamic_cast<Vort3MeterCtrl*> (rig.Control (e, p))->GetMeter()->GetLevel();
    };
    // The first pass reads every value; the meters' level requests follow once answered.
    ASSERT_TRUE (WaitFor ([&] {
        // Each try first lets the emulator answer what is queued, then moves the test clock on so
        // that the next meter request falls due.
        rig.panels.rig.emulator.WaitUntilIdle (5000);
        rig.panels.rig.clock->Advance (34);
        rig.window->UpdateFromDevice();
        return meterLevel (kOut1, kVuLeft) > 0.5f && meterLevel (kOut2, kVuRight) > 0.5f;
    }));
    EXPECT_LT (meterLevel (kOut1, kVuRight), 0.5f);

    auto* knob = dynamic_cast<VEXLRotaryKnob*> (rig.Component (kAmp1, kAmpLevel));
    ASSERT_NE (knob, nullptr);
    knob->SetValue ({}, 0.5f);
    // A knob's value change is planned as action 82 with the position as its value, so 0.5 must
    // arrive unscaled.
    rig.Control (kAmp1, kAmpLevel)->SendParamChange (PCC_VALUE, true, 0);
    ASSERT_TRUE (PanelRig::PumpUntil (rig.Panel(), [&] { return ! rig.panels.Received (82).empty(); }));
    // Pumping may have let more than one message through; the last one carries the final position.
    const auto sent = rig.panels.Received (82).back();
    EXPECT_EQ (sent.effectId, kAmp1);
    EXPECT_EQ (sent.paramId, kAmpLevel);
    EXPECT_FLOAT_EQ (PanelRig::FloatOf (sent), 0.5f);
    lfrender::KeepForALook (lfrender::Render (rig.Panel()), "leveling_panel.png");
}

// Issue 58: the level knobs' two-line names ("Amp1" over "Level") showed their first line
// only, and no control may stand outside the panel or over another's name.
TEST (LevelingPanel, EveryNameShowsWholeAndNoControlCoversAnother)
{
    if (! HasDisplay())
        GTEST_SKIP() << "the window needs a display (scripts/test runs under Xvfb)";
    struct Case
    {
        int major;
        bool nam;
        std::vector<std::pair<uint16_t, uint16_t>> twoLineKnobs;
    };
    const Case cases[] = {
        { 32, false, { { kAmp1, kAmpLevel }, { kAmp2, kAmpLevel } } },
        { 33, true, { { kAmp1, kAmpLevel }, { kAmp2, kAmpLevel }, { kNam1, kNamLevel }, { kNam2, kNamLevel } } },
    };
    for (const auto& c : cases)
    {
        LevelingRig rig (c.major, 0, c.nam);
        rig.Open();
        auto& panel = rig.Panel();
        for (const auto& [e, p] : c.twoLineKnobs)
        {
            auto* label = dynamic_cast<juce::Label*> (rig.Control (e, p)->GetNameLabel());
            ASSERT_NE (label, nullptr) << c.major << " " << e;
            // Without a line break in the text, the height check below would not be about two
            // lines at all.
            ASSERT_TRUE (label->getText().containsChar ('\n'));
            // With a font 14 high, the label must be at least 28 high.
            EXPECT_GE ((float) label->getHeight(), 2.0f * label->getFont().getHeight())
                << c.major << ": both lines of " << label->getText() << " fit";
        }
        for (const auto& control : panel.GetControls())
        {
            auto* component = GetControlComponent (control.get());
            ASSERT_NE (component, nullptr);
            EXPECT_TRUE (panel.getLocalBounds().contains (component->getBounds()))
                << c.major << ": " << component->getName() << " at " << component->getBounds().toString();
            for (const auto& other : panel.GetControls())
            {
                // A control is not compared with its own name, and hidden or zero-width names are
                // passed over since nothing can cover them.
                auto* name = other.get() != control.get() ? other->GetNameLabel() : nullptr;
                if (name == nullptr || ! name->isVisible() || name->getWidth() == 0)
                    continue;
                // A label may sit inside another component, so its area is converted to panel
                // coordinates before the two are compared.
                EXPECT_FALSE (component->getBounds().intersects (panel.getLocalArea (name, name->getLocalBounds())))
                    << c.major << ": " << component->getName() << " over the name of "
                    << GetControlComponent (other.get())->getName();
            }
        }
    }
}
