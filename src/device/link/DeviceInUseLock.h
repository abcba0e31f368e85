#pragma once

#include "core/UserLockFile.h"
#include "device/link/MidiPortBackend.h"

#include <memory>

/** The lock that keeps one device to one application of this user: whoever holds the
    lock named from the model and the two port names, a file in the user's runtime folder,
    owns the device. Another user can neither take nor block it. A pair of ports
    that the back end lists as process-local (the emulated device) is held within this
    process only, as no other application can reach it. The singleton container keeps
    the editor's holder and the firmware updater one of its own; a holder is used by one
    thread at a time (the editor's on the message thread). */
class DeviceInUseLock
{
public:
    /** The back end, not owned, is asked in Acquire which ports are process-local;
        without one every port is taken to be shared. */
    explicit DeviceInUseLock (MidiPortBackend* ports = nullptr) : m_ports (ports) {}
    ~DeviceInUseLock();

    /** Releases a held lock, then tries once, without waiting, to take the lock of this
        device. On refusal, and when asked, tells the user in an asynchronous alert. */
    bool Acquire (int modelId, const juce::String& inputPortName, const juce::String& outputPortName,
                  bool showAlert);
    void Release();
    bool IsHeld() const { return m_heldName.isNotEmpty(); }

    /** "VEXL.<model in hex>.<input>.<output>", port names trimmed and spaces as '-'. */
    static juce::String GetLockName (int modelId, const juce::String& inputPortName,
                                     const juce::String& outputPortName);
    /** The file of that lock in the user's runtime folder; File() when there is none. */
    static juce::File GetLockFile (int modelId, const juce::String& inputPortName,
                                   const juce::String& outputPortName);

private:
    bool IsProcessLocalPair (const juce::String& inputPortName, const juce::String& outputPortName) const;

    MidiPortBackend* const m_ports;
    std::unique_ptr<UserLockFile> m_lock; // null while held in this process only
    juce::String m_heldName;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (DeviceInUseLock)
};
