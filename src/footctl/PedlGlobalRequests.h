#pragma once

#include "device/family/PedlParamMap.h"
#include "model/catalogue/VEXLEffectParam.h"

#include <array>

/** The block 1 values both switch editors read: the bank size their preset lists end
    at and the device's default ring colours of categories 1-7 and 10-13. Held by the
    editor that polls them; message thread. */
struct PEDL_GLOBAL_REQUESTS
{
    static constexpr int kBlock = PedlParamMap::kGlobal;
    static constexpr int kBankSizeParam = 67;
    static constexpr std::array<int, 11> kDefaultColourParams { 6105, 6106, 6107, 6108, 6109, 6110,
                                                                6111, 7502, 14645, 14646, 14647 };

    REQUEST_TRACKER bankSize;
    std::array<REQUEST_TRACKER, kDefaultColourParams.size()> defaultColours;
    int listsBankSize = -1;   // the bank size the value lists were last built with

    /** ask (request, blockId, paramId) for the bank size, then for each default colour. */
    template <typename Ask>
    void Poll (Ask&& ask)
    {
        ask (bankSize, kBlock, kBankSizeParam);
        for (size_t i = 0; i < defaultColours.size(); ++i)
            ask (defaultColours[i], kBlock, kDefaultColourParams[i]);
    }

    /** A value reply of block 1; true when it was a default colour, which every tile
        that falls back to its category's colour shows. */
    bool Take (int paramId, int value);

    /** The device's default colour of the category; Off (12) for a category without one. */
    int DefaultColourOfCategory (int category) const;

    /** The bank size counts as new only against the lists built from it: its first reply
        stays "new" until the device is asked again, which a quiet block 1 never is. */
    bool BankSizeChangedSinceLists() const { return bankSize.replyCount > 0 && bankSize.value != listsBankSize; }
    void ListsBuilt() { listsBankSize = bankSize.value; }
};
