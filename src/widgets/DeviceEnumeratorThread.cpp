/*
 * Runs the port probe on a background thread. Start stores the mode and the two texts, and run
 * picks Ping or Scan; both send their queries through SendAndWait, which returns once a
 * transaction has ended or been taken back. Rows are gathered without a lock, since Start and
 * CopyResults refuse to touch them while the thread runs; only the progress value is read during a
 * run, under m_lock. A stop request is checked between steps and inside the waits, and run closes
 * the ports however the probe ended.
 */
#include "widgets/DeviceEnumeratorThread.h"

#include "core/Clock.h"
#include "device/link/DeviceMessages.h"
#include "device/link/MidiProcessing.h"
#include "device/link/SysExTransaction.h"

namespace
{
constexpr int kLookMs = 100;

// An empty text lets every port through; otherwise a match in either name is enough. The
// comparison is case-sensitive: "Unit" does not match a port called "unit".
bool NameHolds (const MIDI_PORT_INFO& port, const juce::String& text)
{
    return text.isEmpty() || port.name.contains (text) || port.secondName.contains (text);
}
} // namespace

DeviceEnumeratorThread::DeviceEnumeratorThread (MidiProcessing* transport)
    : juce::Thread ("DeviceEnumeratorThread"), m_givenTransport (transport)
{
}

DeviceEnumeratorThread::~DeviceEnumeratorThread()
{
    StopProbe();
}

void DeviceEnumeratorThread::StopProbe()
{
    RequestStop();
    stopThread (kStopWaitMs);
}

void DeviceEnumeratorThread::RequestStop()
{
    signalThreadShouldExit();
    notify();
}

bool DeviceEnumeratorThread::Start (int mode, const juce::String& inputText, const juce::String& outputText)
{
    if (isThreadRunning())
        return false;
    m_mode = mode;
    m_inputText = inputText;
    m_outputText = outputText;
    // These fields need no lock: the old thread has ended and the new one starts only after they
    // are set.
    m_results.clear();
    SetProgress (0.0);
    startThread();
    return true;
}

bool DeviceEnumeratorThread::CopyResults (std::vector<FOUND_DEVICE>& list) const
{
    if (isThreadRunning())
        return false;
    // Appended, not assigned, so rows already in the caller's list stay.
    list.insert (list.end(), m_results.begin(), m_results.end());
    return true;
}

double DeviceEnumeratorThread::GetProgress() const
{
    // The value left from a finished scan, such as 1.0, is not reported once the thread has ended.
    if (! isThreadRunning())
        return 0.0;
    const juce::ScopedLock sl (m_lock);
    return m_progress;
}

void DeviceEnumeratorThread::SetProgress (double progress)
{
    const juce::ScopedLock sl (m_lock);
    m_progress = progress;
}

void DeviceEnumeratorThread::run()
{
    m_transport = m_givenTransport != nullptr ? m_givenTransport : MidiProcessing::GetInstance();
    if (m_transport == nullptr)
        return;
    if (m_mode == MODE_PING)
        Ping();
    else if (m_mode == MODE_SCAN)
        Scan();
    // Also reached when Ping or Scan returns early on a stop request.
    m_transport->ClosePorts();
}

void DeviceEnumeratorThread::Ping()
{
    if (! m_transport->OpenPortsByName (m_inputText, m_outputText, true))
        return;
    for (int n = 0; n < kPingCount && ! threadShouldExit(); ++n)
    {
        juce::MidiMessage query;
        BuildDeviceQuery (query);
        SysExTransaction transaction (query, kStatusTimeoutMs);
        if (SendAndWait (transaction) == TRANSACTION_COMPLETE)
        {
            juce::MidiMessage reply;
            uint8_t model = 0;
            if (transaction.GetResponse (0, reply))
                ReadQueryReplyModel (reply, model); // a ping only shows traffic on the unit
        }
        // Pauses fall only between queries: after n = 0 and n = 1, not after n = 2.
        if (n + 1 < kPingCount && ! Pause (kPingPauseMs))
            break;
    }
}

void DeviceEnumeratorThread::Scan()
{
    juce::Array<MIDI_PORT_INFO> inputs, outputs;
    m_transport->GetMidiInputPorts (inputs);
    m_transport->GetMidiOutputPorts (outputs);
    SetProgress (0.0);
    // With no inputs or no outputs this is 0, but the inner loop then never reaches the division.
    const double pairs = (double) inputs.size() * (double) outputs.size();
    int counted = 0;

    for (int i = 0; i < inputs.size(); ++i)
    {
        if (! NameHolds (inputs.getReference (i), m_inputText))
            continue;
        for (int j = 0; j < outputs.size(); ++j)
        {
            // Set before the pair is probed: with 2 inputs and 3 outputs that all match, the first
            // pair shows 1/6 and the last 6/6.
            SetProgress ((double) ++counted / pairs);
            if (threadShouldExit())
                return;
            if (! NameHolds (outputs.getReference (j), m_outputText))
                continue;
            m_transport->ClosePorts();
            const bool opened = m_transport->OpenPortsByIndex (i, j);
            // Looked at again because a stop may have been asked while the ports were opening.
            if (threadShouldExit())
                return;
            if (opened)
                ProbePair (inputs.getReference (i), i, outputs.getReference (j), j);
        }
    }
}

void DeviceEnumeratorThread::ProbePair (const MIDI_PORT_INFO& input, int i, const MIDI_PORT_INFO& output, int j)
{
    juce::MidiMessage query;
    BuildDeviceQuery (query);
    SysExTransaction status (query, kStatusTimeoutMs);
    if (SendAndWait (status) != TRANSACTION_COMPLETE)
        return;
    juce::MidiMessage reply;
    uint8_t model = 0;
    if (! status.GetResponse (0, reply) || ! ReadQueryReplyModel (reply, model))
        return;

    // The unit's byte stays with this probe: the rest of the program keeps addressing
    // its own device with its own byte (issue 21).
    juce::MidiMessage request;
    // The firmware query is addressed with the model byte from the status reply, so the status
    // query has to succeed first.
    BuildQueryFirmwareVersion (request, model);
    SysExTransaction firmware (request, kFirmwareTimeoutMs);
    DEVICE_INFO info;
    if (SendAndWait (firmware) != TRANSACTION_COMPLETE || ! ReadDeviceInfo (firmware, info))
        return;

    FOUND_DEVICE row;
    row.info = info;
    // Called while this pair's ports are still open, so an override can send its own query to the
    // same unit.
    QueryDeviceName (info.model, row.name);
    row.inputName = input.name;
    row.inputIndex = i;
    row.outputName = output.name;
    row.outputIndex = j;
    m_results.push_back (row);
}

bool DeviceEnumeratorThread::ReadDeviceInfo (const SysExTransaction& transaction, DEVICE_INFO& info) const
{
    juce::MidiMessage reply;
    return transaction.GetResponse (0, reply) && ReadFirmwareVersionReply (reply, info);
}

void DeviceEnumeratorThread::QueryDeviceName (uint8_t, juce::String& name)
{
    name = {};
}

int DeviceEnumeratorThread::SendAndWait (SysExTransaction& transaction)
{
    if (m_transport == nullptr || ! m_transport->AddTransaction (&transaction))
        return TRANSACTION_CANCELLED;
    return WaitForTransaction (transaction);
}

// The callers' transactions live on their stacks, so this must not return while the transport may
// still use one. The state is read first in each round, so a transaction that has already ended
// reports its own result even when a stop was asked.
int DeviceEnumeratorThread::WaitForTransaction (SysExTransaction& transaction)
{
    bool cancelAsked = false;
    for (;;)
    {
        if (const int state = transaction.GetStatus(); state != TRANSACTION_PENDING)
            return state;
        if (m_transport == nullptr)
            return TRANSACTION_PENDING;
        // A transport whose thread is not running never sends it: nobody will answer.
        if ((threadShouldExit() || ! m_transport->IsRunning()) && m_transport->RemoveTransaction (&transaction))
            return TRANSACTION_CANCELLED;
        if (threadShouldExit() && ! cancelAsked)
        {
            cancelAsked = true;
            transaction.RequestCancel (true);
            m_transport->PurgeCancelledTransactions();
            // The one in flight ends only at its time-out or when the transport's thread
            // stops; the scan closes the ports at its end anyway, so it stops them now.
            if (transaction.GetStatus() == TRANSACTION_PENDING)
                m_transport->Stop();
            // Reads the state again at once instead of waiting another kLookMs.
            continue;
        }
        transaction.WaitForCompletion (kLookMs);
    }
}

bool DeviceEnumeratorThread::Pause (int ms)
{
    const uint32_t start = Clock::Get().Now();
    while (Clock::ElapsedSince (start) < (uint32_t) ms)
    {
        if (threadShouldExit())
            return false;
        // A notify can end this wait early, so the loop works out the remainder afresh: 120 ms
        // into a 500 ms pause, 380 are left.
        wait (Clock::Get().RealWaitMs ((int) (ms - (int) Clock::ElapsedSince (start))));
    }
    return ! threadShouldExit();
}
