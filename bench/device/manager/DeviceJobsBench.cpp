// Start-up reads against the emulated device, as the device manager runs them: the
// definitions with the preset and cab names ("Query All Param Definitions"), then the
// NAM model names. The tick is called as fast as it returns; the application's 33 ms
// tick adds about 33 ms per operation step on top. The 1 ms reply delay gives an idea
// of the time against a real device.
#include "device/emulator/Vort3EmulatorPortBackend.h"
#include "device/link/MidiProcessing.h"
#include "device/manager/MidiProcessingTransport.h"
#include "device/manager/Vort3DeviceManager.h"
#include "model/catalogue/Vort3EffectManager.h"

#include <benchmark/benchmark.h>
#include <juce_events/juce_events.h>

namespace
{
struct BenchManager final : Vort3DeviceManager
{
    using Vort3DeviceManager::Vort3DeviceManager;
    void QueueNamModelNames() { QueueOperation (&m_opRefreshNamModels); }
};

struct Rig
{
    Rig()
    {
        emulator.WithState ([] (VORT3_EMULATOR_STATE& s) {
            s.firmwareMajor = 33; // every list there is: NAM models, three user banks
            s.firmwareMinor = 3;
            s.caps[4] = 1024;
        });
        transport.RefreshPortLists();
        transport.OpenPortsByName (Vort3EmulatorPortBackend::kPortName, Vort3EmulatorPortBackend::kPortName, true);
        services.transport = &link;
        services.effectManager = &catalogue;
        manager = std::make_unique<BenchManager> (services, &transport);
        manager->AddDeviceDescriptor ({ 16, 3, 2, 0 });
        manager->Resync();
        RunToIdle();
    }

    ~Rig()
    {
        manager.reset();
        transport.Stop();
    }

    void RunToIdle()
    {
        while (manager->GetNumQueuedOperations() > 0 || manager->IsNotificationPending())
        {
            if (manager->TakeNotificationPending())
                manager->sendSynchronousChangeMessage();
            manager->ProcessOperations (false);
            juce::Thread::yield();
        }
    }

    Vort3EmulatorPortBackend backend;
    Vort3Emulator& emulator = backend.GetEmulator();
    MidiProcessing transport { backend };
    MidiProcessingTransport link { transport };
    Vort3EffectManager catalogue;
    DEVICE_MANAGER_SERVICES services;
    std::unique_ptr<BenchManager> manager;
};

void ReadEverything (benchmark::State& state, int replyDelayMs)
{
    Rig rig;
    rig.emulator.SetReplyDelay (replyDelayMs, replyDelayMs);
    for (auto _ : state)
    {
        rig.emulator.ClearRecords();
        if (! rig.manager->QueryAllParamDefinitions())
            state.SkipWithError ("the definitions read was refused");
        rig.manager->QueueNamModelNames();
        rig.RunToIdle();
    }
    state.counters["transactions"] = rig.emulator.GetNumReceived();
}
} // namespace

static void BM_ReadCatalogueAndNameLists (benchmark::State& state) { ReadEverything (state, 0); }
static void BM_ReadCatalogueAndNameListsWith1msReplies (benchmark::State& state) { ReadEverything (state, 1); }
BENCHMARK (BM_ReadCatalogueAndNameLists)->Unit (benchmark::kMillisecond)->UseRealTime()->Iterations (3);
BENCHMARK (BM_ReadCatalogueAndNameListsWith1msReplies)->Unit (benchmark::kMillisecond)->UseRealTime()->Iterations (1);
