/*
 * Checks that the editor refuses to start when its home, temporary or working folder has a name
 * that is not UTF-8. The first test calls the check itself with raw names and compares the whole
 * message. The second starts the built editor in such folders through RunEditor, then reads its
 * exit code and error output, and lists the folders with RawNames to see that nothing was made.
 * Names stay raw bytes in std::string throughout, because turning them into text would change
 * them.
 */
#include "app/StartPlaces.h"

#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

// POSIX leaves it to the program to declare this.
extern char** environ;

TEST (StartPlaces, EachPlaceWhoseNameIsNotUtf8IsNamed)
{
    struct CASE
    {
        const char* home;
        const char* tmpDir;
        const char* working;
        const char* named; // nullptr: no problem
    };
    // Each bad row spoils a single place, so there is one name to report. Unset places count as no
    // problem.
    const CASE cases[] = {
        { "/home/\xc3\xa9mile", "/tmp", "/home/\xc3\xa9mile/Music", nullptr },
        { nullptr, nullptr, nullptr, nullptr },
        { "/home/h\xff", "/tmp", "/", "$HOME" },
        { "/home/\xc3", "/tmp", "/", "$HOME" },
        { "/home/ok", "/tmp/\xed\xa0\x80", "/", "$TMPDIR" },
        { "/home/ok", "/tmp", "/srv/\xc0\xaf", "the working folder" },
    };
    for (const auto& c : cases)
    {
        const auto problem = startplaces::Problem (c.home, c.tmpDir, c.working);
        if (c.named == nullptr)
        {
            EXPECT_EQ (problem, "") << (c.home != nullptr ? c.home : "unset");
            continue;
        }
        EXPECT_EQ (problem, std::string ("Rigwright III cannot start: the name of ") + c.named
                                + " is not valid UTF-8 text, so its files would be made in a folder of another name. "
                                  "Start it with " + c.named + " naming a folder whose name is UTF-8.");
    }
}

namespace
{
struct RUN
{
    // True only when the process ended by itself with an exit code; it stays false after a signal,
    // a timeout or a failed start.
    bool exited = false;
    // The raw status from waitpid, to be read with the W... macros; -1 when nothing was started.
    int status = -1;
    std::string errors;
};

/** The built editor started in `working` with `variables` (raw bytes) in place of its $HOME,
    $TMPDIR and XDG folders; stopped after `maxMs` when it has not ended by itself. */
RUN RunEditor (const std::vector<std::string>& variables, const std::string& working, int maxMs)
{
    std::vector<std::string> kept;
    for (char** e = environ; *e != nullptr; ++e)
    {
        const std::string entry (*e);
        // The old entries are dropped instead of adding new ones beside them, since with two
        // entries of one name it is unclear which one a program reads.
        if (entry.rfind ("HOME=", 0) != 0 && entry.rfind ("TMPDIR=", 0) != 0 && entry.rfind ("XDG_", 0) != 0)
            kept.push_back (entry);
    }
    kept.insert (kept.end(), variables.begin(), variables.end());
    // These pointers lead into the strings of kept, which must not change or grow until the
    // process is started.
    std::vector<char*> envp;
    for (auto& entry : kept)
        envp.push_back (entry.data());
    envp.push_back (nullptr);

    int errors[2];
    RUN run;
    // Close-on-exec keeps both pipe ends out of the editor. The copy made as descriptor 2 below
    // does not inherit that flag, so its error output still arrives here.
    if (::pipe2 (errors, O_CLOEXEC) != 0)
        return run;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init (&actions);
    posix_spawn_file_actions_adddup2 (&actions, errors[1], 2);
    // Changes the folder in the child only; the test keeps its own. A relative program path would
    // be looked up from there.
    posix_spawn_file_actions_addchdir_np (&actions, working.c_str());
    std::string app (RW_APP_PATH);
    char* argv[] = { app.data(), nullptr };
    pid_t pid = -1;
    // posix_spawn returns the error number itself, and 0 for success.
    const bool started = ::posix_spawn (&pid, app.c_str(), &actions, nullptr, argv, envp.data()) == 0;
    posix_spawn_file_actions_destroy (&actions);
    ::close (errors[1]);
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds (maxMs);
    // Each pass waits at most 50 ms for output, then looks whether the process has ended. Reading
    // along the way keeps the editor from blocking on a full pipe.
    while (started)
    {
        pollfd readable { errors[0], POLLIN, 0 };
        if (::poll (&readable, 1, 50) > 0)
        {
            char buffer[1024];
            const auto got = ::read (errors[0], buffer, sizeof (buffer));
            if (got > 0)
                run.errors.append (buffer, (size_t) got);
        }
        if (::waitpid (pid, &run.status, WNOHANG) == pid)
        {
            run.exited = WIFEXITED (run.status);
            break;
        }
        // Past the limit the process is killed and then waited for, so no zombie remains; exited
        // stays false.
        if (std::chrono::steady_clock::now() > until)
        {
            ::kill (pid, SIGKILL);
            ::waitpid (pid, &run.status, 0);
            break;
        }
    }
    ::close (errors[0]);
    return run;
}

/** The names in `folder`, as raw bytes. */
std::vector<std::string> RawNames (const std::string& folder)
{
    std::vector<std::string> names;
    // A folder that cannot be opened gives an empty list, just like an empty folder.
    if (auto* dir = ::opendir (folder.c_str()))
    {
        while (auto* entry = ::readdir (dir))
            if (std::strcmp (entry->d_name, ".") != 0 && std::strcmp (entry->d_name, "..") != 0)
                names.emplace_back (entry->d_name);
        ::closedir (dir);
    }
    // readdir promises no order, so the names are sorted to compare with a fixed list.
    std::sort (names.begin(), names.end());
    return names;
}
} // namespace

// Issue 155: a $HOME, $TMPDIR or working folder whose name is not UTF-8 became, as text, a
// folder of another name (a marked character for each damaged byte), where the editor then
// made its settings, library and locks.
TEST (StartPlaces, TheEditorRefusesToStartWhereANameIsNotUtf8AndMakesNoFolder)
{
    struct CASE
    {
        const char* variable;
        const char* named;
    };
    for (const auto& c : { CASE { "HOME", "$HOME" }, CASE { "TMPDIR", "$TMPDIR" }, CASE { "", "the working folder" } })
    {
        SCOPED_TRACE (c.named);
        TempFolder base;
        const auto root = base.Get().getFullPathName().toStdString();
        const std::string home = root + "/home", odd = root + "/odd\xff";
        ASSERT_EQ (::mkdir (home.c_str(), 0700), 0);
        ASSERT_EQ (::mkdir (odd.c_str(), 0700), 0);
        const std::string variable (c.variable);
        // For HOME, the home is odd, TMPDIR is root and the editor starts in home. For TMPDIR,
        // only that variable is odd. In the last case both variables are good and the editor
        // starts in odd.
        const std::vector<std::string> variables { "HOME=" + (variable == "HOME" ? odd : home),
                                                   "TMPDIR=" + (variable == "TMPDIR" ? odd : root) };
        const auto run = RunEditor (variables, variable.empty() ? odd : home, 20000);
        EXPECT_TRUE (run.exited) << "still running after 20 s: it started";
        // A run killed at the limit has no exit code and reads as 0 here, so it fails this check
        // too.
        EXPECT_EQ (WEXITSTATUS (run.status), 1);
        EXPECT_NE (run.errors.find (std::string ("the name of ") + c.named + " is not valid UTF-8 text"), std::string::npos)
            << run.errors;
        EXPECT_EQ (RawNames (root), (std::vector<std::string> { "home", "odd\xff" })) << "no folder of the marked name";
        EXPECT_TRUE (RawNames (home).empty());
        EXPECT_TRUE (RawNames (odd).empty());
        // The framework cannot name the odd folder to remove it.
        EXPECT_EQ (std::system (("rm -rf '" + odd + "'").c_str()), 0);
    }
}
