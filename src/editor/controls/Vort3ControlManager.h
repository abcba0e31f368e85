#pragma once

#include "editor/controls/Era3ControlManager.h"

/** The control manager of this device family. */
class Vort3ControlManager : public Era3ControlManager
{
public:
    explicit Vort3ControlManager (CONTROL_MANAGER_SERVICES services);

    /** The device's value list of the parameter (DropDownValueLists); false without a
        device manager or effect manager, or when the list needs a missing definition. */
    bool GetDropDownItems (uint16_t blockId, uint16_t paramId, juce::StringArray& captions, juce::StringArray& texts,
                           juce::Array<int>& ids, juce::Array<int>& extras) override;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Vort3ControlManager)
};
