#include "editor/controls/Vort3ControlManager.h"

Vort3ControlManager::Vort3ControlManager (CONTROL_MANAGER_SERVICES services) : Era3ControlManager (std::move (services)) {}

bool Vort3ControlManager::GetDropDownItems (uint16_t, uint16_t, juce::StringArray&, juce::StringArray&, juce::Array<int>&,
                                            juce::Array<int>&)
{
    return false;
}
