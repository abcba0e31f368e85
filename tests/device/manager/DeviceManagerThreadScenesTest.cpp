/*
 * Starts the scene, bypass, connection and unlink jobs on a job thread against an emulated device,
 * then checks the requests they send and the preset they leave behind. The fixture seeds a small
 * preset, a test adds what it needs, and Run returns the job's requests as strings for an ordered
 * comparison. The emulator keeps its state between runs, so jobs within one test build on each
 * other.
 */
#include "support/JobRequests.h"

#include <gtest/gtest.h>

namespace
{
constexpr int kCompressor1 = 46, kCompressor2 = 47, kOutput1 = 42;

struct SceneJobs : ::testing::Test
{
    SceneJobs()
    {
        // Scene 3 is current rather than 0, so a job that returns to the starting scene differs
        // visibly from one that stays in the first or last scene it visited.
        r.rig.emulator.WithState ([] (VORT3_EMULATOR_STATE& s) {
            s.edit.currentScene = 3;
            s.edit.current.cells[0] = kCompressor1;
            s.edit.current.cells[6] = kOutput1;
            s.edit.current.sceneNames[2] = "Verse";
        });
    }

    std::vector<std::string> Run (int32_t kind, const DM_JOB_ARGUMENT& argument)
    {
        auto thread = r.MakeThread();
        // Cleared just before the job starts, so the list returned holds nothing from an earlier
        // run.
        r.rig.emulator.ClearRecords();
        EXPECT_TRUE (JobThreadRig::Run (*thread, kind, argument));
        return SentRequests (r);
    }

    JobThreadRig r;
};

// One query, a scene change plus the action in each of eight scenes, and a last scene change: 1 +
// 8 * 2 + 1 = 18 requests. The final 3 is fixed and must match the fixture's currentScene.
std::vector<std::string> InAllScenes (int action, int blockId, int value)
{
    std::vector<std::string> out { Req (37, 0, 0) };
    for (int scene = 0; scene < 8; ++scene)
    {
        out.push_back (Req (36, 0, 1, scene));
        out.push_back (Req (action, blockId, 0, value));
    }
    out.push_back (Req (36, 0, 1, 3));
    return out;
}
} // namespace

TEST_F (SceneJobs, AllScenesJobsSendEighteenRequestsAndReturnToTheStartingScene)
{
    struct Case { DM_JOB kind; DM_JOB_ARGUMENT argument; int action; int value; };
    const Case cases[] = { { DM_JOB_SET_CHANNEL_ALL_SCENES, BLOCK_CHANNEL_ARGS { kCompressor1, 2 }, 22, 2 },
                           { DM_JOB_SET_BYPASS_ALL_SCENES, BLOCK_BYPASS_ARGS { kCompressor1, 1 }, 18, 1 } };
    // Both runs share one emulator. The second finds scene 3 current because the first went back
    // to it, and the checks after the loop see the effect of both.
    for (const auto& c : cases)
    {
        const auto sent = Run (c.kind, c.argument);
        EXPECT_EQ (sent.size(), 18u);
        EXPECT_EQ (AsExpected (sent, InAllScenes (c.action, kCompressor1, c.value)), InAllScenes (c.action, kCompressor1, c.value)) << c.action;
    }
    const auto state = r.rig.emulator.GetState();
    EXPECT_EQ (state.blocks.at (kCompressor1).channel, 2);
    EXPECT_TRUE (state.blocks.at (kCompressor1).bypassed);
    EXPECT_EQ (state.edit.currentScene, 3);
}

TEST_F (SceneJobs, AllScenesJobStopsAtTheFirstRefusal)
{
    // Block 1023 does not exist: the first channel set is refused.
    const auto sent = Run (DM_JOB_SET_CHANNEL_ALL_SCENES, BLOCK_CHANNEL_ARGS { 1023, 1 });
    const std::vector<std::string> expected { Req (37, 0, 0), Req (36, 0, 1, 0), Req (22, 1023, 0, 1) };
    EXPECT_EQ (AsExpected (sent, expected), expected);
    // The refused job does not go back to scene 3; it leaves the device in the scene it had just
    // selected.
    EXPECT_EQ (r.rig.emulator.GetState().edit.currentScene, 0);
}

TEST_F (SceneJobs, BypassAllBlocksTakesOnlyBlockIdsFrom37)
{
    r.rig.emulator.WithState ([] (VORT3_EMULATOR_STATE& s) {
        s.edit.current.cells[1] = 2;    // Controllers
        s.edit.current.cells[2] = 10;   // a modifier
        s.edit.current.cells[3] = 199;  // Foot Controller
        // Empties the fixture's Output cell, so id 42 plays no part in the expected list.
        s.edit.current.cells[6] = 0;
    });
    const auto sent = Run (DM_JOB_BYPASS_ALL_BLOCKS, 1);
    const std::vector<std::string> expected { Req (46, 0, 0), Req (18, kCompressor1, 0, 1), Req (18, 199, 0, 1) };
    EXPECT_EQ (AsExpected (sent, expected), expected);
}

TEST_F (SceneJobs, CopySceneWritesTheSourcesValuesIntoEveryTargetScene)
{
    r.rig.emulator.WithState ([] (VORT3_EMULATOR_STATE& s) {
        // Each group holds its own base as its value, so a copy between the wrong groups would
        // show: parameter 98 holds 96.0 and must arrive in 101 for scene 5.
        for (int g : { 72, 80, 88, 96 })
            s.params[{ 2, g + 2 }] = { (float) g, "" };
        s.params[{ kOutput1, 20 }] = { 0.25f, "" };
    });
    // The second field is a mask of target scenes: 0x21 has bits 0 and 5 set, so scene 2 goes to
    // scenes 0 and 5.
    const auto sent = Run (DM_JOB_COPY_SCENE, SCENE_COPY_ARGS { 2, 0x21 });

    std::vector<std::string> expected { "46 0 0 *", "79 0 0 *", "79 0 0 *", "43 0 0 *", "43 0 5 *" };
    // Block 2 is read again for every target, while the output level below is read once, at 18 + 2
    // = 20, and then written to 18 + 0 and 18 + 5.
    for (int target : { 0, 5 })
        for (int g : { 72, 80, 88, 96 })
        {
            expected.push_back (Req (26, 2, g + 2));
            expected.push_back (Req (9, 2, g + target, FloatBits ((float) g)));
        }
    expected.push_back (Req (26, kOutput1, 20));
    expected.push_back (Req (82, kOutput1, 18, FloatBits (0.25f)));
    expected.push_back (Req (82, kOutput1, 23, FloatBits (0.25f)));
    EXPECT_EQ (AsExpected (sent, expected), expected);

    const auto state = r.rig.emulator.GetState();
    // The pairs are target first, then source.
    const std::vector<std::pair<int, int>> copies { { 0, 2 }, { 5, 2 } };
    EXPECT_EQ (state.blockData.sceneCopies, copies);
    EXPECT_EQ (state.edit.current.sceneNames[5], "Verse");
    EXPECT_EQ (state.params.at ({ 2, 101 }).value, 96.0f);
    EXPECT_EQ (state.params.at ({ kOutput1, 23 }).value, 0.25f);
}

TEST_F (SceneJobs, SwappingASceneWithItselfExchangesNoOutputLevels)
{
    // Block 2 is still read and written twice per group, and scene 3 is still selected twice, but
    // no request names the Output block.
    const auto sent = Run (DM_JOB_SWAP_SCENES, SCENE_SWAP_ARGS { 3, 3 });
    std::vector<std::string> expected { "46 0 0 *", "131 0 0 *" };
    for (int g : { 72, 80, 88, 96 })
    {
        expected.push_back (Req (26, 2, g + 3));
        expected.push_back (Req (26, 2, g + 3));
        expected.push_back (Req (9, 2, g + 3, 0));
        expected.push_back (Req (9, 2, g + 3, 0));
    }
    expected.push_back (Req (36, 0, 1, 3));
    expected.push_back (Req (36, 0, 1, 3));
    EXPECT_EQ (AsExpected (sent, expected), expected);
}

TEST_F (SceneJobs, SwappingTwoScenesExchangesTheirValues)
{
    r.rig.emulator.WithState ([] (VORT3_EMULATOR_STATE& s) {
        s.params[{ 2, 72 + 1 }] = { 1.0f, "" };
        s.params[{ 2, 72 + 4 }] = { 4.0f, "" };
        s.params[{ kOutput1, 18 + 1 }] = { 0.1f, "" };
        s.params[{ kOutput1, 18 + 4 }] = { 0.4f, "" };
        s.edit.current.sceneNames[1] = "One";
    });
    // The swap ends in scene 1, the first argument, although the fixture began in scene 3.
    Run (DM_JOB_SWAP_SCENES, SCENE_SWAP_ARGS { 1, 4 });
    const auto state = r.rig.emulator.GetState();
    EXPECT_EQ (state.params.at ({ 2, 73 }).value, 4.0f);
    EXPECT_EQ (state.params.at ({ 2, 76 }).value, 1.0f);
    EXPECT_EQ (state.params.at ({ kOutput1, 19 }).value, 0.4f);
    EXPECT_EQ (state.params.at ({ kOutput1, 22 }).value, 0.1f);
    EXPECT_EQ (state.edit.current.sceneNames[4], "One");
    EXPECT_EQ (state.edit.currentScene, 1);
}

TEST_F (SceneJobs, ConnectionsAreSentInOrderAndAnEmptyListSendsNothing)
{
    EXPECT_TRUE (Run (DM_JOB_CONNECT_BLOCKS, 0).empty());

    auto thread = r.MakeThread();
    juce::Array<GRID_CONNECTION> connections;
    // The third entry names the same two cells as the first but with 0, which cuts the connection.
    // In another order cell 7 would end up connected.
    for (const auto& c : { GRID_CONNECTION { 0, 7, 1 }, GRID_CONNECTION { 3, 8, 1 }, GRID_CONNECTION { 0, 7, 0 } })
        connections.add (c);
    thread->SetConnections (connections);
    r.rig.emulator.ClearRecords();
    ASSERT_TRUE (JobThreadRig::Run (*thread, DM_JOB_CONNECT_BLOCKS, 0));
    EXPECT_EQ (r.Received (53).size(), 3u);
    const auto state = r.rig.emulator.GetState();
    EXPECT_EQ (state.blockData.connections.size(), 3u);
    // The high 16 bits of a cell tell which rows feed it, so the source in row 3 sets bit 19.
    EXPECT_EQ (state.edit.current.cells[7] & 0xFFFF0000u, 0u);          // connected, then cut again
    EXPECT_NE (state.edit.current.cells[8] & (1u << (16 + 3)), 0u);     // row 3 of column 0 feeds it
}

TEST_F (SceneJobs, UnlinkingAsksEveryBlockAndUnlinksTheLinkedOnes)
{
    r.rig.emulator.WithState ([] (VORT3_EMULATOR_STATE& s) {
        s.edit.current.cells[6] = kCompressor2;
        // The stored value is 0, so a block counts as linked by having an entry in the map, not by
        // a nonzero value.
        s.blockData.globalLinks[kCompressor2] = 0;
    });
    const auto sent = Run (DM_JOB_UNLINK_GLOBAL_BLOCKS, 0);
    const std::vector<std::string> expected { "46 0 0 *", Req (115, kCompressor1, 0), Req (115, kCompressor2, 0),
                                              Req (114, kCompressor2, 0, 0) };
    EXPECT_EQ (AsExpected (sent, expected), expected);
    EXPECT_TRUE (r.rig.emulator.GetState().blockData.globalLinks.empty());
}
