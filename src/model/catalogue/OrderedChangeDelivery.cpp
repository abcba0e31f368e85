/*
 * Tells listeners of changes one by one, the code and data of each being set before its broadcast.
 * Send either queues a change and wakes the Deliverer, or empties the queue through TellQueued and
 * then tells its own. The lock guards the fields and the queue but is never held during a
 * broadcast or the drained callback, so other threads can read Code and Data meanwhile.
 */
#include "model/catalogue/OrderedChangeDelivery.h"

class OrderedChangeDelivery::Deliverer final : public juce::AsyncUpdater
{
public:
    explicit Deliverer (OrderedChangeDelivery& owner) : m_owner (owner) {}
    // A pending update has to be cancelled before the AsyncUpdater base goes, or its callback
    // could reach a destroyed object.
    ~Deliverer() override { cancelPendingUpdate(); }
    void handleAsyncUpdate() override { m_owner.DeliverQueued(); }

private:
    OrderedChangeDelivery& m_owner;
};

OrderedChangeDelivery::OrderedChangeDelivery (juce::ChangeBroadcaster& broadcaster, FoldRule foldRule,
                                              std::function<void()> drained)
    : m_broadcaster (broadcaster), m_foldRule (std::move (foldRule)), m_drained (std::move (drained))
{
}

// Defined here because the unique_ptr needs the complete Deliverer to delete it.
OrderedChangeDelivery::~OrderedChangeDelivery() = default;

void OrderedChangeDelivery::Send (int32_t code, int32_t data, bool synchronous)
{
    if (synchronous)
    {
        JUCE_ASSERT_MESSAGE_THREAD
        // Changes still queued came first and are told first; the owner hears of the
        // empty queue only after this change too was told, as its listeners read the
        // control's state for it.
        const bool told = TellQueued();
        {
            const juce::ScopedLock sl (m_lock);
            m_code = code;
            m_data = data;
        }
        m_broadcaster.sendSynchronousChangeMessage();
        // If nothing had been queued, no queue has emptied, and the owner is not called.
        if (told)
            TellDrained();
        return;
    }

    {
        const juce::ScopedLock sl (m_lock);
        m_code = code;
        m_data = data;
        // Only the last queued change is compared. A folded one adds no entry: the queued pair is
        // told once for both.
        const bool folds = m_foldRule != nullptr && ! m_queue.empty()
                           && m_foldRule (m_queue.back().code, m_queue.back().data, code, data);
        if (! folds)
            m_queue.push_back ({ code, data });
        if (m_deliverer == nullptr)
            m_deliverer = std::make_unique<Deliverer> (*this);
    }
    // Several triggers can end in a single callback, which is why DeliverQueued empties the whole
    // queue.
    m_deliverer->triggerAsyncUpdate();
}

void OrderedChangeDelivery::DeliverQueued()
{
    if (TellQueued())
        TellDrained();
}

bool OrderedChangeDelivery::TellQueued()
{
    // Becomes true after the first round. The queue is looked at afresh each time, so a change
    // that a listener queues meanwhile is told in the same run.
    for (bool told = false;; told = true)
    {
        {
            const juce::ScopedLock sl (m_lock);
            if (m_queue.empty())
                return told;
            m_code = m_queue.front().code;
            m_data = m_queue.front().data;
            // Removed before it is told, so a synchronous Send from a listener does not tell it
            // again.
            m_queue.pop_front();
        }
        m_broadcaster.sendSynchronousChangeMessage();
    }
}

void OrderedChangeDelivery::TellDrained()
{
    // A listener of the last change may have queued another; the callback then waits until that
    // one is told.
    if (m_drained != nullptr && ! HasQueued())
        m_drained();
}

void OrderedChangeDelivery::DropQueued()
{
    bool dropped = false;
    {
        const juce::ScopedLock sl (m_lock);
        dropped = ! m_queue.empty();
        m_queue.clear();
        if (m_deliverer != nullptr)
            m_deliverer->cancelPendingUpdate();
    }
    // Dropping empties the queue too, and the owner may be holding something back until then.
    if (dropped)
        TellDrained();
}

bool OrderedChangeDelivery::HasQueued() const
{
    const juce::ScopedLock sl (m_lock);
    return ! m_queue.empty();
}

int32_t OrderedChangeDelivery::Code() const
{
    const juce::ScopedLock sl (m_lock);
    return m_code;
}

int32_t OrderedChangeDelivery::Data() const
{
    const juce::ScopedLock sl (m_lock);
    return m_data;
}
