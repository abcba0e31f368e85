#pragma once

#include "editor/controls/Era3ControlManager.h"

/** The control manager of this device family. */
class Vort3ControlManager : public Era3ControlManager
{
public:
    explicit Vort3ControlManager (CONTROL_MANAGER_SERVICES services);

    /** No value lists yet: every drop-down is made without items. */
    bool GetDropDownItems (uint16_t blockId, uint16_t paramId, juce::StringArray& captions, juce::StringArray& texts,
                           juce::Array<int>& ids, juce::Array<int>& extras) override;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Vort3ControlManager)
};
