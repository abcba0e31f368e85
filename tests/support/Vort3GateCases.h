/*
 * Lists, for each gate, the first firmware version at which its query must answer true. A test
 * sets a device manager to that version and expects true, then to the one from Below() and expects
 * false, which pins the exact edge. Queries that fetch parameter ids also compare them, so a wrong
 * id fails just like a closed gate.
 */
#pragma once

#include "device/manager/Vort3DeviceManager.h"

#include <functional>

/** Every firmware gate of the model's device manager with the version it opens at:
    the table the gate tests walk, directly and against the emulator. */
namespace vort3_gates
{
using Query = std::function<bool (Vort3DeviceManager&)>;

// The version is the first one that passes, not the last one that fails.
struct GATE_CASE
{
    const char* name;
    uint32_t major, minor;
    Query query;
};

// Takes the text that some gates write to their argument. The queries share it and none reads it,
// so it says nothing about which gate wrote last.
inline juce::String g_message;

// Rows stand alone and are not sorted by version. Where a row joins several calls with &&, all of
// them must hold at the row's version; the row alone does not show which one failed.
inline const GATE_CASE kGates[] = {
    { "SupportsBlockSets", 14, 5, [] (Vort3DeviceManager& d) { return d.SupportsBlockSets(); } },
    { "SupportsDeviceName", 14, 5, [] (Vort3DeviceManager& d) { return d.SupportsDeviceName(); } },
    { "GetTunerParam", 10, 0, [] (Vort3DeviceManager& d) { uint16_t e = 0, p = 0; return d.GetTunerParam (e, p) && e == 1 && p == 7500; } },
    { "GetPedlSwitchParams", 6, 5, [] (Vort3DeviceManager& d) {
          // The ids start at 0, which none of the expected values is, so a match proves that the
          // call filled them in.
          uint16_t a = 0, b = 0, c = 0, e = 0;
          return d.GetPedlSwitchParams (a, b, c, e) && a == 1 && b == 7499 && c == 199 && e == 2235; } },
    { "SupportsLayoutLinkView", 12, 6, [] (Vort3DeviceManager& d) { return d.SupportsLayoutLinkView (g_message); } },
    { "SupportsSceneManager", 12, 3, [] (Vort3DeviceManager& d) { return d.SupportsSceneManager (g_message); } },
    { "SupportsSceneSwap", 8, 0, [] (Vort3DeviceManager& d) { return d.SupportsSceneSwap (g_message); } },
    { "SupportsPlenixScratchpad", 17, 0, [] (Vort3DeviceManager& d) { return d.SupportsPlenixScratchpad(); } },
    { "HasExtendedLegacyBank", 17, 1, [] (Vort3DeviceManager& d) { return d.HasExtendedLegacyBank(); } },
    { "SupportsCabRenameOnWrite", 17, 0, [] (Vort3DeviceManager& d) { return d.SupportsCabRenameOnWrite(); } },
    { "CanClearCabSlots", 17, 0, [] (Vort3DeviceManager& d) { return d.CanClearCabSlots(); } },
    { "SupportsPresetBundles", 17, 0, [] (Vort3DeviceManager& d) { return d.SupportsPresetBundles (g_message); } },
    { "SupportsSetLists", 19, 6, [] (Vort3DeviceManager& d) { return d.SupportsSetLists (g_message); } },
    { "SupportsDynamicDistortion", 20, 0, [] (Vort3DeviceManager& d) { return d.SupportsDynamicDistortion(); } },
    { "SupportsCabSlotNames", 22, 0, [] (Vort3DeviceManager& d) { return d.SupportsCabSlotNames(); } },
    { "SupportsNamPlayer", 33, 0, [] (Vort3DeviceManager& d) { return d.SupportsNamPlayer() && d.SupportsNamModels() && d.CanInstallNamModels(); } },
    { "SupportsAmpSoftReset", 28, 6, [] (Vort3DeviceManager& d) { return d.SupportsAmpSoftReset(); } },
    { "GetEditorRefreshParam", 28, 8, [] (Vort3DeviceManager& d) { uint16_t e = 0, p = 0; return d.GetEditorRefreshParam (e, p) && e == 1 && p == 14654; } },
    { "IsFirmwareAbove30", 31, 0, [] (Vort3DeviceManager& d) { return d.IsFirmwareAbove30() && d.SupportsMetronome(); } },
    { "GetNamCaptureParam", 33, 3, [] (Vort3DeviceManager& d) { uint16_t p = 0; return d.GetNamCaptureParam (p) && p == 14658; } },
    { "GetPedlExtraParam", 12, 4, [] (Vort3DeviceManager& d) { uint16_t p = 0; return d.GetPedlExtraParam (p) && p == 5648; } },
    { "HasThirdUserCabBank", 17, 0, [] (Vort3DeviceManager& d) { return d.HasThirdUserCabBank(); } },
};

inline /** The version just below major.minor. */
std::pair<uint32_t, uint32_t> Below (uint32_t major, uint32_t minor)
{
    // 14.5 gives 14.4, while 17.0 has no lower minor and gives 16.99, with 99 as a minor high
    // enough to end the previous major. The major must be at least 1 when the minor is 0, since
    // the unsigned subtraction would wrap.
    return minor > 0 ? std::pair { major, minor - 1 } : std::pair { major - 1, 99u };
}
} // namespace vort3_gates
