// The name-list jobs: preset names, cab names and NAM model names, one request each.
#include "device/manager/jobs/NameJobs.h"

#include "device/manager/DeviceManagerThread.h"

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

void EmptyNamSlot (NAM_SLOT_INFO& slot)
{
    slot = {};
    for (auto& v : slot.values)
        v = std::numeric_limits<float>::quiet_NaN();
}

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

bool IsBlankName (const NAM_SLOT_INFO& slot)
{
    for (size_t i = 0; i < kNamNameLength && slot.name[i] != 0; ++i)
        if (slot.name[i] != ' ')
            return false;
    return true;
}

static_assert (offsetof (NAM_SLOT_INFO, values) == kNamFloatsOffset, "the floats follow the metadata");
} // namespace

void NameJobs::Run_ReadPresetNames()
{
    m_thread.m_presetNames.clear();
    DEVICE_CAPS caps;
    const bool haveCaps = m_thread.m_deviceManager != nullptr && m_thread.m_deviceManager->GetDeviceLimits (caps);
    const int count = GetNumPresets (m_thread.m_deviceInfo, haveCaps ? &caps : nullptr);

    for (int c = 0; c < count && ! m_thread.threadShouldExit(); ++c)
    {
        m_thread.SetStatusText (juce::String::formatted ("Reading preset name %d of %d...", c + 1, count));
        juce::MidiMessage request, reply;
        if (! m_thread.m_codec.BuildGetPresetName (request, c) || ! m_thread.RequestAndWait (request, reply))
            continue;
        int preset = 0;
        juce::String name;
        if (m_thread.m_codec.ReadPresetNameReply (&reply, preset, name) != RESULT_OK)
            continue;
        while (m_thread.m_presetNames.size() <= c)
            m_thread.m_presetNames.add ({});
        m_thread.m_presetNames.set (c, name);
    }

    if (m_thread.m_effectManager == nullptr)
        return;
    if (auto list = m_thread.m_effectManager->GetValueList (kPresetNamesEffect, kPresetNamesParam))
        list->ClearStrings();
    for (const auto& name : m_thread.m_presetNames)
        m_thread.m_effectManager->AppendValueString (kPresetNamesEffect, kPresetNamesParam, name);
}

void NameJobs::Run_ReadCabNames()
{
    const int32_t bank = m_thread.JobNumber();
    if (bank == -1)
        m_thread.ReadCabNameLists (true, true);
    else if (bank == -2)
        m_thread.ReadCabNameLists (false, true);
    else
    {
        m_thread.m_names.clearQuick();
        m_thread.ReadCabBankNames (bank);
    }
}

void NameJobs::Run_ReadNamModelNames()
{
    m_thread.m_namSlots.clearQuick();
    const int count = m_thread.m_deviceManager != nullptr ? juce::jmax (0, m_thread.m_deviceManager->GetNamSlotCount()) : 0;
    auto list = m_thread.m_effectManager != nullptr ? m_thread.m_effectManager->GetValueList (kNamNamesEffect, kNamNamesParam) : nullptr;
    if (list != nullptr)
        list->ClearStrings();

    auto keep = [this] (const NAM_SLOT_INFO& slot) {
        m_thread.m_namSlots.add (slot);
        if (m_thread.m_effectManager != nullptr)
            m_thread.m_effectManager->AppendValueString (kNamNamesEffect, kNamNamesParam, NamNameText (slot));
    };

    // 0 the record was taken, 1 not answered, 2 answered with something else.
    auto readSlot = [this] (int slot, NAM_SLOT_INFO& record) {
        EmptyNamSlot (record);
        juce::MidiMessage request, reply;
        if (! m_thread.m_codec.BuildGetNamModelName (request, slot) || ! m_thread.RequestAndWait (request, reply))
            return 1;
        juce::MemoryBlock data;
        if (m_thread.m_codec.ReadNamModelNameReply (&reply, data) != RESULT_OK || data.getSize() != sizeof (NAM_SLOT_INFO))
            return 2;
        std::memcpy (&record, data.getData(), sizeof (NAM_SLOT_INFO));
        return 0;
    };

    for (int d = 0; d < count && ! m_thread.threadShouldExit(); ++d)
    {
        m_thread.SetStatusText (juce::String::formatted ("Reading NAM Model name %d of %d...", d + 1, count));
        NAM_SLOT_INFO record;
        const int outcome = readSlot (d, record);
        if (outcome == 0 && IsBlankName (record))
            SetNamName (record, "<EMPTY>");
        else if (outcome == 1)
            SetNamName (record, "<UNKNOWN>");
        keep (record);
    }

    if (! m_thread.threadShouldExit() && m_thread.m_deviceManager != nullptr && m_thread.m_deviceManager->CanInstallNamModels())
    {
        m_thread.SetStatusText ("Reading NAM Scratchpad name...");
        NAM_SLOT_INFO record;
        readSlot (count, record);
        keep (record);
    }
}

void NameJobs::Run_LoadLibrary()
{
    if (m_thread.m_blockLibrary == nullptr)
        return;
    m_thread.m_blockLibrary->ClearEntries();
    m_thread.m_blockLibrary->ClearBlockRefs();
    m_thread.m_blockLibrary->BeginLibraryScan();

    static const char* const spinner[] = { "|", "/", "-", "\\" };
    juce::String fileName;
    int32_t result = 0;
    for (int k = 0; m_thread.m_blockLibrary->LoadNextBlockFile (fileName, result) && ! m_thread.threadShouldExit(); ++k)
        m_thread.SetStatusText (juce::String ("Reading Library: ") + spinner[k % 4]);
}

void NameJobs::Run_ListPresetSceneNames()
{
    DEVICE_CAPS caps;
    const bool haveCaps = m_thread.m_deviceManager != nullptr && m_thread.m_deviceManager->GetDeviceLimits (caps);
    const int count = GetNumPresets (m_thread.m_deviceInfo, haveCaps ? &caps : nullptr);
    const int offset = m_thread.m_config != nullptr ? m_thread.m_config->m_presetNumberOffset : 0;
    m_thread.m_listingText = {};

    int32_t startingPreset = 0;
    bool ok = haveCaps && m_thread.m_deviceManager->GetCurrentPreset (startingPreset);
    const char* const numberFormat = haveCaps && PresetCountOf (caps) >= 1000 ? "%04d: " : "%03d: ";

    for (int d = 0; d < count && ! m_thread.threadShouldExit(); ++d)
    {
        m_thread.SetStatusText (juce::String::formatted ("Reading preset-scene names %0.3d (%d of %d)...", offset + d, d + 1, count));
        if (! ok)
            continue; // the rest of the list only shows its progress
        ok = m_thread.ChangePresetAndWait (d);
        if (ok && ! m_thread.threadShouldExit())
            ok = m_thread.ReadPresetStatus (true);
        if (! ok || m_thread.threadShouldExit())
            continue;

        PRESET_STATUS status;
        m_thread.GetWorkingStatus (status);
        const auto name = StatusText (status.name);
        if (name == "<EMPTY>")
            continue;
        m_thread.m_listingText << juce::String::formatted (numberFormat, offset + status.preset) << name << "\n";
        for (int s = 0; s < 8; ++s)
            if (const auto scene = StatusText (status.sceneNames[s]); scene.isNotEmpty())
                m_thread.m_listingText << juce::String::formatted ("\t%d: ", s + 1) << scene << "\n";
    }

    if (ok && ! m_thread.threadShouldExit())
        m_thread.ChangePresetAndWait (startingPreset);
}
