/*
 * Plays a device that answers SysEx requests, on one worker thread. Receive queues a request and
 * wakes the thread; Answer checks it, runs the handler for its function byte and puts the replies
 * in m_outbox; DeliverDue passes them to the attached inputs once they fall due. The generation,
 * raised at each Unplug, ties requests, replies and inputs to one plugged-in period, so leftovers
 * from an earlier one are dropped. Queues, inputs, state, settings, handlers and records have a
 * lock each, and m_deliveryLock must be taken before m_queueLock.
 */
#include "device/emulator/Vort3Emulator.h"

#include "core/Clock.h"
#include "device/emulator/Vort3EmulatorAnswers.h"
#include "device/link/SysExUtils.h"

#include <algorithm>

namespace
{
constexpr int kSplitFragment = 64;
} // namespace

Vort3Emulator::Vort3Emulator() : WakeableThread ("Vort3Emulator")
{
    // Done before the thread starts, so the first request already finds its handler.
    InstallVort3EmulatorAnswers (*this);
    startThread();
}

Vort3Emulator::~Vort3Emulator()
{
    // Stopped here because run uses this class's members; a handler still at work gets up to 2
    // seconds to finish.
    stopThread (2000);
}

void Vort3Emulator::SetHandler (uint8_t function, Handler handler)
{
    const std::lock_guard<std::mutex> lock (m_tableLock);
    // Held by shared pointer: a lookup copies the pointer and the call runs outside m_tableLock. A
    // handler replaced during its own call lives until that call ends. An empty handler removes
    // the entry.
    if (handler)
        m_handlers[function] = std::make_shared<const Handler> (std::move (handler));
    else
        m_handlers.erase (function);
}

void Vort3Emulator::SetParamHandler (int action, Handler handler)
{
    const std::lock_guard<std::mutex> lock (m_tableLock);
    if (handler)
        m_paramHandlers[action] = std::make_shared<const Handler> (std::move (handler));
    else
        m_paramHandlers.erase (action);
}

// Wraps the pointer so that the caller's Handler keeps the original alive without copying what it
// captured. With nothing registered the result is empty, which callers can test.
Vort3Emulator::Handler Vort3Emulator::Unshared (const SharedHandler& handler)
{
    if (handler == nullptr)
        return {};
    return [handler] (const juce::MidiMessage& request, VORT3_EMULATOR_STATE& state) { return (*handler) (request, state); };
}

Vort3Emulator::Handler Vort3Emulator::FindParamHandler (int action) const
{
    const std::lock_guard<std::mutex> lock (m_tableLock);
    const auto it = m_paramHandlers.find (action);
    return Unshared (it != m_paramHandlers.end() ? it->second : nullptr);
}

Vort3Emulator::Handler Vort3Emulator::FindHandler (uint8_t function) const
{
    const std::lock_guard<std::mutex> lock (m_tableLock);
    const auto it = m_handlers.find (function);
    return Unshared (it != m_handlers.end() ? it->second : nullptr);
}

// Works on the state passed in and takes no state lock, so a handler that Answer runs under
// m_stateLock can hand its request on to this. With no handler for the action the array is empty.
juce::Array<juce::MidiMessage> Vort3Emulator::AnswerWithParamHandler (int action, const juce::MidiMessage& request,
                                                                      VORT3_EMULATOR_STATE& state) const
{
    SharedHandler handler;
    {
        const std::lock_guard<std::mutex> lock (m_tableLock);
        if (const auto it = m_paramHandlers.find (action); it != m_paramHandlers.end())
            handler = it->second;
    }
    return handler != nullptr ? (*handler) (request, state) : juce::Array<juce::MidiMessage>();
}

void Vort3Emulator::WithState (const std::function<void (VORT3_EMULATOR_STATE&)>& change)
{
    // Held while change runs, and not recursive: change must not call WithState, GetState or
    // GetModel, which would lock it a second time. The same goes for handlers run by Answer.
    const std::lock_guard<std::mutex> lock (m_stateLock);
    change (m_state);
}

VORT3_EMULATOR_STATE Vort3Emulator::GetState() const
{
    const std::lock_guard<std::mutex> lock (m_stateLock);
    return m_state;
}

void Vort3Emulator::SetReplyDelay (int minMs, int maxMs)
{
    const std::lock_guard<std::mutex> lock (m_configLock);
    m_minDelay = juce::jmax (0, minMs);
    // A maximum below the minimum is raised to it: 50 and 20 give a fixed 50 ms.
    m_maxDelay = juce::jmax (m_minDelay, maxMs);
}

void Vort3Emulator::SetLateDelay (int ms)
{
    const std::lock_guard<std::mutex> lock (m_configLock);
    m_lateDelay = juce::jmax (0, ms);
}

void Vort3Emulator::SetRandomSeed (juce::int64 seed)
{
    const std::lock_guard<std::mutex> lock (m_configLock);
    m_random.setSeed (seed);
}

void Vort3Emulator::InjectFault (EMULATOR_FAULT fault, int count, int function)
{
    // A count of 0 would never run out, since TakeFault counts down positive numbers only. A
    // negative count is the way to ask for a lasting fault.
    if (count == 0)
        return;
    const std::lock_guard<std::mutex> lock (m_configLock);
    m_faults.push_back ({ fault, function, count });
}

void Vort3Emulator::ClearFaults()
{
    const std::lock_guard<std::mutex> lock (m_configLock);
    m_faults.clear();
    // Random corruption ends too, while the delays and the refusal status stay as set.
    m_corruptionRate = 0.0;
}

void Vort3Emulator::SetRefusalStatus (uint8_t status)
{
    const std::lock_guard<std::mutex> lock (m_configLock);
    m_refusalStatus = status;
}

void Vort3Emulator::SetCorruptionRate (double probability)
{
    const std::lock_guard<std::mutex> lock (m_configLock);
    m_corruptionRate = juce::jlimit (0.0, 1.0, probability);
}

void Vort3Emulator::Unplug()
{
    {
        const std::lock_guard<std::mutex> lock (m_queueLock);
        m_plugged = false;
        // Marks work in progress as stale as well: a reply that Answer is still making, or that
        // DeliverDue has already taken out, no longer matches.
        ++m_generation;
        m_inbox.clear();
        m_outbox.clear();
    }
    // Waits for a delivery in progress to finish. m_queueLock is released by now, because Deliver
    // takes these two in the opposite order and nesting them here could deadlock.
    const std::lock_guard<std::mutex> lock (m_deliveryLock);
    m_inputs.clear();
}

void Vort3Emulator::Plug()
{
    const std::lock_guard<std::mutex> lock (m_queueLock);
    // The inputs were cleared by Unplug and don't come back: each has to attach again with the new
    // generation.
    m_plugged = true;
}

bool Vort3Emulator::IsPlugged() const
{
    const std::lock_guard<std::mutex> lock (m_queueLock);
    return m_plugged;
}

int Vort3Emulator::GetNumReceived() const
{
    const std::lock_guard<std::mutex> lock (m_recordLock);
    return m_numReceived;
}

int Vort3Emulator::GetNumDropped() const
{
    const std::lock_guard<std::mutex> lock (m_recordLock);
    return m_dropped;
}

std::vector<juce::MidiMessage> Vort3Emulator::GetReceived() const
{
    const std::lock_guard<std::mutex> lock (m_recordLock);
    return { m_received.begin(), m_received.end() };
}

std::vector<juce::MidiMessage> Vort3Emulator::GetCorruptedRequests() const
{
    const std::lock_guard<std::mutex> lock (m_recordLock);
    return { m_corrupted.begin(), m_corrupted.end() };
}

void Vort3Emulator::ClearRecords()
{
    const std::lock_guard<std::mutex> lock (m_recordLock);
    m_received.clear();
    m_corrupted.clear();
    m_numReceived = 0;
    m_dropped = 0;
}

void Vort3Emulator::SetKeptRequests (size_t count)
{
    const std::lock_guard<std::mutex> lock (m_recordLock);
    // At least one is kept, because with a limit of 0 Keep would pop from an empty deque.
    m_keptRequests = juce::jmax ((size_t) 1, count);
    for (auto* record : { &m_received, &m_corrupted })
        while (record->size() > m_keptRequests)
            record->pop_front();
}

// Drops the oldest message when the record is full. The caller holds m_recordLock.
void Vort3Emulator::Keep (std::deque<juce::MidiMessage>& record, const juce::MidiMessage& message)
{
    if (record.size() >= m_keptRequests)
        record.pop_front();
    record.push_back (message);
}

uint8_t Vort3Emulator::GetModel() const
{
    const std::lock_guard<std::mutex> lock (m_stateLock);
    return m_state.model;
}

int Vort3Emulator::GetGeneration() const
{
    const std::lock_guard<std::mutex> lock (m_queueLock);
    return m_plugged ? m_generation : 0;
}

void Vort3Emulator::Receive (const juce::MidiMessage& message, int generation)
{
    {
        const std::lock_guard<std::mutex> lock (m_queueLock);
        // A sender from an earlier generation has lost its port: its message vanishes without
        // being counted or recorded.
        if (! m_plugged || generation != m_generation)
            return;
        m_inbox.emplace_back (message, generation);
    }
    Wake();
}

void Vort3Emulator::AttachInput (juce::MidiInputCallback* callback, int generation)
{
    const std::lock_guard<std::mutex> lock (m_deliveryLock);
    // Attaching the same callback again just updates its generation, so it still gets each reply
    // once.
    if (callback != nullptr && generation == GetGeneration())
        m_inputs[callback] = generation;
}

void Vort3Emulator::DetachInput (juce::MidiInputCallback* callback)
{
    const std::lock_guard<std::mutex> lock (m_deliveryLock);
    m_inputs.erase (callback);
}

bool Vort3Emulator::WaitUntilIdle (int ms) const
{
    // This limit runs on real time, while replies fall due by Clock.
    const auto end = juce::Time::getMillisecondCounter() + (uint32_t) ms;
    for (;;)
    {
        {
            const std::lock_guard<std::mutex> lock (m_queueLock);
            // A reply that isn't due yet doesn't count as work, so this can report idle with
            // replies still queued. The signed difference survives the counter's wrap: due
            // 0xFFFFFFF0 and now 0x10 give 32, so the reply is due.
            const bool replyDue = ! m_outbox.empty() && (int32_t) (Clock::Get().Now() - m_outbox.front().due) >= 0;
            if (m_inbox.empty() && ! m_answering && ! replyDue)
                return true;
        }
        if ((int32_t) (juce::Time::getMillisecondCounter() - end) >= 0)
            return false;
        juce::Thread::sleep (1);
    }
}

void Vort3Emulator::run()
{
    while (! threadShouldExit())
    {
        std::vector<std::pair<juce::MidiMessage, int>> requests;
        {
            const std::lock_guard<std::mutex> lock (m_queueLock);
            requests.swap (m_inbox);
            // Set in the same locked step that empties the inbox; otherwise WaitUntilIdle could
            // see an empty inbox while requests are still in hand.
            m_answering = true;
        }
        for (const auto& r : requests)
            Answer (r.first, r.second);

        DeliverDue();
        // Follows DeliverDue because a restart leaves at the very time its replies fall due, and
        // Unplug empties the outbox.
        TakeRestartSteps();
        {
            const std::lock_guard<std::mutex> lock (m_queueLock);
            // Cleared only after delivery, so WaitUntilIdle also waits for callbacks that are
            // still running.
            m_answering = false;
        }

        // Asleep until a request arrives (Receive wakes us), the next reply falls due or
        // a restart takes its next step.
        int waitMs = -1;
        {
            const std::lock_guard<std::mutex> lock (m_queueLock);
            const auto now = Clock::Get().Now();
            int untilMs = -1;
            if (! m_outbox.empty())
                untilMs = juce::jmax (0, (int) (m_outbox.front().due - now));
            if (m_restart.pending)
            {
                const int step = juce::jmax (0, (int) ((m_restart.away ? m_restart.backAt : m_restart.leaveAt) - now));
                // The nearer event wins: a reply in 40 ms and a restart step in 15 give 15.
                untilMs = untilMs < 0 ? step : juce::jmin (untilMs, step);
            }
            // A request may have come in while this round was answering; it is taken without
            // sleeping.
            if (! m_inbox.empty())
                waitMs = 0;
            else if (untilMs >= 0)
                waitMs = Clock::Get().RealWaitMs (untilMs);
        }
        if (waitMs != 0)
            SleepUntilWoken (waitMs);
    }
}

bool Vort3Emulator::IsChecksumValid (const juce::MidiMessage& message)
{
    const int n = message.getRawDataSize();
    // The checksum sits just before the end byte: in a 10-byte message it is byte 8, computed from
    // the first 8 bytes.
    return n >= 2 && ComputeSysExChecksum (message.getRawData(), n - 2) == message.getRawData()[n - 2];
}

juce::MidiMessage Vort3Emulator::WithBadChecksum (const juce::MidiMessage& message)
{
    juce::MemoryBlock bytes (message.getRawData(), (size_t) message.getRawDataSize());
    // Flipping the lowest bit always makes the checksum differ and keeps a 7-bit value within 7
    // bits: 0x40 becomes 0x41.
    if (bytes.getSize() >= 2)
        bytes[bytes.getSize() - 2] = (char) ((uint8_t) bytes[bytes.getSize() - 2] ^ 0x01);
    return juce::MidiMessage (bytes.getData(), (int) bytes.getSize());
}

// Uses the first fault, in order of injection, that fits the function; a negative function fits
// them all. One request takes one fault at most, and the others wait for later requests. The
// caller holds m_configLock.
bool Vort3Emulator::TakeFault (int function, EMULATOR_FAULT& fault)
{
    for (auto it = m_faults.begin(); it != m_faults.end(); ++it)
    {
        if (it->function >= 0 && it->function != function)
            continue;
        fault = it->fault;
        if (it->remaining > 0 && --it->remaining == 0)
            m_faults.erase (it);
        return true;
    }
    return false;
}

void Vort3Emulator::Answer (const juce::MidiMessage& request, int generation)
{
    const auto* bytes = request.getRawData();
    const int n = request.getRawDataSize();

    // The device ignores what is not one of its own well-formed messages.
    uint8_t model = 0;
    // The size is tested before bytes[n - 1] is read, so the order of these conditions matters.
    const bool framed = ParseSysExHeaderModel (request, model) && n >= kSysExMinMessageSize && bytes[n - 1] == kSysExEnd;
    const uint8_t ownModel = GetModel();
    const bool forUs = framed && (model == kAnyDeviceModel || model == ownModel);
    {
        const std::lock_guard<std::mutex> lock (m_recordLock);
        // Counted and kept before the checks, so GetReceived shows dropped requests too.
        ++m_numReceived;
        Keep (m_received, request);
        if (! forUs || ! IsChecksumValid (request))
        {
            ++m_dropped;
            return;
        }
    }

    const uint8_t function = bytes[5];
    SharedHandler handler;
    {
        const std::lock_guard<std::mutex> lock (m_tableLock);
        const auto it = m_handlers.find (function);
        if (it != m_handlers.end())
            handler = it->second;
    }
    // A function without a handler gets no answer; it isn't counted as dropped and uses up no
    // fault.
    if (handler == nullptr)
        return;

    EMULATOR_FAULT fault {};
    bool faulted = false, corrupt = false;
    int delay = 0, lateDelay = 0;
    uint8_t refusal = 0;
    {
        const std::lock_guard<std::mutex> lock (m_configLock);
        faulted = TakeFault (function, fault);
        // With a rate of 0 no random number is drawn, so the seeded series of delays stays the
        // same as without corruption.
        corrupt = m_corruptionRate > 0.0 && m_random.nextDouble() < m_corruptionRate;
        // nextInt (n) gives 0 to n - 1, hence the + 1: with 10 and 20 the delay is 10 to 20, both
        // included.
        delay = m_minDelay + (m_maxDelay > m_minDelay ? m_random.nextInt (m_maxDelay - m_minDelay + 1) : 0);
        lateDelay = m_lateDelay;
        refusal = m_refusalStatus;
    }

    juce::Array<juce::MidiMessage> replies;
    int hold = 0, restart = 0;
    // A unit that refuses a request has not carried it out: a refused sweep does not run,
    // a refused store stores nothing.
    if (! (faulted && fault == EMULATOR_FAULT_REFUSE))
    {
        const std::lock_guard<std::mutex> lock (m_stateLock);
        // The handler has the state to itself for the whole request. It asks for a hold or a
        // restart through two fields of the state, which are read and set back to 0 here so that
        // they apply to this request alone.
        replies = (*handler) (request, m_state);
        hold = m_state.replyHoldMs;
        m_state.replyHoldMs = 0;
        restart = m_state.restartAfterReplyMs;
        m_state.restartAfterReplyMs = 0;
    }

    bool split = false;
    if (faulted)
    {
        switch (fault)
        {
            case EMULATOR_FAULT_SILENCE:
                // A unit that never answers has not finished the request either: it does not
                // restart, and its ports stay, so the sender's wait for the answer runs out.
                replies.clear();
                restart = 0;
                break;
            case EMULATOR_FAULT_BAD_CHECKSUM: corrupt = true; break;
            // Replaces the drawn delay; a hold asked for by the handler is still added.
            case EMULATOR_FAULT_LATE_REPLY: delay = lateDelay; break;
            case EMULATOR_FAULT_REFUSE:
                replies.clearQuick();
                replies.add (BuildVort3EmulatorStatusReply (ownModel, function, refusal));
                break;
            case EMULATOR_FAULT_SPLIT_REPLY: split = true; break;
        }
    }
    // Comes after the fault switch, so a refusal's status reply can be spoiled too. A silenced
    // request has nothing to spoil and isn't recorded as corrupted.
    if (corrupt && ! replies.isEmpty())
    {
        for (auto& r : replies)
        {
            // Copied, not moved in: this JUCE's move assignment leaks the old bytes.
            const auto bad = WithBadChecksum (r);
            r = bad;
        }
        const std::lock_guard<std::mutex> lock (m_recordLock);
        Keep (m_corrupted, request);
    }

    // All replies to one request share this time: a delay of 15 and a hold of 100 make them due
    // 115 ms from now.
    const uint32_t due = Clock::Get().Now() + (uint32_t) (delay + hold);
    const std::lock_guard<std::mutex> lock (m_queueLock);
    // The device was unplugged since the request came in: its replies and any restart are dropped.
    if (generation != m_generation)
        return;
    // The ports go only once these replies are out, so the sender sees its answer.
    if (restart > 0)
        m_restart = { true, false, due, due + (uint32_t) restart };
    for (const auto& r : replies)
    {
        // Kept in due order; replies due together keep the order they were made in.
        auto pos = std::upper_bound (m_outbox.begin(), m_outbox.end(), due,
                                     [] (uint32_t d, const PENDING_REPLY& p) { return (int32_t) (d - p.due) < 0; });
        // DeliverDue, run and WaitUntilIdle look from the front only, so the outbox must stay
        // sorted by due time.
        m_outbox.insert (pos, { due, r, split, generation });
    }
}

// Takes at most one step of a restart per call: with replies due at 1000 and a restart of 3000 ms,
// it unplugs at 1000 and plugs in again at 4000. The step is chosen under m_queueLock but carried
// out after its release, because Unplug and Plug take that lock themselves.
void Vort3Emulator::TakeRestartSteps()
{
    bool leave = false, back = false;
    {
        const std::lock_guard<std::mutex> lock (m_queueLock);
        const auto now = Clock::Get().Now();
        if (m_restart.pending && ! m_restart.away && (int32_t) (now - m_restart.leaveAt) >= 0)
        {
            m_restart.away = true;
            leave = true;
        }
        else if (m_restart.pending && m_restart.away && (int32_t) (now - m_restart.backAt) >= 0)
        {
            m_restart = {};
            back = true;
        }
    }
    if (leave)
        Unplug();
    if (back)
        Plug();
}

void Vort3Emulator::DeliverDue()
{
    std::vector<PENDING_REPLY> due;
    {
        const std::lock_guard<std::mutex> lock (m_queueLock);
        const auto now = Clock::Get().Now();
        auto it = m_outbox.begin();
        while (it != m_outbox.end() && (int32_t) (now - it->due) >= 0)
            ++it;
        // Moved out under the lock and delivered after it, so a callback can send its next request
        // through Receive without a deadlock.
        due.assign (std::make_move_iterator (m_outbox.begin()), std::make_move_iterator (it));
        m_outbox.erase (m_outbox.begin(), it);
    }
    for (const auto& r : due)
        Deliver (r);
}

void Vort3Emulator::Deliver (const PENDING_REPLY& reply)
{
    // Held during the callbacks, so once DetachInput returns its callback isn't called any more. A
    // callback must not attach, detach or unplug from inside this call, as that would take the
    // lock twice.
    const std::lock_guard<std::mutex> lock (m_deliveryLock);
    // Checked for each reply, since the device may have been unplugged after DeliverDue took it
    // from the outbox.
    if (reply.generation != GetGeneration())
        return;

    for (const auto& [callback, generation] : m_inputs)
    {
        if (generation != reply.generation)
            continue;
        if (reply.split)
        {
            // As a MIDI driver hands over a long SysEx: fragments first, then the whole.
            const auto* bytes = reply.message.getRawData();
            const int n = reply.message.getRawDataSize();
            // Each call passes all bytes from the start, not just the new ones: a reply of 150
            // bytes comes as 64, then 128, then whole.
            for (int offset = 0; offset + kSplitFragment < n; offset += kSplitFragment)
                callback->handlePartialSysexMessage (nullptr, bytes, offset + kSplitFragment, 0.0);
            // The loop makes no fragment for a reply this short, so half of it is passed instead:
            // 10 bytes of 20.
            if (n <= kSplitFragment)
                callback->handlePartialSysexMessage (nullptr, bytes, n / 2, 0.0);
        }
        callback->handleIncomingMidiMessage (nullptr, reply.message);
    }
}
