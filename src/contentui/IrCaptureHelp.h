#pragma once

#include <juce_core/juce_core.h>

/* What the IR capture dialog's info buttons say, by the button's skin name. Free
   functions; any thread. */

/** Where the companion IR tool is found, as the export help names it. */
extern const char* const kIrToolWebAddress;

/** The help of an info button; `micPlusDi` picks the diagram's text (the method control
    reports a non-zero value). Empty for a name that is not an info button. */
juce::String GetIrCaptureHelpText (const juce::String& buttonName, bool micPlusDi);
