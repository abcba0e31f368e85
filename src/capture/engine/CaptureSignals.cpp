/*
 * Computes the sine sweeps that the capture tool plays and writes such a buffer to a WAV file.
 * Both signals come from AddSweep, which fills one stretch of a buffer with a faded sweep:
 * MakeSweep calls it once for the whole length, MakeTestLevel six times end to end.
 */
#include "capture/engine/CaptureSignals.h"

#include <juce_audio_formats/juce_audio_formats.h>

#include <cmath>

namespace
{
constexpr double kRate = 48000.0;

void AddSweep (juce::AudioBuffer<float>& buffer, int start, int length, double from, double to)
{
    const double twoPi = 6.283185307179586;
    const double seconds = length / kRate;
    const double k = std::log (to / from);
    // A sweep under 960 samples fades over half its length each way, so the two ramps never
    // overlap; a single sample gets a fade of 0 and skips both divisions.
    const int fade = juce::jmin (480, length / 2);
    for (int i = 0; i < length; ++i)
    {
        const double t = i / kRate;
        // The integral of a frequency that grows as from * (to / from)^(t / seconds), so the phase
        // has no jumps; from 20 to 20000 Hz the halfway point is at about 632 Hz.
        const double phase = twoPi * from * seconds / k * (std::exp (t / seconds * k) - 1.0);
        double gain = CaptureSignals::kPeak;
        if (i < fade)
            gain *= (double) i / fade;
        else if (i >= length - fade)
            gain *= (double) (length - 1 - i) / fade;
        buffer.setSample (0, start + i, (float) (gain * std::sin (phase)));
    }
}
} // namespace

juce::AudioBuffer<float> CaptureSignals::MakeSweep (double seconds)
{
    const int length = juce::jmax (1, juce::roundToInt (seconds * kRate));
    juce::AudioBuffer<float> sweep (1, length);
    sweep.clear();
    AddSweep (sweep, 0, length, 20.0, 20000.0);
    return sweep;
}

juce::AudioBuffer<float> CaptureSignals::MakeTestLevel()
{
    constexpr int piece = 24000;
    juce::AudioBuffer<float> test (1, piece * 6);
    test.clear();
    for (int i = 0; i < 6; ++i)
        AddSweep (test, i * piece, piece, 80.0, 5000.0);
    return test;
}

juce::Result CaptureSignals::WriteWav (const juce::File& file, const juce::AudioBuffer<float>& buffer, int bits)
{
    // FileOutputStream appends to an existing file, so an old one has to go first.
    file.deleteFile();
    auto stream = std::make_unique<juce::FileOutputStream> (file);
    if (! stream->openedOk())
        return juce::Result::fail ("can't write " + file.getFullPathName());
    juce::WavAudioFormat wav;
    std::unique_ptr<juce::AudioFormatWriter> writer (wav.createWriterFor (stream.get(), kRate, 1, bits, {}, 0));
    if (writer == nullptr)
        return juce::Result::fail ("no WAV writer for " + juce::String (bits) + " bits");
    // The writer owns the stream from here; until now the unique_ptr frees it if no writer could
    // be made.
    stream.release();
    if (! writer->writeFromAudioSampleBuffer (buffer, 0, buffer.getNumSamples()))
        return juce::Result::fail ("can't write " + file.getFullPathName());
    return juce::Result::ok();
}
