#pragma once

#include "core/WebPages.h"
#include "support/TempFolder.h"

#include <juce_core/juce_core.h>

#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

/** curl run as a browser stands in for one: "curl" and `args`, its standard output as bytes
    and its exit code (-1 when it did not end within the bound, a generous one for a loaded
    machine). */
struct CurlOutcome
{
    int exitCode = -1;
    std::string output;
};

inline bool CurlInstalled()
{
    return juce::File ("/usr/bin/curl").existsAsFile();
}

inline CurlOutcome RunCurl (const juce::StringArray& args)
{
    juce::StringArray command { "/usr/bin/curl", "--max-time", "60" };
    command.addArray (args);
    juce::ChildProcess process;
    CurlOutcome outcome;
    if (! process.start (command, juce::ChildProcess::wantStdOut))
        return outcome;
    juce::MemoryBlock output;
    char buffer[4096];
    for (;;)
    {
        const int got = process.readProcessOutput (buffer, (int) sizeof (buffer));
        if (got <= 0)
            break;
        output.append (buffer, (size_t) got);
    }
    if (! process.waitForProcessToFinish (90000))
    {
        process.kill();
        return outcome;
    }
    outcome.exitCode = (int) process.getExitCode();
    outcome.output.assign (static_cast<const char*> (output.getData()), output.getSize());
    return outcome;
}

/** curl on a thread of its own, as a browser beside the app: the sign-in redirect's answer
    waits for the message thread. The destructor waits for curl. */
class CurlVisit
{
public:
    explicit CurlVisit (juce::StringArray args)
        : m_thread ([this, args] {
              auto outcome = RunCurl (args);
              const std::lock_guard lock (m_mutex);
              m_outcome = std::move (outcome);
              m_done = true;
          })
    {
    }
    ~CurlVisit() { m_thread.join(); }

    bool Done() const
    {
        const std::lock_guard lock (m_mutex);
        return m_done;
    }
    /** What curl gave; only once Done(). */
    CurlOutcome Outcome() const
    {
        const std::lock_guard lock (m_mutex);
        return m_outcome;
    }

private:
    mutable std::mutex m_mutex;
    CurlOutcome m_outcome;
    bool m_done = false;
    std::thread m_thread;
};

/** A browser that is curl with a cookie jar of its own, following every redirect: the page's
    last hop reaches the sign-in's loopback server as a browser's would. Each page loads on a
    thread of its own, as a browser does beside the app: the last hop waits for the page the
    app gives once the code is exchanged. Installed while it lives; the destructor waits for
    the pages. */
class CurlPages final : public WebPages
{
public:
    CurlPages() { WebPages::Install (this); }
    ~CurlPages() override { WebPages::Install (nullptr); }
    bool Open (const juce::URL& page) override
    {
        const auto jar = m_folder.Get().getChildFile ("jar").getFullPathName();
        const std::lock_guard lock (m_mutex);
        m_loads.push_back (std::make_unique<CurlVisit> (
            juce::StringArray { "-sS", "-L", "-c", jar, "-b", jar, "-w", "\n%{http_code}", page.toString (true) }));
        return true;
    }
    /** Whether the `number`th page opened (from 0) has loaded. */
    bool Loaded (int number) const
    {
        const std::lock_guard lock (m_mutex);
        return number < (int) m_loads.size() && m_loads[(size_t) number]->Done();
    }
    /** The status and body of that page's last hop; only once loaded. */
    int LastStatus (int number) const { return juce::String (Output (number)).fromLastOccurrenceOf ("\n", false, false).getIntValue(); }
    std::string LastPage (int number) const
    {
        const auto output = Output (number);
        return output.substr (0, output.rfind ('\n'));
    }

private:
    std::string Output (int number) const
    {
        const std::lock_guard lock (m_mutex);
        return m_loads.at ((size_t) number)->Outcome().output;
    }

    TempFolder m_folder;
    mutable std::mutex m_mutex;
    std::vector<std::unique_ptr<CurlVisit>> m_loads;
};
