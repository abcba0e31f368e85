#pragma once

struct DeviceEvent;

/** Whether the device counts as idle after a device-manager event: the begins of the
    operations that keep the device busy (BUSY in DeviceOps.inc) clear it, the time-out
    notice and their ends set it, every other event leaves it. Pure; any thread. */
bool IsDeviceIdleAfter (const DeviceEvent& event, bool idleBefore);
/** The same for a bare code, taken as the event it stands for. */
bool IsDeviceIdleAfter (int notification, bool idleBefore);
