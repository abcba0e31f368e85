#include "device/emulator/Vort3EmulatorBlockEditing.h"
#include "device/emulator/Vort3EmulatorDemoPresets.h"
#include "editor/controls/Era3ControlManager.h"
#include "widgets/VEXLRotaryKnob.h"

#include <gtest/gtest.h>

// Last: X11's macros would rename what the headers above declare.
#include "support/EditingWalkRealPointer.h"

namespace
{
constexpr int kAmp = 58;
constexpr int kAmpRow = 1, kAmpColumn = 2;
constexpr int kChannelA = 0, kChannelB = 1;

struct ChannelUndoRealPointer : EditingWalkRealPointer
{
    ChannelUndoRealPointer() : EditingWalkRealPointer ([] (VORT3_EMULATOR_STATE& state) { PlaceVort3EmulatorDemoPresets (state); }) {}

    /** What the device holds for the amp's parameter on the channel; -1 when nothing. */
    float OnChannel (int channel, int paramId) const
    {
        VORT3_EMULATOR_EDITING::STORED value;
        return GetVort3EmulatorChannelValue (emulator->GetState(), kAmp, channel, paramId, value) ? value.normalised : -1.0f;
    }

    int DeviceChannel() const
    {
        const auto state = emulator->GetState();
        const auto it = state.blocks.find (kAmp);
        return it != state.blocks.end() ? it->second.channel : -1;
    }

    VEXLRotaryKnob* FirstKnob()
    {
        for (const auto& control : Editor().GetControls())
            if (control->GetEffectId() == kAmp)
                if (auto* knob = dynamic_cast<VEXLRotaryKnob*> (GetControlComponent (control.get())))
                    if (knob->isShowing() && knob->isEnabled())
                        return knob;
        return nullptr;
    }

    ::testing::AssertionResult PlayChannel (int channel)
    {
        auto* button = Editor().GetChannelButton (channel);
        if (button == nullptr)
            return ::testing::AssertionFailure() << "no button of channel " << channel;
        ClickOnce (*button);
        if (Until ([&] { return DeviceChannel() == channel && button->getToggleState() && DeviceIdle(); }))
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "the device plays channel " << DeviceChannel();
    }

    /** Block > Undo (or Redo) from the menu bar, as often as it takes the device's value on
        the channel to `target` (a drag longer than the merge time is several steps); each
        time the menu must offer it. */
    ::testing::AssertionResult FromTheBlockMenu (const juce::String& item, int channel, int paramId, float target)
    {
        for (int step = 0; step < 20; ++step)
        {
            if (! AppOnEmulator::ChooseFromMenu ("Block", item, [&] { return DeviceIdle(); }))
                return ::testing::AssertionFailure() << "the Block menu greys " << item << " at step " << step;
            // The menu's command reaches the editor a moment later; one undo step may not
            // be the whole drag, so the menu is opened again while the history holds more.
            auto& history = Editor().GetUndoManager();
            if (Until ([&] {
                    return SentAndAnswered()
                           && (std::abs (OnChannel (channel, paramId) - target) < 1e-3f
                               || (item == "Undo" ? ! history.canUndo() : ! history.canRedo()));
                }))
                if (std::abs (OnChannel (channel, paramId) - target) < 1e-3f)
                    return ::testing::AssertionSuccess();
        }
        return ::testing::AssertionFailure() << "the device holds " << OnChannel (channel, paramId) << ", not " << target;
    }
};

// issue 138: a change made on channel B, then channel A played: the Block menu greyed
// Undo and Redo and Ctrl+Z did nothing; the history goes only with another block.
TEST_F (ChannelUndoRealPointer, AChangeOnChannelBIsUndoneAfterChannelAIsPlayed)
{
    ASSERT_TRUE (Until ([&] { return IsStartUpReadOver() && ConnectedAndIdle(); }, 60000));
    ASSERT_TRUE (SelectBlock (kAmpRow, kAmpColumn, kAmp));
    ASSERT_TRUE (Until ([&] {
        auto* b = Editor().GetChannelButton (kChannelB);
        return FirstKnob() != nullptr && b != nullptr && b->isShowing() && b->isEnabled() && DeviceIdle();
    }));
    Keep ("channel_undo_0_amp.png");
    ASSERT_TRUE (PlayChannel (kChannelB));
    VEXLRotaryKnob* knob = nullptr;
    ASSERT_TRUE (Until ([&] { return (knob = FirstKnob()) != nullptr; }));
    const int paramId = dynamic_cast<VEXLEffectParam*> (knob)->GetParamId();
    const float before = OnChannel (kChannelB, paramId);
    const float otherChannel = OnChannel (kChannelA, paramId);
    DragUp (*knob, 40);
    ASSERT_TRUE (Until ([&] { return OnChannel (kChannelB, paramId) > before + 0.02f && SentAndAnswered(); }))
        << "the drag moves channel B from " << before << " to " << OnChannel (kChannelB, paramId);
    const float dragged = OnChannel (kChannelB, paramId);
    Keep ("channel_undo_1_dragged_on_b.png");

    ASSERT_TRUE (PlayChannel (kChannelA));
    Keep ("channel_undo_2_channel_a.png");
    EXPECT_TRUE (FromTheBlockMenu ("Undo", kChannelB, paramId, before));
    EXPECT_NEAR (OnChannel (kChannelA, paramId), otherChannel, 1e-3f) << "channel A keeps its value";
    Keep ("channel_undo_3_undone.png");

    // Ctrl+Y puts it back, still from channel A.
    for (int press = 0; press < 20 && std::abs (OnChannel (kChannelB, paramId) - dragged) >= 1e-3f; ++press)
    {
        pointer.TapKey (XK_y, true);
        Until ([&] { return std::abs (OnChannel (kChannelB, paramId) - dragged) < 1e-3f && SentAndAnswered(); }, 3000);
    }
    EXPECT_NEAR (OnChannel (kChannelB, paramId), dragged, 1e-3f) << "Ctrl+Y redoes the change on channel B";
    EXPECT_NEAR (OnChannel (kChannelA, paramId), otherChannel, 1e-3f) << "channel A keeps its value";
}
} // namespace
