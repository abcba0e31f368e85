/*
 * Builds a throwaway keyring in a fixed order, since each step needs the one before: folders and
 * bus config, the bus, its socket, the keyring daemon, its password, and last the secrets name
 * appearing on the bus. If a daemon fails to start or a wait runs out, IsReady() stays false, so a
 * test asks it before relying on the keyring. The daemons and the programs given to Run() all
 * start through Spawn() with m_environment, which is what ties them to this bus. The destructor
 * stops both daemons while the folder they use still exists.
 */
#pragma once

#include "support/TempFolder.h"

#include <juce_core/juce_core.h>

#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

// POSIX leaves it to the program to declare this variable; Spawn() copies the inherited entries
// from it.
extern char** environ;

/** A desktop keyring of the test's own: a D-Bus session bus (its own config, so nothing is
    started on demand) with gnome-keyring's secret service on it, unlocked with a test
    password, HOME and the XDG folders in a temporary folder. Programs run with Run() see
    only this bus. Both daemons are children of the test and go with it. */
class PrivateKeyring
{
public:
    struct OUTCOME
    {
        // A program ended by a signal also gives -1, because it has no exit code.
        int exitCode = -1; // -1: did not finish in time (killed)
        std::string output;
    };

    static bool ToolsInstalled()
    {
        // Full paths, because Spawn() does no PATH search; the daemons and dbus-send are started
        // below under these same paths.
        return juce::File ("/usr/bin/dbus-daemon").existsAsFile() && juce::File ("/usr/bin/gnome-keyring-daemon").existsAsFile()
               && juce::File ("/usr/bin/secret-tool").existsAsFile() && juce::File ("/usr/bin/dbus-send").existsAsFile();
    }

    PrivateKeyring()
    {
        const auto root = m_folder.Get();
        for (const char* sub : { "home", "run", "data", "config", "cache" })
            root.getChildFile (sub).createDirectory();
        ::chmod (root.getChildFile ("run").getFullPathName().toRawUTF8(), 0700);
        // The bus creates this socket itself, so its appearance further down shows that the bus is
        // listening.
        const auto socket = root.getChildFile ("bus").getFullPathName();
        m_busAddress = ("unix:path=" + socket).toStdString();
        root.getChildFile ("bus.conf")
            .replaceWithText ("<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN\" "
                              "\"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
                              "<busconfig><type>session</type><listen>unix:path="
                              + socket
                              + "</listen><auth>EXTERNAL</auth>"
                                "<policy context=\"default\"><allow send_destination=\"*\" eavesdrop=\"true\"/>"
                                "<allow eavesdrop=\"true\"/><allow own=\"*\"/></policy></busconfig>\n");
        // Set before the first Spawn(), as both daemons need it too. These values replace
        // inherited ones of the same name, which keeps the desktop's own bus and home out of
        // reach.
        m_environment = {
            { "DBUS_SESSION_BUS_ADDRESS", m_busAddress },
            { "HOME", root.getChildFile ("home").getFullPathName().toStdString() },
            { "XDG_RUNTIME_DIR", root.getChildFile ("run").getFullPathName().toStdString() },
            { "XDG_DATA_HOME", root.getChildFile ("data").getFullPathName().toStdString() },
            { "XDG_CONFIG_HOME", root.getChildFile ("config").getFullPathName().toStdString() },
            { "XDG_CACHE_HOME", root.getChildFile ("cache").getFullPathName().toStdString() },
        };

        // With --nofork the process started here stays the daemon, so m_bus is the pid the
        // destructor has to stop. The keyring's --foreground does the same for m_keyring.
        m_bus = Spawn ({ "/usr/bin/dbus-daemon", "--config-file=" + root.getChildFile ("bus.conf").getFullPathName().toStdString(), "--nofork" },
                       m_environment, nullptr, nullptr);
        // An early return still leaves a fully constructed object, so the destructor runs and
        // stops whatever was started.
        if (m_bus <= 0 || ! WaitUntil ([&] { return juce::File (socket).exists(); }))
            return;
        int input = -1;
        m_keyring = Spawn ({ "/usr/bin/gnome-keyring-daemon", "--foreground", "--unlock", "--components=secrets" }, m_environment, &input, nullptr);
        if (m_keyring <= 0)
            return;
        // The password, then end of input: --unlock reads it up to the end.
        [[maybe_unused]] const auto written = ::write (input, "rigwright-test", 14);
        ::close (input);
        // A running process is not enough: clients find the service by its name, so the bus is
        // asked until that name has an owner. A query that fails or times out prints no "boolean
        // true" and is simply tried again.
        m_ready = WaitUntil ([&] {
            const auto owner = Run ({ "/usr/bin/dbus-send", "--session", "--print-reply", "--dest=org.freedesktop.DBus", "/org/freedesktop/DBus",
                                      "org.freedesktop.DBus.NameHasOwner", "string:org.freedesktop.secrets" },
                                    5000);
            return owner.output.find ("boolean true") != std::string::npos;
        });
    }

    ~PrivateKeyring()
    {
        // The keyring goes first, while its bus is still up. Waiting for each pid reaps it, so no
        // zombie stays behind and neither daemon still uses the folder when m_folder is destroyed.
        for (const pid_t pid : { m_keyring, m_bus })
            if (pid > 0)
            {
                ::kill (pid, SIGTERM);
                ::waitpid (pid, nullptr, 0);
            }
    }

    bool IsReady() const { return m_ready; }
    const std::string& BusAddress() const { return m_busAddress; }

    /** Runs the program with this keyring's environment (and `extra` over it); its standard
        output, and its exit code unless it took longer than `maxMs`. */
    OUTCOME Run (const std::vector<std::string>& args, int maxMs = 30000, const std::map<std::string, std::string>& extra = {}) const
    {
        // A copy, so that `extra` holds for this one run and the next starts from the keyring's
        // own values again.
        auto environment = m_environment;
        for (const auto& [name, value] : extra)
            environment[name] = value;
        OUTCOME outcome;
        int output = -1;
        const pid_t pid = Spawn (args, environment, nullptr, &output);
        if (pid <= 0)
            return outcome;
        // One deadline covers both reading the output and waiting for the exit.
        const auto end = juce::Time::getMillisecondCounter() + (juce::uint32) maxMs;
        for (;;)
        {
            // The unsigned difference read as signed stays right when the millisecond counter
            // wraps: an end of 5 seen 10 ms earlier still gives 10.
            const int left = (int) (end - juce::Time::getMillisecondCounter());
            if (left <= 0)
                break;
            pollfd waiting { output, POLLIN, 0 };
            // Waits in slices of at most 100 ms. A timeout or an interrupted poll goes back to the
            // deadline check instead of ending the read.
            if (::poll (&waiting, 1, juce::jmin (left, 100)) <= 0)
                continue;
            char buffer[4096];
            const auto got = ::read (output, buffer, sizeof (buffer));
            // Zero means that the last write end of the pipe has closed, normally because the
            // program exited.
            if (got <= 0)
                break;
            outcome.output.append (buffer, (size_t) got);
        }
        ::close (output);
        int status = 0;
        // The pipe closes at exit; the status may trail it by a moment.
        while (::waitpid (pid, &status, WNOHANG) == 0)
        {
            if ((juce::int32) (juce::Time::getMillisecondCounter() - end) >= 0)
            {
                ::kill (pid, SIGKILL);
                ::waitpid (pid, nullptr, 0);
                // The exit code stays -1, but the output read until then is kept.
                return outcome;
            }
            juce::Thread::sleep (5);
        }
        outcome.exitCode = WIFEXITED (status) ? WEXITSTATUS (status) : -1;
        return outcome;
    }

private:
    static bool WaitUntil (const std::function<bool()>& condition)
    {
        // Daemons start slowly beside a build: a generous bound, checked often.
        const auto end = juce::Time::getMillisecondCounter() + 30000;
        // The condition is tested before the clock, so one that already holds succeeds without a
        // sleep, and it gets a last try after the final sleep.
        while (! condition())
        {
            if ((juce::int32) (juce::Time::getMillisecondCounter() - end) >= 0)
                return false;
            juce::Thread::sleep (20);
        }
        return true;
    }

    /** Starts the program with exactly the inherited environment plus `environment`; `input`
        and `output`, when given, receive the write end of its stdin and the read end of its
        stdout. */
    static pid_t Spawn (const std::vector<std::string>& args, const std::map<std::string, std::string>& environment, int* input, int* output)
    {
        std::vector<std::string> entries;
        for (char** e = environ; *e != nullptr; ++e)
        {
            const std::string entry (*e);
            // An inherited entry is dropped when the map has its name: for "HOME=/x" the part
            // before '=' is "HOME". Otherwise the child would get two entries for it.
            if (environment.count (entry.substr (0, entry.find ('='))) == 0)
                entries.push_back (entry);
        }
        for (const auto& [name, value] : environment)
            entries.push_back (name + "=" + value);
        // The pointers lead into the strings of `entries`, so that list must be complete here;
        // growing it later could move the strings. The same holds for argStore and argv.
        std::vector<char*> envp;
        for (auto& entry : entries)
            envp.push_back (entry.data());
        // posix_spawn finds the end of both lists by a null pointer.
        envp.push_back (nullptr);
        std::vector<std::string> argStore (args);
        std::vector<char*> argv;
        for (auto& arg : argStore)
            argv.push_back (arg.data());
        argv.push_back (nullptr);

        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init (&actions);
        int inPipe[2] = { -1, -1 };
        int outPipe[2] = { -1, -1 };
        // O_CLOEXEC closes the original pipe ends in the child, while the copy made by dup2 stays
        // open. Without it the child would hold the write end of its own stdin and never see the
        // end of input.
        if (input != nullptr && ::pipe2 (inPipe, O_CLOEXEC) == 0)
            posix_spawn_file_actions_adddup2 (&actions, inPipe[0], 0);
        else
            posix_spawn_file_actions_addopen (&actions, 0, "/dev/null", O_RDONLY, 0);
        if (output != nullptr && ::pipe2 (outPipe, O_CLOEXEC) == 0)
            posix_spawn_file_actions_adddup2 (&actions, outPipe[1], 1);
        else
            posix_spawn_file_actions_addopen (&actions, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen (&actions, 2, "/dev/null", O_WRONLY, 0);
        pid_t pid = -1;
        if (posix_spawn (&pid, argv[0], &actions, nullptr, argv.data(), envp.data()) != 0)
            pid = -1;
        posix_spawn_file_actions_destroy (&actions);
        // The parent gives up the child's ends. If it kept the write end of stdout, Run() would
        // never read the end of the output.
        if (inPipe[0] >= 0)
        {
            ::close (inPipe[0]);
            *input = inPipe[1];
        }
        if (outPipe[1] >= 0)
        {
            ::close (outPipe[1]);
            *output = outPipe[0];
        }
        return pid;
    }

    // Declared first and so destroyed last among the members.
    TempFolder m_folder;
    std::string m_busAddress;
    std::map<std::string, std::string> m_environment;
    pid_t m_bus = -1;
    pid_t m_keyring = -1;
    bool m_ready = false;
};
