#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** The skin's drawings from outside: SVG read through the untrusted-XML reader and
    checked before the framework's SVG parser sees it. */

/** Whether SVG path data is commands each followed by exactly the numbers (and arc
    flags) it takes, as the framework's path parser splits them. That parser steps
    past the end of data such as "H", whose command lacks its number. Any thread. */
juce::Result CheckSvgPathData (const juce::String& pathData);

/** Whether a drawing keeps to what the skin draws with: shapes, groups and gradients;
    no element that refers to another (a "use" of itself recursed without end), no
    embedded image (it would reach the framework's unbounded image loaders), no text
    or style sheets, sound path data and no number beyond a million. Any thread. */
juce::Result CheckSvgDrawing (const juce::XmlElement& svg);

/** Reads a drawing from SVG bytes; null, with the reason in `whyRefused` when given,
    when any step refuses. Message thread only (a drawing is a component). */
std::unique_ptr<juce::Drawable> ReadSvgDrawing (const void* data, size_t size, juce::String* whyRefused = nullptr);
