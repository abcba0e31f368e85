/*
 * Checks that the capture engine's audio callback neither allocates memory nor takes a lock, since
 * either can stall the audio thread. The first test runs a callback that does both, to show that
 * the guard counts them; without it, a guard that counted nothing would let the second test pass.
 * The second runs whole captures on an emulated device and expects both counts to be zero. Each
 * arms the guard before the device starts and disarms it after the run, then reads the counts.
 */
#include "support/AudioThreadGuard.h"
#include "support/CaptureAudioRig.h"
#include "support/WaitFor.h"

#include <gtest/gtest.h>

#include <optional>

namespace
{
/** A callback that does what an audio callback must not. */
struct CarelessCallback final : juce::AudioIODeviceCallback
{
    void audioDeviceIOCallbackWithContext (const float* const*, int, float* const*, int, int,
                                           const juce::AudioIODeviceCallbackContext&) override
    {
        const juce::ScopedLock hold (lock);
        // Kept past the call, so the allocation can't be optimised away.
        delete kept.exchange (new int (++blocks));
    }
    void audioDeviceAboutToStart (juce::AudioIODevice*) override {}
    void audioDeviceStopped() override {}

    ~CarelessCallback() override { delete kept.load(); }

    juce::CriticalSection lock;
    std::atomic<int*> kept { nullptr };
    // The test thread polls this while the audio thread raises it. The lock is taken and the new
    // int allocated before the increment, so a count of 10 means at least ten of each.
    std::atomic<int> blocks { 0 };
};
} // namespace

TEST (CaptureAudioThread, TheGuardSeesAllocationsAndLocksInACallback)
{
    if (! AudioThreadGuard::IsAvailable())
        GTEST_SKIP() << "a sanitizer owns operator new and the mutex calls";
    auto switches = std::make_shared<EmulatedUsbAudioSwitches>();
    switches->pacing = EmulatedAudioPacing::freeRun;
    EmulatedUsbAudioType type (switches);
    std::unique_ptr<juce::AudioIODevice> device (type.createDevice (EmulatedUsbAudioType::kDeviceName, {}));
    ASSERT_EQ (device->open ({}, 3, 48000.0, 256), juce::String());
    CarelessCallback callback;
    AudioThreadGuard::Arm();
    device->start (&callback);
    ASSERT_TRUE (WaitFor ([&] { return callback.blocks.load() >= 10; }));
    device->stop();
    AudioThreadGuard::Disarm();
    EXPECT_GE (AudioThreadGuard::Allocations(), 10);
    EXPECT_GE (AudioThreadGuard::Locks(), 10);
}

TEST (CaptureAudioThread, AWholeCaptureNeitherAllocatesNorLocksOnTheAudioThread)
{
    if (! AudioThreadGuard::IsAvailable())
        GTEST_SKIP() << "a sanitizer owns operator new and the mutex calls";
    for (const int block : { 64, 2048 })
    {
        SCOPED_TRACE (block);
        CaptureAudioRig rig;
        EMULATED_USB_AUDIO_PROFILE profile;
        profile.name = EmulatedUsbAudioType::kDeviceName;
        profile.bufferSizes = { block };
        profile.defaultBufferSize = block;
        rig.withStandardType = false;
        rig.extraTypes.push_back (std::make_unique<EmulatedUsbAudioType> (rig.switches, "ALSA", juce::Array { profile }));
        std::optional<NamCaptureEngine::CAPTURE_RESULT> result;
        AudioThreadGuard::Arm();
        ASSERT_TRUE (rig.Engine().StartCapture (nullptr, [&] (const NamCaptureEngine::CAPTURE_RESULT& r) { result = r; }));
        ASSERT_TRUE (DispatchUntil ([&] { return result.has_value(); }));
        AudioThreadGuard::Disarm();
        EXPECT_TRUE (result->ok) << result->error;
        // The quotient is the number of whole blocks in the sweep: 96000 samples in blocks of 64
        // would give 1500. Running more than that shows the callback lasted past them; zero counts
        // from a run cut short would prove little.
        EXPECT_GT (rig.switches->blocksRun.load(), rig.sweep.getNumSamples() / block);
        EXPECT_EQ (AudioThreadGuard::Allocations(), 0);
        EXPECT_EQ (AudioThreadGuard::Locks(), 0);
    }
}
