#pragma once

#include "device/family/BlockIds.h"
#include "device/family/Model17.h"
#include "device/family/ParamIds.h"

/** Definitions of the model 0x12 family, for translating presets and mapping
    foot-controller functions between models. Same operations as the live family's
    over this family's own tables, and what it has in common with Model17; any thread. */
struct Model18 : FamilyTableFunctions<Model18>, PedlParamFunctions<Model18>, LiveFamilyDefaults, Model17Common
{
    Model18() = delete;

    static const DeviceFamilyTables& Tables();
    static const PedlParamMap& PedlMap();

    /** Given the device record, Multi Delay allows one instance below firmware 8.02. */
    static bool IsValidBlockId (uint16_t blockId, const DEVICE_INFO* info = nullptr);
    static bool CanSetChannel (uint16_t blockId, uint8_t model);
    static bool CanBypassBlock (uint16_t blockId, uint8_t model);
    static int GetMaxInstances (int type, const DEVICE_INFO* info = nullptr);
    static int GetSceneCount (uint8_t model);

    static bool IsTempoListParam (uint16_t blockId, uint16_t paramId);
    static bool IsFixedTempoParam (uint16_t blockId, uint16_t paramId);
    static bool IsTempoModeListParam (uint16_t blockId, uint16_t paramId, int* type = nullptr);
    static bool IsTempoParam (uint16_t blockId, uint16_t paramId);
    static bool GetValueRangeOfKind (int16_t kind, int& low, int& high);

    static bool IsFirmwareAbove4 (const DEVICE_INFO& info);
    static bool IsFirmwareAbove12 (const DEVICE_INFO& info);
    static int GetPlenixCabSlots (const DEVICE_INFO& info, const DEVICE_CAPS& caps);
    /** Copies an 80-byte reply; any other length leaves the record cleared. */
    static void NormalizeBlockState (const uint8_t* data, int length, BLOCK_STATE& state);

    static int GetPedlLinkCount();
    static int MapPedlFunctionId (const DEVICE_INFO& info, bool firstList, int direction, int value);
};
