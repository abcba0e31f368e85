/*
 * Turns raw key and wheel input into step change codes: the key function only returns a code for
 * its caller to send, while the wheel function sends it through the binding itself.
 */
#include "editor/controls/ControlStepInput.h"

PARAM_CHANGE_CODE ArrowKeyStepCode (const juce::KeyPress& key)
{
    const bool large = key.getModifiers().isCtrlDown();
    const auto code = key.getKeyCode();
    if (code == juce::KeyPress::upKey || code == juce::KeyPress::rightKey)
        return large ? PCC_STEP_UP_LARGE : PCC_STEP_UP_SMALL;
    if (code == juce::KeyPress::downKey || code == juce::KeyPress::leftKey)
        return large ? PCC_STEP_DOWN_LARGE : PCC_STEP_DOWN_SMALL;
    return PCC_NONE;
}

void SendWheelStep (VEXLEffectParam& binding, const juce::MouseWheelDetails& wheel)
{
    if (! binding.IsMouseWheelEnabled())
        return;
    bool up = wheel.deltaY > 0.0f;
    // Reversal flips the direction before the code is looked up, so a delta of -0.2 on a reversed
    // wheel steps up.
    if (binding.IsMouseWheelReversed())
        up = ! up;
    binding.SendParamChange (binding.GetStepChangeCode (up), false, 0);
}
