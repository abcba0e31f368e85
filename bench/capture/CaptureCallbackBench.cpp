#include "capture/engine/CaptureSignals.h"
#include "capture/engine/NamCaptureAudioEngine.h"
#include "device/emulator/EmulatedUsbAudioType.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <vector>

namespace
{
// Goal: the engine's audio callback during a capture takes at most 2 times a callback
// that only copies the input to the four outputs and into a recording ("vs_copy"), at
// blocks of 64, 256 and 2048 samples. Both run the same blocks in the same run, so the
// ratio holds whatever the machine.
void BM_CaptureCallback (benchmark::State& state)
{
    const int block = (int) state.range (0);
    const auto folder = juce::File::createTempFile ("capturebench");
    folder.createDirectory();
    const auto sweepFile = folder.getChildFile (CaptureSignals::kSweepFileName);
    CaptureSignals::WriteWav (sweepFile, CaptureSignals::MakeSweep (10.0), 32);

    // The emulated device is opened and started but never granted a block: only the
    // benchmark calls the engine.
    auto switches = std::make_shared<EmulatedUsbAudioSwitches>();
    switches->pacing = EmulatedAudioPacing::stepped;
    NamCaptureAudioEngine engine ("Vortane III", folder.getChildFile ("none.wav"), sweepFile,
                                  [switches] (juce::OwnedArray<juce::AudioIODeviceType>& types)
                                  { types.add (new EmulatedUsbAudioType (switches)); });
    juce::AudioIODeviceCallback& callback = engine;

    const int runLength = 10 * 48000 + 24000;
    const int blocks = (runLength + block - 1) / block;
    std::vector<float> input ((size_t) block);
    for (int i = 0; i < block; ++i)
        input[(size_t) i] = 0.6f * std::sin (0.05f * (float) i);
    const float* inputs[] = { input.data() };
    std::vector<std::vector<float>> outputs (4, std::vector<float> ((size_t) block));
    float* outputPointers[] = { outputs[0].data(), outputs[1].data(), outputs[2].data(), outputs[3].data() };
    std::vector<float> recording ((size_t) blocks * (size_t) block);
    const juce::AudioIODeviceCallbackContext context {};

    double engineSeconds = 0.0, copySeconds = 0.0;
    for (auto _ : state)
    {
        state.PauseTiming();
        engine.Stop();
        bool started = engine.StartCapture (nullptr, nullptr);
        state.ResumeTiming();
        if (! started)
        {
            state.SkipWithError ("the capture did not start");
            break;
        }

        auto start = std::chrono::steady_clock::now();
        for (int b = 0; b < blocks; ++b)
            callback.audioDeviceIOCallbackWithContext (inputs, 1, outputPointers, 4, block, context);
        engineSeconds += std::chrono::duration<double> (std::chrono::steady_clock::now() - start).count();

        start = std::chrono::steady_clock::now();
        for (int b = 0; b < blocks; ++b)
        {
            for (auto* out : outputPointers)
                juce::FloatVectorOperations::copy (out, input.data(), block);
            juce::FloatVectorOperations::copy (recording.data() + (size_t) b * (size_t) block, input.data(), block);
        }
        copySeconds += std::chrono::duration<double> (std::chrono::steady_clock::now() - start).count();
        benchmark::DoNotOptimize (recording.data());
        benchmark::DoNotOptimize (outputs[0].data());
    }
    engine.Stop();
    folder.deleteRecursively();
    state.counters["vs_copy"] = engineSeconds / copySeconds;
    state.counters["ns_per_block"] = engineSeconds / ((double) state.iterations() * blocks) * 1e9;
}
} // namespace

BENCHMARK (BM_CaptureCallback)->Arg (64)->Arg (256)->Arg (2048)->Unit (benchmark::kMillisecond);
