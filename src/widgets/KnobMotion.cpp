/*
 * Turns drags, wheel movement and keys into an angle in radians, a 16-bit device word, a step
 * direction or a change sent through the parameter. No state is kept here, so the caller supplies
 * the last mouse point and the reference angle.
 */
#include "widgets/KnobMotion.h"

#include <cmath>

namespace KnobMotion
{
float DraggedAngle (int dragMode, juce::Point<int> mouse, juce::Point<int> last, juce::Point<int> centre,
                    float referenceAngle, bool fine)
{
    if (dragMode == 0)
    {
        const auto dx = (float) (mouse.x - last.x);
        const auto dy = (float) (mouse.y - last.y);
        // Screen y grows downwards, hence the minus. 10 pixels right and 2 up make 12 * 1.5 / 180
        // = 0.1 radians.
        return referenceAngle + (dx - dy) * (fine ? 0.1f : 1.5f) / 180.0f;
    }
    if (dragMode != 1)
        return 0.0f;

    const auto cx = mouse.x - centre.x;
    const auto cy = mouse.y - centre.y;
    if (cx * cx + cy * cy <= 25)
        return 0.0f; // too near the centre to say where the mouse points
    // With the arguments in this order 0 points straight up and angles grow clockwise; right is pi
    // / 2.
    auto angle = std::atan2 ((float) cx, (float) -cy);
    if (angle < 0.0f)
        angle += juce::MathConstants<float>::twoPi;
    // Takes the turn nearest to the reference: at -2.3, a mouse angle of 3.9 becomes 3.9 - 6.28 =
    // -2.38 instead of a jump to the far end.
    if (std::abs (angle - referenceAngle) > juce::MathConstants<float>::pi)
        angle += angle >= referenceAngle ? -juce::MathConstants<float>::twoPi : juce::MathConstants<float>::twoPi;
    return angle;
}

uint16_t DeviceWordOf (const VEXLEffectParam& param, float p, int detents)
{
    p = juce::jlimit (0.0f, 1.0f, p);
    float low = 0.0f, high = 0.0f;
    param.GetValueRange (low, high);
    // A range of 0 to 0 counts as none and falls through to the general word.
    if (param.GetParamType() == 1 && ! (low == 0.0f && high == 0.0f))
    {
        // Issue 24: the range's own values, negative minimum included; the top is the maximum.
        const auto value = detents >= 2 ? low + p * (float) (detents - 1) : low + (high - low) * p;
        // The step through int16_t keeps the bits of a negative value: -1 goes out as 0xFFFF.
        return (uint16_t) (int16_t) std::lround (value);
    }
    // Cuts off the fraction; p 0.5 gives 32767.
    return (uint16_t) (p * 65534.0f);
}

int WheelDirection (const VEXLEffectParam& param, float deltaY)
{
    if (deltaY == 0.0f)
        return 0;
    // The inequality acts as an exclusive or: the reversed flag flips the direction.
    const auto up = (deltaY > 0.0f) != param.IsMouseWheelReversed();
    return up ? 1 : -1;
}
void SendStep (VEXLEffectParam& param, bool up)
{
    const auto code = param.GetStepChangeCode (up);
    if (code != PCC_NONE)
        param.SendParamChange (code, false, 0);
}

KeyAnswer StepOrModifierKey (VEXLEffectParam& param, const juce::KeyPress& key)
{
    const auto code = key.getKeyCode();
    if (code == juce::KeyPress::upKey || code == juce::KeyPress::downKey)
    {
        // The key counts as handled even when the parameter has no step code and nothing is sent.
        SendStep (param, code == juce::KeyPress::upKey);
        return KeyAnswer::handled;
    }
    if (juce::CharacterFunctions::toUpperCase ((juce::juce_wchar) code) != 'M')
        return KeyAnswer::otherKey;
    if (key.getModifiers().isCtrlDown() || ! param.IsModifiable())
        return KeyAnswer::refused;
    param.SendParamChange (PCC_MODIFIER, false, 0);
    return KeyAnswer::handled;
}
} // namespace KnobMotion
