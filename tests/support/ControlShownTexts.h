#pragma once

#include "editor/controls/Era3ControlManager.h"
#include "editor/controls/Vort3ReadoutCtrl.h"
#include "model/catalogue/VEXLEffectParam.h"
#include "widgets/VEXLLabelComponent.h"
#include "widgets/VortaneReadout.h"

#include <vector>

/** The texts a person reads on the control: its name and its value, wherever drawn. */
inline void Texts (juce::Component& c, std::vector<juce::Component*>& out)
{
    if (! c.isVisible())
        return;
    if (dynamic_cast<VEXLLabelComponent*> (&c) != nullptr || dynamic_cast<VortaneReadout*> (&c) != nullptr)
        out.push_back (&c);
    for (auto* child : c.getChildren())
        Texts (*child, out);
}

inline juce::String TextOf (juce::Component& c)
{
    if (auto* label = dynamic_cast<VEXLLabelComponent*> (&c))
        return label->getText();
    if (auto* readout = dynamic_cast<VortaneReadout*> (&c))
        return readout->GetText();
    return {};
}

/** The control's name label when it shows one; a label control is its own name. */
inline juce::Component* NameLabelOf (VEXLEffectParam& control)
{
    juce::Component* label = control.GetNameLabel();
    if (label == nullptr)
        if (auto* readout = dynamic_cast<Vort3ReadoutCtrl*> (GetControlComponent (&control)))
            label = readout->GetLabel();
    if (label == nullptr)
        label = dynamic_cast<VEXLLabelComponent*> (GetControlComponent (&control));
    auto* text = dynamic_cast<VEXLLabelComponent*> (label);
    if (text == nullptr || ! text->isVisible() || text->getText().trim().isEmpty() || text->getWidth() <= 0)
        return nullptr;
    return text;
}

/** The texts a control shows besides its name. */
inline juce::StringArray ShownTexts (VEXLEffectParam& control)
{
    std::vector<juce::Component*> texts;
    if (auto* component = GetControlComponent (&control))
        Texts (*component, texts);
    juce::StringArray out;
    for (auto* text : texts)
        if (text != NameLabelOf (control) && TextOf (*text).trim().isNotEmpty())
            out.add (TextOf (*text).trim());
    return out;
}
