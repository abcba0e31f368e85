#pragma once

#include "device/family/DeviceRecords.h"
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

/** The live family's map under the name every family's set forwards to. */
inline const PedlParamMap& PedlMap() { return LivePedlParamMap(); }

#include "device/family/PedlParamFunctions.inc"
