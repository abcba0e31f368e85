#pragma once

#include "device/family/BlockIds.h"
#include "device/family/CabSlots.h"
#include "device/family/ParamIds.h"
#include "device/family/PedlParamMap.h"

/** Definitions of the model 0x11 family, for translating presets and mapping
    foot-controller functions between models. Same operations as the live family's
    over this family's own tables; any thread. */
namespace Model17
{
const DeviceFamilyTables& Tables();
const PedlParamMap& PedlMap();

#include "device/family/FamilyTableFunctions.inc"
#include "device/family/PedlParamFunctions.inc"

// The operations that do not differ from the live family's are the live family's.
using ::BuildPresetLabelList;
using ::NormalizeBlockState;

int GridCellIndex (unsigned row, unsigned column);
bool GridCellPosition (int cell, int& row, int& column);
bool IsValidBlockId (uint16_t blockId);
bool CanSetChannel (uint16_t blockId, uint8_t model);
bool CanBypassBlock (uint16_t blockId, uint8_t model);
int GetMaxInstances (int type);
int GetSceneCount (uint8_t model);
bool ParseSceneNumber (const juce::String& text, int& sceneIndex);

bool IsTempoListParam (uint16_t blockId, uint16_t paramId);
bool IsFixedTempoParam (uint16_t blockId, uint16_t paramId);
bool IsTempoModeListParam (uint16_t blockId, uint16_t paramId, int* type = nullptr);
bool IsTempoParam (uint16_t blockId, uint16_t paramId);
int GetOutputParamId (uint16_t blockId);
bool GetValueRangeOfKind (int16_t kind, int& low, int& high);

/** Banks 0 "F1:", 1 "F2:", 2 "U:", 3 "L:", 4 "S:"; packed ids for banks 2 and 4 only. */
int CabSlotId (int bank, int slot);
int CabBankOfIndex (int index);
int UserCabBankIndex (int bank);
void FormatCabSlotName (int bank, int slot, juce::String& text);
bool IsFirmwareAbove6 (const DEVICE_INFO& info);

int GetPedlLinkCount();
int MapPedlFunctionId (const DEVICE_INFO& info, bool firstList, int direction, int value);
} // namespace Model17
