#pragma once

#include <juce_core/juce_core.h>

/** Starts `argv[0]` with exactly these arguments and no shell, without waiting for it: in
    a session of its own, signals at their defaults, only standard input, output and error
    kept open. The program is looked up on PATH unless its name holds a '/'. False when it
    could not be started. Children that have ended are reaped on the next call. Any thread. */
bool SpawnDetached (const juce::StringArray& argv);

/** Leaves the file readable and writable by its owner alone, and executable by the owner
    when asked (0700 or 0600). False when the mode could not be set. */
bool MakePrivate (const juce::File& file, bool executable);
