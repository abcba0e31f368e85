/*
 * Checks that TickWakeSources calls its callback for a real pointer click, an invoked command, a
 * focus change and a posted device event, and that it stops once destroyed. The counter is cleared
 * before each action, so each check counts that action alone.
 */
#include "app/TickWakeSources.h"

#include "device/manager/DeviceEvents.h"
#include "support/DesktopTestWindow.h"
#include "support/DispatchUntil.h"
#include "support/OneCommandTarget.h"
#include "support/XServerPointer.h"

#include <gtest/gtest.h>

#include <atomic>

namespace
{
constexpr int kCommand = 0x7701;

struct FocusableBox final : juce::Component
{
    FocusableBox() { setWantsKeyboardFocus (true); }
};
} // namespace

// A click in the window, a command and keyboard focus moving each wake the tick, as the
// device manager's work does; dropped, the sources wake nothing.
TEST (TickWakeSourcesRealPointer, AClickInTheWindowACommandAFocusChangeAndDeviceWorkEachWakeTheTick)
{
    XServerPointer pointer;
    ASSERT_TRUE (pointer.IsAvailable());
    DesktopTestWindow<FocusableBox> window (200, 120);
    window.setTopLeftPosition (600, 400); // away from the corner the pointer starts in
    ASSERT_TRUE (DispatchUntil ([&] { return window.isShowing() && window.getPeer() != nullptr; }));
    juce::ApplicationCommandManager commands;
    OneCommandTarget target { kCommand, "Test", "Test" };
    commands.registerAllCommandsForTarget (&target);
    commands.setFirstCommandTarget (&target);
    DeviceEvents events;

    std::atomic<int> wakes { 0 };
    auto sources = std::make_unique<TickWakeSources> ([&] { ++wakes; }, &window, &commands, &events);

    wakes = 0;
    pointer.Click (window.content);
    // A lower bound, since pointer movement may add wakes to the two for the button.
    EXPECT_GE (wakes.load(), 2) << "the button went down and up";

    wakes = 0;
    EXPECT_TRUE (commands.invokeDirectly (kCommand, false));
    EXPECT_EQ (wakes.load(), 1);

    wakes = 0;
    // Focus needs a second component to move to, so the 200 pixel window is split into halves of
    // 100.
    FocusableBox other;
    window.addAndMakeVisible (other);
    other.setBounds (100, 0, 100, 120);
    window.content.setBounds (0, 0, 100, 120);
    window.content.grabKeyboardFocus();
    other.grabKeyboardFocus();
    // Focus changes are reported through the message loop, so this one is waited for; the command
    // and the event are counted at once.
    EXPECT_TRUE (DispatchUntil ([&] { return wakes.load() > 0; }));

    wakes = 0;
    events.Post ({});
    EXPECT_EQ (wakes.load(), 1);

    sources.reset();
    wakes = 0;
    pointer.Click (window.content);
    EXPECT_TRUE (commands.invokeDirectly (kCommand, false));
    events.Post ({});
    EXPECT_EQ (wakes.load(), 0);
    // Empties the queue of the events posted above, which nothing has delivered.
    while (events.DeliverNext()) {}
    window.removeChildComponent (&other);
    // target is destroyed before commands, so the manager must not keep pointing at it.
    commands.setFirstCommandTarget (nullptr);
}
