#include "support/HangWatch.h"

#include <juce_core/juce_core.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <fcntl.h>
#include <future>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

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

namespace
{
std::vector<pid_t> g_permitted;
std::string g_programWhenPermitted;

std::string ProgramOf (pid_t pid)
{
    char path[4096] = {};
    const auto n = ::readlink (("/proc/" + std::to_string (pid) + "/exe").c_str(), path, sizeof (path) - 1);
    return n > 0 ? std::string (path, (size_t) n) : std::string();
}

int RecordPermit (pid_t tracer)
{
    g_permitted.push_back (tracer);
    g_programWhenPermitted = ProgramOf (tracer);
    return 0;
}
} // namespace

// Leave to trace a test process went to every process of the user, for as long as it ran.
TEST (HangWatch, LeaveToTraceGoesToTheDebuggerAloneBeforeItStarts)
{
    struct RESTORE
    {
        ~RESTORE() { HangWatch::s_permitTracer = nullptr; }
    } restore;
    g_permitted.clear();
    HangWatch::s_permitTracer = RecordPermit;
    int out[2];
    ASSERT_EQ (::pipe2 (out, O_CLOEXEC), 0);
    // It tells the pid it runs as.
    const char* args[] = { "sh", "-c", "echo $$", nullptr };
    const pid_t ran = HangWatch::RunTracer (args, out[1], 60);
    ::close (out[1]);
    std::string said;
    char buffer[64];
    for (ssize_t got; (got = ::read (out[0], buffer, sizeof (buffer))) > 0;)
        said.append (buffer, (size_t) got);
    ::close (out[0]);
    ASSERT_GT (ran, 0);
    EXPECT_EQ (said, std::to_string (ran) + "\n");
    EXPECT_EQ (g_permitted, std::vector<pid_t> { ran });
    // Named while still our own fork, waiting: before the debugger could attach.
    EXPECT_EQ (g_programWhenPermitted, ProgramOf (::getpid()));
}
