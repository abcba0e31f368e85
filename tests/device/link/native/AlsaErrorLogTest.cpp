/*
 * Checks that libasound's error messages go to the JUCE logger, once for a repeated message, and
 * not to stderr. One capture replaces the current logger and the other redirects file descriptor
 * 2; both act on the whole process and undo themselves when destroyed. The handler is also shared
 * by the process, so the tests must allow for an earlier installation.
 */
#include "device/link/native/AlsaErrorLog.h"

#include "device/link/JuceMidiPortBackend.h"

#include <alsa/asoundlib.h>
#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <thread>
#include <unistd.h>
#include <vector>

namespace
{
/** Takes the log while it lives. Assertion reports still go to the logger before it,
    which turns them into failures. */
class LogCapture final : public juce::Logger
{
public:
    LogCapture() : m_previous (juce::Logger::getCurrentLogger()) { juce::Logger::setCurrentLogger (this); }
    ~LogCapture() override { juce::Logger::setCurrentLogger (m_previous); }

    int CountContaining (const juce::String& text) const
    {
        const juce::ScopedLock held (m_lock);
        int n = 0;
        for (const auto& line : m_lines)
            n += line.contains (text) ? 1 : 0;
        return n;
    }

private:
    void logMessage (const juce::String& message) override
    {
        // Passed on before the lock is taken, so the other logger never runs while this one is
        // held.
        if (message.startsWith ("JUCE Assertion failure") && m_previous != nullptr)
            m_previous->writeToLog (message);
        const juce::ScopedLock held (m_lock);
        m_lines.add (message);
    }

    juce::Logger* m_previous;
    juce::CriticalSection m_lock;
    juce::StringArray m_lines;
};

/** What the process writes to file descriptor 2 while it lives, libasound included. */
class StderrCapture
{
public:
    StderrCapture() : m_file (juce::File::createTempFile ("stderr"))
    {
        // Flushing first sends text already buffered to the real stderr, so it is not counted as
        // captured.
        std::fflush (stderr);
        m_saved = ::dup (2);
        m_target = std::fopen (m_file.getFullPathName().toRawUTF8(), "w");
        // Redirecting the descriptor and not the stream also catches code that writes to
        // descriptor 2 directly. It is skipped if the old one could not be saved, as there would
        // be no way back.
        if (m_saved >= 0 && m_target != nullptr)
            ::dup2 (::fileno (m_target), 2);
    }

    ~StderrCapture()
    {
        Finish();
        m_file.deleteFile();
    }

    // May be called more than once: the reset members make a later call, such as the destructor's,
    // just read the file again.
    juce::String Finish()
    {
        if (m_saved >= 0)
        {
            // Pending text must reach the file before descriptor 2 points back to the real stderr.
            std::fflush (stderr);
            ::dup2 (m_saved, 2);
            ::close (m_saved);
            m_saved = -1;
        }
        if (m_target != nullptr)
        {
            std::fclose (m_target);
            m_target = nullptr;
        }
        return m_file.loadFileAsString();
    }

private:
    juce::File m_file;
    int m_saved = -1;
    std::FILE* m_target = nullptr;
};

// A random suffix keeps the message new to the process, since a repeated one is logged a single
// time.
juce::String UniqueName (const char* base)
{
    return juce::String (base) + "-" + juce::String::toHexString (juce::Random::getSystemRandom().nextInt64());
}
} // namespace

TEST (AlsaErrorLog, ManyAskingAtOnceInstallTheHandlerOnce)
{
    std::atomic<int> installs { 0 };
    std::vector<std::thread> threads;
    for (int i = 0; i < 8; ++i)
        threads.emplace_back ([&installs] { installs += AlsaErrorLog::Install() ? 1 : 0; });
    for (auto& t : threads)
        t.join();
    // A backend made earlier in this process may have been first.
    EXPECT_LE (installs.load(), 1);
    EXPECT_FALSE (AlsaErrorLog::Install());
    EXPECT_TRUE (AlsaErrorLog::IsInstalled());
}

// Issue 46: without a sequencer every port refresh printed an ALSA error line on stderr.
TEST (AlsaErrorLog, AProvokedErrorReachesTheLogOnceAndNothingReachesStderr)
{
    // Constructing the backend installs the handler, so it has to exist before the first failing
    // open.
    JuceMidiPortBackend backend;
    ASSERT_TRUE (AlsaErrorLog::IsInstalled());

    LogCapture log;
    const auto name = UniqueName ("rigwright-no-such-sequencer");
    StderrCapture err;
    for (int i = 0; i < 3; ++i)
    {
        snd_seq_t* seq = nullptr;
        EXPECT_LT (snd_seq_open (&seq, name.toRawUTF8(), SND_SEQ_OPEN_DUPLEX, 0), 0);
    }
    const auto written = err.Finish();
    EXPECT_TRUE (written.isEmpty()) << written;
    EXPECT_EQ (log.CountContaining (name), 1);
    EXPECT_EQ (log.CountContaining ("ALSA lib "), 1);
}

TEST (AlsaErrorLog, PortRefreshesWriteNothingToStderr)
{
    JuceMidiPortBackend backend;
    LogCapture log;
    StderrCapture err;
    for (int i = 0; i < 3; ++i)
    {
        backend.ListInputs();
        backend.ListOutputs();
    }
    const auto written = err.Finish();
    EXPECT_TRUE (written.isEmpty()) << written;
}
