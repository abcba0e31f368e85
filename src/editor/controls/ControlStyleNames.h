#pragma once

#include <juce_core/juce_core.h>

/** Which record a named control style of "GenericControls" fills. */
enum class CONTROL_STYLE_KIND
{
    rotaryKnob,
    slider,
    sliderBar,
    toggle,
    paintedButton,
    blockButton,
    dropDown,
    meter,
    label,
    attributedLabel,
    namMetadataText,
    graph,
    cabNumber,
    spherova,
    readoutCtrl,
    readout
};

struct CONTROL_STYLE_NAME
{
    const char* name;
    CONTROL_STYLE_KIND kind;
};

/** The 116 style names in skin-table order. Constant data; any thread. */
const CONTROL_STYLE_NAME* GetControlStyleNames();
int GetControlStyleCount();

/** The kind of a style name (exact case); false for a name that is no style. */
bool FindControlStyleKind (const juce::String& name, CONTROL_STYLE_KIND& out);
