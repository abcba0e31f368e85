/*
 * Tests the helpers that turn a capture into a file and typed text into suggestions. The file part
 * builds a usable name from whatever the user called the capture and encodes the recording as WAV,
 * which is read back here with JUCE's own reader. The suggestion part filters and orders makers,
 * then strips the maker from full names to offer models. The calls take their input as arguments,
 * so the cases do not depend on one another.
 */
#include "capture/engine/CaptureNames.h"
#include "capture/tabs/CaptureFiles.h"

#include <juce_audio_formats/juce_audio_formats.h>

#include <gtest/gtest.h>

namespace
{
TEST (CaptureWavFileName, RemovesWhatFileSystemsRefuseAndKeepsTheExtension)
{
    struct CASE
    {
        juce::String name;
        // Counted from zero: when nothing usable is left of the name, row 2 becomes "Capture 3".
        int row;
        juce::String file;
    };
    // The whole file name may have 128 characters. The extension takes four, so 124 of the 130
    // remain.
    const juce::String long130 = juce::String::repeatedString ("a", 130);
    const CASE cases[] = {
        { "Clean: Fuzz / high", 0, "Clean Fuzz  high.wav" },
        { "\"#@,;:<>*^|?\\/", 2, "Capture 3.wav" }, // issue 93: not ".wav"
        { "  ", 0, "Capture 1.wav" },
        { "Amp.v2", 0, "Amp.v2.wav" },
        { long130, 0, juce::String::repeatedString ("a", 124) + ".wav" },
        { juce::String::repeatedString ("b", 124), 0, juce::String::repeatedString ("b", 124) + ".wav" },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        EXPECT_EQ (ncu::CaptureWavFileName (c.name, c.row), c.file);
        EXPECT_LE (ncu::CaptureWavFileName (c.name, c.row).length(), 128);
    }
}

TEST (EncodeCaptureWav, Gives48kHz24BitMonoWithinOneStep)
{
    juce::AudioBuffer<float> recording (1, 4800);
    for (int i = 0; i < recording.getNumSamples(); ++i)
        recording.setSample (0, i, 0.9f * std::sin ((float) i * 0.05f));
    const auto wav = ncu::EncodeCaptureWav (recording);
    ASSERT_GT (wav.getSize(), 44u);

    juce::WavAudioFormat format;
    // The stream reads the memory of wav without copying it, so wav has to outlive the reader. The
    // reader takes over the stream.
    std::unique_ptr<juce::AudioFormatReader> reader (
        format.createReaderFor (new juce::MemoryInputStream (wav, false), true));
    ASSERT_NE (reader, nullptr);
    EXPECT_EQ (reader->sampleRate, 48000.0);
    EXPECT_EQ (reader->bitsPerSample, 24u);
    EXPECT_EQ (reader->numChannels, 1u);
    EXPECT_FALSE (reader->usesFloatingPointData);
    ASSERT_EQ (reader->lengthInSamples, 4800);
    juce::AudioBuffer<float> back (1, 4800);
    ASSERT_TRUE (reader->read (&back, 0, 4800, 0, true, false));
    for (int i = 0; i < 4800; ++i)
        ASSERT_NEAR (back.getSample (0, i), recording.getSample (0, i), 1.0 / (1 << 23)) << i;

    // No samples give an empty block, not a file with only a header.
    EXPECT_EQ (ncu::EncodeCaptureWav (juce::AudioBuffer<float>()).getSize(), 0u);
}

TEST (CaptureSuggestions, MakersStartingFirstThenContaining)
{
    const juce::StringArray makers { "Ampeg", "Fender", "Fenix", "Offender", "Refen", "fen" };
    // "fen" itself is left out because it equals the typed text, and "Ampeg" does not contain it.
    EXPECT_EQ (ncu::MatchMakes (makers, "fen"), (juce::StringArray { "Fender", "Fenix", "Offender", "Refen" }));
    EXPECT_EQ (ncu::MatchMakes (makers, "  "), juce::StringArray());
    const auto builtIn = ncu::MatchMakes (GetGearMakes(), "fen");
    ASSERT_FALSE (builtIn.isEmpty());
    EXPECT_TRUE (builtIn[0].startsWithIgnoreCase ("fen"));
}

TEST (CaptureSuggestions, ModelsAreTheRestAfterTheMaker)
{
    struct CASE
    {
        const char* what;
        juce::String make, model;
        juce::StringArray names, expected;
    };
    // In the first case both spellings of the Reverb merge into one, "Fender Twin" leaves only
    // what was already typed, and the Marshall belongs to another maker. "Zorbotwin" fails because
    // the maker must be a word of its own. Without a make, the name has to begin with a known
    // maker, which "Nobody" is not.
    const CASE cases[] = {
        { "known maker", "Fender", "twin", { "Fender Twin Reverb", "fender twin reverb", "Fender Twin", "Marshall Twin X" },
          { "Twin Reverb" } },
        { "unknown maker by its text", "Zorbo", "tw", { "Zorbo Twangler", "Zorbotwin" }, { "Twangler" } },
        { "no make: any known maker", "", "plex", { "Marshall Plexi", "Nobody Plexi" }, { "Plexi" } },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        EXPECT_EQ (ncu::MatchModels (c.names, c.make, c.model), c.expected);
    }
}
} // namespace
