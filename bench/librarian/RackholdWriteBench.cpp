#include "device/emulator/Vort3EmulatorCatalogue.h"
#include "device/emulator/Vort3EmulatorPresetBank.h"
#include "device/link/SysExMultiMsgTimer.h"
#include "librarian/RackholdThread.h"
#include "support/EmulatorRig.h"
#include "support/FakeRackholdDevice.h"

#include "BenchTiming.h"

#include <benchmark/benchmark.h>

// The librarian's preset write (change, image, store and name read per preset) of 64
// presets against the emulator without reply delay, beside the same 64 images sent by the
// multi-message sender alone: what the worker's own exchanges and waits add.
using namespace benchtiming;

namespace
{
constexpr int kPresets = 64;

std::vector<juce::MemoryBlock> Images (FakeRackholdDevice& device)
{
    std::vector<juce::MemoryBlock> images;
    for (int i = 0; i < kPresets; ++i)
    {
        juce::MemoryBlock dump;
        EncodeVort3EmulatorPresetDump (GenerateVort3EmulatorPreset (0x10, i), 0x10, 0, i, dump);
        device.SetPresetDumpDestination (127, 127, dump);
        images.push_back (dump);
    }
    return images;
}
} // namespace

// Goal: "job_ms" at most 1.3 times "timer_ms".
static void BM_WriteSixtyFourPresets (benchmark::State& state)
{
    constexpr int kTurns = 3;
    EmulatorRig rig (false);
    rig.emulator.WithState ([] (VORT3_EMULATOR_STATE& s) { s.firmwareMajor = 28; s.firmwareMinor = 6; });
    rig.StartTransport();
    FakeRackholdDevice device;
    device.info = Vort3EmulatorDeviceInfo (rig.emulator.GetState());
    device.caps = Vort3EmulatorDeviceCaps (rig.emulator.GetState());
    const auto images = Images (device);

    std::vector<double> jobs, alone;
    for (auto _ : state)
        for (int turn = 0; turn < kTurns; ++turn)
        {
            auto start = std::chrono::steady_clock::now();
            for (const auto& image : images)
                if (! SendAlone (rig.transport.GetMultiMsgTimer(), image))
                    state.SkipWithError ("an image was not sent");
            alone.push_back (Seconds (start));

            RACKHOLD_SERVICES services;
            services.thread.midiProcessing = &rig.transport;
            services.device = &device;
            RackholdThread thread (device.info, services);
            for (int i = 0; i < kPresets; ++i)
                thread.AddWriteItem (i, i, images[(size_t) i], 0, {});
            start = std::chrono::steady_clock::now();
            thread.StartJob (JOB_WRITE_PRESETS);
            while (thread.isThreadRunning())
                juce::Thread::sleep (1);
            jobs.push_back (Seconds (start));
            for (int i = 0; i < kPresets; ++i)
                if (! thread.IsItemDone (i))
                    state.SkipWithError ("a preset was not written");
        }
    const double j = Median (jobs), a = Median (alone);
    state.counters["job_ms"] = j * 1000.0;
    state.counters["timer_ms"] = a * 1000.0;
    state.counters["ratio"] = j / a;
}
BENCHMARK (BM_WriteSixtyFourPresets)->Unit (benchmark::kMillisecond)->UseRealTime()->Iterations (1);
