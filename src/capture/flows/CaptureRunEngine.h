#pragma once

#include <juce_audio_basics/juce_audio_basics.h>
#include <juce_core/juce_core.h>

#include <functional>
#include <memory>

namespace ncu
{
/** The capture tool's audio engine as its flows use it: the level test, the capture and
    the playback, each reporting through the callbacks its start is given. Window-free;
    NamCaptureEngine, the one the host holds, adds its settings page. Message thread. */
class CaptureRunEngine
{
public:
    /** The largest sample magnitudes sent and received since the previous report, dBFS. */
    struct LEVELS
    {
        float signalDb = -120.0f;
        float returnDb = -120.0f;
    };

    struct TEST_RESULT
    {
        /** The test played to its end or stopped at a clip. */
        bool completed = false;
        bool clipped = false;
        float peakDb = -120.0f;
        juce::String error;
    };

    struct CAPTURE_RESULT
    {
        /** The sweep and its tail were recorded completely. */
        bool ok = false;
        bool clipped = false;
        /** Ended by `Stop`. */
        bool stopped = false;
        double clipSeconds = 0.0;
        float peakDb = -120.0f;
        /** Set only when `ok`. */
        std::shared_ptr<juce::AudioBuffer<float>> recording;
        juce::String error;
    };

    virtual ~CaptureRunEngine() = default;

    /** The sweep's length once it is loaded, 190 s before. */
    virtual double GetSweepSeconds() = 0;
    /** False when the test didn't start; `onResult` has then been called already. */
    virtual bool StartTest (std::function<void (const LEVELS&)> onLevels,
                            std::function<void (const TEST_RESULT&)> onResult) = 0;
    /** Progress gets the run position in seconds, capped at the sweep's length. */
    virtual bool StartCapture (std::function<void (double seconds, const LEVELS&)> onProgress,
                               std::function<void (const CAPTURE_RESULT&)> onResult) = 0;
    /** `onEnd` gets an empty text at a normal end or a stop, else the failure. */
    virtual bool StartPlayback (const std::shared_ptr<juce::AudioBuffer<float>>& recording,
                                std::function<void (double seconds, float levelDb)> onProgress,
                                std::function<void (const juce::String& error)> onEnd) = 0;
    virtual void Stop() = 0;
    virtual bool IsRunning() = 0;
};
} // namespace ncu
