/*
 * Builds a TestDeviceManager on a ScriptedTransport and checks what it answers from state that the
 * tests set directly, without scripting any replies. Polled status goes in through EditStatus and
 * StoreBlockState, the model through SetVersion, and optional features through the m_supports
 * flags. The transport is declared before the manager in each test, so it is destroyed after the
 * manager that was given its address.
 */
#include "support/ScriptedTransport.h"
#include "support/TestDeviceManager.h"

#include <gtest/gtest.h>

TEST (Era3DeviceManager, OperationSettingsFollowTheTable)
{
    ScriptedTransport transport;
    TestDeviceManager dm (&transport);
    EXPECT_FALSE (dm.m_opBypassBlock.ShowsProgress());
    EXPECT_FALSE (dm.m_opBypassBlock.ShowsBusyCursor());
    EXPECT_TRUE (dm.m_opSetTempo.ShowsProgress());
    EXPECT_TRUE (dm.m_opSetTempo.ShowsBusyCursor());
    EXPECT_TRUE (dm.m_opSetTempo.PausesPolling());

    // Only the model query of identification may be skipped after its time-outs.
    auto& op = dm.m_opQueryDeviceVersion;
    for (int i = 0; i < op.GetNumSteps(); ++i)
    {
        // GetCurrentStepFailFlag answers for the step the operation stands on, so the operation
        // has to be moved there first; GetStepCode takes the index itself.
        op.SetStepIndex (i);
        EXPECT_EQ (op.GetCurrentStepFailFlag(), op.GetStepCode (i) == 5 ? 0 : 1) << i;
    }
}

TEST (Era3DeviceManager, NotificationsAreTakenOldestFirst)
{
    ScriptedTransport transport;
    TestDeviceManager dm (&transport);
    const auto current = [&dm] { return dm.GetEvents().GetCurrent(); };
    EXPECT_EQ (current().code, 0);
    EXPECT_EQ (current().status[0], 0);
    EXPECT_EQ (current().status[1], 0);
    EXPECT_FALSE (dm.IsNotificationPending());

    dm.SetNotification (25, 1, 1);
    dm.SetNotification (26, 1, 0);
    EXPECT_TRUE (dm.IsNotificationPending());
    EXPECT_EQ (current().code, 26); // the newest, until one is delivered
    // A successful take makes the oldest undelivered event current, so the code steps back from 26
    // to 25 and then reaches 26 again. The third take finds nothing and leaves the current event
    // alone.
    EXPECT_TRUE (dm.TakeNotificationPending());
    EXPECT_EQ (current().code, 25);
    EXPECT_EQ (current().status[0], 1);
    EXPECT_EQ (current().status[1], 1);
    EXPECT_TRUE (dm.TakeNotificationPending());
    EXPECT_EQ (current().code, 26);
    EXPECT_EQ (current().status[0], 1);
    EXPECT_EQ (current().status[1], 0);
    EXPECT_FALSE (dm.TakeNotificationPending());
    EXPECT_FALSE (dm.IsNotificationPending());
    EXPECT_EQ (current().code, 26); // the last one stays readable
}

TEST (Era3DeviceManager, SwitchingCommunicationOffForgetsTheStatus)
{
    ScriptedTransport transport;
    TestDeviceManager dm (&transport);
    dm.SetCommunicationEnabled (true);
    dm.EditStatus ([] (PRESET_STATUS& s) {
        s.preset = 12;
        s.cells[0] = 58;
    });
    dm.m_polledState.StoreBlockState (BlockStateOf (58, 1));

    dm.SetCommunicationEnabled (false);
    PRESET_STATUS status;
    EXPECT_FALSE (dm.GetPresetStatus (status));
    EXPECT_EQ (dm.m_polledState.GetStatusRecord().preset, 0);
    BLOCK_STATE cell;
    ASSERT_TRUE (dm.GetCellState (0, cell));
    EXPECT_EQ (cell.words[0], 0u);
    EXPECT_FALSE (dm.IsCommunicationEnabled());

    // The empty edit changes no field but makes the status valid again, which a repeated clear
    // would undo.
    dm.EditStatus ([] (PRESET_STATUS&) {}); // a second switch-off changes nothing
    dm.SetCommunicationEnabled (false);
    EXPECT_TRUE (dm.GetPresetStatus (status));
}

TEST (Era3DeviceManager, StatusAccessorsCopyOnlyWhenValid)
{
    ScriptedTransport transport;
    TestDeviceManager dm (&transport);
    int32_t preset = -1;
    uint32_t scene = 99;
    juce::String name ("unchanged");
    EXPECT_FALSE (dm.GetCurrentPreset (preset));
    EXPECT_FALSE (dm.GetCurrentPresetName (name));
    EXPECT_EQ (preset, -1);
    EXPECT_EQ (name, "unchanged");

    dm.EditStatus ([] (PRESET_STATUS& s) {
        s.preset = 311;
        s.scene = 5;
        // The expected name is exactly 32 letters, so the read must stop at the field's size;
        // looking for a terminator would run into whatever follows.
        std::memset (s.name, 'A', sizeof (s.name)); // a full field has no zero
    });
    EXPECT_TRUE (dm.GetCurrentPreset (preset));
    EXPECT_TRUE (dm.GetCurrentScene (scene));
    EXPECT_TRUE (dm.GetCurrentPresetName (name));
    EXPECT_EQ (preset, 311);
    EXPECT_EQ (scene, 5u);
    EXPECT_EQ (name, juce::String::repeatedString ("A", 32));
}

TEST (Era3DeviceManager, FixedBlocksHaveAStateGridBlocksTheirCellsAndAbsentOnesNone)
{
    ScriptedTransport transport;
    TestDeviceManager dm (&transport);
    BLOCK_STATE state;
    // Set to 7 so that the zero below proves the state was written.
    state.words[0] = 7;
    EXPECT_TRUE (dm.GetBlockState (0, state));
    EXPECT_EQ (state.words[0], 0u);
    EXPECT_TRUE (dm.GetBlockState (199, state));
    EXPECT_FALSE (dm.GetBlockState (58, state));

    // Bit 17 lies above the 16-bit id, so the cell holds 131130 and must still match 58. The query
    // below likewise carries bit 16, which has to be ignored.
    dm.EditStatus ([] (PRESET_STATUS& s) { s.cells[7] = 58 | (1u << 17); });
    dm.m_polledState.StoreBlockState (BlockStateOf (58, 2));
    EXPECT_TRUE (dm.GetBlockState (58 | 0x10000, state));
    EXPECT_EQ (state.words[4], 2u);
    EXPECT_FALSE (dm.GetBlockState (59, state));
}

TEST (Era3DeviceManager, BlockAvailabilityFollowsTheModel)
{
    ScriptedTransport transport;
    TestDeviceManager dm (&transport);
    EXPECT_FALSE (dm.IsBlockAvailable (58));
    dm.UpdateBlockAvailability();
    const std::pair<int, bool> cases[] = { { 0, true },    { 59, true },   { 60, false }, { 74, true },
                                           { 75, true },   { 76, false },  { 134, true }, { 135, false },
                                           { 192, true },  { 195, false }, { 202, false }, { 206, false },
                                           { 209, false }, { 210, false }, { 1024, false } };
    for (const auto& [id, available] : cases)
        EXPECT_EQ (dm.IsBlockAvailable ((uint16_t) id), available) << id;

    // 202 and 206 were refused above, so the second update must replace its earlier answers with
    // ones that follow these flags.
    dm.m_supportsNamPlayer = true;
    dm.m_supportsDynamicDistortion = true;
    dm.UpdateBlockAvailability();
    for (int id : { 202, 203, 206, 207 })
        EXPECT_TRUE (dm.IsBlockAvailable ((uint16_t) id)) << id;
}

TEST (Era3DeviceManager, CanPlaceBlockLimitsAmplifiersAndNamPlayers)
{
    ScriptedTransport transport;
    TestDeviceManager dm (&transport);
    uint32_t grid[84] = {};
    grid[0] = 58;
    grid[10] = 206;
    EXPECT_TRUE (dm.CanPlaceBlock (59, grid, -1)); // no NAM players on this model: no rule

    dm.m_supportsNamPlayer = true;
    struct Case
    {
        std::vector<uint16_t> inGrid;
        uint16_t block;
        bool allowed;
    };
    // 58 and 59 may share the grid, but not with 206: either 206 is refused after both, or 59
    // after 58 and 206. 206 and 207 together still leave room for 58. A grid holding 58 and 59
    // also refuses another 58, and an empty grid takes 100.
    const Case cases[] = {
        { { 58, 206 }, 59, false }, { { 206 }, 207, true },   { { 58 }, 59, true },  { { 58, 59 }, 206, false },
        { { 206, 207 }, 58, true }, { { 58, 59 }, 58, false }, { { 58 }, 206, true }, { {}, 100, true },
    };
    for (const auto& c : cases)
    {
        uint32_t cells[84] = {};
        // Entries go six cells apart, into cells 0 and 6, so the check has to look past the first
        // cell.
        for (size_t i = 0; i < c.inGrid.size(); ++i)
            cells[i * 6] = c.inGrid[i];
        EXPECT_EQ (dm.CanPlaceBlock (c.block, cells, -1), c.allowed) << c.block;
    }
}

TEST (Era3DeviceManager, CabChannelCountFollowsTheIdentifiedModel)
{
    ScriptedTransport transport;
    TestDeviceManager dm (&transport);
    DEVICE_INFO info;
    info.model = 16;
    // Model 16 is stored but not marked valid, so the count is 0 here although the same model
    // gives 4 in the loop.
    dm.m_identity.SetVersion (info, false);
    EXPECT_EQ (dm.GetCabChannelCount(), 0); // not valid yet
    const std::pair<uint8_t, int> cases[] = { { 16, 4 }, { 8, 2 }, { 17, 2 }, { 18, 2 }, { 20, 2 }, { 19, 0 } };
    for (const auto& [model, count] : cases)
    {
        info.model = model;
        dm.m_identity.SetVersion (info, true);
        EXPECT_EQ (dm.GetCabChannelCount(), count) << (int) model;
    }
}

TEST (Era3DeviceManager, BaseFeatureGatesSayNotSupported)
{
    ScriptedTransport transport;
    TestDeviceManager dm (&transport);
    juce::String text;
    EXPECT_FALSE (dm.SupportsSceneSwap (text));
    EXPECT_EQ (text, "Scene Swap is not supported by this firmware.");
    // The string still holds the previous reason, so the comparison also shows that the call
    // replaced it.
    EXPECT_FALSE (dm.SupportsSetLists (text));
    EXPECT_EQ (text, "Setlists/Songs is not supported by this firmware.");
    EXPECT_FALSE (dm.SupportsSceneManager (text));
    EXPECT_EQ (text, "Scene Manager is not supported.");
    EXPECT_FALSE (dm.SupportsBlockSets());
    EXPECT_EQ (dm.GetNamSlotCount(), 0);
}
