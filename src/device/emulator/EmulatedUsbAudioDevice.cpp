/*
 * Runs an audio interface in software: open fixes the channels, rate and buffers, start launches
 * the thread, and that thread alternates between WaitForNextBlock and RunBlock until one returns
 * false. RunBlock hands the callback its inputs, then sends output index 6 through the gear into
 * m_returned, which feeds the next block's input. Whoever exchanges m_callback for null, stop or
 * the device thread, tells the callback that the device stopped. The shared switches are read
 * along the way to pace the run and inject faults.
 */
#include "device/emulator/EmulatedUsbAudioDevice.h"

#include "device/emulator/EmulatedAnalogInput.h"

#include <algorithm>
#include <cmath>

namespace
{
// One flag per thread, so code on another thread never reads true because a device is inside its
// callback.
thread_local bool t_inAudioCallback = false;

juce::StringArray ChannelNames (const juce::String& prefix, int count)
{
    juce::StringArray names;
    // Names count from 1 while channels count from 0: index 6 is called "USB Input 7".
    for (int i = 1; i <= count; ++i)
        names.add (prefix + " " + juce::String (i));
    return names;
}
} // namespace

EmulatedUsbAudioDevice::EmulatedUsbAudioDevice (const juce::String& typeName, const EMULATED_USB_AUDIO_PROFILE& profile,
                                                std::shared_ptr<EmulatedUsbAudioSwitches> switches)
    : juce::AudioIODevice (profile.name, typeName),
      juce::Thread ("Emulated USB audio"),
      m_profile (profile),
      m_switches (std::move (switches))
{
}

EmulatedUsbAudioDevice::~EmulatedUsbAudioDevice()
{
    // Has to happen here: the thread still uses this class's members, which are gone before the
    // juce::Thread base is destroyed.
    close();
}

bool EmulatedUsbAudioDevice::IsInAudioCallback() noexcept
{
    return t_inAudioCallback;
}

juce::StringArray EmulatedUsbAudioDevice::getOutputChannelNames()
{
    return ChannelNames ("USB Output", m_profile.outputs);
}

juce::StringArray EmulatedUsbAudioDevice::getInputChannelNames()
{
    return ChannelNames ("USB Input", m_profile.inputs);
}

juce::Array<double> EmulatedUsbAudioDevice::getAvailableSampleRates()
{
    return { m_profile.rate };
}

juce::Array<int> EmulatedUsbAudioDevice::getAvailableBufferSizes()
{
    return m_profile.bufferSizes;
}

int EmulatedUsbAudioDevice::getDefaultBufferSize()
{
    return m_profile.defaultBufferSize;
}

juce::String EmulatedUsbAudioDevice::open (const juce::BigInteger& inputChannels,
                                           const juce::BigInteger& outputChannels, double sampleRate,
                                           int bufferSizeSamples)
{
    // Ends a running thread before the buffers below are resized under it. A device that then
    // fails with openError is left closed.
    close();
    if (m_switches->openError.isNotEmpty())
        return m_lastError = m_switches->openError;

    // Like a driver, it opens what it has: the asked channels within its own, at the one
    // rate it runs at, with the nearest offered buffer size.
    const int usable = m_switches->fewChannels ? kLoopChannel : std::numeric_limits<int>::max();
    m_activeInputs = inputChannels;
    // Clears the bits from the first channel that isn't usable: with 8 inputs and fewChannels set,
    // min (8, 6) is 6, so just indices 0 to 5 can stay active.
    m_activeInputs.setRange (std::min (m_profile.inputs, usable), 4096, false);
    m_activeOutputs = outputChannels;
    m_activeOutputs.setRange (std::min (m_profile.outputs, usable), 4096, false);
    m_rate = m_switches->forcedRate > 0.0 ? m_switches->forcedRate : m_profile.rate;
    juce::ignoreUnused (sampleRate);
    // A size that isn't in the list becomes the profile's default: 300 gives 512 with the standard
    // values.
    m_bufferSize = m_profile.bufferSizes.contains (bufferSizeSamples) ? bufferSizeSamples : m_profile.defaultBufferSize;

    m_inputs.setSize (std::max (1, m_profile.inputs), m_bufferSize);
    m_outputs.setSize (std::max (1, m_profile.outputs), m_bufferSize);
    m_inputs.clear();
    m_outputs.clear();
    m_inputPointers.clearQuick();
    m_outputPointers.clearQuick();
    // The callback sees the active channels packed together: with inputs 0 and 6 active, its
    // channel 1 is buffer channel 6. The pointers hold until the next open resizes the buffers.
    for (int c = 0; c < m_profile.inputs; ++c)
        if (m_activeInputs[c])
            m_inputPointers.add (m_inputs.getReadPointer (c));
    for (int c = 0; c < m_profile.outputs; ++c)
        if (m_activeOutputs[c])
            m_outputPointers.add (m_outputs.getWritePointer (c));
    m_returned.assign ((size_t) m_bufferSize, 0.0f);
    m_gear = std::make_unique<SimulatedGear> (m_switches->gear);

    m_open = true;
    m_lastError.clear();
    m_switches->openedBufferSize = m_bufferSize;
    m_switches->openDevices.fetch_add (1);
    return {};
}

void EmulatedUsbAudioDevice::close()
{
    stop();
    // Also reached from open and the destructor, so m_open makes the count fall once for each
    // successful open.
    if (m_open)
    {
        m_open = false;
        m_switches->openDevices.fetch_sub (1);
    }
}

bool EmulatedUsbAudioDevice::isOpen()
{
    return m_open;
}

void EmulatedUsbAudioDevice::start (juce::AudioIODeviceCallback* callback)
{
    if (! m_open || callback == nullptr || isThreadRunning() || m_switches->notPlaying)
        return;
    // Comes before startThread, so the callback has prepared itself before its first block.
    callback->audioDeviceAboutToStart (this);
    // Positions in the switches count from here, so each start begins a new run at sample 0.
    m_position = 0;
    m_xrunInjected = false;
    std::fill (m_returned.begin(), m_returned.end(), 0.0f);
    // A new gear starts with an empty delay, a cleared filter and the seed's first noise value, so
    // runs with equal settings repeat.
    m_gear = std::make_unique<SimulatedGear> (m_switches->gear);
    // Set before the thread starts, because RunBlock ends the run when it finds no callback.
    m_callback = callback;
    m_playing = true;
    startThread();
}

void EmulatedUsbAudioDevice::stop()
{
    signalThreadShouldExit();
    // Wakes a stepped wait, so the thread sees the exit flag set above without sitting out its
    // timeout.
    m_switches->granted.signal();
    // Waits without a time limit: no block may still be running when the callback hears that the
    // device stopped.
    stopThread (-1);
    m_playing = false;
    // Null when the run has already ended itself at stopAt, which keeps audioDeviceStopped to one
    // call per run.
    if (auto* callback = m_callback.exchange (nullptr))
        callback->audioDeviceStopped();
}

bool EmulatedUsbAudioDevice::isPlaying()
{
    return m_playing;
}

juce::String EmulatedUsbAudioDevice::getLastError()
{
    return m_lastError;
}

int EmulatedUsbAudioDevice::getCurrentBufferSizeSamples()
{
    return m_bufferSize;
}

double EmulatedUsbAudioDevice::getCurrentSampleRate()
{
    return m_rate;
}

int EmulatedUsbAudioDevice::getCurrentBitDepth()
{
    return 32;
}

juce::BigInteger EmulatedUsbAudioDevice::getActiveOutputChannels() const
{
    return m_activeOutputs;
}

juce::BigInteger EmulatedUsbAudioDevice::getActiveInputChannels() const
{
    return m_activeInputs;
}

int EmulatedUsbAudioDevice::getOutputLatencyInSamples()
{
    // The loop's one buffer of delay is reported wholly on the output side and the input side
    // reports 0. The gear's own delay comes on top and isn't reported.
    return m_bufferSize;
}

int EmulatedUsbAudioDevice::getInputLatencyInSamples()
{
    return 0;
}

int EmulatedUsbAudioDevice::getXRunCount() const noexcept
{
    // Neither open nor start resets the count, so the xruns of one run are the difference between
    // two readings.
    return m_switches->xrunsUnknown ? -1 : m_xruns.load();
}

void EmulatedUsbAudioDevice::run()
{
    double due = juce::Time::getMillisecondCounterHiRes();
    while (WaitForNextBlock (due))
        if (! RunBlock())
            break;
}

bool EmulatedUsbAudioDevice::WaitForNextBlock (double& due)
{
    switch (m_switches->pacing)
    {
        case EmulatedAudioPacing::freeRun:
            return ! threadShouldExit();
        case EmulatedAudioPacing::stepped:
            while (! threadShouldExit())
            {
                auto budget = m_switches->budget.load();
                // Takes one grant. The exchange can fail when another device took a grant first,
                // or for no reason at all; the loop then tries again without waiting.
                if (budget > 0 && m_switches->budget.compare_exchange_weak (budget, budget - 1))
                    return true;
                if (budget <= 0)
                    m_switches->granted.wait (50);
            }
            return false;
        case EmulatedAudioPacing::realTime:
            break;
    }
    // In milliseconds: 512 samples at 48000 Hz give about 10.67.
    const double period = 1000.0 * m_bufferSize / m_rate;
    // Advances from the last due time, not from now, so late wake-ups don't add up to drift.
    due += period;
    const double now = juce::Time::getMillisecondCounterHiRes();
    if (now > due + period)
    {
        // The callback or the machine was too slow: the interface's buffer ran dry.
        m_xruns.fetch_add (1);
        // Starts the schedule afresh; otherwise one long stall would count an xrun for each block
        // it held up.
        due = now;
    }
    else if (due > now)
    {
        // The cast drops the fraction, 10.67 ms becoming 10, but due keeps the exact time and the
        // next wait makes up for it.
        wait ((int) (due - now));
    }
    return ! threadShouldExit();
}

bool EmulatedUsbAudioDevice::RunBlock()
{
    auto* callback = m_callback.load();
    if (callback == nullptr)
        return false;
    const int n = m_bufferSize;
    const int64_t start = m_position;
    const int64_t end = start + n;
    auto& sw = *m_switches;

    // Tested at block starts only: with stopAt 1000 and blocks of 512, the blocks at 0 and 512 run
    // and the device stops at 1024.
    if (const auto at = sw.stopAt.load(); at >= 0 && start >= at)
    {
        m_playing = false;
        if (m_callback.exchange (nullptr) != nullptr)
            callback->audioDeviceStopped();
        return false;
    }
    if (const auto at = sw.errorAt.load(); at >= 0 && start >= at)
    {
        // Cleared before the call, so the next block doesn't report the same error again.
        sw.errorAt = -1;
        callback->audioDeviceError (sw.errorText);
    }
    // True from the block that holds the position: with blocks of 512, xrunAt 512 counts in the
    // second block, as 512 > 512 fails in the first. xrunAt stays set, so m_xrunInjected limits it
    // to once a run.
    if (const auto at = sw.xrunAt.load(); at >= 0 && ! m_xrunInjected && end > at)
    {
        m_xrunInjected = true;
        m_xruns.fetch_add (sw.xrunCount.load());
    }

    // Zeroed by hand: the callback writes through raw pointers, so the buffers' own
    // "cleared" flags can't be trusted.
    for (int c = 0; c < m_inputs.getNumChannels(); ++c)
        juce::FloatVectorOperations::clear (m_inputs.getWritePointer (c), n);
    if (m_profile.inputs > kLoopChannel && ! sw.silence.load())
        std::copy (m_returned.begin(), m_returned.end(), m_inputs.getWritePointer (kLoopChannel));
    // Written after the return, so it shows even while silence is on. Position 1000 in the block
    // starting at 512 is sample 488.
    if (const auto at = sw.clipAt.load(); at >= start && at < end && m_profile.inputs > kLoopChannel)
        m_inputs.setSample (kLoopChannel, (int) (at - start), 1.0f);
    for (int c = 0; c < m_outputs.getNumChannels(); ++c)
        juce::FloatVectorOperations::clear (m_outputs.getWritePointer (c), n);

    const bool noInput = sw.noInputBuffer;
    t_inAudioCallback = true;
    callback->audioDeviceIOCallbackWithContext (noInput ? nullptr : m_inputPointers.getRawDataPointer(),
                                                noInput ? 0 : m_inputPointers.size(),
                                                m_outputPointers.getRawDataPointer(), m_outputPointers.size(), n,
                                                {});
    t_inAudioCallback = false;

    if (auto* tap = sw.tap; tap != nullptr && start < tap->getNumSamples())
    {
        // The tap may end inside a block: with 700 samples and blocks of 512, the second block
        // copies 188.
        const int count = (int) std::min<int64_t> (n, tap->getNumSamples() - start);
        for (int c = 0; c < std::min (tap->getNumChannels(), m_profile.outputs); ++c)
            juce::FloatVectorOperations::copy (tap->getWritePointer (c, (int) start), m_outputs.getReadPointer (c), count);
    }

    // What goes out on output 7 comes back on input 7 in the next block.
    const float* sent = m_profile.outputs > kLoopChannel && m_activeOutputs[kLoopChannel]
                            ? m_outputs.getReadPointer (kLoopChannel)
                            : nullptr;
    float peak = 0.0f;
    // The gear is fed zeros when output 7 isn't active, so its delay, filter and noise still move
    // on with the run.
    for (int i = 0; i < n; ++i)
    {
        m_returned[(size_t) i] = m_gear->Process (sent != nullptr ? sent[i] : 0.0f);
        peak = std::max (peak, std::abs (m_returned[(size_t) i]));
    }
    // The unit's IN 2 meter sees the gear's return as it arrives.
    if (! sw.silence.load())
        EmulatedAnalogInput::Publish (peak);

    m_position = end;
    sw.blocksRun.fetch_add (1);
    return true;
}
