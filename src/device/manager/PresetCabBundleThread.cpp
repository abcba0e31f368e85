/*
 * Runs a bundle export or import on its own thread, one device call after another. Export fills
 * m_map from the current preset and from the cabinet, IR player and NAM player blocks in its grid.
 * Import checks the map, then writes the NAM models, the preset and its locations, stores the
 * preset and writes the IRs last. The map has no lock: starting a job and fetching the map are
 * refused while the thread runs. The status text can be asked for at any time and has its own
 * lock.
 */
#include "device/manager/PresetCabBundleThread.h"

#include "device/link/DeviceModelTables.h"
#include "device/manager/PresetBundleDevice.h"
#include "device/presets/PresetFamilyInfo.h"
#include "device/presets/PresetTranslator.h"

namespace
{
// Effect types as the family's GetEffectType returns them. Export reads the values of these blocks
// only.
constexpr int kCabinetType = 11;
constexpr int kIrPlayerType = 55;
constexpr int kNamPlayerType = 60;

// The flag that tells whether the models differ is dropped: a compatible dump of another model is
// accepted, and the device's WritePreset fits it.
bool ModelsCompatible (int device, int data)
{
    bool differs = false;
    return AreModelsCompatible ((uint8_t) device, (uint8_t) data, differs);
}

bool IsEmptyName (const juce::String& name)
{
    return name.isEmpty() || name == "<EMPTY>";
}

juce::String Quoted (const juce::String& name)
{
    return "\"" + name + "\"";
}
} // namespace

PresetCabBundleThread::PresetCabBundleThread (PresetBundleDevice& device, const PresetFamilyInfo& family)
    : juce::Thread ("PresetCabBundleThread"), m_device (device), m_family (family)
{
}

PresetCabBundleThread::~PresetCabBundleThread()
{
    // Longer than the longest request, so a thread waiting for a reply can still get to its next
    // exit check. It must have ended before the members that run() uses are destroyed.
    stopThread (11000);
}

bool PresetCabBundleThread::StartExport()
{
    if (isThreadRunning())
        return false;
    // All of this is set before the thread starts, so run() finds it complete and needs no lock
    // for it.
    m_export = true;
    SetStatus ({});
    m_map.Clear();
    m_map.deviceId = m_device.GetModel();
    m_device.GetFirmware (m_map.deviceMajor, m_map.deviceMinor);
    m_succeeded = false;
    return startThread();
}

bool PresetCabBundleThread::StartImport (const BUNDLE_MAP& map)
{
    if (isThreadRunning())
        return false;
    m_export = false;
    m_map.CopyFrom (map);
    m_succeeded = false;
    // True only says that the thread was started. The map is checked on the thread, and a refusal
    // shows in the status text.
    return startThread();
}

// True means that no job is using the map, not that the last one succeeded: after a failed export
// it holds what was read up to then.
bool PresetCabBundleThread::GetBundleMap (BUNDLE_MAP& out) const
{
    if (isThreadRunning())
        return false;
    out.CopyFrom (m_map);
    return true;
}

juce::String PresetCabBundleThread::GetStatusText() const
{
    const juce::ScopedLock lock (m_statusLock);
    return m_status;
}

void PresetCabBundleThread::SetStatus (const juce::String& text)
{
    const juce::ScopedLock lock (m_statusLock);
    m_status = text;
}

void PresetCabBundleThread::run()
{
    m_succeeded = m_export ? Export() : Import();
}

bool PresetCabBundleThread::Export()
{
    SetStatus ("Preset Bundle: initializing");
    const bool slotMode = m_device.HasCabSlotMode();
    if (threadShouldExit())
        return false;

    SetStatus ("Preset Bundle: Reading current preset data");
    juce::MemoryBlock dump;
    int location = 0;
    juce::String name;
    // Without the preset there is no bundle, so a failure here ends the export, as does one for
    // the grid. A block whose values can't be read is merely passed over.
    if (! m_device.ReadCurrentPreset (dump, location, name) || dump.getSize() == 0)
        return false;
    m_map.presetData = dump;
    m_map.presetLocation = location;
    m_map.presetName = name.trim();
    // Characters not allowed in file names are removed: "Lead/Clean" becomes "LeadClean.syx". The
    // map's preset name keeps them.
    m_map.presetFile = juce::File::createLegalFileName (m_map.presetName + ".syx");

    juce::Array<int> blocks;
    if (! m_device.ReadGridBlocks (blocks))
        return false;
    for (const int id : blocks)
    {
        if (threadShouldExit())
            return false;
        const int type = id == 0 ? -1 : m_family.GetEffectType (id);
        if (type != kCabinetType && type != kIrPlayerType && type != kNamPlayerType)
            continue;
        int channels = 0, perChannel = 0;
        juce::Array<int> v;
        if (! m_device.ReadBlockValues (id, channels, perChannel, v))
            continue;
        // An index outside the values reads as 0, so a block with fewer parameters than the
        // offsets below expect does no harm.
        auto at = [&v] (int i) { return juce::isPositiveAndBelow (i, v.size()) ? v[i] : 0; };
        for (int c = 0; c < channels; ++c)
        {
            const juce::String letter = juce::String::charToString ((juce::juce_wchar) ('A' + c));
            // Index of the channel's first value: with 100 values per channel, channel C (c = 2)
            // starts at 200.
            const int m = c * perChannel;
            if (type == kCabinetType)
            {
                SetStatus ("Preset Bundle: Read Cab channel " + letter);
                for (int s = 0; s < 4; ++s)
                {
                    // Slot mode needs both the device's support and a non-zero value at offset 31
                    // of this channel. For a channel starting at 200 and s = 1, the bank is at 201
                    // and the number at 205. In slot mode the bank is -1 and the number is at 286.
                    const bool banks = ! (slotMode && at (m + 31) != 0);
                    ReadCab (id, c, s, banks, banks ? at (m + s) : -1, banks ? at (m + 4 + s) : at (m + 85 + s), at (m + 24 + s));
                }
            }
            else if (type == kIrPlayerType)
            {
                SetStatus ("Preset Bundle: Read IR Player channel " + letter);
                // The player's two IRs have their bank and number at offsets 0 and 1, and at 11
                // and 12. SetCabLocation writes to the same offsets.
                ReadCab (id, c, 0, true, at (m), at (m + 1), 0);
                ReadCab (id, c, 1, true, at (m + 11), at (m + 12), 0);
            }
            else
            {
                SetStatus ("Preset Bundle: Read NAM Player channel " + letter);
                ReadNam (id, c, at (m));
            }
        }
    }
    return true;
}

void PresetCabBundleThread::ReadCab (int blockId, int channel, int slot, bool usesBanks, int bank, int number, int third)
{
    if (slot >= m_device.GetCabSlotCount())
        return;
    // An IR already in the map is not read again. Its entry is copied with name, file and data,
    // given this place in the preset and marked as shared.
    for (auto* earlier : m_map.cabs)
        if (earlier->bank == bank && earlier->number == number)
        {
            auto* copy = m_map.cabs.add (new BUNDLE_CAB (*earlier));
            copy->cabId = blockId;
            copy->channel = channel;
            copy->slotIndex = slot;
            copy->thirdValue = third;
            copy->shared = true;
            return;
        }

    juce::String name;
    // An IR without a name gets no entry, and the export goes on.
    if (! m_device.GetCabName (usesBanks, usesBanks ? bank : slot, number, name))
        return;
    auto cab = std::make_unique<BUNDLE_CAB>();
    cab->cabId = blockId;
    cab->channel = channel;
    cab->slotIndex = slot;
    cab->bank = bank;
    cab->number = number;
    cab->thirdValue = third;
    cab->name = name;
    // Only IRs in user banks carry their data. The others are recorded by bank, number and name.
    if (usesBanks && m_device.IsUserCabBank (bank))
    {
        cab->file = m_map.MakeCabFileName (name);
        // The entry stays even when its dump can't be read. Its data is then empty, and
        // CheckImport refuses it if it is chosen for import.
        if (! m_device.ReadCabDump (bank, number, cab->data))
            cab->data.reset();
    }
    m_map.cabs.add (cab.release());
}

void PresetCabBundleThread::ReadNam (int blockId, int channel, int slot)
{
    if (! juce::isPositiveAndBelow (slot, m_device.GetNamSlotCount()))
        return;
    for (auto* earlier : m_map.nams)
        if (earlier->slot == slot)
        {
            auto* copy = m_map.nams.add (new BUNDLE_NAM (*earlier));
            copy->namId = blockId;
            copy->channel = channel;
            copy->shared = true;
            return;
        }
    // The listed name is looked at first, which spares a dump request for an empty slot.
    if (IsEmptyName (m_device.GetNamSlotName (slot)))
        return;
    auto nam = std::make_unique<BUNDLE_NAM>();
    juce::String modelName;
    // The name inside the dump counts, not the listed one. Unlike a cab, a model that can't be
    // read gets no entry at all.
    if (! m_device.ReadNamDump (slot, nam->data, modelName) || IsEmptyName (modelName.trim()))
        return;
    nam->namId = blockId;
    nam->channel = channel;
    nam->slot = slot;
    nam->name = modelName.trim();
    nam->file = m_map.MakeNamFileName (nam->name);
    m_map.nams.add (nam.release());
}

bool PresetCabBundleThread::CheckImport (juce::String& problem) const
{
    for (auto* n : m_map.nams)
        if (n->importEntry && ! BUNDLE_MAP::IsIntactSysEx (n->data))
        {
            problem = "NAM model " + Quoted (n->name) + " is damaged";
            return false;
        }
    // The same condition as in Import, so a preset that won't be written can't stop the rest. The
    // parsed result is not used: parsing only shows whether the dump is whole.
    if (m_map.importPreset && ModelsCompatible (m_device.GetModel(), m_map.deviceId))
    {
        PresetTranslator check;
        if (! check.ParsePresetDump (m_map.presetData, (uint8_t) m_map.deviceId))
        {
            problem = "the preset is damaged (" + check.GetErrorText() + ")";
            return false;
        }
    }
    // Import uploads IRs to user banks only, so entries of other banks may come without data.
    for (auto* c : m_map.cabs)
        if (c->importEntry && m_device.IsUserCabBank (c->bank) && c->data.getSize() == 0)
        {
            problem = "IR " + Quoted (c->name) + " has no data";
            return false;
        }
    return true;
}

// Points a block's channel at the IR's bank and number. Slot 2 of a cabinet uses parameters 2 and
// 6, the second slot of an IR player 11 and 12. An entry that fits neither type gives false before
// anything is sent.
bool PresetCabBundleThread::SetCabLocation (const BUNDLE_CAB& cab)
{
    const int type = m_family.GetEffectType (cab.cabId);
    int bankParam = -1, numberParam = -1;
    if (type == kCabinetType && juce::isPositiveAndBelow (cab.slotIndex, 4))
    {
        bankParam = cab.slotIndex;
        numberParam = cab.slotIndex + 4;
    }
    else if (type == kIrPlayerType && (cab.slotIndex == 0 || cab.slotIndex == 1))
    {
        bankParam = cab.slotIndex == 1 ? 11 : 0;
        numberParam = cab.slotIndex == 1 ? 12 : 1;
    }
    if (bankParam < 0)
        return false;
    int remembered = 0;
    // The parameters go to the channel the block is on, so it is switched to the entry's channel
    // and put back afterwards.
    return m_device.GetBlockChannel (cab.cabId, remembered) && m_device.SetBlockChannel (cab.cabId, cab.channel)
        && m_device.SetParam (cab.cabId, bankParam, cab.bank) && m_device.SetParam (cab.cabId, numberParam, cab.number)
        && m_device.SetBlockChannel (cab.cabId, remembered);
}

bool PresetCabBundleThread::Import()
{
    // Everything is checked before the first write, so a damaged bundle leaves the device as it was.
    juce::String problem;
    if (! CheckImport (problem))
    {
        SetStatus ("Bundle import failed: " + problem);
        return false;
    }

    bool ok = true;
    juce::Array<BUNDLE_NAM*> sent;
    for (auto* n : m_map.nams)
    {
        if (threadShouldExit())
            return false;
        if (! n->importEntry || ! juce::isPositiveAndBelow (n->slot, m_device.GetNamSlotCount()))
            continue;
        bool duplicate = false;
        // Blocks sharing a model each have an entry with the same slot and file. The model is sent
        // for the first of them only.
        for (auto* s : sent)
            duplicate = duplicate || (s->slot == n->slot && s->file == n->file);
        if (duplicate)
            continue;
        SetStatus ("Writing NAM model " + Quoted (n->name));
        // The write stands before ok, so it is made even after an earlier one failed, and one
        // failure still makes the result false.
        ok = m_device.WriteNamModel (n->slot, n->data) && ok;
        sent.add (n);
    }

    // Stays false when the preset is not chosen or its model does not fit. The location updates
    // and the store are then left out, without counting as a failure.
    bool written = false;
    if (threadShouldExit())
        return false;
    if (m_map.importPreset && ModelsCompatible (m_device.GetModel(), m_map.deviceId))
    {
        // The offset changes only the number shown: location 5 with an offset of 1 reads "Writing
        // preset 6".
        SetStatus (juce::String::formatted ("Writing preset %d", m_map.presetLocation + m_presetNumberOffset));
        written = m_device.WritePreset (m_map.presetLocation, m_map.presetData);
        ok = ok && written;
    }

    if (threadShouldExit())
        return false;
    SetStatus ("Updating the preset's cabinet locations...");
    if (written)
        for (auto* c : m_map.cabs)
            if (c->importEntry && ! SetCabLocation (*c))
            {
                // Clearing this skips the NAM updates and the store, so a preset with only some of
                // its locations set is not saved.
                written = false;
                ok = false;
                break;
            }

    if (threadShouldExit())
        return false;
    SetStatus ("Updating the preset's NAM model locations...");
    if (written)
        for (auto* n : m_map.nams)
        {
            if (! n->importEntry)
                continue;
            int remembered = 0;
            // Parameter 0 of a NAM player is its slot, the value Export reads as the channel's
            // first.
            if (! (m_device.GetBlockChannel (n->namId, remembered) && m_device.SetBlockChannel (n->namId, n->channel)
                   && m_device.SetParam (n->namId, 0, n->slot) && m_device.SetBlockChannel (n->namId, remembered)))
            {
                written = false;
                ok = false;
                break;
            }
        }
    // Stored only now, because the location updates above changed the edit buffer and not the
    // stored preset.
    if (written)
        ok = m_device.StorePreset (m_map.presetLocation) && ok;

    // The IRs don't depend on the preset: they are written even if it was left out or failed.
    for (auto* c : m_map.cabs)
    {
        if (threadShouldExit())
            return false;
        if (! c->importEntry || ! m_device.IsUserCabBank (c->bank))
            continue;
        SetStatus ("Writing IR " + Quoted (c->name));
        ok = m_device.WriteIr (c->bank, c->number, c->data) && ok;
    }
    return ok;
}
