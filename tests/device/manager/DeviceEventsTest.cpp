#include "device/manager/DeviceEvents.h"

#include "support/ScriptedTransport.h"
#include "support/TestDeviceManager.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

namespace
{
struct RecordingListener final : DeviceEvents::Listener
{
    void OnDeviceEvent (const DeviceEvent& event) override { events.push_back (event); }
    std::vector<DeviceEvent> events;
};

/** Reads the code as the panels do, from the change message that follows each event. */
struct CodeReader final : juce::ChangeListener
{
    explicit CodeReader (Era3DeviceManager& d) : dm (d) { dm.addChangeListener (this); }
    ~CodeReader() override { dm.removeChangeListener (this); }
    void changeListenerCallback (juce::ChangeBroadcaster*) override
    {
        const auto event = dm.GetEvents().GetCurrent();
        codes.push_back (event.code);
        status.push_back (event.status[0] * 10 + event.status[1]);
    }
    Era3DeviceManager& dm;
    std::vector<int> codes, status;
};

/** The main window's turn: every event, then its change message. */
void DeliverAll (Era3DeviceManager& dm)
{
    while (dm.TakeNotificationPending())
        dm.sendSynchronousChangeMessage();
}
} // namespace

TEST (DeviceEvents, TwoEventsInOneTickArriveInOrder)
{
    ScriptedTransport transport;
    TestDeviceManager dm (&transport);
    RecordingListener listener;
    dm.GetEvents().AddListener (&listener);
    CodeReader reader (dm);

    // A job thread's notice and a step's code within one tick: neither hides the other.
    dm.SetNotification (25, 1, 1);
    dm.SetNotification (DEVICE_NOTIFICATION_TIMEOUT, 0, 0);
    DeliverAll (dm);

    EXPECT_EQ (reader.codes, (std::vector<int> { 25, DEVICE_NOTIFICATION_TIMEOUT }));
    EXPECT_EQ (reader.status, (std::vector<int> { 11, 0 }));
    ASSERT_EQ (listener.events.size(), 2u);
    EXPECT_EQ (listener.events[0].code, 25);
    EXPECT_EQ (listener.events[1].code, DEVICE_NOTIFICATION_TIMEOUT);
    EXPECT_EQ (listener.events[1].phase, DevicePhase::Notice);
    EXPECT_FALSE (listener.events[1].op.has_value());
    EXPECT_FALSE (dm.IsNotificationPending());
    dm.GetEvents().RemoveListener (&listener);
}

TEST (DeviceEvents, AListenerMayRemoveItselfWhileTold)
{
    DeviceEvents events;
    struct Leaving final : DeviceEvents::Listener
    {
        explicit Leaving (DeviceEvents& e) : owner (e) {}
        void OnDeviceEvent (const DeviceEvent&) override
        {
            ++told;
            owner.RemoveListener (this);
        }
        DeviceEvents& owner;
        int told = 0;
    } leaving (events);
    RecordingListener staying;
    events.AddListener (&leaving);
    events.AddListener (&staying);

    DeviceEvent event;
    event.code = 7;
    events.Post (event);
    event.code = 8;
    events.Post (event);
    while (events.DeliverNext())
    {
    }
    EXPECT_EQ (leaving.told, 1);
    ASSERT_EQ (staying.events.size(), 2u);
    EXPECT_EQ (staying.events[1].code, 8);
    EXPECT_EQ (events.GetCurrent().code, 8);
    EXPECT_FALSE (events.DeliverNext());
}

TEST (DeviceEvents, CallsRunInTheirPlaceAndTellNoListener)
{
    DeviceEvents events;
    RecordingListener listener;
    events.AddListener (&listener);
    std::vector<int> seen; // what the current event was when each call was made

    DeviceEvent event;
    event.code = 40;
    events.Post (event);
    events.PostCall ([&] { seen.push_back (events.GetCurrent().code); });
    event.code = 43;
    events.Post (event);
    events.PostCall ([&] { seen.push_back (events.GetCurrent().code); });
    events.PostCall ({}); // an empty call is not queued

    EXPECT_EQ (events.GetCurrent().code, 43) << "the newest event, not a call";
    ASSERT_TRUE (events.DeliverNext());
    EXPECT_TRUE (seen.empty());
    ASSERT_TRUE (events.DeliverNext());
    EXPECT_EQ (seen, (std::vector<int> { 40 }));
    EXPECT_TRUE (events.IsPending());
    EXPECT_FALSE (events.DeliverNext()) << "only a call was left: made, and no event told";
    EXPECT_EQ (seen, (std::vector<int> { 40, 43 }));
    EXPECT_EQ (events.GetCurrent().code, 43);
    EXPECT_FALSE (events.IsPending());
    ASSERT_EQ (listener.events.size(), 2u);
    events.RemoveListener (&listener);
}

// The main window's tick sleeps without a device until the watch tells it work has come:
// an event or a call from any thread, or an operation the manager queues.
TEST (DeviceEvents, TheWatchIsToldOfEachPostOnThePostingThreadUntilCleared)
{
    DeviceEvents events;
    std::atomic<int> told { 0 };
    std::atomic<std::thread::id> toldOn;
    events.SetWatch ([&] {
        ++told;
        toldOn = std::this_thread::get_id();
    });

    std::thread::id posterId;
    std::thread poster ([&] { events.Post ({}); });
    posterId = poster.get_id();
    poster.join();
    EXPECT_EQ (told.load(), 1);
    EXPECT_EQ (toldOn.load(), posterId);

    events.PostCall ([] {});
    events.PostCall ({}); // not queued, so no work
    events.TellWatch();
    EXPECT_EQ (told.load(), 3);

    events.SetWatch ({});
    events.Post ({});
    events.TellWatch();
    EXPECT_EQ (told.load(), 3) << "cleared: nobody is told";
    while (events.DeliverNext()) {}
}
