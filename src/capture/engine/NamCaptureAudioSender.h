#pragma once

#include "capture/engine/CaptureAudioDevices.h"

#include <juce_audio_devices/juce_audio_devices.h>
#include <juce_events/juce_events.h>

#include <atomic>
#include <memory>

namespace VEXL_NAM
{
enum SENDER_STATE { EMPTY = 0, LOADED = 1, SENDING = 2, DONE = 3, STOPPED = 4, FAILED = 5 };

enum SENDER_ERROR
{
    NONE = 0,
    CANNOT_OPEN = 1,
    UNSUPPORTED_FORMAT = 2,
    BAD_LENGTH = 3,
    CANNOT_READ = 4,
    WRONG_RATE = 5,
    NOTHING_LOADED = 6,
    ALREADY_SENDING = 7,
    DEVICE_NOT_FOUND = 8,
    DEVICE_NOT_OPENED = 9,
    OUTPUTS_NOT_ENABLED = 10,
    DEVICE_STOPPED = 11,
    DROPOUTS = 12
};

/** Plays one 48 kHz audio file (WAV or AIFF, mono or stereo) on the Vortane III's USB
    outputs 7/8 and reports by polled state. Made, used and destroyed on the message
    thread; `Start`, `Stop` and `WaitUntilDone` may also be called from another thread,
    and then post their work to the message thread. */
class NamCaptureAudioSender final : private juce::AudioIODeviceCallback
{
public:
    explicit NamCaptureAudioSender (const juce::String& deviceName, CaptureDeviceTypes types = SystemCaptureDeviceTypes());
    ~NamCaptureAudioSender() override;

    bool LoadAudio (const juce::File& file);
    /** The bytes are read in place and must outlive the load. */
    bool LoadAudio (const void* data, size_t size);
    bool LoadAudio (std::unique_ptr<juce::InputStream> stream);

    /** Off the message thread: posts the start and says only whether it was posted. */
    bool Start();
    void Stop();
    /** Waits while a start is pending or the send runs, then releases the device. With a
        thread, waits on it and stops the send when it is asked to exit. */
    SENDER_STATE WaitUntilDone (juce::Thread* thread = nullptr);

    SENDER_STATE GetState() const { return (SENDER_STATE) m_state.load(); }
    SENDER_ERROR GetErrorCode() const { return (SENDER_ERROR) m_error.load(); }
    /** The device's own error message. */
    juce::String GetErrorText() const;
    /** Device name + " (" + type name + ")". */
    juce::String GetDeviceDescription() const;
    double GetProgress() const;
    double GetSeconds() const;

    static juce::String GetFileWildcard();
    static juce::String DescribeSenderError (int code);

private:
    void audioDeviceIOCallbackWithContext (const float* const* inputs, int numInputs, float* const* outputs,
                                           int numOutputs, int numSamples,
                                           const juce::AudioIODeviceCallbackContext& context) override;
    void audioDeviceAboutToStart (juce::AudioIODevice* device) override;
    void audioDeviceStopped() override;
    void audioDeviceError (const juce::String& errorMessage) override;

    bool StartOnMessageThread();
    void StopOnMessageThread();
    bool FindAndOpenDevice();
    void ReleaseDevice();
    void Fail (SENDER_ERROR error);
    bool ChangeState (SENDER_STATE from, SENDER_STATE to);
    /** Runs `work` on the message thread later, unless the sender is gone by then. */
    void Post (std::function<void (NamCaptureAudioSender&)> work);

    const juce::String m_deviceName;
    CaptureDeviceTypes m_makeTypes;
    juce::CriticalSection m_textLock;
    juce::String m_errorText, m_description;
    juce::AudioBuffer<float> m_audio;
    int64_t m_runLength = 0;
    std::unique_ptr<juce::OwnedArray<juce::AudioIODeviceType>> m_deviceTypes;
    std::unique_ptr<juce::AudioIODevice> m_device;
    std::atomic<juce::AudioIODevice*> m_startedDevice { nullptr };
    std::atomic<int> m_state { EMPTY };
    std::atomic<int> m_error { NONE };
    std::atomic<int64_t> m_position { 0 };
    int m_xrunsAtStart = 0;
    // Written on the audio thread at the end of the send, read on the message thread.
    std::atomic<int> m_xrunsAtEnd { -1 };
    // Starts posted from other threads that haven't run yet.
    std::atomic<int> m_pendingStarts { 0 };
    // Posted work holds a weak copy: it does nothing once the sender is gone.
    std::shared_ptr<NamCaptureAudioSender*> m_alive;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (NamCaptureAudioSender)
};
} // namespace VEXL_NAM
