#pragma once

#include "model/catalogue/VEXLEffectParam.h"

#include <juce_gui_basics/juce_gui_basics.h>

/** The arithmetic the rotary controls share: angles from drags, the device word of a
    position, the direction of a wheel event. Pure functions; any thread. */
namespace KnobMotion
{
constexpr float kDefaultHalfSweep = 2.3561945f; // 135 degrees

/** The angle a drag step asks for, before clamping. Linear tracking turns by the pointer's
    travel right and up since the last point that moved the knob; circular tracking points
    at the mouse and never jumps across the bottom towards the far end. */
float DraggedAngle (int dragMode, juce::Point<int> mouse, juce::Point<int> last, juce::Point<int> centre,
                    float referenceAngle, bool fine);

/** The 16-bit word a panel sends for the proportion p (0..1) of a control.
    A stepped parameter gets a value of its own range, min + (max - min) * p rounded, or with
    detents (two or more) min + p * (detents - 1); everything else 0..65534. */
uint16_t DeviceWordOf (const VEXLEffectParam& param, float p, int detents = 0);

/** 0 when the wheel did not move vertically (a sideways scroll steps nothing),
    else +1 for a step up and -1 for a step down, reversed when the binding asks. */
int WheelDirection (const VEXLEffectParam& param, float deltaY);

/** A 0..127 device position as a proportion; larger positions count as 127. */
inline float PositionToProportion (int position) { return (float) juce::jlimit (0, 127, position) / 127.0f; }

/** Sends the binding's step code for a step up or down, unless it has none. */
void SendStep (VEXLEffectParam& param, bool up);

/** The keys every rotary control and fader answers alike: Up and Down step, M without
    Ctrl asks a modifiable parameter for a modifier. */
enum class KeyAnswer
{
    handled,
    refused,  // one of these keys, not taken (M on a parameter without modifiers)
    otherKey
};
KeyAnswer StepOrModifierKey (VEXLEffectParam& param, const juce::KeyPress& key);

/** The change code that asks the owner for its context menu (any right-click it does not
    read as a modifier request). */
constexpr auto kContextMenuCode = (PARAM_CHANGE_CODE) 13;
} // namespace KnobMotion
