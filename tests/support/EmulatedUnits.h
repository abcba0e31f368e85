#pragma once

#include "device/emulator/Vort3EmulatorPortBackend.h"
#include "device/link/CombinedPortBackend.h"

#include <memory>
#include <utility>
#include <vector>

/** Emulated units side by side in one back end, each under its own port name with its
    own device name (empty: none), all on a firmware the editor supports. Each unit's
    emulator goes into `units` when given; the back end owns them. */
inline std::unique_ptr<MidiPortBackend> MakeEmulatedUnits (const std::vector<std::pair<const char*, const char*>>& portsAndNames,
                                                           std::vector<Vort3Emulator*>* units = nullptr)
{
    auto combined = std::make_unique<CombinedPortBackend>();
    for (const auto& [port, name] : portsAndNames)
    {
        auto unit = std::make_unique<Vort3EmulatorPortBackend> (port);
        unit->GetEmulator().WithState ([name = juce::String (name)] (VORT3_EMULATOR_STATE& s) {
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
