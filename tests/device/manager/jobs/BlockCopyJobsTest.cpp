// The block and channel paste jobs run against scripted requests: whether a paste
// counts as done decides whether the user is told it failed.
#include "device/manager/jobs/BlockCopyJobs.h"

#include "device/manager/jobs/BlockDataImage.h"
#include "device/manager/jobs/DeviceJobData.h"
#include "support/FakeJobRequests.h"

#include <gtest/gtest.h>

namespace
{
constexpr int kSource = 58, kTarget = 59;

enum class Copied
{
    Nothing,
    NeverRead, // an entry whose block data was never read
    Read,
};

void AddEntry (DeviceJobData& data, Copied copied)
{
    if (copied == Copied::Nothing)
        return;
    auto* entry = data.blockEntries.add (new BlockLibraryEntry (0));
    if (copied == Copied::NeverRead)
        return;
    juce::MemoryBlock image;
    BuildBlockDataImage (0x10, kSource, { 1, 2, 3, 4 }, image);
    entry->SetBlockData (image, true);
}

struct PASTE_CASE
{
    const char* name;
    void (BlockCopyJobs::*run)();
    DM_JOB_ARGUMENT argument;
    Copied copied;
    std::vector<std::string> refused;
    bool failed;
    std::vector<std::string> sends;
};
} // namespace

TEST (BlockCopyJobs, APasteFailsUnlessTheCopiedSettingsWereSentToTheTarget)
{
    const BLOCK_CHANNEL_ARGS channel { kTarget, 1 };
    const PASTE_CASE cases[] = {
        { "block, nothing copied", &BlockCopyJobs::Run_PasteBlocks, int32_t (kTarget), Copied::Nothing, {}, true, {} },
        { "block, never read", &BlockCopyJobs::Run_PasteBlocks, int32_t (kTarget), Copied::NeverRead, {}, true, {} },
        { "block, sent", &BlockCopyJobs::Run_PasteBlocks, int32_t (kTarget), Copied::Read, {}, false, { "send 59" } },
        { "block, refused", &BlockCopyJobs::Run_PasteBlocks, int32_t (kTarget), Copied::Read, { "send 59" }, true, { "send 59" } },
        { "channel, nothing copied", &BlockCopyJobs::Run_PasteChannel, channel, Copied::Nothing, {}, true, {} },
        { "channel, never read", &BlockCopyJobs::Run_PasteChannel, channel, Copied::NeverRead, {}, true, {} },
        { "channel, target unread", &BlockCopyJobs::Run_PasteChannel, channel, Copied::Read, { "data 59" }, true, {} },
        { "channel, sent", &BlockCopyJobs::Run_PasteChannel, channel, Copied::Read, {}, false, { "send 59" } },
        { "channel, refused", &BlockCopyJobs::Run_PasteChannel, channel, Copied::Read, { "send 59" }, true, { "send 59" } },
    };
    for (const auto& c : cases)
    {
        FakeJobRequests requests;
        requests.argument = c.argument;
        requests.refused = c.refused;
        DeviceJobData data;
        data.jobFailed = ! c.failed; // the job must set it either way
        AddEntry (data, c.copied);

        BlockCopyJobs jobs (requests, data, {});
        (jobs.*c.run)();

        EXPECT_EQ (data.jobFailed, c.failed) << c.name;
        EXPECT_EQ (requests.Calls ("send"), c.sends) << c.name;
    }
}
