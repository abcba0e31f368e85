// Start-up reads against the emulated device: every parameter definition and value
// name, then the preset, cab and NAM model names, as the job threads read them. The
// 1 ms reply delay gives an idea of the time against a real device.
#include "device/emulator/Vort3EmulatorCatalogue.h"
#include "device/emulator/Vort3EmulatorPortBackend.h"
#include "device/link/MidiProcessing.h"
#include "device/manager/Vort3DeviceManagerThread.h"
#include "model/catalogue/Vort3EffectManager.h"
#include "../../../tests/support/FakeJobQueries.h"

#include <benchmark/benchmark.h>

namespace
{
struct Rig
{
    Rig()
    {
        emulator.WithState ([] (VORT3_EMULATOR_STATE& s) {
            s.firmwareMajor = 33; // every list there is: NAM models, three user banks
            s.firmwareMinor = 3;
            s.caps[4] = 1024;
        });
        device.From (emulator.GetState());
        transport.RefreshPortLists();
        transport.OpenPortsByName (Vort3EmulatorPortBackend::kPortName, Vort3EmulatorPortBackend::kPortName, true);
    }

    bool RunJob (int32_t kind, int32_t argument)
    {
        DEVICE_THREAD_SERVICES services;
        services.midiProcessing = &transport;
        services.effectManager = &catalogue;
        services.deviceManager = &device;
        Vort3DeviceManagerThread thread (device.info, {}, services);
        if (! thread.StartJob (kind, argument))
            return false;
        while (thread.isThreadRunning())
            juce::Thread::sleep (1);
        return true;
    }

    Vort3EmulatorPortBackend backend;
    Vort3Emulator& emulator = backend.GetEmulator();
    MidiProcessing transport { backend };
    Vort3EffectManager catalogue;
    FakeJobQueries device;
};

void ReadEverything (benchmark::State& state, int replyDelayMs)
{
    Rig rig;
    rig.emulator.SetReplyDelay (replyDelayMs, replyDelayMs);
    for (auto _ : state)
    {
        rig.emulator.ClearRecords();
        const bool ok = rig.RunJob (DM_JOB_READ_BLOCK_DEFINITIONS, 0) && rig.RunJob (DM_JOB_READ_PRESET_NAMES, 0)
                        && rig.RunJob (DM_JOB_READ_CAB_NAMES, -1) && rig.RunJob (DM_JOB_READ_NAM_MODEL_NAMES, 0);
        if (! ok)
            state.SkipWithError ("a job did not start");
    }
    state.counters["transactions"] = rig.emulator.GetNumReceived();
}
} // namespace

static void BM_ReadCatalogueAndNameLists (benchmark::State& state) { ReadEverything (state, 0); }
static void BM_ReadCatalogueAndNameListsWith1msReplies (benchmark::State& state) { ReadEverything (state, 1); }
BENCHMARK (BM_ReadCatalogueAndNameLists)->Unit (benchmark::kMillisecond)->UseRealTime()->Iterations (3);
BENCHMARK (BM_ReadCatalogueAndNameListsWith1msReplies)->Unit (benchmark::kMillisecond)->UseRealTime()->Iterations (1);
