// The blocking requests of a device job thread: each one goes straight onto the
// transport's queue (not the device manager's reply queue) and is waited for here.
#include "device/manager/DeviceManagerThread.h"

#include "core/Utf8Text.h"
#include "device/link/DeviceProtocol.h"
#include "device/link/MidiProcessing.h"
#include "device/link/SysExTransaction.h"
#include "device/link/SysExUtils.h"
#include "device/family/CabSlots.h"
#include "device/family/TextParamEncoding.h"
#include "model/catalogue/EffectManager.h"
#include "core/GeneralHelpers.h"

#include <memory>

namespace
{
constexpr int kRequestTimeoutMs = 3000;
} // namespace

int DeviceManagerThread::WaitForTransaction (SysExTransaction* transaction)
{
    if (transaction == nullptr)
        return 0;

    for (;;)
    {
        const int state = transaction->GetStatus();
        if (state == TRANSACTION_TIMED_OUT)
        {
            // Sending request after request into a closed port only piles up time-outs.
            if (m_services.midiProcessing != nullptr && ! m_services.midiProcessing->ArePortsOpen())
                signalThreadShouldExit();
            return state;
        }
        if (state == TRANSACTION_COMPLETE || state == TRANSACTION_CANCELLED)
            return state;

        // Each wake is followed by a fresh look at the status: the one signal of its end
        // may have been taken by a wait that an exit signal also ended.
        if (! threadShouldExit())
        {
            WaitUnlessExiting (*transaction);
            continue;
        }

        // Asked to exit: take the request back, or have the transport drop it. One in
        // flight ends by its reply or its time-out.
        if (m_services.midiProcessing == nullptr)
            return TRANSACTION_CANCELLED;
        if (m_services.midiProcessing->RemoveTransaction (transaction))
            return TRANSACTION_CANCELLED;
        transaction->RequestCancel (true);
        m_services.midiProcessing->PurgeCancelledTransactions();
        transaction->WaitForCompletion (-1);
    }
}

void DeviceManagerThread::WaitUnlessExiting (SysExTransaction& transaction)
{
    {
        const std::lock_guard<std::mutex> lock (m_waitLock);
        m_waitingOn = &transaction;
    }
    // Told to exit after this test, the exit signal wakes the wait.
    if (! threadShouldExit())
        transaction.WaitForCompletion (-1);
    const std::lock_guard<std::mutex> lock (m_waitLock);
    m_waitingOn = nullptr;
}

SysExTransaction* DeviceManagerThread::QueueTransaction (const juce::MidiMessage& message, int32_t flags)
{
    // A thread told to exit sends nothing new: the transport may take a request before
    // the thread can take it back, and a silent device then holds it its whole time-out.
    if (m_services.midiProcessing == nullptr || threadShouldExit())
        return nullptr;
    auto transaction = std::make_unique<SysExTransaction> (message, kRequestTimeoutMs);
    transaction->m_ownerFlags = flags;
    if (! m_services.midiProcessing->AddTransaction (transaction.get()))
        return nullptr;
    return transaction.release();
}

bool DeviceManagerThread::RequestAndWait (const juce::MidiMessage& request, juce::MidiMessage& reply)
{
    std::unique_ptr<SysExTransaction> transaction (QueueTransaction (request, 0));
    if (transaction == nullptr)
        return false;
    // The transport lets go of a transaction before its state reads final, so it may be
    // freed as soon as the wait returns.
    return WaitForTransaction (transaction.get()) == TRANSACTION_COMPLETE && transaction->GetResponse (0, reply);
}

bool DeviceManagerThread::SetParamAndWait (int effectId, int paramId, int action, float value)
{
    juce::MidiMessage request, reply;
    return m_codec.BuildParamAction (request, effectId, paramId, action, value) && RequestAndWait (request, reply);
}

bool DeviceManagerThread::SetParamValueAndWait (int effectId, int paramId, float value)
{
    return SetParamAndWait (effectId, paramId, ACTION_SET_PARAM_VALUE, value);
}

bool DeviceManagerThread::GetParamAndWait (int effectId, int paramId, int32_t& value)
{
    juce::MidiMessage request, reply;
    if (! m_codec.BuildGetParamValueEx (request, effectId, paramId) || ! RequestAndWait (request, reply))
        return false;
    int e = 0, p = 0, v = 0;
    if (m_codec.ReadParamValueExReply (&reply, e, p, v) != RESULT_OK)
        return false;
    value = v;
    return true;
}

bool DeviceManagerThread::GetParamTextAndWait (int effectId, int paramId, float& value, juce::String& text)
{
    juce::MidiMessage request, reply;
    if (! m_codec.BuildGetParamValue (request, effectId, paramId) || ! RequestAndWait (request, reply))
        return false;
    int e = 0, p = 0;
    float v = 0.0f;
    char raw[32] = {};
    if (m_codec.ReadParamValueReply (&reply, e, p, v, raw) != RESULT_OK)
        return false;
    value = v;
    text = Latin1OfField (raw, sizeof (raw));
    return true;
}

bool DeviceManagerThread::WriteTextParams (int effectId, int firstParamId, const juce::String& text, int size)
{
    bool allAnswered = true;
    int paramId = firstParamId;
    for (const int word : EncodeTextParams (text, size))
        allAnswered = SetParamAndWait (effectId, paramId++, ACTION_SET_PARAM, (float) word) && allAnswered;
    return allAnswered;
}

bool DeviceManagerThread::WriteNameParams (int effectId, int firstParamId, const juce::String& text)
{
    return WriteTextParams (effectId, firstParamId, text, kNameParamChars);
}

bool DeviceManagerThread::ChangePresetAndWait (int preset)
{
    juce::MidiMessage request, reply;
    return m_codec.BuildChangePreset (request, preset) && RequestAndWait (request, reply)
           && m_codec.ReadChangePresetReply (&reply) == RESULT_OK;
}

bool DeviceManagerThread::ReadBlockState (int blockId, BLOCK_STATE& state)
{
    for (int attempt = 0; attempt < 2 && ! threadShouldExit(); ++attempt)
    {
        juce::MidiMessage request, reply;
        if (! m_codec.BuildAction1 (request, blockId) || m_services.midiProcessing == nullptr)
            return false;
        if (! RequestAndWait (request, reply))
            continue;
        juce::MemoryBlock data;
        if (m_codec.ReadAction1Reply (&reply, data) != RESULT_OK)
            continue;
        NormalizeBlockState (static_cast<const uint8_t*> (data.getData()), (int) data.getSize(), state);
        return true;
    }
    return false;
}

bool DeviceManagerThread::SendMessagesAndWait (const juce::MemoryBlock& image)
{
    if (m_services.midiProcessing == nullptr)
        return false;
    auto& sender = m_services.midiProcessing->GetMultiMsgTimer();

    // Registered before the first look: a change that comes after it wakes the sleep.
    struct Registration
    {
        Registration (SysExMultiMsgTimer& s, SysExMultiMsgTimer::StateListener& l) : sender (s), listener (l)
        {
            sender.AddStateListener (&listener);
        }
        ~Registration() { sender.RemoveStateListener (&listener); }
        SysExMultiMsgTimer& sender;
        SysExMultiMsgTimer::StateListener& listener;
    } registration (sender, m_senderWake);

    // Another transfer may still be running; ours starts once it has ended. The sender
    // is shared: when another driver loaded it between our look and our load, the load
    // or the start is refused, and reading its state then would report that transfer
    // as ours, so we wait for idle again.
    for (;;)
    {
        if (threadShouldExit())
            return false;
        const int state = sender.GetState();
        if (state == MULTI_MSG_RUNNING || state == MULTI_MSG_PAUSED)
        {
            WaitForSenderChange();
            continue;
        }
        if (sender.SetData (image.getData(), (int) image.getSize(), m_deviceInfo.model) && sender.Start (1))
            break;
        const int after = sender.GetState();
        if (after != MULTI_MSG_RUNNING && after != MULTI_MSG_PAUSED)
            return false; // refused for the image itself
    }

    while (! threadShouldExit())
    {
        const int state = sender.GetState();
        if (state == MULTI_MSG_ALL_SENT)
            return true;
        if (state == MULTI_MSG_CANCELLED || state == MULTI_MSG_REFUSED || state == MULTI_MSG_NO_OUTPUT
            || state == MULTI_MSG_TIMED_OUT)
            return false;
        WaitForSenderChange();
    }
    return false;
}

void DeviceManagerThread::WaitForSenderChange()
{
    ++m_senderWaits;
    // Every end of a run is a change of state: its time-out, a cancel and a refusal all
    // wake this; the exit signal does too.
    SleepUntilWoken (-1);
}

// ---- Requests the scene, preset and copy jobs share -------------------------------------

bool DeviceManagerThread::RequestAccepted (const juce::MidiMessage& request, PARAM_MESSAGE* reply)
{
    juce::MidiMessage m;
    if (! RequestAndWait (request, m))
        return false;
    auto decoded = std::make_unique<PARAM_MESSAGE>();
    if (! m_codec.ReadParamMessage (&m, decoded.get()) || decoded->result != RESULT_OK)
        return false;
    if (reply != nullptr)
        *reply = *decoded;
    return true;
}

bool DeviceManagerThread::SetSceneNameAndWait (int scene, const juce::String& name)
{
    juce::MidiMessage request, reply;
    return m_codec.BuildSetSceneName (request, scene, name) && RequestAndWait (request, reply);
}

bool DeviceManagerThread::StorePresetAndWait (int preset)
{
    juce::MidiMessage request;
    return m_services.midiProcessing != nullptr && m_codec.BuildStorePreset (request, preset) && RequestAccepted (request);
}

bool DeviceManagerThread::SetBlockChannelAndWait (int blockId, int channel)
{
    juce::MidiMessage request;
    return m_services.midiProcessing != nullptr && m_codec.BuildSetBlockChannel (request, blockId, channel) && RequestAccepted (request);
}

bool DeviceManagerThread::GetBlockChannelAndWait (int blockId, int& channel)
{
    juce::MidiMessage request;
    auto reply = std::make_unique<PARAM_MESSAGE>();
    if (m_services.midiProcessing == nullptr || ! m_codec.BuildGetBlockChannel (request, blockId) || ! RequestAccepted (request, reply.get()))
        return false;
    channel = reply->value;
    return true;
}
