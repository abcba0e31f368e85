/*
 * Holds notifications in a queue and announces them one by one with change messages. Posting to an
 * empty queue starts the timer and announces at once; later posts wait their turn. Each tick may
 * drop the head, then announces the next or stops the timer. The lock guards both the queue and
 * the listener count.
 */
#include "skin/VEXLChangeBroadcaster.h"

#include "core/Clock.h"

VEXLChangeBroadcaster::~VEXLChangeBroadcaster()
{
    stopTimer (kTimerId);
    const juce::ScopedLock sl (m_lock);
    m_queue.clear();
}

void VEXLChangeBroadcaster::PostNotification (int id, int data, bool expires, int holdMs)
{
    const juce::ScopedLock sl (m_lock);
    auto n = std::make_unique<TIMED_NOTIFICATION>();
    n->id = id;
    n->data = data;
    n->start = Clock::Get().Now();
    // The count is fixed at posting: listeners added later do not raise it. With none registered
    // it is 0, and the next tick may drop the notification once it is the head.
    n->readsLeft = m_listenerCount;
    n->expires = expires;
    n->hold = holdMs;
    m_queue.push_back (std::move (n));
    if (m_queue.size() == 1)
    {
        startTimer (kTimerId, kTimerPeriodMs);
        sendChangeMessage();
    }
}

int VEXLChangeBroadcaster::TakeNotificationId()
{
    const juce::ScopedLock sl (m_lock);
    if (m_queue.empty())
        return 0;
    auto& head = *m_queue.front();
    // Readers are counted, not identified, so a listener that takes the id twice uses up two
    // reads.
    if (head.readsLeft > 0)
        --head.readsLeft;
    return head.id;
}

int VEXLChangeBroadcaster::GetNotificationData() const
{
    const juce::ScopedLock sl (m_lock);
    return m_queue.empty() ? 0 : m_queue.front()->data;
}

bool VEXLChangeBroadcaster::HasNotification() const
{
    const juce::ScopedLock sl (m_lock);
    return ! m_queue.empty();
}

void VEXLChangeBroadcaster::ClearNotifications()
{
    const juce::ScopedLock sl (m_lock);
    m_queue.clear();
}

void VEXLChangeBroadcaster::AddListener (juce::ChangeListener* listener)
{
    {
        const juce::ScopedLock sl (m_lock);
        ++m_listenerCount;
    }
    addChangeListener (listener);
}

void VEXLChangeBroadcaster::RemoveListener (juce::ChangeListener* listener)
{
    {
        const juce::ScopedLock sl (m_lock);
        m_listenerCount = juce::jmax (0, m_listenerCount - 1);
    }
    removeChangeListener (listener);
}

void VEXLChangeBroadcaster::RemoveAllListeners()
{
    {
        const juce::ScopedLock sl (m_lock);
        m_listenerCount = 0;
    }
    removeAllChangeListeners();
}

bool VEXLChangeBroadcaster::IsNotificationExpired (const TIMED_NOTIFICATION& n) const
{
    if (! n.expires)
        return false;
    const uint32_t now = Clock::Get().Now();
    // Absolute difference on the wrapping counter: the shorter way round.
    const uint32_t forward = now - n.start;
    // With start 0xFFFFFFF0 and now 0x10, forward is 32 and the other way is nearly 2^32, so the
    // distance is 32. A distance equal to the hold has not expired yet.
    const uint32_t distance = juce::jmin (forward, n.start - now);
    return (juce::int64) distance > (juce::int64) n.hold;
}

void VEXLChangeBroadcaster::timerCallback (int timerId)
{
    if (timerId != kTimerId)
        return;
    const juce::ScopedLock sl (m_lock);
    if (m_queue.empty())
        return;
    const auto& head = *m_queue.front();
    // An expiring head goes at whichever comes first, the last read or the end of its hold; any
    // other waits for its reads.
    if (! IsNotificationExpired (head) && head.readsLeft != 0)
        return;
    m_queue.erase (m_queue.begin());
    if (! m_queue.empty())
        sendChangeMessage();
    else
        stopTimer (kTimerId);
}
