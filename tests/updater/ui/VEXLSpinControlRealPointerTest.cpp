/*
 * Drives a spin control on a real desktop window with X server pointer and key events, and skips
 * itself when no display is available. The listener records the origin of each change broadcast,
 * and the test polls with DispatchUntil because events arrive asynchronously.
 */
#include "updater/ui/VEXLSpinControl.h"

#include "support/DispatchUntil.h"
#include "support/FirmletSheetRig.h"
#include "support/XServerPointer.h"

#include <gtest/gtest.h>

namespace
{
struct SpinWindow : juce::ChangeListener
{
    SpinWindow() : spin (&skin.store, 92, 1, 64, 1, 12, "0123456789", 0)
    {
        content.setSize (200, 80);
        content.addAndMakeVisible (spin);
        spin.setTopLeftPosition (50, 27);
        spin.addChangeListener (this);
        content.setTopLeftPosition (100, 100);
        content.addToDesktop (0);
        content.setVisible (true);
    }
    ~SpinWindow() override
    {
        // Unregisters before the members go: origins is destroyed ahead of spin, and a late
        // callback would write to a dead vector.
        spin.removeChangeListener (this);
        content.removeFromDesktop();
    }
    void changeListenerCallback (juce::ChangeBroadcaster*) override { origins.push_back (spin.GetChangeOrigin()); }

    FirmletTestSkin skin;
    juce::Component content;
    VEXLSpinControl spin;
    std::vector<int> origins;
};
} // namespace

TEST (VEXLSpinControlRealPointer, AClickOnTheGreyedPlusEnablesAndAddsOne)
{
    XServerPointer pointer;
    if (! pointer.IsAvailable())
        GTEST_SKIP() << "needs a display";
    SpinWindow w;
    ASSERT_TRUE (DispatchUntil ([&w] { return w.content.isShowing(); }));
    ASSERT_FALSE (w.spin.GetPlusButton().isEnabled());

    // While the plus button is disabled, its overlay takes the click. That click enables the
    // button, hides the overlay and steps 12 to 13, so the next click can aim at the button
    // itself.
    pointer.MoveTo (w.spin.GetPlusOverlay(), { 12, 13 });
    pointer.Press();
    pointer.Release();
    ASSERT_TRUE (DispatchUntil ([&w] { return ! w.origins.empty(); }));
    EXPECT_EQ (w.origins, (std::vector<int> { 0 }));
    EXPECT_TRUE (w.spin.GetPlusButton().isEnabled());
    EXPECT_FALSE (w.spin.GetPlusOverlay().isVisible());
    EXPECT_EQ (w.spin.GetText(), "13");

    // Enabled, the plus button itself steps, and says nothing.
    pointer.MoveTo (w.spin.GetPlusButton(), { 12, 13 });
    pointer.Press();
    pointer.Release();
    ASSERT_TRUE (DispatchUntil ([&w] { return w.spin.GetText() == "14"; }));

    // Return in the field broadcasts origin 1.
    pointer.MoveTo (w.spin.GetEditor(), { 22, 13 });
    pointer.Press();
    pointer.Release();
    ASSERT_TRUE (DispatchUntil ([&w] { return w.spin.GetEditor().hasKeyboardFocus (false); }));
    pointer.TapKey (XK_Return);
    // A count of two proves that the step to 14 broadcast nothing: one entry is from the overlay,
    // the other from Return.
    ASSERT_TRUE (DispatchUntil ([&w] { return w.origins.size() == 2; }));
    EXPECT_EQ (w.origins.back(), 1);
    EXPECT_EQ (w.spin.GetText(), "14");
}
