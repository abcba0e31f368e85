/*
 * Converts between indexes and device addresses in both directions. A forward function takes
 * indexes and fills a block and param pair; its From partner, where there is one, takes the param
 * number without the block, so the caller has to match the block id itself. Check the returned
 * bool before using the outputs.
 */
#pragma once

#include "device/manager/DeviceRecords.h"
#include "device/manager/PedlParamMap.h"

/** Foot-controller, song and set-list parameter addresses of the live family, and
    the block lists through which foot-controller functions name blocks. Any thread. */

const PedlParamMap& LivePedlParamMap();

/** Layout links shown per switch. */
int GetPedlLinkCount();

/** Direction 0: the block id at list index value (0 past the list); direction 1: the
    index of block id value (-1 when absent, and for 0); other directions 0. The list follows the
    firmware; firstList picks the list without the blocks that cannot be bypassed. */
int MapPedlFunctionId (const DEVICE_INFO& info, bool firstList, int direction, int value);

/** Shared lookup over one block list. */
int MapPedlFunctionIdInList (const int32_t* list, int length, int direction, int value);

bool PedlLayoutNameParam (int layout, uint16_t& block, uint16_t& param);
bool PedlLayoutFromNameParam (uint16_t param, int& layout);
bool PedlSwitchCategoryParam (bool tap, int layout, int sw, uint16_t& block, uint16_t& param);
/* tap is an input in this direction too: the caller names the side to search, and one that doesn't
   know it has to ask once with each value. */
bool PedlSwitchFromCategoryParam (bool tap, uint16_t param, int& layout, int& sw);
bool PedlSwitchFunctionParam (bool tap, int layout, int sw, uint16_t& block, uint16_t& param);
bool PedlSwitchFromFunctionParam (bool tap, uint16_t param, int& layout, int& sw);
bool PedlSwitchDisplayParam (bool tap, int layout, int sw, uint16_t& block, uint16_t& param);
bool PedlSwitchFromDisplayParam (bool tap, uint16_t param, int& layout, int& sw);
/* Labels go one way only; no function here leads from a label's param number back to its switch. */
bool PedlSwitchLabelParam (bool tap, int layout, int sw, uint16_t& block, uint16_t& param);
/* value selects which of a switch's value parameters is addressed; nothing is written to the
   device. */
bool PedlSwitchValueParam (bool tap, int layout, int sw, int value, uint16_t& block, uint16_t& param);
bool PedlSwitchFromValueParam (bool tap, uint16_t param, int& layout, int& sw, int& value);
bool PedlConfigParam (int setting, uint16_t& block, uint16_t& param);
bool PedlSwitchRingColorParam (int layout, int sw, uint16_t& block, uint16_t& param);
bool PedlLayoutLinkParam (bool tap, int layout, int sw, int link, uint16_t& block, uint16_t& param);
/* Unlike the switch lookups above, it takes no tap and reports neither tap nor link, so only the
   layout and switch can be learned from it. */
bool PedlLayoutFromLinkParam (uint16_t param, int& layout, int& sw);
bool PedlLayoutViewParam (bool tap, int layout, int sw, int link, uint16_t& block, uint16_t& param);
bool PedlLayoutFromViewParam (uint16_t param, int& layout, int& sw);
bool PresetPedlSwitchParam (int layout, int sw, uint16_t& block, uint16_t& param);
bool PresetPedlFromSwitchParam (uint16_t param, int& layout, int& sw);
/* From here on the preset forms take one index where the layout forms take a layout and a switch. */
bool PresetPedlCategoryParam (bool tap, int w, uint16_t& block, uint16_t& param);
bool PresetPedlFromCategoryParam (bool tap, uint16_t param, int& w);
bool PresetPedlFunctionParam (bool tap, int w, uint16_t& block, uint16_t& param);
bool PresetPedlFromFunctionParam (bool tap, uint16_t param, int& w);
bool PresetPedlDisplayParam (bool tap, int w, uint16_t& block, uint16_t& param);
bool PresetPedlFromDisplayParam (bool tap, uint16_t param, int& w);
bool PresetPedlLabelParam (bool tap, int w, uint16_t& block, uint16_t& param);
bool PresetPedlValueParam (bool tap, int w, int value, uint16_t& block, uint16_t& param);
bool PresetPedlFromValueParam (bool tap, uint16_t param, int& w, int& value);
bool PresetPedlSettingParam (int setting, uint16_t& block, uint16_t& param);
/* Preset links and views can be addressed, but not looked up from a param number. */
bool PresetPedlLinkParam (bool tap, int w, int link, uint16_t& block, uint16_t& param);
bool PresetPedlViewParam (bool tap, int w, int link, uint16_t& block, uint16_t& param);
bool SongNameParam (int song, uint16_t& block, uint16_t& param);
bool SongFromNameParam (uint16_t param, int& song);
bool SongSectionNameParam (int song, int section, uint16_t& block, uint16_t& param);
bool SongSectionFromNameParam (uint16_t param, int& song, int& section);
/* A section's name, preset and scene are addressed by three separate functions, each with its own
   reverse. */
bool SongSectionPresetParam (int song, int section, uint16_t& block, uint16_t& param);
bool SongSectionFromPresetParam (uint16_t param, int& song, int& section);
bool SongSectionSceneParam (int song, int section, uint16_t& block, uint16_t& param);
bool SongSectionFromSceneParam (uint16_t param, int& song, int& section);
bool SetListNameParam (int setList, uint16_t& block, uint16_t& param);
bool SetListFromNameParam (uint16_t param, int& setList);
/* entry is part of the address, so the reverse has to give back both the set list and the entry. */
bool SetListEntryParam (int setList, int entry, uint16_t& block, uint16_t& param);
bool SetListFromEntryParam (uint16_t param, int& setList, int& entry);
