#pragma once

#include "core/WebPages.h"
#include "support/TempFolder.h"

#include <juce_core/juce_core.h>

#include <string>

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

/** A browser that is curl with a cookie jar of its own, following every redirect: the page's
    last hop reaches the sign-in's loopback server as a browser's would. Installed while it
    lives. */
class CurlPages final : public WebPages
{
public:
    CurlPages() { WebPages::Install (this); }
    ~CurlPages() override { WebPages::Install (nullptr); }
    bool Open (const juce::URL& page) override
    {
        const auto jar = m_folder.Get().getChildFile ("jar").getFullPathName();
        RunCurl ({ "-sS", "-L", "-c", jar, "-b", jar, "-o", "/dev/null", page.toString (true) });
        return true;
    }

private:
    TempFolder m_folder;
};
