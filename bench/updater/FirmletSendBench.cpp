#include "../librarian/BenchTiming.h"

#include "device/link/SysExMultiMsgTimer.h"
#include "support/EmulatorRig.h"
#include "support/FirmletSheetRig.h"
#include "support/FirmwareImages.h"
#include "support/TempFolder.h"
#include "support/TempHome.h"
#include "updater/device/UpdateImageCheck.h"
#include "updater/device/VortaneIIIDevice.h"
#include "updater/flows/FirmwareArchive.h"
#include "updater/window/FirmletDialog.h"

#include <juce_cryptography/juce_cryptography.h>

#include <benchmark/benchmark.h>

// The updater's send of a 16 MB firmware image to the emulator (no reply delay) beside
// the same image through the bare multi-message sender, and the check of a 64 MB firmware
// archive (CRC of its entry, SHA-256 against its digest, the framing of every message)
// beside juce::SHA256 of the dump alone.
using namespace benchtiming;

namespace
{
FirmwareImageShape ImageOf (int megabytes)
{
    FirmwareImageShape shape;
    shape.dataBytes = megabytes << 20;
    shape.chunkBytes = 2048;
    return shape;
}
} // namespace

// Goal: "ratio" (the window's rate over the bare sender's) at least 0.95.
static void BM_SendSixteenMegabyteFirmware (benchmark::State& state)
{
    constexpr int kTurns = 6;
    TempHome home;
    TempFolder folder;
    EmulatorRig rig (false);
    rig.emulator.WithState ([] (VORT3_EMULATOR_STATE& s) {
        s.firmwareMajor = 33;
        s.firmware.programmingDelayMs = 0;
    });
    rig.StartTransport();
    const auto image = MakeFirmwareImage (ImageOf (16));
    const auto file = folder / "fw.syx";
    file.replaceWithData (image.getData(), image.getSize());

    FirmletTestSkin skin;
    VortaneIIIDevice device;
    FirmletDialog window (&rig.transport, &skin.store, false);
    window.stopTimer();
    window.AddDevice (&device);
    window.SetManagePorts (false);
    window.SelectDevice (0x10, Vort3EmulatorPortBackend::kPortIdentifier, Vort3EmulatorPortBackend::kPortIdentifier);
    for (int i = 0; i < 2000 && ! window.IsFirmwareKnown(); ++i)
    {
        window.timerCallback();
        juce::Thread::sleep (2);
    }
    window.LoadFileToSend (file);
    RecordingAlertFallback alerts;

    std::vector<double> windowTimes, alone, setups;
    for (auto _ : state)
        for (int turn = 0; turn < kTurns; ++turn)
        {
            // Taken in turns, so that neither always runs on a warmer machine.
            auto bare = [&] {
                const auto start = std::chrono::steady_clock::now();
                rig.transport.GetMultiMsgTimer().ClearFunctionTimeouts();
                rig.transport.GetMultiMsgTimer().AddFunctionTimeout (FUNC_FIRMWARE_END, 60000);
                if (! SendAlone (rig.transport.GetMultiMsgTimer(), image))
                    state.SkipWithError ("the bare sender did not finish");
                alone.push_back (Seconds (start));
                rig.transport.GetMultiMsgTimer().ResetState();
            };
            if (turn % 2 == 0)
                bare();
            const auto start = std::chrono::steady_clock::now();
            window.BeginTransfer();
            setups.push_back (Seconds (start));
            // The window's own tick every 100 ms, as its timer runs it; the send is timed
            // to its last message, not to the tick that next notices it.
            auto& sender = rig.transport.GetMultiMsgTimer();
            auto tickAt = std::chrono::steady_clock::now();
            for (;;)
            {
                const int s = sender.GetState();
                if (s != MULTI_MSG_RUNNING && s != MULTI_MSG_PAUSED)
                    break;
                if (std::chrono::steady_clock::now() >= tickAt)
                {
                    window.timerCallback();
                    tickAt += std::chrono::milliseconds (100);
                }
                juce::Thread::yield();
            }
            windowTimes.push_back (Seconds (start));
            while (window.IsTransferring())
                window.timerCallback();
            window.handleUpdateNowIfNeeded();
            if (turn % 2 == 1)
                bare();
        }
    const double w = Median (windowTimes), a = Median (alone);
    state.counters["window_ms"] = w * 1000.0;
    state.counters["sender_ms"] = a * 1000.0;
    state.counters["ratio"] = a / w;
    state.counters["setup_ms"] = Median (setups) * 1000.0;
}
BENCHMARK (BM_SendSixteenMegabyteFirmware)->Unit (benchmark::kMillisecond)->UseRealTime()->Iterations (1);

// Goal: "ratio" (the whole check over SHA-256 alone) at most 1.5.
static void BM_CheckSixtyFourMegabyteArchive (benchmark::State& state)
{
    constexpr int kTurns = 3;
    TempFolder folder;
    const auto image = MakeFirmwareImage (ImageOf (64));
    const auto digest = juce::SHA256 (image.getData(), image.getSize()).toHexString() + "  fw.syx\n";
    {
        juce::ZipFile::Builder builder;
        builder.addEntry (new juce::MemoryInputStream (image, false), 0, "fw.syx", juce::Time());
        builder.addEntry (new juce::MemoryInputStream (digest.toRawUTF8(), digest.getNumBytesAsUTF8(), false), 0,
                          "fw.syx.sha256", juce::Time());
        juce::FileOutputStream out (folder / "fw.zip");
        builder.writeToStream (out, nullptr);
    }

    std::vector<double> checks, hashes;
    for (auto _ : state)
        for (int turn = 0; turn < kTurns; ++turn)
        {
            auto start = std::chrono::steady_clock::now();
            const auto hash = juce::SHA256 (image.getData(), image.getSize());
            benchmark::DoNotOptimize (hash);
            hashes.push_back (Seconds (start));

            start = std::chrono::steady_clock::now();
            juce::MemoryBlock dump;
            juce::String name, refusal;
            if (! FirmwareArchive::ReadDump (folder / "fw.zip", dump, name, refusal)
                || ! IsUpdateImageWhole (dump, firmletDevice::FT_FIRMWARE))
                state.SkipWithError ("the archive was refused");
            checks.push_back (Seconds (start));
        }
    const double c = Median (checks), h = Median (hashes);
    state.counters["check_ms"] = c * 1000.0;
    state.counters["sha256_ms"] = h * 1000.0;
    state.counters["ratio"] = c / h;
}
BENCHMARK (BM_CheckSixtyFourMegabyteArchive)->Unit (benchmark::kMillisecond)->UseRealTime()->Iterations (1);
