#pragma once

#include "core/HttpClient.h"

#include <juce_core/juce_core.h>

#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <memory>
#include <string>
#include <vector>

extern char** environ;

/** The TONE3000 stand-in of tests/support/t3k-peer/ (oidc-provider on Node.js), a child of
    the test listening on 127.0.0.1. The service's origin is open to plain http as a
    TONE3000_HOST naming it would open it, unless the test names it in the settings itself
    (`Naming::bySettings`); its S3 stand-in's uploads are the capture client's business. It
    ends when its standard input closes, so it goes with the test however that ends; the
    destructor also ends and reaps it. */
class T3kPeer
{
public:
    static juce::File Folder() { return juce::File (RW_TEST_DATA_DIR).getSiblingFile ("support").getChildFile ("t3k-peer"); }

    /** Why the peer cannot run here, or "" when it can: Node.js 20.19 or later is needed. */
    static juce::String Unavailable()
    {
        const juce::File node ("/usr/bin/node");
        if (! node.existsAsFile())
            return "Node.js missing (/usr/bin/node): the sign-in tests against the OAuth peer need it";
        juce::ChildProcess version;
        if (! version.start (juce::StringArray { node.getFullPathName(), "-p", "process.versions.node" }))
            return "Node.js does not start";
        const auto text = version.readAllProcessOutput().trim();
        const auto parts = juce::StringArray::fromTokens (text, ".", {});
        if (parts.size() < 2 || parts[0].getIntValue() < 20 || (parts[0].getIntValue() == 20 && parts[1].getIntValue() < 19))
            return "Node.js " + text + " is older than the 20.19 the OAuth peer needs";
        return {};
    }

    enum class Naming
    {
        byThePeer,  // the peer opens its service's origin itself
        bySettings  // the test names it in the settings, as a user would
    };

    /** Starts the peer with `options` (see peer.mjs); Port() is 0 when it did not come up. */
    explicit T3kPeer (const std::vector<std::string>& options = {}, Naming naming = Naming::byThePeer) : m_naming (naming)
    {
        std::vector<std::string> args { "/usr/bin/node", Folder().getChildFile ("peer.mjs").getFullPathName().toStdString() };
        args.insert (args.end(), options.begin(), options.end());
        std::vector<char*> argv;
        for (auto& arg : args)
            argv.push_back (arg.data());
        argv.push_back (nullptr);

        int input[2] = { -1, -1 };
        int output[2] = { -1, -1 };
        if (::pipe2 (input, O_CLOEXEC) != 0 || ::pipe2 (output, O_CLOEXEC) != 0)
            return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init (&actions);
        posix_spawn_file_actions_adddup2 (&actions, input[0], 0);
        posix_spawn_file_actions_adddup2 (&actions, output[1], 1);
        posix_spawn_file_actions_addopen (&actions, 2, "/dev/null", O_WRONLY, 0);
        if (posix_spawn (&m_pid, argv[0], &actions, nullptr, argv.data(), environ) != 0)
            m_pid = -1;
        posix_spawn_file_actions_destroy (&actions);
        ::close (input[0]);
        ::close (output[1]);
        m_input = input[1];
        m_output = output[0];
        if (m_pid > 0)
            ReadPort();
    }

    ~T3kPeer()
    {
        if (m_input >= 0)
            ::close (m_input);
        if (m_pid > 0)
        {
            ::kill (m_pid, SIGTERM);
            ::waitpid (m_pid, nullptr, 0);
        }
        if (m_output >= 0)
            ::close (m_output);
    }

    int Port() const { return m_port; }
    juce::String Url() const { return "http://127.0.0.1:" + juce::String (m_port); }

private:
    void ReadPort()
    {
        // Node starts slowly beside a build: a generous bound.
        const auto end = juce::Time::getMillisecondCounter() + 60000;
        std::string line;
        while (line.find ('\n') == std::string::npos)
        {
            const int left = (int) (end - juce::Time::getMillisecondCounter());
            if (left <= 0)
                return;
            pollfd waiting { m_output, POLLIN, 0 };
            if (::poll (&waiting, 1, juce::jmin (left, 100)) <= 0)
                continue;
            char buffer[256];
            const auto got = ::read (m_output, buffer, sizeof (buffer));
            if (got <= 0)
                return;
            line.append (buffer, (size_t) got);
        }
        if (line.rfind ("PORT ", 0) != 0)
            return;
        m_port = std::atoi (line.c_str() + 5);
        if (m_naming == Naming::byThePeer)
            m_named = std::make_unique<PlainHttpBase> (Url());
    }

    pid_t m_pid = -1;
    int m_input = -1;
    int m_output = -1;
    int m_port = 0;
    Naming m_naming;
    std::unique_ptr<PlainHttpBase> m_named;

    JUCE_DECLARE_NON_COPYABLE (T3kPeer)
};
