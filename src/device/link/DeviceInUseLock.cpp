#include "device/link/DeviceInUseLock.h"

#include "core/Dialogs.h"
#include "core/UserRuntimeFolder.h"
#include "core/UserLockFile.h"

#include <mutex>
#include <set>

namespace
{
// Names held in this process, also those of process-local pairs, which take no file.
std::mutex g_heldNamesLock;
std::set<juce::String> g_heldNames;

juce::String CleanPortName (const juce::String& name)
{
    return name.trim().replaceCharacter (' ', '-');
}

// The lock lives in a file named after the lock; a port name holding a path separator
// (or "..") must not turn that into a path outside the lock folder.
juce::String ToLockFileName (const juce::String& lockName)
{
    return lockName.replaceCharacter ('/', '_').replaceCharacter ('\\', '_');
}

// Every port of that name is process-local. A real port that happens to share the
// emulator's name keeps the lock between processes.
bool OnlyProcessLocal (const juce::Array<MIDI_PORT_INFO>& ports, const juce::String& name)
{
    bool listed = false;
    for (const auto& p : ports)
    {
        if (p.name != name)
            continue;
        if (! p.processLocal)
            return false;
        listed = true;
    }
    return listed;
}
} // namespace

DeviceInUseLock::~DeviceInUseLock()
{
    Release();
}

juce::String DeviceInUseLock::GetLockName (int modelId, const juce::String& inputPortName,
                                           const juce::String& outputPortName)
{
    return "VEXL." + juce::String::toHexString (modelId & 0xFFFF).toUpperCase() + "."
         + CleanPortName (inputPortName) + "." + CleanPortName (outputPortName);
}

juce::File DeviceInUseLock::GetLockFile (int modelId, const juce::String& inputPortName,
                                         const juce::String& outputPortName)
{
    const auto folder = userruntime::GetFolder();
    return folder == juce::File()
             ? juce::File()
             : folder.getChildFile (ToLockFileName (GetLockName (modelId, inputPortName, outputPortName)));
}

bool DeviceInUseLock::IsProcessLocalPair (const juce::String& inputPortName,
                                          const juce::String& outputPortName) const
{
    return m_ports != nullptr && OnlyProcessLocal (m_ports->ListInputs(), inputPortName)
        && OnlyProcessLocal (m_ports->ListOutputs(), outputPortName);
}

bool DeviceInUseLock::Acquire (int modelId, const juce::String& inputPortName,
                               const juce::String& outputPortName, bool showAlert)
{
    Release();

    const auto name = GetLockName (modelId, inputPortName, outputPortName);
    const bool acrossProcesses = ! IsProcessLocalPair (inputPortName, outputPortName);
    bool entered = false;
    {
        const std::lock_guard<std::mutex> held (g_heldNamesLock);
        if (g_heldNames.count (name) == 0)
        {
            auto lock = acrossProcesses
                          ? std::make_unique<UserLockFile> (GetLockFile (modelId, inputPortName, outputPortName))
                          : nullptr;
            // Without a runtime folder of its own the user's device cannot be guarded:
            // it is used rather than reported in use by nobody.
            if (lock == nullptr || lock->TryTake() != UserLockFile::Outcome::heldElsewhere)
            {
                m_lock = std::move (lock);
                m_heldName = name;
                g_heldNames.insert (name);
                entered = true;
            }
        }
    }

    if (! entered && showAlert)
        Dialogs::Get().ShowMessage (Dialogs::Icon::Info, "Rigwright III",
                                    juce::String ("The device you selected is in use by another Korrin Audio application.\n\n")
                                        + "Please quit that application before continuing with " + "Rigwright III" + ".");
    return entered;
}

void DeviceInUseLock::Release()
{
    if (! IsHeld())
        return;

    const std::lock_guard<std::mutex> held (g_heldNamesLock);
    m_lock.reset();
    g_heldNames.erase (m_heldName);
    m_heldName.clear();
}
