/*
 * Declares the lookups that tell what a model 0x12 device can hold and how its foot-controller,
 * song and set-list settings are numbered. They are free functions with no object to create:
 * callers pass block ids, parameter ids, positions or a device record, and answers come back as
 * the return value or through reference and pointer arguments. Those that take a record apply
 * limits by firmware. Many settings are translated both ways, with From in the name marking the
 * way back from a parameter number to a position.
 */
#pragma once

#include "device/manager/DeviceFamilyTables.h"
#include "device/manager/DeviceRecords.h"
#include "device/manager/PedlParamMap.h"

/** Definitions of the model 0x12 family, for translating presets and mapping
    foot-controller functions between models. Same operations as the live family's
    over this family's own tables; any thread. */
namespace Model18
{
// Shared by all callers and read-only; the object is created once, on the first call.
const DeviceFamilyTables& Tables();
const PedlParamMap& PedlMap();

int GridCellIndex (unsigned row, unsigned column);
bool GridCellPosition (int cell, int& row, int& column);
bool IsShunt (uint16_t blockId);
/** Given the device record, Multi Delay allows one instance below firmware 8.02. */
bool IsValidBlockId (uint16_t blockId, const DEVICE_INFO* info = nullptr);
// False for every model but 0x12, so pass the model of the device itself and not of the one a
// preset is translated for.
bool CanSetChannel (uint16_t blockId, uint8_t model);
bool CanBypassBlock (uint16_t blockId, uint8_t model);
int GetEffectType (uint16_t blockId);
int GetEffectIdOfType (int type);
void GetEffectIdsOfType (int type, juce::Array<uint16_t>& ids);
bool IsSameEffectType (uint16_t a, uint16_t b);
bool GetBlockName (uint16_t blockId, juce::String& text, bool dropInstance = false);
bool GetEffectTypeName (int type, juce::String& text);
bool GetBlockTypeName (uint16_t blockId, juce::String& text);
// Without a record the tables decide, and their row for Multi Delay says 2; with a record of
// firmware 8.01 the result is 1.
int GetMaxInstances (int type, const DEVICE_INFO* info = nullptr);
int GetChannelCount (int type);
// 8 for model 0x12 and -1 for another, so test the sign before counting with it.
int GetSceneCount (uint8_t model);
bool ParseSceneNumber (const juce::String& text, int& sceneIndex);
void BuildPresetLabelList (int count, int firstNumber, const juce::String& prefix,
                           const juce::String& suffix, juce::StringArray& labels);

int GetParamCount (uint16_t blockId);
// The parameter getters depend on the block's type alone: two blocks of one type share the same
// parameter ids.
int GetTypeParamId (uint16_t blockId);
int GetSharedParamId (uint16_t blockId);
bool IsSharedParam (uint16_t blockId, uint16_t paramId);
int GetBypassParamId (uint16_t blockId);
bool IsBypassParam (uint16_t blockId, uint16_t paramId);
int GetMixParamId (uint16_t blockId);
bool IsMixParam (uint16_t blockId, uint16_t paramId);
int GetMixLinkParamId (uint16_t blockId);
bool IsMixLinkParam (uint16_t blockId, uint16_t paramId);
/** The id's type comes back in type when listed. */
bool IsModifierListParam (uint16_t blockId, uint16_t paramId, int* type = nullptr);
bool IsTempoListParam (uint16_t blockId, uint16_t paramId);
// Narrower than IsTempoParam, which accepts these parameters and also searches two lists.
bool IsFixedTempoParam (uint16_t blockId, uint16_t paramId);
// When the result is false, type is left as it was.
bool IsTempoModeListParam (uint16_t blockId, uint16_t paramId, int* type = nullptr);
bool IsTempoParam (uint16_t blockId, uint16_t paramId);
bool GetExtraListParams (uint16_t blockId, juce::Array<uint16_t>& paramIds);
int GetOutputParamId (uint16_t blockId);
/** Unit code of the first suffix the text holds, letter case regarded. */
int GetUnitFromText (const juce::String& text);
bool GetValueRangeOfKind (int16_t kind, int& low, int& high);

/** Banks 0 "F1:", 1 "F2:", 2 "U:", 3 "L:", 4 "S:"; packed ids for banks 2 and 4 only. */
int CabSlotId (int bank, int slot);
// Index 0 gives bank 2 and index 1 gives bank 4; any other gives -1.
int CabBankOfIndex (int index);
int UserCabBankIndex (int bank);
// Pass the slot counted from 0: bank 4, slot 11 becomes "S:0012".
void FormatCabSlotName (int bank, int slot, juce::String& text);
// True from 5.00 on, and only for model 0x12; a minor version never tips it.
bool IsFirmwareAbove4 (const DEVICE_INFO& info);
bool IsFirmwareAbove12 (const DEVICE_INFO& info);
// 50 slots from major 13 on and otherwise 0, whatever caps holds.
int GetPlenixCabSlots (const DEVICE_INFO& info, const DEVICE_CAPS& caps);
/** Copies an 80-byte reply; any other length leaves the record cleared. */
void NormalizeBlockState (const uint8_t* data, int length, BLOCK_STATE& state);

int GetPedlLinkCount();
// Set firstList to use the list in which nine entries are 0; it is as long as the other one for
// the same firmware.
int MapPedlFunctionId (const DEVICE_INFO& info, bool firstList, int direction, int value);
// In the functions that go from a position to a number, block and param are both results and need
// no value beforehand.
bool PedlLayoutNameParam (int layout, uint16_t& block, uint16_t& param);
bool PedlLayoutFromNameParam (uint16_t param, int& layout);
bool PedlSwitchCategoryParam (bool tap, int layout, int sw, uint16_t& block, uint16_t& param);
// The tap passed here must be the one the number was made with, as it is not among the results.
bool PedlSwitchFromCategoryParam (bool tap, uint16_t param, int& layout, int& sw);
bool PedlSwitchFunctionParam (bool tap, int layout, int sw, uint16_t& block, uint16_t& param);
bool PedlSwitchFromFunctionParam (bool tap, uint16_t param, int& layout, int& sw);
bool PedlSwitchDisplayParam (bool tap, int layout, int sw, uint16_t& block, uint16_t& param);
bool PedlSwitchFromDisplayParam (bool tap, uint16_t param, int& layout, int& sw);
bool PedlSwitchLabelParam (bool tap, int layout, int sw, uint16_t& block, uint16_t& param);
bool PedlSwitchValueParam (bool tap, int layout, int sw, int value, uint16_t& block, uint16_t& param);
bool PedlSwitchFromValueParam (bool tap, uint16_t param, int& layout, int& sw, int& value);
bool PedlConfigParam (int setting, uint16_t& block, uint16_t& param);
bool PedlSwitchRingColorParam (int layout, int sw, uint16_t& block, uint16_t& param);
bool PedlLayoutLinkParam (bool tap, int layout, int sw, int link, uint16_t& block, uint16_t& param);
// Gives neither tap nor link back, so the number cannot be turned into the full set of arguments
// of PedlLayoutLinkParam.
bool PedlLayoutFromLinkParam (uint16_t param, int& layout, int& sw);
bool PedlLayoutViewParam (bool tap, int layout, int sw, int link, uint16_t& block, uint16_t& param);
bool PedlLayoutFromViewParam (uint16_t param, int& layout, int& sw);
bool PresetPedlSwitchParam (int layout, int sw, uint16_t& block, uint16_t& param);
bool PresetPedlFromSwitchParam (uint16_t param, int& layout, int& sw);
bool PresetPedlCategoryParam (bool tap, int w, uint16_t& block, uint16_t& param);
bool PresetPedlFromCategoryParam (bool tap, uint16_t param, int& w);
bool PresetPedlFunctionParam (bool tap, int w, uint16_t& block, uint16_t& param);
bool PresetPedlFromFunctionParam (bool tap, uint16_t param, int& w);
bool PresetPedlDisplayParam (bool tap, int w, uint16_t& block, uint16_t& param);
bool PresetPedlFromDisplayParam (bool tap, uint16_t param, int& w);
// The label functions have no From partner here, neither this one nor PedlSwitchLabelParam.
bool PresetPedlLabelParam (bool tap, int w, uint16_t& block, uint16_t& param);
bool PresetPedlValueParam (bool tap, int w, int value, uint16_t& block, uint16_t& param);
bool PresetPedlFromValueParam (bool tap, uint16_t param, int& w, int& value);
bool PresetPedlSettingParam (int setting, uint16_t& block, uint16_t& param);
bool PresetPedlLinkParam (bool tap, int w, int link, uint16_t& block, uint16_t& param);
bool PresetPedlViewParam (bool tap, int w, int link, uint16_t& block, uint16_t& param);
bool SongNameParam (int song, uint16_t& block, uint16_t& param);
bool SongFromNameParam (uint16_t param, int& song);
bool SongSectionNameParam (int song, int section, uint16_t& block, uint16_t& param);
bool SongSectionFromNameParam (uint16_t param, int& song, int& section);
bool SongSectionPresetParam (int song, int section, uint16_t& block, uint16_t& param);
bool SongSectionFromPresetParam (uint16_t param, int& song, int& section);
bool SongSectionSceneParam (int song, int section, uint16_t& block, uint16_t& param);
bool SongSectionFromSceneParam (uint16_t param, int& song, int& section);
bool SetListNameParam (int setList, uint16_t& block, uint16_t& param);
bool SetListFromNameParam (uint16_t param, int& setList);
bool SetListEntryParam (int setList, int entry, uint16_t& block, uint16_t& param);
// Yields the set list and the entry within it, the same two positions that SetListEntryParam
// takes.
bool SetListFromEntryParam (uint16_t param, int& setList, int& entry);
} // namespace Model18
