#pragma once

#include <gtest/gtest.h>
#include <juce_core/juce_core.h>

// Runs a showcase program of tests/helpers that grabs the screen into a PNG. It gets an X
// server of its own where xvfb-run exists: the screenshot takes the whole screen, which
// windows of tests running beside it must not cover.
namespace showcase
{
/** Success when the helper ran to its end with exit code 0 and logged no failed JUCE
    check (it logs those and leaks to its output). */
inline ::testing::AssertionResult RunOnOwnDisplay (const juce::String& helperName, const juce::File& shot,
                                                   const juce::String& screen)
{
    juce::StringArray command;
    if (juce::File ("/usr/bin/xvfb-run").existsAsFile())
        command.addArray ({ "/usr/bin/xvfb-run", "-a", "-s", "-screen 0 " + screen });
    command.addArray ({ juce::String (RW_TEST_HELPER_DIR) + "/" + helperName, shot.getFullPathName() });
    juce::ChildProcess helper;
    if (! helper.start (command))
        return ::testing::AssertionFailure() << helperName << " did not start";
    if (! helper.waitForProcessToFinish (60000))
        return ::testing::AssertionFailure() << helperName << " did not finish within a minute";
    const auto output = helper.readAllProcessOutput();
    if (helper.getExitCode() != 0)
        return ::testing::AssertionFailure() << helperName << " exited with " << (int) helper.getExitCode() << ": "
                                             << output;
    if (output.contains ("JUCE Assertion failure"))
        return ::testing::AssertionFailure() << helperName << " failed a JUCE check: " << output;
    return ::testing::AssertionSuccess();
}
} // namespace showcase
