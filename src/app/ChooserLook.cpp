#include "app/ChooserLook.h"

ChooserLook::ChooserLook() : juce::LookAndFeel_V4 (getDarkColourScheme()) {}

juce::LookAndFeel_V4::ColourScheme ChooserLook::SchemeFor (juce::Colour background, juce::Colour text, juce::Colour accent)
{
    const auto boxes = background.darker (0.35f);
    return { background,                 // window
             boxes,                      // widgets: the list, the name and path boxes
             boxes,                      // menus
             text.withAlpha (0.3f),      // outlines
             text,                       // text
             background.brighter (0.2f), // button faces
             juce::Colours::black,       // text on the chosen row
             accent,                     // the chosen row
             text };                     // text of lists and menus
}

void ChooserLook::FollowDialogsOf (juce::LookAndFeel& skinLook)
{
    setColourScheme (SchemeFor (skinLook.findColour (juce::AlertWindow::backgroundColourId),
                                skinLook.findColour (juce::AlertWindow::textColourId),
                                skinLook.findColour (juce::AlertWindow::outlineColourId)));
}
