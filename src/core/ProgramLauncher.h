#pragma once

#include <juce_core/juce_core.h>

/** The one place through which the program hands a file to the desktop to run or open (a
    downloaded installer). Tests install a recording one so that nothing runs. Message
    thread. */
class ProgramLauncher
{
public:
    virtual ~ProgramLauncher() = default;
    /** False when the file could not be started. */
    virtual bool Start (const juce::File& file) = 0;

    static ProgramLauncher& Get();
    /** Installs the launcher for the process (nullptr restores the desktop's). */
    static void Install (ProgramLauncher* launcher);
};
