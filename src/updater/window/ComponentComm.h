#pragma once

#include "device/family/DeviceRecords.h"
#include "device/link/SysExTransaction.h"

#include <juce_audio_basics/juce_audio_basics.h>

#include <deque>
#include <functional>

class MidiProcessing;

/** The updater window's own requests to the device: each message goes out as a
    transaction on the transport and waits in a first-in first-out list, and
    ProcessReplies hands the finished ones to the hooks strictly in the order they were
    sent. The window derives from it. Message thread only; the transport completes the
    transactions on its own threads. */
class ComponentComm
{
public:
    /** Owner flags of a transaction sent through the layer. */
    enum OWNER_FLAGS : int32_t
    {
        OWNER_KEEPS = 1,       // the sender frees it, never the layer
        OWNER_HANDLED = 2,     // set once ProcessReplies took it off the list
        OWNER_TIMEOUT_ALERT = 4
    };

    /** Shows a text later, outside the tick that found it. */
    using AlertPoster = std::function<void (const juce::String& text)>;

    /** The transport is not owned and may be null: then nothing is sent. */
    explicit ComponentComm (MidiProcessing* transport);
    virtual ~ComponentComm();

    /** Queues the message as a transaction of 3000 ms; null without a transport. The
        layer owns it unless the owner flags keep it for the sender. */
    SysExTransaction* SendMessage (const juce::MidiMessage& message, int32_t ownerFlags);
    void QueryFirmwareVersion (uint8_t model);
    void QueryDeviceCaps (uint8_t model);

    /** Hands every finished transaction at the front of the list to its hook. */
    virtual void ProcessReplies();

    bool HandleFirmwareVersionReply (const SysExTransaction& finished);
    bool HandleDeviceCapsReply (const SysExTransaction& finished);

    /** Where the alert of a timed-out transaction with OWNER_TIMEOUT_ALERT goes. */
    void SetAlertPoster (AlertPoster poster) { m_alertPoster = std::move (poster); }

    /** "ComponentComm: Message timed out for opCode: 47. Recvd 0, expected 1". */
    static juce::String MakeTimeoutText (uint8_t function, int received, int expected);

    int GetNumPending() const { return (int) m_pending.size(); }

protected:
    // Called only from ProcessReplies; the records live for the call only.
    virtual void OnFirmwareVersion (const DEVICE_INFO* info, const bool* ok);
    virtual void OnDeviceCaps (const DEVICE_CAPS* caps, const bool* ok);
    virtual void OnOtherReply (const SysExTransaction& finished);

private:
    static void Release (SysExTransaction* transaction);

    MidiProcessing* const m_transport;
    std::deque<SysExTransaction*> m_pending;
    AlertPoster m_alertPoster;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ComponentComm)
};
