#pragma once

#include "skin/VexlLookAndFeel.h"

#include <functional>

/** What one skinned message box shows. */
struct GENERIC_DIALOG_REQUEST
{
    juce::String title, message;
    juce::String linkText, url; // no link for an empty text
    bool showLogo = false;
    int32_t icon = 0;           // a GenericDialogContent icon kind
    juce::String buttonText;    // "Close" when empty
};

/** Shows the skinned message box in a modal dialog window centred over `centreAround`
    (the screen without it) and returns at once; onClosed runs when it has closed, every
    way out being the same. The window owns the body and deletes itself. Message thread
    only. */
juce::DialogWindow* ShowGenericDialog (const GENERIC_DIALOG_SKIN& skin, const GENERIC_DIALOG_REQUEST& request,
                                       juce::Component* centreAround, std::function<void()> onClosed);
