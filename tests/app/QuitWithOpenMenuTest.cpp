#include "support/OffscreenRendering.h"
#include "support/ShowcaseHelper.h"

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

std::ostream& operator<< (std::ostream& out, const QuitCase& c) { return out << c.open << " open, quit by " << c.quit; }

struct QuitWithOpenMenu : ::testing::TestWithParam<QuitCase>
{
};

/** The helper's exit code and output. It gets an X server of its own where xvfb-run
    exists: a window of a test beside it taking the focus would close its menu. */
std::pair<int, juce::String> RunHelper (const QuitCase& c)
{
    const bool ownServer = juce::File ("/usr/bin/xvfb-run").existsAsFile();
    const auto helper = juce::File (RW_TEST_HELPER_DIR).getChildFile ("quit_with_open_menu").getFullPathName();
    for (int attempt = 0;; ++attempt)
    {
        juce::StringArray command;
        if (ownServer)
            command.addArray ({ "/usr/bin/xvfb-run", "-a", "-n", juce::String (showcase::FirstServerNumber()), "-s",
                                "-screen 0 1920x1200x24" });
        command.addArray ({ helper, c.open, c.quit });
        juce::ChildProcess child;
        if (! child.start (command))
            return { -1, "the helper did not start" };
        // Its few lines fit the pipe while it runs.
        if (! child.waitForProcessToFinish (showcase::kHelperMinutes * 60000))
        {
            child.kill();
            return { -1, "the helper did not finish" };
        }
        const auto output = child.readAllProcessOutput();
        const int code = (int) child.getExitCode();
        // A server another test took at the same moment: try the next number.
        if (ownServer && attempt < 3 && code != 0 && output.contains ("Xvfb failed to start"))
            continue;
        return { code, output };
    }
}
} // namespace

// A menu still up at quit held the editor's look-and-feel as the application deleted it;
// an alert up at quit must not trip a check either.
TEST_P (QuitWithOpenMenu, QuitsWithoutAFailedCheck)
{
    if (! lfrender::HasDisplay())
        GTEST_SKIP() << "menus are windows: they need a display (scripts/test runs under Xvfb)";

    const auto [code, output] = RunHelper (GetParam());
    EXPECT_EQ (code, 0) << output;
    EXPECT_FALSE (output.contains ("JUCE Assertion failure")) << output;
}

INSTANTIATE_TEST_SUITE_P (WhatIsOpen, QuitWithOpenMenu,
                          ::testing::Values (QuitCase { "menubar", "close" }, QuitCase { "menubar", "term" },
                                             QuitCase { "modal", "close" }, QuitCase { "modal", "term" },
                                             QuitCase { "alert", "close" }, QuitCase { "alert", "term" }),
                          [] (const auto& info) { return std::string (info.param.open) + "_" + info.param.quit; });
