#pragma once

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
