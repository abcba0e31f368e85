#include "device/emulator/Vort3EmulatorCatalogue.h"
#include "device/emulator/Vort3EmulatorPresetBank.h"
#include "device/link/SysExMultiMsgTimer.h"
#include "librarian/flows/RackholdThread.h"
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

// Goal: "ratio" at most 1.3: the median of each turn's job time over the sender's time
// alone in the same turn. The two go back to back in each turn, in turns of alternating
// order, as the load of a shared machine changes from turn to turn far more than within
// one, and whichever goes second finds the emulator warm.
static void BM_WriteSixtyFourPresets (benchmark::State& state)
{
    constexpr int kTurns = 7;
    EmulatorRig rig (false);
    rig.emulator.WithState ([] (VORT3_EMULATOR_STATE& s) { s.firmwareMajor = 28; s.firmwareMinor = 6; });
    rig.StartTransport();
    FakeRackholdDevice device;
    device.info = Vort3EmulatorDeviceInfo (rig.emulator.GetState());
    device.caps = Vort3EmulatorDeviceCaps (rig.emulator.GetState());
    const auto images = Images (device);

    const auto sendAlone = [&] {
        const auto start = std::chrono::steady_clock::now();
        for (const auto& image : images)
            if (! SendAlone (rig.transport.GetMultiMsgTimer(), image))
                state.SkipWithError ("an image was not sent");
        return Seconds (start);
    };
    const auto writeJob = [&] {
        RACKHOLD_SERVICES services;
        services.thread.midiProcessing = &rig.transport;
        services.device = &device;
        RackholdThread thread (device.info, services);
        for (int i = 0; i < kPresets; ++i)
            thread.AddWriteItem (i, i, images[(size_t) i], 0, {});
        const auto start = std::chrono::steady_clock::now();
        thread.StartJob (JOB_WRITE_PRESETS);
        thread.waitForThreadToExit (-1);
        const double seconds = Seconds (start);
        for (int i = 0; i < kPresets; ++i)
            if (! thread.IsItemDone (i))
                state.SkipWithError ("a preset was not written");
        return seconds;
    };

    std::vector<double> jobs, alone, ratios;
    for (auto _ : state)
        for (int turn = 0; turn < kTurns; ++turn)
        {
            if (turn % 2 == 0)
            {
                alone.push_back (sendAlone());
                jobs.push_back (writeJob());
            }
            else
            {
                jobs.push_back (writeJob());
                alone.push_back (sendAlone());
            }
            ratios.push_back (jobs.back() / alone.back());
        }
    state.counters["job_ms"] = Median (jobs) * 1000.0;
    state.counters["timer_ms"] = Median (alone) * 1000.0;
    state.counters["ratio"] = Median (ratios);
}
BENCHMARK (BM_WriteSixtyFourPresets)->Unit (benchmark::kMillisecond)->UseRealTime()->Iterations (1);
