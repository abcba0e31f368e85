#pragma once

#include "device/family/BlockIds.h"
#include "device/family/CabSlots.h"
#include "device/family/FamilyTableFunctions.h"
#include "device/family/ParamIds.h"
#include "device/family/PedlParamFunctions.h"
#include "device/family/PedlParamMap.h"

/** What the model 0x11 and 0x12 families have in common: eight scenes and the cab
    banks. Any thread. */
struct Model17Common
{
    static bool ParseSceneNumber (const juce::String& text, int& sceneIndex);

    /** Banks 0 "F1.", 1 "F2.", 2 "U.", 3 "L.", 4 "S."; packed ids for banks 2 and 4 only. */
    static int CabSlotId (int bank, int slot);
    static int CabBankOfIndex (int index);
    static int UserCabBankIndex (int bank);
    static void FormatCabSlotName (int bank, int slot, juce::String& text);
};

/** Definitions of the model 0x11 family, for translating presets and mapping
    foot-controller functions between models. Same operations as the live family's
    over this family's own tables; any thread. */
struct Model17 : FamilyTableFunctions<Model17>, PedlParamFunctions<Model17>, LiveFamilyDefaults, Model17Common
{
    Model17() = delete;

    static const DeviceFamilyTables& Tables();
    static const PedlParamMap& PedlMap();

    static int GridCellIndex (unsigned row, unsigned column);
    static bool GridCellPosition (int cell, int& row, int& column);
    static bool CanSetChannel (uint16_t blockId, uint8_t model);
    static bool CanBypassBlock (uint16_t blockId, uint8_t model);
    static int GetSceneCount (uint8_t model);

    static bool IsTempoListParam (uint16_t blockId, uint16_t paramId);
    static bool IsFixedTempoParam (uint16_t blockId, uint16_t paramId);
    static bool IsTempoModeListParam (uint16_t blockId, uint16_t paramId, int* type = nullptr);
    static bool IsTempoParam (uint16_t blockId, uint16_t paramId);
    static int GetOutputParamId (uint16_t blockId);
    static bool GetValueRangeOfKind (int16_t kind, int& low, int& high);

    static bool IsFirmwareAbove6 (const DEVICE_INFO& info);

    static int GetPedlLinkCount();
    static int MapPedlFunctionId (const DEVICE_INFO& info, bool firstList, int direction, int value);
};
