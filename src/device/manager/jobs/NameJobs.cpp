// The name-list jobs: preset names, cab names and NAM model names, one request each.
#include "device/manager/jobs/NameJobs.h"

#include "device/manager/jobs/DeviceJobData.h"
#include "device/manager/jobs/DeviceJobRequests.h"

#include "device/link/DeviceModelTables.h"
#include "device/link/SysExUtils.h"
#include "device/family/CabSlots.h"
#include "model/catalogue/EffectManager.h"
#include "model/library/BlockLibraryManager.h"
#include "model/settings/GlobalConfiguration.h"
#include "core/GeneralHelpers.h"

#include <cstring>
#include <limits>

namespace
{
constexpr uint16_t kPresetNamesEffect = 1, kPresetNamesParam = 0xFFFF;
constexpr uint16_t kNamNamesEffect = 206, kNamNamesParam = 0;
constexpr size_t kNamNameLength = 32;
constexpr size_t kNamFloatsOffset = 256;

// NaN marks a float that was not read, which a 0 could not do, as 0 may be a real value. NaN is
// not equal to itself, so readers have to test with std::isnan.
void EmptyNamSlot (NAM_SLOT_INFO& slot)
{
    slot = {};
    for (auto& v : slot.values)
        v = std::numeric_limits<float>::quiet_NaN();
}

// The field is zeroed first so that no tail of a longer old name remains: "<EMPTY>" takes 7 bytes
// and 25 zeros follow. A text of 32 bytes or more fills the field with no terminating zero, so
// readers must stop at the field's length.
void SetNamName (NAM_SLOT_INFO& slot, const char* text)
{
    std::memset (slot.name, 0, kNamNameLength);
    std::memcpy (slot.name, text, juce::jmin (kNamNameLength, std::strlen (text)));
}

/** A 32-byte name of the status up to its first zero, trimmed: Latin-1, as the unit holds
    its names (issue 138: its accented letters were written as blanks). */
juce::String StatusText (const char* field)
{
    return Latin1OfField (field, 32).trim();
}

juce::String NamNameText (const NAM_SLOT_INFO& slot) { return Latin1OfField (slot.name, kNamNameLength); }

// Only the bytes before the first zero count, so a name of all zeros is blank, and so is one of
// spaces whatever follows its zero.
bool IsBlankName (const NAM_SLOT_INFO& slot)
{
    for (size_t i = 0; i < kNamNameLength && slot.name[i] != 0; ++i)
        if (slot.name[i] != ' ')
            return false;
    return true;
}

// readSlot copies the raw reply over the struct, so its layout is that of the message. A member
// added ahead of the floats would shift them, and stops the build here.
static_assert (offsetof (NAM_SLOT_INFO, values) == kNamFloatsOffset, "the floats follow the metadata");
} // namespace

// Names are first gathered in the job data, then replace the catalogue's list in one go at the
// end. A preset that gives no readable answer is skipped and the loop goes on.
void NameJobs::Run_ReadPresetNames()
{
    m_data.presetNames.clear();
    DEVICE_CAPS caps;
    const bool haveCaps = m_services.deviceManager != nullptr && m_services.deviceManager->GetDeviceLimits (caps);
    // The limits are passed on only when GetDeviceLimits filled them; otherwise the count rests on
    // the device info alone.
    const int count = GetNumPresets (m_requests.GetDeviceInfo(), haveCaps ? &caps : nullptr);

    for (int c = 0; c < count && ! m_requests.ShouldExit(); ++c)
    {
        m_requests.SetStatusText (juce::String::formatted ("Reading preset name %d of %d...", c + 1, count));
        juce::MidiMessage request, reply;
        if (! m_requests.Codec().BuildGetPresetName (request, c) || ! m_requests.RequestAndWait (request, reply))
            continue;
        int preset = 0;
        juce::String name;
        if (m_requests.Codec().ReadPresetNameReply (&reply, preset, name) != RESULT_OK)
            continue;
        // Keeps the row equal to the preset index when earlier presets failed: if 0 and 1 gave
        // nothing and 2 answers, two blank rows come before its name. Failures after the last
        // answer add no rows.
        while (m_data.presetNames.size() <= c)
            m_data.presetNames.add ({});
        m_data.presetNames.set (c, name);
    }

    if (m_services.effectManager == nullptr)
        return;
    if (auto list = m_services.effectManager->GetValueList (kPresetNamesEffect, kPresetNamesParam))
        list->ClearStrings();
    for (const auto& name : m_data.presetNames)
        m_services.effectManager->AppendValueString (kPresetNamesEffect, kPresetNamesParam, name);
}

// Job number -1 reads the lists with the user banks, -2 without them, both with the scratchpad;
// another number is a single bank. Only that last case clears the names here, because
// ReadCabBankNames appends to them.
void NameJobs::Run_ReadCabNames()
{
    const int32_t bank = m_requests.JobNumber();
    if (bank == -1)
        m_model.ReadCabNameLists (true, true);
    else if (bank == -2)
        m_model.ReadCabNameLists (false, true);
    else
    {
        m_data.names.clearQuick();
        m_model.ReadCabBankNames (bank);
    }
}

// Fills two lists side by side, the slot records in the job data and their names in the catalogue.
// Each slot asked for is kept even when its read failed, so a position in the records is the slot
// number.
void NameJobs::Run_ReadNamModelNames()
{
    m_data.namSlots.clearQuick();
    const int count = m_services.deviceManager != nullptr ? juce::jmax (0, m_services.deviceManager->GetNamSlotCount()) : 0;
    auto list = m_services.effectManager != nullptr ? m_services.effectManager->GetValueList (kNamNamesEffect, kNamNamesParam) : nullptr;
    if (list != nullptr)
        list->ClearStrings();

    auto keep = [this] (const NAM_SLOT_INFO& slot) {
        m_data.namSlots.add (slot);
        if (m_services.effectManager != nullptr)
            m_services.effectManager->AppendValueString (kNamNamesEffect, kNamNamesParam, NamNameText (slot));
    };

    // 0 the record was taken, 1 not answered, 2 answered with something else.
    auto readSlot = [this] (int slot, NAM_SLOT_INFO& record) {
        // Reset before the request, so a failed read leaves a record with a zero name and NaN
        // floats.
        EmptyNamSlot (record);
        juce::MidiMessage request, reply;
        if (! m_requests.Codec().BuildGetNamModelName (request, slot) || ! m_requests.RequestAndWait (request, reply))
            return 1;
        juce::MemoryBlock data;
        // The size must match exactly: the copy below takes the whole struct, and a shorter reply
        // would be read past its end.
        if (m_requests.Codec().ReadNamModelNameReply (&reply, data) != RESULT_OK || data.getSize() != sizeof (NAM_SLOT_INFO))
            return 2;
        std::memcpy (&record, data.getData(), sizeof (NAM_SLOT_INFO));
        return 0;
    };

    for (int d = 0; d < count && ! m_requests.ShouldExit(); ++d)
    {
        m_requests.SetStatusText (juce::String::formatted ("Reading NAM Model name %d of %d...", d + 1, count));
        NAM_SLOT_INFO record;
        const int outcome = readSlot (d, record);
        // An answered slot with a blank name shows "<EMPTY>", an unanswered one "<UNKNOWN>".
        // Outcome 2 gets no placeholder and keeps the zero name.
        if (outcome == 0 && IsBlankName (record))
            SetNamName (record, "<EMPTY>");
        else if (outcome == 1)
            SetNamName (record, "<UNKNOWN>");
        keep (record);
    }

    if (! m_requests.ShouldExit() && m_services.deviceManager != nullptr && m_services.deviceManager->CanInstallNamModels())
    {
        m_requests.SetStatusText ("Reading NAM Scratchpad name...");
        NAM_SLOT_INFO record;
        // The scratchpad is asked for as the slot after the last: with 20 slots, 0 to 19, it is
        // slot 20 and becomes record 20. The outcome is not used, so a failed read is kept as an
        // empty record.
        readSlot (count, record);
        keep (record);
    }
}

// Old entries and block references are cleared before the scan starts, then files are loaded one
// per turn until LoadNextBlockFile returns false.
void NameJobs::Run_LoadLibrary()
{
    if (m_services.blockLibrary == nullptr)
        return;
    m_services.blockLibrary->ClearEntries();
    m_services.blockLibrary->ClearBlockRefs();
    m_services.blockLibrary->BeginLibraryScan();

    static const char* const spinner[] = { "|", "/", "-", "\\" };
    juce::String fileName;
    int32_t result = 0;
    // The load stands before the exit test, so one more file may be loaded after the thread was
    // told to exit. The spinner repeats every four files: k = 5 shows "/" again.
    for (int k = 0; m_services.blockLibrary->LoadNextBlockFile (fileName, result) && ! m_requests.ShouldExit(); ++k)
        m_requests.SetStatusText (juce::String ("Reading Library: ") + spinner[k % 4]);
}

// A preset's scene names come from its status, so the device is really switched to each preset in
// turn, and back to the starting one at the end.
void NameJobs::Run_ListPresetSceneNames()
{
    DEVICE_CAPS caps;
    const bool haveCaps = m_services.deviceManager != nullptr && m_services.deviceManager->GetDeviceLimits (caps);
    const int count = GetNumPresets (m_requests.GetDeviceInfo(), haveCaps ? &caps : nullptr);
    const int offset = m_services.config != nullptr ? m_services.config->m_presetNumberOffset : 0;
    m_data.listingText = {};

    int32_t startingPreset = 0;
    // Without a known starting preset there would be nothing to return to, so ok stays false and
    // no preset is changed.
    bool ok = haveCaps && m_services.deviceManager->GetCurrentPreset (startingPreset);
    const char* const numberFormat = haveCaps && PresetCountOf (caps) >= 1000 ? "%04d: " : "%03d: ";

    for (int d = 0; d < count && ! m_requests.ShouldExit(); ++d)
    {
        m_requests.SetStatusText (juce::String::formatted ("Reading preset-scene names %0.3d (%d of %d)...", offset + d, d + 1, count));
        if (! ok)
            continue; // the rest of the list only shows its progress
        ok = m_requests.ChangePresetAndWait (d);
        // The read is forced because the working status may still be that of the preset before.
        if (ok && ! m_requests.ShouldExit())
            ok = m_requests.ReadPresetStatus (true);
        if (! ok || m_requests.ShouldExit())
            continue;

        PRESET_STATUS status;
        m_requests.GetWorkingStatus (status);
        const auto name = StatusText (status.name);
        // Skips the scene names of an empty preset as well.
        if (name == "<EMPTY>")
            continue;
        // With an offset of 1, preset 7 is listed as "008: ", or "0008: " on a device of 1000
        // presets or more.
        m_data.listingText << juce::String::formatted (numberFormat, offset + status.preset) << name << "\n";
        // Scenes are numbered from 1, and an unnamed one is left out without renumbering the
        // others.
        for (int s = 0; s < 8; ++s)
            if (const auto scene = StatusText (status.sceneNames[s]); scene.isNotEmpty())
                m_data.listingText << juce::String::formatted ("\t%d: ", s + 1) << scene << "\n";
    }

    if (ok && ! m_requests.ShouldExit())
        m_requests.ChangePresetAndWait (startingPreset);
}
