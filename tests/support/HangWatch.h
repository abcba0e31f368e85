#pragma once

#include <gtest/gtest.h>

#include <sys/types.h>

/** Watches the test process for a hang: when a test runs to near ctest's time-out, or the
    process has not ended some seconds after its last test, it prints every thread's stack
    (gdb) to stderr and ends the process failed, so the hang's cause shows in the log. One
    thread asleep until then. Made once by main and handed to gtest's listeners; what its
    thread uses is never freed (it may have to fire during static destruction). */
class HangWatch final : public ::testing::EmptyTestEventListener
{
public:
    /** `testSeconds`: the most one test may take (ctest's time-out); `exitSeconds`: how long
        after the last test the process may take to end. */
    static HangWatch& Start (int testSeconds, int exitSeconds);
    /** After the tests: the exit's own deadline. */
    void TestsEnded();

    void OnTestStart (const ::testing::TestInfo&) override;

    /** Runs `argv` (argv[0] a path or a name looked up in PATH), a debugger of this process,
        with its output on `outputFd`. Leave to trace this process goes to that child's pid
        alone, before it starts: where ptrace is limited to ancestors (Yama), a debugger that
        is our child needs it, and no other process of the user is to get it. Killed after
        `maxSeconds`, so that a debugger which cannot attach does not become the hang. The
        pid it ran as, -1 when it could not be started. */
    static pid_t RunTracer (const char* const* argv, int outputFd, int maxSeconds);
    /** How leave to trace is given; prctl (PR_SET_PTRACER) unless a test replaces it. */
    static inline int (*s_permitTracer) (pid_t tracer) = nullptr;

private:
    struct STATE;
    explicit HangWatch (STATE* state) : m_state (state) {}
    static void Run (STATE& state);
    [[noreturn]] static void Fire (const char* what);

    STATE* m_state;
};
