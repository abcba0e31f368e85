#pragma once

#include <juce_audio_basics/juce_audio_basics.h>
#include <juce_core/juce_core.h>

#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>

/** States of a transaction; GetStatus reads 0 while the transport still holds it. */
enum TRANSACTION_STATE : int32_t
{
    TRANSACTION_PENDING = 0,
    TRANSACTION_COMPLETE = 1,
    TRANSACTION_TIMED_OUT = 2,
    TRANSACTION_CANCELLED = 3
};

/** One request/reply exchange with the device: a passive record with its own locks.
    The requester creates, fills and frees it; the transport thread sends the request,
    adds replies, completes or times it out and finally marks it inactive. Both threads
    use it at once, so each group of fields has its own lock. Lock order: replies, then
    expected count, state or times; times, then state. */
class SysExTransaction
{
public:
    explicit SysExTransaction (int timeoutMs = 3000);
    SysExTransaction (const juce::MidiMessage& request, int timeoutMs);

    // Requester side
    void SetRequest (const juce::MidiMessage& message);
    juce::MidiMessage GetRequest() const;
    /** Hands the request to `use` without copying it, under the request's lock: `use`
        only reads it and calls nothing that may wait for another thread. */
    template <typename Use>
    void UseRequest (Use&& use) const
    {
        const juce::ScopedLock sl (m_requestLock);
        use (m_request);
    }
    void SetTimeout (int ms);
    int GetTimeout() const;
    void SetExpectedResponses (int n);
    int GetExpectedResponses() const;
    int GetStatus() const;
    /** Waits at most `ms` (-1: for ever) for the transport to let go of it; true when
        it did. Each ending wakes one wait. */
    bool WaitForCompletion (int ms);
    /** Ends a WaitForCompletion early, as when the requester's thread is told to exit. */
    void WakeWaiter();
    int GetNumResponses() const;
    bool GetResponse (int index, juce::MidiMessage& out) const;
    void ClearResponses();
    void RequestCancel (bool flag);
    bool IsCancelRequested() const;
    void GetRawData (juce::MemoryBlock& out, bool withRequest, bool withReplies) const;
    bool SaveToFile (const juce::File& file, bool withRequest, bool withReplies, juce::String* errorText = nullptr) const;
    void SetAppendToFile (bool flag);

    /** Belongs to the requester (bit 0: the sender keeps it; bit 1: handled; bit 2:
        alert on time-out); the transport never touches it. */
    int32_t m_ownerFlags = 0;

    // Transport side
    void SetActive (bool flag);
    bool IsActive() const;
    void SetState (int state);
    int GetState() const;
    void MarkSent();
    bool AddResponse (const juce::MidiMessage& message);
    bool CheckTimeout();
    uint32_t GetRemainingTime() const;

private:
    /** The activity flag and the wake-up, shared with whoever wakes the requester: the
        requester may free the transaction as soon as it reads it inactive, and the waker
        still holds this state while it notifies after letting go of the lock (notifying
        under the lock would wake the requester only to block on that lock). */
    struct DONE_STATE
    {
        bool active = false;
        bool signalled = false;
        std::mutex lock;
        std::condition_variable woken;
    };

    /** Marks the wait woken, `change` applied under the lock, then wakes it. */
    template <typename Change>
    void Signal (Change&& change);

    juce::MidiMessage m_request;
    juce::Array<juce::MidiMessage> m_responses;
    juce::CriticalSection m_responsesLock;

    uint32_t m_lastActivity = 0;
    // Sent is kept apart from the time stamp: the wrapping counter may read 0 at send.
    bool m_sent = false;
    int32_t m_timeoutMs = 3000;
    mutable juce::CriticalSection m_timesLock;

    bool m_appendToFile = false;
    mutable juce::CriticalSection m_appendLock;

    int32_t m_state = TRANSACTION_PENDING;
    mutable juce::CriticalSection m_stateLock;

    const std::shared_ptr<DONE_STATE> m_done = std::make_shared<DONE_STATE>();

    int32_t m_expected = 1;
    mutable juce::CriticalSection m_expectedLock;

    bool m_cancelRequested = false;
    mutable juce::CriticalSection m_cancelLock;

    mutable juce::CriticalSection m_requestLock;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SysExTransaction)
};

/** The function byte of the transaction's request (0 when it is not a device message). */
uint8_t GetSysExFunction (const SysExTransaction& transaction);
void DumpSysExMessage (const SysExTransaction& transaction, const char* text);
