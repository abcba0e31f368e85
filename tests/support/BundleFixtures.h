#pragma once

#include "device/presets/BUNDLE_MAP.h"
#include "support/SysExBytes.h"

// Bundle maps for the bundle dialogs' tests: members are small framed messages of the
// kind they stand for (a preset header, a standard or Plenix cab header, a NAM header).
namespace bundlefix
{
inline juce::MemoryBlock Member (uint8_t function, uint8_t tag) { return ToBlock (Frame (16, function, { tag, 1, 2, 3 })); }

inline BUNDLE_CAB& AddCab (BUNDLE_MAP& map, int cabId, int channel, int slot, int bank, int number, const juce::String& name,
                           const juce::String& file, bool plenix = false)
{
    auto* cab = map.cabs.add (new BUNDLE_CAB());
    cab->cabId = cabId;
    cab->channel = channel;
    cab->slotIndex = slot;
    cab->bank = bank;
    cab->number = number;
    cab->name = name;
    cab->file = file;
    cab->data = Member (plenix ? 0x5A : 0x7A, (uint8_t) (number & 0x7f));
    return *cab;
}

inline BUNDLE_NAM& AddNam (BUNDLE_MAP& map, int namId, int channel, int slot, const juce::String& name, const juce::String& file)
{
    auto* nam = map.nams.add (new BUNDLE_NAM());
    nam->namId = namId;
    nam->channel = channel;
    nam->slot = slot;
    nam->name = name;
    nam->file = file;
    nam->data = Member (0x54, (uint8_t) slot);
    return *nam;
}

/** Preset 12 "Lead" of a Vortane III (model 16). */
inline void Preset (BUNDLE_MAP& map, int deviceId = 16)
{
    map.deviceId = deviceId;
    map.presetLocation = 12;
    map.presetName = "Lead";
    map.presetFile = "Lead.syx";
    map.presetData = Member (0x77, 12);
}
} // namespace bundlefix
