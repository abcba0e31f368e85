/*
 * Lets one process run per instance name: a lock file decides who runs, and a socket beside it
 * carries word of later starts. Claim either tells the holder and returns null, or returns an
 * object whose lifetime is the claim. The names tried are kept in one list for the whole process,
 * under a mutex.
 */
#include "app/SingleInstance.h"

#include "app/native/InstanceNotice.h"
#include "core/UserRuntimeFolder.h"
#include "core/UserLockFile.h"

#include <mutex>

namespace
{
std::mutex g_namesLock;
juce::StringArray g_namesUsed;

void NoteUsed (const juce::String& instanceName)
{
    const std::lock_guard<std::mutex> held (g_namesLock);
    g_namesUsed.addIfNotAlreadyThere (instanceName);
}

juce::File InRuntimeFolder (const juce::String& fileName)
{
    const auto folder = userruntime::GetFolder();
    // An empty File is handed on as it is, so no path is built on a missing folder.
    return folder == juce::File() ? juce::File() : folder.getChildFile (fileName);
}
} // namespace

SingleInstance::SingleInstance (std::unique_ptr<UserLockFile> lock) : m_lock (std::move (lock)) {}

SingleInstance::~SingleInstance()
{
    // The listener goes first: while the lock is held a later start is told, not let in.
    m_notice.reset();
    m_lock.reset();
}

juce::String SingleInstance::GetLockName (const juce::String& instanceName)
{
    // Characters that file names cannot hold are dropped: "A/B" and "AB" share one lock.
    return juce::File::createLegalFileName (instanceName) + ".lock";
}

juce::File SingleInstance::GetLockFile (const juce::String& instanceName)
{
    return InRuntimeFolder (GetLockName (instanceName));
}

juce::File SingleInstance::GetNoticeFile (const juce::String& instanceName)
{
    // A 64-bit hash is at most 16 hex digits, so the name has at most 30 characters.
    return InRuntimeFolder ("notice-" + juce::String::toHexString (instanceName.hashCode64()) + ".socket");
}

std::unique_ptr<SingleInstance> SingleInstance::Claim (const juce::String& instanceName,
                                                       std::function<void()> onLaterStart)
{
    JUCE_ASSERT_MESSAGE_THREAD
    NoteUsed (instanceName);
    const auto noticeFile = GetNoticeFile (instanceName);
    auto lock = std::make_unique<UserLockFile> (GetLockFile (instanceName));
    const auto outcome = lock->TryTake();
    if (outcome == UserLockFile::Outcome::heldElsewhere)
    {
        InstanceNotice::TellRunningInstance (noticeFile);
        return nullptr;
    }
    // The constructor is private, which std::make_unique could not reach.
    std::unique_ptr<SingleInstance> claim (new SingleInstance (std::move (lock)));
    // Only a lock really taken gets a listener; otherwise the claim stands without one and
    // onLaterStart is never called.
    if (outcome == UserLockFile::Outcome::taken)
        claim->m_notice = std::make_unique<InstanceNotice> (noticeFile, std::move (onLaterStart));
    return claim;
}

juce::StringArray SingleInstance::GetNamesUsed()
{
    const std::lock_guard<std::mutex> held (g_namesLock);
    return g_namesUsed;
}
