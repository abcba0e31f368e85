#include "device/emulator/Vort3EmulatorDemoPresets.h"
#include "widgets/VortaneReadout.h"

#include <gtest/gtest.h>

// Last: X11's macros would rename what the headers above declare.
#include "support/EditingWalkRealPointer.h"

namespace
{
struct PresetNameRealPointer : EditingWalkRealPointer
{
    PresetNameRealPointer() : EditingWalkRealPointer ([] (VORT3_EMULATOR_STATE& state) { PlaceVort3EmulatorDemoPresets (state); }) {}

    VortaneReadout& Name() { return *Strip().GetReadout ("editPresetName"); }

    /** One click on the name, then the keys go to its editor. */
    ::testing::AssertionResult ClickIntoTheName()
    {
        ClickOnce (Name());
        if (Until ([&] {
                auto* focused = juce::Component::getCurrentlyFocusedComponent();
                return strip->IsPresetNameBeingEdited() && window->getPeer()->isFocused() && focused != nullptr
                       && Name().isParentOf (focused);
            }))
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "the name's editor does not take the keys";
    }

    /** The text of the bubble showing on the window; empty without one. */
    juce::String Bubble()
    {
        for (auto* child : window->getChildren())
            if (auto* bubble = dynamic_cast<juce::BubbleMessageComponent*> (child); bubble != nullptr && bubble->isVisible())
                return bubble->getTitle().isNotEmpty() ? bubble->getTitle() : juce::String ("<shown>");
        return {};
    }

    juce::String DeviceName() const { return emulator->GetState().edit.current.name; }
};

// issue 138: a click on the preset name left the caret after the old name (typing
// appended to it), the old name showed under what was typed, and a name past the unit's
// 31 characters was cut without a word.
TEST_F (PresetNameRealPointer, AClickLightsTheNameTypingReplacesItAndALongNameIsToldWhereItIsCut)
{
    ASSERT_TRUE (Until ([&] { return IsStartUpReadOver() && ConnectedAndIdle(); }, 60000));
    const auto old = DeviceName();
    ASSERT_TRUE (old.isNotEmpty());

    ASSERT_TRUE (ClickIntoTheName());
    pointer.Type ("Walk Rig");
    Keep ("preset_name_1_typing.png");
    EXPECT_EQ (Bubble(), "") << "nothing was refused";
    pointer.TapKey (XK_Return);
    EXPECT_TRUE (Until ([&] { return DeviceName() == "Walk Rig" && Name().GetText().trim() == "Walk Rig" && DeviceIdle(); }))
        << "device '" << DeviceName() << "', strip '" << Name().GetText() << "' (the old name was '" << old << "')";

    const juce::String longName ("Crunchy Lead With Long Delay Tail End");
    ASSERT_GT (longName.length(), 31);
    ASSERT_TRUE (ClickIntoTheName());
    pointer.Type (longName);
    EXPECT_TRUE (Until ([&] { return Bubble().isNotEmpty(); })) << "the cut is told";
    Keep ("preset_name_2_too_long.png");
    pointer.TapKey (XK_Return);
    EXPECT_TRUE (Until ([&] { return DeviceName() == longName.substring (0, 31) && DeviceIdle(); }))
        << "device '" << DeviceName() << "'";
}
} // namespace
