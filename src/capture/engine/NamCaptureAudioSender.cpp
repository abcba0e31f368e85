/*
 * Loads an audio file into memory, plays it once on two outputs of a device found by name, and
 * reports through atomic state and error codes that callers poll. A successful load ends in
 * LOADED, a start in SENDING, and the audio callback then advances the position until the run
 * length is reached and the state becomes DONE. A stop, a device fault and the end of the run all
 * leave SENDING through one compare-and-swap, so the first to arrive decides the result. Releasing
 * the device also turns a finished send into a failure when the device's dropout count grew during
 * it.
 */
#include "capture/engine/NamCaptureAudioSender.h"

#include "content/AudioHeaderCheck.h"
#include "core/WavWithoutBroadcastText.h"

#include <juce_audio_formats/juce_audio_formats.h>

namespace VEXL_NAM
{
namespace
{
// Samples of silence after the audio: a quarter of a second at 48 kHz. DONE comes only once they
// have been handed over too.
constexpr int64_t kTail = 12000;
// 600 seconds at 48 kHz, the limit quoted by the text for BAD_LENGTH; change both together.
constexpr int64_t kMaxSamples = 28800000;
constexpr int kSignalOutput = 6;

bool OnMessageThread()
{
    auto* mm = juce::MessageManager::getInstanceWithoutCreating();
    return mm != nullptr && mm->isThisTheMessageThread();
}
} // namespace

NamCaptureAudioSender::NamCaptureAudioSender (const juce::String& deviceName, CaptureDeviceTypes types)
    : m_deviceName (deviceName),
      m_makeTypes (std::move (types)),
      m_alive (std::make_shared<NamCaptureAudioSender*> (this))
{
}

NamCaptureAudioSender::~NamCaptureAudioSender()
{
    // The order matters: posted work first loses its pointer, then the state leaves SENDING, so
    // the stop notice that closing the device brings isn't taken for a failure.
    m_alive.reset();
    ChangeState (SENDING, STOPPED);
    ReleaseDevice();
}

void NamCaptureAudioSender::Post (std::function<void (NamCaptureAudioSender&)> work)
{
    std::weak_ptr<NamCaptureAudioSender*> alive = m_alive;
    juce::MessageManager::callAsync (
        [alive, work = std::move (work)]
        {
            // The lock keeps the shared pointer alive, not the sender. That is enough because the
            // sender is destroyed on the message thread, where this work also runs.
            if (auto sender = alive.lock())
                work (**sender);
        });
}

bool NamCaptureAudioSender::ChangeState (SENDER_STATE from, SENDER_STATE to)
{
    int expected = from;
    return m_state.compare_exchange_strong (expected, to);
}

void NamCaptureAudioSender::Fail (SENDER_ERROR error)
{
    m_error = error;
    m_state = FAILED;
}

bool NamCaptureAudioSender::LoadAudio (const juce::File& file)
{
    return LoadAudio (file.createInputStream());
}

bool NamCaptureAudioSender::LoadAudio (const void* data, size_t size)
{
    if (data == nullptr)
        return LoadAudio (std::unique_ptr<juce::InputStream>());
    return LoadAudio (std::make_unique<juce::MemoryInputStream> (data, size, false));
}

// Decodes the whole stream into m_audio. A failed load leaves EMPTY and no audio, so a later start
// can't play the previous file; a load refused during a send changes only the error code.
bool NamCaptureAudioSender::LoadAudio (std::unique_ptr<juce::InputStream> stream)
{
    if (GetState() == SENDING)
    {
        m_error = ALREADY_SENDING;
        return false;
    }
    // A device left from an ended send may still be calling back, so it is closed before the
    // buffer it reads is resized.
    ReleaseDevice();

    auto fail = [this] (SENDER_ERROR error)
    {
        m_audio.setSize (0, 0);
        m_runLength = 0;
        m_error = error;
        m_state = EMPTY;
        return false;
    };
    if (stream == nullptr)
        return fail (CANNOT_OPEN);
    if (! WavChunksFit (*stream, 2))
        return fail (UNSUPPORTED_FORMAT);
    if (! AiffChunksFit (*stream))
        return fail (CANNOT_READ);
    juce::AudioFormatManager formats;
    formats.registerBasicFormats();
    std::unique_ptr<juce::AudioFormatReader> reader (formats.createReaderFor (WavWithoutBroadcastText (std::move (stream))));
    if (reader == nullptr)
        return fail (UNSUPPORTED_FORMAT);
    if (juce::roundToInt (reader->sampleRate) != kCaptureRate)
        return fail (WRONG_RATE);
    const auto length = reader->lengthInSamples;
    // The upper limit also keeps the casts to int below in range.
    if (length < 1 || length > kMaxSamples)
        return fail (BAD_LENGTH);
    // Mono or stereo only: the header is checked before the framework reads a frame of it.
    if (! HasReadableAudioHeader (*reader, 2))
        return fail (UNSUPPORTED_FORMAT);
    // A damaged header claiming more than the file holds would be read as minutes of silence.
    if (! HoldsClaimedFrames (*reader))
        return fail (CANNOT_READ);
    const int channels = (int) reader->numChannels;
    m_audio.setSize (channels, (int) length);
    if (! reader->read (&m_audio, 0, (int) length, 0, true, channels == 2))
        return fail (CANNOT_READ);
    // One second of audio gives 48000 + 12000 = 60000 samples, so GetProgress is at 0.8 when the
    // audio itself has been handed over.
    m_runLength = length + kTail;
    m_position = 0;
    m_error = NONE;
    m_state = LOADED;
    return true;
}

bool NamCaptureAudioSender::Start()
{
    if (OnMessageThread())
        return StartOnMessageThread();
    // Counted until it runs, so a WaitUntilDone just after it doesn't see LOADED and
    // release the send it is about to begin.
    m_pendingStarts.fetch_add (1);
    Post ([] (NamCaptureAudioSender& sender)
          {
              sender.StartOnMessageThread();
              // Lowered only after the start has set its state; the other way round a waiter could
              // find no pending start and no send.
              sender.m_pendingStarts.fetch_sub (1);
          });
    return true;
}

// Needs audio, not the LOADED state, so the same file can be sent again after DONE, STOPPED or
// FAILED.
bool NamCaptureAudioSender::StartOnMessageThread()
{
    if (GetState() == SENDING)
    {
        m_error = ALREADY_SENDING;
        return false;
    }
    if (m_audio.getNumSamples() == 0)
    {
        Fail (NOTHING_LOADED);
        return false;
    }
    ReleaseDevice();
    {
        const juce::ScopedLock lock (m_textLock);
        m_errorText.clear();
        m_description.clear();
    }
    if (! FindAndOpenDevice())
        return false;

    // The callback may run as soon as the device starts and plays nothing unless the state is
    // SENDING, so the run's values come first, then the state, then the start.
    m_position = 0;
    m_xrunsAtStart = m_device->getXRunCount();
    m_xrunsAtEnd = -1;
    m_error = NONE;
    m_state = SENDING;
    m_device->start (this);
    if (! m_device->isPlaying())
    {
        if (ChangeState (SENDING, FAILED))
            m_error = DEVICE_STOPPED;
        ReleaseDevice();
        return false;
    }
    return true;
}

// The first device whose name matches and that has eight outputs settles the search: if it can't
// be opened as needed, the start fails and no later device is tried.
bool NamCaptureAudioSender::FindAndOpenDevice()
{
    if (m_deviceTypes == nullptr)
    {
        m_deviceTypes = std::make_unique<juce::OwnedArray<juce::AudioIODeviceType>>();
        if (m_makeTypes)
            m_makeTypes (*m_deviceTypes);
    }
    for (auto* type : CaptureSearchOrder (*m_deviceTypes))
    {
        type->scanForDevices();
        for (const auto& name : type->getDeviceNames (false))
        {
            if (! name.containsIgnoreCase (m_deviceName))
                continue;
            std::unique_ptr<juce::AudioIODevice> device (type->createDevice (name, {}));
            if (device == nullptr || device->getOutputChannelNames().size() < 8)
                continue;

            juce::BigInteger outputs;
            // Bits 6 and 7. Only these channels are active, so the callback receives them as
            // outputs[0] and outputs[1].
            outputs.setRange (kSignalOutput, 2, true);
            const auto error = device->open ({}, outputs, kCaptureRate, ChooseCaptureBufferSize (*device));
            // Kept before the checks so that ReleaseDevice closes it when one of them fails.
            m_device = std::move (device);
            if (error.isNotEmpty())
            {
                const juce::ScopedLock lock (m_textLock);
                m_errorText = error;
            }
            if (error.isNotEmpty())
                Fail (DEVICE_NOT_OPENED);
            else if (juce::roundToInt (m_device->getCurrentSampleRate()) != kCaptureRate)
                Fail (WRONG_RATE);
            else if ((m_device->getActiveOutputChannels() & outputs) != outputs)
                Fail (OUTPUTS_NOT_ENABLED);
            else
            {
                const juce::ScopedLock lock (m_textLock);
                m_description = m_device->getName() + " (" + m_device->getTypeName() + ")";
                return true;
            }
            ReleaseDevice();
            return false;
        }
    }
    Fail (DEVICE_NOT_FOUND);
    return false;
}

void NamCaptureAudioSender::Stop()
{
    if (! OnMessageThread())
    {
        Post ([] (NamCaptureAudioSender& sender) { sender.StopOnMessageThread(); });
        return;
    }
    StopOnMessageThread();
}

void NamCaptureAudioSender::StopOnMessageThread()
{
    // STOPPED is set before the device closes; otherwise audioDeviceStopped would find SENDING and
    // report a failure.
    if (ChangeState (SENDING, STOPPED))
        ReleaseDevice();
}

SENDER_STATE NamCaptureAudioSender::WaitUntilDone (juce::Thread* thread)
{
    // On the message thread a posted start can't run while this waits.
    const bool canStartMeanwhile = ! OnMessageThread();
    while ((canStartMeanwhile && m_pendingStarts.load() > 0) || GetState() == SENDING)
    {
        if (thread != nullptr)
        {
            if (thread->threadShouldExit())
            {
                Stop();
                break;
            }
            thread->wait (10);
        }
        else
        {
            juce::Thread::sleep (10);
        }
    }
    if (OnMessageThread())
        ReleaseDevice();
    else
        Post ([] (NamCaptureAudioSender& sender) { sender.ReleaseDevice(); });
    return GetState();
}

void NamCaptureAudioSender::ReleaseDevice()
{
    if (m_device != nullptr)
    {
        if (m_device->isPlaying())
            m_device->stop();
        m_device->close();
        m_device.reset();
    }
    m_startedDevice = nullptr;
    const auto atEnd = m_xrunsAtEnd.load();
    // A negative count means the device can't report dropouts, so no check is made. Counts of 3 at
    // the start and 5 at the end turn DONE into FAILED; after that a second release changes
    // nothing.
    if (GetState() == DONE && m_xrunsAtStart >= 0 && m_xrunsAtStart < atEnd)
        Fail (DROPOUTS);
}

juce::String NamCaptureAudioSender::GetErrorText() const
{
    const juce::ScopedLock lock (m_textLock);
    return m_errorText;
}

juce::String NamCaptureAudioSender::GetDeviceDescription() const
{
    const juce::ScopedLock lock (m_textLock);
    return m_description;
}

// The position moves by whole blocks and can pass the run length: 60000 samples in blocks of 512
// end at 60416, so the result is limited to 1.
double NamCaptureAudioSender::GetProgress() const
{
    if (GetState() == DONE)
        return 1.0;
    if (m_runLength == 0)
        return 0.0;
    return juce::jlimit (0.0, 1.0, (double) m_position.load() / (double) m_runLength);
}

double NamCaptureAudioSender::GetSeconds() const
{
    return m_audio.getNumSamples() / (double) kCaptureRate;
}

juce::String NamCaptureAudioSender::GetFileWildcard()
{
    juce::AudioFormatManager formats;
    formats.registerBasicFormats();
    return formats.getWildcardForAllFormats();
}

juce::String NamCaptureAudioSender::DescribeSenderError (int code)
{
    switch (code)
    {
        case NONE: return "No error.";
        case CANNOT_OPEN: return "The audio file could not be opened.";
        case UNSUPPORTED_FORMAT: return "The file is not a supported audio format.";
        case BAD_LENGTH: return juce::String::formatted ("The audio is empty or longer than %d seconds.", 600);
        case CANNOT_READ: return "The audio could not be read.";
        case WRONG_RATE: return juce::String::formatted ("The audio and the device must be at %d Hz.", kCaptureRate);
        case NOTHING_LOADED: return "No audio is loaded.";
        case ALREADY_SENDING: return "Audio is already being sent.";
        case DEVICE_NOT_FOUND: return "The Vortane III USB audio device was not found.";
        case DEVICE_NOT_OPENED:
            return "The Vortane III USB audio device could not be opened. It may be in use by another application.";
        case OUTPUTS_NOT_ENABLED: return "USB outputs 7/8 could not be enabled.";
        case DEVICE_STOPPED: return "The audio device stopped while sending.";
        case DROPOUTS: return "The audio device reported dropouts while sending.";
        default: return "Unknown error.";
    }
}

void NamCaptureAudioSender::audioDeviceIOCallbackWithContext (const float* const*, int, float* const* outputs,
                                                              int numOutputs, int n,
                                                              const juce::AudioIODeviceCallbackContext&)
{
    // Silence first: the early return, the samples after the audio and the tail all rely on it.
    for (int c = 0; c < numOutputs; ++c)
        if (outputs[c] != nullptr)
            juce::FloatVectorOperations::clear (outputs[c], n);
    if (m_state.load() != SENDING || n <= 0)
        return;

    const auto p = m_position.load();
    const auto length = (int64_t) m_audio.getNumSamples();
    if (p < length)
    {
        // With 48000 samples and blocks of 512, the block at 47616 copies 384 and leaves 128
        // silent.
        const int m = (int) std::min<int64_t> (n, length - p);
        const int second = m_audio.getNumChannels() > 1 ? 1 : 0;
        if (numOutputs > 0 && outputs[0] != nullptr)
            juce::FloatVectorOperations::copy (outputs[0], m_audio.getReadPointer (0, (int) p), m);
        if (numOutputs > 1 && outputs[1] != nullptr)
            juce::FloatVectorOperations::copy (outputs[1], m_audio.getReadPointer (second, (int) p), m);
    }
    m_position = p + n;
    if (p + n >= m_runLength)
    {
        // Read before the state becomes DONE, because ReleaseDevice compares the counts once it
        // sees DONE.
        if (auto* device = m_startedDevice.load())
            m_xrunsAtEnd = device->getXRunCount();
        ChangeState (SENDING, DONE);
    }
}

void NamCaptureAudioSender::audioDeviceAboutToStart (juce::AudioIODevice* device)
{
    m_startedDevice = device;
}

void NamCaptureAudioSender::audioDeviceStopped()
{
    // A stop or release after the end also arrives here, but the state has left SENDING by then
    // and nothing changes.
    if (ChangeState (SENDING, FAILED))
        m_error = DEVICE_STOPPED;
}

void NamCaptureAudioSender::audioDeviceError (const juce::String& errorMessage)
{
    {
        const juce::ScopedLock lock (m_textLock);
        m_errorText = errorMessage;
    }
    if (ChangeState (SENDING, FAILED))
        m_error = DEVICE_STOPPED;
}
} // namespace VEXL_NAM
