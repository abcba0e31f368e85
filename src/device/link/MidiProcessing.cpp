#include "device/link/MidiProcessing.h"

#include "core/Clock.h"
#include "device/link/OrphanedTransactions.h"
#include "device/link/ReplyMatching.h"
#include "device/link/SysExTransaction.h"
#include "device/link/SysExUtils.h"

namespace
{
std::atomic<MidiProcessing*> g_instance { nullptr };

constexpr int kStopWaitMs = 5000;
constexpr uint32_t kPortCheckMs = 1000;
constexpr uint32_t kNever = 0x7FFFFFFF; // as far ahead as the wrapping clock can tell
} // namespace

MidiProcessing::MidiProcessing (MidiPortBackend& backend)
    : WakeableThread ("MidiProcessing"),
      m_ports (backend),
      m_multiMsg (*this, true)
{
    m_ports.SetReceiver (this);
    MidiProcessing* none = nullptr;
    g_instance.compare_exchange_strong (none, this);
}

MidiProcessing::~MidiProcessing()
{
    m_ports.SetReceiver (nullptr);
    Stop();

    // Without a running thread nobody else would end what is still queued, and its
    // requesters would wait for ever.
    EndAllTransactions();
    OrphanedTransactions::Collect();

    MidiProcessing* self = this;
    g_instance.compare_exchange_strong (self, nullptr);
}

MidiProcessing* MidiProcessing::GetInstance()
{
    return g_instance.load();
}

// ---- Ports -------------------------------------------------------------------------

void MidiProcessing::GetMidiInputPorts (juce::Array<MIDI_PORT_INFO>& ports) const { m_ports.GetInputPorts (ports); }
void MidiProcessing::GetMidiOutputPorts (juce::Array<MIDI_PORT_INFO>& ports) const { m_ports.GetOutputPorts (ports); }
bool MidiProcessing::OpenMidiInput (const juce::String& name, bool exact) { return m_ports.OpenInputByName (name, exact); }
bool MidiProcessing::OpenMidiOutput (const juce::String& name, bool exact) { return m_ports.OpenOutputByName (name, exact); }
bool MidiProcessing::OpenMidiInputByIndex (int index) { return m_ports.OpenInput (index); }
bool MidiProcessing::OpenMidiOutputByIndex (int index) { return m_ports.OpenOutput (index); }
bool MidiProcessing::OpenMidiPortByIdentifier (bool isInput, const juce::String& id) { return m_ports.OpenByIdentifier (isInput, id); }
bool MidiProcessing::CloseMidiInput() { return m_ports.CloseInput(); }
bool MidiProcessing::CloseMidiOutput() { return m_ports.CloseOutput(); }
bool MidiProcessing::GetInputPortName (bool useName, juce::String& name) const { return m_ports.GetOpenInputName (useName, name); }
bool MidiProcessing::GetOutputPortName (bool useName, juce::String& name) const { return m_ports.GetOpenOutputName (useName, name); }
bool MidiProcessing::GetPortIdentifier (bool isInput, juce::String& id) const { return m_ports.GetOpenPortIdentifier (isInput, id); }
bool MidiProcessing::CheckInputActivity() { return m_ports.CheckInputActivity(); }
bool MidiProcessing::CheckOutputActivity() { return m_ports.CheckOutputActivity(); }

bool MidiProcessing::IsInputOpen() const
{
    const juce::ScopedLock flags (m_openFlagsLock);
    return m_inputOpen;
}

bool MidiProcessing::IsOutputOpen() const
{
    const juce::ScopedLock flags (m_openFlagsLock);
    return m_outputOpen;
}

bool MidiProcessing::ArePortsOpen() const
{
    const juce::ScopedLock flags (m_openFlagsLock);
    return m_inputOpen && m_outputOpen;
}

bool MidiProcessing::OpenPortsByName (const juce::String& inputName, const juce::String& outputName, bool exact)
{
    if (! m_ports.OpenInputByName (inputName, exact))
        return false;
    if (! m_ports.OpenOutputByName (outputName, exact))
    {
        ClosePorts();
        return false;
    }
    return Start (true, true);
}

bool MidiProcessing::OpenPortsByIndex (int inputIndex, int outputIndex)
{
    if (! m_ports.OpenInput (inputIndex))
        return false;
    if (! m_ports.OpenOutput (outputIndex))
    {
        ClosePorts();
        return false;
    }
    return Start (true, true);
}

void MidiProcessing::RefreshPortLists()
{
    m_listRefresher.RefreshNow();
}

void MidiProcessing::RequestPortListRefresh()
{
    m_listRefresher.RequestRefresh();
}

void MidiProcessing::SetPortRefreshMode (bool serialPorts)
{
    bool changed = false;
    {
        const juce::ScopedLock refresh (m_refreshLock);
        changed = std::exchange (m_serialPortMode, serialPorts) != serialPorts;
    }
    if (changed)
        m_listRefresher.RequestRefresh();
}

void MidiProcessing::SetCommPortBaudRate (int baud)
{
    const juce::ScopedLock refresh (m_refreshLock);
    m_baudRate = baud;
}

// ---- Thread ------------------------------------------------------------------------

bool MidiProcessing::Start (bool useInput, bool useOutput)
{
    juce::String inputName, outputName;
    const bool inputOpen = useInput && m_ports.GetOpenInputName (true, inputName);
    const bool outputOpen = useOutput && m_ports.GetOpenOutputName (true, outputName);
    {
        const juce::ScopedLock names (m_namesLock);
        m_inputName = inputName;
        m_outputName = outputName;
    }

    if (! useInput && ! useOutput)
    {
        m_realPorts = false;
        const juce::ScopedLock flags (m_openFlagsLock);
        m_inputOpen = m_outputOpen = true;
    }
    else
    {
        if (! inputOpen && ! outputOpen)
            return false;
        m_realPorts = true;
        const juce::ScopedLock flags (m_openFlagsLock);
        m_inputOpen = inputOpen;
        m_outputOpen = outputOpen;
    }

    m_lastPortCheck = Clock::Get().Now();
    {
        // Transactions may go out from here on, whether or not the thread runs yet.
        const juce::ScopedLock queue (m_queueLock);
        m_cycleRunning = true;
        m_nextLook = Clock::Get().Now(); // the thread's first pass is about to look
    }
    startThread();
    return true;
}

void MidiProcessing::Stop()
{
    stopThread (kStopWaitMs);
    {
        const juce::ScopedLock flags (m_openFlagsLock);
        m_inputOpen = m_outputOpen = false;
    }
    m_realPorts = true;
}

bool MidiProcessing::ClosePorts()
{
    Stop();
    const bool input = m_ports.CloseInput();
    const bool output = m_ports.CloseOutput();
    return input || output;
}

void MidiProcessing::PauseCommunication (bool pause)
{
    {
        const juce::ScopedLock paused (m_pauseLock);
        m_paused = pause;
        if (pause)
            MarkAllQueuedForCancel();
    }
    Wake();
}

bool MidiProcessing::IsCommunicationPaused() const
{
    const juce::ScopedLock paused (m_pauseLock);
    return m_paused;
}

void MidiProcessing::MarkAllQueuedForCancel()
{
    const juce::ScopedLock queue (m_queueLock);
    for (auto* t : m_queue)
        if (t != nullptr)
            t->RequestCancel (true);
}

void MidiProcessing::run()
{
    while (! threadShouldExit())
    {
        SysExTransaction* settled = nullptr;
        {
            const juce::ScopedLock queue (m_queueLock);
            if (! m_sending)
                settled = SettleInFlight(); // by its time-out
        }
        Release (settled);
        SendQueued (true);
        CheckPorts();
        if (const int waitMs = ComputeWaitTime(); waitMs != 0)
            SleepUntilWoken (waitMs);
    }

    // Shutting down: nothing queued is sent, and nobody is left waiting.
    {
        const juce::ScopedLock queue (m_queueLock);
        m_cycleRunning = false;
    }
    PauseCommunication (true);
    PurgeQueue();
    EndAllTransactions();
    // What requesters that went away left with it is free to go now.
    OrphanedTransactions::Collect();
    {
        const juce::ScopedLock paused (m_pauseLock);
        m_paused = false;
    }
    WakeMultiMsg();
}

void MidiProcessing::EndAllTransactions()
{
    // One being sent is ended once it has gone out: its requester may free it at once.
    const juce::ScopedLock send (m_sendLock);
    const juce::ScopedLock queue (m_queueLock);
    while (! m_queue.empty())
    {
        auto* t = m_queue.front();
        m_queue.pop_front();
        if (t != nullptr)
            Finish (*t, TRANSACTION_CANCELLED);
    }
    if (auto* t = std::exchange (m_inFlight, nullptr))
        Finish (*t, t->GetState() == TRANSACTION_COMPLETE ? TRANSACTION_COMPLETE : TRANSACTION_CANCELLED);
}

void MidiProcessing::Finish (SysExTransaction& transaction, int state)
{
    if (transaction.GetState() != state)
        transaction.SetState (state);
    // The requester may free the transaction as soon as it is inactive: last touch.
    transaction.SetActive (false);
    // The sender waits for its transaction to end, however it ended.
    WakeMultiMsg();
}

void MidiProcessing::WakeMultiMsg()
{
    m_multiMsg.OnTransactionFinished();
}

SysExTransaction* MidiProcessing::ClaimNext()
{
    if (m_inFlight != nullptr || m_sending || ! m_cycleRunning)
        return nullptr;

    while (! m_queue.empty())
    {
        auto* t = m_queue.front();
        m_queue.pop_front();
        if (t == nullptr)
            continue;
        if (t->IsCancelRequested())
            Finish (*t, TRANSACTION_CANCELLED);
        else if (! IsOutputOpen())
            Finish (*t, TRANSACTION_TIMED_OUT); // a missing port fails it at once, not after its time-out
        else
        {
            // Taken as in flight under the queue lock, so the transport never looks idle
            // while it holds one.
            m_inFlight = t;
            m_sending = true;
            return t;
        }
    }
    return nullptr;
}

SysExTransaction* MidiProcessing::SettleInFlight()
{
    auto* t = m_inFlight;
    if (t == nullptr)
        return nullptr;
    if (t->GetExpectedResponses() == 0 && t->GetState() != TRANSACTION_COMPLETE)
        t->SetState (TRANSACTION_COMPLETE);
    if (t->GetState() != TRANSACTION_COMPLETE)
    {
        if (! t->CheckTimeout())
            return nullptr;
        DumpSysExMessage (*t, "timed out");
    }
    m_inFlight = nullptr;
    return t;
}

void MidiProcessing::Release (SysExTransaction* settled)
{
    if (settled == nullptr)
        return;
    // Outside the queue lock: the requester woken here goes straight for that lock to
    // queue its next one. It may free the transaction as soon as it is inactive: last touch.
    settled->SetActive (false);
    WakeMultiMsg();
}

void MidiProcessing::SendQueued (bool onOwnThread)
{
    // One thread sends at a time. Another one busy with it sends what follows, or leaves
    // it to this thread, which takes its turn once woken.
    juce::GenericScopedTryLock<juce::CriticalSection> tryLock (m_sendLock);
    std::unique_ptr<juce::ScopedLock> blockingLock;
    if (! tryLock.isLocked())
    {
        if (! onOwnThread)
        {
            Wake();
            return;
        }
        blockingLock = std::make_unique<juce::ScopedLock> (m_sendLock);
    }

    for (;;)
    {
        SysExTransaction* next = nullptr;
        {
            const juce::ScopedLock queue (m_queueLock);
            next = ClaimNext();
        }
        if (next == nullptr)
            return;

        next->MarkSent();
        if (m_realPorts)
            m_ports.Send (*next);

        SysExTransaction* settled = nullptr;
        {
            const juce::ScopedLock queue (m_queueLock);
            m_sending = false;
            settled = SettleInFlight();
            if (settled == nullptr)
            {
                // Its time-out may fall due before the transport's thread looks at the clock again.
                const auto due = Clock::Get().Now() + next->GetRemainingTime();
                if (! onOwnThread && (int32_t) (due - m_nextLook) < 0)
                    Wake();
                return;
            }
        }
        Release (settled);
    }
}

void MidiProcessing::OnMidiReceived (const juce::MidiMessage& message)
{
    // On the input's thread: a reply settles its transaction here and now, without a
    // hop through the transport's thread (issue 45). Nothing is sent from here: a port's
    // owner may hold its lock while it waits for this thread to stop.
    if (! m_realPorts || ! message.isSysEx())
        return;
    uint8_t model = 0;
    ParseSysExHeaderModel (message, model);

    SysExTransaction* settled = nullptr;
    bool sendNext = false;
    {
        const juce::ScopedLock queue (m_queueLock);
        auto* inFlight = m_inFlight;
        if (inFlight == nullptr)
            return;
        const bool matches = model > 15 ? MatchReplyEra3 (inFlight, message) : MatchReplyLegacy (inFlight, message);
        if (matches)
            inFlight->AddResponse (message);
        // One still being sent is settled by its sender once it has gone out.
        if (! m_sending)
            settled = SettleInFlight();
        sendNext = settled != nullptr && ! m_queue.empty();
    }
    Release (settled);
    if (sendNext)
        Wake();
}

void MidiProcessing::CheckPorts()
{
    if (! m_realPorts)
        return;
    const auto now = Clock::Get().Now();
    if (now - m_lastPortCheck <= kPortCheckMs)
        return;

    const bool inputListed = m_ports.IsOpenInputListed();
    const bool outputListed = m_ports.IsOpenOutputListed();
    {
        const juce::ScopedLock flags (m_openFlagsLock);
        m_inputOpen = inputListed;
        m_outputOpen = outputListed;
    }

    juce::String inputName, outputName;
    {
        const juce::ScopedLock names (m_namesLock);
        inputName = m_inputName;
        outputName = m_outputName;
    }
    // A port that vanished is reopened by name; it counts as open again from the next
    // check on, once its name is listed.
    bool reopened = false;
    if (inputName.isNotEmpty() && ! inputListed)
    {
        m_ports.CloseInput();
        reopened = m_ports.OpenInputByName (inputName, false) || reopened;
    }
    if (outputName.isNotEmpty() && ! outputListed)
    {
        m_ports.CloseOutput();
        reopened = m_ports.OpenOutputByName (outputName, false) || reopened;
    }
    if (reopened)
        ++m_portReopenings;
    m_lastPortCheck = now;
}

void MidiProcessing::PurgeQueue()
{
    const juce::ScopedLock queue (m_queueLock);
    for (auto i = (int) m_queue.size(); --i >= 0;)
    {
        auto* t = m_queue[(size_t) i];
        if (t != nullptr && t->IsCancelRequested())
        {
            m_queue.erase (m_queue.begin() + i);
            Finish (*t, TRANSACTION_CANCELLED);
        }
    }
}

int MidiProcessing::ComputeWaitTime()
{
    // Replies, new transactions and a pause are handled where they happen or wake the
    // thread; only times are waited for. Worked out under the queue lock, so that a
    // sender on another thread reads the time this thread will look again as it is.
    const juce::ScopedLock queue (m_queueLock);
    int dueInMs = -1;
    if (m_inFlight != nullptr)
    {
        if (m_sending)
            dueInMs = m_inFlight->GetTimeout() + 1; // its time-out runs from a send under way
        else
            dueInMs = m_inFlight->GetExpectedResponses() == 0 ? 0 : (int) m_inFlight->GetRemainingTime();
    }
    else if (! m_queue.empty())
        dueInMs = 0;

    const auto now = Clock::Get().Now();
    if (m_realPorts)
    {
        const auto sinceCheck = now - m_lastPortCheck;
        const int checkInMs = sinceCheck > kPortCheckMs ? 0 : (int) (kPortCheckMs + 1 - sinceCheck);
        dueInMs = dueInMs < 0 ? checkInMs : juce::jmin (dueInMs, checkInMs);
    }
    m_nextLook = dueInMs < 0 ? now + kNever : now + (uint32_t) dueInMs;
    return Clock::Get().RealWaitMs (dueInMs);
}

// ---- Transactions ------------------------------------------------------------------

bool MidiProcessing::AddTransaction (SysExTransaction* transaction)
{
    // An active transaction is still held by this transport; queueing it twice would
    // finish it twice, the second time after its requester freed it.
    if (transaction == nullptr || transaction->IsActive())
        return false;

    {
        // Queued under the pause lock, which a pause holds while it marks the queue: a
        // pause coming between reading the flag and queueing would miss this one.
        const juce::ScopedLock paused (m_pauseLock);
        const juce::ScopedLock queue (m_queueLock);
        if (m_paused)
            transaction->RequestCancel (true);
        transaction->SetActive (true);
        transaction->SetState (TRANSACTION_PENDING);
        m_queue.push_back (transaction);
    }
    // Sent from here when nothing is in flight: no hop through the transport's thread.
    SendQueued (false);
    return true;
}

int MidiProcessing::GetNumPendingTransactions() const
{
    const juce::ScopedLock queue (m_queueLock);
    return (int) m_queue.size();
}

bool MidiProcessing::IsIdle() const
{
    const juce::ScopedLock queue (m_queueLock);
    return m_queue.empty() && m_inFlight == nullptr;
}

void MidiProcessing::CancelTransactions (const juce::Array<SysExTransaction*>& transactions)
{
    const juce::ScopedLock queue (m_queueLock);
    for (auto* t : transactions)
        if (t != nullptr && t != m_inFlight)
            t->RequestCancel (true);
}

void MidiProcessing::PurgeCancelledTransactions()
{
    // Taken out here and now under the queue lock, so a requester may free what it
    // cancelled without waiting for the thread's next pass.
    PurgeQueue();
    Wake();
}

bool MidiProcessing::RemoveTransaction (SysExTransaction* transaction)
{
    if (transaction == nullptr || isThreadRunning())
        return false;
    {
        // Started again meanwhile, another thread may be sending it.
        const juce::ScopedLock queue (m_queueLock);
        if (m_cycleRunning)
            return false;
        m_queue.erase (std::remove (m_queue.begin(), m_queue.end(), transaction), m_queue.end());
        if (m_inFlight == transaction)
            m_inFlight = nullptr;
    }
    Finish (*transaction, TRANSACTION_CANCELLED);
    return true;
}
