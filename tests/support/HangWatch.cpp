/*
 * Keeps one detached thread waiting on a deadline and, once that deadline passes unmoved, runs gdb
 * on its own process and ends it with status 1. Start sets the first deadline, each test start
 * pushes it forward, and TestsEnded swaps in the exit budget. Both sides meet in one heap-held
 * state, whose mutex guards the deadline and the reason text. The debugger runs as a forked child
 * that waits on a pipe until it has been given leave to trace.
 */
#include "support/HangWatch.h"

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace
{
using Clock = std::chrono::steady_clock;
// The stacks must be out before ctest kills the process.
constexpr int kMarginSeconds = 15;
} // namespace

struct HangWatch::STATE
{
    std::mutex mutex;
    std::condition_variable changed;
    Clock::time_point deadline;
    const char* what = "a test ran to near the time-out";
    std::chrono::seconds testBudget;
    std::chrono::seconds exitBudget;
};

HangWatch& HangWatch::Start (int testSeconds, int exitSeconds)
{
    // Never deleted: the thread may fire while statics (gtest's listeners too) are destroyed.
    auto* state = new STATE();
    // With 60 seconds allowed the watch fires after 45; with 10 the difference is negative, so the
    // budget becomes 1.
    state->testBudget = std::chrono::seconds (std::max (1, testSeconds - kMarginSeconds));
    state->exitBudget = std::chrono::seconds (std::max (1, exitSeconds));
    state->deadline = Clock::now() + state->testBudget;
    // The budgets and deadline are written before the thread exists, so they need no lock here.
    std::thread ([state] { Run (*state); }).detach();
    return *new HangWatch (state);
}

void HangWatch::OnTestStart (const ::testing::TestInfo&)
{
    {
        const std::lock_guard lock (m_state->mutex);
        m_state->deadline = Clock::now() + m_state->testBudget;
    }
    m_state->changed.notify_all();
}

void HangWatch::TestsEnded()
{
    {
        const std::lock_guard lock (m_state->mutex);
        // Never past the test's own deadline, which ctest's time-out follows.
        m_state->deadline = std::min (m_state->deadline, Clock::now() + m_state->exitBudget);
        m_state->what = "the process did not end after its last test";
    }
    m_state->changed.notify_all();
}

void HangWatch::Run (STATE& state)
{
    std::unique_lock lock (state.mutex);
    for (;;)
    {
        // The wait releases the mutex, so the deadline may move meanwhile. Comparing with this
        // copy tells a moved deadline, which starts a new wait, from one that ran out.
        const auto deadline = state.deadline;
        if (state.changed.wait_until (lock, deadline, [&] { return state.deadline != deadline; }))
            continue;
        Fire (state.what);
    }
}

namespace
{
int PermitWithPrctl (pid_t tracer)
{
    return ::prctl (PR_SET_PTRACER, (unsigned long) tracer, 0, 0, 0);
}

/** argv[0] as exec would find it, looked up before the fork: the child of a threaded
    process may only make async-signal-safe calls. */
std::string ProgramPath (const char* name)
{
    if (std::strchr (name, '/') != nullptr)
        return name;
    const char* path = std::getenv ("PATH");
    std::string dirs = path != nullptr ? path : "/usr/bin:/bin";
    // The `<=` lets an empty last entry count: for "/bin:" the second pass has from = to = 5 and
    // tries the current directory.
    for (size_t from = 0; from <= dirs.size();)
    {
        auto to = dirs.find (':', from);
        if (to == std::string::npos)
            to = dirs.size();
        const auto candidate = (to > from ? dirs.substr (from, to - from) : std::string (".")) + "/" + name;
        if (::access (candidate.c_str(), X_OK) == 0)
            return candidate;
        from = to + 1;
    }
    return {};
}
} // namespace

pid_t HangWatch::RunTracer (const char* const* argv, int outputFd, int maxSeconds)
{
    const auto program = ProgramPath (argv[0]);
    int go[2];
    if (program.empty() || ::pipe2 (go, O_CLOEXEC) != 0)
        return -1;
    const pid_t tracer = ::fork();
    if (tracer == 0)
    {
        // Held until the parent has named this pid as its tracer; exec keeps the pid.
        ::close (go[1]);
        char byte = 0;
        // Returns on the parent's byte, or with 0 if the parent is gone, since this child has
        // closed its own write end.
        while (::read (go[0], &byte, 1) < 0 && errno == EINTR)
        {
        }
        // The copy made by dup2 stays open across exec even when outputFd itself is close-on-exec.
        if (outputFd != STDOUT_FILENO)
            ::dup2 (outputFd, STDOUT_FILENO);
        ::execve (program.c_str(), const_cast<char* const*> (argv), environ);
        ::_exit (127);
    }
    ::close (go[0]);
    if (tracer < 0)
    {
        ::close (go[1]);
        return -1;
    }
    // Without Yama the call fails, and ptrace needs no leave.
    (s_permitTracer != nullptr ? s_permitTracer : PermitWithPrctl) (tracer);
    const char byte = 1;
    [[maybe_unused]] const auto written = ::write (go[1], &byte, 1);
    ::close (go[1]);
    const auto end = Clock::now() + std::chrono::seconds (maxSeconds);
    // Zero means the child still runs; its pid, once reaped, or an error ends the loop.
    while (::waitpid (tracer, nullptr, WNOHANG) == 0)
    {
        if (Clock::now() >= end)
        {
            ::kill (tracer, SIGKILL);
            ::waitpid (tracer, nullptr, 0);
            break;
        }
        std::this_thread::sleep_for (std::chrono::milliseconds (50));
    }
    // Also returned when exec failed or the child was killed, so a positive result does not prove
    // that the program did its work.
    return tracer;
}

void HangWatch::Fire (const char* what)
{
    std::fprintf (stderr, "\nHANG: %s; the stacks of every thread follow.\n", what);
    std::fflush (stderr);
    const auto pid = std::to_string (::getpid());
    const char* args[] = { "gdb", "-nx", "-batch", "-p", pid.c_str(), "-ex", "thread apply all bt", nullptr };
    if (RunTracer (args, STDERR_FILENO, 60) < 0)
        std::fprintf (stderr, "HANG: gdb could not be started (scripts/setup.sh installs it)\n");
    std::fflush (stderr);
    // Skips static destructors and atexit handlers, which may be the very thing that hangs.
    std::_Exit (1);
}
