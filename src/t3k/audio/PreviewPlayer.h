#pragma once

#include "t3k/Records.h"
#include "t3k/Result.h"

#include <juce_audio_devices/juce_audio_devices.h>

#include <functional>
#include <memory>
#include <vector>

namespace t3k::audio
{
/** What a preview request resolves a model into. */
struct PreviewChain
{
    juce::String audioUrl;
    juce::String title;
    juce::String modelId;
};

/** Where auditioning a model's sound preview would live; this build has none: every request
    answers "Previews are not available in this build." and nothing is opened or played. The
    first player made is the process-wide one. Message thread only. */
class PreviewPlayer : public juce::ChangeBroadcaster, public juce::AudioIODeviceCallback, private juce::Timer
{
public:
    PreviewPlayer();
    ~PreviewPlayer() override;

    /** The process-wide player, or null: nothing in this build makes one. */
    static PreviewPlayer* instance();

    bool isPlaying() const { return m_playing; }
    /** Calls back at once, before returning, with the failure. */
    void previewUrl (const Model& model, std::function<void (Result<PreviewChain>)> callback);
    /** Records the id and the failure, and announces the change. */
    void play (const juce::String& previewId, const juce::String& ignored);
    void stop();

    void setError (const juce::String& error);
    void setLoading();
    juce::String getCurrentTitle() const { return {}; }
    juce::String getCurrentUrl() const { return {}; }
    juce::String getError() const { return m_error; }
    juce::String getErrorId() const { return m_errorId; }

    void audioDeviceIOCallbackWithContext (const float* const*, int, float* const*, int, int, const juce::AudioIODeviceCallbackContext&) override {}
    void audioDeviceAboutToStart (juce::AudioIODevice*) override {}
    void audioDeviceStopped() override {}

    static constexpr const char* kUnavailable = "Previews are not available in this build.";

private:
    void timerCallback() override {}

    juce::AudioDeviceManager m_deviceManager;
    juce::String m_title;
    juce::String m_url;
    juce::String m_error;
    juce::String m_errorId;
    juce::String m_requestedId;
    bool m_playing = false;
    bool m_loading = false;
    juce::int64 m_position = 0;
    std::shared_ptr<int> m_alive = std::make_shared<int> (0);

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PreviewPlayer)
};
} // namespace t3k::audio
