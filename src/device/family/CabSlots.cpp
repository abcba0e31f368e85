/*
 * Maps cab banks and slots to ids and names, derives bank and slot limits from the firmware
 * version and the preset count, and brings two block-state layouts into one record. A preset count
 * of 1024 is what tells the second hardware revision from the first throughout.
 */
#include "device/family/CabSlots.h"

#include <cstring>
#include <iterator>

namespace
{
constexpr const char* kBankPrefixes[] = { "F1.", "F2.", "U1.", "U2.", "L.", "S.", "U3PX." };
constexpr uint8_t kLiveModel = 0x10;
} // namespace

int CabSlotId (int bank, int slot)
{
    switch (bank)
    {
        // Bank 3, slot 5 gives 3077. The slot is added unchecked, so the caller keeps it within
        // its bank.
        case 2: case 3: case 6: return bank * 1024 + slot;
        // Bank 5 uses the range that bank 4 would have under the rule above; bank 4 has no ids
        // here, so the two do not collide.
        case 5: return 4096 + slot;
        default: return -1;
    }
}

int CabBankOfIndex (int index)
{
    switch (index)
    {
        case 0: return 2;
        case 1: return 3;
        case 2: return 5;
        default: return -1;
    }
}

int UserCabBankIndex (int bank)
{
    switch (bank)
    {
        case 2: return 0;
        case 3: return 1;
        case 6: return 2;
        default: return -1;
    }
}

void FormatCabSlotName (int bank, int slot, juce::String& text)
{
    FormatCabSlotName (kBankPrefixes, (int) std::size (kBankPrefixes), bank, slot, text);
}

void FormatCabSlotName (const char* const* prefixes, int bankCount, int bank, int slot, juce::String& text)
{
    // The bank is checked against the family's own count before indexing; an unknown bank leaves
    // the bare number, so slot 0 reads "0001".
    const juce::String prefix = bank >= 0 && bank < bankCount ? prefixes[bank] : "";
    text = prefix + juce::String::formatted ("%04d", slot + 1);
}

int GetUserCabBankCount (const DEVICE_INFO& info, const DEVICE_CAPS& caps)
{
    return IsFirmwareAbove32 (info) && PresetCountOf (caps) != 1024 ? 1 : 2;
}

void GetCabBankFlags (const DEVICE_INFO& info, const DEVICE_CAPS& caps, bool& largeBank, bool& thirdBank)
{
    // Both outputs are set first, so older firmware and other models get a definite false.
    largeBank = false;
    thirdBank = false;
    if (IsModelFirmwareAbove (info, kLiveModel, 16))
    {
        largeBank = PresetCountOf (caps) == 1024;
        thirdBank = true;
    }
}

bool IsRevision2Hardware (const DEVICE_INFO& info, const DEVICE_CAPS& caps)
{
    return info.model == kLiveModel && PresetCountOf (caps) == 1024;
}

bool IsFirmwareAbove21 (const DEVICE_INFO& info) { return IsModelFirmwareAbove (info, kLiveModel, 21); }
bool IsFirmwareAbove32 (const DEVICE_INFO& info) { return IsModelFirmwareAbove (info, kLiveModel, 32); }

int GetPlenixCabSlots (const DEVICE_INFO& info, const DEVICE_CAPS& caps) { return GetNamModelSlotCount (info, caps); }

int GetNamModelSlotCount (const DEVICE_INFO& info, const DEVICE_CAPS& caps)
{
    if (! IsFirmwareAbove32 (info))
        return 0;
    return PresetCountOf (caps) == 1024 ? 256 : 128;
}

void NormalizeBlockState (const uint8_t* data, int length, BLOCK_STATE& state)
{
    state = {};
    if (data == nullptr)
        return;

    if (length == (int) sizeof (BLOCK_STATE))
    {
        std::memcpy (state.words, data, sizeof (BLOCK_STATE));
        return;
    }
    if (length != 56)
        return;

    // The older layout keeps six one-byte fields at its end that the newer one
    // holds as words 1-6, and moves the rest of the record behind them.
    std::memcpy (&state.words[0], data, 4);
    // Single bytes are widened without sign, so 0xFF becomes 255.
    for (int i = 0; i < 6; ++i)
        state.words[1 + i] = data[48 + i];
    // Bytes 4-47 fill words 7-17; with the first word and the eight bytes at the end, all 56 bytes
    // are used.
    std::memcpy (&state.words[7], data + 4, 44);
    // This byte is signed: the casts turn 0xFF into 0xFFFFFFFF, keeping -1 as -1 in the wider
    // word.
    state.words[18] = (uint32_t) (int32_t) (int8_t) data[54];
    state.words[19] = data[55];
}
