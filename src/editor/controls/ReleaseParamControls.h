#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>
#include <vector>

class VEXLEffectParam;

/** Lets go of a panel's parameter controls before they are deleted: each stops telling
    `listener` of its changes, drops an open value editor (so no typed text is sent after
    it is gone) and leaves `parent`; then the list is emptied. Either may be null.
    Message thread. */
void ReleaseParamControls (std::vector<std::unique_ptr<VEXLEffectParam>>& controls, juce::ChangeListener* listener,
                           juce::Component* parent);
