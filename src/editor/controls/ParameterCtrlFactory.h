#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

class EditorControl;
class Era3ControlManager;
class EditorPicker;
class PageLayout;
class VEXLEffectParam;
class Vort3DropDownCtrl;
class Vort3RotaryKnob;

/** What a control is bound with, worked out from its element, its block's parameter
    definition and the page before the control is made. */
struct CONTROL_BINDING_PLAN
{
    juce::String type;           // the element's control type name
    uint16_t blockId = 0;        // the element's effect override, else the page's block
    int effectType = 0;
    uint16_t paramId = 0xFFFF;
    uint16_t modifierParamId = 0xFFFF;
    int paramType = 0;           // bits 4-7 of the definition
    bool modifiable = false;
    float low = 0.0f, high = 0.0f;
    bool mixLink = false;        // the parameter is its block's mix and has a link parameter
    int mixLinkParamId = -1;
};

/** Builds one parameter control of a page for the control manager: the control of the
    element's type from the manager's style of that name, placed on the page and bound
    to its parameter. Stateless between calls; message thread only. */
class ParameterCtrlFactory
{
public:
    explicit ParameterCtrlFactory (Era3ControlManager& manager);

    /** Null for a null element, "spacer", a type without a control or a refused style,
        or when the manager lacks the effect manager or the settings. */
    std::unique_ptr<VEXLEffectParam> Create (uint16_t blockId, const EditorControl* element, const PageLayout* layout,
                                             bool mixer, EditorPicker* picker);

    CONTROL_BINDING_PLAN Plan (uint16_t blockId, const EditorControl& element) const;

    /** Where a control of that type stands: the exact position, else its grid cell plus
        offsets; the block buttons take the page's fixed place when it gives one. */
    static juce::Point<int> GetControlPosition (const juce::String& type, const EditorControl& element,
                                                const PageLayout* layout, bool mixer);

private:
    struct MADE
    {
        std::unique_ptr<VEXLEffectParam> binding;
        juce::Component* component = nullptr;
    };

    MADE Make (const CONTROL_BINDING_PLAN& plan, const EditorControl& element) const;
    MADE MakeLabel (const CONTROL_BINDING_PLAN& plan, const EditorControl& element) const;
    MADE MakePaintedButton (const juce::String& type) const;
    MADE MakeBlockButton (const juce::String& style) const;
    MADE MakeToggle (const juce::String& type) const;
    MADE MakeReadoutCtrl (const juce::String& type) const;
    MADE MakeKnob (const CONTROL_BINDING_PLAN& plan, const EditorControl& element) const;
    MADE MakeSlider (const juce::String& type, const EditorControl& element) const;
    MADE MakeSliderBar (const juce::String& type, const EditorControl& element) const;
    void ConfigureKnob (Vort3RotaryKnob& knob, const CONTROL_BINDING_PLAN& plan, const EditorControl& element) const;
    MADE MakeReadout (const juce::String& type) const;
    void Place (juce::Component& component, const CONTROL_BINDING_PLAN& plan, const EditorControl& element,
                const PageLayout* layout, bool mixer) const;
    void Bind (VEXLEffectParam& binding, juce::Component& component, const CONTROL_BINDING_PLAN& plan,
               const EditorControl& element) const;
    MADE MakeDropDown (const juce::String& type) const;
    /** The value list, after the NAM chooser's own options. */
    void FillDropDown (Vort3DropDownCtrl& dropDown, const CONTROL_BINDING_PLAN& plan, const EditorControl& element,
                       EditorPicker* picker) const;
    MADE MakeGraph (const juce::String& type) const;
    MADE MakeMeter (const juce::String& type, const EditorControl& element) const;
    /** What graphs, meters and drop-downs take from the element after the common binding. */
    void BindDisplay (VEXLEffectParam& binding, const CONTROL_BINDING_PLAN& plan, const EditorControl& element) const;

    Era3ControlManager& m_manager;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ParameterCtrlFactory)
};
