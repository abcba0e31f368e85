#pragma once

#include "device/family/BlockIds.h"
#include "device/family/Model17.h"
#include "device/family/ParamIds.h"

/** Definitions of the model 0x12 family, for translating presets and mapping
    foot-controller functions between models. Same operations as the live family's
    over this family's own tables; any thread. */
namespace Model18
{
const DeviceFamilyTables& Tables();
const PedlParamMap& PedlMap();

#include "device/family/FamilyTableFunctions.inc"
#include "device/family/PedlParamFunctions.inc"

// The operations that do not differ from the live family's or Model17's are theirs.
using ::GridCellIndex;
using ::GridCellPosition;
using ::BuildPresetLabelList;
using ::GetOutputParamId;
using Model17::CabSlotId;
using Model17::CabBankOfIndex;
using Model17::UserCabBankIndex;
using Model17::FormatCabSlotName;

/** Given the device record, Multi Delay allows one instance below firmware 8.02. */
bool IsValidBlockId (uint16_t blockId, const DEVICE_INFO* info = nullptr);
bool CanSetChannel (uint16_t blockId, uint8_t model);
bool CanBypassBlock (uint16_t blockId, uint8_t model);
int GetMaxInstances (int type, const DEVICE_INFO* info = nullptr);
int GetSceneCount (uint8_t model);
bool ParseSceneNumber (const juce::String& text, int& sceneIndex);

bool IsTempoListParam (uint16_t blockId, uint16_t paramId);
bool IsFixedTempoParam (uint16_t blockId, uint16_t paramId);
bool IsTempoModeListParam (uint16_t blockId, uint16_t paramId, int* type = nullptr);
bool IsTempoParam (uint16_t blockId, uint16_t paramId);
bool GetValueRangeOfKind (int16_t kind, int& low, int& high);

bool IsFirmwareAbove4 (const DEVICE_INFO& info);
bool IsFirmwareAbove12 (const DEVICE_INFO& info);
int GetPlenixCabSlots (const DEVICE_INFO& info, const DEVICE_CAPS& caps);
/** Copies an 80-byte reply; any other length leaves the record cleared. */
void NormalizeBlockState (const uint8_t* data, int length, BLOCK_STATE& state);

int GetPedlLinkCount();
int MapPedlFunctionId (const DEVICE_INFO& info, bool firstList, int direction, int value);
} // namespace Model18
