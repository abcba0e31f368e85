#include "app/commands/DeviceNotificationRules.h"

#include <algorithm>
#include <iterator>

namespace
{
// Query device version, Initialization, Library Load, Query All Param Definitions,
// Refresh Preset and Cabinet Names, Clear Preset, File Snapshot, File Export to Sysex,
// Get Preset Data, File Export to Templates, Paste Preset, Change Scene, Import User
// Cab, Download, Update all presets, Batch set a block's parameter, Listing preset and
// scene names. Refresh NAM Models (23, 24) is not among them.
constexpr int kBusyBegins[] = { 3, 7, 9, 15, 19, 21, 29, 35, 37, 39, 41, 43, 49, 81, 111, 115, 117 };
} // namespace

bool IsDeviceIdleAfter (int notification, bool idleBefore)
{
    if (notification == 1)
        return true;
    if (std::find (std::begin (kBusyBegins), std::end (kBusyBegins), notification) != std::end (kBusyBegins))
        return false;
    if (std::find (std::begin (kBusyBegins), std::end (kBusyBegins), notification - 1) != std::end (kBusyBegins))
        return true;
    return idleBefore;
}
