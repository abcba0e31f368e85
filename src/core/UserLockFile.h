#pragma once

#include <juce_core/juce_core.h>

/** An exclusive lock on a file of this user: the file is opened without following a
    link, kept 0600, and held by flock, which belongs to this open file (a second
    holder in the same process is refused too) and goes when the process does. The
    file stays when the lock is let go. The system calls are in native/. One thread at
    a time. */
class UserLockFile final
{
public:
    enum class Outcome
    {
        taken,
        heldElsewhere, // another holder has it
        unavailable    // the file cannot be opened as this user's own: nobody holds it here
    };

    explicit UserLockFile (juce::File file) : m_file (std::move (file)) {}
    ~UserLockFile() { Release(); }

    /** Tries once, without waiting. Taking a lock already held here is `taken`. */
    Outcome TryTake();
    void Release();
    bool IsHeld() const { return m_fd >= 0; }
    const juce::File& GetFile() const { return m_file; }

private:
    const juce::File m_file;
    int m_fd = -1;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (UserLockFile)
};
