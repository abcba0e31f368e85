#pragma once

#include <juce_audio_devices/juce_audio_devices.h>

#include <functional>

/** Where the capture engine and the audio file sender get their audio device types:
    the function fills the list once, on first need. */
using CaptureDeviceTypes = std::function<void (juce::OwnedArray<juce::AudioIODeviceType>& types)>;

/** The framework's own types, as a temporary device manager lists them. */
CaptureDeviceTypes SystemCaptureDeviceTypes();

/** The types in search order: those named exactly "ASIO" first, then the others. */
juce::Array<juce::AudioIODeviceType*> CaptureSearchOrder (const juce::OwnedArray<juce::AudioIODeviceType>& types);

/** The device's default buffer size, raised to the largest size it offers up to 2048
    samples when that is larger. */
int ChooseCaptureBufferSize (juce::AudioIODevice& device);
int ChooseCaptureBufferSize (int defaultSize, const juce::Array<int>& available);

/** A magnitude in dBFS, floored at -120 (0 or less gives -120). */
float CaptureGainToDb (float gain);

/** Both capture signals and the engine's runs count at this rate. */
constexpr int kCaptureRate = 48000;
