// The reader of one EditorControl element of a layout file, for this device family.
#include "model/layout/Vort3EffectLayoutManager.h"

#include "model/layout/LayoutNameTables.h"
#include "model/layout/LayoutValueReaders.h"
#include "model/layout/Vort3EditorControl.h"
#include "core/GeneralHelpers.h"
#include "core/SkinValueParsers.h"

namespace
{
/** Control types that are built without a parameter (labels, spacers, graphs). */
bool NeedsNoParameter (int controlType)
{
    return controlType == 1 || controlType == 14 || controlType == 73 || controlType == 74 || controlType == 77
        || (controlType >= 81 && controlType <= 103) || controlType == 116;
}

int Integer (const juce::XmlElement& e, const char* name) { return ParseSkinInteger (e.getStringAttribute (name)); }
bool Boolean (const juce::XmlElement& e, const char* name) { return ParseSkinBoolean (e.getStringAttribute (name)); }
} // namespace

std::unique_ptr<EditorControl> Vort3EffectLayoutManager::CreateEditorControl (int effectType,
                                                                              const juce::XmlElement& e)
{
    auto control = std::make_unique<Vort3EditorControl>();
    auto& c = *control;

    // Attributes in the reader's order: a control's effectName changes the type in
    // which its later parameter names are looked up.
    c.name = e.getStringAttribute ("name");
    c.nameLong = e.getStringAttribute ("nameLong");

    const int controlType = LookupNameId (CONTROL_TYPE_NAMES, e.getStringAttribute ("type"));
    if (controlType >= 0)
        c.controlType = controlType;

    int type = effectType;
    const int effectId = LookupNameId (EFFECT_ID_NAMES, e.getStringAttribute ("effectName"));
    if (effectId >= 0 && effectId <= 0xffff)
    {
        c.hasEffectId = true;
        c.effectId = (uint16_t) effectId;
        type = GetEffectTypeForId (c.effectId);
    }

    auto lookup = [&] (const char* attribute, bool& found, uint16_t& id) {
        if (! e.hasAttribute (attribute))
            return;
        const int value = LookupParameterId (type, e.getStringAttribute (attribute));
        if (LayoutValues::IsParameterId (value))
        {
            found = true;
            id = (uint16_t) value;
        }
    };

    lookup ("parameterName", c.hasParameter, c.parameterId);
    if (e.hasAttribute ("parameterOffset") && Integer (e, "parameterOffset") >= 0)
        c.parameterOffset = (uint16_t) Integer (e, "parameterOffset");
    lookup ("secondaryParameterName", c.hasSecondaryParameter, c.secondaryParameterId);
    lookup ("modifierName", c.hasModifierParameter, c.modifierParameterId);

    const auto direction = e.getStringAttribute ("knobDirection");
    if (direction.equalsIgnoreCase ("reverse"))
        c.knobDirection = Vort3EditorControl::knobReverse;
    else if (direction.equalsIgnoreCase ("bipolar"))
        c.knobDirection = Vort3EditorControl::knobBipolar;

    if (e.hasAttribute ("offsetX"))
    {
        c.hasOffsetX = true;
        c.offsetX = Integer (e, "offsetX");
    }
    if (e.hasAttribute ("offsetY"))
    {
        c.hasOffsetY = true;
        c.offsetY = Integer (e, "offsetY");
    }
    if (c.controlType == 116) // labelAttributed
    {
        c.text = e.getStringAttribute ("text");
        c.width = Integer (e, "width");
        c.height = Integer (e, "height");
    }
    if (e.hasAttribute ("positionExact"))
    {
        c.positionExact = true;
        LayoutValues::ReadPair (e.getStringAttribute ("positionExact"), c.exactX, c.exactY);
    }
    LayoutValues::ReadGates (e, c);
    if (e.hasAttribute ("col"))
        c.col = Integer (e, "col");

    lookup ("controllingParamName", c.hasControllingParameter, c.controllingParameterId);
    if (c.hasControllingParameter)
        LayoutValues::ReadControllingValues (e, c.controllingValues, c.controllingStrValues);

    for (const auto& name : SplitAtEach (e.getStringAttribute ("lock"), ","))
    {
        const int id = LookupParameterId (type, name.trim());
        if (LayoutValues::IsParameterId (id))
            c.lockParameters.push_back ((uint16_t) id);
    }
    if (e.hasAttribute ("graphIndex"))
        for (const auto& item : SplitAtEach (e.getStringAttribute ("graphIndex"), ","))
            c.graphIndexes.push_back (ParseSkinInteger (item.trim()));
    c.graphOScope = Boolean (e, "graphOScope");
    c.graphConcatenate = Boolean (e, "graphConcatenate");
    bool found = false;
    lookup ("graphMarkerX", found, c.graphMarkerX);
    lookup ("graphMarkerY", found, c.graphMarkerY);
    c.minDb = (float) ParseRealNumber (e.getStringAttribute ("min_dB"));
    c.maxDb = (float) ParseRealNumber (e.getStringAttribute ("max_dB"));
    c.useMarker = Boolean (e, "useMarker");
    if (e.hasAttribute ("markerColor"))
        c.markerColour = ParseSkinColour (e.getStringAttribute ("markerColor"));
    c.sectionLabelColCount = Integer (e, "sectionLabel_col_count");
    c.sectionLabelPixelCount = Integer (e, "sectionLabel_pixel_count");
    c.separatorHeight = Integer (e, "seperator_height");
    c.disabledText = e.getStringAttribute ("disabledText");
    c.dynamicParamInfo = Boolean (e, "dynamicParamInfo");
    c.dynamicParamId = Boolean (e, "dynamicParamId");
    if (c.dynamicParamId)
        c.dynamicParameterId = (uint16_t) (c.parameterId + c.parameterOffset);
    if (e.hasAttribute ("ctrl_label_color"))
    {
        c.hasLabelColour = true;
        c.labelColour = ParseSkinColour (e.getStringAttribute ("ctrl_label_color"));
    }
    c.message = LookupNameId (MESSAGE_NAMES, e.getStringAttribute ("message"));

    const bool survives = NeedsNoParameter (c.controlType) || (controlType >= 0 && c.hasParameter);
    if (! survives)
        return nullptr;
    return control;
}
