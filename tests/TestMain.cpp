#include "app/Era3Application.h"
#include "app/SingleInstance.h"
#include "support/HangWatch.h"
#include "t3k/TokenStore.h"

#include <gtest/gtest.h>
#include <juce_events/juce_events.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>

namespace
{
std::atomic<bool> g_testsRunning { false };
std::atomic<bool> g_failedOutsideTests { false };

// JUCE's checks are logged (the build defines JUCE_LOG_ASSERTIONS): every failed
// jassert and every leak the leak detector finds becomes a test failure. A report
// while a test runs fails that test; one after the tests (a leak found at exit)
// fails the process.
class AssertionsFailTests final : public juce::Logger
{
    void logMessage (const juce::String& message) override
    {
        std::fprintf (stderr, "%s\n", message.toRawUTF8());
        if (! message.startsWith ("JUCE Assertion failure"))
            return;
        if (g_testsRunning)
        {
            ADD_FAILURE() << message;
            return;
        }
        g_failedOutsideTests = true;
        if (g_exited)
        {
            std::fflush (stderr);
            std::_Exit (1); // static destruction: no return value left to change
        }
    }

public:
    static inline std::atomic<bool> g_exited { false };
};
} // namespace

// JUCE's message manager exists for the whole run, so tests can post and pump
// messages; nothing here opens a window.
int main (int argc, char** argv)
{
    // Never deleted: the leak detector reports from static destructors, after main.
    juce::Logger::setCurrentLogger (new AssertionsFailTests());
    ::testing::InitGoogleTest (&argc, argv);
    // A hang shows its stacks in the log before ctest's time-out kills the process silently.
    const char* exitGrace = std::getenv ("RW_EXIT_GRACE_S");
    auto& hangWatch = HangWatch::Start (RW_TEST_TIMEOUT_S, exitGrace != nullptr ? std::atoi (exitGrace) : 30);
    ::testing::UnitTest::GetInstance()->listeners().Append (&hangWatch);
    // No test reaches the user's keyring: these keep tokens in memory, and the keyring's own
    // tests run a helper process on a private session bus.
    t3k::TokenStore::useLibraryForTests ("libsecret-absent.so.0");
    int result = 0;
    {
        juce::ScopedJuceInitialiser_GUI juce;
        g_testsRunning = true;
        result = RUN_ALL_TESTS();
        g_testsRunning = false;
        hangWatch.TestsEnded();
    }
    AssertionsFailTests::g_exited = true;
    // Issue 57: the shipped editor's single-instance names belong to the user's editor.
    // The tests' own leave no lock files or sockets behind (a helper that was killed
    // leaves its socket).
    const auto instanceNames = SingleInstance::GetNamesUsed();
    if (instanceNames.contains (Era3Application::kApplicationName))
    {
        std::fprintf (stderr, "a test claimed the shipped editor's instance name\n");
        return 1;
    }
    for (const auto& name : instanceNames)
    {
        SingleInstance::GetLockFile (name).deleteFile();
        SingleInstance::GetNoticeFile (name).deleteFile();
    }
    if (g_failedOutsideTests)
    {
        std::fprintf (stderr, "JUCE reported a failed check outside the tests\n");
        return 1;
    }
    return result;
}
