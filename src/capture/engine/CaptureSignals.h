#pragma once

#include <juce_audio_basics/juce_audio_basics.h>
#include <juce_core/juce_core.h>

/** The capture tool's own signals at 48 kHz, mono: what the build writes beside the
    application as "T3K-sweep-v3.wav" and "T3K-test-level.wav". Any thread. */
namespace CaptureSignals
{
constexpr const char* kSweepFileName = "T3K-sweep-v3.wav";
constexpr const char* kTestLevelFileName = "T3K-test-level.wav";
constexpr double kSweepSeconds = 190.0;
/** Both signals peak here (-6 dBFS), leaving the gear's answer room below a clip. */
constexpr float kPeak = 0.5f;

/** An exponential sine sweep from 20 Hz to 20 kHz filling `seconds`, faded in and out
    over 10 ms. */
juce::AudioBuffer<float> MakeSweep (double seconds = kSweepSeconds);
/** Three seconds of half-second sweeps over the guitar's range, at the sweep's peak. */
juce::AudioBuffer<float> MakeTestLevel();
/** Writes the buffer's first channel as a 48 kHz mono WAV: 32-bit float when `bits` is
    32, integer PCM otherwise. */
juce::Result WriteWav (const juce::File& file, const juce::AudioBuffer<float>& buffer, int bits = 24);
} // namespace CaptureSignals
