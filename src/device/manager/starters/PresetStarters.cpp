// The preset starters (same rules as the grid's) and the fitting of preset dumps to
// the connected device.
#include "device/manager/starters/PresetStarters.h"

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

bool PresetStarters::ChangePreset (int preset, bool askIfEdited, OpCompletion done)
{
    JUCE_ASSERT_MESSAGE_THREAD
    if (m_dm.m_opChangePreset.IsActive())
        return false;

    if (askIfEdited && m_dm.m_polledState.IsPresetEdited() && m_dm.m_config != nullptr && m_dm.m_config->m_promptEdited)
    {
        std::weak_ptr<int> alive = m_dm.m_lifeToken;
        Dialogs::Get().AskYesNo (Dialogs::Icon::Warning, "Rigwright III",
                                 "The current preset is edited.\nDo you want to change preset?", "OK", "Cancel",
                                 [this, alive, preset, done = std::move (done)] (bool ok) mutable {
                                     if (alive.expired())
                                         return;
                                     // A caller that counts on its completion hears the answer no as well.
                                     auto refused = done;
                                     if (ok && m_dm.Start (m_dm.m_opChangePreset, std::move (done)))
                                         m_dm.m_opChangePreset.m_value = preset;
                                     else if (refused)
                                         refused ({ OPERATION_CANCELLED, {}, {} });
                                 });
        return true;
    }
    if (! m_dm.Start (m_dm.m_opChangePreset, std::move (done)))
        return false;
    m_dm.m_opChangePreset.m_value = preset;
    return true;
}

void PresetStarters::RevertPreset (OpCompletion done)
{
    int32_t preset = 0;
    if (! m_dm.m_polledState.GetCurrentPreset (preset))
        return;
    if (m_dm.Start (m_dm.m_opRevertPreset, std::move (done)))
        m_dm.m_opRevertPreset.m_value = preset;
}

void PresetStarters::SetPresetName (const juce::String& name, OpCompletion done)
{
    // A preset without a name lists as a bare number everywhere: the user is asked for one.
    if (name.trim().isEmpty())
    {
        Dialogs::Get().ShowMessage (Dialogs::Icon::Warning, "Rigwright III", "A preset name cannot be empty.\nPlease enter a name.", {});
        if (done)
            done (OpResult { OPERATION_CANCELLED, {}, {} });
        return;
    }
    if (m_dm.Start (m_dm.m_opSetPresetName, std::move (done)))
        m_dm.m_opSetPresetName.m_text = name;
}

void PresetStarters::SavePreset (int preset, OpCompletion done)
{
    if (! m_dm.Start (m_dm.m_opSavePreset, std::move (done)))
        return;
    m_dm.m_opSavePreset.m_value = preset;

    PRESET_STATUS status;
    if (! m_dm.m_polledState.GetStatus (status))
        return;
    const juce::String name = Latin1ToString (reinterpret_cast<const uint8_t*> (status.name),
                                              (int) strnlen (status.name, sizeof (status.name)));
    if (m_dm.m_effectManager != nullptr)
        if (auto list = m_dm.m_effectManager->GetValueList (1, 0xFFFF))
            list->SetString (preset, name);
}

bool PresetStarters::RequestPresetData (int bank, int preset, int kind, OpCompletion done)
{
    PresetStateMachine* op = nullptr;
    switch (kind)
    {
        case 0: op = &m_dm.m_opFileExportSysex; break;
        case 2: op = &m_dm.m_opGetPresetData; break;
        case 3: op = &m_dm.m_opFileSnapshot; break;
        case 4: op = &m_dm.m_opFileExportTemplates; break;
        case 5: op = &m_dm.m_opExportPresetBundle; break;
        default: return false;
    }
    if (! m_dm.Start (*op, std::move (done)))
        return false;
    op->m_locationBank = (uint16_t) (bank & 0xFF);
    op->m_locationPreset = (uint16_t) (preset & 0xFF);
    return true;
}

bool PresetStarters::PastePreset (int bank, int preset, const juce::MemoryBlock* dump, OpCompletion done)
{
    if (dump == nullptr || dump->isEmpty() || ! m_dm.Start (m_dm.m_opPastePreset, std::move (done)))
        return false;
    m_dm.m_opPastePreset.m_locationBank = (uint16_t) (bank & 0xFF);
    m_dm.m_opPastePreset.m_locationPreset = (uint16_t) (preset & 0xFF);
    m_dm.m_opPastePreset.m_data = *dump;
    m_dm.m_opPastePreset.m_fullProgress = false;
    return true;
}

bool PresetStarters::ImportPresetBundle (const BUNDLE_MAP* map, OpCompletion done)
{
    JUCE_ASSERT_MESSAGE_THREAD
    if (m_dm.m_opImportPresetBundle.IsActive())
        return false;
    if (map != nullptr)
        m_dm.m_bundleMap.CopyFrom (*map);
    m_dm.QueueOperation (&m_dm.m_opImportPresetBundle);
    m_dm.m_opImportPresetBundle.m_completion = std::move (done);
    return true;
}

bool PresetStarters::UpdateAllPresets (OpCompletion done)
{
    if (m_dm.m_opUpdateAllPresets.IsActive())
        return false;
    m_dm.m_cancelUpdateAll = false;
    m_dm.m_opUpdateAllPresets.SetStatusText ({});
    m_dm.QueueOperation (&m_dm.m_opUpdateAllPresets);
    m_dm.m_opUpdateAllPresets.m_completion = std::move (done);
    return true;
}

void PresetStarters::GetUpdateAllPresetsProgress (juce::String& out) const
{
    out = {};
    if (m_dm.m_opUpdateAllPresets.IsActive())
        m_dm.m_opUpdateAllPresets.GetStatusText (out);
}

void PresetStarters::CancelUpdateAllPresets()
{
    if (! m_dm.m_opUpdateAllPresets.IsActive())
        return;
    m_dm.m_cancelUpdateAll = true;
    if (m_dm.m_opUpdateAllPresets.GetCurrentStep() == 31 && m_dm.m_jobThread != nullptr)
        m_dm.m_jobThread->RequestCancel();
}

bool PresetStarters::RetargetDump (int bank, int preset, juce::MemoryBlock& dump)
{
    const std::lock_guard<std::mutex> lock (m_dm.m_importLock);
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

bool PresetStarters::TranslateDump (juce::MemoryBlock& dump)
{
    const std::lock_guard<std::mutex> lock (m_dm.m_importLock);
    uint8_t dumpModel = 0;
    if (! ParseSysExHeaderModel (dump, dumpModel))
        return false;
    // The librarian's worker comes here too: one copy of the model for the whole dump.
    const uint8_t deviceModel = m_dm.m_identity.GetModel();
    if (dumpModel == deviceModel)
        return true;
    bool differs = false;
    if (! AreModelsCompatible (deviceModel, dumpModel, differs))
        return false;
    if (! differs || m_dm.m_translator == nullptr)
        return true;
    juce::MemoryBlock translated;
    if (! m_dm.m_translator->ParsePresetDump (dump, dumpModel) || ! m_dm.m_translator->Translate (deviceModel)
        || ! m_dm.m_translator->EncodePresetDump (translated))
        return false;
    dump = translated;
    return true;
}