// The device manager's own requests and the dispatch of their replies, in send order.
#include "device/manager/steps/ReplyDispatcher.h"

#include "device/manager/DeviceIdentity.h"
#include "device/manager/DeviceManagerCodes.h"
#include "device/manager/DeviceTransport.h"
#include "device/manager/PolledDeviceState.h"
#include "device/link/ParamMessageCodec.h"

#include <juce_events/juce_events.h>

#include "core/Clock.h"
#include "core/Dialogs.h"
#include "device/link/DeviceMessages.h"
#include "device/link/DeviceProtocol.h"
#include "device/link/SysExTransaction.h"
#include "device/link/SysExUtils.h"
#include "device/link/TransferMessages.h"
#include "device/family/BlockIds.h"

#include <cstring>

namespace
{
// Sends the manager's own requests and handles their replies strictly in the order of sending.
// Each send method appends its transaction to the queue and hands it to the transport; Dispatch
// then looks at the front one and, once it has ended, stores its result or passes it to a hook.
// The Read methods decode a reply into the identity, the insert results or the parameter
// definitions. Everything sent or dispatched here belongs to the message thread.
constexpr int kGlobalBlockId = 1;
constexpr int kDeviceNameParam = 1334;
constexpr int kGlobalOptionParam = 14654;
} // namespace

// The returned pointer stays owned by the queue: Dispatch deletes it after handling unless flags
// include TRANSACTION_HELD_BY_STEP. A caller without that flag must not keep the pointer. Null
// means there is no transport and nothing was queued.
SysExTransaction* ReplyDispatcher::Send (const juce::MidiMessage& message, int flags, int timeoutMs)
{
    JUCE_ASSERT_MESSAGE_THREAD
    if (m_state.transport == nullptr)
        return nullptr;
    auto* transaction = new SysExTransaction (message, timeoutMs);
    transaction->m_ownerFlags = flags;
    // Queued before the transport gets it, so the queue's order is the order of sending.
    m_state.queue.push_back (transaction);
    m_state.transport->AddTransaction (transaction);
    return transaction;
}

SysExTransaction* ReplyDispatcher::SendPresetDump (int bank, int preset, int flags)
{
    JUCE_ASSERT_MESSAGE_THREAD
    if (m_state.transport == nullptr)
        return nullptr;
    // Dump requests use a fixed time-out of 3000 ms and are built for the model currently held by
    // the identity.
    auto* transaction = new SysExTransaction (3000);
    BuildRequestPresetDump (*transaction, m_state.identity.GetModel(), bank, preset);
    transaction->m_ownerFlags = flags;
    m_state.queue.push_back (transaction);
    m_state.transport->AddTransaction (transaction);
    return transaction;
}

SysExTransaction* ReplyDispatcher::SendCabDump (int cab, int flags)
{
    JUCE_ASSERT_MESSAGE_THREAD
    if (m_state.transport == nullptr)
        return nullptr;
    auto* transaction = new SysExTransaction (3000);
    BuildRequestCabDump (*transaction, m_state.identity.GetModel(), cab);
    transaction->m_ownerFlags = flags;
    m_state.queue.push_back (transaction);
    m_state.transport->AddTransaction (transaction);
    return transaction;
}

// Handles at most one transaction per call, so a backlog of five ended requests takes five calls
// to clear.
void ReplyDispatcher::Dispatch()
{
    JUCE_ASSERT_MESSAGE_THREAD
    if (m_state.queue.empty())
        return;
    SysExTransaction* t = m_state.queue.front();
    const int status = t->GetStatus();
    if (status == TRANSACTION_PENDING)
        return; // later replies wait behind it, so replies are handled in send order

    const uint8_t function = GetSysExFunction (*t);
    const int expected = t->GetExpectedResponses();
    const int received = t->GetNumResponses();
    const int flags = t->m_ownerFlags;

    if (status == TRANSACTION_TIMED_OUT)
    {
        const auto text = juce::String::formatted ("DeviceManager: Message timed out for opCode: 0x%X. Recvd %d, expected %d.",
                                                   (unsigned) function, received, expected);
        DBG (text);
        // A time-out is shown to the user only if the sender asked for it. In either case the
        // transaction leaves the queue below, so those behind it are not held up.
        if ((flags & TRANSACTION_ALERT_ON_TIMEOUT) != 0)
            Dialogs::Get().ShowMessage (Dialogs::Icon::Warning, text, {});
    }
    else if (status == TRANSACTION_COMPLETE)
    {
        juce::MidiMessage first;
        switch (function)
        {
            case FUNC_DEVICE_QUERY:
            {
                uint8_t model = 0;
                // Only the first response is read. One that does not parse leaves the search
                // results as they were.
                if (t->GetResponse (0, first) && ReadQueryReplyModel (first, model))
                {
                    m_state.search.modelDetected = true;
                    m_state.search.detectedModel = model;
                }
                break;
            }
            case FUNC_PARAM_MESSAGE:
                // The transaction is still at the front of the queue and is used again below, so
                // the hook may read it but must not delete it or call Dispatch.
                m_hooks.OnParameterReply (t);
                break;
            case FUNC_REQUEST_PRESET:
            {
                // The parsed dump serves only as a check; what is kept is the raw data. If the
                // reply cannot be read, the stored dump stays unchanged.
                PRESET_DUMP dump;
                if (ReadPresetDump (*t, dump, true))
                {
                    m_state.results.presetDump.setSize (0);
                    t->GetRawData (m_state.results.presetDump, false, true);
                }
                break;
            }
            case FUNC_FIRMWARE_VERSION:
                m_hooks.OnFirmwareVersionReply (t);
                break;
            case FUNC_REQUEST_CAB:
            {
                CAB_DUMP dump;
                if (ReadCabDump (*t, dump))
                {
                    // Emptied first, so that nothing of an earlier cab remains in the shared
                    // buffer.
                    m_state.results.cabDump.setSize (0);
                    t->GetRawData (m_state.results.cabDump, false, true);
                }
                break;
            }
            case FUNC_DEVICE_CAPS:
                m_hooks.OnDeviceLimitsReply (t);
                break;
            default:
                break;
        }
    }

    m_state.queue.pop_front();
    // Set only after the reply has been handled. A step that sees this flag may rely on the stored
    // result, and from then on it is the step that deletes the transaction.
    t->m_ownerFlags |= TRANSACTION_DISPATCHED;
    if ((t->m_ownerFlags & TRANSACTION_HELD_BY_STEP) == 0)
        delete t;
}

bool ReplyDispatcher::ReadFirmwareVersion (SysExTransaction* transaction)
{
    juce::MidiMessage reply;
    if (transaction == nullptr || ! transaction->GetResponse (0, reply))
        return false;
    DEVICE_INFO info;
    // The reader starts from the stored version, so the fields it does not fill keep their values.
    const bool wasValid = m_state.identity.GetVersion (info);
    const bool ok = ReadFirmwareVersionReply (reply, info);
    // What the reader filled in is kept; a reply it could not read keeps the validity.
    m_state.identity.SetVersion (info, ok || wasValid);
    return ok;
}

bool ReplyDispatcher::ReadDeviceLimits (SysExTransaction* transaction)
{
    juce::MidiMessage reply;
    if (transaction == nullptr || ! transaction->GetResponse (0, reply))
        return false;
    uint8_t status[2] = {};
    DEVICE_CAPS caps;
    m_state.identity.GetLimits (caps);
    const bool ok = ReadDeviceCapsReply (reply, caps, status);
    // Unlike the version, limits that cannot be read are not kept: they go back to the defaults
    // and are marked invalid.
    m_state.identity.SetLimits (ok ? caps : DEVICE_CAPS {}, ok);
    return ok;
}

bool ReplyDispatcher::ReadParameterReply (SysExTransaction* transaction)
{
    juce::MidiMessage reply;
    if (transaction == nullptr || ! transaction->GetResponse (0, reply))
        return false;
    int32_t action = 0;
    // The record is filled only to find out whether the whole message parses. The branches below
    // decode the reply again with the reader that fits its action.
    auto record = std::make_unique<PARAM_MESSAGE>();
    if (! ParamMessageCodec::ReadParamMessageAction (reply, action) || ! m_state.codec.ReadParamMessage (&reply, record.get()))
        return false;

    int effectId = 0, paramId = 0;
    if (IsParamChangeAction (action))
    {
        float value = 0.0f;
        juce::String text;
        // These readers return 0 on success; after any other result no parameter definition is
        // changed.
        if (m_state.codec.ReadSetParamReply (&reply, effectId, paramId, value, text) == 0)
            m_hooks.SetParamDefinition (m_state.polledState.GetParamChannel (effectId), effectId, paramId, action, value, 0, text);
    }
    else if (action == ACTION_GET_PARAM_VALUE)
    {
        float value = 0.0f;
        char text[32] = {};
        if (m_state.codec.ReadParamValueReply (&reply, effectId, paramId, value, text) == 0)
        {
            // The size bounds the conversion to the 32 bytes of the field.
            const auto displayText = Latin1OfField (text, sizeof (text));
            m_hooks.SetParamDefinition (m_state.polledState.GetParamChannel (effectId), effectId, paramId, action, value, 0,
                                displayText);
            // Two parameters of the global block are also part of the device's identity, so they
            // are stored there in addition to the definition set above.
            if (effectId == kGlobalBlockId && paramId == kDeviceNameParam)
                m_state.identity.SetName (displayText);
            // The value arrives as a float, and anything other than zero counts as on.
            if (effectId == kGlobalBlockId && paramId == kGlobalOptionParam)
                m_state.identity.SetGlobalOption (value != 0.0f);
        }
    }
    else if (action == ACTION_GET_PARAM_VALUE_EX)
    {
        int value = 0;
        // This form carries an integer. It is passed both as the float value and, unconverted, as
        // the integer argument, since a float cannot hold every large integer exactly.
        if (m_state.codec.ReadParamValueExReply (&reply, effectId, paramId, value) == 0)
            m_hooks.SetParamDefinition (m_state.polledState.GetParamChannel (effectId), effectId, paramId, action, (float) value,
                                value, {});
    }
    else if (action == ACTION_CHANGE_PRESET)
    {
        // Clearing the time stamp makes the last status copy look long past, so the next one need
        // not wait out the rest of its interval after a preset change.
        m_state.lastStatusCopyMs = 0;
    }
    else if (action == ACTION_INSERT_BLOCK)
    {
        const int result = m_state.codec.ReadInsertBlockReply (&reply);
        // The first failure is kept: results 0, 5 and 7 in turn leave 5, and a later success does
        // not clear it.
        if (m_state.inserts.failure == 0)
            m_state.inserts.failure = result;
    }
    else if (action == ACTION_INSERT_BLOCK_TYPE)
    {
        // Starts negative, so a reply that reads without error but supplies no value counts as
        // unavailable. That case gets result 2, because the reader's own 0 would look like
        // success.
        int value = -1;
        m_state.inserts.typeResult = m_state.codec.ReadInsertBlockTypeReply (&reply, value);
        if (m_state.inserts.typeResult != 0)
            m_state.inserts.typeAvailable = false;
        else if (value < 0)
        {
            m_state.inserts.typeAvailable = false;
            m_state.inserts.typeResult = 2;
        }
        else
            m_state.inserts.typeAvailable = true;
    }
    // True means the message was parsed, not that something was stored: an action without a branch
    // here also ends up at this line.
    return true;
}

