#pragma once

#include "device/family/DeviceRecords.h"
#include "model/catalogue/VEXLEffectParam.h"

#include <juce_core/juce_core.h>

#include <array>

/** What the songs dialog knows of each preset a section names: the device's action-104
    information (stored scene and the eight scene names), asked at most once while a
    request younger than its time-out is on its way. Owned by the dialog; message thread. */
class PresetInfoCache
{
public:
    static constexpr int kPresets = 1024;

    /** True when preset `preset` (0 to 1023) should be asked for now: no request is on its
        way, or the last one is older than the time-out. Marks it sent and invalid then. */
    bool BeginRequest (int preset);
    /** Takes an action-104 block: exactly kPresetInfoBytes bytes naming a preset 0 to 1023;
        false, and nothing changed, for any other. */
    bool Take (const juce::MemoryBlock& block);

    bool IsValid (int preset) const;
    /** The stored scene (0-based), -1 without valid information. */
    int GetStoredScene (int preset) const;
    /** Scene `scene` (1 to 8): at most 32 characters, trimmed; empty without information. */
    juce::String GetSceneName (int preset, int scene) const;

private:
    struct ENTRY
    {
        REQUEST_TRACKER request;
        bool valid = false;
        PRESET_STATUS info {};
    };

    static bool InRange (int preset) { return preset >= 0 && preset < kPresets; }

    std::array<ENTRY, kPresets> m_entries {};
};
