/*
 * Lists the audio device types, orders them for the search, picks the buffer size to open a device
 * with and turns a gain into decibels for the meters.
 */
#include "capture/engine/CaptureAudioDevices.h"

#include <cmath>

CaptureDeviceTypes SystemCaptureDeviceTypes()
{
    return [] (juce::OwnedArray<juce::AudioIODeviceType>& types)
    {
        // createAudioDeviceTypes hands the new types to the list, which owns them, so they outlive
        // this manager.
        juce::AudioDeviceManager manager;
        manager.createAudioDeviceTypes (types);
    };
}

juce::Array<juce::AudioIODeviceType*> CaptureSearchOrder (const juce::OwnedArray<juce::AudioIODeviceType>& types)
{
    juce::Array<juce::AudioIODeviceType*> order;
    for (auto* type : types)
        if (type->getTypeName() == "ASIO")
            order.add (type);
    for (auto* type : types)
        if (type->getTypeName() != "ASIO")
            order.add (type);
    return order;
}

int ChooseCaptureBufferSize (juce::AudioIODevice& device)
{
    return ChooseCaptureBufferSize (device.getDefaultBufferSize(), device.getAvailableBufferSizes());
}

int ChooseCaptureBufferSize (int defaultSize, const juce::Array<int>& availableSizes)
{
    const int size = defaultSize;
    int largest = 0;
    // With a default of 512 and 256, 1024 and 4096 on offer this gives 1024; a default of 4096
    // stays.
    for (auto available : availableSizes)
        if (available <= 2048 && available > largest)
            largest = available;
    return largest > size ? largest : size;
}

float CaptureGainToDb (float gain)
{
    // The negated test also catches a NaN, for which `gain <= 0` would be false.
    if (! (gain > 0.0f))
        return -120.0f;
    return juce::jmax (-120.0f, 20.0f * std::log10 (gain));
}
