/*
 * Holds one request and its replies while a requesting thread and the transport thread work on
 * them at the same time. The transport marks the record active, stamps it with MarkSent, feeds it
 * through AddResponse or CheckTimeout, and lets go with SetActive (false). That last call goes
 * through Signal, which changes the shared done state and ends the requester's WaitForCompletion.
 * State and activity are separate: the state may already read complete while GetStatus still
 * reports pending, until the activity flag drops.
 */
#include "device/link/SysExTransaction.h"

#include "core/Clock.h"
#include "device/link/SysExUtils.h"

SysExTransaction::SysExTransaction (int timeoutMs) : m_timeoutMs (timeoutMs) {}

SysExTransaction::SysExTransaction (const juce::MidiMessage& request, int timeoutMs)
    : m_request (request), m_timeoutMs (timeoutMs)
{
}

void SysExTransaction::SetRequest (const juce::MidiMessage& message)
{
    const juce::ScopedLock sl (m_requestLock);
    m_request = message;
}

juce::MidiMessage SysExTransaction::GetRequest() const
{
    const juce::ScopedLock sl (m_requestLock);
    return m_request;
}

void SysExTransaction::SetTimeout (int ms)
{
    const juce::ScopedLock sl (m_timesLock);
    m_timeoutMs = ms;
}

int SysExTransaction::GetTimeout() const
{
    const juce::ScopedLock sl (m_timesLock);
    return m_timeoutMs;
}

void SysExTransaction::SetExpectedResponses (int n)
{
    const juce::ScopedLock sl (m_expectedLock);
    m_expected = n;
}

int SysExTransaction::GetExpectedResponses() const
{
    const juce::ScopedLock sl (m_expectedLock);
    return m_expected;
}

int SysExTransaction::GetStatus() const
{
    if (IsActive())
        return TRANSACTION_PENDING;
    return GetState();
}

// The wake-up is remembered, so an ending that comes before the wait makes it return at once.
// WakeWaiter sets the same flag, so true alone does not prove the transport has let go; IsActive
// or GetStatus tells the two apart.
bool SysExTransaction::WaitForCompletion (int ms)
{
    auto& done = *m_done;
    std::unique_lock<std::mutex> lock (done.lock);
    const auto signalled = [&done] { return done.signalled; };
    if (ms < 0)
        done.woken.wait (lock, signalled);
    else if (! done.woken.wait_for (lock, std::chrono::milliseconds (ms), signalled))
        return false;
    // Using up the signal here makes the next wait sleep again. Two signals that arrive before one
    // wait count as one.
    done.signalled = false;
    return true;
}

void SysExTransaction::WakeWaiter()
{
    Signal ([] (DONE_STATE&) {});
}

template <typename Change>
void SysExTransaction::Signal (Change&& change)
{
    // Held past the last touch of the transaction itself, which its requester may free
    // once the lock below is let go.
    const auto done = m_done;
    {
        const std::lock_guard<std::mutex> lock (done->lock);
        // The change and the signal share one hold of the lock, so a woken requester already sees
        // the new activity flag.
        change (*done);
        done->signalled = true;
    }
    done->woken.notify_all();
}

int SysExTransaction::GetNumResponses() const
{
    const juce::ScopedLock sl (m_responsesLock);
    return m_responses.size();
}

bool SysExTransaction::GetResponse (int index, juce::MidiMessage& out) const
{
    const juce::ScopedLock sl (m_responsesLock);
    if (! juce::isPositiveAndBelow (index, m_responses.size()))
        return false;
    out = m_responses.getReference (index);
    return true;
}

// The state stays as it is: a completed transaction goes on refusing replies until SetState moves
// it off complete.
void SysExTransaction::ClearResponses()
{
    const juce::ScopedLock sl (m_responsesLock);
    m_responses.clear();
}

void SysExTransaction::RequestCancel (bool flag)
{
    const juce::ScopedLock sl (m_cancelLock);
    m_cancelRequested = flag;
}

bool SysExTransaction::IsCancelRequested() const
{
    const juce::ScopedLock sl (m_cancelLock);
    return m_cancelRequested;
}

// Appends to whatever `out` already holds, the request first and then the replies in order of
// arrival.
void SysExTransaction::GetRawData (juce::MemoryBlock& out, bool withRequest, bool withReplies) const
{
    if (withRequest)
    {
        // Working on a copy means the request's lock is free again before the replies' lock is
        // taken.
        const auto request = GetRequest();
        out.append (request.getRawData(), (size_t) request.getRawDataSize());
    }
    if (withReplies)
    {
        const juce::ScopedLock sl (m_responsesLock);
        for (const auto& reply : m_responses)
            out.append (reply.getRawData(), (size_t) reply.getRawDataSize());
    }
}

bool SysExTransaction::SaveToFile (const juce::File& file, bool withRequest, bool withReplies, juce::String* errorText) const
{
    const auto folder = file.getParentDirectory();
    if (! folder.isDirectory())
        folder.createDirectory();

    bool append;
    {
        const juce::ScopedLock sl (m_appendLock);
        append = m_appendToFile;
    }
    // JUCE opens an existing file with the position at its end, so appending needs no seek, and a
    // fresh file needs the old one deleted first.
    if (! append)
        file.deleteFile();

    juce::FileOutputStream stream (file, 16384);
    if (! stream.openedOk())
    {
        if (errorText != nullptr)
            *errorText = stream.getStatus().getErrorMessage();
        return false;
    }

    juce::MemoryBlock bytes;
    GetRawData (bytes, withRequest, withReplies);
    stream.write (bytes.getData(), bytes.getSize());
    stream.flush();
    return true;
}

void SysExTransaction::SetAppendToFile (bool flag)
{
    const juce::ScopedLock sl (m_appendLock);
    m_appendToFile = flag;
}

void SysExTransaction::SetActive (bool flag)
{
    // The requester is woken once, when the transport lets go: before that its status
    // reads pending whatever the state.
    if (! flag)
    {
        Signal ([] (DONE_STATE& done) { done.active = false; });
        return;
    }
    const std::lock_guard<std::mutex> lock (m_done->lock);
    m_done->active = true;
}

bool SysExTransaction::IsActive() const
{
    const std::lock_guard<std::mutex> lock (m_done->lock);
    return m_done->active;
}

void SysExTransaction::SetState (int state)
{
    const juce::ScopedLock sl (m_stateLock);
    m_state = state;
}

int SysExTransaction::GetState() const
{
    const juce::ScopedLock sl (m_stateLock);
    return m_state;
}

// Starts the time-out clock. Before this call CheckTimeout returns false and GetRemainingTime
// returns 0.
void SysExTransaction::MarkSent()
{
    const juce::ScopedLock sl (m_timesLock);
    m_lastActivity = Clock::Get().Now();
    m_sent = true;
}

// Returns true just for the reply that completes the transaction. With two expected, the first
// reply returns false and restarts the clock; the second sets the state to complete and returns
// true.
bool SysExTransaction::AddResponse (const juce::MidiMessage& message)
{
    const juce::ScopedLock replies (m_responsesLock);
    if (GetState() == TRANSACTION_COMPLETE)
        return false;

    m_responses.add (message);

    if (m_responses.size() == GetExpectedResponses())
    {
        SetState (TRANSACTION_COMPLETE);
        return true;
    }

    // An intermediate reply restarts the clock, so the time-out limits the gap between messages,
    // not the whole exchange.
    const juce::ScopedLock times (m_timesLock);
    m_lastActivity = Clock::Get().Now();
    return false;
}

// Returns true on the call that moves the state to timed out, and false on later calls while it
// stays there.
bool SysExTransaction::CheckTimeout()
{
    const juce::ScopedLock times (m_timesLock);
    if (! m_sent)
        return false;

    {
        // Test and change share one hold of the state lock, so a completion set by AddResponse in
        // between cannot be overwritten.
        const juce::ScopedLock state (m_stateLock);
        if (m_state == TRANSACTION_COMPLETE || m_state == TRANSACTION_TIMED_OUT)
            return false;
        // The limit itself still counts as in time: with 3000 ms, 3000 elapsed passes and 3001
        // times out.
        if (Clock::Get().Now() - m_lastActivity <= (uint32_t) juce::jmax (0, m_timeoutMs))
            return false;
        m_state = TRANSACTION_TIMED_OUT;
    }
    return true;
}

// Zero means either that no time-out is running or that it is already overdue; CheckTimeout tells
// which.
uint32_t SysExTransaction::GetRemainingTime() const
{
    const juce::ScopedLock times (m_timesLock);
    const int state = GetState();
    if (state == TRANSACTION_COMPLETE || state == TRANSACTION_TIMED_OUT || ! m_sent)
        return 0;
    // Unsigned subtraction stays right when the counter wraps: from 0xFFFFFFF0 to 0x10 gives 32.
    const uint32_t elapsed = Clock::Get().Now() - m_lastActivity;
    const auto timeout = (uint32_t) juce::jmax (0, m_timeoutMs);
    if (elapsed > timeout)
        return 0;
    // The extra one matches the strict comparison in CheckTimeout. With a limit of 3000 and 1000
    // elapsed this gives 2001, the first moment at which the check succeeds.
    return timeout + 1 - elapsed;
}

uint8_t GetSysExFunction (const SysExTransaction& transaction)
{
    uint8_t function = 0;
    transaction.UseRequest ([&] (const juce::MidiMessage& request) { function = GetSysExFunction (request); });
    return function;
}

void DumpSysExMessage (const SysExTransaction&, const char*) {}
