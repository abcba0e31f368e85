#pragma once

#include "device/family/DeviceFamilyTables.h"

/** Parameter ids with a special part in the editor, and unit codes, of the live
    family. Free functions over constant tables: no state, any thread. */

/** Parameter count of the id's type; 0 for ids of 1024 and above and unassigned ids. */
int GetParamCount (uint16_t blockId);

// Column getters answer -1 and column tests false unless the id is 1-1023 with a type.
int GetTypeParamId (uint16_t blockId);
int GetSharedParamId (uint16_t blockId);
bool IsSharedParam (uint16_t blockId, uint16_t paramId);
int GetBypassParamId (uint16_t blockId);
bool IsBypassParam (uint16_t blockId, uint16_t paramId);
int GetMixParamId (uint16_t blockId);
bool IsMixParam (uint16_t blockId, uint16_t paramId);
int GetMixLinkParamId (uint16_t blockId);
bool IsMixLinkParam (uint16_t blockId, uint16_t paramId);

bool IsModifierListParam (uint16_t blockId, uint16_t paramId);
bool IsTempoListParam (uint16_t blockId, uint16_t paramId);
bool IsFixedTempoParam (uint16_t blockId, uint16_t paramId);
/** Listed in the first tempo-mode list; the id's type comes back in type. */
bool IsTempoModeListParam (uint16_t blockId, uint16_t paramId, int* type = nullptr);
bool IsTempoParam (uint16_t blockId, uint16_t paramId);
/** Appends the extra-list parameters of the id's type; true when any were appended. */
bool GetExtraListParams (uint16_t blockId, juce::Array<uint16_t>& paramIds);
/** 12 for the Output 1-4 blocks (42-45), -1 for every other id. */
int GetOutputParamId (uint16_t blockId);

/** Unit code of the first suffix the text holds, letter case ignored; 0 when none. */
int GetUnitFromText (const juce::String& text);
/** Low 0 and high by kind; false (outputs untouched) for unknown kinds. */
bool GetValueRangeOfKind (int16_t kind, int& low, int& high);

/** The live family's fixed tempo parameter of an effect type, -1 when it has none. */
int FixedTempoParamOfType (int type);

/** The live lists, also used by the families whose own ids are not known. */
extern const TYPE_PARAM_ROW kLiveModifierList[];
extern const TYPE_PARAM_ROW kLiveTempoList[];
extern const TYPE_PARAM_ROW kLiveTempoModeList[];
extern const TYPE_PARAM_ROW kLiveSecondTempoModeList[];
extern const TYPE_PARAM_ROW kLiveExtraList[];
