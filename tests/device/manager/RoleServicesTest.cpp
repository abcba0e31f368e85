// The role services on their own: a table of operations and a start that refuses what
// is active stand in for the device manager, so each starter is seen writing its own
// operation's arguments, and a refused start writing nothing.
#include "device/manager/ContentService.h"
#include "device/manager/OperationStarter.h"
#include "device/manager/PedlService.h"
#include "device/manager/SceneService.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace
{
/** The manager's start as far as the services see it: active operations are refused,
    the others are reset, marked active and kept in the order started. */
struct StartRig
{
    // Nothing in this rig finishes an operation, so each one can be started once per rig and a
    // second start is a refusal. The tests rely on this to provoke refusals.
    StartRig()
        : starter (*ops, [this] (PresetStateMachine& op, OpCompletion done) {
              // The check comes before Reset, so a refused start leaves the arguments and
              // completion of the active operation as they were.
              if (op.IsActive())
                  return false;
              // Reset and Start run before a service hears that its start was accepted. Start
              // clears arguments such as m_value and m_text, so a service has to write them after
              // this call has returned true.
              op.Reset();
              op.Start();
              op.m_completion = std::move (done);
              // The operation's position in the table is its DeviceOp value, so the pointer
              // difference recovers the enumerator. This holds only for a reference into *ops;
              // Op() does the reverse lookup.
              started.push_back ((DeviceOp) (&op - ops->data()));
              return true;
          })
    {
    }

    PresetStateMachine& Op (DeviceOp op) { return (*ops)[(size_t) op]; }

    // Must stay above starter: members are initialised in declaration order, and the starter's
    // initialiser dereferences ops.
    std::unique_ptr<OperationStarter::Operations> ops = std::make_unique<OperationStarter::Operations>();
    std::vector<DeviceOp> started;
    OperationStarter starter;
};

// Reads the job argument as type T. A wrong type is recorded as a test failure and gives a default
// T, so std::get does not throw and the remaining checks still run.
template <typename T>
T ArgumentOf (const PresetStateMachine& op)
{
    EXPECT_TRUE (std::holds_alternative<T> (op.m_jobArgument));
    return std::holds_alternative<T> (op.m_jobArgument) ? std::get<T> (op.m_jobArgument) : T {};
}
} // namespace

TEST (RoleServices, EachPedlStarterStartsItsOperationWithItsArgument)
{
    StartRig rig;
    PedlService pedl (rig.starter);
    // One labelled switch is enough here, since this test looks at the started operations and
    // their arguments. What the clipboards hold is checked in the next test.
    PEDL_SWITCH boost;
    boost.tap.label = "Boost";
    EXPECT_TRUE (pedl.ClearLayout (3));
    EXPECT_TRUE (pedl.CopyLayout (-1));
    EXPECT_TRUE (pedl.PasteLayouts (7, {}));
    EXPECT_TRUE (pedl.ResetSwitch (2, 5));
    EXPECT_TRUE (pedl.CopySwitch (4, 9));
    EXPECT_TRUE (pedl.PasteSwitch (1, 11, &boost));
    EXPECT_TRUE (pedl.SwapSwitches (3, 4, 5, 2));
    EXPECT_TRUE (pedl.ResetPresetSwitch (6));
    EXPECT_TRUE (pedl.CopyPresetSwitch (23));
    EXPECT_TRUE (pedl.PastePresetSwitch (21, {}));

    // Ten calls, ten different operations, so none is refused for being active. The order of the
    // list also shows that each call started its own operation and no other.
    EXPECT_EQ (rig.started, (std::vector<DeviceOp> { DeviceOp::ClearLayout, DeviceOp::CopyLayout, DeviceOp::PasteLayout,
                                                      DeviceOp::ResetSwitch, DeviceOp::CopySwitch, DeviceOp::PasteSwitch,
                                                      DeviceOp::SwapSwitch, DeviceOp::ResetPresetSwitch,
                                                      DeviceOp::CopyPresetSwitch, DeviceOp::PastePresetSwitch }));
    // Operations whose argument is a single number. The -1 given to CopyLayout has to arrive
    // unchanged, as a signed value.
    struct NumberCase
    {
        DeviceOp op;
        int32_t argument;
    };
    for (const auto& c : { NumberCase { DeviceOp::ClearLayout, 3 }, NumberCase { DeviceOp::CopyLayout, -1 },
                           NumberCase { DeviceOp::PasteLayout, 7 }, NumberCase { DeviceOp::ResetPresetSwitch, 6 },
                           NumberCase { DeviceOp::CopyPresetSwitch, 23 }, NumberCase { DeviceOp::PastePresetSwitch, 21 } })
        EXPECT_EQ (ArgumentOf<int32_t> (rig.Op (c.op)), c.argument) << (int) c.op;
    // Operations that address one switch inside a layout. The two numbers differ in each case, so
    // swapped fields would show.
    struct SwitchCase
    {
        DeviceOp op;
        uint16_t layout, switchIndex;
    };
    for (const auto& c : { SwitchCase { DeviceOp::ResetSwitch, 2, 5 }, SwitchCase { DeviceOp::CopySwitch, 4, 9 },
                           SwitchCase { DeviceOp::PasteSwitch, 1, 11 } })
    {
        const auto ref = ArgumentOf<SWITCH_REF_ARGS> (rig.Op (c.op));
        EXPECT_EQ (ref.layout, c.layout) << (int) c.op;
        EXPECT_EQ (ref.switchIndex, c.switchIndex) << (int) c.op;
    }
    const auto move = ArgumentOf<SWITCH_MOVE_ARGS> (rig.Op (DeviceOp::SwapSwitch));
    EXPECT_EQ (move.layout, 3);
    EXPECT_EQ (move.from, 4);
    EXPECT_EQ (move.to, 5);
    EXPECT_EQ (move.mode, 2);
}

// A paste carries two things, the clipboard content and the target. The first three pastes are
// accepted and stay active; the next three repeat the same operations with other content and other
// targets, so any write made before the refusal would be visible.
TEST (RoleServices, ARefusedPedlPasteLeavesItsClipboardAndItsArgument)
{
    StartRig rig;
    PedlService pedl (rig.starter);
    juce::Array<PEDL_LAYOUT> layouts;
    layouts.add ({});
    layouts.getReference (0).name = "Alpha";
    PEDL_SWITCH boost, other;
    boost.tap.label = "Boost";
    other.tap.label = "Other";
    ASSERT_TRUE (pedl.PasteLayouts (7, layouts));
    ASSERT_TRUE (pedl.PastePresetSwitch (21, { boost }));
    // The null switch leaves the clipboard alone, so it still holds the Boost switch that
    // PastePresetSwitch put there one line earlier. Both kinds of switch paste share that
    // clipboard.
    ASSERT_TRUE (pedl.PasteSwitch (1, 2, nullptr)) << "pastes the clipboard as it is";

    bool called = false;
    // An empty list would wipe Alpha from the layout clipboard if it were stored before the start
    // was accepted.
    EXPECT_FALSE (pedl.PasteLayouts (0, {}, [&] (const OpResult&) { called = true; }));
    EXPECT_FALSE (pedl.PastePresetSwitch (5, { other, other }));
    EXPECT_FALSE (pedl.PasteSwitch (3, 4, &other));

    juce::Array<PEDL_LAYOUT> layoutClip;
    pedl.GetLayoutClipboard (layoutClip);
    ASSERT_EQ (layoutClip.size(), 1);
    EXPECT_EQ (layoutClip[0].name, "Alpha");
    // Size and label are both checked: the refused calls offered two switches and then one, each
    // labelled Other, and neither may have replaced Boost.
    juce::Array<PEDL_SWITCH> switchClip;
    pedl.GetSwitchClipboard (switchClip);
    ASSERT_EQ (switchClip.size(), 1);
    EXPECT_EQ (switchClip[0].tap.label, "Boost");
    EXPECT_EQ (ArgumentOf<int32_t> (rig.Op (DeviceOp::PasteLayout)), 7);
    EXPECT_EQ (ArgumentOf<int32_t> (rig.Op (DeviceOp::PastePresetSwitch)), 21);
    EXPECT_EQ (ArgumentOf<SWITCH_REF_ARGS> (rig.Op (DeviceOp::PasteSwitch)).switchIndex, 2);
    EXPECT_EQ (rig.started.size(), 3u);
    // The refusal is reported by the return value alone; the completion is neither called at once
    // nor kept for later.
    EXPECT_FALSE (called);
    EXPECT_FALSE (rig.Op (DeviceOp::PasteLayout).m_completion) << "a refused start keeps no completion";
}

TEST (RoleServices, EachSceneStarterStartsItsOperationWithItsArgumentsAndARefusalWritesNone)
{
    StartRig rig;
    SceneService scenes (rig.starter);
    // The result of ChangeScene is not looked at, so its start is confirmed through the started
    // list and its m_value.
    scenes.ChangeScene (4);
    EXPECT_TRUE (scenes.SetSceneName (2, "Verse"));
    EXPECT_TRUE (scenes.CopyScene (1, 0xF0));
    EXPECT_TRUE (scenes.SwapScenes (3, 6));
    // 0x10078 is 0x78, or 120, once the bits above the low 16 are dropped, which gives the tempo
    // of 120.0 checked below.
    EXPECT_TRUE (scenes.SetTempo (0x10078));

    EXPECT_EQ (rig.started, (std::vector<DeviceOp> { DeviceOp::ChangeScene, DeviceOp::SetSceneName, DeviceOp::CopyScene,
                                                      DeviceOp::SwapScenes, DeviceOp::SetTempo }));
    EXPECT_EQ (rig.Op (DeviceOp::ChangeScene).m_value, 4);
    EXPECT_EQ (rig.Op (DeviceOp::SetSceneName).m_value, 2);
    EXPECT_EQ (rig.Op (DeviceOp::SetSceneName).m_text, "Verse");
    EXPECT_EQ (ArgumentOf<SCENE_COPY_ARGS> (rig.Op (DeviceOp::CopyScene)).source, 1);
    EXPECT_EQ (ArgumentOf<SCENE_COPY_ARGS> (rig.Op (DeviceOp::CopyScene)).targets, 0xF0);
    EXPECT_EQ (ArgumentOf<SCENE_SWAP_ARGS> (rig.Op (DeviceOp::SwapScenes)).first, 3);
    EXPECT_EQ (ArgumentOf<SCENE_SWAP_ARGS> (rig.Op (DeviceOp::SwapScenes)).second, 6);
    EXPECT_EQ (rig.Op (DeviceOp::SetTempo).m_tempo, 120.0f) << "the low 16 bits";

    // All five operations are still active, so this second round is refused. The scene stays 4
    // rather than 7, the name stays Verse, and the started list stays at five entries.
    scenes.ChangeScene (7);
    EXPECT_FALSE (scenes.SetSceneName (5, "Chorus"));
    EXPECT_FALSE (scenes.CopyScene (0, 1));
    EXPECT_FALSE (scenes.SwapScenes (0, 1));
    EXPECT_FALSE (scenes.SetTempo (90));
    EXPECT_EQ (rig.started.size(), 5u);
    EXPECT_EQ (rig.Op (DeviceOp::ChangeScene).m_value, 4);
    EXPECT_EQ (rig.Op (DeviceOp::SetSceneName).m_text, "Verse");
    EXPECT_EQ (ArgumentOf<SCENE_SWAP_ARGS> (rig.Op (DeviceOp::SwapScenes)).first, 3);
    EXPECT_EQ (rig.Op (DeviceOp::SetTempo).m_tempo, 120.0f);
}

namespace
{
/** A content service over the rig, with a model that knows its version as told and
    converts an IR into a dump of its first byte, counting the conversions. */
struct ContentRig
{
    StartRig starts;
    bool versionKnown = true;
    int conversions = 0;
    // Declared after the members it uses: it is built on starts.starter, and its two callbacks
    // read versionKnown and conversions through this. A test can therefore change versionKnown
    // after construction.
    ContentService content { starts.starter,
                             { [this] { return versionKnown; },
                               [this] (int, int, const juce::MemoryBlock& ir, juce::MemoryBlock& sysex) {
                                   // Counted before the empty check, so a conversion that fails is
                                   // counted too. That lets a test tell a failed conversion from
                                   // one that was not asked for.
                                   ++conversions;
                                   if (ir.isEmpty())
                                       return false;
                                   sysex = juce::MemoryBlock (ir.getData(), 1);
                                   return true;
                               } } };
};
} // namespace

TEST (RoleServices, EachContentStarterStartsItsOperationWithItsArguments)
{
    ContentRig rig;
    auto& content = rig.content;
    const juce::MemoryBlock data ("\xF0\x01\xF7", 3);
    EXPECT_TRUE (content.LibraryLoad());
    // Block 0 stands for the whole library and starts LibraryQueryAll; a block number such as 58
    // starts LibraryQuery for that block.
    EXPECT_TRUE (content.QueryLibrary (0));
    EXPECT_TRUE (content.QueryLibrary (58));
    EXPECT_TRUE (content.CopyBlock (46));
    EXPECT_TRUE (content.PasteBlock (47, nullptr, true));
    EXPECT_TRUE (content.CopyChannel (46, 1));
    EXPECT_TRUE (content.PasteChannel (48, 3, nullptr, false));
    EXPECT_TRUE (content.CopyBlockChannel (58, 0, 2));
    // 0x3003A keeps only 0x003A, so the operation is started for block 58.
    EXPECT_TRUE (content.CopyChannelToAll (0x3003A, 2));
    EXPECT_TRUE (content.RefreshCabinetNames (true));
    // The IR passes through the rig's converter, which keeps its first byte. The operation
    // therefore carries one byte, whereas Download below carries all three bytes unconverted.
    EXPECT_TRUE (content.ImportUserCab (2, 5, data));
    EXPECT_TRUE (content.Download (&data));

    EXPECT_EQ (rig.starts.started,
               (std::vector<DeviceOp> { DeviceOp::LibraryLoad, DeviceOp::LibraryQueryAll, DeviceOp::LibraryQuery,
                                        DeviceOp::BlockCopy, DeviceOp::BlockPaste, DeviceOp::ChannelCopy,
                                        DeviceOp::ChannelPaste, DeviceOp::CopyBlockChannel, DeviceOp::ChannelCopyToAll,
                                        DeviceOp::RefreshCabinetNames, DeviceOp::ImportUserCab, DeviceOp::Download }));
    auto& s = rig.starts;
    EXPECT_EQ (s.Op (DeviceOp::LibraryQuery).m_blockId, 58);
    EXPECT_EQ (s.Op (DeviceOp::BlockCopy).m_blockId, 46);
    EXPECT_EQ (s.Op (DeviceOp::BlockPaste).m_blockId, 47);
    EXPECT_EQ (s.Op (DeviceOp::BlockPaste).m_skipFailedInserts, 1);
    EXPECT_EQ (s.Op (DeviceOp::ChannelCopy).m_channel, 1);
    EXPECT_EQ (ArgumentOf<BLOCK_CHANNEL_ARGS> (s.Op (DeviceOp::ChannelPaste)).blockId, 48);
    EXPECT_EQ (ArgumentOf<BLOCK_CHANNEL_ARGS> (s.Op (DeviceOp::ChannelPaste)).channel, 3);
    EXPECT_EQ (s.Op (DeviceOp::CopyBlockChannel).m_copyChannelB, 2);
    EXPECT_EQ (ArgumentOf<BLOCK_CHANNEL_ARGS> (s.Op (DeviceOp::ChannelCopyToAll)).blockId, 0x3A) << "the low 16 bits";
    EXPECT_EQ (ArgumentOf<int32_t> (s.Op (DeviceOp::RefreshCabinetNames)), -2) << "scratchpad only";
    EXPECT_EQ (s.Op (DeviceOp::ImportUserCab).m_data, juce::MemoryBlock ("\xF0", 1)) << "the model's dump of the IR";
    EXPECT_EQ (s.Op (DeviceOp::Download).m_data, data);
    EXPECT_FALSE (s.Op (DeviceOp::Download).m_fullProgress);
}

// Each refusal here is made by the service itself, because no operation is active until the import
// near the end. The empty started list proves that the starter was not reached.
TEST (RoleServices, ContentStartersRefuseWhatTheyCannotStartBeforeAskingTheModel)
{
    ContentRig rig;
    auto& content = rig.content;
    const juce::MemoryBlock ir ("\x01\x02", 2), empty;
    // Block 0 and shunts are no block to copy; an empty download is nothing to send.
    EXPECT_FALSE (content.CopyBlock (0));
    EXPECT_FALSE (content.PasteChannel (1030, 0, nullptr, false));
    EXPECT_FALSE (content.QueryLibrary (1030));
    EXPECT_FALSE (content.Download (&empty));
    EXPECT_FALSE (content.Download (nullptr));
    // With the version unknown, the cabinet names cannot be refreshed even though the operation is
    // idle.
    rig.versionKnown = false;
    EXPECT_FALSE (content.RefreshCabinetNames (false));
    EXPECT_TRUE (rig.starts.started.empty());

    // Conversion comes before the start: when it fails, nothing is started and the operation stays
    // free for the next import.
    EXPECT_FALSE (content.ImportUserCab (2, 5, empty)) << "the model could not convert it";
    EXPECT_EQ (rig.conversions, 1);
    EXPECT_TRUE (rig.starts.started.empty());
    ASSERT_TRUE (content.ImportUserCab (2, 5, ir));
    // Another slot makes no difference, since the refusal is for the operation as a whole. The
    // count stays at 2, one failed and one good conversion, so the active check comes before the
    // conversion.
    EXPECT_FALSE (content.ImportUserCab (2, 6, ir));
    EXPECT_EQ (rig.conversions, 2) << "an import while one is queued is refused before the model renames a slot";
}
