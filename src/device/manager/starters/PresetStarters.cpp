// The preset starters (same rules as the grid's) and the fitting of preset dumps to
// the connected device.
#include "device/manager/starters/PresetStarters.h"

#include "device/manager/DeviceIdentity.h"
#include "device/manager/DeviceManagerThread.h"
#include "device/manager/OperationStarter.h"
#include "device/manager/PolledDeviceState.h"
#include "device/presets/BUNDLE_MAP.h"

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

// Starts the preset operations and fits preset dumps to the connected device. Each starter asks
// the shared operation starter for an operation and then fills in its fields; a null answer means
// nothing was started. The steps run later from the queue's tick on the message thread, so fields
// set right after the start are in place in time. RetargetDump and TranslateDump start nothing:
// they change a dump in memory, under one lock, because a worker thread calls them as well.
bool PresetStarters::ChangePreset (int preset, bool askIfEdited, OpCompletion done)
{
    JUCE_ASSERT_MESSAGE_THREAD
    if (m_state.starter.IsActive (DeviceOp::ChangePreset))
        return false;

    if (askIfEdited && m_state.polledState.IsPresetEdited() && m_state.config != nullptr && m_state.config->m_promptEdited)
    {
        // The answer may come after this object is gone. The weak token is captured beside the raw
        // this pointer and has to be tested before any member is touched.
        std::weak_ptr<int> alive = m_lifeToken;
        Dialogs::Get().AskYesNo (Dialogs::Icon::Warning, "Rigwright III",
                                 "The current preset is edited.\nDo you want to change preset?", "OK", "Cancel",
                                 [this, alive, preset, done = std::move (done)] (bool ok) mutable {
                                     if (alive.expired())
                                         return;
                                     // A caller that counts on its completion hears the answer no as well.
                                     auto refused = done;
                                     // Start can return null even after a yes, for the state may
                                     // have changed while the question was open. The caller then
                                     // gets OPERATION_CANCELLED through the copy, since done
                                     // itself has been moved from.
                                     PresetStateMachine* op = ok ? m_state.starter.Start (DeviceOp::ChangePreset, std::move (done))
                                                                 : nullptr;
                                     if (op != nullptr)
                                         op->m_value = preset;
                                     else if (refused)
                                         refused ({ OPERATION_CANCELLED, {}, {} });
                                 });
        // True here means only that the question was put; whether the preset changes is known when
        // the completion is called.
        return true;
    }
    PresetStateMachine* op = m_state.starter.Start (DeviceOp::ChangePreset, std::move (done));
    if (op == nullptr)
        return false;
    op->m_value = preset;
    return true;
}

void PresetStarters::RevertPreset (OpCompletion done)
{
    // The number comes from the last poll. Until one is known there is no preset to reload, so no
    // operation is started.
    int32_t preset = 0;
    if (! m_state.polledState.GetCurrentPreset (preset))
        return;
    if (PresetStateMachine* op = m_state.starter.Start (DeviceOp::RevertPreset, std::move (done)))
        op->m_value = preset;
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
    // Trimming serves the test for emptiness only: " Lead " is sent with its spaces.
    if (PresetStateMachine* op = m_state.starter.Start (DeviceOp::SetPresetName, std::move (done)))
        op->m_text = name;
}

void PresetStarters::SavePreset (int preset, OpCompletion done)
{
    PresetStateMachine* op = m_state.starter.Start (DeviceOp::SavePreset, std::move (done));
    if (op == nullptr)
        return;
    op->m_value = preset;

    // The save is already started at this point. Without a polled status only the update of the
    // name list is skipped.
    PRESET_STATUS status;
    if (! m_state.polledState.GetStatus (status))
        return;
    const juce::String name = Latin1OfField (status.name, sizeof (status.name));
    // The saved slot takes the name of the current preset, so the list is right without reading
    // the names again.
    if (m_state.effectManager != nullptr)
        if (auto list = m_state.effectManager->GetValueList (1, 0xFFFF))
            list->SetString (preset, name);
}

bool PresetStarters::RequestPresetData (int bank, int preset, int kind, OpCompletion done)
{
    DeviceOp read = DeviceOp::GetPresetData;
    // Kind 1 and values outside 0 to 5 are turned down before anything is started, so done is not
    // taken over for them.
    switch (kind)
    {
        case 0: read = DeviceOp::FileExportSysex; break;
        case 2: read = DeviceOp::GetPresetData; break;
        case 3: read = DeviceOp::FileSnapshot; break;
        case 4: read = DeviceOp::FileExportTemplates; break;
        case 5: read = DeviceOp::ExportPresetBundle; break;
        default: return false;
    }
    PresetStateMachine* op = m_state.starter.Start (read, std::move (done));
    if (op == nullptr)
        return false;
    // Only the low byte of each number is kept: 300 would become 44. Callers have to pass values
    // from 0 to 255.
    op->m_locationBank = (uint16_t) (bank & 0xFF);
    op->m_locationPreset = (uint16_t) (preset & 0xFF);
    return true;
}

bool PresetStarters::PastePreset (int bank, int preset, const juce::MemoryBlock* dump, OpCompletion done)
{
    if (dump == nullptr || dump->isEmpty())
        return false;
    PresetStateMachine* op = m_state.starter.Start (DeviceOp::PastePreset, std::move (done));
    if (op == nullptr)
        return false;
    op->m_locationBank = (uint16_t) (bank & 0xFF);
    op->m_locationPreset = (uint16_t) (preset & 0xFF);
    // The operation gets its own copy, so the caller may release the dump as soon as this returns.
    op->m_data = *dump;
    // With this off, a progress display follows the transport's multi-message progress instead of
    // standing at 1.0.
    op->m_fullProgress = false;
    return true;
}

bool PresetStarters::ImportPresetBundle (const BUNDLE_MAP* map, OpCompletion done)
{
    // Tested before the map is copied: a running import works from the shared map, which must not
    // change under it. A null map leaves the stored one in use.
    JUCE_ASSERT_MESSAGE_THREAD
    if (m_state.starter.IsActive (DeviceOp::ImportPresetBundle))
        return false;
    if (map != nullptr)
        m_state.bundleMap.CopyFrom (*map);
    return m_state.starter.Start (DeviceOp::ImportPresetBundle, std::move (done)) != nullptr;
}

bool PresetStarters::UpdateAllPresets (OpCompletion done)
{
    if (m_state.starter.IsActive (DeviceOp::UpdateAllPresets))
        return false;
    // Cleared before the start, or a cancel left from an earlier run would apply to this one.
    m_state.cancelUpdateAll = false;
    PresetStateMachine* op = m_state.starter.Start (DeviceOp::UpdateAllPresets, std::move (done));
    // Otherwise GetUpdateAllPresetsProgress would show the last text of the previous run until a
    // step sets a new one.
    if (op != nullptr)
        op->SetStatusText ({});
    return op != nullptr;
}

void PresetStarters::GetUpdateAllPresetsProgress (juce::String& out) const
{
    out = {};
    if (m_state.starter.IsActive (DeviceOp::UpdateAllPresets))
        m_state.starter.Get (DeviceOp::UpdateAllPresets).GetStatusText (out);
}

void PresetStarters::CancelUpdateAllPresets()
{
    if (! m_state.starter.IsActive (DeviceOp::UpdateAllPresets))
        return;
    // The flag is set whatever the step. The job thread is told as well only while step 31 is
    // current and the thread exists.
    m_state.cancelUpdateAll = true;
    if (m_state.starter.Get (DeviceOp::UpdateAllPresets).GetCurrentStep() == 31 && m_state.jobThread != nullptr)
        m_state.jobThread->RequestCancel();
}

bool PresetStarters::RetargetDump (int bank, int preset, juce::MemoryBlock& dump)
{
    const std::lock_guard<std::mutex> lock (m_importLock);
    const auto* bytes = static_cast<const uint8_t*> (dump.getData());
    const int size = (int) dump.getSize();
    // The size is tested first because byte 5 is read next: a dump needs at least 6 bytes to get
    // past this line.
    if (size <= 5 || bytes[5] != FUNC_PRESET_HEADER)
        return false;

    // The header is the first SysEx message of the block, its end byte included. With the end byte
    // at index 12, headerSize is 13; without one the whole block is taken as the header.
    int end = 0;
    while (end < size && bytes[end] != kSysExEnd)
        ++end;
    const int headerSize = end < size ? end + 1 : size;
    const juce::MidiMessage header (bytes, headerSize);
    int oldBank = 0, oldPreset = 0, words = 0;
    if (! ReadPresetDumpHeader (header, oldBank, oldPreset, words))
        return false;

    // The dump's own model and word count go into the new header, so only the destination changes.
    // Fitting to another model is TranslateDump's work.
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
    const std::lock_guard<std::mutex> lock (m_importLock);
    uint8_t dumpModel = 0;
    if (! ParseSysExHeaderModel (dump, dumpModel))
        return false;
    // The librarian's worker comes here too: one copy of the model for the whole dump.
    const uint8_t deviceModel = m_state.identity.GetModel();
    if (dumpModel == deviceModel)
        return true;
    bool differs = false;
    if (! AreModelsCompatible (deviceModel, dumpModel, differs))
        return false;
    // Compatible models whose dumps do not differ need no translation. Without a translator the
    // dump also stays as it is and still counts as usable.
    if (! differs || m_translator == nullptr)
        return true;
    juce::MemoryBlock translated;
    // The translator keeps the parsed preset between these three calls, so their order matters and
    // the lock must span them. The caller's dump is replaced only after all three succeed; a
    // failure leaves it untouched.
    if (! m_translator->ParsePresetDump (dump, dumpModel) || ! m_translator->Translate (deviceModel)
        || ! m_translator->EncodePresetDump (translated))
        return false;
    dump = translated;
    return true;
}
