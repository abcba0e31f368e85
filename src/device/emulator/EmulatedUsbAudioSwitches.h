#pragma once

#include "device/emulator/SimulatedGear.h"

#include <juce_audio_basics/juce_audio_basics.h>
#include <juce_core/juce_core.h>

#include <atomic>
#include <cstdint>

/** How an emulated USB audio device hands out its blocks. */
enum class EmulatedAudioPacing
{
    /** One block per block period of real time; a block that comes more than a period
        late counts an xrun, like a real interface whose buffer ran dry. */
    realTime,
    /** Blocks as fast as the callback takes them: runs end in moments, no xruns. */
    freeRun,
    /** Only the blocks granted by `AllowBlocks`: tests hold a run at a known position. */
    stepped
};

/** The switches of the emulated USB audio devices of one `EmulatedUsbAudioType`: the
    pacing, the simulated gear and the faults a test injects. Shared by the type and
    every device it makes. Set the plain fields on the message thread before a device
    opens; the atomics may change while a device runs. */
struct EmulatedUsbAudioSwitches
{
    EmulatedAudioPacing pacing = EmulatedAudioPacing::realTime;
    SIMULATED_GEAR_SETTINGS gear;

    /** `open` fails with this text. */
    juce::String openError;
    /** The device opens at this rate whatever is asked; 0 keeps the asked rate. */
    double forcedRate = 0.0;
    /** `open` leaves the channels from index 6 on inactive (a device that opened fewer). */
    bool fewChannels = false;
    /** `start` does not start: the device is not playing afterwards. */
    bool notPlaying = false;
    /** The callback is given no input buffer at all. */
    bool noInputBuffer = false;
    /** `getXRunCount` answers -1 (a driver that doesn't count). */
    bool xrunsUnknown = false;
    /** The text of an injected device error. */
    juce::String errorText = "emulated device error";

    /** The return (input 7) carries silence instead of the gear's answer. */
    std::atomic<bool> silence { false };
    /** The return carries a full-scale sample at this run position; -1 none. */
    std::atomic<int64_t> clipAt { -1 };
    /** The xrun count rises by `xrunCount` once the run passes this position; -1 never. */
    std::atomic<int64_t> xrunAt { -1 };
    std::atomic<int> xrunCount { 1 };
    /** The device stops by itself (audioDeviceStopped) at this position; -1 never. */
    std::atomic<int64_t> stopAt { -1 };
    /** The device reports `errorText` and stops at this position; -1 never. */
    std::atomic<int64_t> errorAt { -1 };

    /** Stepped pacing: grants that many more blocks. Any thread. */
    void AllowBlocks (int64_t count)
    {
        budget.fetch_add (count);
        granted.signal();
    }

    /** When set (before a device opens), every device output is copied into it from the
        run's first sample on, channel by channel, as far as it reaches. */
    juce::AudioBuffer<float>* tap = nullptr;
    /** The buffer size the last device opened with. */
    std::atomic<int> openedBufferSize { 0 };

    /** Blocks handed to callbacks by every device of the type so far. */
    std::atomic<int64_t> blocksRun { 0 };
    /** Devices of the type open right now. */
    std::atomic<int> openDevices { 0 };

    std::atomic<int64_t> budget { 0 };
    juce::WaitableEvent granted;
};
