#pragma once

#include <juce_core/juce_core.h>

#include <cstdint>

class SysExTransaction;

/** What the device manager needs of the SysEx transport: its queue, its port state
    and its multi-message sender. The application hands it the adapter over
    MidiProcessing; tests hand it a scripted one. Message thread. */
class DeviceTransport
{
public:
    virtual ~DeviceTransport() = default;

    /** Queues the transaction; the caller keeps ownership. */
    virtual bool AddTransaction (SysExTransaction* transaction) = 0;
    /** Takes a queued transaction back as cancelled; refused while the thread runs. */
    virtual bool RemoveTransaction (SysExTransaction* transaction) = 0;
    virtual int GetNumPendingTransactions() const = 0;

    virtual bool ArePortsOpen() const = 0;
    virtual bool IsCommunicationPaused() const = 0;
    virtual bool GetInputPortName (bool useName, juce::String& name) const = 0;
    virtual bool GetOutputPortName (bool useName, juce::String& name) const = 0;

    /** The multi-message sender: its state (1 running, 2 paused, 4 all sent, ...),
        its progress 0..1, and a new run of the given SysEx image. */
    virtual int GetMultiMsgState() const = 0;
    virtual double GetMultiMsgProgress() const = 0;
    virtual bool StartMultiMsg (const void* bytes, int length, uint8_t model, int delayMs) = 0;
};
