/*
 * Sends the messages of a split byte stream through the transport, holding each back until the
 * transaction before it has finished. Start sets up a run, and SendNextMessage is its single step:
 * it judges the transaction in flight, hands over the next message or ends the run with a state
 * that tells why. Steps come from the timer, or in the fast mode from a stepper thread that
 * OnTransactionFinished wakes. m_currentLock covers the splitter and the transaction; the locks
 * for state, delay, counts and errors are taken inside it or alone, never before it.
 */
#include "device/link/SysExMultiMsgTimer.h"

#include "device/link/DeviceProtocol.h"
#include "device/link/MidiProcessing.h"
#include "device/link/SysExTransaction.h"
#include "device/link/SysExUtils.h"

namespace
{
constexpr int kMaxDelay = 1000;
constexpr int kStartMessageTimeout = 3000;
} // namespace

SysExMultiMsgTimer::SysExMultiMsgTimer (MidiProcessing& transport, bool minimumDelay)
    : m_transport (transport), m_minimumDelay (minimumDelay)
{
}

SysExMultiMsgTimer::~SysExMultiMsgTimer()
{
    stopTimer();
    std::unique_ptr<Stepper> stepper;
    {
        // m_closing keeps a late wake from making a new thread. The stepper is stopped outside the
        // lock, as stopThread can wait up to 4 seconds and a WakeStepper on another thread can
        // then return at once.
        const juce::ScopedLock lock (m_stepperLock);
        m_closing = true;
        stepper = std::move (m_stepper);
    }
    if (stepper != nullptr)
    {
        stepper->stopThread (4000); // its exit signal ends the stepper's sleep
    }
}

void SysExMultiMsgTimer::Stepper::run()
{
    while (! threadShouldExit())
    {
        SleepUntilWoken (-1);
        if (threadShouldExit())
            return;
        m_owner.StepFastMode();
    }
}

void SysExMultiMsgTimer::WakeStepper()
{
    const juce::ScopedLock lock (m_stepperLock);
    if (m_closing)
        return;
    if (m_stepper == nullptr)
    {
        m_stepper = std::make_unique<Stepper> (*this);
        m_stepper->startThread();
    }
    // A wake while it steps is kept, so the next step is never lost.
    m_stepper->Wake();
}

bool SysExMultiMsgTimer::SetData (const void* bytes, int length, uint8_t modelSelector)
{
    // Held to the end, so that Start, which takes the same lock, cannot begin a run between the
    // check and the exchange of the splitter's bytes.
    const juce::ScopedLock current (m_currentLock);
    {
        const juce::ScopedLock state (m_stateLock);
        if (m_state == MULTI_MSG_RUNNING || m_state == MULTI_MSG_PAUSED)
            return false;
    }
    if (bytes == nullptr || length < 0 || ! m_splitter.SetData (bytes, length, modelSelector))
        return false;
    const juce::ScopedLock sent (m_sentLock);
    m_sent = 0;
    return true;
}

void SysExMultiMsgTimer::SetStartMessage (const juce::MidiMessage* message, bool expectsReply, int startDelayMs)
{
    const juce::ScopedLock current (m_currentLock);
    m_startMessage = message != nullptr ? std::make_unique<juce::MidiMessage> (*message) : nullptr;
    m_startExpectsReply = expectsReply;
    m_startDelay = juce::jmax (0, startDelayMs);
}

void SysExMultiMsgTimer::SetReplyTimeout (int ms)
{
    const juce::ScopedLock current (m_currentLock);
    m_replyTimeout = ms;
}

void SysExMultiMsgTimer::AddFunctionTimeout (uint8_t function, int ms)
{
    const juce::ScopedLock current (m_currentLock);
    // The first entry for a function stands; another value takes effect only after
    // ClearFunctionTimeouts.
    for (const auto& pair : m_functionTimeouts)
        if (pair.first == function)
            return;
    m_functionTimeouts.emplace_back (function, ms);
}

void SysExMultiMsgTimer::ClearFunctionTimeouts()
{
    const juce::ScopedLock current (m_currentLock);
    m_functionTimeouts.clear();
}

void SysExMultiMsgTimer::SetAllowZeroDelay (bool sendWithoutReplies)
{
    {
        const juce::ScopedLock state (m_stateLock);
        if (m_state == MULTI_MSG_RUNNING || m_state == MULTI_MSG_PAUSED)
            return;
    }
    const juce::ScopedLock flag (m_zeroDelayLock);
    m_sendWithoutReplies = sendWithoutReplies;
}

// False also when ms is already the delay, so Start can ignore the result. During a run a new
// value re-arms at once and may move the run between timer and stepper.
bool SysExMultiMsgTimer::SetDelay (int ms)
{
    {
        const juce::ScopedLock delay (m_delayLock);
        if (ms == m_delay || ms < 0 || ms > kMaxDelay)
            return false;
        m_delay = ms;
    }
    if (IsRunning())
        ArmTimer();
    return true;
}

int SysExMultiMsgTimer::GetDelay() const
{
    const juce::ScopedLock delay (m_delayLock);
    return m_delay;
}

// Delays 0 and 1 both qualify, given m_minimumDelay and messages that wait for replies. With delay
// 0 and either condition unmet, ComputeInterval gives a 1 ms timer instead.
bool SysExMultiMsgTimer::IsFastMode() const
{
    bool withoutReplies = false;
    {
        const juce::ScopedLock flag (m_zeroDelayLock);
        withoutReplies = m_sendWithoutReplies;
    }
    return GetDelay() < 2 && m_minimumDelay && ! withoutReplies;
}

int SysExMultiMsgTimer::ComputeInterval() const
{
    return juce::jmax (1, GetDelay());
}

void SysExMultiMsgTimer::ArmTimer()
{
    // The fast mode steps when the transport has finished a transaction, and only then.
    if (IsFastMode())
    {
        stopTimer();
        WakeStepper();
    }
    else
        startTimer (ComputeInterval());
}

bool SysExMultiMsgTimer::Start (int delayMs)
{
    const juce::ScopedLock current (m_currentLock);
    {
        const juce::ScopedLock state (m_stateLock);
        if (m_state == MULTI_MSG_RUNNING || m_state == MULTI_MSG_PAUSED)
            return false;
    }

    SetDelay (delayMs);

    {
        const juce::ScopedLock sent (m_sentLock);
        m_sent = 0;
    }
    m_splitter.Rewind();
    // The transport was given a raw pointer, so a transaction left from an earlier run must live
    // on until its status shows it finished.
    RetireCurrent();
    FreeFinishedRetired();
    {
        const juce::ScopedLock error (m_errorLock);
        m_errorStatus = 0;
    }
    m_progress = 0.0;
    m_startPending = false;

    if (m_startMessage != nullptr)
    {
        m_current = std::make_unique<SysExTransaction> (*m_startMessage, kStartMessageTimeout);
        if (! m_startExpectsReply)
            m_current->SetExpectedResponses (0);
        m_transport.AddTransaction (m_current.get());
        {
            const juce::ScopedLock sent (m_sentLock);
            ++m_sent;
        }
        m_startPending = true;
    }

    SetState (MULTI_MSG_RUNNING);
    // A start delay uses the timer even in the fast mode: StepFastMode declines while the start is
    // pending, and the timer's step clears m_startPending and calls ArmTimer for the usual pace.
    if (m_startPending && m_startDelay != 0)
        startTimer (m_startDelay);
    else
        ArmTimer();
    if (IsFastMode())
        WakeStepper();
    return true;
}

// Leaves the transaction in flight alone. While paused, m_running is false and
// OnTransactionFinished wakes nothing; a reply that comes meanwhile stays with m_current for a
// later step to judge.
bool SysExMultiMsgTimer::Pause (bool pause)
{
    {
        const juce::ScopedLock state (m_stateLock);
        if (pause ? m_state != MULTI_MSG_RUNNING : m_state != MULTI_MSG_PAUSED)
            return false;
        m_state = pause ? MULTI_MSG_PAUSED : MULTI_MSG_RUNNING;
        m_running = ! pause;
    }
    NotifyStateChanged();
    if (pause)
    {
        stopTimer();
    }
    else
    {
        ArmTimer();
    }
    return true;
}

// Ends the run but not the transaction in flight, which m_current keeps for the next Start to
// retire.
bool SysExMultiMsgTimer::Cancel()
{
    {
        const juce::ScopedLock state (m_stateLock);
        if (m_state != MULTI_MSG_RUNNING && m_state != MULTI_MSG_PAUSED)
            return false;
        m_state = MULTI_MSG_CANCELLED;
        m_running = false;
    }
    NotifyStateChanged();
    stopTimer();
    return true;
}

int SysExMultiMsgTimer::GetState() const
{
    const juce::ScopedLock state (m_stateLock);
    return m_state;
}

void SysExMultiMsgTimer::SetState (int newState)
{
    {
        const juce::ScopedLock state (m_stateLock);
        m_state = newState;
        m_running = newState == MULTI_MSG_RUNNING;
    }
    NotifyStateChanged();
}

void SysExMultiMsgTimer::ResetState()
{
    {
        const juce::ScopedLock state (m_stateLock);
        if (m_state == MULTI_MSG_RUNNING || m_state == MULTI_MSG_IDLE)
            return;
        m_state = MULTI_MSG_IDLE;
    }
    NotifyStateChanged();
}

void SysExMultiMsgTimer::AddStateListener (StateListener* listener)
{
    const juce::ScopedLock lock (m_listenerLock);
    if (listener != nullptr)
        m_listeners.addIfNotAlreadyThere (listener);
}

void SysExMultiMsgTimer::RemoveStateListener (StateListener* listener)
{
    const juce::ScopedLock lock (m_listenerLock);
    m_listeners.removeFirstMatchingValue (listener);
}

// Can be reached with m_currentLock held, from Start and EndRun, so a listener must not wait for a
// thread that needs that lock.
void SysExMultiMsgTimer::NotifyStateChanged()
{
    const juce::ScopedLock lock (m_listenerLock);
    for (auto* listener : m_listeners)
        listener->MultiMsgStateChanged();
}

int SysExMultiMsgTimer::GetErrorStatus() const
{
    const juce::ScopedLock error (m_errorLock);
    return m_errorStatus;
}

int SysExMultiMsgTimer::GetSentCount() const
{
    const juce::ScopedLock sent (m_sentLock);
    return m_sent;
}

int SysExMultiMsgTimer::GetMessageCount() const
{
    const juce::ScopedLock current (m_currentLock);
    return m_splitter.GetCount();
}

// m_running mirrors the running state as an atomic, so neither m_stateLock nor m_currentLock is
// taken. The latter could deadlock: a step holds it while it calls the transport.
void SysExMultiMsgTimer::OnTransactionFinished()
{
    // Called on the transport's threads, some holding its locks: only wake, never send here.
    if (m_running.load() && IsFastMode())
        WakeStepper();
}

void SysExMultiMsgTimer::StepFastMode()
{
    const juce::ScopedLock current (m_currentLock);
    if (IsFastMode() && ! (m_startPending && m_startDelay != 0))
        SendNextMessage();
}

void SysExMultiMsgTimer::RetireCurrent()
{
    if (m_current != nullptr)
        m_retired.push_back (std::move (m_current));
}

void SysExMultiMsgTimer::FreeFinishedRetired()
{
    m_retired.erase (std::remove_if (m_retired.begin(), m_retired.end(),
                                     [] (const std::unique_ptr<SysExTransaction>& t) { return t->GetStatus() != 0; }),
                     m_retired.end());
}

// Looks for a status reply that names the request's own function at byte 6 and a status other than
// kStatusAccepted at byte 7; replies under 8 bytes are passed over. The first refusal wins, and 0
// means none was found.
int SysExMultiMsgTimer::FindErrorStatus (const SysExTransaction& transaction) const
{
    const auto function = GetSysExFunction (transaction);
    for (int i = 0; i < transaction.GetNumResponses(); ++i)
    {
        juce::MidiMessage reply;
        if (! transaction.GetResponse (i, reply) || reply.getRawDataSize() < 8)
            continue;
        const auto* bytes = reply.getRawData();
        if (bytes[5] == FUNC_STATUS_REPLY && bytes[6] == function && bytes[7] != kStatusAccepted)
            return bytes[7];
    }
    return 0;
}

// The timer stops before the listeners are told: one that calls Start at once would otherwise have
// its new timer stopped.
void SysExMultiMsgTimer::EndRun (int state)
{
    stopTimer();
    SetState (state);
}

// While the current transaction has status 0 a step sends nothing, so the timer may be faster than
// the replies: with a 20 ms timer and a reply after 50 ms, the steps at 20 and 40 ms pass and the
// one at 60 sends.
void SysExMultiMsgTimer::SendNextMessage()
{
    const juce::ScopedLock current (m_currentLock);
    if (GetState() != MULTI_MSG_RUNNING)
        return;

    FreeFinishedRetired();

    int currentStatus = 0;
    if (m_current != nullptr)
    {
        currentStatus = m_current->GetStatus();
        if (currentStatus == 1)
        {
            // A refused transaction stays in m_current, which blocks the sending below and leads
            // to MULTI_MSG_REFUSED. An accepted one moves to m_spare, leaving m_current null as
            // the sign that the next message is due.
            if (const int error = FindErrorStatus (*m_current); error != 0)
            {
                const juce::ScopedLock lock (m_errorLock);
                m_errorStatus = error;
            }
            else
            {
                m_spare = std::move (m_current);
            }
        }
    }

    bool noMoreMessages = false;
    bool dueWithoutOutput = false;
    if (m_current == nullptr)
    {
        if (m_startPending)
        {
            m_startPending = false;
            if (m_startDelay != 0)
                ArmTimer();
        }

        if (m_transport.IsOutputOpen())
        {
            const uint8_t* message = nullptr;
            int size = 0;
            if (m_splitter.GetNextMessage (message, size))
            {
                // The finished one is used again: a fresh one per message costs more than its sending.
                auto t = m_spare != nullptr ? std::move (m_spare) : std::make_unique<SysExTransaction>();
                // A reused object still holds the replies, timeout and expected count of its last
                // message, so each is set again; a function's own timeout would otherwise carry
                // over.
                t->ClearResponses();
                t->RequestCancel (false);
                t->SetRequest (MakeSysExMessage (message, (size_t) size));
                t->SetTimeout (m_replyTimeout);
                t->SetExpectedResponses (1);
                if (size > 5)
                    for (const auto& pair : m_functionTimeouts)
                        if (pair.first == message[5])
                        {
                            t->SetTimeout (pair.second);
                            break;
                        }
                bool withoutReplies = false;
                {
                    const juce::ScopedLock flag (m_zeroDelayLock);
                    withoutReplies = m_sendWithoutReplies;
                }
                if (withoutReplies)
                    t->SetExpectedResponses (0);
                m_current = std::move (t);
                currentStatus = 0;
                m_transport.AddTransaction (m_current.get());
                const juce::ScopedLock sent (m_sentLock);
                ++m_sent;
            }
            else
            {
                noMoreMessages = true;
            }
        }
        else
        {
            dueWithoutOutput = true;
        }
    }

    const int length = m_splitter.GetLength();
    m_progress = length > 0 ? (double) m_splitter.GetPosition() / (double) length : 0.0;

    // Sending fills m_current, so the run ends only in a step after the last transaction has
    // finished: two messages take at least three steps. This is tested before the missing output,
    // so an output closed after the last message still gives MULTI_MSG_ALL_SENT. Empty data ends
    // here too, as position and length are both 0.
    if (m_current == nullptr && (noMoreMessages || m_splitter.GetPosition() >= length))
    {
        m_progress = 0.999;
        EndRun (MULTI_MSG_ALL_SENT);
    }
    else if (GetErrorStatus() != 0)
        EndRun (MULTI_MSG_REFUSED);
    else if (currentStatus == 2)
        EndRun (MULTI_MSG_TIMED_OUT);
    else if (currentStatus == 3)
        EndRun (MULTI_MSG_CANCELLED);
    else if (dueWithoutOutput)
        EndRun (MULTI_MSG_NO_OUTPUT);
}
