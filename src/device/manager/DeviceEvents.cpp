/*
 * Queues device events and plain calls in one line, so they are handled in the order they were
 * posted. Posting wakes an optional watch, and DeliverNext then runs the calls at the front until
 * it reaches an event, which it hands to the listeners. The queue, the watch and the current event
 * share one lock; the listener list is outside it and belongs to the message thread.
 */
#include "device/manager/DeviceEvents.h"

#include <juce_events/juce_events.h>

#include <algorithm>

void DeviceEvents::Post (const DeviceEvent& event)
{
    const std::lock_guard<std::mutex> lock (m_lock);
    m_queue.push_back ({ event, {} });
    m_newest = event;
    m_postedSinceDelivery = true;
    if (event.phase == DevicePhase::Notice)
        ++m_notices;
    // Called with the lock held, so the watch must not call back into a method here that takes it:
    // std::mutex is not recursive.
    if (m_watch)
        m_watch();
}

void DeviceEvents::PostCall (std::function<void()> call)
{
    // An entry without a call is taken for an event on delivery, so an empty call must not be
    // queued.
    if (! call)
        return;
    const std::lock_guard<std::mutex> lock (m_lock);
    m_queue.push_back ({ {}, std::move (call) });
    if (m_watch)
        m_watch();
}

void DeviceEvents::SetWatch (std::function<void()> watch)
{
    // Since the watch runs under this lock, the old one is neither running nor called again once
    // this returns.
    const std::lock_guard<std::mutex> lock (m_lock);
    m_watch = std::move (watch);
}

void DeviceEvents::TellWatch()
{
    const std::lock_guard<std::mutex> lock (m_lock);
    if (m_watch)
        m_watch();
}

bool DeviceEvents::IsPending() const
{
    const std::lock_guard<std::mutex> lock (m_lock);
    return ! m_queue.empty();
}

bool DeviceEvents::DeliverNext()
{
    DeviceEvent event;
    // Calls do not count as a delivery: with two calls and then an event queued, one pass makes
    // both calls and tells the event. With calls alone it makes them and returns false.
    for (;;)
    {
        std::function<void()> call;
        {
            const std::lock_guard<std::mutex> lock (m_lock);
            if (m_queue.empty())
                return false;
            Entry entry = std::move (m_queue.front());
            m_queue.pop_front();
            if (! entry.call)
            {
                event = entry.event;
                m_current = event;
                m_postedSinceDelivery = false;
                break;
            }
            call = std::move (entry.call);
        }
        // Made outside the lock: a completion may start operations, which post.
        call();
    }
    // Told outside the lock: a listener may post, or read the current event. A listener
    // removed by an earlier one is not told.
    const auto listeners = m_listeners;
    // The loop walks a copy, so listeners may add or remove during it; one added now first hears
    // the next event.
    for (auto* listener : listeners)
        if (std::find (m_listeners.begin(), m_listeners.end(), listener) != m_listeners.end())
            listener->OnDeviceEvent (event);
    return true;
}

void DeviceEvents::AddListener (Listener* listener)
{
    // Null and repeated listeners are ignored, so one removal is enough.
    JUCE_ASSERT_MESSAGE_THREAD
    if (listener != nullptr && std::find (m_listeners.begin(), m_listeners.end(), listener) == m_listeners.end())
        m_listeners.push_back (listener);
}

void DeviceEvents::RemoveListener (Listener* listener)
{
    JUCE_ASSERT_MESSAGE_THREAD
    m_listeners.erase (std::remove (m_listeners.begin(), m_listeners.end(), listener), m_listeners.end());
}

DeviceEvent DeviceEvents::GetCurrent() const
{
    const std::lock_guard<std::mutex> lock (m_lock);
    // Whatever was posted since the last delivery is still queued, the newest last.
    return m_postedSinceDelivery ? m_newest : m_current;
}
