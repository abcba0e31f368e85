#pragma once

#include <juce_core/juce_core.h>

/* A file or folder the user asked to see, handed to the desktop; when no program took it,
   the user is told where it is instead of being left with nothing. */

/** What is said when `target` could not be handed to a program. `what` names it for the
    user ("The Block Library log"). */
juce::String CouldNotOpenText (const juce::String& what, const juce::File& target);

/** Opens the file or folder through the program launcher; when nothing started, shows
    CouldNotOpenText under `title` through the dialogs. True when it was handed over.
    Message thread. */
bool OpenOrTell (const juce::File& target, const juce::String& what, const juce::String& title);

/** As OpenOrTell for the folder that holds `target` (or `target` when it is a folder). */
bool RevealOrTell (const juce::File& target, const juce::String& what, const juce::String& title);
