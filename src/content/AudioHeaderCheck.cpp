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
