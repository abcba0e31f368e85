#pragma once

#include <juce_graphics/juce_graphics.h>

#include <vector>

/** The capture tool's built-in drawings and pictures. Any thread. */

/** The SVG text of the drawing of that exact name ("logo", "quick-tip", "diagram-" or
    "kova9-diagram-" + a capture-type code); null for any other name. */
const char* FindCaptureSvg (const char* name);

/** The named picture ("audition-scene5" to "audition-scene7", "signal-flow-art@2x"),
    decoded from its PNG bytes on every call; a null image for any other name. */
juce::Image GetCaptureImage (const char* name);

/** A word of a rig diagram, painted over it in code: the skin's SVG reader takes no text.
    The box is in the drawing's coordinates (586 x 280); "{unit}" stands for the unit's name. */
struct CAPTURE_DIAGRAM_LABEL
{
    juce::Rectangle<float> box;
    juce::String text;
    bool onLine = false; // beside the amber return line rather than on a box
};

/** The labels of the rig diagram of that name ("diagram-amp", "kova9-diagram-pedal", ...);
    none for any other name. */
std::vector<CAPTURE_DIAGRAM_LABEL> FindCaptureDiagramLabels (const juce::String& name);
