/*
 * Plays a test signal, a sweep or a recording through an audio device, one run at a time, and for
 * a capture records the gear's return. Each start method stores its callbacks and calls BeginRun,
 * which resets the shared run state, opens the device and starts a timer. The audio callback moves
 * samples and publishes position, peaks and clip through atomics, while the timer reads them and
 * reports progress. Whoever ends the run first sets the end state through MarkEnded; FinishRun
 * then closes the device, returns to idle and delivers the result.
 */
#include "capture/engine/NamCaptureAudioEngine.h"
#include "capture/engine/NamCaptureSettingsPanel.h"
#include "content/AudioHeaderCheck.h"

#include <juce_audio_formats/juce_audio_formats.h>

#include <algorithm>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace
{
// The tails are samples a run goes on for after its source has ended, 0.25 s for a test and 0.5 s
// for a capture, so that a late return still counts.
constexpr int64_t kTestTail = 12000;
constexpr int64_t kCaptureTail = 24000;
// Ten minutes at 48 kHz, about 115 MB once loaded as floats; the limit also keeps the length well
// inside an int.
constexpr int64_t kMaxWavSamples = 28800000;
constexpr double kDefaultSweepSeconds = 190.0;

// The Custom texts carry the typographic apostrophe.
const juce::String kApostrophe = juce::String::fromUTF8 ("\xe2\x80\x99");

// Raises the peak without a lock. The timer may reset it to 0 between the load and the exchange;
// the exchange then fails, reloads `current` and tries again, so a 0.5 that arrives at that moment
// is counted in the new interval and not lost.
void RaisePeak (std::atomic<float>& peak, float value) noexcept
{
    auto current = peak.load (std::memory_order_relaxed);
    while (value > current && ! peak.compare_exchange_weak (current, value))
    {
    }
}

/** Copies the samples to up to two destinations and gives their largest magnitude, in
    one pass: the callback's whole work on a block is two of these. Eight lanes at a
    time where SSE is there. */
template <int destinations>
float CopyWithPeak (const float* source, float* first, float* second, int count) noexcept
{
    // Shared by both loops: for 20 samples the SSE loop takes 16 and the plain loop the last 4.
    // Without SSE the plain loop takes them all.
    int i = 0;
    float peak = 0.0f;
#if defined(__SSE2__)
    // Clearing the top bit of a float gives its magnitude.
    const __m128 noSign = _mm_castsi128_ps (_mm_set1_epi32 (0x7fffffff));
    __m128 a = _mm_setzero_ps(), b = _mm_setzero_ps();
    for (; i + 8 <= count; i += 8)
    {
        // Unaligned loads and stores, since the engine passes pointers at any sample offset into
        // its buffers.
        const __m128 x = _mm_loadu_ps (source + i), y = _mm_loadu_ps (source + i + 4);
        if constexpr (destinations > 0)
        {
            _mm_storeu_ps (first + i, x);
            _mm_storeu_ps (first + i + 4, y);
        }
        if constexpr (destinations > 1)
        {
            _mm_storeu_ps (second + i, x);
            _mm_storeu_ps (second + i + 4, y);
        }
        a = _mm_max_ps (a, _mm_and_ps (x, noSign));
        b = _mm_max_ps (b, _mm_and_ps (y, noSign));
    }
    alignas (16) float lanes[4];
    _mm_store_ps (lanes, _mm_max_ps (a, b));
    peak = std::max (std::max (lanes[0], lanes[1]), std::max (lanes[2], lanes[3]));
#endif
    for (; i < count; ++i)
    {
        if constexpr (destinations > 0)
            first[i] = source[i];
        if constexpr (destinations > 1)
            second[i] = source[i];
        peak = std::max (peak, std::abs (source[i]));
    }
    return peak;
}

// Picks the template for the destinations that aren't null, so the inner loop has no test per
// sample. A lone destination is moved to `first`, because the one-destination form writes only
// there.
float CopyWithPeak (const float* source, float* first, float* second, int count) noexcept
{
    if (first == nullptr)
        std::swap (first, second);
    if (second != nullptr)
        return CopyWithPeak<2> (source, first, second, count);
    if (first != nullptr)
        return CopyWithPeak<1> (source, first, nullptr, count);
    return CopyWithPeak<0> (source, nullptr, nullptr, count);
}

// Gives a channel's index in the callback's arrays, which hold active channels only, packed in
// order. With channels 0, 1, 6 and 7 active, channel 6 is at index 2.
int CountBelow (const juce::BigInteger& channels, int index)
{
    int count = 0;
    for (int c = 0; c < index; ++c)
        count += channels[c] ? 1 : 0;
    return count;
}
} // namespace

// Opens and reads nothing: the signals are loaded by the first start that needs them and the
// device types are made on first use.
NamCaptureAudioEngine::NamCaptureAudioEngine (const juce::String& deviceName, const juce::File& testSignalFile,
                                              const juce::File& sweepFile, CaptureDeviceTypes types)
    : m_deviceName (deviceName),
      m_testSignalFile (testSignalFile),
      m_sweepFile (sweepFile),
      m_makeTypes (std::move (types))
{
}

// The timer and the device must be quiet before the members go, since both call into this object.
// Marking the run as stopped first keeps the device's own stop notice from counting as a failure.
// FinishRun isn't called, so a run in progress ends without its result callback.
NamCaptureAudioEngine::~NamCaptureAudioEngine()
{
    stopTimer();
    MarkEnded (STOPPED);
    CloseDevice();
    DropCallbacks();
    m_onRecordingChanged = nullptr;
}

// Remembers the length while the sweep is loaded, so the answer stays right after ReleaseSignals
// has freed the samples. Before any load it is the default.
double NamCaptureAudioEngine::GetSweepSeconds()
{
    if (m_sweep.getNumSamples() > 0)
        m_sweepSeconds = m_sweep.getNumSamples() / (double) kCaptureRate;
    return m_sweepSeconds > 0.0 ? m_sweepSeconds : kDefaultSweepSeconds;
}

void NamCaptureAudioEngine::ReleaseSignals()
{
    // The audio callback reads straight from these buffers during a run.
    if (IsRunning())
        return;
    // Called for its side effect: it stores the sweep's length before the samples go.
    GetSweepSeconds();
    // Assigned empty buffers, not resized ones: a resize keeps the allocation.
    m_testSignal = juce::AudioBuffer<float>();
    m_sweep = juce::AudioBuffer<float>();
}

// The callback gets true before a capture opens the device, and false when that start fails or
// when the finished run has closed the device.
void NamCaptureAudioEngine::SetOnRecordingChanged (std::function<void (bool)> callback)
{
    m_onRecordingChanged = std::move (callback);
}

// Makes the list on the first call and reuses it afterwards. With no function given it stays
// empty, and no device is found.
juce::OwnedArray<juce::AudioIODeviceType>& NamCaptureAudioEngine::GetDeviceTypes()
{
    if (m_deviceTypes == nullptr)
    {
        m_deviceTypes = std::make_unique<juce::OwnedArray<juce::AudioIODeviceType>>();
        if (m_makeTypes)
            m_makeTypes (*m_deviceTypes);
    }
    return *m_deviceTypes;
}

// Loads the first channel of a 48 kHz WAV file. The header checks come before the buffer is sized,
// so a bad length can't cause a huge allocation. On failure `error` holds a whole sentence that
// the caller puts after its own opening words.
bool NamCaptureAudioEngine::LoadWav (const juce::File& file, juce::AudioBuffer<float>& buffer, juce::String& error)
{
    const auto quoted = "\"" + file.getFileName() + "\"";
    if (! file.existsAsFile())
    {
        error = quoted + " is missing from " + file.getParentDirectory().getFullPathName() + ". Reinstall the editor.";
        return false;
    }
    auto stream = file.createInputStream();
    if (stream != nullptr && ! WavChunksFit (*stream, 2))
    {
        error = quoted + " isn't a mono or stereo WAV file of a usual sample size.";
        return false;
    }
    juce::WavAudioFormat wav;
    std::unique_ptr<juce::AudioFormatReader> reader (wav.createReaderFor (stream.release(), true));
    if (reader == nullptr)
    {
        error = quoted + " can't be opened or isn't a WAV file.";
        return false;
    }
    if (juce::roundToInt (reader->sampleRate) != kCaptureRate)
    {
        error = quoted + " isn't at 48 kHz.";
        return false;
    }
    if (! HasReadableAudioHeader (*reader, 2))
    {
        error = quoted + " isn't a mono or stereo WAV file of a usual sample size.";
        return false;
    }
    const auto length = reader->lengthInSamples;
    if (length < 1 || length > kMaxWavSamples)
    {
        error = quoted + "'s length isn't usable.";
        return false;
    }
    if (! HoldsClaimedFrames (*reader))
    {
        error = quoted + " is damaged: it holds fewer samples than its header claims.";
        return false;
    }
    buffer.setSize (1, (int) length);
    if (! reader->read (&buffer, 0, (int) length, 0, true, false))
    {
        // The start methods take a buffer of 0 samples as not loaded, so a failed read must not
        // leave one with a length; the next start then tries the file again.
        buffer.setSize (0, 0);
        error = quoted + " couldn't be read.";
        return false;
    }
    return true;
}

// Starts a test run. A refusal calls onResult with the reason before this returns false; otherwise
// the result comes later, from FinishRun.
bool NamCaptureAudioEngine::StartTest (std::function<void (const LEVELS&)> onLevels,
                                       std::function<void (const TEST_RESULT&)> onResult)
{
    TEST_RESULT refused;
    if (IsRunning())
    {
        refused.error = kBusyText;
    }
    else
    {
        juce::String error;
        if (m_testSignal.getNumSamples() == 0 && ! LoadWav (m_testSignalFile, m_testSignal, error))
        {
            refused.error = "The test signal can't be played: " + error;
        }
        else
        {
            m_onTestLevels = std::move (onLevels);
            // Copied, not moved: the local one is still needed to report a refusal below.
            m_onTestResult = onResult;
            // A signal of 144000 samples gives a run of 156000, which is 3.25 s.
            if (BeginRun (TEST, &m_testSignal, m_testSignal.getNumSamples() + kTestTail, error))
                return true;
            m_onTestLevels = nullptr;
            m_onTestResult = nullptr;
            refused.error = error;
        }
    }
    if (onResult)
        onResult (refused);
    return false;
}

bool NamCaptureAudioEngine::StartCapture (std::function<void (double, const LEVELS&)> onProgress,
                                          std::function<void (const CAPTURE_RESULT&)> onResult)
{
    CAPTURE_RESULT refused;
    if (IsRunning())
    {
        refused.error = kBusyText;
    }
    else
    {
        juce::String error;
        if (m_sweep.getNumSamples() == 0 && ! LoadWav (m_sweepFile, m_sweep, error))
        {
            refused.error = "The capture sweep can't be played: " + error;
        }
        else
        {
            const auto runLength = m_sweep.getNumSamples() + kCaptureTail;
            // The whole recording is allocated and cleared before the device starts, so the audio
            // callback only has to copy into it. A sweep of 190 s takes 9144000 samples with its
            // tail, about 37 MB.
            m_recording = std::make_shared<juce::AudioBuffer<float>> (1, (int) runLength);
            m_recording->clear();
            m_recordingData = m_recording->getWritePointer (0);
            m_onCaptureProgress = std::move (onProgress);
            m_onCaptureResult = onResult;
            // Told before the device opens, so each true is followed by one false: below if the
            // start fails, or else in FinishRun.
            if (m_onRecordingChanged)
                m_onRecordingChanged (true);
            if (BeginRun (CAPTURE, &m_sweep, runLength, error))
                return true;
            if (m_onRecordingChanged)
                m_onRecordingChanged (false);
            m_recording.reset();
            m_recordingData = nullptr;
            m_onCaptureProgress = nullptr;
            m_onCaptureResult = nullptr;
            refused.error = error;
        }
    }
    if (onResult)
        onResult (refused);
    return false;
}

// Plays a recording once, with no tail. An empty or null recording isn't an error: onEnd gets an
// empty text at once and the method returns false.
bool NamCaptureAudioEngine::StartPlayback (const std::shared_ptr<juce::AudioBuffer<float>>& recording,
                                           std::function<void (double, float)> onProgress,
                                           std::function<void (const juce::String&)> onEnd)
{
    juce::String error;
    if (IsRunning())
    {
        error = kBusyText;
    }
    // A buffer of samples but no channel has nothing to read: empty, like one of 0 samples.
    else if (recording != nullptr && recording->getNumSamples() > 0 && recording->getNumChannels() > 0)
    {
        // Holding the shared pointer keeps the samples alive for the audio callback even if the
        // caller drops its own.
        m_playback = recording;
        m_onPlaybackProgress = std::move (onProgress);
        m_onPlaybackEnd = onEnd;
        if (BeginRun (PLAYBACK, m_playback.get(), m_playback->getNumSamples(), error))
            return true;
        m_playback.reset();
        m_onPlaybackProgress = nullptr;
        m_onPlaybackEnd = nullptr;
    }
    if (onEnd)
        onEnd (error);
    return false;
}

// Ends the current run as stopped. If the run has already clipped, finished or failed, MarkEnded
// changes nothing and that earlier end is the one reported.
void NamCaptureAudioEngine::Stop()
{
    if (m_mode.load() == IDLE)
        return;
    MarkEnded (STOPPED);
    // Inside a progress callback the tick finishes the run once the callback returns.
    if (! m_inTick)
        FinishRun();
}

bool NamCaptureAudioEngine::IsRunning()
{
    return m_mode.load() != IDLE;
}

std::unique_ptr<juce::Component> NamCaptureAudioEngine::CreateSettingsPanel (int width)
{
    // The panel rescans and creates devices, which a running device must not see.
    if (IsRunning() || m_device != nullptr)
        return nullptr;
    return std::make_unique<SettingsPanel> (*this, width);
}

// Moves the state from RUNNING to the given end, once per run. The audio callback, the device's
// notices, the timer and Stop may all compete here; the first wins and the others get false.
bool NamCaptureAudioEngine::MarkEnded (END end)
{
    int expected = RUNNING;
    return m_endState.compare_exchange_strong (expected, end);
}

// Prepares and starts a run. All the state that the audio callback reads has to be in place before
// the device starts, as the callback may run at once on another thread. On failure the engine is
// idle again, and the caller drops its own callbacks and buffers.
bool NamCaptureAudioEngine::BeginRun (MODE mode, const juce::AudioBuffer<float>* source, int64_t runLength,
                                      juce::String& error)
{
    m_mode = mode;
    m_source = source;
    m_sourceData = source != nullptr && source->getNumChannels() > 0 ? source->getReadPointer (0) : nullptr;
    m_sourceLength = m_sourceData != nullptr ? source->getNumSamples() : 0;
    m_runLength = runLength;
    m_position = 0;
    // -1 means that no clip has been found; 0 would be a clip on the first sample.
    m_clipPosition = -1;
    m_signalPeak = 0.0f;
    m_returnPeak = 0.0f;
    m_runPeak = 0.0f;
    m_endState = RUNNING;
    {
        const juce::ScopedLock lock (m_errorLock);
        m_deviceError.clear();
    }

    if (! OpenDevice (error))
    {
        // OpenDevice may fail with m_device already set, so the device is closed here on every
        // failed path.
        CloseDevice();
        m_mode = IDLE;
        m_source = nullptr;
        m_sourceData = nullptr;
        return false;
    }
    // The device's count may include earlier dropouts, so later checks compare against this value.
    // A negative count means that the device doesn't report them.
    m_xrunsAtStart = m_device->getXRunCount();
    m_device->start (this);
    // start returns nothing, so this is how a device that gave up at once is noticed.
    if (! m_device->isPlaying())
    {
        error = DescribeDevice() + " stopped as it started.";
        CloseDevice();
        m_mode = IDLE;
        m_source = nullptr;
        m_sourceData = nullptr;
        return false;
    }
    startTimer (kLevelIntervalMs);
    return true;
}

juce::String NamCaptureAudioEngine::UsbAudio() const
{
    return "The " + m_deviceName + " USB audio";
}

juce::String NamCaptureAudioEngine::DescribeDevice() const
{
    if (m_settings.custom)
        return "The audio device chosen in Audio Settings (" + m_settings.outputDevice + ")";
    return UsbAudio();
}

// Looks for a device with the unit's name in its own, ASIO types first. The input with the
// output's exact name is preferred; failing that, another input that holds the unit's name is
// used. The device is created but not opened.
std::unique_ptr<juce::AudioIODevice> NamCaptureAudioEngine::FindAutomaticDevice()
{
    for (auto* type : CaptureSearchOrder (GetDeviceTypes()))
    {
        type->scanForDevices();
        const auto outputs = type->getDeviceNames (false);
        const auto inputs = type->getDeviceNames (true);
        for (const auto& output : outputs)
        {
            if (! output.containsIgnoreCase (m_deviceName))
                continue;
            auto input = output;
            if (! inputs.contains (output))
                for (const auto& candidate : inputs)
                    if (candidate.containsIgnoreCase (m_deviceName))
                        input = candidate;
            std::unique_ptr<juce::AudioIODevice> device (type->createDevice (output, input));
            // A matching name isn't enough: an entry with only 2 outputs, for example, is passed
            // over and the search goes on.
            if (device != nullptr && device->getOutputChannelNames().size() >= 8
                && device->getInputChannelNames().size() >= 7)
                return device;
        }
    }
    return nullptr;
}

// Creates the device chosen in the settings and checks it, but leaves the opening to OpenDevice.
// Nothing else is tried in its place: a missing type, name or channel gives null and an error
// text.
std::unique_ptr<juce::AudioIODevice> NamCaptureAudioEngine::OpenCustomDevice (juce::String& error)
{
    juce::AudioIODeviceType* type = nullptr;
    for (auto* candidate : GetDeviceTypes())
        if (candidate->getTypeName() == m_settings.deviceType)
        {
            type = candidate;
            break;
        }
    if (type == nullptr)
    {
        error = "The audio device type chosen in Audio Settings (" + m_settings.deviceType + ") isn" + kApostrophe
                + "t available. Choose another, or Automatic.";
        return nullptr;
    }
    type->scanForDevices();
    const bool separate = type->hasSeparateInputsAndOutputs();
    // A type without separate inputs and outputs has one device for both, so the output's name
    // serves for both sides.
    const auto input = separate ? m_settings.inputDevice : m_settings.outputDevice;
    if (! type->getDeviceNames (false).contains (m_settings.outputDevice)
        || (separate && ! type->getDeviceNames (true).contains (m_settings.inputDevice)))
    {
        error = DescribeDevice() + " wasn" + kApostrophe
                + "t found. Check that it is connected, or choose another in Audio Settings.";
        return nullptr;
    }
    std::unique_ptr<juce::AudioIODevice> device (type->createDevice (m_settings.outputDevice, input));
    if (device == nullptr)
    {
        error = DescribeDevice() + " couldn" + kApostrophe + "t be created.";
        return nullptr;
    }
    const auto& s = m_settings;
    // Each pair is stored as its first channel, so its second must exist too: a pair at 6 needs 8
    // outputs.
    if (s.returnChannel < 0 || s.signalPair < 0 || s.listenPair < 0
        || device->getOutputChannelNames().size() <= std::max (s.signalPair, s.listenPair) + 1
        || device->getInputChannelNames().size() <= s.returnChannel)
    {
        error = DescribeDevice() + " doesn" + kApostrophe + "t have the channels chosen in Audio Settings.";
        return nullptr;
    }
    return device;
}

// Finds and opens the device at 48 kHz with just the channels a run needs, then checks what was
// really opened. It can return false with m_device set; the caller must then call CloseDevice.
bool NamCaptureAudioEngine::OpenDevice (juce::String& error)
{
    const bool custom = m_settings.custom;
    // Default settings supply the channel numbers when the device is found automatically.
    const AUDIO_SETTINGS automatic;
    const auto& channels = custom ? m_settings : automatic;

    std::unique_ptr<juce::AudioIODevice> device;
    if (custom)
    {
        device = OpenCustomDevice (error);
        if (device == nullptr)
            return false;
    }
    else
    {
        device = FindAutomaticDevice();
        if (device == nullptr)
        {
            error = UsbAudio() + " wasn't found. Check that it is connected by USB, then try again.";
            return false;
        }
    }

    int bufferSize = ChooseCaptureBufferSize (*device);
    // The chosen size counts only if the device still offers it; otherwise the automatic choice
    // stands.
    if (custom && m_settings.bufferSize > 0 && device->getAvailableBufferSizes().contains (m_settings.bufferSize))
        bufferSize = m_settings.bufferSize;

    juce::BigInteger inputs, outputs;
    inputs.setBit (channels.returnChannel);
    for (auto c : { channels.listenPair, channels.listenPair + 1, channels.signalPair, channels.signalPair + 1 })
        outputs.setBit (c);

    const auto openError = device->open (inputs, outputs, kCaptureRate, bufferSize);
    if (openError.isNotEmpty())
    {
        error = DescribeDevice() + " couldn't be opened (" + openError
                + "). Close any other app that is using it, such as a DAW, then try again.";
        // Kept even though opening failed, so that BeginRun closes it in the same way as one that
        // opened.
        m_device = std::move (device);
        return false;
    }
    m_device = std::move (device);
    // A device can open without an error and still run at another rate, which would shift the
    // pitch and timing of the signals.
    if (juce::roundToInt (m_device->getCurrentSampleRate()) != kCaptureRate)
    {
        error = DescribeDevice() + " isn't running at 48 kHz, which NAM capture needs.";
        return false;
    }
    const auto activeInputs = m_device->getActiveInputChannels();
    const auto activeOutputs = m_device->getActiveOutputChannels();
    // The return and both output pairs must be active; extra active outputs do no harm, as the
    // callback silences them.
    if (! activeInputs[channels.returnChannel] || (outputs & activeOutputs) != outputs)
    {
        error = custom ? DescribeDevice() + " couldn't open the channels chosen in Audio Settings."
                       : DescribeDevice() + " couldn't open the USB channels NAM capture uses (1/2 and 7/8).";
        return false;
    }
    // From channel numbers to places in the callback's packed output arrays.
    m_listenIndex = CountBelow (activeOutputs, channels.listenPair);
    m_signalIndex = CountBelow (activeOutputs, channels.signalPair);
    return true;
}

// Does nothing without a device. Stopping calls audioDeviceStopped, whose FAILED has no effect
// once the run's end is marked. After the stop the audio callback no longer runs, so its buffers
// may be released.
void NamCaptureAudioEngine::CloseDevice()
{
    if (m_device == nullptr)
        return;
    if (m_device->isPlaying())
        m_device->stop();
    m_device->close();
    m_device.reset();
}

// Runs on the audio thread, so it takes no lock and allocates nothing. It plays the next part of
// the source, takes the return and its peaks, then advances the position and marks the end. The
// device stays open after that until the timer closes it, and blocks in between are silent.
void NamCaptureAudioEngine::audioDeviceIOCallbackWithContext (const float* const* inputs, int numInputs,
                                                              float* const* outputs, int numOutputs, int n,
                                                              const juce::AudioIODeviceCallbackContext&)
{
    const auto p = m_position.load (std::memory_order_relaxed);
    const float* input = numInputs > 0 && inputs != nullptr ? inputs[0] : nullptr;
    const auto mode = m_mode.load (std::memory_order_relaxed);
    const bool running = m_endState.load (std::memory_order_acquire) == RUNNING && m_sourceData != nullptr && n > 0;

    // Every output is silent except what the source fills: the pair it plays on is
    // cleared only past the source's end.
    const int k = mode == PLAYBACK ? m_listenIndex : m_signalIndex;
    const auto sourceLength = running ? m_sourceLength : 0;
    // Samples left to play in this block. With a source of 144000, a position of 143872 and a
    // block of 512 it is 128; the other 384 are cleared. Past the source's end it is 0.
    const int m = p < sourceLength ? (int) std::min<int64_t> (n, sourceLength - p) : 0;
    for (int c = 0; c < numOutputs; ++c)
        if (outputs[c] != nullptr)
        {
            const int filled = c == k || c == k + 1 ? m : 0;
            if (filled < n)
                juce::FloatVectorOperations::clear (outputs[c] + filled, n - filled);
        }
    if (! running)
        return;

    float signalPeak = 0.0f;
    if (m > 0)
    {
        signalPeak = CopyWithPeak (m_sourceData + p, k < numOutputs ? outputs[k] : nullptr,
                                   k + 1 < numOutputs ? outputs[k + 1] : nullptr, m);
    }

    float returnPeak = 0.0f;
    if (mode == PLAYBACK)
    {
        // In playback the meter shows what is played, not what comes in.
        returnPeak = signalPeak;
    }
    else if (input != nullptr)
    {
        // The recording takes the block up to the run's end; the peak reads all of it.
        const auto count = mode == CAPTURE && m_recordingData != nullptr ? std::min<int64_t> (n, m_runLength - p) : 0;
        // The usual block is copied and measured in one pass; a cut one is copied in part and
        // measured whole.
        if (count == n)
        {
            returnPeak = CopyWithPeak (input, m_recordingData + p, nullptr, n);
        }
        else
        {
            if (count > 0)
                std::memcpy (m_recordingData + p, input, (size_t) count * sizeof (float));
            returnPeak = CopyWithPeak (input, nullptr, nullptr, n);
        }
        // The clip's index is looked for only in a block that holds one.
        if (returnPeak > kClipGain && m_clipPosition.load() < 0)
            for (int i = 0; i < n; ++i)
                if (std::abs (input[i]) > kClipGain)
                {
                    // Counts from the start of the run. The exchange succeeds only from -1, so the
                    // first clip's place is kept.
                    int64_t none = -1;
                    m_clipPosition.compare_exchange_strong (none, p + i);
                    break;
                }
    }

    RaisePeak (m_signalPeak, signalPeak);
    RaisePeak (m_returnPeak, returnPeak);
    // The timer resets the two peaks above at every tick; this one lasts for the whole run and
    // goes into the result.
    RaisePeak (m_runPeak, returnPeak);
    m_position.store (p + n, std::memory_order_release);

    // The clip is tested first, so a run that clips in its last block is reported as clipped, not
    // finished.
    if (m_clipPosition.load (std::memory_order_relaxed) >= 0)
        MarkEnded (CLIPPED);
    else if (p + n >= m_runLength)
        MarkEnded (FINISHED);
}

// Nothing to do: BeginRun has set everything up before it starts the device.
void NamCaptureAudioEngine::audioDeviceAboutToStart (juce::AudioIODevice*)
{
}

// Also called when the engine itself closes the device, but then the end is already marked. Only a
// stop during a run counts as a failure.
void NamCaptureAudioEngine::audioDeviceStopped()
{
    MarkEnded (FAILED);
}

void NamCaptureAudioEngine::audioDeviceError (const juce::String& errorMessage)
{
    {
        // The text goes in before the end is marked, so FinishRun can't see the failure without
        // its reason.
        const juce::ScopedLock lock (m_errorLock);
        m_deviceError = errorMessage;
    }
    MarkEnded (FAILED);
}

// Reports levels and progress while a run lasts, watches for dropouts and finishes a run that has
// ended. The audio callback can only mark an end; this is where it gets noticed.
void NamCaptureAudioEngine::timerCallback()
{
    const auto mode = m_mode.load();
    if (mode == IDLE)
    {
        stopTimer();
        return;
    }
    const double seconds = (double) m_position.load() / kCaptureRate;
    // Taking the peaks and resetting them in one step gives each tick the loudest sample since the
    // last one, with none missed in between.
    const LEVELS levels { CaptureGainToDb (m_signalPeak.exchange (0.0f)),
                          CaptureGainToDb (m_returnPeak.exchange (0.0f)) };

    // While this is set, Stop only marks the end. FinishRun would otherwise destroy the very
    // callback that is being run.
    m_inTick = true;
    if (mode == TEST && m_onTestLevels)
        m_onTestLevels (levels);
    else if (mode == CAPTURE && m_onCaptureProgress)
        m_onCaptureProgress (std::min (GetSweepSeconds(), seconds), levels);
    else if (mode == PLAYBACK && m_onPlaybackProgress)
        m_onPlaybackProgress (seconds, levels.returnDb);
    m_inTick = false;

    // A dropout spoils a capture, so the run ends at once. The text is set only if this call won
    // the end, so a run the user has just stopped isn't reported as a dropout.
    if (mode == CAPTURE && m_device != nullptr && m_xrunsAtStart >= 0
        && m_device->getXRunCount() > m_xrunsAtStart && MarkEnded (FAILED))
    {
        const juce::ScopedLock lock (m_errorLock);
        m_deviceError = kDropoutText;
    }

    if (m_mode.load() != IDLE && m_endState.load() != RUNNING)
        FinishRun();
}

// Frees whatever the callbacks hold on to. FinishRun copies the end callbacks first, as it still
// has to call one.
void NamCaptureAudioEngine::DropCallbacks()
{
    m_onTestLevels = nullptr;
    m_onTestResult = nullptr;
    m_onCaptureProgress = nullptr;
    m_onCaptureResult = nullptr;
    m_onPlaybackProgress = nullptr;
    m_onPlaybackEnd = nullptr;
}

// Tears a run down in a fixed order: copy the results, close the device, go idle, and only then
// call back. The callback therefore finds an idle engine and may start the next run straight away.
void NamCaptureAudioEngine::FinishRun()
{
    const auto mode = (MODE) m_mode.load();
    const auto end = (END) m_endState.load();
    const float peakDb = CaptureGainToDb (m_runPeak.load());
    const auto clipPosition = m_clipPosition.load();

    auto onTestResult = m_onTestResult;
    auto onCaptureResult = m_onCaptureResult;
    auto onPlaybackEnd = m_onPlaybackEnd;
    auto recording = m_recording;

    stopTimer();
    // Read before CloseDevice, which destroys the device and its count.
    const int xruns = m_device != nullptr ? m_device->getXRunCount() : -1;
    CloseDevice();

    // Catches a dropout since the last tick. It turns only a finished capture into a failed one; a
    // clip or a stop keeps its own end.
    bool dropout = mode == CAPTURE && end == FINISHED && m_xrunsAtStart >= 0 && m_xrunsAtStart < xruns;
    juce::String text;
    if (dropout)
    {
        text = kDropoutText;
    }
    else
    {
        const juce::ScopedLock lock (m_errorLock);
        text = m_deviceError;
        m_deviceError.clear();
    }
    const auto finalEnd = dropout ? FAILED : end;

    m_mode = IDLE;
    m_source = nullptr;
    m_sourceData = nullptr;
    // The local copy still holds the samples. Unless the capture finished, they are freed when
    // this method returns.
    m_recording.reset();
    m_recordingData = nullptr;
    m_playback.reset();
    DropCallbacks();

    const auto detail = text.isNotEmpty() ? " (" + text + ")" : juce::String();
    if (mode == TEST)
    {
        TEST_RESULT result;
        // A clipped test counts as completed, since it has given its answer. A stopped one is
        // neither completed nor an error.
        result.completed = finalEnd == FINISHED || finalEnd == CLIPPED;
        result.clipped = finalEnd == CLIPPED;
        result.peakDb = peakDb;
        if (finalEnd == FAILED)
            result.error = UsbAudio() + " stopped during the test" + detail + ".";
        if (onTestResult)
            onTestResult (result);
    }
    else if (mode == CAPTURE)
    {
        // The listener hears that recording is over before the result arrives, so a new capture
        // started from the result callback sends its true after this false.
        if (m_onRecordingChanged)
            m_onRecordingChanged (false);
        CAPTURE_RESULT result;
        result.peakDb = peakDb;
        if (finalEnd == FINISHED)
        {
            result.ok = true;
            // Only a capture that ran to its end hands over samples; the other ends leave the
            // pointer null.
            result.recording = recording;
        }
        else if (finalEnd == CLIPPED)
        {
            result.clipped = true;
            // A clip at sample 72000 is reported as 1.5 s.
            result.clipSeconds = (double) std::max<int64_t> (clipPosition, 0) / kCaptureRate;
        }
        else if (finalEnd == STOPPED)
        {
            result.stopped = true;
        }
        else
        {
            result.error = "The capture failed: " + UsbAudio() + " stopped" + detail + ". Press Start Capture to try again.";
        }
        if (onCaptureResult)
            onCaptureResult (result);
    }
    else if (mode == PLAYBACK)
    {
        // An empty message means that playback ended or was stopped; only a failure has text.
        const auto message = finalEnd == FAILED ? UsbAudio() + " stopped during playback" + detail + "." : juce::String();
        if (onPlaybackEnd)
            onPlaybackEnd (message);
    }
}
