#pragma once

#include "core/WakeableThread.h"
#include "device/link/SysExMessageSplitter.h"

#include <juce_audio_basics/juce_audio_basics.h>
#include <juce_events/juce_events.h>

#include <atomic>
#include <memory>
#include <vector>

class MidiProcessing;
class SysExTransaction;

enum MULTI_MSG_STATE : int32_t
{
    MULTI_MSG_IDLE = 0,
    MULTI_MSG_RUNNING = 1,
    MULTI_MSG_PAUSED = 2,
    MULTI_MSG_CANCELLED = 3,
    MULTI_MSG_ALL_SENT = 4,
    MULTI_MSG_REFUSED = 5,
    MULTI_MSG_NO_OUTPUT = 6,
    MULTI_MSG_TIMED_OUT = 7
};

/** Plays a whole dump to the device one message at a time: each message is a
    transaction on the transport, the next goes out once the previous one is answered,
    and the run stops at the first refusal, time-out or lost port. Owned by
    MidiProcessing. The slow modes step on the message thread's timer; the fast mode
    steps on a thread of its own, woken when the transport finishes a transaction, so
    an answered message is followed without waiting for the message loop. Drivers call
    the setters and Start from the message thread or their worker threads and read
    GetState; a waiting driver registers a StateListener and sleeps until it is told. */
class SysExMultiMsgTimer final : private juce::Timer
{
public:
    /** Told after every change of the state, on the thread that made it, some of the
        sender's locks held: it may only wake whoever waits, never call the sender. */
    struct StateListener
    {
        virtual ~StateListener() = default;
        virtual void MultiMsgStateChanged() = 0;
    };

    SysExMultiMsgTimer (MidiProcessing& transport, bool minimumDelay);
    ~SysExMultiMsgTimer() override;

    /** Selector: a model byte, 0xFE any model of the maker, 0xFF any message. */
    bool SetData (const void* bytes, int length, uint8_t modelSelector);
    /** nullptr clears the start message. */
    void SetStartMessage (const juce::MidiMessage* message, bool expectsReply, int startDelayMs);
    void SetReplyTimeout (int ms);
    void AddFunctionTimeout (uint8_t function, int ms);
    void ClearFunctionTimeouts();
    void SetAllowZeroDelay (bool sendWithoutReplies);
    bool SetDelay (int ms);

    bool Start (int delayMs);
    bool Pause (bool pause);
    bool Cancel();

    int GetState() const;
    void ResetState();

    /** Any thread. Once RemoveStateListener has returned the listener is not called again. */
    void AddStateListener (StateListener* listener);
    void RemoveStateListener (StateListener* listener);
    int GetErrorStatus() const;
    double GetProgress() const { return m_progress.load(); }
    int GetSentCount() const;
    int GetMessageCount() const;
    int GetDelay() const;
    bool IsRunning() const { return m_running.load(); }
    /** True when the run steps on its own thread, on each finished transaction; otherwise
        the message loop's timer steps it. */
    bool IsFastMode() const;

    /** The transport calls this after it has finished any transaction. */
    void OnTransactionFinished();

    /** One step of the run; the timer and the stepping thread call it. */
    void SendNextMessage();

private:
    /** Steps the fast mode each time it is woken; sleeps otherwise. */
    class Stepper final : public WakeableThread
    {
    public:
        explicit Stepper (SysExMultiMsgTimer& owner) : WakeableThread ("Multi-message sender"), m_owner (owner) {}
        void run() override;

    private:
        SysExMultiMsgTimer& m_owner;
    };

    void timerCallback() override { SendNextMessage(); }
    /** Wakes the stepping thread (started on first use). */
    void WakeStepper();
    void StepFastMode();

    int ComputeInterval() const;
    /** The timer steps the slow modes; the fast mode steps on each finished transaction. */
    void ArmTimer();
    void SetState (int state);
    void NotifyStateChanged();
    void EndRun (int state);
    void RetireCurrent();
    void FreeFinishedRetired();
    int FindErrorStatus (const SysExTransaction& transaction) const;

    MidiProcessing& m_transport;
    const bool m_minimumDelay;

    SysExMessageSplitter m_splitter;

    mutable juce::CriticalSection m_stateLock;
    int m_state = MULTI_MSG_IDLE;
    std::atomic<bool> m_running { false };

    // Held while the listeners are told, so that a removed one is never called.
    juce::CriticalSection m_listenerLock;
    juce::Array<StateListener*> m_listeners;

    std::atomic<double> m_progress { 0.0 };

    mutable juce::CriticalSection m_sentLock;
    int m_sent = 0;

    mutable juce::CriticalSection m_delayLock;
    int m_delay = 0;

    mutable juce::CriticalSection m_zeroDelayLock;
    bool m_sendWithoutReplies = false;

    int m_replyTimeout = 3000;
    std::vector<std::pair<uint8_t, int>> m_functionTimeouts;

    std::unique_ptr<juce::MidiMessage> m_startMessage;
    bool m_startExpectsReply = true;
    int m_startDelay = 0;
    bool m_startPending = false;

    mutable juce::CriticalSection m_errorLock;
    int m_errorStatus = 0;

    // Guards the current transaction, the splitter and the start settings; taken
    // before the state lock wherever both are needed.
    juce::CriticalSection m_currentLock;
    std::unique_ptr<SysExTransaction> m_current;
    // The last one answered, ended and let go by the transport, kept for the next message.
    std::unique_ptr<SysExTransaction> m_spare;
    // Transactions of earlier runs that the transport may still hold; freed once it
    // has let go of them.
    std::vector<std::unique_ptr<SysExTransaction>> m_retired;

    juce::CriticalSection m_stepperLock;
    std::unique_ptr<Stepper> m_stepper;
    bool m_closing = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SysExMultiMsgTimer)
};
