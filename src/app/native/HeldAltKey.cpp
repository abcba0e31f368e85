#include "app/native/HeldAltKey.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace
{
// The X keysyms of the left and right Alt keys, which the framework's key test takes.
constexpr int kAltLeft = 0xFFE9, kAltRight = 0xFFEA;
} // namespace

bool IsAltKeyHeld()
{
    return juce::KeyPress::isKeyCurrentlyDown (kAltLeft) || juce::KeyPress::isKeyCurrentlyDown (kAltRight);
}
