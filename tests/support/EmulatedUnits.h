#pragma once

#include "device/emulator/Vort3EmulatorPortBackend.h"
#include "device/link/CombinedPortBackend.h"

#include <memory>
#include <vector>

/** One emulated unit: its port name, its device name (empty: none), its model byte. */
struct EMULATED_UNIT
{
    const char* port;
    const char* name;
    uint8_t model = 0x10;
};

/** Emulated units side by side in one back end, all on a firmware the editor supports.
    Each unit's emulator goes into `units` when given; the back end owns them. */
inline std::unique_ptr<MidiPortBackend> MakeEmulatedUnits (const std::vector<EMULATED_UNIT>& list,
                                                           std::vector<Vort3Emulator*>* units = nullptr)
{
    auto combined = std::make_unique<CombinedPortBackend>();
    for (const auto& [port, name, model] : list)
    {
        auto unit = std::make_unique<Vort3EmulatorPortBackend> (port);
        unit->GetEmulator().WithState ([name = juce::String (name), model = model] (VORT3_EMULATOR_STATE& s) {
            s.model = model;
            s.firmwareMajor = 33;
            s.firmwareMinor = 4;
            s.params[{ 1, 1334 }] = { 0.0f, name };
        });
        if (units != nullptr)
            units->push_back (&unit->GetEmulator());
        combined->Add (std::move (unit));
    }
    return combined;
}
