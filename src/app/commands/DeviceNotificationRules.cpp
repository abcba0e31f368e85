#include "app/commands/DeviceNotificationRules.h"

#include "device/manager/ops/DeviceOps.h"

namespace
{
// The operations DeviceOps.inc marks BUSY (Refresh NAM Models is not among them).
bool IsBusyBegin (int code)
{
    const auto traits = TraitsOfBeginCode (code);
    return traits.has_value() && traits->busy;
}
} // namespace

bool IsDeviceIdleAfter (int notification, bool idleBefore)
{
    if (notification == 1)
        return true;
    if (IsBusyBegin (notification))
        return false;
    if (IsBusyBegin (notification - 1))
        return true;
    return idleBefore;
}
