#include "support/HangWatch.h"

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>

#include <spawn.h>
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
    state->testBudget = std::chrono::seconds (std::max (1, testSeconds - kMarginSeconds));
    state->exitBudget = std::chrono::seconds (std::max (1, exitSeconds));
    state->deadline = Clock::now() + state->testBudget;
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
        const auto deadline = state.deadline;
        if (state.changed.wait_until (lock, deadline, [&] { return state.deadline != deadline; }))
            continue;
        Fire (state.what);
    }
}

void HangWatch::Fire (const char* what)
{
    std::fprintf (stderr, "\nHANG: %s; the stacks of every thread follow.\n", what);
    std::fflush (stderr);
    // Where ptrace is limited to ancestors (Yama), the debugger, a child, needs leave.
    ::prctl (PR_SET_PTRACER, PR_SET_PTRACER_ANY, 0, 0, 0);
    const auto pid = std::to_string (::getpid());
    // A debugger that cannot attach must not become the hang.
    const char* args[] = { "timeout", "60", "gdb", "-nx", "-batch", "-p", pid.c_str(), "-ex", "thread apply all bt", nullptr };
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init (&actions);
    posix_spawn_file_actions_adddup2 (&actions, STDERR_FILENO, STDOUT_FILENO);
    pid_t debugger = -1;
    if (::posix_spawnp (&debugger, "timeout", &actions, nullptr, const_cast<char* const*> (args), environ) == 0)
        ::waitpid (debugger, nullptr, 0);
    else
        std::fprintf (stderr, "HANG: gdb could not be started (scripts/setup.sh installs it)\n");
    posix_spawn_file_actions_destroy (&actions);
    std::fflush (stderr);
    std::_Exit (1);
}
