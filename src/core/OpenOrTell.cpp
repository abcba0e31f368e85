/*
 * Passes a path to the program launcher and, if that fails, shows a warning containing the full
 * path; revealing reduces to opening a folder.
 */
#include "core/OpenOrTell.h"

#include "core/Dialogs.h"
#include "core/ProgramLauncher.h"

juce::String CouldNotOpenText (const juce::String& what, const juce::File& target)
{
    const auto program = target.isDirectory() ? "a file manager" : "a program that opens it";
    return what + " could not be handed to " + program + ": none is set up on this desktop. It is at:\n"
           + target.getFullPathName();
}

bool OpenOrTell (const juce::File& target, const juce::String& what, const juce::String& title)
{
    if (ProgramLauncher::Get().Open (target))
        return true;
    Dialogs::Get().ShowMessage (Dialogs::Icon::Warning, title, CouldNotOpenText (what, target));
    return false;
}

bool RevealOrTell (const juce::File& target, const juce::String& what, const juce::String& title)
{
    // A missing target counts as a file, so its parent opens; for "/a/b.log" a failure message
    // gives "/a", not the file.
    return OpenOrTell (target.isDirectory() ? target : target.getParentDirectory(), what, title);
}
