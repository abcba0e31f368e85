#include "device/manager/DeviceManagerThread.h"

#include "support/WaitFor.h"

#include <gtest/gtest.h>

namespace
{
/** A job that runs until told to stop, with names the test puts in. */
class WaitingJob final : public DeviceManagerThread
{
public:
    WaitingJob() : DeviceManagerThread ({}, {}) {}
    ~WaitingJob() override { stopThread (4000); }

    void AddNames (int count)
    {
        for (int i = 0; i < count; ++i)
            m_names.add ({ "Cab " + juce::String (i), i });
    }

private:
    void run() override
    {
        SetStatusText ("Reading cab name 1 of 16...");
        while (! threadShouldExit())
            wait (5);
    }
};
} // namespace

TEST (DeviceManagerThread, EmptyNameMeansTheDefaultName)
{
    DeviceManagerThread unnamed ({}, {});
    DeviceManagerThread polling ({}, "PollingThread");
    EXPECT_EQ (unnamed.getThreadName(), "DeviceManagerThread");
    EXPECT_EQ (polling.getThreadName(), "PollingThread");
}

TEST (DeviceManagerThread, RunningJobRefusesASecondStartAndHidesItsLists)
{
    WaitingJob job;
    job.AddNames (20);
    ASSERT_TRUE (job.StartJob (DM_JOB_READ_CAB_NAMES, -2));
    EXPECT_FALSE (job.StartJob (DM_JOB_IDLE, 7));
    EXPECT_EQ (job.GetJobKind(), DM_JOB_READ_CAB_NAMES);
    EXPECT_EQ (job.GetJobArg(), -2);

    juce::String text;
    ASSERT_TRUE (WaitFor ([&] { job.GetStatusText (text); return text.isNotEmpty(); }));
    juce::Array<NAME_ENTRY> names;
    job.GetNames (names, 0, 16);
    EXPECT_TRUE (names.isEmpty()) << "nothing is handed out while the job runs";

    job.signalThreadShouldExit();
    job.stopThread (4000);
    job.GetStatusText (text);
    EXPECT_TRUE (text.isEmpty());
    job.GetNames (names, 0, 16);
    EXPECT_EQ (names.size(), 16);
    EXPECT_EQ (names[15].name, "Cab 15");
}

TEST (DeviceManagerThread, NamesAreHandedOutOnlyWhenAllExist)
{
    WaitingJob job;
    job.AddNames (12);
    juce::Array<NAME_ENTRY> names;
    job.GetNames (names, 0, 16);
    EXPECT_TRUE (names.isEmpty());
    job.GetNames (names, 4, 8);
    EXPECT_EQ (names.size(), 8);
    job.GetNames (names, 0, 0);
    EXPECT_EQ (names.size(), 8);
}

TEST (DeviceManagerThread, PublishedResultsStartEmptyAndUnsuspended)
{
    DeviceManagerThread thread ({}, "PollingThread");
    PRESET_STATUS status;
    status.preset = 77;
    EXPECT_FALSE (thread.TakePublishedStatus (status));
    juce::Array<BLOCK_STATE> states;
    EXPECT_TRUE (thread.TakePublishedBlockStates (states));
    EXPECT_TRUE (states.isEmpty());
    EXPECT_FALSE (thread.IsStatusPollingSuspended());
    EXPECT_FALSE (thread.IsBlockStatePollingSuspended());
}
