#pragma once

#include "editor/EditorPicker.h"

#include <functional>

/** What the cab picker lists are made from; the device manager answers it. */
class CabNameSource
{
public:
    virtual ~CabNameSource() = default;
    virtual bool HasPlenixUserBank() = 0;
    virtual bool IsFirmwareAbove1700() = 0;
    virtual bool HasTwoUserCabBanks() = 0;
    /** Appends the names ("<EMPTY>" for empty slots) and resolution badges of bank kind
        0-6; nothing for a bank the device lacks. */
    virtual void GetCabBankNames (int bank, juce::StringArray& names, juce::Array<int32_t>& badges) = 0;
};

/** The banks a cab picker shows. */
struct CAB_PICKER_BANKS
{
    bool factory = false, user = false, legacy = false, scratchpad = false, plenix = false;
};

/** The cab slot picker's list: banks in picker order with their item counts, items
    labelled "F1.0001  " ... and numbered bank kind x 1024 + slot index, the number the
    editor splits again into a block's bank and slot parameters. Pure; any thread. */
class CabPickerItems
{
public:
    enum BANK_KIND
    {
        FACTORY_1 = 0, FACTORY_2 = 1, USER_1 = 2, USER_2 = 3, LEGACY = 4, SCRATCHPAD = 5, USER_3_PX = 6
    };

    static constexpr int kDimmedColour = (int) 0xFF666666;
    static constexpr const char* kEmpty = "<EMPTY>";

    using BadgeSetter = std::function<void (SLC_ITEM&, int badge)>;

    /** Replaces `items` and `banks`. An "<EMPTY>" slot is dimmed unless it is the current
        value; every other item gets its badge through `setBadge` (when given). */
    static void Build (CabNameSource& source, const CAB_PICKER_BANKS& which, int currentValue,
                       std::vector<SLC_ITEM>& items, std::vector<PICKER_BANK>& banks,
                       const BadgeSetter& setBadge = {});

    static int NumberOf (int bank, int index) { return bank * 1024 + index; }
    static int BankOf (int number) { return number >> 10; }
    static int SlotOf (int number) { return number & 0x3FF; }
};
