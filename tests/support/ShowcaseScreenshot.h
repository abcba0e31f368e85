#pragma once

#include "support/TempFolder.h"

#include <juce_gui_basics/juce_gui_basics.h>

/** What a showcase helper program left: its screenshot, or why there is none. */
struct ShowcaseScreenshot
{
    juce::Image image;
    juce::String failure; // empty when the helper ran cleanly and the picture loaded
};

/** Runs tests/helpers/<helper> with a screenshot path and loads the picture. The screen
    grab takes the whole screen, so windows of tests running beside this one must not
    cover it: the helper gets an X server of its own (of the given screen size) where
    xvfb-run exists. */
inline ShowcaseScreenshot RunShowcase (const char* helper, const char* screen)
{
    TempFolder folder;
    const auto shot = folder / "screenshot.png";
    juce::StringArray command;
    if (juce::File ("/usr/bin/xvfb-run").existsAsFile())
        command.addArray ({ "/usr/bin/xvfb-run", "-a", "-s", juce::String ("-screen 0 ") + screen });
    command.addArray ({ juce::String (RW_TEST_HELPER_DIR) + "/" + helper, shot.getFullPathName() });

    ShowcaseScreenshot result;
    juce::ChildProcess process;
    if (! process.start (command) || ! process.waitForProcessToFinish (60000))
    {
        result.failure = "the helper did not start or did not finish";
        return result;
    }
    // The helper logs JUCE's failed checks and leaks to its stderr; a few lines at most.
    const auto output = process.readAllProcessOutput();
    if (process.getExitCode() != 0 || output.contains ("JUCE Assertion failure"))
    {
        result.failure = "exit code " + juce::String (process.getExitCode()) + ": " + output;
        return result;
    }
    result.image = juce::ImageFileFormat::loadFrom (shot);
    if (! result.image.isValid())
        result.failure = "no screenshot";
    return result;
}
