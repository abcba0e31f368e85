/*
 * Checks how CabPickerItems::Build turns a device's cab names into picker rows and bank headings.
 * A fake name source invents the names of each bank, and the fixture holds the two vectors that
 * Build fills. A test sets the fake's flags first, then calls Build with the kinds of bank wanted
 * and the current number, and looks rows up by id, which is bank times 1024 plus slot. The last
 * test compares row labels with FormatCabSlotName, so that both spell a slot alike.
 */
#include "editor/block/CabPickerItems.h"
#include "device/family/CabSlots.h"

#include <gtest/gtest.h>

namespace
{
struct FakeCabs final : CabNameSource
{
    bool HasPlenixUserBank() override { return plenix; }
    bool IsFirmwareAbove1700() override { return above1700; }
    bool HasTwoUserCabBanks() override { return twoUser; }
    void GetCabBankNames (int bank, juce::StringArray& names, juce::Array<int32_t>& badges) override
    {
        // Names per bank, indexed by bank number; banks 3 and 6 shrink to 0 when the flags say the
        // device lacks them. The index is not checked, so bank must be 0 to 6.
        const int sizes[] = { 1024, 1024, 1024, twoUser ? 1024 : 0, legacyNames, 16, plenix ? 64 : 0 };
        for (int i = 0; i < sizes[bank]; ++i)
        {
            // Slots 4, 9, 14 and so on are empty. The others get a blank at both ends, so a
            // missing trim shows up in the row's name.
            names.add (i % 5 == 4 ? juce::String ("<EMPTY>") : " Cab " + juce::String (bank) + "." + juce::String (i) + " ");
            // The badge is the bank number, which lets a test tell from the badge which bank a row
            // came from.
            badges.add (bank);
        }
    }

    bool plenix = true, above1700 = true, twoUser = true;
    int legacyNames = 199;
};

struct CabPicker : ::testing::Test
{
    std::vector<juce::String> BankNames() const
    {
        std::vector<juce::String> n;
        for (const auto& b : banks)
            n.push_back (b.name + " " + juce::String (b.count));
        return n;
    }

    // The pointer points into items, so it is good only until the next Build. A number without a
    // row gives nullptr.
    const SLC_ITEM* Find (int number) const
    {
        for (const auto& item : items)
            if (item.id == number)
                return &item;
        return nullptr;
    }

    FakeCabs cabs;
    std::vector<SLC_ITEM> items;
    std::vector<PICKER_BANK> banks;
};
} // namespace

TEST_F (CabPicker, BanksFollowTheAskedKindsAndTheDevice)
{
    struct Case
    {
        const char* what;
        CAB_PICKER_BANKS which;
        bool plenix, above1700, twoUser;
        std::vector<juce::String> banks;
    };
    // By the expected lists, the five flags ask for factory, user, legacy, scratchpad and PX banks
    // in that order. PX also needs the device's own PX bank, and Legacy counts 199 slots above
    // firmware 17.00 but 189 otherwise.
    const Case cases[] = {
        { "cab 1 on firmware 17", { true, true, true, false, false }, true, false, true,
          { "Factory 1 1024", "Factory 2 1024", "User 1 1024", "User 2 1024", "Legacy 189" } },
        { "cab 3 newer than 17.00", { true, true, true, true, true }, true, true, true,
          { "Factory 1 1024", "Factory 2 1024", "User 1 1024", "User 2 1024", "User 3 (PX) 64", "Legacy 199", "Scratchpad 16" } },
        { "cab 3 without the PX bank", { true, true, true, true, true }, false, true, false,
          { "Factory 1 1024", "Factory 2 1024", "User 1 1024", "Legacy 199", "Scratchpad 16" } },
        { "cab 3 on 17.00", { true, true, true, true, true }, true, false, true,
          { "Factory 1 1024", "Factory 2 1024", "User 1 1024", "User 2 1024", "User 3 (PX) 64", "Legacy 189", "Scratchpad 16" } },
        { "Timbrex", { false, true, false, false, false }, true, true, true, { "User 1 1024", "User 2 1024" } },
        { "other blocks", {}, true, true, true, {} },
    };
    for (const auto& c : cases)
    {
        cabs.plenix = c.plenix;
        cabs.above1700 = c.above1700;
        cabs.twoUser = c.twoUser;
        // The same vectors serve every case, so Build has to replace what the case before left;
        // the last case must end with no banks at all.
        CabPickerItems::Build (cabs, c.which, 0, items, banks);
        EXPECT_EQ (BankNames(), c.banks) << c.what;
    }
}

TEST_F (CabPicker, LabelsAreZeroPaddedToTheBankSizeAndNumbersAreKindTimes1024PlusSlot)
{
    CabPickerItems::Build (cabs, { true, true, true, true, true }, 0, items, banks);
    struct Case
    {
        int number;
        const char* label;
    };
    // A label is the slot plus one, padded to the digits of the bank size. 4096 + 9 is bank 4,
    // slot 9: with 199 slots it reads L.010, while the 16 slots of bank 5 need two digits.
    const Case cases[] = {
        { 0, "F1.0001  " },    { 1023, "F1.1024  " }, { 1024, "F2.0001  " }, { 6144 + 63, "UPX.64  " },
        { 4096 + 9, "L.010  " }, { 5120, "S.01  " },  { 5120 + 15, "S.16  " },
    };
    for (const auto& c : cases)
    {
        const auto* item = Find (c.number);
        ASSERT_NE (item, nullptr) << c.number;
        EXPECT_EQ (item->number, c.label);
        EXPECT_EQ (item->numberJustification, 36);
    }
    EXPECT_EQ (Find (0)->name, "Cab 0.0") << "names are trimmed";
    // 2050 is 2 * 1024 + 2, so bank and slot both come out as 2.
    EXPECT_EQ (CabPickerItems::BankOf (2050), 2);
    EXPECT_EQ (CabPickerItems::SlotOf (2050), 2);
}

TEST_F (CabPicker, LegacyTakesOnlyTheNamesTheDeviceGave)
{
    cabs.legacyNames = 150;
    // The PX flag is set as well and the fake has that bank, yet one bank is expected: without the
    // user flag the PX bank is left out.
    CabPickerItems::Build (cabs, { false, false, true, false, true }, 0, items, banks);
    ASSERT_EQ (banks.size(), 1u);
    EXPECT_EQ (banks[0].count, 199);
    EXPECT_EQ (items.size(), 150u);
    EXPECT_EQ (items.back().number, "L.150  ") << "labels padded for the whole bank";
}

TEST_F (CabPicker, EmptySlotsAreDimmedUnlessCurrentOthersGetTheirBadge)
{
    std::vector<int> badged;
    // Slot 9 is one of the fake's empty slots, so the current row is an empty one. The callback
    // packs id and badge into one number: 5120 with badge 5 gives 51205.
    CabPickerItems::Build (cabs, { false, false, false, true, false }, 5120 + 9, items, banks,
                           [&badged] (SLC_ITEM& item, int badge) { badged.push_back (item.id * 10 + badge); });
    ASSERT_EQ (items.size(), 16u);
    EXPECT_EQ (Find (5120 + 4)->name, "<EMPTY>");
    EXPECT_TRUE (Find (5120 + 4)->hasNameColour);
    EXPECT_EQ (Find (5120 + 4)->nameColour, juce::Colour (0xFF666666));
    EXPECT_FALSE (Find (5120 + 9)->hasNameColour) << "the current value is drawn normally";
    EXPECT_FALSE (Find (5120)->hasNameColour);
    // Slots 4, 9 and 14 are empty, which leaves 13 badges. The current slot 9 gets none either,
    // although it is not dimmed.
    EXPECT_EQ (badged.size(), 16u - 3u) << "no badge on an empty slot";
    EXPECT_EQ (badged.front(), 5120 * 10 + 5);
}

// The picker, the bundle dialogs and the capture's report name one slot one way.
TEST_F (CabPicker, ASlotReadsAsTheOtherWindowsNameIt)
{
    CabPickerItems::Build (cabs, { true, true, false, false, false }, 0, items, banks);
    struct Slot { int bank, slot; };
    for (const auto& s : { Slot { 0, 0 }, Slot { 1, 7 }, Slot { 2, 4 }, Slot { 3, 1023 } })
    {
        const auto* item = Find (CabPickerItems::NumberOf (s.bank, s.slot));
        ASSERT_NE (item, nullptr);
        juce::String named;
        FormatCabSlotName (s.bank, s.slot, named);
        EXPECT_EQ (item->number.trim(), named) << "bank " << s.bank << " slot " << s.slot;
    }
}
