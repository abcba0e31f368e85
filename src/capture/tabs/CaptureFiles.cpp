/*
 * Computes export file names, WAV bytes and suggestion lists from the arguments alone, keeping no
 * state between calls. Both match functions trim what was typed, ignore case and leave out an
 * entry equal to it, since picking that would change nothing.
 */
#include "capture/tabs/CaptureFiles.h"

#include "capture/kit/CaptureTypes.h"
#include "core/OutsideFileName.h"

#include <juce_audio_formats/juce_audio_formats.h>

namespace ncu
{
juce::String CaptureWavFileName (const juce::String& name, int row)
{
    const auto file = OutsideFileName (name, ".wav");
    // Rows count from 0, so row 0 falls back to "Capture 1.wav".
    return file.isNotEmpty() ? file : "Capture " + juce::String (row + 1) + ".wav";
}

juce::MemoryBlock EncodeCaptureWav (const juce::AudioBuffer<float>& recording)
{
    juce::MemoryBlock block;
    if (recording.getNumChannels() < 1)
        return block;
    // The writer owns the stream once it is created; if creation fails, the stream is still ours
    // to delete.
    auto* stream = new juce::MemoryOutputStream (block, false);
    juce::WavAudioFormat format;
    std::unique_ptr<juce::AudioFormatWriter> writer (format.createWriterFor (stream, 48000.0, 1, 24, {}, 0));
    if (writer == nullptr)
    {
        delete stream;
        return {};
    }
    const float* channel = recording.getReadPointer (0);
    const bool written = writer->writeFromFloatArrays (&channel, 1, recording.getNumSamples());
    writer.reset(); // finishes the header and flushes into the block
    // A failed write returns an empty block, not a partial file.
    if (! written)
        return {};
    return block;
}

juce::StringArray MatchMakes (const juce::StringArray& makers, const juce::String& typed)
{
    const auto text = typed.trim();
    // Two lists put prefix matches first: for "am", "Amber" comes before "Gamma" even if the
    // makers list has them the other way round.
    juce::StringArray starting, containing;
    if (text.isEmpty())
        return starting;
    for (const auto& maker : makers)
    {
        if (maker.equalsIgnoreCase (text))
            continue;
        if (maker.startsWithIgnoreCase (text))
            starting.add (maker);
        else if (maker.containsIgnoreCase (text))
            containing.add (maker);
    }
    starting.addArray (containing);
    return starting;
}

juce::StringArray MatchModels (const juce::StringArray& gearNames, const juce::String& make,
                               const juce::String& model)
{
    const auto typedMake = make.trim();
    const auto typedModel = model.trim();
    juce::StringArray out;
    for (const auto& raw : gearNames)
    {
        const auto name = raw.trim();
        const auto maker = FindMake (name);
        juce::String candidate;
        bool found = false;
        if (typedMake.isNotEmpty())
        {
            if (maker.isNotEmpty() && maker.equalsIgnoreCase (typedMake))
            {
                // The maker's length is cut off the front, so this relies on FindMake returning
                // the start of the name.
                candidate = name.substring (maker.length()).trim();
                found = true;
            }
            else if (name.startsWithIgnoreCase (typedMake + " "))
            {
                // Covers a typed make that FindMake didn't return. The space in the test keeps
                // "Red" from matching "Redwood 50", while "Red 50" gives "50".
                candidate = name.substring (typedMake.length()).trim();
                found = true;
            }
        }
        else if (maker.isNotEmpty())
        {
            // With no Make typed, any name with a known maker can offer its model.
            candidate = name.substring (maker.length()).trim();
            found = true;
        }
        if (! found || ! candidate.containsIgnoreCase (typedModel) || candidate.equalsIgnoreCase (typedModel))
            continue;
        if (! out.contains (candidate, true))
            out.add (candidate);
    }
    return out;
}
} // namespace ncu
