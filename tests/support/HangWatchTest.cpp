#include "support/HangWatch.h"

#include <juce_core/juce_core.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <future>
#include <thread>

namespace
{
std::thread* g_blocked = nullptr;

__attribute__ ((noinline)) void BlockedUntilTheProcessEnds()
{
    std::promise<void> never;
    never.get_future().wait();
}

struct JoinAtExit
{
    ~JoinAtExit() { g_blocked->join(); }
};
} // namespace

// Only as the child of the test below: a join at exit that never returns, as a thread
// waiting on a peer that never answers would make.
TEST (HangWatch, ChildThatHangsAtExit)
{
    if (std::getenv ("RW_HANG_WATCH_CHILD") == nullptr)
        GTEST_SKIP() << "run by AHangAtExitPrintsEveryThreadsStack";
    g_blocked = new std::thread (BlockedUntilTheProcessEnds);
    static JoinAtExit join;
}

// Issue 137: a test printed PASSED and then hung at exit, once in 100,000 runs, and the log
// showed nothing of why.
TEST (HangWatch, AHangAtExitPrintsEveryThreadsStack)
{
    if (! juce::File ("/usr/bin/gdb").existsAsFile())
        GTEST_SKIP() << "gdb missing (scripts/setup.sh installs it)";
    const auto self = juce::File::getSpecialLocation (juce::File::currentExecutableFile).getFullPathName();
    juce::ChildProcess child;
    ASSERT_TRUE (child.start (juce::StringArray { "/usr/bin/env", "RW_HANG_WATCH_CHILD=1", "RW_EXIT_GRACE_S=1", self,
                                                  "--gtest_filter=HangWatch.ChildThatHangsAtExit" }));
    juce::MemoryOutputStream output;
    const auto end = juce::Time::getMillisecondCounter() + 90000;
    char buffer[4096];
    while (juce::Time::getMillisecondCounter() < end)
    {
        const int got = child.readProcessOutput (buffer, sizeof (buffer));
        if (got > 0)
            output.write (buffer, (size_t) got);
        else if (! child.isRunning())
            break;
    }
    const bool ended = ! child.isRunning();
    if (! ended)
        child.kill();
    ASSERT_TRUE (ended) << "the hang was not caught";
    const auto text = output.toString();
    EXPECT_TRUE (text.contains ("HANG: the process did not end after its last test")) << text;
    // The thread the exit waits for, and the exit waiting.
    EXPECT_TRUE (text.contains ("BlockedUntilTheProcessEnds")) << text;
    EXPECT_TRUE (text.contains ("JoinAtExit")) << text;
}
