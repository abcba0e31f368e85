#pragma once

#include "core/ProgramLauncher.h"

#include <vector>

/** Records what the program hands the desktop instead of starting it: files and folders
    to open in `opened`, installers in `started`; answers `starts`. Installed for the
    process while it lives. */
struct RecordingLauncher final : ProgramLauncher
{
    RecordingLauncher() { ProgramLauncher::Install (this); }
    ~RecordingLauncher() override { ProgramLauncher::Install (nullptr); }
    bool Open (const juce::File& target) override
    {
        opened.push_back (target);
        return starts;
    }
    juce::String StartInstaller (const juce::File& installer) override
    {
        started.push_back (installer);
        return starts ? "Started " + installer.getFullPathName() + "." : juce::String();
    }
    bool starts = true;
    std::vector<juce::File> opened;
    std::vector<juce::File> started;
};
