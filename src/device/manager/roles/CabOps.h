#pragma once

#include "device/manager/ops/OpResult.h"

#include <juce_core/juce_core.h>

#include <cstdint>

/** The connected model's cab banks and the names of their slots as the name lists hold
    them (never asked of the device), and the export of one user cab; the starters'
    rules are PresetOps'. The device manager implements it; message thread. */
class CabOps
{
public:
    virtual ~CabOps() = default;

    /** Whether the bank answers below are the model's own; false leaves the cab lists whole. */
    virtual bool KnowsCabBanks() = 0;
    virtual bool HasTwoUserCabBanks() = 0;
    virtual bool HasUserCabNameLists() = 0;
    virtual void ClearCabNameLists() = 0;
    virtual bool GetCabName (int bank, int index, juce::String& name, int32_t& code) = 0;
    /** Appends the bank's names with their codes and slot ids; gives their count. */
    virtual int GetCabBankNames (int bank, juce::StringArray& names, juce::Array<int32_t>& codes,
                                 juce::Array<int16_t>& slotIds) = 0;
    virtual bool GetCabBankName (int bank, bool shortName, juce::String& text) = 0;
    virtual bool IsWritableCabBank (int bank) = 0;
    virtual bool IsUserCabBank (int bank) = 0;
    virtual bool IsScratchpadBank (int bank) = 0;
    virtual bool IsPlenixBank (int bank) = 0;
    virtual void GetWritableCabBanks (bool withUserBanks, bool withThirdBank, bool withScratchpad,
                                      juce::Array<int32_t>& banks) = 0;
    /** Reads a user or scratchpad cab; its dump reaches the completion (empty unless the
        export completed). False for a bank with no export. */
    virtual bool ExportUserCab (int bank, int slot, OpCompletion done = {}) = 0;
};
