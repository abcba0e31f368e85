/*
 * Checks that queued changes reach a listener one callback at a time in the order they were sent,
 * and that a dropped or destroyed queue stays silent. Speaker is both the broadcaster and the
 * owner of the delivery, so Recorder can read the current code from it inside the callback.
 * Delivery needs the message loop, so the tests send first and pump afterwards.
 */
#include "model/catalogue/OrderedChangeDelivery.h"
#include "support/DispatchUntil.h"

#include <gtest/gtest.h>

namespace
{
    struct Speaker final : public juce::ChangeBroadcaster
    {
        OrderedChangeDelivery delivery { *this };
    };

    struct Recorder final : public juce::ChangeListener
    {
        explicit Recorder (Speaker& s) : speaker (s) { speaker.addChangeListener (this); }
        ~Recorder() override { speaker.removeChangeListener (this); }
        void changeListenerCallback (juce::ChangeBroadcaster*) override
        {
            seen.push_back (speaker.delivery.Code());
        }
        // Must outlive the recorder, whose destructor unregisters through this reference.
        Speaker& speaker;
        std::vector<int> seen;
    };

    void Settle()
    {
        juce::MessageManager::getInstance()->runDispatchLoopUntil (20);
    }
}

TEST (OrderedChangeDelivery, WithoutAFoldRuleEveryRepeatIsTold)
{
    Speaker speaker;
    Recorder recorder (speaker);
    for (int code : { 4, 4, 11, 2 })
        speaker.delivery.Send (code, 0, false);
    ASSERT_TRUE (DispatchUntil ([&] { return recorder.seen.size() >= 4; }));
    // Another 20 ms of dispatching gives a surplus fifth callback time to show up before the lists
    // are compared.
    Settle();
    EXPECT_EQ (recorder.seen, (std::vector<int> { 4, 4, 11, 2 }));
}

TEST (OrderedChangeDelivery, DroppedOrDestroyedQueuesAreNeverTold)
{
    auto speaker = std::make_unique<Speaker>();
    int calls = 0;
    struct Counter final : juce::ChangeListener
    {
        int& calls;
        explicit Counter (int& c) : calls (c) {}
        void changeListenerCallback (juce::ChangeBroadcaster*) override { ++calls; }
    } counter (calls);
    speaker->addChangeListener (&counter);
    speaker->delivery.Send (1, 0, false);
    speaker->delivery.DropQueued();
    Settle();
    EXPECT_EQ (calls, 0);
    speaker->delivery.Send (2, 0, false);
    speaker->removeChangeListener (&counter);
    speaker.reset(); // the pending update goes with it
    Settle();
    EXPECT_EQ (calls, 0);
}
