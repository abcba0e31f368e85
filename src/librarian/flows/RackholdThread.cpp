/*
 * Carries out one librarian job on a worker thread: it walks a list of device slots in order and
 * writes, reads, rebuilds or exports each by blocking device requests. The owner fills the list,
 * picks a job with StartJob and polls done flags and progress while run() hands over to the job's
 * method; read data and failure texts are given out after the thread has ended. The item list is
 * frozen during a run, because the calls that change it return early, so the worker uses items
 * without the lock and takes it just to set the done flag or the failure text. Progress and pause
 * have locks of their own. A stop is noticed between requests, and an item cut short by it stays
 * not done.
 */
#include "librarian/flows/RackholdThread.h"

#include "content/CabData.h"
#include "content/NamDumpCodec.h"
#include "content/NamModelRecord.h"
#include "device/family/BlockIds.h"
#include "device/family/CabSlots.h"
#include "device/link/DeviceMessages.h"
#include "device/link/DeviceModelTables.h"
#include "device/link/DeviceProtocol.h"
#include "device/link/MidiProcessing.h"
#include "device/link/SysExTransaction.h"
#include "device/link/SysExUtils.h"
#include "device/link/TransferMessages.h"
#include "librarian/flows/RackholdDevice.h"
#include "model/layout/EffectLayoutManager.h"
#include "model/layout/EffectPage.h"
#include "model/layout/EffectVariant.h"
#include "model/layout/LayoutNameTables.h"
#include "model/library/BlockLibraryManager.h"
#include "model/settings/GlobalConfiguration.h"

namespace
{
constexpr int kRequestMs = DeviceContentThread::kRequestMs;
// Passed as both numbers of the dump's destination in WritePresets, so the dump goes to the edit
// buffer and not straight into a stored slot.
constexpr int kEditBuffer = 127;
constexpr int kPauseSliceMs = 100;
} // namespace

RackholdThread::RackholdThread (const DEVICE_INFO& info, const RACKHOLD_SERVICES& services)
    : DeviceContentThread (info, "RackholdThread", services.thread),
      m_device (services.device),
      m_now (services.now ? services.now : [] { return juce::Time::getCurrentTime(); })
{
}

RackholdThread::~RackholdThread()
{
    // The join has to come before the members are destroyed, since run() uses the items, the locks
    // and the clock.
    Stop();
}

void RackholdThread::Stop()
{
    // No time limit: a stop cancels what is queued, and a request on the wire ends by
    // its reply or its time-out; killing the thread would leave it queued and locks held.
    signalThreadShouldExit();
    // -1 waits without limit, so a call from the worker thread itself would never return.
    waitForThreadToExit (-1);
}

void RackholdThread::ClearItems()
{
    // The worker holds plain references into m_items for a whole step; clearing the list during a
    // run would free the item under it.
    if (isThreadRunning())
        return;
    const std::lock_guard<std::mutex> lock (m_itemsLock);
    m_items.clear();
}

void RackholdThread::AddWriteItem (int slotIndex, int deviceSlot, const juce::MemoryBlock& data, int rename,
                                   const juce::String& name)
{
    if (isThreadRunning())
        return;
    auto item = std::make_unique<LIBRARIAN_ITEM>();
    item->slotIndex = slotIndex;
    item->deviceSlot = deviceSlot;
    item->data = data;
    item->rename = rename;
    item->name = name;
    const std::lock_guard<std::mutex> lock (m_itemsLock);
    // The OwnedArray takes the raw pointer over and deletes the item when the list is cleared or
    // destroyed.
    m_items.add (item.release());
}

// A read item is a write item with no data and no rename; the read job fills in the data.
void RackholdThread::AddReadItem (int slotIndex, int deviceSlot) { AddWriteItem (slotIndex, deviceSlot, {}, 0, {}); }

bool RackholdThread::StartJob (int job)
{
    if (isThreadRunning())
        return false;
    // Set before startThread, as run() picks its branch from it. The items keep their done flags
    // and failure texts from an earlier run; ClearItems is what starts a fresh list.
    m_job = job;
    {
        const std::lock_guard<std::mutex> lock (m_progressLock);
        m_progress = 0.0;
        m_progressText.clear();
    }
    return startThread();
}

// Usable during a run, which is why MarkDone sets the flag under the same lock. The first item
// with this slotIndex decides, and an index that is not in the list reads as not done.
bool RackholdThread::IsItemDone (int slotIndex) const
{
    const std::lock_guard<std::mutex> lock (m_itemsLock);
    for (const auto* item : m_items)
        if (item->slotIndex == slotIndex)
            return item->done;
    return false;
}

// Also empty when a read, amp or library job could not finish an item, because only the three
// write jobs call MarkFailed.
juce::String RackholdThread::GetItemFailure (int slotIndex) const
{
    if (isThreadRunning())
        return {};
    const std::lock_guard<std::mutex> lock (m_itemsLock);
    for (const auto* item : m_items)
        if (item->slotIndex == slotIndex && ! item->done)
            return item->failure;
    return {};
}

bool RackholdThread::GetItemData (int slotIndex, juce::MemoryBlock& out) const
{
    // The worker fills item->data without holding the lock, so a copy taken during a run could
    // catch it half written.
    if (isThreadRunning())
        return false;
    const std::lock_guard<std::mutex> lock (m_itemsLock);
    for (const auto* item : m_items)
        if (item->slotIndex == slotIndex && item->done)
        {
            out = item->data;
            return true;
        }
    return false;
}

double RackholdThread::GetProgress (juce::String& text) const
{
    // While no run is active `text` is left as the caller passed it, not cleared.
    if (! isThreadRunning())
        return 0.0;
    const std::lock_guard<std::mutex> lock (m_progressLock);
    text = m_progressText;
    return m_progress;
}

void RackholdThread::SetProgress (const juce::String& text, double fraction)
{
    // Text and fraction change under one lock, so a poll never pairs the text of one step with the
    // fraction of another.
    const std::lock_guard<std::mutex> lock (m_progressLock);
    m_progressText = text;
    m_progress = fraction;
}

void RackholdThread::SetPaused (bool paused)
{
    {
        const std::lock_guard<std::mutex> lock (m_pauseLock);
        m_paused = paused;
    }
    // Called after the lock is released, so a worker woken by it can read m_paused at once. The
    // wake lets a resumed job go on without sitting out the rest of its slice.
    Wake();
}

bool RackholdThread::IsPaused() const
{
    const std::lock_guard<std::mutex> lock (m_pauseLock);
    return m_paused;
}

// The jobs call this between items, so a pause takes effect when the current item is finished and
// never halfway through a preset. A stop outranks the pause: a paused job still ends.
bool RackholdThread::WaitWhilePaused()
{
    while (IsPaused() && ! threadShouldExit())
        SleepUntilWoken (kPauseSliceMs);
    return ! threadShouldExit();
}

// Jobs call this as the last step of an item, since a poll may act on the flag as soon as it is
// set.
void RackholdThread::MarkDone (LIBRARIAN_ITEM& item)
{
    const std::lock_guard<std::mutex> lock (m_itemsLock);
    item.done = true;
}

bool RackholdThread::MarkFailed (LIBRARIAN_ITEM& item, const char* why)
{
    const std::lock_guard<std::mutex> lock (m_itemsLock);
    item.failure = why;
    return false;
}

int RackholdThread::DisplayNumber (int preset) const
{
    // For texts alone; requests keep the plain number. With an offset of 1, preset 5 is shown as
    // 6, and without a configuration it is shown as 5.
    return preset + (m_services.config != nullptr ? (int) m_services.config->m_presetNumberOffset : 0);
}

// ---- Requests ---------------------------------------------------------------------

bool RackholdThread::GetBlockInfo (int blockId, BLOCK_STATE& out)
{
    juce::MidiMessage request, reply;
    juce::MemoryBlock data;
    // The tests run in order and stop at the first failure, so `out` is written only after a good
    // reply.
    if (m_services.midiProcessing == nullptr || ! m_codec.BuildAction1 (request, blockId) || ! Request (request, kRequestMs, reply)
        || m_codec.ReadAction1Reply (&reply, data) != RESULT_OK)
        return false;
    NormalizeBlockState (static_cast<const uint8_t*> (data.getData()), (int) data.getSize(), out);
    return true;
}

bool RackholdThread::ResetBlock (int blockId)
{
    juce::MidiMessage request, reply;
    return m_codec.BuildResetBlock (request, blockId) && Request (request, kRequestMs, reply)
           && m_codec.ReadResetBlockReply (&reply) == RESULT_OK;
}

bool RackholdThread::GetParamValue (int effectId, int paramId, float& value, juce::String& text)
{
    return GetParamTextAndWait (effectId, paramId, value, text);
}

bool RackholdThread::GetParamRawValue (int effectId, int paramId, int& value)
{
    int32_t v = 0;
    // On failure `value` keeps what the caller had in it, unlike GetParamAttachment, which assigns
    // it either way.
    if (! GetParamAndWait (effectId, paramId, v))
        return false;
    value = v;
    return true;
}

bool RackholdThread::GetParamAttachment (int effectId, int paramId, int& value)
{
    int32_t v = 0;
    const bool ok = GetModifierAndWait (effectId, paramId, v);
    // Assigned even when the request failed, so the result must be checked before the value is
    // used.
    value = v;
    return ok;
}

bool RackholdThread::SendParameterCommand (int effectId, int paramId, int action, float value)
{
    return SetParamAndWait (effectId, paramId, action, value);
}

// Sends the message that names the target slot with no image after it. It counts as cleared only
// when a status reply came and its second byte is 0.
bool RackholdThread::ClearCabSlot (int bank, int number)
{
    juce::MidiMessage request, reply;
    uint8_t status[2] = {};
    return BuildCabWriteTarget (request, m_deviceInfo.model, bank, number) && Request (request, kRequestMs, reply)
           && ReadStatusReply (reply, status) && status[1] == 0;
}

// ---- The run ----------------------------------------------------------------------

void RackholdThread::run()
{
    SetProgress ({}, 0.0);
    // Without MIDI processing no job starts, and the items stay not done with no failure text.
    if (m_services.midiProcessing == nullptr)
        return;
    switch (m_job)
    {
        case JOB_WRITE_PRESETS: WritePresets(); break;
        case JOB_WRITE_CABS: WriteCabs(); break;
        case JOB_WRITE_NAM_MODELS: WriteNamModels(); break;
        case JOB_READ_PRESETS: ReadPresets(); break;
        case JOB_READ_CABS: ReadCabs(); break;
        case JOB_READ_NAM_MODELS: ReadNamModels(); break;
        case JOB_REBUILD_AMP_CHANNELS: RebuildAmpChannels(); break;
        case JOB_MODEL: RunModelJob(); break;
        case JOB_SAVE_BLOCKS_TO_LIBRARY: SaveBlocksToLibrary(); break;
        default: break;
    }
}

// Each preset goes through the edit buffer: load the slot, send the dump over it, set the name,
// store. The order matters, because a load after the dump would replace what was just sent, and a
// store before it would save the old preset again.
void RackholdThread::WritePresets()
{
    const int n = NumItems();
    for (int i = 0; i < n && WaitWhilePaused(); ++i)
    {
        auto& item = *m_items[i];
        const auto text = juce::String::formatted ("Writing preset %d", DisplayNumber (item.deviceSlot));
        // Six steps an item: with two items, step 3 of the second gives (6 + 3) / 12 = 0.75.
        auto step = [&] (int s) { SetProgress (text, (6.0 * i + s) / (6.0 * n)); };
        step (0);
        // An untranslated dump of another model must not reach the device.
        if (m_device == nullptr || ! m_device->TranslatePresetForDevice (item.data)
            || ! m_device->SetPresetDumpDestination (kEditBuffer, kEditBuffer, item.data))
        {
            MarkFailed (item, "its preset data is damaged or not for this unit");
            continue;
        }
        step (1);
        // The `continue` ends the loop here, because WaitWhilePaused in its condition returns
        // false once a stop is asked. The item is left neither done nor failed.
        if (threadShouldExit())
            continue;
        if (! LoadPreset (item.deviceSlot))
        {
            MarkFailed (item, "the unit did not load the slot");
            continue;
        }
        step (2);
        if (threadShouldExit())
            continue;
        if (! SendSysExImage (item.data))
        {
            MarkFailed (item, "the preset did not reach the unit");
            continue;
        }
        if (threadShouldExit())
            continue;
        // There is no stop check from here to the end of the item: with the dump in the edit
        // buffer, the preset is still named and stored.
        step (3);
        juce::MidiMessage request, reply;
        if (item.rename != 0 && m_codec.BuildSetPresetName (request, item.name))
            Request (request, kRequestMs, reply);
        step (4);
        // Done only when the device says it stored the preset: a refusal is no save.
        if (! SavePreset (item.deviceSlot))
        {
            MarkFailed (item, "the unit did not store it");
            continue;
        }
        step (5);
        int preset = 0;
        juce::String name;
        // The list takes the name the device reports, not the one that was asked for. If this read
        // fails, the list keeps its old entry and the item still counts as done, as the store was
        // already confirmed.
        if (m_codec.BuildGetPresetName (request, item.deviceSlot) && Request (request, kRequestMs, reply)
            && m_codec.ReadPresetNameReply (&reply, preset, name) == RESULT_OK)
            m_device->SetPresetNameInList (item.deviceSlot, name.trimEnd());
        step (6);
        MarkDone (item);
    }
}

void RackholdThread::WriteCabs()
{
    const int n = NumItems();
    // Needs a device object, so a true value also means that m_device is not null.
    const bool canClear = m_device != nullptr && m_device->CanClearCabSlots();
    for (int i = 0; i < n && ! threadShouldExit(); ++i)
    {
        auto& item = *m_items[i];
        // Undoes bank x 1024 + number: 2053 gives bank 2, number 5.
        const int bank = item.deviceSlot / 1024, number = item.deviceSlot % 1024;
        juce::String slotName;
        FormatCabSlotName (bank, number, slotName);
        const auto text = "Writing cab " + slotName;
        auto step = [&] (int s) { SetProgress (text, (3.0 * i + s) / (3.0 * n)); };
        step (0);

        juce::String cabName;
        // An emptied slot is known by the name inside its image, the same "<EMPTY>" that
        // MakeRackholdEmptyCabData puts there. Data under 8 bytes is not searched for a name.
        const bool empty = item.data.getSize() >= 8 && GetCabNameFromData (item.data, cabName) && cabName == "<EMPTY>";
        bool ok = false;
        // Where the device can clear a slot, one request replaces the image transfer. Elsewhere
        // the empty image is converted and sent like any other cab.
        if (empty && canClear)
        {
            ok = ClearCabSlot (bank, number);
            step (2);
        }
        else
        {
            juce::MemoryBlock image;
            ok = m_device != nullptr && m_device->ConvertCabIr (bank, number, item.data, true, image);
            step (1);
            // The short circuit keeps a failed conversion from sending an image that was never
            // built.
            ok = ok && SendSysExImage (image);
            step (2);
        }

        if (ok && ! threadShouldExit())
        {
            juce::MidiMessage request, reply;
            juce::String name;
            int value = 0;
            // m_device needs no null test here, because both ways of getting `ok` go through it. A
            // blank name from the device is listed as "<EMPTY>", so the slot goes on reading as
            // empty.
            if (m_codec.BuildGetCabName (request, item.deviceSlot) && Request (request, kRequestMs, reply)
                && m_codec.ReadCabNameReply (&reply, name, value) == RESULT_OK)
                m_device->SetCabName (bank, number, name.isEmpty() ? juce::String ("<EMPTY>") : name,
                                      m_device->ConvertCabCode (value));
            step (3);
            MarkDone (item);
        }
        else
        {
            // `ok` is still true when just the stop brought the run here; such an item gets no
            // failure text, since the device did take the cab.
            if (! ok)
                MarkFailed (item, "the unit did not take the cab");
            step (3);
        }
        // The result can be ignored because the loop condition tests for a stop itself.
        WaitWhilePaused();
    }
}

void RackholdThread::WriteNamModels()
{
    const int n = NumItems();
    for (int i = 0; i < n && WaitWhilePaused(); ++i)
    {
        auto& item = *m_items[i];
        const auto text = juce::String::formatted ("Writing NAM model %d", item.deviceSlot + 1);
        // Three steps an item: the image built, sent, the name read back.
        const auto step = [&] (int s) { SetProgress (text, (3.0 * i + s) / (3.0 * n)); };
        step (0);
        NAM_SLOT_INFO info;
        bool readBack = false;
        // A null name pointer means no rename. `step` is handed down so that the transfer reports
        // its own progress within the item's three steps.
        const bool ok = WriteNamDump (item.data, item.deviceSlot / 1024, item.deviceSlot % 1024,
                                      item.rename != 0 ? &item.name : nullptr, info, readBack, step);
        // Tested apart from `ok`: whatever was read back is what the slot holds now, so the record
        // is updated even if the item is not marked done. The record is addressed by the slot
        // within its bank.
        if (readBack && m_device != nullptr)
            m_device->SetNamSlotInfo (item.deviceSlot % 1024, info);
        // Three outcomes: done, failed, or taken but cut short by a stop, which leaves neither
        // mark.
        if (ok && ! threadShouldExit())
            MarkDone (item);
        else if (! ok)
            MarkFailed (item, "the unit did not take the model");
    }
}

void RackholdThread::ReadPresets()
{
    const int n = NumItems();
    for (int i = 0; i < n && WaitWhilePaused(); ++i)
    {
        auto& item = *m_items[i];
        SetProgress (juce::String::formatted ("Exporting preset %d", DisplayNumber (item.deviceSlot)), (double) i / n);
        int bank = 0, program = 0;
        // The replies go straight into the item. A failed read just moves on, and the missing done
        // flag is what keeps GetItemData from handing out the data.
        if (! SplitBankAndProgram (item.deviceSlot, bank, program) || ! ReadPresetDumpBytes (bank, program, item.data))
            continue;
        MarkDone (item);
    }
}

void RackholdThread::ReadCabs()
{
    const int n = NumItems();
    for (int i = 0; i < n && WaitWhilePaused(); ++i)
    {
        auto& item = *m_items[i];
        SetProgress (juce::String::formatted ("Exporting cabinet %d of %d", i + 1, n), (double) i / n);
        const int bank = item.deviceSlot / 1024, number = item.deviceSlot % 1024;
        // With no device object the bank is read as an ordinary one.
        const bool plenix = m_device != nullptr && m_device->IsPlenixBank (bank);
        if (! ReadCabDumpBytes (bank, number, plenix, item.data))
            continue;
        MarkDone (item);
    }
}

void RackholdThread::ReadNamModels()
{
    const int n = NumItems();
    for (int i = 0; i < n && WaitWhilePaused(); ++i)
    {
        auto& item = *m_items[i];
        SetProgress (juce::String::formatted ("Exporting NAM model %d of %d", i + 1, n), (double) i / n);
        if (ReadNamDumpBytes (item.deviceSlot / 1024, item.deviceSlot % 1024, item.data))
            MarkDone (item);
    }
}

// ---- Amp channels -----------------------------------------------------------------

namespace
{
// Indexed by amp, so the first entry is shown as AMP1 and the second as AMP2.
constexpr int kAmpBlocks[] = { 58, 59 };
constexpr int kSoftResetParam = 16301, kSoftResetAction = 135;

/** Control types whose value is a raw integer (toggles and drop-downs). */
bool ReadsRawInteger (int controlType)
{
    static const char* const names[] = {
        "toggle", "toggle-halfwidth", "toggleCompact", "dropdown1", "dropdown1LFO", "dropdown1Tight",
        "dropdown1Tight1Line", "dropdown1p5", "dropdown1p5Tight", "dropdown1p5Tight1Line", "dropdown1p5NoLabel",
        "dropdown1p5Mini", "dropdownThin1Line", "dropdownThin2Line", "dropdownCompact", "dropdownCompact2",
        "dropdownCompact3", "dropdownNoLabel", "dropdownMini", "dropdownMiniReadout", "dropdownLeftLabel",
        "dropdownLeftLabelLong"
    };
    // Controls carry a numeric type, so each name is looked up in the layout's table and compared
    // by its id.
    for (const auto* name : names)
        if (LookupNameId (CONTROL_TYPE_NAMES, name) == controlType)
            return true;
    return false;
}

// One parameter as it was before the reset. isInteger tells which of the two value fields counts
// and which action writes it back.
struct RECORDED_VALUE
{
    int effectId = 0, paramId = 0;
    bool isInteger = false;
    int integer = 0;
    float value = 0.0f;
};
} // namespace

void RackholdThread::RunAmpJob (const char* format, const std::function<bool (int, int)>& channelStep)
{
    const int n = NumItems();
    for (int k = 1; k <= n && WaitWhilePaused(); ++k)
    {
        auto& item = *m_items[k - 1];
        // The requests below name a block but no preset, so they act on the one loaded here.
        if (! LoadPreset (item.deviceSlot))
            continue;
        bool passed = true;
        for (int amp = 0; amp < 2 && passed && ! threadShouldExit(); ++amp)
        {
            const int blockId = kAmpBlocks[amp];
            BLOCK_STATE state;
            if (! GetBlockInfo (blockId, state))
            {
                passed = false;
                break;
            }
            // Word 4 is the selected channel and word 6 the channel count. A count of 0 skips the
            // loop, and the amp passes if the channel can be set back.
            const int current = (int) state.words[4], channels = (int) state.words[6];
            // Every channel must succeed: one rebuilt from half its values is worse than none.
            bool allChannels = true;
            for (int ch = 0; ch < channels && ! threadShouldExit(); ++ch)
            {
                // k starts at 1 and is divided by n + 1, so a single preset shows 0.5. Channel
                // index 2 is shown as 'C'.
                SetProgress (juce::String::formatted (format, DisplayNumber (item.deviceSlot), amp + 1, 'A' + ch),
                             (double) k / (n + 1));
                // The step stands before the &&, so later channels are still worked on after one
                // has failed.
                allChannels = channelStep (blockId, ch) && allChannels;
            }
            // The steps switch channels, and without this the preset would be stored with the last
            // one selected.
            const bool restored = SetBlockChannel (blockId, current);
            // A stop leaves the channel loop early with allChannels still true, so it has to be
            // tested here as well.
            passed = allChannels && restored && ! threadShouldExit();
        }
        // Until this store the changes are not in the preset's slot, so skipping it leaves the
        // stored preset as it was.
        if (passed && ! threadShouldExit() && SavePreset (item.deviceSlot))
            MarkDone (item);
    }
}

const EffectPage* RackholdThread::FindFirstPage (int blockId, int type) const
{
    if (m_services.layoutManager == nullptr)
        return nullptr;
    const auto* variant = m_services.layoutManager->GetVariantForEffect ((uint16_t) blockId, type);
    if (variant == nullptr)
        return nullptr;
    std::vector<EffectPage*> pages;
    variant->GetPagesWithNumber (0, pages);
    const auto major = FirmwareMajor (m_deviceInfo), minor = (uint32_t) m_deviceInfo.minor;
    // A page without a condition fits any type; one with a condition must match this amp type. The
    // first page that also applies to the firmware wins, so the layout's order matters.
    for (const auto* page : pages)
        if ((! page->HasConditionParameter() || page->MatchesConditionValue ((int16_t) type)) && page->AppliesTo (major, minor))
            return page;
    return nullptr;
}

bool RackholdThread::RebuildChannel (int blockId, int channel)
{
    int type = 0;
    // The channel is selected first because parameter requests carry no channel. Parameter 0 holds
    // the amp type, which decides the page.
    if (! SetBlockChannel (blockId, channel) || ! GetParamRawValue (blockId, 0, type))
        return false;
    // Without a page to read the channel's values from, a reset would lose them all.
    const auto* page = FindFirstPage (blockId, type);
    if (page == nullptr)
        return false;

    // Borrowed pointers to the page's plain, table and mixer controls. Values are read in this
    // order and written back in the same one.
    std::vector<const EditorControl*> controls;
    for (const auto& c : page->parameterControls)
        controls.push_back (c.get());
    for (const auto& table : page->tables)
        for (const auto& c : table->controls)
            controls.push_back (c.get());
    for (const auto& c : page->mixerControls)
        controls.push_back (c.get());

    static const int bypassType = LookupNameId (CONTROL_TYPE_NAMES, "btnBypass");
    std::vector<RECORDED_VALUE> values;
    for (const auto* control : controls)
    {
        // A stop is obeyed here, while nothing has been changed yet. After the reset there is no
        // such check, so the write-back runs through and does not leave the channel half filled.
        if (threadShouldExit())
            return false;
        if (! control->hasParameter || control->parameterId == EditorControl::noParameter)
            continue;
        RECORDED_VALUE v;
        // A control may belong to another block than the amp, and its value must go back to that
        // one.
        v.effectId = control->hasEffectId ? control->effectId : blockId;
        v.paramId = control->parameterId;
        juce::String text;
        bool read = false;
        if (ReadsRawInteger (control->controlType))
        {
            v.isInteger = true;
            read = GetParamRawValue (v.effectId, v.paramId, v.integer);
        }
        else if (control->controlType == bypassType)
        {
            // Read as a float but written back as an integer: 1.0 becomes 1.
            v.isInteger = true;
            read = GetParamValue (v.effectId, v.paramId, v.value, text);
            v.integer = (int) v.value;
        }
        else
            read = GetParamValue (v.effectId, v.paramId, v.value, text);
        // The reset comes only once every value is safe.
        if (! read)
            return false;
        values.push_back (v);
    }

    if (! ResetBlock (blockId))
        return false;
    bool written = true;
    // Each write is tried even after one has failed. A single failure still returns false, and
    // RunAmpJob then does not store the preset.
    for (const auto& v : values)
        written = SendParameterCommand (v.effectId, v.paramId, v.isInteger ? ACTION_SET_PARAM : ACTION_SET_PARAM_VALUE,
                                        v.isInteger ? (float) v.integer : v.value)
                  && written;
    return written;
}

void RackholdThread::RebuildAmpChannels()
{
    RunAmpJob ("Preset %d: Updating AMP%d channel %c", [this] (int blockId, int ch) { return RebuildChannel (blockId, ch); });
}

void Vort3RackholdThread::RunModelJob()
{
    RunAmpJob ("Preset %d: Soft Reset of AMP%d channel %c", [this] (int blockId, int ch) {
        // The channel comes first, as the reset command names just the block. Unlike
        // RebuildChannel, nothing is read beforehand or written back.
        return SetBlockChannel (blockId, ch) && ! threadShouldExit()
               && SendParameterCommand (blockId, kSoftResetParam, kSoftResetAction, 0.0f);
    });
}

// ---- Blocks to the library --------------------------------------------------------

void RackholdThread::SaveBlocksToLibrary()
{
    // Taken once before the loop, so the blocks of a whole run share one stamp.
    const auto stamp = m_now().formatted ("%Y%m%d-%H%M%S");
    SetProgress ("Exporting Preset Blocks: Initializing...", 0.0);
    // Entries gather here and reach the library after the loop, so a stopped run still adds the
    // blocks it had collected.
    std::vector<std::unique_ptr<BlockLibraryEntry>> entries;
    const int n = NumItems();
    for (int k = 1; k <= n && WaitWhilePaused(); ++k)
    {
        auto& item = *m_items[k - 1];
        if (! LoadPreset (item.deviceSlot))
            continue;
        // Cleared for each preset; otherwise a failed status request would export the previous
        // preset's blocks under this one's number.
        m_presetStatus = {};
        m_presetStatusValid = false;
        juce::MidiMessage request, reply;
        if (! m_codec.BuildAction46 (request))
            continue;
        SysExTransaction transaction (request, kRequestMs);
        if (Exchange (transaction) == TRANSACTION_COMPLETE && transaction.GetResponse (0, reply))
        {
            // A reply that is no parameter message at all skips the preset; one of another
            // action or length leaves the status cleared.
            int32_t action = 0;
            if (! ParamMessageCodec::ReadParamMessageAction (reply, action))
                continue;
            juce::MemoryBlock data;
            // The size must match exactly, because the reply is copied over the struct byte for
            // byte.
            if (action == ACTION_GET_PRESET_STATUS && m_codec.ReadAction46Reply (&reply, data) == RESULT_OK
                && data.getSize() == sizeof (PRESET_STATUS))
            {
                std::memcpy (&m_presetStatus, data.getData(), sizeof (PRESET_STATUS));
                m_presetStatusValid = true;
            }
        }

        // Preset 7 named "Clean" gives "0007_Clean".
        const auto prefix = juce::String::formatted ("%0.4d_", DisplayNumber (item.deviceSlot))
                            + Latin1OfField (m_presetStatus.name, sizeof (m_presetStatus.name)).trimEnd();
        juce::Array<int> blocks;
        // The low 16 bits of a cell are its block id and 0 there means an empty cell: 0x0003003A
        // gives 0x3A, block 58.
        for (const auto cell : m_presetStatus.cells)
            if ((cell & 0xFFFF) != 0)
                blocks.add ((int) (cell & 0xFFFF));
        // These two are added whatever the cells hold, so they are exported even when the status
        // is missing.
        blocks.add (2);
        blocks.add (201);

        for (const int blockId : blocks)
        {
            // Leaves the block loop alone; the done test below and the outer loop's condition then
            // see the same stop.
            if (threadShouldExit())
                break;
            juce::String blockName;
            if (IsShunt ((uint16_t) blockId))
                blockName = "Shunt";
            else
                GetBlockName ((uint16_t) blockId, blockName);
            SetProgress ("Exporting Blocks: " + prefix + ": " + blockName, (double) k / (n + 1));
            auto entry = std::make_unique<BlockLibraryEntry> (0);
            ReadBlockEntry (*entry, blockId);
            entry->SetName (prefix + "-" + blockName);
            entry->SetPresetName (stamp + "/" + prefix);
            entry->SetSecondFlag (false);
            entries.push_back (std::move (entry));
        }
        // Without its status only Control and Performance were saved: not the whole preset.
        if (m_presetStatusValid && ! threadShouldExit())
            MarkDone (item);
    }

    if (m_services.blockLibrary == nullptr)
        return;
    for (auto& entry : entries)
        m_services.blockLibrary->AddEntry (std::move (entry), true, true);
    // Saved once, after the last entry is in, instead of after each one.
    m_services.blockLibrary->SaveModifiedEntries();
}
