#pragma once

#include <juce_core/juce_core.h>

/** What the tuner shows from the device's readings, as plain values: the note name for a
    note number and accidentals style, the whole cents the scale and arrows follow, and the
    label texts. Pure functions; any thread. */
namespace TunerReadings
{
/** The device's note number reduced modulo 12 with the sign of the dividend (0 = A);
    a reading that is not finite gives -1, which names no note. */
int NoteIndexOf (float reading);
/** accidentals 0..2 with the device's accidentals parameter, below 0 without it (the
    plain names); empty for a note outside 0..11 or an unknown style. */
juce::String NoteName (int noteIndex, int accidentals);
/** The cents truncated toward zero and kept within -1000..1000, so that a wild reading
    converts safely; 0 for one that is not finite. */
int WholeCents (float cents);
/** Whole cents as the indicator stands: within -50..50. */
int IndicatorCents (float cents);

struct ARROWS
{
    bool flat = false, sharp = false;
};
/** Both within +-2 whole cents, else the flat one below and the sharp one above. */
ARROWS ArrowsFor (float cents);

/** What the frequency and string labels read while no string sounds, as a tuner shows it. */
inline constexpr const char* kNoReading = "--";
/** "%0.1f Hz"; kNoReading for no signal (0 Hz or less, or not finite). */
juce::String FrequencyText (double hz);
juce::String CentsText (float cents);
/** "%d String" of the 0-based index plus one; kNoReading without a signal. */
juce::String StringText (int stringIndex, bool signal = true);
/** The reading truncated to an integer, clamped first; 0 for one that is not finite. */
int ClampedInt (float reading);
} // namespace TunerReadings
