#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// The component properties the capture view reads (tooltip, placement, required mark),
// the kit's text-field styling, rounded photos and the amber attention flash. Message thread.
namespace ncu
{
/** The tooltip text carried in the "ncuTip" property; empty removes it. */
void SetTip (juce::Component& component, const juce::String& text);
juce::String GetTip (const juce::Component& component);
/** Marks a required field still empty or wrong ("ncuNeeded"); repaints only on a change. */
void SetNeeded (juce::TextEditor& editor, bool needed);
bool IsNeeded (const juce::Component& component);

void StyleEditor (juce::TextEditor& editor, bool centred, const juce::String& placeholder, float fontSize);
void SetEditorEnabled (juce::TextEditor& editor, bool enabled);
void DrawRoundedImage (juce::Graphics& g, const juce::Image& image, juce::Rectangle<int> area, float radius);

/** Flashes the component amber for 1500 ms from an overlay in its top-level component;
    a second call within that time restarts the one overlay. */
void Flash (juce::Component& component);
/** The overlay flashing the component, or null; for tests. */
juce::Component* FindFlash (juce::Component& component);
} // namespace ncu
