#pragma once

#include <juce_core/juce_core.h>

/** Where the settings live: the XDG config folder, as the README and Preferences say.
    Earlier versions kept them in a visible folder of the home (the framework's default
    on Linux), from which they are moved once. Any thread. */
namespace settingsplace
{
/** Moves each file of `oldFolder` into `newFolder` that `newFolder` does not hold yet;
    one it holds already stays where it is (the newer settings win, the old ones are not
    destroyed). The old folder, and its parent, go when left empty. Nothing happens when
    `oldFolder` is missing. */
void MoveOldFiles (const juce::File& oldFolder, const juce::File& newFolder);
} // namespace settingsplace
