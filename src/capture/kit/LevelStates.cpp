/*
 * Sorts peaks in dBFS into states and formats levels for display; no function keeps anything
 * between calls.
 */
#include "capture/kit/LevelStates.h"

#include <cmath>

namespace ncu
{
int LevelState (float peakDb)
{
    if (peakDb > -0.01f)
        return LEVEL_CLIP;
    // Both limits are strict: exactly -40 is still OK.
    return peakDb < -40.0f ? LEVEL_LOW : LEVEL_OK;
}

int CaptureLevelState (float peakDb)
{
    return peakDb > -0.03f ? LEVEL_CLIP : LEVEL_OK;
}

bool IsLevelOutOfRange (float peakDb)
{
    return peakDb > -0.01f || peakDb < -40.0f;
}

juce::String LevelStateText (int state)
{
    switch (state)
    {
        case LEVEL_OK: return "OK";
        case LEVEL_LOW: return "LOW";
        case LEVEL_CLIP: return "CLIP";
        default: return {};
    }
}

juce::String FormatDb (float db)
{
    // The negated test also sends NaN to "0.00".
    if (! (db < -0.005f))
        return "0.00";
    return juce::String (juce::CharPointer_UTF8 ("\xe2\x88\x92")) + juce::String (std::abs (db), 2);
}

float LevelFraction (float db)
{
    // For example, -20 dB gives 60 / 80 = 0.75.
    return juce::jlimit (0.0f, 1.0f, (db + 80.0f) / 80.0f);
}
} // namespace ncu
