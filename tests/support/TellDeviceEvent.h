#pragma once

#include "device/manager/ops/DeviceEventOfCode.h"

/** Posts the code's event and tells every one waiting, oldest first, as the main
    window's tick does. Message thread. */
inline void TellDeviceCode (DeviceEvents& events, int code)
{
    events.Post (DeviceEventOfCode (code));
    while (events.DeliverNext())
        ;
}
