#pragma once

#include "device/link/SysExTransaction.h"
#include "device/manager/DeviceTransport.h"

#include <deque>
#include <functional>
#include <vector>

/** A transport without a thread: the test decides when queued transactions are
    answered (Pump) and the ManualClock decides when an unanswered one times out.
    Like the real transport it works on one transaction at a time, in queue order. */
class ScriptedTransport final : public DeviceTransport
{
public:
    /** The replies of one request; none means the device stays silent. */
    using Responder = std::function<juce::Array<juce::MidiMessage> (const juce::MidiMessage& request)>;

    void SetResponder (Responder responder) { m_responder = std::move (responder); }

    bool AddTransaction (SysExTransaction* t) override
    {
        t->SetActive (true);
        m_queue.push_back (t);
        m_sent.push_back (t->GetRequest());
        return true;
    }

    bool RemoveTransaction (SysExTransaction* t) override
    {
        for (auto it = m_queue.begin(); it != m_queue.end(); ++it)
            if (*it == t)
            {
                m_queue.erase (it);
                t->SetState (TRANSACTION_CANCELLED);
                t->SetActive (false);
                return true;
            }
        return false;
    }

    int GetNumPendingTransactions() const override { return (int) m_queue.size(); }

    /** Answers or times out what it can, in order; stops at a silent request that has
        not yet run out of time. Returns how many transactions ended. */
    int Pump()
    {
        int ended = 0;
        while (! m_queue.empty())
        {
            SysExTransaction* t = m_queue.front();
            if (! m_inFlight)
            {
                t->MarkSent();
                m_inFlight = true;
                if (m_responder)
                    for (const auto& reply : m_responder (t->GetRequest()))
                        t->AddResponse (reply);
            }
            if (t->GetState() != TRANSACTION_COMPLETE && ! t->CheckTimeout())
                return ended;
            m_queue.pop_front();
            m_inFlight = false;
            t->SetActive (false);
            ++ended;
        }
        return ended;
    }

    /** Every request queued so far, in order. */
    const std::vector<juce::MidiMessage>& GetSent() const { return m_sent; }
    std::vector<uint8_t> GetSentFunctions() const
    {
        std::vector<uint8_t> functions;
        for (const auto& m : m_sent)
            functions.push_back (m.getRawDataSize() > 5 ? m.getRawData()[5] : 0);
        return functions;
    }
    void ClearSent() { m_sent.clear(); }

    bool ArePortsOpen() const override { return m_portsOpen; }
    bool IsCommunicationPaused() const override { return m_paused; }
    bool GetInputPortName (bool, juce::String& name) const override { name = "Test In"; return m_portsOpen; }
    bool GetOutputPortName (bool, juce::String& name) const override { name = "Test Out"; return m_portsOpen; }

    int GetMultiMsgState() const override { return m_multiMsgState; }
    double GetMultiMsgProgress() const override { return m_multiMsgProgress; }
    bool StartMultiMsg (const void* bytes, int length, uint8_t model, int) override
    {
        m_multiMsgData.replaceAll (bytes, (size_t) length);
        m_multiMsgModel = model;
        m_multiMsgState = 1;
        ++m_multiMsgRuns;
        return true;
    }

    bool m_portsOpen = true;
    bool m_paused = false;
    int m_multiMsgState = 0;
    double m_multiMsgProgress = 0.0;
    juce::MemoryBlock m_multiMsgData;
    uint8_t m_multiMsgModel = 0;
    int m_multiMsgRuns = 0;

private:
    Responder m_responder;
    std::deque<SysExTransaction*> m_queue;
    bool m_inFlight = false;
    std::vector<juce::MidiMessage> m_sent;
};
