#include "model/catalogue/OrderedChangeDelivery.h"

class OrderedChangeDelivery::Deliverer final : public juce::AsyncUpdater
{
public:
    explicit Deliverer (OrderedChangeDelivery& owner) : m_owner (owner) {}
    ~Deliverer() override { cancelPendingUpdate(); }
    void handleAsyncUpdate() override { m_owner.DeliverQueued(); }

private:
    OrderedChangeDelivery& m_owner;
};

OrderedChangeDelivery::OrderedChangeDelivery (juce::ChangeBroadcaster& broadcaster, FoldRule foldRule)
    : m_broadcaster (broadcaster), m_foldRule (std::move (foldRule))
{
}

OrderedChangeDelivery::~OrderedChangeDelivery() = default;

void OrderedChangeDelivery::Send (int32_t code, int32_t data, bool synchronous)
{
    if (synchronous)
    {
        JUCE_ASSERT_MESSAGE_THREAD
        // Changes still queued came first and are told first.
        DeliverQueued();
        {
            const juce::ScopedLock sl (m_lock);
            m_code = code;
            m_data = data;
        }
        m_broadcaster.sendSynchronousChangeMessage();
        return;
    }

    {
        const juce::ScopedLock sl (m_lock);
        m_code = code;
        m_data = data;
        const bool folds = m_foldRule != nullptr && ! m_queue.empty()
                           && m_foldRule (m_queue.back().code, m_queue.back().data, code, data);
        if (! folds)
            m_queue.push_back ({ code, data });
        if (m_deliverer == nullptr)
            m_deliverer = std::make_unique<Deliverer> (*this);
    }
    m_deliverer->triggerAsyncUpdate();
}

void OrderedChangeDelivery::DeliverQueued()
{
    for (;;)
    {
        {
            const juce::ScopedLock sl (m_lock);
            if (m_queue.empty())
                return;
            m_code = m_queue.front().code;
            m_data = m_queue.front().data;
            m_queue.pop_front();
        }
        m_broadcaster.sendSynchronousChangeMessage();
    }
}

void OrderedChangeDelivery::DropQueued()
{
    const juce::ScopedLock sl (m_lock);
    m_queue.clear();
    if (m_deliverer != nullptr)
        m_deliverer->cancelPendingUpdate();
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
