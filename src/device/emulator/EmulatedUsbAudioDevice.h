#pragma once

#include "device/emulator/EmulatedUsbAudioSwitches.h"
#include "device/emulator/SimulatedGear.h"

#include <juce_audio_devices/juce_audio_devices.h>

#include <memory>

/** What one emulated USB audio device offers. */
struct EMULATED_USB_AUDIO_PROFILE
{
    juce::String name;
    int outputs = 8;
    int inputs = 8;
    double rate = 48000.0;
    juce::Array<int> bufferSizes { 64, 128, 256, 512, 1024, 2048, 4096 };
    int defaultBufferSize = 512;
};

/** An emulated USB audio interface with an amplifier on its cable: output 7 comes back
    on input 7 through `SimulatedGear`, one block later (the loop latency is the gear's
    delay plus one buffer). It runs its callback on a thread of its own, paced as the
    switches say, and injects their faults. Made by `EmulatedUsbAudioType`; opened,
    started and closed on one thread. */
class EmulatedUsbAudioDevice final : public juce::AudioIODevice, private juce::Thread
{
public:
    EmulatedUsbAudioDevice (const juce::String& typeName, const EMULATED_USB_AUDIO_PROFILE& profile,
                            std::shared_ptr<EmulatedUsbAudioSwitches> switches);
    ~EmulatedUsbAudioDevice() override;

    /** True on an emulated device's thread while it is inside the audio callback; the
        tests' allocation and lock guard counts only there. */
    static bool IsInAudioCallback() noexcept;

    juce::StringArray getOutputChannelNames() override;
    juce::StringArray getInputChannelNames() override;
    juce::Array<double> getAvailableSampleRates() override;
    juce::Array<int> getAvailableBufferSizes() override;
    int getDefaultBufferSize() override;
    juce::String open (const juce::BigInteger& inputChannels, const juce::BigInteger& outputChannels,
                       double sampleRate, int bufferSizeSamples) override;
    void close() override;
    bool isOpen() override;
    void start (juce::AudioIODeviceCallback* callback) override;
    void stop() override;
    bool isPlaying() override;
    juce::String getLastError() override;
    int getCurrentBufferSizeSamples() override;
    double getCurrentSampleRate() override;
    int getCurrentBitDepth() override;
    juce::BigInteger getActiveOutputChannels() const override;
    juce::BigInteger getActiveInputChannels() const override;
    int getOutputLatencyInSamples() override;
    int getInputLatencyInSamples() override;
    int getXRunCount() const noexcept override;

private:
    void run() override;
    bool WaitForNextBlock (double& due);
    bool RunBlock();

    static constexpr int kLoopChannel = 6;

    const EMULATED_USB_AUDIO_PROFILE m_profile;
    const std::shared_ptr<EmulatedUsbAudioSwitches> m_switches;
    bool m_open = false;
    juce::String m_lastError;
    juce::BigInteger m_activeInputs, m_activeOutputs;
    double m_rate = 0.0;
    int m_bufferSize = 0;

    juce::AudioBuffer<float> m_inputs, m_outputs;
    juce::Array<const float*> m_inputPointers;
    juce::Array<float*> m_outputPointers;
    std::vector<float> m_returned;
    std::unique_ptr<SimulatedGear> m_gear;

    std::atomic<juce::AudioIODeviceCallback*> m_callback { nullptr };
    std::atomic<bool> m_playing { false };
    std::atomic<int> m_xruns { 0 };
    int64_t m_position = 0;
    bool m_xrunInjected = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (EmulatedUsbAudioDevice)
};
