#pragma once

#include <juce_events/juce_events.h>

#include <deque>
#include <functional>
#include <memory>

/** Tells a broadcaster's listeners of every change, in the order sent, each in a
    synchronous change message of its own during which Code and Data read that change.
    Asynchronous changes are queued and told from the message loop; a synchronous one
    first tells what is still queued. Owned by the broadcaster it speaks for: when that
    goes, what is still queued goes with it. Send from the message thread; Code and Data
    may be read from any thread. Once the queue has emptied, by delivery or by being
    dropped, the owner is told (`drained`), so it can apply what waited for it. */
class OrderedChangeDelivery
{
public:
    /** Whether a new change may be folded into the last queued one instead of queued. */
    using FoldRule = std::function<bool (int32_t lastCode, int32_t lastData, int32_t code, int32_t data)>;

    explicit OrderedChangeDelivery (juce::ChangeBroadcaster& broadcaster, FoldRule foldRule = {},
                                    std::function<void()> drained = {});
    ~OrderedChangeDelivery();

    void Send (int32_t code, int32_t data, bool synchronous);
    /** Tells every queued change now. */
    void DeliverQueued();
    /** Forgets what is queued; it is never told. */
    void DropQueued();
    /** Whether a change is queued and not yet told. */
    bool HasQueued() const;

    /** The change being told (or the last one sent). */
    int32_t Code() const;
    int32_t Data() const;

private:
    /** Tells what is queued; whether anything was. */
    bool TellQueued();
    void TellDrained();

    struct CHANGE
    {
        int32_t code, data;
    };
    class Deliverer;

    juce::ChangeBroadcaster& m_broadcaster;
    FoldRule m_foldRule;
    std::function<void()> m_drained;
    mutable juce::CriticalSection m_lock; // guards the change fields and the queue
    int32_t m_code = 0;
    int32_t m_data = 0;
    std::deque<CHANGE> m_queue;
    std::unique_ptr<Deliverer> m_deliverer; // made on the first asynchronous change

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (OrderedChangeDelivery)
};
