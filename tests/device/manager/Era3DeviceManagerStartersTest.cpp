#include "device/manager/Vort3DeviceManager.h"

#include "device/link/SysExUtils.h"
#include "device/link/TransferMessages.h"
#include "model/catalogue/Vort3EffectManager.h"
#include "model/settings/Vort3GlobalConfiguration.h"
#include "support/ScriptedDialogs.h"
#include "support/ScriptedTransport.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstring>

namespace
{
struct StarterManager final : Vort3DeviceManager
{
    using Vort3DeviceManager::Vort3DeviceManager;

    void SetEditedStatus (int preset, bool edited)
    {
        PRESET_STATUS status;
        status.preset = preset;
        status.edited = edited ? 1 : 0;
        std::strcpy (status.name, "Live Name");
        m_polledState.SetStatus (status);
    }

    using Era3DeviceManager::m_identity;
    using Era3DeviceManager::m_insertFailure;
    using Era3DeviceManager::m_notInsertedBlocks;
    using Era3DeviceManager::m_opBlockConnect;
    using Era3DeviceManager::m_opBypassAllBlocks;
    using Era3DeviceManager::m_opBypassAllScenes;
    using Era3DeviceManager::m_opBypassBlock;
    using Era3DeviceManager::m_opChangePreset;
    using Era3DeviceManager::m_opChannelCopyToAll;
    using Era3DeviceManager::m_opCopyScene;
    using Era3DeviceManager::m_opDeleteBlock;
    using Era3DeviceManager::m_opFileExportSysex;
    using Era3DeviceManager::m_opExportPresetBundle;
    using Era3DeviceManager::m_opInsertBlock;
    using Era3DeviceManager::m_opLibraryQuery;
    using Era3DeviceManager::m_opLibraryQueryAll;
    using Era3DeviceManager::m_opMoveBlock;
    using Era3DeviceManager::m_opPastePreset;
    using Era3DeviceManager::m_opQueryAllParamDefinitions;
    using Era3DeviceManager::m_opRefreshCabinetNames;
    using Era3DeviceManager::m_opResetBlock;
    using Era3DeviceManager::m_opSavePreset;
    using Era3DeviceManager::m_opSetChannel;
    using Era3DeviceManager::m_opSetChannelAllScenes;
    using Era3DeviceManager::m_opSetTempo;
    using Era3DeviceManager::m_opSwapScenes;
    using Era3DeviceManager::m_opSwapSwitch;
    using Era3DeviceManager::m_opPasteLayout;
    using Era3DeviceManager::m_opPasteSwitch;
    using Era3DeviceManager::m_opPastePresetSwitch;
    using Era3DeviceManager::m_clipboards;
    using Era3DeviceManager::m_opUpdateAllPresets;
};

struct Starters : ::testing::Test
{
    Starters()
    {
        services.transport = &transport;
        services.effectManager = &catalogue;
        services.config = &settings;
        dm = std::make_unique<StarterManager> (services);
    }

    TempFolder home;
    Vort3GlobalConfiguration settings { GlobalConfiguration::Folders::UnderHome (home.Get()) };
    ScriptedDialogs dialogs;
    ScriptedTransport transport;
    Vort3EffectManager catalogue;
    DEVICE_MANAGER_SERVICES services;
    std::unique_ptr<StarterManager> dm;
};

/** The job record the starter wrote into the operation; a failure when it wrote another. */
template <typename T>
T ArgsOf (const PresetStateMachine& op)
{
    const auto* args = std::get_if<T> (&op.m_jobArgument);
    EXPECT_NE (args, nullptr);
    return args != nullptr ? *args : T {};
}

/** A one-message dump header of the model, then one more byte. */
juce::MemoryBlock DumpWithHeader (int bank, int preset, uint8_t model = 0x10)
{
    juce::MidiMessage header;
    EXPECT_TRUE (BuildPresetDumpHeader (header, model, bank, preset, 1024));
    juce::MemoryBlock dump (header.getRawData(), (size_t) header.getRawDataSize());
    const uint8_t more[] = { 0xF0, 0x00, 0xF7 };
    dump.append (more, sizeof (more));
    return dump;
}
} // namespace

TEST_F (Starters, BlockStartersRefuseNoBlockAndShuntsAndAnOperationThatIsActive)
{
    EXPECT_FALSE (dm->ResetBlock (1024));
    EXPECT_FALSE (dm->ResetBlock (0));
    EXPECT_FALSE (dm->ResetBlock (0x10000));
    EXPECT_EQ (dm->GetNumQueuedOperations(), 0);
    EXPECT_TRUE (dm->ResetBlock (106));
    EXPECT_EQ (dm->m_opResetBlock.m_blockId, 106);
    EXPECT_FALSE (dm->ResetBlock (58));
    EXPECT_EQ (dm->m_opResetBlock.m_blockId, 106);
    EXPECT_TRUE (dm->CopyBlock (58)); // another operation waits its turn
    EXPECT_EQ (dm->GetNumQueuedOperations(), 2);
}

TEST_F (Starters, BypassAndChannelStartersPickTheirOperationAndWriteTheirArguments)
{
    EXPECT_TRUE (dm->BypassBlock (-1, 1, false));
    EXPECT_TRUE (dm->m_opBypassAllBlocks.IsActive());
    EXPECT_EQ (ArgsOf<int32_t> (dm->m_opBypassAllBlocks), 1);
    EXPECT_TRUE (dm->BypassBlock (106, 0, true));
    EXPECT_EQ (ArgsOf<BLOCK_BYPASS_ARGS> (dm->m_opBypassAllScenes).blockId, 106);
    EXPECT_EQ (ArgsOf<BLOCK_BYPASS_ARGS> (dm->m_opBypassAllScenes).state, 0);
    EXPECT_TRUE (dm->BypassBlock (58, 2, false));
    EXPECT_EQ (dm->m_opBypassBlock.m_blockId, 58);
    EXPECT_EQ (dm->m_opBypassBlock.m_value, 2);
    EXPECT_FALSE (dm->BypassBlock (0, 1, false));

    EXPECT_TRUE (dm->SetChannel (58, 3, true));
    EXPECT_EQ (ArgsOf<BLOCK_CHANNEL_ARGS> (dm->m_opSetChannelAllScenes).blockId, 58);
    EXPECT_EQ (ArgsOf<BLOCK_CHANNEL_ARGS> (dm->m_opSetChannelAllScenes).channel, 3);
    EXPECT_TRUE (dm->SetChannel (62, 1, false));
    ASSERT_EQ (dm->m_opSetChannel.m_channelSets.size(), 1);
    EXPECT_EQ (dm->m_opSetChannel.m_channelSets[0].blockId, 62);
    EXPECT_EQ (dm->m_opSetChannel.m_channelSets[0].channel, 1);

    // A block id carries 16 bits; what lies above them is dropped, as the device would.
    EXPECT_TRUE (dm->CopyChannelToAll (0x3003A, 2));
    EXPECT_EQ (ArgsOf<BLOCK_CHANNEL_ARGS> (dm->m_opChannelCopyToAll).blockId, 58);
    EXPECT_EQ (ArgsOf<BLOCK_CHANNEL_ARGS> (dm->m_opChannelCopyToAll).channel, 2);
}

TEST_F (Starters, TwoValueStartersNameEachValueOfTheirRecord)
{
    EXPECT_TRUE (dm->CopyScene (2, 0xF0));
    EXPECT_EQ (ArgsOf<SCENE_COPY_ARGS> (dm->m_opCopyScene).source, 2);
    EXPECT_EQ (ArgsOf<SCENE_COPY_ARGS> (dm->m_opCopyScene).targets, 0xF0);
    EXPECT_TRUE (dm->SwapScenes (1, 6));
    EXPECT_EQ (ArgsOf<SCENE_SWAP_ARGS> (dm->m_opSwapScenes).first, 1);
    EXPECT_EQ (ArgsOf<SCENE_SWAP_ARGS> (dm->m_opSwapScenes).second, 6);
    EXPECT_TRUE (dm->SwapSwitches (3, 4, 5, 1));
    const auto move = ArgsOf<SWITCH_MOVE_ARGS> (dm->m_opSwapSwitch);
    EXPECT_EQ (move.layout, 3);
    EXPECT_EQ (move.from, 4);
    EXPECT_EQ (move.to, 5);
    EXPECT_EQ (move.mode, 1);
    EXPECT_TRUE (dm->SetTempo (0x10078));
    EXPECT_EQ (dm->m_opSetTempo.m_tempo, 120.0f);
}

TEST_F (Starters, FootControllerPastesQueueTheirTargetsAndFillTheClipboards)
{
    PEDL_SWITCH boost;
    boost.tap.valid = 1;
    boost.tap.label = "Boost";
    boost.override = 4;
    EXPECT_TRUE (dm->PasteSwitch (3, 9, &boost));
    EXPECT_TRUE (dm->m_opPasteSwitch.IsActive());
    EXPECT_EQ (ArgsOf<SWITCH_REF_ARGS> (dm->m_opPasteSwitch).layout, 3);
    EXPECT_EQ (ArgsOf<SWITCH_REF_ARGS> (dm->m_opPasteSwitch).switchIndex, 9);
    juce::Array<PEDL_SWITCH> clip;
    dm->GetSwitchClipboard (clip);
    ASSERT_EQ (clip.size(), 1);
    EXPECT_EQ (clip[0].tap.label, "Boost");
    EXPECT_EQ (clip[0].override, 4);
    EXPECT_FALSE (dm->PasteSwitch (1, 1, nullptr)); // already queued

    juce::Array<PEDL_SWITCH> row { PEDL_SWITCH {}, boost, PEDL_SWITCH {} };
    EXPECT_TRUE (dm->PastePresetSwitch (21, row));
    EXPECT_EQ (ArgsOf<int32_t> (dm->m_opPastePresetSwitch), 21);
    row.clear(); // the starter took its own copy
    dm->GetSwitchClipboard (clip);
    ASSERT_EQ (clip.size(), 3);
    EXPECT_EQ (clip[1].tap.label, "Boost");
    EXPECT_FALSE (dm->PastePresetSwitch (0, row));
    dm->GetSwitchClipboard (clip);
    EXPECT_EQ (clip.size(), 3);

    juce::Array<PEDL_LAYOUT> layouts;
    layouts.add ({});
    layouts.getReference (0).name = "Alpha";
    EXPECT_TRUE (dm->PasteLayouts (7, layouts));
    EXPECT_EQ (ArgsOf<int32_t> (dm->m_opPasteLayout), 7);
    juce::Array<PEDL_LAYOUT> layoutClip;
    dm->GetLayoutClipboard (layoutClip);
    ASSERT_EQ (layoutClip.size(), 1);
    EXPECT_EQ (layoutClip[0].name, "Alpha");
    EXPECT_FALSE (dm->PasteLayouts (0, {}));
    dm->GetLayoutClipboard (layoutClip);
    EXPECT_EQ (layoutClip.size(), 1);
    EXPECT_EQ (dm->GetNumQueuedOperations(), 3);
}

TEST_F (Starters, PastingTheClipboardsOntoThemselvesKeepsThem)
{
    juce::Array<PEDL_SWITCH> switches;
    juce::Array<PEDL_LAYOUT> layouts;
    switches.resize (2);
    layouts.resize (9);
    dm->m_clipboards.SetSwitchClipboard (switches);
    dm->m_clipboards.SetLayoutClipboard (layouts);
    EXPECT_TRUE (dm->PasteSwitch (0, 0, nullptr));
    dm->GetSwitchClipboard (switches);
    EXPECT_TRUE (dm->PastePresetSwitch (0, switches));
    dm->GetLayoutClipboard (layouts);
    EXPECT_TRUE (dm->PasteLayouts (-1, layouts));
    dm->GetSwitchClipboard (switches);
    dm->GetLayoutClipboard (layouts);
    EXPECT_EQ (switches.size(), 2);
    EXPECT_EQ (layouts.size(), 9);
    EXPECT_EQ (ArgsOf<int32_t> (dm->m_opPasteLayout), -1);
}

TEST_F (Starters, LibraryQueryOfBlockZeroAsksForAllAndShuntsAreRefused)
{
    EXPECT_FALSE (dm->QueryLibrary (1030));
    EXPECT_TRUE (dm->QueryLibrary (0));
    EXPECT_TRUE (dm->m_opLibraryQueryAll.IsActive());
    EXPECT_FALSE (dm->m_opLibraryQuery.IsActive());
    EXPECT_TRUE (dm->QueryLibrary (58));
    EXPECT_EQ (dm->m_opLibraryQuery.m_blockId, 58);
}

TEST_F (Starters, InsertDeleteAndMoveStartersWriteTheirCellsAndLoopLimits)
{
    EXPECT_TRUE (dm->InsertBlocks ({}));
    EXPECT_EQ (dm->GetNumQueuedOperations(), 0);
    dm->m_insertFailure = 3;
    dm->m_notInsertedBlocks.add (7);
    EXPECT_TRUE (dm->InsertBlock (0x105, 58));
    EXPECT_EQ (dm->m_opInsertBlock.m_insertions.size(), 1);
    EXPECT_EQ (dm->m_opInsertBlock.m_cell, 5);
    EXPECT_EQ (dm->m_opInsertBlock.m_loopLimit, 1u);
    EXPECT_EQ (dm->m_insertFailure, 0);
    EXPECT_TRUE (dm->m_notInsertedBlocks.isEmpty());

    EXPECT_TRUE (dm->DeleteBlocks ({ 9, 3, 4 }));
    EXPECT_EQ (dm->m_opDeleteBlock.m_cell, 9);
    EXPECT_EQ (dm->m_opDeleteBlock.m_loopLimit, 3u);
    EXPECT_TRUE (dm->MoveBlock (4, 10, 0));
    EXPECT_EQ (dm->m_opMoveBlock.m_loopLimit, 0u);
    EXPECT_EQ (dm->m_opMoveBlock.m_value, 10);
}

TEST_F (Starters, DataStartersRefuseWhatIsMissingOrUnknown)
{
    juce::MemoryBlock empty;
    EXPECT_FALSE (dm->PastePreset (0, 1, &empty));
    EXPECT_FALSE (dm->PastePreset (0, 1, nullptr));
    EXPECT_FALSE (dm->Download (&empty));
    EXPECT_FALSE (dm->RequestPresetData (0, 3, 1));
    EXPECT_TRUE (dm->RequestPresetData (0x101, 0x1FF, 0));
    EXPECT_EQ (dm->m_opFileExportSysex.m_locationBank, 1);
    EXPECT_EQ (dm->m_opFileExportSysex.m_locationPreset, 0xFF);
    EXPECT_TRUE (dm->RequestPresetData (127, 127, 5));
    EXPECT_TRUE (dm->m_opExportPresetBundle.IsActive());

    const juce::MemoryBlock dump ("\xF0\x00\x01\x74\x10\x77\xF7", 7);
    EXPECT_TRUE (dm->PastePreset (2, 3, &dump));
    EXPECT_EQ (dm->m_opPastePreset.m_data, dump);
    EXPECT_FALSE (dm->m_opPastePreset.m_fullProgress);
}

TEST_F (Starters, NameReadsNeedAnIdentifiedDevice)
{
    EXPECT_FALSE (dm->RefreshPresetNames());
    EXPECT_FALSE (dm->RefreshCabinetNames (true));
    dm->m_identity.SetVersion (DEVICE_INFO {}, true);
    EXPECT_TRUE (dm->RefreshCabinetNames (true));
    EXPECT_EQ (ArgsOf<int32_t> (dm->m_opRefreshCabinetNames), -2);
    EXPECT_TRUE (dm->QueryAllParamDefinitions());
    EXPECT_EQ (ArgsOf<int32_t> (dm->m_opQueryAllParamDefinitions), -1);
}

TEST_F (Starters, ChangingAwayFromAnEditedPresetAsksFirst)
{
    settings.m_promptEdited = true;
    dm->SetEditedStatus (4, true);

    dialogs.AnswerNext (false);
    dm->ChangePreset (5, true);
    EXPECT_EQ (dm->GetNumQueuedOperations(), 0);
    ASSERT_EQ (dialogs.GetShown().size(), 1u);
    EXPECT_EQ (dialogs.LastText(), "The current preset is edited.\nDo you want to change preset?");

    dialogs.AnswerNext (true);
    dm->ChangePreset (6, true);
    EXPECT_TRUE (dm->m_opChangePreset.IsActive());
    EXPECT_EQ (dm->m_opChangePreset.m_value, 6);
    dm->ChangePreset (7, true); // busy: no box
    EXPECT_EQ (dialogs.GetShown().size(), 2u);
}

TEST_F (Starters, SavingAPresetNamesItsEntryInThePresetList)
{
    for (int i = 0; i < 4; ++i)
        catalogue.AppendValueString (1, 0xFFFF, "old");
    dm->SetEditedStatus (2, false);
    dm->SavePreset (3);
    EXPECT_EQ (dm->m_opSavePreset.m_value, 3);
    juce::String name;
    catalogue.GetValueList (1, 0xFFFF)->GetString (3, name);
    EXPECT_EQ (name, "Live Name");
}

TEST_F (Starters, UpdateAllPresetsResetsItsCancelAndProgress)
{
    juce::String progress ("x");
    dm->GetUpdateAllPresetsProgress (progress);
    EXPECT_TRUE (progress.isEmpty());
    EXPECT_TRUE (dm->UpdateAllPresets());
    EXPECT_FALSE (dm->UpdateAllPresets());
    dm->CancelUpdateAllPresets();
    dm->m_opUpdateAllPresets.SetStatusText ("Saving preset 3...");
    dm->GetUpdateAllPresetsProgress (progress);
    EXPECT_EQ (progress, "Saving preset 3...");
}

TEST_F (Starters, ADumpsDestinationIsRewrittenInPlace)
{
    juce::MemoryBlock tiny ("\xF0\x00\x01\x74\x10", 5);
    EXPECT_FALSE (dm->SetPresetDumpDestination (0, 1, tiny));
    juce::MemoryBlock other ("\xF0\x00\x01\x74\x10\x78\x00\xF7", 8);
    EXPECT_FALSE (dm->SetPresetDumpDestination (0, 1, other));

    auto dump = DumpWithHeader (0, 12);
    const auto size = dump.getSize();
    ASSERT_TRUE (dm->SetPresetDumpDestination (1, 77, dump));
    EXPECT_EQ (dump.getSize(), size);
    int bank = 0, preset = 0, words = 0;
    const juce::MidiMessage header (dump.getData(), (int) size - 3);
    ASSERT_TRUE (ReadPresetDumpHeader (header, bank, preset, words));
    EXPECT_EQ (bank, 1);
    EXPECT_EQ (preset, 77);
    EXPECT_EQ (words, 1024);
}

// Issue 7: a rebuilt header of another size corrupted the dump it was written into.
TEST_F (Starters, AHeaderThatWouldNotFitBackIsLeftAsItIs)
{
    // A header carrying one byte more than its rebuilt form: writing that back in place
    // would leave a stray byte inside the dump.
    auto dump = DumpWithHeader (0, 12);
    juce::MemoryBlock longer;
    const auto* bytes = static_cast<const uint8_t*> (dump.getData());
    longer.append (bytes, dump.getSize() - 5);          // the header up to its checksum
    const uint8_t extra = 0x05;
    longer.append (&extra, 1);
    longer.append (bytes + dump.getSize() - 5, 5);      // checksum, F7, the next message
    const auto copy = longer;
    EXPECT_FALSE (dm->SetPresetDumpDestination (1, 77, longer));
    EXPECT_EQ (longer, copy);
}

TEST_F (Starters, ADumpOfTheDevicesModelNeedsNoTranslation)
{
    DEVICE_INFO info;
    info.model = 0x10;
    dm->m_identity.SetVersion (info, false);
    auto same = DumpWithHeader (0, 1, 0x10);
    const auto copy = same;
    EXPECT_TRUE (dm->TranslatePresetForDevice (same));
    EXPECT_EQ (same, copy);
    juce::MemoryBlock notSysEx ("abc", 3);
    EXPECT_FALSE (dm->TranslatePresetForDevice (notSysEx));
    auto foreign = DumpWithHeader (0, 1, 0x03);
    EXPECT_FALSE (dm->TranslatePresetForDevice (foreign)); // another family
    auto related = DumpWithHeader (0, 1, 0x11);
    const auto relatedCopy = related;
    EXPECT_TRUE (dm->TranslatePresetForDevice (related)); // no translator: left as it is
    EXPECT_EQ (related, relatedCopy);
}
