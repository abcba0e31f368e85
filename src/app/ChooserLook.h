#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** The framework's own file chooser, shown where the desktop has none, in the colours of
    the skin's dialogs: its stock look is white boxes and a black title on the dark box the
    framework gives it. Message thread. */
class ChooserLook : public juce::LookAndFeel_V4
{
public:
    ChooserLook();

    /** The scheme of a dialog with that background, text and accent colour: boxes a shade
        darker than the background, the chosen row in the accent. */
    static ColourScheme SchemeFor (juce::Colour background, juce::Colour text, juce::Colour accent);

    /** Takes the colours the skin gave the alert windows of `skinLook`. */
    void FollowDialogsOf (juce::LookAndFeel& skinLook);
};
