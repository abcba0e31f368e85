#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

class EditorControl;
class Era3ControlManager;
class VEXLEffectParam;

/** A control the factory made, and the component it is. */
struct CREATED_CONTROL
{
    std::unique_ptr<VEXLEffectParam> binding;
    juce::Component* component = nullptr;
};

/** The factory's creators for the cab number, cab name, Spherova and attributed-label
    types, from the manager's styles of those names; empty for any other type, a style
    the skin did not give, or an attributed label of a plain element. Message thread. */
CREATED_CONTROL CreateCabOrTextControl (const Era3ControlManager& manager, const juce::String& type,
                                        const EditorControl& element);
