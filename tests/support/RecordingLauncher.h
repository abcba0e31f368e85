#pragma once

#include "core/ProgramLauncher.h"

#include <vector>

/** Records what the program hands the desktop to start instead of starting it; answers
    `starts`. Installed for the process while it lives. */
struct RecordingLauncher final : ProgramLauncher
{
    RecordingLauncher() { ProgramLauncher::Install (this); }
    ~RecordingLauncher() override { ProgramLauncher::Install (nullptr); }
    bool Start (const juce::File& file) override
    {
        started.push_back (file);
        return starts;
    }
    bool starts = true;
    std::vector<juce::File> started;
};
