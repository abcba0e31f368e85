#pragma once

#include <juce_audio_formats/juce_audio_formats.h>

/** Whether a reader's header lets the framework read samples from it: 1 to `maxChannels`
    channels and 8, 16, 24 or 32 bits a sample (64 for floating point). Other sample sizes
    make the framework assert once a frame, and a frame of thousands of channels outgrows
    its read buffer so that a read never advances. Checked before any read. Any thread. */
bool HasReadableAudioHeader (const juce::AudioFormatReader& reader, int maxChannels);
