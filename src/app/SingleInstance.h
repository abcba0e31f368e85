#pragma once

#include <juce_events/juce_events.h>

#include <functional>
#include <memory>

class InstanceNotice;

/** Keeps one running editor per instance name: the running one holds the lock of the
    name and listens on its notice socket; a later start is refused and tells it. The
    shipped editor runs under the application's name; tests and tools run under names of
    their own, so that they never refuse, or notify, the user's editor. Owned by the
    application; message thread. */
class SingleInstance final
{
public:
    ~SingleInstance();

    /** The lock's file name: the one the framework's own check takes for an application
        of that name, so that editors that still use that check see this one. */
    static juce::String GetLockName (const juce::String& instanceName);
    /** The file the lock keeps, which stays after the lock is let go. */
    static juce::File GetLockFile (const juce::String& instanceName);

    /** Takes the lock of `instanceName` and listens for later starts, which call
        `onLaterStart` on the message thread. Null when another process holds the lock:
        that one has been told. */
    static std::unique_ptr<SingleInstance> Claim (const juce::String& instanceName,
                                                  std::function<void()> onLaterStart);

    /** Every instance name this process has claimed or tried to claim: how a test run
        shows that it never came near the user's editor. */
    static juce::StringArray GetNamesUsed();

private:
    explicit SingleInstance (std::unique_ptr<juce::InterProcessLock> lock);

    std::unique_ptr<juce::InterProcessLock> m_lock;
    std::unique_ptr<InstanceNotice> m_notice;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SingleInstance)
};
