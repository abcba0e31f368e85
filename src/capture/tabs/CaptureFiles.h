#pragma once

#include <juce_audio_basics/juce_audio_basics.h>
#include <juce_core/juce_core.h>

// What the Capture tab's WAV export and its make and model suggestions compute, apart from
// the tab. Any thread.
namespace ncu
{
/** A capture's name made into a file name ending in ".wav": the characters that file systems
    or shells refuse removed, at most 128 characters with the extension kept. A name made only
    of removed characters becomes "Capture " + (row + 1). */
juce::String CaptureWavFileName (const juce::String& name, int row);

/** The recording's first channel as a 48 kHz, 24-bit mono PCM WAV; empty when it cannot be
    encoded. */
juce::MemoryBlock EncodeCaptureWav (const juce::AudioBuffer<float>& recording);

/** Makers for the typed Make: those starting with it first, then those containing it, both
    ignoring case and in list order; the maker equal to it is left out. */
juce::StringArray MatchMakes (const juce::StringArray& makers, const juce::String& typed);

/** Models for the typed Make and Model out of TONE3000 gear names: the rest of each name after
    its maker, kept when it contains the typed Model but isn't it, each once (ignoring case). */
juce::StringArray MatchModels (const juce::StringArray& gearNames, const juce::String& make,
                               const juce::String& model);
} // namespace ncu
