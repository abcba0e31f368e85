#include "support/OffscreenRendering.h"

#include <gtest/gtest.h>

// Quitting goes through the framework's whole shut-down (the application object and its
// look-and-feel deleted, the leak checks at exit), which only a process of its own can
// run: tests/helpers/quit_with_open_menu.cpp, which exits 1 on any failed JUCE check.
namespace
{
struct QuitCase
{
    const char* open;
    const char* quit;
};

juce::String Describe (const QuitCase& c) { return juce::String (c.open) + " open, quit by " + c.quit; }
} // namespace

// A menu or an alert still up at quit held the editor's look-and-feel as the application
// deleted it.
TEST (QuitWithOpenMenu, QuitsWithoutFailedChecksWhateverIsOpen)
{
    if (! lfrender::HasDisplay())
        GTEST_SKIP() << "menus are windows: they need a display (scripts/test runs under Xvfb)";

    const QuitCase cases[] = {
        { "menubar", "close" }, { "menubar", "term" }, { "modal", "close" },
        { "modal", "term" },    { "alert", "close" },  { "alert", "term" },
    };
    const auto helper = juce::File (RW_TEST_HELPER_DIR).getChildFile ("quit_with_open_menu").getFullPathName();
    for (const auto& c : cases)
    {
        SCOPED_TRACE (Describe (c));
        juce::ChildProcess child;
        ASSERT_TRUE (child.start (juce::StringArray { helper, c.open, c.quit },
                                  juce::ChildProcess::wantStdOut | juce::ChildProcess::wantStdErr));
        // The helper gives up by itself after 40 s; its few lines fit the pipe meanwhile.
        if (! child.waitForProcessToFinish (120000))
        {
            child.kill();
            FAIL() << "the helper did not end";
        }
        const auto output = child.readAllProcessOutput();
        EXPECT_EQ (child.getExitCode(), 0u) << output;
        EXPECT_FALSE (output.contains ("JUCE Assertion failure")) << output;
    }
}
