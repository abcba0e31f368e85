#pragma once

#include "device/emulator/Vort3EmulatorPortBackend.h"
#include "device/link/CombinedPortBackend.h"
#include "device/link/MidiProcessing.h"
#include "support/FakePortBackend.h"
#include "support/ManualClock.h"
#include "support/WaitFor.h"

#include <functional>
#include <vector>

/** Emulated units side by side on one transport, on a manual clock, plus a foreign
    port pair whose name lacks the device's: units "Vortane III Emulator" (model 0x10,
    firmware 33.04, named "Stage Left"), "Vortane III Spare" (model 0x11, 2.01, no name)
    and a silent "Vortane III Backup", then "Other Synth". Members go in reverse: the
    transport stops before the ports and the clock. */
struct DiscoveryRig
{
    struct UNIT
    {
        const char* port;
        uint8_t model;
        int major, minor;
        const char* name;
        bool silent;
    };

    static constexpr const char* kForeignPort = "Other Synth";

    explicit DiscoveryRig (std::vector<UNIT> units = DefaultUnits(), bool foreign = true)
    {
        for (const auto& u : units)
        {
            auto backend = std::make_unique<Vort3EmulatorPortBackend> (u.port);
            backend->GetEmulator().WithState ([&u] (VORT3_EMULATOR_STATE& s) {
                s.model = u.model;
                s.firmwareMajor = u.major;
                s.firmwareMinor = u.minor;
                s.params[{ 1, 1334 }] = { 0.0f, u.name != nullptr ? u.name : "" };
            });
            if (u.silent)
                backend->GetEmulator().InjectFault (EMULATOR_FAULT_SILENCE, -1);
            emulators.push_back (&backend->GetEmulator());
            combined.Add (std::move (backend));
        }
        if (foreign)
        {
            auto fake = std::make_unique<FakePortBackend>();
            const MIDI_PORT_INFO port { kForeignPort, kForeignPort, "fake:other-synth", 0, false };
            fake->SetInputs ({ port });
            fake->SetOutputs ({ port });
            foreignPorts = fake.get();
            combined.Add (std::move (fake));
        }
        transport.RefreshPortLists();
    }

    static std::vector<UNIT> DefaultUnits()
    {
        return { { "Vortane III Emulator", 0x10, 33, 4, "Stage Left", false },
                 { "Vortane III Spare", 0x11, 2, 1, nullptr, false },
                 { "Vortane III Backup", 0x10, 33, 4, "Backup", true } };
    }

    bool EmulatorsIdle()
    {
        for (auto* e : emulators)
            if (! e->WaitUntilIdle (5000))
                return false;
        return true;
    }

    /** Moves the clock in steps, each once every unit has answered what it took, until
        `done` holds: an answer on its way must not time out. */
    bool AdvanceUntil (const std::function<bool()>& done, uint32_t stepMs = 100, int maxSteps = 3000)
    {
        return StepUntil (done, [&] {
            if (! EmulatorsIdle())
                return false;
            clock.Advance (stepMs);
            transport.Wake();
            juce::Thread::sleep (1);
            return true;
        }, maxSteps);
    }

    ManualClock clock;
    std::vector<Vort3Emulator*> emulators;
    FakePortBackend* foreignPorts = nullptr;
    CombinedPortBackend combined;
    MidiProcessing transport { combined };
};
