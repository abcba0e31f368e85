#include "content/AudioHeaderCheck.h"

bool HasReadableAudioHeader (const juce::AudioFormatReader& reader, int maxChannels)
{
    if (reader.numChannels < 1 || (juce::int64) reader.numChannels > (juce::int64) maxChannels)
        return false;
    switch (reader.bitsPerSample)
    {
        case 8:
        case 16:
        case 24:
        case 32:
            return true;
        case 64:
            return reader.usesFloatingPointData;
        default:
            return false;
    }
}

bool HoldsClaimedFrames (const juce::AudioFormatReader& reader)
{
    const auto& format = reader.getFormatName();
    if (reader.input == nullptr || (format != "WAV file" && format != "AIFF file"))
        return true;
    const auto streamBytes = reader.input->getTotalLength();
    if (streamBytes < 0)
        return true;
    const auto frameBytes = (juce::int64) reader.numChannels * (juce::int64) ((reader.bitsPerSample + 7) / 8);
    if (reader.lengthInSamples < 0 || frameBytes <= 0)
        return false;
    // Divided, not multiplied: a claimed length near the top of int64 must not overflow.
    return reader.lengthInSamples <= streamBytes / frameBytes;
}
