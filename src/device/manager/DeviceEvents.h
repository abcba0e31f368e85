#pragma once

#include "device/manager/ops/DeviceOps.h"

#include <juce_core/juce_core.h>

#include <atomic>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <vector>

/** Where in its operation an event stands; a notice belongs to none (a time-out, the
    device lock held elsewhere). */
enum class DevicePhase
{
    Begin,
    End,
    Notice
};

/** One change the device manager reports: its operation, where it stands, how it ended
    (an OPERATION_RESULT, running at its begin) and the code listeners have always read,
    with its two status bytes. */
struct DeviceEvent
{
    std::optional<DeviceOp> op;
    DevicePhase phase = DevicePhase::Notice;
    int outcome = 0;
    int32_t code = 0;
    uint8_t status[2] = {};
};

/** The device manager's events, first in first out: any thread posts, the message
    thread takes them one at a time and hands each to the listeners, so no code is lost
    behind a newer one. Owned by the device manager. */
class DeviceEvents
{
public:
    class Listener
    {
    public:
        virtual ~Listener() = default;
        virtual void OnDeviceEvent (const DeviceEvent& event) = 0;
    };

    DeviceEvents() = default;

    /** Any thread. */
    void Post (const DeviceEvent& event);
    /** Queues a call behind the events posted so far: DeliverNext makes it on the way
        to the next event, telling no listener, so an operation's completion runs after
        its end code is told. Any thread. */
    void PostCall (std::function<void()> call);
    bool IsPending() const;
    /** How many notices were ever posted; any thread. */
    uint32_t GetNoticeCount() const { return m_notices.load(); }
    /** Message thread: makes the oldest event the current one and tells the listeners,
        after the calls queued before it; false (and nothing told) when no event waits. */
    bool DeliverNext();
    /** The event delivered last, or the newest when one was posted since (an empty
        notice before any): what the readers of the bare code have always seen. Any
        thread. */
    DeviceEvent GetCurrent() const;

    /** Message thread; a listener may remove itself while it is told. */
    void AddListener (Listener* listener);
    void RemoveListener (Listener* listener);

    /** One watch, told that work has come for the message thread to take: on the posting
        thread for each event and call posted, and through TellWatch when an operation is
        queued. It is told under this object's lock, so it must not call back into it.
        Set (and cleared with an empty one) on the message thread. */
    void SetWatch (std::function<void()> watch);
    void TellWatch();

private:
    mutable std::mutex m_lock;
    /** An event, or a call when `call` is set. */
    struct Entry
    {
        DeviceEvent event;
        std::function<void()> call;
    };
    std::deque<Entry> m_queue;
    DeviceEvent m_current;
    DeviceEvent m_newest;
    bool m_postedSinceDelivery = false;
    std::atomic<uint32_t> m_notices { 0 };
    std::vector<Listener*> m_listeners;
    std::function<void()> m_watch; // under m_lock

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (DeviceEvents)
};
