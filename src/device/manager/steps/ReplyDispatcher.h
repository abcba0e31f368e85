#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

class Era3DeviceManager;
class SysExTransaction;

/** The device manager's own requests and their replies: it queues each request on the
    transport and in the manager's reply queue, and takes the replies in send order into
    what the manager knows (the identity, the detected model, the read dumps, the insert
    results, the catalogue through the manager's definition hook). The manager's virtual
    reply readers call these, so a model can add to them. Owned by the manager; message
    thread only. */
class ReplyDispatcher
{
public:
    explicit ReplyDispatcher (Era3DeviceManager& manager) : m_dm (manager) {}

    SysExTransaction* Send (const juce::MidiMessage& message, int flags, int timeoutMs);
    SysExTransaction* SendPresetDump (int bank, int preset, int flags);
    SysExTransaction* SendCabDump (int cab, int flags);
    /** Handles the oldest reply once its transaction has ended. */
    void Dispatch();
    bool ReadFirmwareVersion (SysExTransaction* transaction);
    bool ReadDeviceLimits (SysExTransaction* transaction);
    bool ReadParameterReply (SysExTransaction* transaction);

private:
    Era3DeviceManager& m_dm;

    JUCE_DECLARE_NON_COPYABLE (ReplyDispatcher)
};
