/*
 * Drives a setup page in a desktop window with pointer events from the X server, so presses take
 * the route a user's click takes. PointerRig ties one session to the page and to a fake host whose
 * counters the tests read. Clicks arrive through the message loop, so each check that expects a
 * reaction first dispatches until a counter moves. Both tests skip when no display is available.
 */
#include "capture/tabs/SetupPage.h"
#include "support/DesktopTestWindow.h"
#include "support/DispatchUntil.h"
#include "support/FakeTabHost.h"
// Last: the X headers define KeyPress and None as macros.
#include "support/XServerPointer.h"

#include <gtest/gtest.h>

namespace
{
// Searches direct children only and returns the first button whose text matches exactly, or null
// when there is none.
juce::Component* Find (juce::Component& page, const juce::String& text)
{
    for (auto* child : page.getChildren())
        if (auto* button = dynamic_cast<juce::Button*> (child); button != nullptr && button->getButtonText() == text)
            return button;
    return nullptr;
}

struct PointerRig
{
    PointerRig() : window (1280, 800, session), host (window.content, session)
    {
        window.content.setBounds (0, 0, 1280, 800);
    }

    /** A real click on the toggle, handled once canChange was asked once more. */
    void Click (XServerPointer& pointer, const juce::String& text)
    {
        auto* toggle = Find (window.content, text);
        ASSERT_NE (toggle, nullptr) << text;
        // Read before the press, so that an ask left over from an earlier click can't end the wait
        // below.
        const int before = host.canChangeAsked;
        pointer.MoveTo (*toggle, { 9, toggle->getHeight() / 2 });
        pointer.Press();
        pointer.Release();
        ASSERT_TRUE (DispatchUntil ([&] { return host.canChangeAsked > before; }));
    }

    // Members are built in declaration order: the session must exist before the window and host
    // that take it, and the window's content before the host.
    ncu::SESSION session;
    DesktopTestWindow<ncu::SetupPage> window;
    FakeSetupHost host;
};
} // namespace

TEST (SetupPageRealPointer, TypeTogglesAskOncePerClickAndARefusalLeavesThemAsTheyWere)
{
    XServerPointer pointer;
    if (! pointer.IsAvailable())
        GTEST_SKIP() << "no display";
    PointerRig rig;
    ASSERT_TRUE (DispatchUntil ([&] { return rig.window.isShowing() && rig.window.getPeer() != nullptr; }));

    rig.Click (pointer, "+ Pedal");
    EXPECT_EQ (rig.session.TypeCode(), "amp+pedal");
    rig.Click (pointer, "Pedal");
    // issue 95: the Amp radio switched off by the group sends its own click first; it must not ask too.
    EXPECT_EQ (rig.host.canChangeAsked, 2);
    EXPECT_EQ (rig.session.TypeCode(), "pedal");
    EXPECT_TRUE (rig.session.withPedal);
    EXPECT_EQ (rig.window.content.DiagramName(), "diagram-pedal");
    rig.Click (pointer, "Amp");
    EXPECT_EQ (rig.session.TypeCode(), "amp+pedal");
    EXPECT_TRUE (Find (rig.window.content, "+ Pedal")->isEnabled());
    rig.Click (pointer, "With Cab");
    EXPECT_EQ (rig.session.TypeCode(), "amp+pedal+cab");
    EXPECT_EQ (rig.host.changed, 4);

    rig.host.refusals = 1;
    rig.Click (pointer, "Outboard");
    // Four accepted clicks came before, so the refused one raises the asks from 4 to 5 while
    // changed stays at 4.
    EXPECT_EQ (rig.host.canChangeAsked, 5);
    EXPECT_EQ (rig.host.refused, 1);
    EXPECT_EQ (rig.host.changed, 4);
    EXPECT_EQ (rig.session.TypeCode(), "amp+pedal+cab");
    EXPECT_TRUE (dynamic_cast<juce::Button*> (Find (rig.window.content, "Amp"))->getToggleState());
    EXPECT_FALSE (dynamic_cast<juce::Button*> (Find (rig.window.content, "Outboard"))->getToggleState());
}

TEST (SetupPageRealPointer, CtrlShiftPressReachesTheTabOnlyOnItsBackground)
{
    XServerPointer pointer;
    if (! pointer.IsAvailable())
        GTEST_SKIP() << "no display";
    PointerRig rig;
    auto& page = rig.window.content;
    ASSERT_TRUE (DispatchUntil ([&] { return rig.window.isShowing() && rig.window.getPeer() != nullptr; }));

    // The modifiers ride on the pointer events that follow.
    pointer.HoldCtrl (true);
    pointer.HoldShift (true);
    auto* child = Find (page, "Apply Settings and Load Preset");
    ASSERT_NE (child, nullptr);
    int applied = 0;
    // Replaces the page's apply callback, so the click only counts here.
    page.onApply = [&] { ++applied; };
    pointer.MoveTo (*child, { 20, 20 });
    pointer.Press();
    pointer.Release();
    ASSERT_TRUE (DispatchUntil ([&] { return applied == 1; }));
    EXPECT_EQ (rig.host.audioSettings, 0);

    // A point on the bare page with both modifiers still held; the same press on the button above
    // left audioSettings at 0.
    pointer.MoveTo (page, { 10, 400 });
    pointer.Press();
    pointer.Release();
    ASSERT_TRUE (DispatchUntil ([&] { return rig.host.audioSettings == 1; }));
    pointer.HoldShift (false);
    pointer.HoldCtrl (false);

    pointer.MoveTo (page, { 12, 400 });
    pointer.Press();
    pointer.Release();
    // Nothing should happen here, so there is no counter to wait for; 50 ms of dispatching gives
    // an unwanted call time to show up.
    juce::MessageManager::getInstance()->runDispatchLoopUntil (50);
    EXPECT_EQ (rig.host.audioSettings, 1);
}
