/*
 * Works out the idle flag from one event and the flag before it, keeping no state of its own.
 */
#include "app/commands/DeviceNotificationRules.h"

#include "device/manager/ops/DeviceEventOfCode.h"

namespace
{
constexpr int kTimeoutNotice = 1;
}

bool IsDeviceIdleAfter (const DeviceEvent& event, bool idleBefore)
{
    if (! event.op.has_value())
        return event.code == kTimeoutNotice || idleBefore;
    if (! TraitsOf (*event.op).busy)
        return idleBefore;
    // For a busy operation any phase other than End means not idle, whatever idleBefore was.
    return event.phase == DevicePhase::End;
}

bool IsDeviceIdleAfter (int notification, bool idleBefore)
{
    return IsDeviceIdleAfter (DeviceEventOfCode (notification), idleBefore);
}
