/*
 * Runs a single scene row against the emulator, so that polls, replies and bypass clicks pass
 * through the device link. The fixture gives block 58 a different state in scene 4 than in the
 * current scene, which shows whose state a reply carries. Each test sends requests, pumps the row
 * until none is pending, and then looks at the polled values and the received messages.
 */
#include "tools/panels/SceneRowComm.h"

#include "device/link/DeviceProtocol.h"
#include "support/PanelRig.h"

#include <gtest/gtest.h>

namespace
{
struct SceneRowOnEmulator : ::testing::Test
{
    SceneRowOnEmulator()
    {
        // Channel 1 belongs to the block itself, while scene 4 holds channel 3 and bypassed.
        // Reading back 3 therefore proves that the scene's entry was used.
        panels.rig.emulator.WithState ([] (VORT3_EMULATOR_STATE& s) {
            s.blocks[58].effectType = GetEffectType (58);
            s.blocks[58].channel = 1;
            s.blocks[58].otherScenes[4] = { 3, true };
        });
        row.GetPolling().SetScene (4);
        row.GetPolling().SetCurrentScene (0);
        row.SetColumnsChanged ([this] (SceneRowPolling::KIND kind, const std::vector<int>& columns) {
            changes.push_back ({ kind, columns });
        });
    }

    // Must stay declared before row, which takes its services from it during construction.
    PanelRig panels;
    SceneRowComm row { panels.Services(), nullptr };
    std::vector<std::pair<SceneRowPolling::KIND, std::vector<int>>> changes;
};
} // namespace

TEST_F (SceneRowOnEmulator, PolledSceneStateComesBackToBothColumnsOfTheBlock)
{
    auto& polling = row.GetPolling();
    polling.SetColumnBlock (0, 58, SceneRowPolling::kNoBypassParam);
    polling.SetColumnBlock (3, 58, SceneRowPolling::kNoBypassParam);
    polling.Poll (1000, 100);
    ASSERT_TRUE (PanelRig::PumpUntil (row, [&] { return row.GetNumPending() == 0; }));

    EXPECT_EQ (polling.GetColumn (0).polled[SceneRowPolling::kChannel].value, 3);
    EXPECT_EQ (polling.GetColumn (3).polled[SceneRowPolling::kChannel].value, 3);
    EXPECT_EQ (polling.GetColumn (3).polled[SceneRowPolling::kBypass].value, 1);
    EXPECT_FALSE (polling.GetColumn (0).polled[SceneRowPolling::kBypass].waiting);
    // Both columns asked; the first reply of each kind updates both.
    ASSERT_EQ (panels.Received (ACTION_GET_SCENE_CHANNEL).size(), 2u);
    EXPECT_EQ (panels.Received (ACTION_GET_SCENE_CHANNEL)[0].data[0], 4);
    // The first notification already names both columns, since one reply serves every column
    // showing that block.
    EXPECT_EQ (changes.front().second, (std::vector<int> { 0, 3 }));
}

TEST_F (SceneRowOnEmulator, BypassClickInAnotherSceneSends89AndTheEmulatorKeepsIt)
{
    auto& polling = row.GetPolling();
    polling.SetColumnBlock (0, 58, SceneRowPolling::kNoBypassParam);
    // The poll has to finish first: a toggle sends the opposite of the polled state, here 1, so
    // the click sends 0.
    polling.Poll (1000, 100);
    ASSERT_TRUE (PanelRig::PumpUntil (row, [&] { return row.GetNumPending() == 0; }));
    ASSERT_TRUE (polling.ToggleBypass (0, true)); // polled bypassed: engage
    ASSERT_TRUE (PanelRig::PumpUntil (row, [&] { return row.GetNumPending() == 0; }));

    const auto sent = panels.Received (ACTION_SET_SCENE_BYPASS);
    ASSERT_EQ (sent.size(), 1u);
    EXPECT_EQ (sent[0].value, 0);
    // The first data value carries the scene, and the message's value carries the new bypass
    // state.
    EXPECT_EQ (sent[0].data[0], 4);
    EXPECT_TRUE (panels.Received (ACTION_SET_BLOCK_BYPASS).empty());
    const auto state = panels.rig.emulator.GetState();
    // This entry was seeded as bypassed, so false here shows that the emulator applied the message
    // to scene 4.
    EXPECT_FALSE (state.blocks.at (58).otherScenes.at (4).bypassed);
    EXPECT_FALSE (state.blocks.at (58).bypassed);
}
