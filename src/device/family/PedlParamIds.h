#pragma once

#include "device/family/DeviceRecords.h"
#include "device/family/PedlParamFunctions.h"
#include "device/family/PedlParamMap.h"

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

/** The live family's addresses as every family's definitions have them. */
struct LivePedlFamily : PedlParamFunctions<LivePedlFamily>
{
    static const PedlParamMap& PedlMap() { return LivePedlParamMap(); }
};

// The live family's addresses under their plain names.
inline constexpr auto& PedlLayoutNameParam = LivePedlFamily::PedlLayoutNameParam;
inline constexpr auto& PedlLayoutFromNameParam = LivePedlFamily::PedlLayoutFromNameParam;
inline constexpr auto& PedlSwitchCategoryParam = LivePedlFamily::PedlSwitchCategoryParam;
inline constexpr auto& PedlSwitchFromCategoryParam = LivePedlFamily::PedlSwitchFromCategoryParam;
inline constexpr auto& PedlSwitchFunctionParam = LivePedlFamily::PedlSwitchFunctionParam;
inline constexpr auto& PedlSwitchFromFunctionParam = LivePedlFamily::PedlSwitchFromFunctionParam;
inline constexpr auto& PedlSwitchDisplayParam = LivePedlFamily::PedlSwitchDisplayParam;
inline constexpr auto& PedlSwitchFromDisplayParam = LivePedlFamily::PedlSwitchFromDisplayParam;
inline constexpr auto& PedlSwitchLabelParam = LivePedlFamily::PedlSwitchLabelParam;
inline constexpr auto& PedlSwitchValueParam = LivePedlFamily::PedlSwitchValueParam;
inline constexpr auto& PedlSwitchFromValueParam = LivePedlFamily::PedlSwitchFromValueParam;
inline constexpr auto& PedlConfigParam = LivePedlFamily::PedlConfigParam;
inline constexpr auto& PedlSwitchRingColorParam = LivePedlFamily::PedlSwitchRingColorParam;
inline constexpr auto& PedlLayoutLinkParam = LivePedlFamily::PedlLayoutLinkParam;
inline constexpr auto& PedlLayoutFromLinkParam = LivePedlFamily::PedlLayoutFromLinkParam;
inline constexpr auto& PedlLayoutViewParam = LivePedlFamily::PedlLayoutViewParam;
inline constexpr auto& PedlLayoutFromViewParam = LivePedlFamily::PedlLayoutFromViewParam;
inline constexpr auto& PresetPedlSwitchParam = LivePedlFamily::PresetPedlSwitchParam;
inline constexpr auto& PresetPedlFromSwitchParam = LivePedlFamily::PresetPedlFromSwitchParam;
inline constexpr auto& PresetPedlCategoryParam = LivePedlFamily::PresetPedlCategoryParam;
inline constexpr auto& PresetPedlFromCategoryParam = LivePedlFamily::PresetPedlFromCategoryParam;
inline constexpr auto& PresetPedlFunctionParam = LivePedlFamily::PresetPedlFunctionParam;
inline constexpr auto& PresetPedlFromFunctionParam = LivePedlFamily::PresetPedlFromFunctionParam;
inline constexpr auto& PresetPedlDisplayParam = LivePedlFamily::PresetPedlDisplayParam;
inline constexpr auto& PresetPedlFromDisplayParam = LivePedlFamily::PresetPedlFromDisplayParam;
inline constexpr auto& PresetPedlLabelParam = LivePedlFamily::PresetPedlLabelParam;
inline constexpr auto& PresetPedlValueParam = LivePedlFamily::PresetPedlValueParam;
inline constexpr auto& PresetPedlFromValueParam = LivePedlFamily::PresetPedlFromValueParam;
inline constexpr auto& PresetPedlSettingParam = LivePedlFamily::PresetPedlSettingParam;
inline constexpr auto& PresetPedlLinkParam = LivePedlFamily::PresetPedlLinkParam;
inline constexpr auto& PresetPedlViewParam = LivePedlFamily::PresetPedlViewParam;
inline constexpr auto& SongNameParam = LivePedlFamily::SongNameParam;
inline constexpr auto& SongFromNameParam = LivePedlFamily::SongFromNameParam;
inline constexpr auto& SongSectionNameParam = LivePedlFamily::SongSectionNameParam;
inline constexpr auto& SongSectionFromNameParam = LivePedlFamily::SongSectionFromNameParam;
inline constexpr auto& SongSectionPresetParam = LivePedlFamily::SongSectionPresetParam;
inline constexpr auto& SongSectionFromPresetParam = LivePedlFamily::SongSectionFromPresetParam;
inline constexpr auto& SongSectionSceneParam = LivePedlFamily::SongSectionSceneParam;
inline constexpr auto& SongSectionFromSceneParam = LivePedlFamily::SongSectionFromSceneParam;
inline constexpr auto& SetListNameParam = LivePedlFamily::SetListNameParam;
inline constexpr auto& SetListFromNameParam = LivePedlFamily::SetListFromNameParam;
inline constexpr auto& SetListEntryParam = LivePedlFamily::SetListEntryParam;
inline constexpr auto& SetListFromEntryParam = LivePedlFamily::SetListFromEntryParam;
inline constexpr auto& CurrentSetListParam = LivePedlFamily::CurrentSetListParam;
inline constexpr auto& DefaultSceneParam = LivePedlFamily::DefaultSceneParam;
