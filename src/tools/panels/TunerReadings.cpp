/*
 * Turns raw tuner readings into note names, whole cents, arrow states and label texts, with the
 * conversions to integers passing through ClampedInt so that wild values stay defined.
 */
#include "tools/panels/TunerReadings.h"

#include <cmath>

namespace
{
// Rows 0 to 2 answer to the accidentals value, row 3 to its absence. The first three pad natural
// notes with a space to two characters.
const char* const kNames[4][12] = {
    { "A ", "Bb", "B ", "C ", "C#", "D ", "Eb", "E ", "F ", "F#", "G ", "Ab" },
    { "A ", "Bb", "B ", "C ", "Db", "D ", "Eb", "E ", "F ", "Gb", "G ", "Ab" },
    { "A ", "A#", "B ", "C ", "C#", "D ", "D#", "E ", "F ", "F#", "G ", "G#" },
    { "A", "Bb", "B", "C", "Db", "D", "Eb", "E", "F", "Gb", "G", "Ab" },
};
// Readings far outside what a tuner reports are cut here before the integer conversion,
// which is undefined for NaN or values beyond the integer's range.
constexpr float kReadingLimit = 1.0e6f;
} // namespace

namespace TunerReadings
{
int ClampedInt (float reading)
{
    if (! std::isfinite (reading))
        return 0;
    return (int) std::trunc (juce::jlimit (-kReadingLimit, kReadingLimit, reading));
}

int NoteIndexOf (float reading)
{
    if (! std::isfinite (reading))
        return -1;
    // 14 gives 2, a B. The remainder keeps the sign, so -3 stays -3 and NoteName returns an empty
    // text.
    return ClampedInt (reading) % 12;
}

juce::String NoteName (int noteIndex, int accidentals)
{
    if (noteIndex < 0 || noteIndex > 11)
        return {};
    if (accidentals < 0)
        return kNames[3][noteIndex];
    if (accidentals > 2)
        return {};
    return kNames[accidentals][noteIndex];
}

int WholeCents (float cents) { return juce::jlimit (-1000, 1000, ClampedInt (cents)); }

int IndicatorCents (float cents) { return juce::jlimit (-50, 50, WholeCents (cents)); }

ARROWS ArrowsFor (float cents)
{
    // Truncation widens the in-tune range: 2.9 becomes 2 and lights both arrows, 3.0 only the
    // sharp one, -3.0 only the flat one.
    const int c = WholeCents (cents);
    ARROWS a;
    a.flat = c <= 2;
    a.sharp = c >= -2;
    return a;
}

juce::String FrequencyText (double hz)
{
    return std::isfinite (hz) && hz > 0.0 ? juce::String::formatted ("%0.1f Hz", hz) : juce::String (kNoReading);
}

juce::String CentsText (float cents) { return juce::String::formatted ("%0.1f C", (double) cents); }

juce::String StringText (int stringIndex, bool signal)
{
    return signal ? juce::String::formatted ("%d String", stringIndex + 1) : juce::String (kNoReading);
}
} // namespace TunerReadings
