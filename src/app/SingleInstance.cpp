#include "app/SingleInstance.h"

#include "app/native/InstanceNotice.h"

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
} // namespace

SingleInstance::SingleInstance (std::unique_ptr<juce::InterProcessLock> lock) : m_lock (std::move (lock)) {}

SingleInstance::~SingleInstance()
{
    // The listener goes first: while the lock is held a later start is told, not let in.
    m_notice.reset();
    m_lock.reset();
}

juce::String SingleInstance::GetLockName (const juce::String& instanceName)
{
    return "juceAppLock_" + instanceName;
}

juce::File SingleInstance::GetLockFile (const juce::String& instanceName)
{
    // Where the framework's lock puts its file on this platform.
    const juce::File varTmp ("/var/tmp");
    return (varTmp.isDirectory() ? varTmp : juce::File ("/tmp")).getChildFile (GetLockName (instanceName));
}

std::unique_ptr<SingleInstance> SingleInstance::Claim (const juce::String& instanceName,
                                                       std::function<void()> onLaterStart)
{
    JUCE_ASSERT_MESSAGE_THREAD
    NoteUsed (instanceName);
    const auto pipeName = InstanceNotice::GetPipeName (instanceName);
    auto lock = std::make_unique<juce::InterProcessLock> (GetLockName (instanceName));
    if (! lock->enter (0))
    {
        InstanceNotice::TellRunningInstance (pipeName);
        return nullptr;
    }
    std::unique_ptr<SingleInstance> claim (new SingleInstance (std::move (lock)));
    claim->m_notice = std::make_unique<InstanceNotice> (pipeName, std::move (onLaterStart));
    return claim;
}

juce::StringArray SingleInstance::GetNamesUsed()
{
    const std::lock_guard<std::mutex> held (g_namesLock);
    return g_namesUsed;
}
