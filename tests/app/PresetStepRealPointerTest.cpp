#include <gtest/gtest.h>

// Last: X11's macros would rename what the headers above declare.
#include "support/EditingWalkRealPointer.h"

namespace
{
struct PresetStepRealPointer : EditingWalkRealPointer
{
    int DevicePreset() const { return emulator->GetState().presets.current; }

    /** The device is idle on the preset and the strip's readout shows its number. */
    bool SettledOn (int preset)
    {
        auto* number = Strip().GetReadout ("editPresetNumber");
        return DevicePreset() == preset && DeviceIdle() && ! services->m_deviceManager->GetNumQueuedOperations()
               && number != nullptr && number->GetText().trim().getIntValue() == preset;
    }

    /** Clicks the strip's button as fast as the editor takes the clicks: each press is
        handled before the next goes out, as a person's quick clicks are, and none waits
        for the preset the one before asked for. */
    void ClickFast (juce::Component& button, int clicks)
    {
        pointer.MoveTo (button, button.getLocalBounds().getCentre());
        WaitOutDoubleClick();
        for (int i = 0; i < clicks; ++i)
        {
            pointer.Press();
            pointer.Release();
        }
    }
};

// Issue 138: ten fast Next Preset clicks moved one preset (five slower ones three): the
// clicks made while a preset loaded were dropped. Each counts now, in as few loads as the
// device allows.
TEST_F (PresetStepRealPointer, FastNextAndPreviousClicksEachMoveOnePreset)
{
    ASSERT_TRUE (Until ([&] { return IsStartUpReadOver() && ConnectedAndIdle(); }, 60000));
    auto* next = Strip().GetDrawableButton ("btnPresetUp");
    auto* previous = Strip().GetDrawableButton ("btnPresetDown");
    ASSERT_NE (next, nullptr);
    ASSERT_NE (previous, nullptr);
    const int start = DevicePreset();
    ASSERT_TRUE (Until ([&] { return SettledOn (start); }));
    Keep ("preset_step_0_start.png");

    ClickFast (*next, 10);
    EXPECT_TRUE (Until ([&] { return SettledOn (start + 10); })) << "the device is on " << DevicePreset();
    Keep ("preset_step_1_ten_next.png");

    // Previous past preset 0 wraps to the device's last presets.
    ClickFast (*previous, 14);
    const int wrapped = (start + 10 - 14 + 512) % 512;
    EXPECT_TRUE (Until ([&] { return SettledOn (wrapped); })) << "the device is on " << DevicePreset();
    Keep ("preset_step_2_fourteen_previous.png");

    // Single clicks, each once its preset is in, step one each.
    for (int i = 1; i <= 3; ++i)
    {
        ClickOnce (*next);
        EXPECT_TRUE (Until ([&] { return SettledOn ((wrapped + i) % 512); })) << "the device is on " << DevicePreset();
    }
}
} // namespace
