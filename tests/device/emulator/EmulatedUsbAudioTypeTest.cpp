/*
 * Drives the emulated audio device through JUCE's device interface with a callback that records
 * what it was given, and runs the simulated gear sample by sample. Device tests follow create,
 * open, start, stop; the switches object shared with the device type sets its pacing and counts
 * blocks and open devices.
 */
#include "device/emulator/EmulatedUsbAudioType.h"
#include "support/WaitFor.h"

#include <gtest/gtest.h>

namespace
{
struct CountingCallback final : juce::AudioIODeviceCallback
{
    void audioDeviceIOCallbackWithContext (const float* const*, int numInputs, float* const*, int numOutputs, int n,
                                           const juce::AudioIODeviceCallbackContext&) override
    {
        inputs = numInputs;
        outputs = numOutputs;
        size = n;
        // fetch_add returns the old count, so just the first block sleeps. The count rises after
        // the sizes are stored and before the sleep.
        if (blocks.fetch_add (1) == 0 && stallFirstMs > 0)
            juce::Thread::sleep (stallFirstMs);
    }
    void audioDeviceAboutToStart (juce::AudioIODevice*) override { ++starts; }
    void audioDeviceStopped() override { ++stops; }

    // Atomic because the test reads them while the device may be calling back. The -1 start values
    // tell "not called yet" from a call with no channels.
    std::atomic<int> blocks { 0 }, inputs { -1 }, outputs { -1 }, size { 0 }, starts { 0 }, stops { 0 };
    int stallFirstMs = 0;
};
} // namespace

TEST (EmulatedUsbAudioType, ListsTheInterfaceAndItsSlowTwin)
{
    EmulatedUsbAudioType type;
    EXPECT_EQ (type.getTypeName(), "Emulated USB Audio");
    EXPECT_EQ (type.getDeviceNames(), (juce::StringArray { "Vortane III USB Audio", "Vortane III USB Audio (44.1 kHz)" }));
    EXPECT_EQ (type.getDeviceNames (true), type.getDeviceNames());
    EXPECT_EQ (type.createDevice ("Another", {}), nullptr);
    for (const auto& [name, rate] : { std::pair { EmulatedUsbAudioType::kDeviceName, 48000.0 },
                                      std::pair { EmulatedUsbAudioType::kTwinName, 44100.0 } })
    {
        std::unique_ptr<juce::AudioIODevice> device (type.createDevice (name, name));
        ASSERT_NE (device, nullptr);
        EXPECT_EQ (device->getOutputChannelNames().size(), 8);
        EXPECT_EQ (device->getInputChannelNames().size(), 8);
        EXPECT_EQ (device->getAvailableSampleRates(), juce::Array<double> { rate });
        EXPECT_EQ (device->getDefaultBufferSize(), 512);
        EXPECT_EQ (device->getAvailableBufferSizes(), (juce::Array<int> { 64, 128, 256, 512, 1024, 2048, 4096 }));
        // Arguments are inputs, outputs, rate and block size; an empty string means success. The
        // twin is asked for 48000 too, yet must report its own 44100.
        EXPECT_EQ (device->open (1 << 6, 0xc3, 48000.0, 2048), juce::String());
        EXPECT_EQ (device->getCurrentSampleRate(), rate);
        EXPECT_EQ (device->getCurrentBufferSizeSamples(), 2048);
        EXPECT_EQ (device->getActiveOutputChannels(), juce::BigInteger (0xc3));
        EXPECT_EQ (device->getActiveInputChannels(), juce::BigInteger (1 << 6));
    }
}

TEST (EmulatedUsbAudioType, SteppedDevicesRunExactlyTheGrantedBlocks)
{
    EmulatedUsbAudioType type;
    auto& switches = type.GetSwitches();
    switches.pacing = EmulatedAudioPacing::stepped;
    std::unique_ptr<juce::AudioIODevice> device (type.createDevice (EmulatedUsbAudioType::kDeviceName, {}));
    ASSERT_EQ (device->open (1 << 6, 0xc3, 48000.0, 128), juce::String());
    CountingCallback callback;
    device->start (&callback);
    EXPECT_TRUE (device->isPlaying());
    EXPECT_EQ (callback.starts.load(), 1);
    switches.AllowBlocks (3);
    ASSERT_TRUE (WaitFor ([&] { return switches.blocksRun.load() == 3; }));
    EXPECT_EQ (callback.blocks.load(), 3);
    // The masks decide the channel counts: 1 << 6 has one bit set, and 0xc3 has bits 0, 1, 6 and
    // 7, so four outputs.
    EXPECT_EQ (callback.inputs.load(), 1);
    EXPECT_EQ (callback.outputs.load(), 4);
    EXPECT_EQ (callback.size.load(), 128);
    device->stop();
    EXPECT_EQ (callback.stops.load(), 1);
    // Checked again after stop: a stepped device must not run a block beyond the three granted.
    EXPECT_EQ (callback.blocks.load(), 3);
    EXPECT_FALSE (device->isPlaying());
    device->close();
    EXPECT_EQ (switches.openDevices.load(), 0);
}

TEST (EmulatedUsbAudioType, ARealTimeBlockThatComesLateCountsAnXrun)
{
    EmulatedUsbAudioType type;
    std::unique_ptr<juce::AudioIODevice> device (type.createDevice (EmulatedUsbAudioType::kDeviceName, {}));
    ASSERT_EQ (device->open ({}, 0xc0, 48000.0, 64), juce::String());
    EXPECT_EQ (device->getXRunCount(), 0);
    CountingCallback callback;
    // Far longer than two periods of 64 samples (1.3 ms): the next block is late.
    callback.stallFirstMs = 50;
    device->start (&callback);
    // The stall is in block one, so lateness can show from block two; waiting for three makes sure
    // that a late block has been run.
    ASSERT_TRUE (WaitFor ([&] { return callback.blocks.load() >= 3; }));
    device->stop();
    EXPECT_GE (device->getXRunCount(), 1);
    type.GetSwitches().xrunsUnknown = true;
    EXPECT_EQ (device->getXRunCount(), -1);
}

TEST (SimulatedGear, DelaysSaturatesAndRepeatsItsNoise)
{
    SIMULATED_GEAR_SETTINGS settings;
    settings.delaySamples = 10;
    SimulatedGear a (settings), b (settings);
    auto other = settings;
    other.seed += 1;
    SimulatedGear c (other);
    bool noiseDiffers = false;
    for (int i = 0; i < 2000; ++i)
    {
        const float x = i < 1000 ? 4.0f : 0.0f; // far into the tanh's flat part
        const float y = a.Process (x);
        EXPECT_EQ (y, b.Process (x)) << i;
        // The |= has no short circuit, so c takes a sample in each pass and stays in step with a
        // and b.
        noiseDiffers |= y != c.Process (x);
        if (i < settings.delaySamples)
        {
            ASSERT_EQ (y, 0.0f) << i;
        }
        // A tanh stays within -1 to 1, so the output can exceed the gain by no more than the
        // noise.
        EXPECT_LE (std::abs (y), settings.gain + settings.noise) << i;
        if (i == 999)
        {
            // Sample 999 still has the 4.0 input behind it, as the delay is 10 samples.
            EXPECT_NEAR (y, settings.gain * std::tanh (settings.drive * 4.0f), 2.0f * settings.noise);
        }
    }
    EXPECT_TRUE (noiseDiffers);
}
