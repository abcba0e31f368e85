#pragma once

#include <juce_graphics/juce_graphics.h>

/** The capture tool's built-in drawings and pictures. Any thread. */

/** The SVG text of the drawing of that exact name ("logo", "quick-tip", "diagram-" or
    "kova9-diagram-" + a capture-type code); null for any other name. */
const char* FindCaptureSvg (const char* name);

/** The named picture ("audition-scene5" to "audition-scene7", "signal-flow-art@2x"),
    decoded from its PNG bytes on every call; a null image for any other name. */
juce::Image GetCaptureImage (const char* name);
