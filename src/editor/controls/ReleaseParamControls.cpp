/*
 * Detaches every control from listener, text editor and parent while all of them still exist, and
 * only then destroys them together.
 */
#include "editor/controls/ReleaseParamControls.h"

#include "editor/controls/Era3ControlManager.h"
#include "model/catalogue/VEXLEffectParam.h"

void ReleaseParamControls (std::vector<std::unique_ptr<VEXLEffectParam>>& controls, juce::ChangeListener* listener,
                           juce::Component* parent)
{
    for (auto& control : controls)
    {
        if (listener != nullptr)
            control->removeChangeListener (listener);
        control->CancelTextEdit();
        if (auto* component = GetControlComponent (control.get()); component != nullptr && parent != nullptr)
            parent->removeChildComponent (component);
    }
    // Destroys the controls, which the vector owns, so raw pointers to them dangle from here on.
    controls.clear();
}
