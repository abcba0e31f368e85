#pragma once

#include "editor/block/EffectEditorContent.h"
#include "widgets/VEXLRotaryKnob.h"
#include "widgets/VortaneReadout.h"

/** A knob of the editor with a readout, shown only while it is edited when asked. */
struct KnobOnEditor
{
    KnobOnEditor (EffectEditorContent& editor, bool hiddenReadout, const juce::String& text = "4.5", int paramId = 7)
    {
        knob.setBounds (200, 300, 60, 60);
        VEXLRotaryKnob::READOUT_PROPERTIES p;
        p.width = 60;
        p.height = 16;
        p.hideWhenEditorClosed = hiddenReadout;
        knob.CreateReadout (p);
        if (auto* readout = knob.GetReadout())
        {
            readout->SetHideWhenEditorClosed (hiddenReadout);
            readout->SetText (text);
        }
        knob.SetParamId (paramId);
        editor.addAndMakeVisible (knob);
    }
    VEXLRotaryKnob knob;
};
