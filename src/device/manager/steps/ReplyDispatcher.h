#pragma once

#include "device/manager/steps/StepRecords.h"

#include <juce_audio_basics/juce_audio_basics.h>

#include <deque>

class DeviceIdentity;
class DeviceTransport;
class ParamMessageCodec;
class PolledDeviceState;
class SysExTransaction;

/** The readers of the replies a model may add to, and the catalogue's definition hook a
    test watches; the reply dispatcher calls them for each reply of their kind. The
    device manager implements it; message thread. */
class ReplyHooks
{
public:
    virtual ~ReplyHooks() = default;

    virtual bool OnParameterReply (SysExTransaction* transaction) = 0;
    virtual bool OnFirmwareVersionReply (SysExTransaction* transaction) = 0;
    virtual bool OnDeviceLimitsReply (SysExTransaction* transaction) = 0;
    virtual void SetParamDefinition (int channel, int effectId, int paramId, int action, float value, int position,
                                     const juce::String& text) = 0;
};

/** What the reply dispatcher sends through and feeds: the link and the queue of sent
    requests, the identity and the model search the identity replies fill, the polled
    state that gives a block's channel, the dumps read, the insert record, and the
    polling copy's clock that a preset change resets. */
struct REPLY_STATE
{
    DeviceTransport* transport;
    std::deque<SysExTransaction*>& queue;
    DeviceIdentity& identity;
    IDENTIFICATION_SEARCH& search;
    const PolledDeviceState& polledState;
    ParamMessageCodec& codec;
    READ_RESULTS& results;
    INSERT_RECORD& inserts;
    uint32_t& lastStatusCopyMs;
};

/** The device manager's own requests and their replies: it queues each request on the
    transport and in the reply queue, and takes the replies in send order into what the
    manager knows (the identity, the detected model, the read dumps, the insert results,
    the catalogue through the definition hook). The manager's virtual reply readers call
    these, so a model can add to them. Owned by the manager; message thread only. */
class ReplyDispatcher
{
public:
    ReplyDispatcher (ReplyHooks& hooks, const REPLY_STATE& state) : m_hooks (hooks), m_state (state) {}

    SysExTransaction* Send (const juce::MidiMessage& message, int flags, int timeoutMs);
    SysExTransaction* SendPresetDump (int bank, int preset, int flags);
    SysExTransaction* SendCabDump (int cab, int flags);
    /** Handles the oldest reply once its transaction has ended. */
    void Dispatch();
    bool ReadFirmwareVersion (SysExTransaction* transaction);
    bool ReadDeviceLimits (SysExTransaction* transaction);
    bool ReadParameterReply (SysExTransaction* transaction);

private:
    ReplyHooks& m_hooks;
    REPLY_STATE m_state;

    JUCE_DECLARE_NON_COPYABLE (ReplyDispatcher)
};
