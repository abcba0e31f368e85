#pragma once

#include <gtest/gtest.h>
#include <juce_core/juce_core.h>

#include <atomic>
#include <unistd.h>

// Runs a showcase program of tests/helpers that grabs the screen into a PNG. It gets an X
// server of its own where xvfb-run exists: the screenshot takes the whole screen, which
// windows of tests running beside it must not cover.
namespace showcase
{
/** Success when the helper ran to its end with exit code 0 and logged no failed JUCE
    check (it logs those and leaks to its output). */
/** Where xvfb-run starts looking for a free server number. Its own search ("-a") races
    when tests start servers side by side from the same number: two helpers could end up
    on one display and take each other's focus. Each test process starts from a number of
    its own. */
inline int FirstServerNumber()
{
    static std::atomic<int> calls { 0 };
    return 1000 + (int) ((getpid() * 16 + calls++) % 30000);
}

/** How long a helper may take: a sanitized build runs it many times slower. */
#if defined(__SANITIZE_THREAD__) || defined(__SANITIZE_ADDRESS__)
inline constexpr int kHelperMinutes = 10;
#else
inline constexpr int kHelperMinutes = 1;
#endif

inline ::testing::AssertionResult RunOnOwnDisplay (const juce::String& helperName, const juce::File& shot,
                                                   const juce::String& screen)
{
    const bool ownServer = juce::File ("/usr/bin/xvfb-run").existsAsFile();
    juce::String output;
    juce::ChildProcess helper;
    for (int attempt = 0;; ++attempt)
    {
        juce::StringArray command;
        if (ownServer)
            command.addArray ({ "/usr/bin/xvfb-run", "-a", "-n", juce::String (FirstServerNumber()), "-s",
                                "-screen 0 " + screen });
        command.addArray ({ juce::String (RW_TEST_HELPER_DIR) + "/" + helperName, shot.getFullPathName() });
        if (! helper.start (command))
            return ::testing::AssertionFailure() << helperName << " did not start";
        if (! helper.waitForProcessToFinish (kHelperMinutes * 60000))
            return ::testing::AssertionFailure() << helperName << " did not finish within " << kHelperMinutes
                                                 << (kHelperMinutes == 1 ? " minute" : " minutes");
        output = helper.readAllProcessOutput();
        // A server another test took at the same moment: try the next number.
        if (ownServer && attempt < 3 && helper.getExitCode() != 0 && output.contains ("Xvfb failed to start"))
            continue;
        break;
    }
    if (helper.getExitCode() != 0)
        return ::testing::AssertionFailure() << helperName << " exited with " << (int) helper.getExitCode() << ": "
                                             << output;
    if (output.contains ("JUCE Assertion failure"))
        return ::testing::AssertionFailure() << helperName << " failed a JUCE check: " << output;
    return ::testing::AssertionSuccess();
}
} // namespace showcase
