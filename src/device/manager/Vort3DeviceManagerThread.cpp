/*
 * Reads cabinet names slot by slot from the device and decides which parameters of the largest
 * blocks are queried at all. A bank is first gathered in m_jobData.names and then copied into a
 * catalogue value list of effect 62, so that shared array is emptied before each bank. The
 * scratchpad takes only the first step, and its names stay in m_jobData.names. Bank sizes that
 * depend on the firmware come from the device manager; without one the smaller size applies.
 */
#include "device/manager/Vort3DeviceManagerThread.h"

#include "model/catalogue/EffectManager.h"

namespace
{
struct PARAM_RANGE
{
    int first, last;
};

// The Global, Foot Controller and Preset Pedl blocks have thousands of parameters, most
// of them repeats of one definition (the catalogue folds those ranges onto their first
// id); only these are read from the device. Remote Mute (114), the logo and its colour
// (8368, 8369) are on the Global pages: without their definitions their lists are empty.
constexpr PARAM_RANGE kGlobalParams[] = {
    { 1, 64 }, { 66, 73 }, { 80, 95 }, { 97, 97 }, { 99, 100 }, { 102, 129 },
    { 131, 133 }, { 3598, 3618 }, { 5995, 5995 }, { 6113, 6113 }, { 6979, 6979 }, { 6985, 6986 },
    { 7010, 7010 }, { 7107, 7115 }, { 7498, 7500 }, { 8367, 8463 }, { 8465, 8469 },
    { 14650, 14652 }, { 14655, 14658 },
};
constexpr PARAM_RANGE kFootControllerParams[] = { { 0, 0 }, { 972, 972 }, { 2237, 2240 }, { 5648, 5651 } };
constexpr PARAM_RANGE kPresetPedlParams[] = { { 0, 0 }, { 216, 216 }, { 1285, 1332 } };

// Both ends of a range count as inside: { 66, 73 } admits 66 and 73, while 65 and 74 fall into
// gaps and are refused.
template <size_t N>
bool InRanges (const PARAM_RANGE (&ranges)[N], int p)
{
    for (const auto& r : ranges)
        if (p >= r.first && p <= r.last)
            return true;
    return false;
}

constexpr uint16_t kCabinetId = 62;

// The position in the table is the device's bank number, so the order must not change. The text is
// used for the status line only.
const char* CabBankName (int bank)
{
    static const char* const names[] = { "Factory 1", "Factory 2", "User 1", "User 2", "Legacy", "Scratchpad", "User 3 (PX)" };
    return bank >= 0 && bank < 7 ? names[bank] : "";
}
} // namespace

Vort3DeviceManagerThread::~Vort3DeviceManagerThread()
{
    // Stopped here, before this class's part of the object is gone.
    stopThread (4000);
}

bool Vort3DeviceManagerThread::ShouldQueryParam (int effectType, int paramIndex)
{
    switch (effectType)
    {
        case 1:  return InRanges (kGlobalParams, paramIndex);
        case 56: return InRanges (kFootControllerParams, paramIndex);
        case 57: return InRanges (kPresetPedlParams, paramIndex);
        default: return true;
    }
}

int Vort3DeviceManagerThread::GetCabBankSlotCount (int bank)
{
    switch (bank)
    {
        case 0: case 1: case 2: return 1024;
        // A size of 0 makes the read loop send no request for a bank the firmware lacks.
        case 3:  return m_services.deviceManager != nullptr && m_services.deviceManager->HasTwoUserCabBanks() ? 1024 : 0;
        case 4:  return m_services.deviceManager != nullptr && m_services.deviceManager->HasExtendedLegacyBank() ? 199 : 189;
        case 5:  return 16;
        case 6:  return 64;
        default: return 0;
    }
}

void Vort3DeviceManagerThread::ReadCabBankNames (int bank)
{
    const int count = GetCabBankSlotCount (bank);
    const juce::String prefix = juce::String ("Reading cabinet names (") + CabBankName (bank) + ", slot ";
    for (int i = 0; i < count && ! threadShouldExit(); ++i)
    {
        SetStatusText (prefix + juce::String (i + 1) + ")...");
        // This placeholder is what remains when the request or its reply fails.
        NAME_ENTRY entry { "<UNKNOWN>", 255 };
        juce::MidiMessage request, reply;
        // Banks are numbered 1024 slots apart even when they hold fewer: slot 2 of bank 6 is 6 *
        // 1024 + 2 = 6146.
        if (m_codec.BuildGetCabName (request, bank * 1024 + i) && RequestAndWait (request, reply))
        {
            juce::String name;
            int raw = -1; // a slot the device reports empty carries no value
            if (m_codec.ReadCabNameReply (&reply, name, raw) == RESULT_OK)
            {
                entry.name = name;
                entry.number = raw < 0 || m_services.deviceManager == nullptr ? 255 : m_services.deviceManager->ConvertCabCode (raw);
            }
        }
        // Added after a failure too, so that an entry's position stays equal to its slot number.
        m_jobData.names.add (entry);
    }
}

void Vort3DeviceManagerThread::ReadCabBankIntoList (int bank, uint16_t paramId)
{
    m_jobData.names.clearQuick();
    ReadCabBankNames (bank);
    if (m_services.effectManager == nullptr)
        return;
    if (auto list = m_services.effectManager->GetValueList (kCabinetId, paramId))
    {
        list->ClearStrings();
        list->ClearNumbers();
    }
    // Text and number are appended in pairs, which keeps both lists at the same index for one
    // slot.
    for (const auto& entry : m_jobData.names)
    {
        m_services.effectManager->AppendValueString (kCabinetId, paramId, entry.name);
        m_services.effectManager->AppendValueNumber (kCabinetId, paramId, entry.number);
    }
}

void Vort3DeviceManagerThread::ReadCabNameLists (bool withUserBanks, bool withScratchpad)
{
    if (withUserBanks)
    {
        ReadCabBankIntoList (2, 0xFFF3);
        if (m_services.deviceManager != nullptr && m_services.deviceManager->HasTwoUserCabBanks())
            ReadCabBankIntoList (3, 0xFFF4);
        else if (m_services.effectManager != nullptr)
            if (auto list = m_services.effectManager->GetValueList (kCabinetId, 0xFFF4))
            {
                // With no second user bank, the list is emptied so that names read earlier do not
                // linger in it.
                list->ClearStrings();
                list->ClearNumbers();
            }
        if (m_services.deviceManager != nullptr && m_services.deviceManager->HasThirdUserCabBank())
            ReadCabBankIntoList (6, 0xFFF5);
    }
    if (withScratchpad)
    {
        // ReadCabBankNames only appends, and the user banks read above leave their last entries
        // here.
        m_jobData.names.clearQuick();
        ReadCabBankNames (5);
    }
}
