#pragma once

#include <juce_events/juce_events.h>

#include <functional>
#include <memory>

class InstanceNotice;
class UserLockFile;

/** Keeps one running editor per instance name and user: the running one holds the lock
    of the name in the user's runtime folder and listens on its notice socket there; a
    later start of the same user is refused and tells it. Other users' editors neither
    see nor block it. The shipped editor runs under the application's name; tests and
    tools run under names of their own, so that they never refuse, or notify, the user's
    editor. Owned by the application; message thread. */
class SingleInstance final
{
public:
    ~SingleInstance();

    /** The lock's file name in the runtime folder. */
    static juce::String GetLockName (const juce::String& instanceName);
    /** The file the lock keeps, which stays after the lock is let go; File() when the
        user has no private runtime folder. */
    static juce::File GetLockFile (const juce::String& instanceName);
    /** The notice socket of the name, beside the lock. Its name is short and fixed in
        length: a socket path has room for about a hundred bytes only. */
    static juce::File GetNoticeFile (const juce::String& instanceName);

    /** Takes the lock of `instanceName` and listens for later starts, which call
        `onLaterStart` on the message thread. Null when another process of this user
        holds the lock: that one has been told. When the lock cannot be kept at all (no
        private runtime folder), the start goes ahead unguarded rather than never. */
    static std::unique_ptr<SingleInstance> Claim (const juce::String& instanceName,
                                                  std::function<void()> onLaterStart);

    /** Every instance name this process has claimed or tried to claim: how a test run
        shows that it never came near the user's editor. */
    static juce::StringArray GetNamesUsed();

private:
    explicit SingleInstance (std::unique_ptr<UserLockFile> lock);

    std::unique_ptr<UserLockFile> m_lock;
    std::unique_ptr<InstanceNotice> m_notice;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SingleInstance)
};
