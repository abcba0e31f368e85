/*
 * Small helpers for tool panels: a position read from skin XML, numbered names turned into
 * indexes, and focus handled together with visibility.
 */
#include "tools/panels/ToolPanelParts.h"

juce::Point<int> SkinPosition (const juce::XmlElement& e)
{
    return { e.getIntAttribute ("x", e.getIntAttribute ("positionX")), e.getIntAttribute ("y", e.getIntAttribute ("positionY")) };
}

int NumberedIndex (const juce::String& name, const juce::String& stem, int count)
{
    if (! name.startsWith (stem))
        return -1;
    // With stem "row" and count 4, "row3" gives 2 and "row5" gives -1.
    const int n = name.substring (stem.length()).getIntValue();
    return n >= 1 && n <= count ? n - 1 : -1;
}

void ShowToolPanel (juce::Component& panel)
{
    panel.setVisible (true);
    panel.setWantsKeyboardFocus (true);
    if (panel.isShowing())
        panel.grabKeyboardFocus();
}

void HideToolPanel (juce::Component& panel)
{
    panel.setWantsKeyboardFocus (false);
    // The true argument also counts focus held by a child of the panel.
    if (panel.hasKeyboardFocus (true))
        panel.giveAwayKeyboardFocus();
    panel.setVisible (false);
}
