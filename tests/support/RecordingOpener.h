#pragma once

#include "core/ProgramLauncher.h"

#include "support/TempFolder.h"
#include "support/WaitFor.h"

#include <optional>

#include <sys/stat.h>

/** A stand-in for the desktop's opener: a script in a folder of its own that writes the
    arguments it got, one a line, and the descriptors it was started with (one number a
    line) beside itself. Also a stand-in installer: any script it writes records its
    arguments, from $0 on, and its own mode. */
class RecordingOpener
{
public:
    RecordingOpener() { m_script = WriteRecorder (m_folder.Get().getChildFile ("opener"), m_folder.Get(), true); }

    /** The opener's full path: the program name for the launcher. */
    juce::String Path() const { return m_script.getFullPathName(); }
    const juce::File& Folder() const { return m_folder.Get(); }

    /** The arguments of the next start (without $0), or nothing when none came. Clears the
        record so that the next start can be told apart. */
    std::optional<juce::StringArray> Take (int maxMs = 20000)
    {
        const auto argv = m_folder.Get().getChildFile ("argv");
        if (! WaitFor ([&] { return argv.existsAsFile(); }, maxMs))
            return std::nullopt;
        auto lines = juce::StringArray::fromLines (argv.loadFileAsString().trimEnd());
        m_descriptors = juce::StringArray::fromLines (m_folder.Get().getChildFile ("fds").loadFileAsString().trimEnd());
        argv.deleteFile();
        return lines;
    }
    /** The descriptors the last start found open. */
    const juce::StringArray& Descriptors() const { return m_descriptors; }

    /** A script at `file` that writes "$0", its arguments and its mode, one a line, to
        `recordFolder`/argv (and its descriptors to fds); $0 is left out when `withoutName`. */
    static juce::File WriteRecorder (const juce::File& file, const juce::File& recordFolder, bool withoutName)
    {
        const auto d = "'" + recordFolder.getFullPathName() + "'";
        file.replaceWithText ("#!/bin/sh\n"
                              "ls /proc/$$/fd > " + d + "/fds.tmp\n"
                              + juce::String (withoutName ? "" : "printf '%s\\n' \"$0\" > " + d + "/argv.tmp\n")
                              + "for a in \"$@\"; do printf '%s\\n' \"$a\"; done >> " + d + "/argv.tmp\n"
                              + (withoutName ? "" : "stat -c %a \"$0\" >> " + d + "/argv.tmp\n")
                              + "mv " + d + "/fds.tmp " + d + "/fds\n"
                              "mv " + d + "/argv.tmp " + d + "/argv\n",
                              false, false, "\n");
        ::chmod (file.getFullPathName().toRawUTF8(), 0700);
        return file;
    }

private:
    TempFolder m_folder;
    juce::File m_script;
    juce::StringArray m_descriptors;
};

/** The process works in `folder` while it lives, so that a command a shell ran would leave
    its file there. */
struct WorkingIn
{
    explicit WorkingIn (const juce::File& folder) { folder.setAsCurrentWorkingDirectory(); }
    ~WorkingIn() { before.setAsCurrentWorkingDirectory(); }
    const juce::File before = juce::File::getCurrentWorkingDirectory();
};

/** The desktop's own launcher with the stand-in as its opener, installed while it lives. */
struct StandInDesktop
{
    StandInDesktop() { ProgramLauncher::Install (&launcher); }
    ~StandInDesktop() { ProgramLauncher::Install (nullptr); }
    RecordingOpener opener;
    SystemProgramLauncher launcher { opener.Path() };
};
