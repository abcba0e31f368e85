#pragma once

#include <juce_core/juce_core.h>

#include <memory>

/** The system-wide lock that keeps one device to one application: whoever holds the
    lock named from the model and the two port names owns the device. The singleton
    container keeps the editor's holder and the firmware updater one of its own; a
    holder is used by one thread at a time (the editor's on the message thread). */
class DeviceInUseLock
{
public:
    DeviceInUseLock() = default;
    ~DeviceInUseLock();

    /** Releases a held lock, then tries once, without waiting, to take the lock of this
        device. On refusal, and when asked, tells the user in an asynchronous alert. */
    bool Acquire (int modelId, const juce::String& inputPortName, const juce::String& outputPortName,
                  bool showAlert);
    void Release();
    bool IsHeld() const { return m_lock != nullptr; }

    /** "VEXL.<model in hex>.<input>.<output>", port names trimmed and spaces as '-'. */
    static juce::String GetLockName (int modelId, const juce::String& inputPortName,
                                     const juce::String& outputPortName);

private:
    std::unique_ptr<juce::InterProcessLock> m_lock;
    juce::String m_heldName;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (DeviceInUseLock)
};
