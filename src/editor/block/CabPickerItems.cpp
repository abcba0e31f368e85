/*
 * Builds the cab list in two passes: the flags and the source's answers first pick the bank rows
 * in display order, then each row adds one bank entry and one item per name the source returns. An
 * item's id comes from its bank kind and slot, not from its place in the list, so leaving a bank
 * out does not shift the ids of the others.
 */
#include "editor/block/CabPickerItems.h"

#include "core/GeneralHelpers.h"

namespace
{
struct BANK_ROW
{
    int kind;
    const char* name;
    const char* prefix;
    // The size reported in `banks`. Only for Legacy does it also limit the items.
    int count;
};

// Centred, where the list's default is centred-left.
constexpr int kLabelJustification = 36;
} // namespace

void CabPickerItems::Build (CabNameSource& source, const CAB_PICKER_BANKS& which, int currentValue,
                            std::vector<SLC_ITEM>& items, std::vector<PICKER_BANK>& banks, const BadgeSetter& setBadge)
{
    const bool plenixBank = source.HasPlenixUserBank();
    const bool above1700 = source.IsFirmwareAbove1700();
    const bool twoUser = source.HasTwoUserCabBanks();
    items.clear();
    banks.clear();

    std::vector<BANK_ROW> rows;
    if (which.factory)
    {
        rows.push_back ({ FACTORY_1, "Factory 1", "F1.", 1024 });
        rows.push_back ({ FACTORY_2, "Factory 2", "F2.", 1024 });
    }
    if (which.user)
    {
        rows.push_back ({ USER_1, "User 1", "U1.", 1024 });
        if (twoUser)
            rows.push_back ({ USER_2, "User 2", "U2.", 1024 });
        // This bank has kind 6 but is listed before Legacy, kind 4, so ids do not rise steadily
        // down the list: its slot index 5 gets 6 * 1024 + 5 = 6149.
        if (plenixBank && which.plenix)
            rows.push_back ({ USER_3_PX, "User 3 (PX)", "UPX.", 64 });
    }
    if (which.legacy)
        rows.push_back ({ LEGACY, "Legacy", "L.", which.plenix && above1700 ? 199 : 189 });
    if (which.scratchpad)
        rows.push_back ({ SCRATCHPAD, "Scratchpad", "S.", 16 });

    for (const auto& row : rows)
    {
        banks.push_back ({ row.name, row.count });
        juce::StringArray names;
        juce::Array<int32_t> badges;
        source.GetCabBankNames (row.kind, names, badges);
        // Legacy labels always cover the whole bank; its names only as far as the device gave them.
        const int n = row.kind == LEGACY ? juce::jmin (names.size(), row.count) : names.size();
        juce::StringArray labels;
        AppendNumberedStrings (1, row.kind == LEGACY ? row.count : n, row.prefix, "  ", true, labels);
        for (int i = 0; i < n; ++i)
        {
            SLC_ITEM item;
            item.number = labels[i];
            item.numberJustification = kLabelJustification;
            item.name = names[i].trim();
            item.id = NumberOf (row.kind, i);
            // The raw name is compared, not the trimmed one. An empty slot that is the current
            // value keeps its default colours and gets no badge either.
            if (names[i] == kEmpty)
            {
                if (item.id != currentValue)
                {
                    item.hasNameColour = item.hasNumberColour = true;
                    item.nameColour = item.numberColour = juce::Colour ((juce::uint32) kDimmedColour);
                }
            }
            else if (setBadge)
                setBadge (item, i < badges.size() ? (int) badges[i] : 0);
            items.push_back (std::move (item));
        }
    }
}
