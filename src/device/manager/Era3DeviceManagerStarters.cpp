// The starters: each checks its arguments, refuses an operation that is already
// queued or running, queues it and writes its arguments after the queueing (which
// reset them). The work happens later on the tick. Message thread only.
#include "device/manager/Era3DeviceManager.h"

#include "core/Dialogs.h"
#include "device/link/DeviceModelTables.h"
#include "device/link/DeviceProtocol.h"
#include "device/link/SysExUtils.h"
#include "device/link/TransferMessages.h"
#include "device/family/BlockIds.h"
#include "device/presets/PresetTranslator.h"
#include "model/catalogue/EffectManager.h"
#include "model/settings/Era3GlobalConfiguration.h"

#include <cstring>

bool Era3DeviceManager::Start (PresetStateMachine& op, OpCompletion done)
{
    JUCE_ASSERT_MESSAGE_THREAD
    if (op.IsActive())
        return false;
    QueueOperation (&op);
    op.m_completion = std::move (done);
    return true;
}

bool Era3DeviceManager::QueryDeviceName (OpCompletion done) { return Start (m_opQueryDeviceName, std::move (done)); }
bool Era3DeviceManager::QueryAllParamDefinitions (OpCompletion done)
{
    if (! Start (m_opQueryAllParamDefinitions, std::move (done)))
        return false;
    m_opQueryAllParamDefinitions.m_jobArgument = -1;
    return true;
}

bool Era3DeviceManager::RefreshPresetNames (OpCompletion done)
{
    return m_identity.IsVersionValid() && Start (m_opRefreshPresetNames, std::move (done));
}

bool Era3DeviceManager::ChangePreset (int preset, bool askIfEdited, OpCompletion done)
{
    JUCE_ASSERT_MESSAGE_THREAD
    if (m_opChangePreset.IsActive())
        return false;

    if (askIfEdited && m_polledState.IsPresetEdited() && m_config != nullptr && m_config->m_promptEdited)
    {
        std::weak_ptr<int> alive = m_lifeToken;
        Dialogs::Get().AskYesNo (Dialogs::Icon::Warning, "Rigwright III",
                                 "The current preset is edited.\nDo you want to change preset?", "OK", "Cancel",
                                 [this, alive, preset, done = std::move (done)] (bool ok) mutable {
                                     if (alive.expired())
                                         return;
                                     // A caller that counts on its completion hears the answer no as well.
                                     auto refused = done;
                                     if (ok && Start (m_opChangePreset, std::move (done)))
                                         m_opChangePreset.m_value = preset;
                                     else if (refused)
                                         refused ({ OPERATION_CANCELLED, {}, {} });
                                 });
        return true;
    }
    if (! Start (m_opChangePreset, std::move (done)))
        return false;
    m_opChangePreset.m_value = preset;
    return true;
}

void Era3DeviceManager::RevertPreset (OpCompletion done)
{
    int32_t preset = 0;
    if (! m_polledState.GetCurrentPreset (preset))
        return;
    if (Start (m_opRevertPreset, std::move (done)))
        m_opRevertPreset.m_value = preset;
}

void Era3DeviceManager::ClearPreset (OpCompletion done) { Start (m_opClearPreset, std::move (done)); }

void Era3DeviceManager::SetPresetName (const juce::String& name, OpCompletion done)
{
    // A preset without a name lists as a bare number everywhere: the user is asked for one.
    if (name.trim().isEmpty())
    {
        Dialogs::Get().ShowMessage (Dialogs::Icon::Warning, "Rigwright III", "A preset name cannot be empty.\nPlease enter a name.", {});
        if (done)
            done (OpResult { OPERATION_CANCELLED, {}, {} });
        return;
    }
    if (Start (m_opSetPresetName, std::move (done)))
        m_opSetPresetName.m_text = name;
}

void Era3DeviceManager::SavePreset (int preset, OpCompletion done)
{
    if (! Start (m_opSavePreset, std::move (done)))
        return;
    m_opSavePreset.m_value = preset;

    PRESET_STATUS status;
    if (! m_polledState.GetStatus (status))
        return;
    const juce::String name = Latin1ToString (reinterpret_cast<const uint8_t*> (status.name),
                                              (int) strnlen (status.name, sizeof (status.name)));
    if (m_effectManager != nullptr)
        if (auto list = m_effectManager->GetValueList (1, 0xFFFF))
            list->SetString (preset, name);
}

bool Era3DeviceManager::RequestPresetData (int bank, int preset, int kind, OpCompletion done)
{
    PresetStateMachine* op = nullptr;
    switch (kind)
    {
        case 0: op = &m_opFileExportSysex; break;
        case 2: op = &m_opGetPresetData; break;
        case 3: op = &m_opFileSnapshot; break;
        case 4: op = &m_opFileExportTemplates; break;
        case 5: op = &m_opExportPresetBundle; break;
        default: return false;
    }
    if (! Start (*op, std::move (done)))
        return false;
    op->m_locationBank = (uint16_t) (bank & 0xFF);
    op->m_locationPreset = (uint16_t) (preset & 0xFF);
    return true;
}

bool Era3DeviceManager::IsPresetDataOperation (const PresetStateMachine& op) const
{
    return &op == &m_opFileExportSysex || &op == &m_opGetPresetData || &op == &m_opFileSnapshot
           || &op == &m_opFileExportTemplates || &op == &m_opExportPresetBundle;
}

bool Era3DeviceManager::PastePreset (int bank, int preset, const juce::MemoryBlock* dump, OpCompletion done)
{
    if (dump == nullptr || dump->isEmpty() || ! Start (m_opPastePreset, std::move (done)))
        return false;
    m_opPastePreset.m_locationBank = (uint16_t) (bank & 0xFF);
    m_opPastePreset.m_locationPreset = (uint16_t) (preset & 0xFF);
    m_opPastePreset.m_data = *dump;
    m_opPastePreset.m_fullProgress = false;
    return true;
}

bool Era3DeviceManager::ImportPresetBundle (const BUNDLE_MAP* map, OpCompletion done)
{
    JUCE_ASSERT_MESSAGE_THREAD
    if (m_opImportPresetBundle.IsActive())
        return false;
    if (map != nullptr)
        m_bundleMap.CopyFrom (*map);
    QueueOperation (&m_opImportPresetBundle);
    m_opImportPresetBundle.m_completion = std::move (done);
    return true;
}

bool Era3DeviceManager::DeleteBlocks (const juce::Array<int32_t>& cells, OpCompletion done)
{
    if (cells.isEmpty() || ! Start (m_opDeleteBlock, std::move (done)))
        return false;
    m_opDeleteBlock.m_cells = cells;
    m_opDeleteBlock.m_loopLimit = (uint32_t) cells.size();
    m_opDeleteBlock.m_cell = cells.getFirst();
    return true;
}

bool Era3DeviceManager::DeleteBlock (int cell, OpCompletion done) { return DeleteBlocks (juce::Array<int32_t> { cell }, std::move (done)); }

bool Era3DeviceManager::InsertBlock (int cell, int blockId, OpCompletion done)
{
    return InsertBlocks ({ BLOCK_INSERTION { (uint8_t) (cell & 0xFF), (uint16_t) blockId } }, std::move (done));
}

bool Era3DeviceManager::InsertBlocks (const juce::Array<BLOCK_INSERTION>& insertions, OpCompletion done)
{
    if (insertions.isEmpty())
    {
        // Nothing to insert has ended at once; the caller still hears so, on the tick.
        if (done)
            m_events.PostCall ([done = std::move (done)] { done (OpResult { OPERATION_COMPLETED, {}, {} }); });
        return true;
    }
    if (! Start (m_opInsertBlock, std::move (done)))
        return false;
    m_opInsertBlock.m_insertions = insertions;
    m_opInsertBlock.m_loopLimit = (uint32_t) insertions.size();
    m_opInsertBlock.m_cell = insertions.getFirst().cell;
    m_opInsertBlock.m_blockId = insertions.getFirst().blockId;
    m_insertFailure = 0;
    m_notInsertedBlocks.clearQuick();
    return true;
}

bool Era3DeviceManager::BypassBlock (int blockId, int state, bool allScenes, OpCompletion done)
{
    if ((blockId & 0xFFFF) == 0xFFFF)
    {
        if (! Start (m_opBypassAllBlocks, std::move (done)))
            return false;
        m_opBypassAllBlocks.m_jobArgument = state;
        return true;
    }
    if (! IsBlockArgument (blockId))
        return false;
    if (allScenes)
    {
        if (! Start (m_opBypassAllScenes, std::move (done)))
            return false;
        m_opBypassAllScenes.m_jobArgument = BLOCK_BYPASS_ARGS { (uint16_t) blockId, (uint16_t) state };
        return true;
    }
    if (! Start (m_opBypassBlock, std::move (done)))
        return false;
    m_opBypassBlock.m_blockId = (uint16_t) blockId;
    m_opBypassBlock.m_value = state;
    return true;
}

bool Era3DeviceManager::SetChannel (int blockId, int channel, bool allScenes, OpCompletion done)
{
    if (! IsBlockArgument (blockId))
        return false;
    if (allScenes)
    {
        if (! Start (m_opSetChannelAllScenes, std::move (done)))
            return false;
        m_opSetChannelAllScenes.m_jobArgument = BLOCK_CHANNEL_ARGS { (uint16_t) blockId, (uint16_t) channel };
        return true;
    }
    if (! Start (m_opSetChannel, std::move (done)))
        return false;
    m_opSetChannel.m_channelSets.add ({ (uint16_t) blockId, channel });
    return true;
}

bool Era3DeviceManager::ResetBlock (int blockId, OpCompletion done)
{
    if (! IsBlockArgument (blockId) || ! Start (m_opResetBlock, std::move (done)))
        return false;
    m_opResetBlock.m_blockId = (uint16_t) blockId;
    return true;
}

bool Era3DeviceManager::ConnectBlocks (const juce::Array<GRID_CONNECTION>& connections, OpCompletion done)
{
    if (! Start (m_opBlockConnect, std::move (done)))
        return false;
    if (&connections != &m_opBlockConnect.m_connections)
        m_opBlockConnect.m_connections = connections;
    return true;
}

bool Era3DeviceManager::SwapBlocks (int blockId, int first, int second, int flag, OpCompletion done)
{
    if (! Start (m_opSwapBlocks, std::move (done)))
        return false;
    m_opSwapBlocks.m_blockId = (uint16_t) blockId;
    m_opSwapBlocks.m_cells = { first, second };
    m_opSwapBlocks.m_swapFlag = (uint8_t) (flag & 0xFF);
    return true;
}

bool Era3DeviceManager::MoveBlock (int cell, int code, int count, OpCompletion done)
{
    if (! Start (m_opMoveBlock, std::move (done)))
        return false;
    m_opMoveBlock.m_cell = cell;
    m_opMoveBlock.m_value = code;
    m_opMoveBlock.m_loopLimit = (uint32_t) juce::jmax (0, count);
    return true;
}

bool Era3DeviceManager::UnlinkAllGlobalBlocks (OpCompletion done) { return Start (m_opUnlinkGlobalBlocks, std::move (done)); }

bool Era3DeviceManager::BatchSetParameter (const juce::Array<int32_t>& presets, int value, const PARAM_SET& param, OpCompletion done)
{
    if (! Start (m_opBatchSetParam, std::move (done)))
        return false;
    if (&presets != &m_opBatchSetParam.m_presetList)
        m_opBatchSetParam.m_presetList = presets;
    m_opBatchSetParam.m_value = value;
    m_opBatchSetParam.m_batchParam = param;
    return true;
}

bool Era3DeviceManager::UpdateAllPresets (OpCompletion done)
{
    if (m_opUpdateAllPresets.IsActive())
        return false;
    m_cancelUpdateAll = false;
    m_opUpdateAllPresets.SetStatusText ({});
    QueueOperation (&m_opUpdateAllPresets);
    m_opUpdateAllPresets.m_completion = std::move (done);
    return true;
}

bool Era3DeviceManager::GetDefinitionsProgress (int& done, int& total) const
{
    done = total = 0;
    if (! m_opQueryAllParamDefinitions.IsActive())
        return false;
    // Past the definitions the names are read: the count stays full until the end.
    constexpr int kReadDefinitionsStep = 10;
    if (m_opQueryAllParamDefinitions.GetCurrentStep() == kReadDefinitionsStep && m_jobThread != nullptr)
        m_jobThread->GetStepProgress (done, total);
    return true;
}

void Era3DeviceManager::GetUpdateAllPresetsProgress (juce::String& out) const
{
    out = {};
    if (m_opUpdateAllPresets.IsActive())
        m_opUpdateAllPresets.GetStatusText (out);
}

void Era3DeviceManager::CancelUpdateAllPresets()
{
    if (! m_opUpdateAllPresets.IsActive())
        return;
    m_cancelUpdateAll = true;
    if (m_opUpdateAllPresets.GetCurrentStep() == 31 && m_jobThread != nullptr)
        m_jobThread->RequestCancel();
}

bool Era3DeviceManager::ListPresetAndSceneNames (OpCompletion done) { return Start (m_opListPresetSceneNames, std::move (done)); }

// ---- Preset import helpers -------------------------------------------------------------

bool Era3DeviceManager::SetPresetDumpDestination (int bank, int preset, juce::MemoryBlock& dump)
{
    const std::lock_guard<std::mutex> lock (m_importLock);
    const auto* bytes = static_cast<const uint8_t*> (dump.getData());
    const int size = (int) dump.getSize();
    if (size <= 5 || bytes[5] != FUNC_PRESET_HEADER)
        return false;

    int end = 0;
    while (end < size && bytes[end] != kSysExEnd)
        ++end;
    const int headerSize = end < size ? end + 1 : size;
    const juce::MidiMessage header (bytes, headerSize);
    int oldBank = 0, oldPreset = 0, words = 0;
    if (! ReadPresetDumpHeader (header, oldBank, oldPreset, words))
        return false;

    uint8_t model = 0;
    ParseSysExHeaderModel (header, model);
    juce::MidiMessage rebuilt;
    if (! BuildPresetDumpHeader (rebuilt, model, bank & 0xFFFF, preset & 0xFFFF, words))
        return false;
    // Written in place: a header of another size would overwrite the data after it.
    if (rebuilt.getRawDataSize() != headerSize)
        return false;
    std::memcpy (dump.getData(), rebuilt.getRawData(), (size_t) headerSize);
    return true;
}

bool Era3DeviceManager::TranslatePresetForDevice (juce::MemoryBlock& dump)
{
    const std::lock_guard<std::mutex> lock (m_importLock);
    uint8_t dumpModel = 0;
    if (! ParseSysExHeaderModel (dump, dumpModel))
        return false;
    // The librarian's worker comes here too: one copy of the model for the whole dump.
    const uint8_t deviceModel = m_identity.GetModel();
    if (dumpModel == deviceModel)
        return true;
    bool differs = false;
    if (! AreModelsCompatible (deviceModel, dumpModel, differs))
        return false;
    if (! differs || m_translator == nullptr)
        return true;
    juce::MemoryBlock translated;
    if (! m_translator->ParsePresetDump (dump, dumpModel) || ! m_translator->Translate (deviceModel)
        || ! m_translator->EncodePresetDump (translated))
        return false;
    dump = translated;
    return true;
}
