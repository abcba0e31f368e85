#pragma once

#include <juce_audio_formats/juce_audio_formats.h>

#include <vector>

/** Writes a WAV of the channels (equal lengths) at the rate; 32-bit float when `bits`
    is 32, integer PCM otherwise. */
inline bool WriteWavFile (const juce::File& file, double rate, const std::vector<std::vector<float>>& channels, int bits = 24)
{
    file.deleteFile();
    auto stream = std::make_unique<juce::FileOutputStream> (file);
    if (! stream->openedOk() || channels.empty())
        return false;
    juce::WavAudioFormat format;
    std::unique_ptr<juce::AudioFormatWriter> writer (
        format.createWriterFor (stream.get(), rate, (unsigned int) channels.size(), bits, {}, 0));
    if (writer == nullptr)
        return false;
    stream.release();
    std::vector<const float*> pointers;
    for (const auto& c : channels)
        pointers.push_back (c.data());
    return writer->writeFromFloatArrays (pointers.data(), (int) pointers.size(), (int) channels.front().size());
}
