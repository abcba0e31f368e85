#pragma once

#include <juce_events/juce_events.h>

#include <memory>
#include <vector>

/** One queued notification: an id with one integer of data. */
struct TIMED_NOTIFICATION
{
    int32_t id = 0;
    int32_t data = 0;
    uint32_t start = 0;
    int32_t readsLeft = 0;
    bool expires = false;
    int32_t hold = 0;
};

/** A change broadcaster with a queue of notifications shown to its listeners one at a
    time: the head stays until every listener has taken its id (or its hold time is
    over), then the next is announced. Posting may come from any thread; the timer and
    the listeners' callbacks run on the message thread. */
class VEXLChangeBroadcaster : public juce::ChangeBroadcaster, public juce::MultiTimer
{
public:
    VEXLChangeBroadcaster() = default;
    ~VEXLChangeBroadcaster() override;

    void PostNotification (int id, int data, bool expires, int holdMs);
    /** The head's id, counting one read of it; 0 when nothing is queued. */
    int TakeNotificationId();
    int GetNotificationData() const;
    bool HasNotification() const;
    void ClearNotifications();

    void AddListener (juce::ChangeListener* listener);
    void RemoveListener (juce::ChangeListener* listener);
    void RemoveAllListeners();

    bool IsNotificationExpired (const TIMED_NOTIFICATION& n) const;

    void timerCallback (int timerId) override;

    static constexpr int kTimerId = 1;
    static constexpr int kTimerPeriodMs = 50;

private:
    std::vector<std::unique_ptr<TIMED_NOTIFICATION>> m_queue;
    int m_listenerCount = 0;
    juce::CriticalSection m_lock;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (VEXLChangeBroadcaster)
};
