/*
 * Checks the conversions that turn raw tuner readings into a note index, a note name, two arrows,
 * a bounded indicator position and label texts. The tests call them directly, without a device or
 * component. Where inputs sit in a table, the failing input is streamed into the message.
 */
#include "tools/panels/TunerReadings.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

TEST (TunerReadings, NoteNumbersReduceWithTheSignOfTheReading)
{
    // The fraction is cut off before the reduction by 12, so 13.9 becomes 13 and then 1. The
    // remainder keeps the sign: -13 gives -1, not 11. The last row holds if both readings are
    // clamped to 1000000 first.
    const struct { float reading; int index; } cases[] = {
        { 0.0f, 0 }, { 13.0f, 1 }, { 13.9f, 1 }, { 11.0f, 11 }, { -1.0f, -1 }, { -12.0f, 0 }, { -13.0f, -1 },
        { std::numeric_limits<float>::quiet_NaN(), -1 }, { 1.0e10f, TunerReadings::NoteIndexOf (1.0e6f) },
    };
    for (const auto& c : cases)
        EXPECT_EQ (TunerReadings::NoteIndexOf (c.reading), c.index) << c.reading;
}

TEST (TunerReadings, NoteNamesFollowTheAccidentalsStyle)
{
    // Index 0 is A. Style 0 mixes flats and sharps (Bb, but C#), 1 gives flats and 2 sharps. Style
    // -1 gives flats without the padding blank. An unknown style or a note outside 0 to 11 gives
    // empty text.
    const struct { int note, accidentals; const char* name; } cases[] = {
        { 1, 0, "Bb" }, { 1, 1, "Bb" }, { 1, 2, "A#" }, { 1, -1, "Bb" }, { 0, 0, "A " }, { 0, -1, "A" },
        { 4, 0, "C#" }, { 4, 1, "Db" }, { 9, 1, "Gb" }, { 11, 2, "G#" }, { 11, -1, "Ab" },
        { 1, 3, "" }, { -1, 0, "" }, { 12, -1, "" },
    };
    for (const auto& c : cases)
        EXPECT_EQ (TunerReadings::NoteName (c.note, c.accidentals), juce::String (c.name)) << c.note << " " << c.accidentals;
}

TEST (TunerReadings, ArrowsLightFromThreeWholeCents)
{
    const struct { float cents; bool flat, sharp; } cases[] = {
        { -2.9f, true, true }, { 2.9f, true, true }, { 0.0f, true, true }, { -3.0f, true, false },
        { 3.0f, false, true }, { -75.0f, true, false }, { 75.0f, false, true },
    };
    for (const auto& c : cases)
    {
        const auto a = TunerReadings::ArrowsFor (c.cents);
        EXPECT_EQ (a.flat, c.flat) << c.cents;
        EXPECT_EQ (a.sharp, c.sharp) << c.cents;
    }
}

TEST (TunerReadings, WildReadingsConvertSafely)
{
    EXPECT_EQ (TunerReadings::IndicatorCents (75.0f), 50);
    EXPECT_EQ (TunerReadings::IndicatorCents (-4.8f), -4);
    EXPECT_EQ (TunerReadings::IndicatorCents (1.0e10f), 50);
    // Infinity gives the centre, not the limit of 50, so it must be caught before the clamp.
    EXPECT_EQ (TunerReadings::IndicatorCents (std::numeric_limits<float>::infinity()), 0);
    EXPECT_EQ (TunerReadings::ClampedInt (std::numeric_limits<float>::quiet_NaN()), 0);
    EXPECT_EQ (TunerReadings::ClampedInt (-1.0e10f), -1000000);
}

TEST (TunerReadings, LabelTexts)
{
    EXPECT_EQ (TunerReadings::FrequencyText (440.04), "440.0 Hz");
    EXPECT_EQ (TunerReadings::CentsText (-4.8f), "-4.8 C");
    EXPECT_EQ (TunerReadings::StringText (0), "1 String");
    // No string sounds: no frequency and no string, as a tuner reads without input.
    EXPECT_EQ (TunerReadings::FrequencyText (0.0), "--");
    EXPECT_EQ (TunerReadings::FrequencyText (-3.0), "--");
    EXPECT_EQ (TunerReadings::FrequencyText (std::numeric_limits<double>::quiet_NaN()), "--");
    // 0.05 is positive, so it is rounded and shown.
    EXPECT_EQ (TunerReadings::FrequencyText (0.05), "0.1 Hz");
    EXPECT_EQ (TunerReadings::StringText (0, false), "--");
}
