/*
 * Wraps a bare code and two status bytes in an event, adding operation and phase when the table
 * has the code.
 */
#include "device/manager/ops/DeviceEventOfCode.h"

DeviceEvent DeviceEventOfCode (int32_t code, uint8_t status1, uint8_t status2)
{
    DeviceEvent event;
    event.code = code;
    event.status[0] = status1;
    event.status[1] = status2;
    if (const auto found = OpOfCode (code))
    {
        event.op = found->op;
        event.phase = found->begin ? DevicePhase::Begin : DevicePhase::End;
    }
    return event;
}
