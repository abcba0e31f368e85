// The batch parameter update run against scripted requests: what it sets and stores
// when a request is refused or the job is told to stop part-way.
#include "device/manager/jobs/PresetJobs.h"

#include "device/manager/jobs/DeviceJobData.h"
#include "support/FakeJobRequests.h"

#include <gtest/gtest.h>

namespace
{
constexpr int kBlock = 58, kParam = 3, kStartPreset = 5;

struct BATCH_CASE
{
    const char* name;
    int32_t channel; // -1: every channel of the block
    std::vector<std::string> refused;
    std::string exitAfter;
    int sets;
    std::vector<std::string> stores;
    bool failed;
    std::vector<std::string> changes; // presets loaded, the starting one last when it goes back
};
} // namespace

TEST (BatchUpdateJob, SetsEachPresetOnceStoresItAndStopsAtARefusalOrAStop)
{
    const BATCH_CASE cases[] = {
        { "one channel", 1, {}, {}, 3, { "store 10", "store 11", "store 12" }, false,
          { "change 10", "change 11", "change 12", "change 5" } },
        { "a refused preset change", 1, { "change 11" }, {}, 1, { "store 10" }, true, { "change 10", "change 11" } },
        { "a refused store", 1, { "store 11" }, {}, 2, { "store 10", "store 11" }, true, { "change 10", "change 11" } },
        { "stopped", 1, {}, "store 11", 2, { "store 10", "store 11" }, false, { "change 10", "change 11" } },
        { "stopped between channels", -1, {}, "set 58 3 9 7", 1, {}, false, { "change 10" } },
    };
    for (const auto& c : cases)
    {
        FakeJobRequests requests;
        requests.status.preset = kStartPreset;
        requests.channels = 2;
        requests.currentChannel = 1;
        requests.refused = c.refused;
        requests.exitAfter = c.exitAfter;
        DeviceJobData data;
        data.jobFailed = ! c.failed;
        data.batchPresets = { 10, 11, 12 };
        data.batchValue = c.channel;
        data.batchParam = MakeParamSet (kBlock, kParam, 9, 7.0f);

        PresetJobs (requests, data, {}).Run_BatchSetParam();

        EXPECT_EQ ((int) requests.Calls ("set 58 3 9 7").size(), c.sets) << c.name;
        EXPECT_EQ (requests.Calls ("store"), c.stores) << c.name;
        EXPECT_EQ (data.jobFailed, c.failed) << c.name;
        EXPECT_EQ (requests.Calls ("change"), c.changes) << c.name;
    }
}
