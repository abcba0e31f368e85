/*
 * Pins down cab slot numbering and names, the firmware and hardware gates behind the bank counts,
 * and the conversion of a raw block state reply into BLOCK_STATE. Info and Caps build the device
 * description that the gates read; the other functions take plain numbers or bytes. The last three
 * tests split NormalizeBlockState by reply length: 80 bytes are copied, 56 are widened, and the
 * other tested lengths clear the state.
 */
#include "device/family/CabSlots.h"

#include <gtest/gtest.h>

#include <cstring>

namespace
{
DEVICE_INFO Info (uint8_t model, uint32_t major, uint32_t minor = 0)
{
    DEVICE_INFO info;
    info.model = model;
    info.major = major;
    info.minor = minor;
    return info;
}

DEVICE_CAPS Caps (uint16_t presets)
{
    DEVICE_CAPS caps;
    caps.words[4] = presets;
    return caps;
}
} // namespace

TEST (CabSlots, SlotIdsAndBankIndicesCoverOnlyTheCabBanksAndInvertEachOther)
{
    // Banks 2, 3 and 6 start at bank * 1024, but bank 5 starts at 4096 instead of 5120, so one
    // multiplication can't serve them.
    EXPECT_EQ (CabSlotId (2, 5), 2048 + 5);
    EXPECT_EQ (CabSlotId (3, 0), 3072);
    EXPECT_EQ (CabSlotId (5, 0), 4096);
    EXPECT_EQ (CabSlotId (6, 9), 6144 + 9);
    for (int bank : { -1, 0, 1, 4, 7 })
        EXPECT_EQ (CabSlotId (bank, 3), -1) << bank;

    const int banks[][2] = { { 0, 2 }, { 1, 3 }, { 2, 5 }, { 3, -1 }, { -1, -1 } };
    for (const auto& b : banks)
        EXPECT_EQ (CabBankOfIndex (b[0]), b[1]);

    // Pairs are bank, then index. Bank 6 gives index 2, while index 2 in the table above gives
    // bank 5, so the inverse check below stops before index 2.
    const int users[][2] = { { 2, 0 }, { 3, 1 }, { 6, 2 }, { 5, -1 }, { 0, -1 }, { 7, -1 } };
    for (const auto& u : users)
        EXPECT_EQ (UserCabBankIndex (u[0]), u[1]);

    // index and bank maps are inverse over the user banks
    for (int index = 0; index < 2; ++index)
        EXPECT_EQ (UserCabBankIndex (CabBankOfIndex (index)), index);
}

TEST (CabSlots, SlotNamesCarryTheBankPrefixAndAOneBasedNumber)
{
    struct Name { int bank, slot; const char* text; };
    // The slot is zero-based, so 99 prints as 0100. Banks 7 and -1 have no prefix and print the
    // bare number without a dot.
    const Name cases[] = {
        { 2, 0, "U1.0001" }, { 6, 0, "U3PX.0001" }, { 7, 0, "0001" }, { 0, 99, "F1.0100" },
        { 5, 1023, "S.1024" }, { -1, 0, "0001" }, { 4, 12, "L.0013" },
    };
    for (const auto& c : cases)
    {
        juce::String text ("old");
        FormatCabSlotName (c.bank, c.slot, text);
        EXPECT_EQ (text, c.text);
    }
}

TEST (CabSlots, CabBankCountsAndFlagsFollowTheFirmwareAndHardwareRevision)
{
    EXPECT_EQ (GetUserCabBankCount (Info (0x10, 32), Caps (512)), 2);
    // The raw major is 96 here; if 0x40 were not masked off, it would count as above 32 and give
    // 1.
    EXPECT_EQ (GetUserCabBankCount (Info (0x10, 32 | 0x40), Caps (512)), 2);
    EXPECT_EQ (GetUserCabBankCount (Info (0x10, 33), Caps (512)), 1);
    EXPECT_EQ (GetUserCabBankCount (Info (0x10, 33), Caps (1024)), 2);
    EXPECT_EQ (GetUserCabBankCount (Info (0x12, 33), Caps (512)), 2);

    EXPECT_EQ (GetPlenixCabSlots (Info (0x10, 32), Caps (1024)), 0);
    EXPECT_EQ (GetPlenixCabSlots (Info (0x10, 33), Caps (512)), 128);
    EXPECT_EQ (GetPlenixCabSlots (Info (0x10, 33), Caps (1024)), 256);
    EXPECT_EQ (GetPlenixCabSlots (Info (0x11, 40), Caps (1024)), 0);

    // The updater's count of NAM model slots; a beta build of 33 counts as 33.
    EXPECT_EQ (GetNamModelSlotCount (Info (0x10, 32), Caps (1024)), 0);
    EXPECT_EQ (GetNamModelSlotCount (Info (0x10, 33 | 0x40), Caps (512)), 128);
    EXPECT_EQ (GetNamModelSlotCount (Info (0x10, 33), Caps (1024)), 256);
    EXPECT_EQ (GetNamModelSlotCount (Info (0x11, 40), Caps (1024)), 0);

    EXPECT_TRUE (IsRevision2Hardware (Info (0x10, 1), Caps (1024)));
    EXPECT_FALSE (IsRevision2Hardware (Info (0x10, 1), Caps (512)));
    EXPECT_FALSE (IsRevision2Hardware (Info (0x12, 1), Caps (1024)));
    EXPECT_TRUE (IsFirmwareAbove21 (Info (0x10, 22)));
    EXPECT_FALSE (IsFirmwareAbove21 (Info (0x10, 21 | 0x40)));
    EXPECT_FALSE (IsFirmwareAbove32 (Info (0x11, 40)));

    // Both start true so that the first call has to write false. From major 17, third is on with
    // either capacity, large only with 1024.
    bool large = true, third = true;
    GetCabBankFlags (Info (0x10, 16), Caps (1024), large, third);
    EXPECT_FALSE (large);
    EXPECT_FALSE (third);
    GetCabBankFlags (Info (0x10, 17), Caps (1024), large, third);
    EXPECT_TRUE (large);
    EXPECT_TRUE (third);
    GetCabBankFlags (Info (0x10, 17), Caps (512), large, third);
    EXPECT_FALSE (large);
    EXPECT_TRUE (third);
}

TEST (CabSlots, BlockStateCopiesTheNewLayout)
{
    uint8_t reply[80];
    for (int i = 0; i < 80; ++i)
        reply[i] = (uint8_t) (i + 1);
    BLOCK_STATE state;
    NormalizeBlockState (reply, 80, state);
    EXPECT_EQ (std::memcmp (&state, reply, 80), 0);
}

TEST (CabSlots, BlockStateWidensTheOldLayout)
{
    // The old reply is a 4-byte word, 44 bytes of words, then eight single bytes. Bytes 48 to 53
    // become words 1 to 6 and the 44 bytes move to words 7 to 17, which gives 1 + 6 + 11 + 2 = 20
    // words.
    uint8_t reply[56];
    for (int i = 0; i < 56; ++i)
        reply[i] = (uint8_t) (i + 1);
    reply[54] = 0xFE;   // -2 once sign-extended
    // The top bit is set here too, but this byte is zero-extended.
    reply[55] = 0xF0;

    BLOCK_STATE state;
    NormalizeBlockState (reply, 56, state);

    uint32_t word0;
    std::memcpy (&word0, reply, 4);
    EXPECT_EQ (state.words[0], word0);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ (state.words[1 + i], (uint32_t) reply[48 + i]);
    EXPECT_EQ (std::memcmp (&state.words[7], reply + 4, 44), 0);
    EXPECT_EQ ((int32_t) state.words[18], -2);
    EXPECT_EQ (state.words[19], 0xF0u);
}

TEST (CabSlots, BlockStateOfAnyOtherLengthIsCleared)
{
    // One byte more than the full layout, so length 81 stays inside the buffer.
    uint8_t reply[81] = {};
    std::memset (reply, 0xAB, sizeof (reply));
    for (int length : { 0, 1, 55, 57, 79, 81, -1 })
    {
        BLOCK_STATE state;
        for (auto& w : state.words)
            w = 0x5A5A5A5Au;
        NormalizeBlockState (reply, length, state);
        for (auto w : state.words)
            EXPECT_EQ (w, 0u) << length;
    }
    BLOCK_STATE state;
    for (auto& w : state.words)
        w = 0x5A5A5A5Au;
    // A null reply clears the state even with the accepted length.
    NormalizeBlockState (nullptr, 80, state);
    for (auto w : state.words)
        EXPECT_EQ (w, 0u);
}
