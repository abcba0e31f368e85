#pragma once

#include "capture/NamCaptureEngine.h"
#include "capture/engine/CaptureAudioDevices.h"

#include <juce_audio_devices/juce_audio_devices.h>
#include <juce_events/juce_events.h>

#include <atomic>
#include <memory>

/** The capture engine on the framework's audio devices: plays the test signal or the
    sweep on the signal pair (USB outputs 7/8), records the return (USB input 7), and
    plays recordings on the listen pair (USB outputs 1/2). Owned by the application
    shell; every operation and callback on the message thread, the audio callback on the
    device's thread, which shares only atomics (and the device error under its lock). */
class NamCaptureAudioEngine final : public NamCaptureEngine,
                                    public juce::AudioIODeviceCallback,
                                    private juce::Timer
{
public:
    struct AUDIO_SETTINGS
    {
        /** False = Automatic: the device is searched by name and the channels are fixed. */
        bool custom = false;
        juce::String deviceType;
        juce::String outputDevice;
        juce::String inputDevice;
        /** 0 = automatic choice. */
        int bufferSize = 0;
        int returnChannel = 6;
        int signalPair = 6;
        int listenPair = 0;
    };

    /** The Audio Settings page (NamCaptureSettingsPanel.h). */
    class SettingsPanel;

    enum MODE { IDLE = 0, TEST = 1, CAPTURE = 2, PLAYBACK = 3 };
    enum END { RUNNING = 0, FINISHED = 1, CLIPPED = 2, STOPPED = 3, FAILED = 4 };

    static constexpr const char* kBusyText = "A test, capture or playback is already running.";
    static constexpr const char* kDropoutText = "the audio dropped out while recording";
    /** A return sample above this magnitude (-0.01 dBFS) is a clip. */
    static constexpr float kClipGain = 0.99884939f;
    static constexpr int kLevelIntervalMs = 30;

    /** Loads nothing and opens nothing; the device types come from `types` on first need. */
    NamCaptureAudioEngine (const juce::String& deviceName, const juce::File& testSignalFile,
                           const juce::File& sweepFile, CaptureDeviceTypes types = SystemCaptureDeviceTypes());
    ~NamCaptureAudioEngine() override;

    double GetSweepSeconds() override;
    bool StartTest (std::function<void (const LEVELS&)> onLevels,
                    std::function<void (const TEST_RESULT&)> onResult) override;
    bool StartCapture (std::function<void (double seconds, const LEVELS&)> onProgress,
                       std::function<void (const CAPTURE_RESULT&)> onResult) override;
    bool StartPlayback (const std::shared_ptr<juce::AudioBuffer<float>>& recording,
                        std::function<void (double seconds, float levelDb)> onProgress,
                        std::function<void (const juce::String& error)> onEnd) override;
    void Stop() override;
    bool IsRunning() override;
    void ReleaseSignals() override;
    /** The bytes of the signals loaded now. */
    size_t HeldSignalBytes() const
    {
        return sizeof (float) * (size_t) (m_testSignal.getNumChannels() * m_testSignal.getNumSamples()
                                          + m_sweep.getNumChannels() * m_sweep.getNumSamples());
    }
    /** None while a run goes. */
    std::unique_ptr<juce::Component> CreateSettingsPanel (int width) override;

    /** Called with true just before a capture's device opens, with false when that start
        fails or the capture ends (before its result). */
    void SetOnRecordingChanged (std::function<void (bool recording)> callback);

    /** The settings page reads and writes these between runs. */
    const AUDIO_SETTINGS& GetSettings() const { return m_settings; }
    void SetSettings (const AUDIO_SETTINGS& settings) { m_settings = settings; }
    /** The device types, made on first call and kept for the engine's life. */
    juce::OwnedArray<juce::AudioIODeviceType>& GetDeviceTypes();

    /** Loads the first channel of a 48 kHz WAV of 1 to 600 s; false with the reason. */
    static bool LoadWav (const juce::File& file, juce::AudioBuffer<float>& buffer, juce::String& error);

private:
    void audioDeviceIOCallbackWithContext (const float* const* inputs, int numInputs, float* const* outputs,
                                           int numOutputs, int numSamples,
                                           const juce::AudioIODeviceCallbackContext& context) override;
    void audioDeviceAboutToStart (juce::AudioIODevice* device) override;
    void audioDeviceStopped() override;
    void audioDeviceError (const juce::String& errorMessage) override;
    void timerCallback() override;

    bool BeginRun (MODE mode, const juce::AudioBuffer<float>* source, int64_t runLength, juce::String& error);
    bool OpenDevice (juce::String& error);
    std::unique_ptr<juce::AudioIODevice> FindAutomaticDevice();
    std::unique_ptr<juce::AudioIODevice> OpenCustomDevice (juce::String& error);
    void CloseDevice();
    void FinishRun();
    juce::String DescribeDevice() const;
    juce::String UsbAudio() const;
    bool MarkEnded (END end);
    void DropCallbacks();

    const juce::String m_deviceName;
    const juce::File m_testSignalFile, m_sweepFile;
    CaptureDeviceTypes m_makeTypes;
    juce::AudioBuffer<float> m_testSignal, m_sweep;
    double m_sweepSeconds = 0.0; // of the sweep once loaded, kept when it is released
    std::unique_ptr<juce::OwnedArray<juce::AudioIODeviceType>> m_deviceTypes;
    std::unique_ptr<juce::AudioIODevice> m_device;
    AUDIO_SETTINGS m_settings;
    int m_listenIndex = 0;
    int m_signalIndex = 2;

    // Written only while no device runs; the audio thread reads them.
    std::atomic<int> m_mode { IDLE };
    const juce::AudioBuffer<float>* m_source = nullptr;
    const float* m_sourceData = nullptr;
    int64_t m_sourceLength = 0;
    std::shared_ptr<juce::AudioBuffer<float>> m_recording;
    float* m_recordingData = nullptr;
    std::shared_ptr<juce::AudioBuffer<float>> m_playback;
    int64_t m_runLength = 0;

    std::atomic<int> m_endState { RUNNING };
    std::atomic<int64_t> m_position { 0 };
    std::atomic<int64_t> m_clipPosition { -1 };
    std::atomic<float> m_signalPeak { 0.0f }, m_returnPeak { 0.0f }, m_runPeak { 0.0f };
    bool m_inTick = false;
    juce::CriticalSection m_errorLock;
    juce::String m_deviceError;
    int m_xrunsAtStart = -1;

    std::function<void (const LEVELS&)> m_onTestLevels;
    std::function<void (const TEST_RESULT&)> m_onTestResult;
    std::function<void (double, const LEVELS&)> m_onCaptureProgress;
    std::function<void (const CAPTURE_RESULT&)> m_onCaptureResult;
    std::function<void (double, float)> m_onPlaybackProgress;
    std::function<void (const juce::String&)> m_onPlaybackEnd;
    std::function<void (bool)> m_onRecordingChanged;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (NamCaptureAudioEngine)
};
