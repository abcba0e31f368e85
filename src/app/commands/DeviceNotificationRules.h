#pragma once

/** Whether the device counts as idle after a device-manager notification: the begin
    codes of the operations that keep the device busy clear it, code 1 and their end
    codes set it, every other code leaves it. Pure; any thread. */
bool IsDeviceIdleAfter (int notification, bool idleBefore);
