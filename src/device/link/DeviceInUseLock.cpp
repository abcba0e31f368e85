#include "device/link/DeviceInUseLock.h"

#include "core/Dialogs.h"

#include <mutex>
#include <set>

namespace
{
// On Linux the framework's lock is an fcntl lock, which belongs to the process: a
// second holder in the same process would be granted it too, and closing its file
// would silently drop the first holder's lock. Names held here are refused in-process.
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
// emulator's name keeps the system-wide lock.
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
    const bool systemWide = ! IsProcessLocalPair (inputPortName, outputPortName);
    bool entered = false;
    {
        const std::lock_guard<std::mutex> held (g_heldNamesLock);
        if (g_heldNames.count (name) == 0)
        {
            auto lock = systemWide ? std::make_unique<juce::InterProcessLock> (ToLockFileName (name)) : nullptr;
            if (lock == nullptr || lock->enter (0))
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
    if (m_lock != nullptr)
        m_lock->exit();
    m_lock.reset();
    g_heldNames.erase (m_heldName);
    m_heldName.clear();
}
