#pragma once

#include <juce_core/juce_core.h>

namespace ncu
{
// Level states of recorded peaks, one set for the whole capture tool; kept free of window
// code so the capture flows judge levels as the meters show them.
enum LEVEL_STATE
{
    LEVEL_NONE = 0,
    LEVEL_OK = 1,
    LEVEL_LOW = 2,
    LEVEL_CLIP = 3
};

/** A level test's peak: CLIP above -0.01 dBFS, LOW below -40, else OK. */
int LevelState (float peakDb);
/** A capture's peak: CLIP above -0.03 dBFS, else OK. */
int CaptureLevelState (float peakDb);
bool IsLevelOutOfRange (float peakDb);
juce::String LevelStateText (int state);
/** Two decimals of the magnitude, with U+2212 below -0.005; never a sign otherwise. */
juce::String FormatDb (float db);
/** The meter's fraction of a level: -80 dBFS empty, 0 full. */
float LevelFraction (float db);
} // namespace ncu
