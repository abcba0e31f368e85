#pragma once

#include "device/manager/DeviceEvents.h"

/** The event a bare code stands for: an operation's begin or end code is that operation's
    (the first of the table with it: those sharing a code share their traits), any other
    code a notice. For the places that still carry codes alone; any thread. */
DeviceEvent DeviceEventOfCode (int32_t code, uint8_t status1 = 0, uint8_t status2 = 0);
