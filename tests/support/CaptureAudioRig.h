#pragma once

#include "capture/engine/CaptureSignals.h"
#include "capture/engine/NamCaptureAudioEngine.h"
#include "device/emulator/EmulatedUsbAudioType.h"
#include "support/DispatchUntil.h"
#include "support/TempFolder.h"

#include <memory>
#include <vector>

/** A 48 kHz mono WAV of `seconds` of silence; 8-bit samples keep it small. */
inline void WriteLongWav (const juce::File& file, int seconds)
{
    juce::FileOutputStream out (file);
    out.setPosition (0);
    out.truncate();
    const juce::uint32 samples = (juce::uint32) seconds * 48000;
    out.write ("RIFF", 4);
    out.writeInt ((int) (36 + samples));
    out.write ("WAVEfmt ", 8);
    out.writeInt (16);
    out.writeShort (1);
    out.writeShort (1);
    out.writeInt (48000);
    out.writeInt (48000);
    out.writeShort (1);
    out.writeShort (8);
    out.write ("data", 4);
    out.writeInt ((int) samples);
    juce::HeapBlock<char> silence (1 << 20);
    std::fill (silence.get(), silence.get() + (1 << 20), (char) 128);
    for (juce::uint32 written = 0; written < samples; written += 1u << 20)
        out.write (silence.get(), std::min<size_t> (1u << 20, samples - written));
}

/** A capture engine on the emulated USB audio, with a short sweep and test signal of its
    own in a temporary folder. The devices free-run unless a test sets other pacing. */
struct CaptureAudioRig
{
    static constexpr double kSweepSeconds = 2.0;

    TempFolder folder;
    juce::File testFile = folder / CaptureSignals::kTestLevelFileName;
    juce::File sweepFile = folder / CaptureSignals::kSweepFileName;
    juce::AudioBuffer<float> sweep = CaptureSignals::MakeSweep (kSweepSeconds);
    juce::AudioBuffer<float> testSignal = CaptureSignals::MakeTestLevel();
    std::shared_ptr<EmulatedUsbAudioSwitches> switches = std::make_shared<EmulatedUsbAudioSwitches>();
    /** Extra types listed before the standard one; filled before the engine is made. */
    std::vector<std::unique_ptr<juce::AudioIODeviceType>> extraTypes;
    bool withStandardType = true;
    std::unique_ptr<NamCaptureAudioEngine> engine;
    std::vector<bool> recordingChanges;
    /** openDevices at each recording change. */
    std::vector<int> openAtChange;

    CaptureAudioRig()
    {
        switches->pacing = EmulatedAudioPacing::freeRun;
        // Float files: the engine plays exactly the samples the test computes with.
        CaptureSignals::WriteWav (sweepFile, sweep, 32);
        CaptureSignals::WriteWav (testFile, testSignal, 32);
    }

    NamCaptureAudioEngine& Engine()
    {
        if (engine == nullptr)
        {
            auto types = std::make_shared<std::vector<std::unique_ptr<juce::AudioIODeviceType>>> (std::move (extraTypes));
            auto sw = switches;
            const bool standard = withStandardType;
            engine = std::make_unique<NamCaptureAudioEngine> (
                "Vortane III", testFile, sweepFile,
                [types, sw, standard] (juce::OwnedArray<juce::AudioIODeviceType>& list)
                {
                    for (auto& type : *types)
                        list.add (type.release());
                    if (standard)
                        list.add (new EmulatedUsbAudioType (sw));
                });
            engine->SetOnRecordingChanged (
                [this] (bool recording)
                {
                    recordingChanges.push_back (recording);
                    openAtChange.push_back (switches->openDevices.load());
                });
        }
        return *engine;
    }

    /** Runs the message loop until the engine is idle again. */
    bool WaitIdle() { return DispatchUntil ([this] { return ! Engine().IsRunning(); }); }
};
