#include "device/link/ParamMessageCodec.h"
#include "support/EmulatorRig.h"

#include <gtest/gtest.h>

#include <set>

namespace
{
/** The system's time, moved on by the test past the time-out of a request whose reply
    the device garbled, so that no real time-out is short enough for a loaded machine
    to miss it. */
class SkippingClock final : public Clock
{
public:
    SkippingClock() { Clock::Install (this); }
    ~SkippingClock() override { Clock::Install (nullptr); }

    uint32_t Now() const override { return juce::Time::getMillisecondCounter() + m_skipped.load(); }
    void Skip (uint32_t ms) { m_skipped.fetch_add (ms); }

private:
    std::atomic<uint32_t> m_skipped { 0 };
};

std::pair<int, int> AddressOf (const juce::MidiMessage& m)
{
    return { (int) ReadSeptets (m, 8, 2), (int) ReadSeptets (m, 10, 2) };
}
} // namespace

// Many transactions against a device that answers after random delays and garbles
// one reply in a hundred: each must end once, in one final state, and none may be lost
// or answered by another's reply.
TEST (MidiProcessingStress, TenThousandTransactionsEachEndInExactlyOneFinalState)
{
    constexpr int kCount = 10000;
    constexpr int kTimeoutMs = 3000; // the garbled ones are skipped past it

    SkippingClock clock; // outlives the rig's threads
    EmulatorRig rig (false);
    rig.emulator.SetRandomSeed (20261218);
    rig.emulator.SetReplyDelay (0, 1);
    rig.emulator.SetCorruptionRate (0.01);
    ASSERT_TRUE (rig.StartTransport());

    ParamMessageCodec codec;
    std::vector<std::unique_ptr<SysExTransaction>> all;
    all.reserve (kCount);
    for (int i = 0; i < kCount; ++i)
    {
        juce::MidiMessage request;
        codec.BuildGetParamValue (request, 2 + i / 10000, i % 10000);
        all.push_back (std::make_unique<SysExTransaction> (request, kTimeoutMs));
        ASSERT_TRUE (rig.transport.AddTransaction (all.back().get()));
    }

    // One at a time is in flight, in queue order. Once the device has garbled the reply
    // of the first unfinished one, nothing can complete it: its time-out is skipped to.
    size_t first = 0;
    std::set<std::pair<int, int>> skipped;
    const bool allEnded = WaitFor ([&] {
        while (first < all.size() && all[first]->GetStatus() != 0)
            ++first;
        if (first == all.size())
            return rig.transport.GetNumPendingTransactions() == 0;
        const auto address = AddressOf (all[first]->GetRequest());
        if (skipped.count (address) == 0)
            for (const auto& r : rig.emulator.GetCorruptedRequests())
                if (AddressOf (r) == address)
                {
                    skipped.insert (address);
                    clock.Skip (kTimeoutMs + 1);
                    rig.transport.Wake();
                    break;
                }
        return false;
    }, 120000);
    ASSERT_TRUE (allEnded);
    for (auto& t : all)
        ASSERT_TRUE (EmulatorRig::Finished (*t, 1000));

    std::vector<int> finalStates;
    for (auto& t : all)
        finalStates.push_back (t->GetStatus());
    juce::Thread::sleep (60); // nothing may change a finished transaction afterwards

    std::set<std::pair<int, int>> garbled;
    for (const auto& r : rig.emulator.GetCorruptedRequests())
        garbled.insert (AddressOf (r));
    EXPECT_GT (garbled.size(), 50u);
    EXPECT_LT (garbled.size(), 150u);

    // Requests carry unique addresses, so a reply names the transaction it was made for.
    const auto indexOf = [] (const std::pair<int, int>& address) { return (address.first - 2) * 10000 + address.second; };
    std::vector<bool> gotOwnReply ((size_t) kCount, false);
    std::set<int> lateRepliesTaken;
    int complete = 0, timedOut = 0, foreignReplies = 0, slowTimeouts = 0;
    for (int i = 0; i < kCount; ++i)
    {
        auto& t = *all[(size_t) i];
        ASSERT_EQ (t.GetStatus(), finalStates[(size_t) i]) << i;
        const auto request = t.GetRequest();
        const auto address = AddressOf (request);
        ASSERT_EQ (indexOf (address), i);

        if (t.GetStatus() == TRANSACTION_COMPLETE)
        {
            ++complete;
            ASSERT_EQ (t.GetNumResponses(), 1) << i;
            juce::MidiMessage reply;
            ASSERT_TRUE (t.GetResponse (0, reply));
            const int from = indexOf (AddressOf (reply));
            if (from == i)
            {
                gotOwnReply[(size_t) i] = true;
                continue;
            }
            // A reply held up past its time-out (a loaded machine) answers the next request of the
            // same kind, whose own reply then answers the one after: it must be an earlier request's,
            // one that did not get it itself, and taken only once.
            ++foreignReplies;
            ASSERT_GE (from, 0) << i;
            ASSERT_LT (from, i) << i;
            EXPECT_FALSE (gotOwnReply[(size_t) from]) << i;
            EXPECT_TRUE (lateRepliesTaken.insert (from).second) << i;
        }
        else
        {
            ASSERT_EQ (t.GetStatus(), TRANSACTION_TIMED_OUT) << i;
            ++timedOut;
            EXPECT_EQ (t.GetNumResponses(), 0) << i;
            if (garbled.count (address) == 0)
                ++slowTimeouts;
        }
    }

    EXPECT_EQ (complete + timedOut, kCount);
    EXPECT_EQ (rig.emulator.GetNumReceived(), kCount) << "each request was sent exactly once";
    for (const auto& address : garbled)
        EXPECT_FALSE (gotOwnReply[(size_t) indexOf (address)]) << "a garbled reply was taken";
    // Only a late reply starts a run of replies answering the next request.
    EXPECT_TRUE (foreignReplies == 0 || slowTimeouts > 0);
    EXPECT_GT (complete, kCount / 2);
}
