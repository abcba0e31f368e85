#pragma once

#include "capture/engine/NamCaptureAudioEngine.h"
#include "capture/kit/KitButton.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <array>

/** The capture tool's Audio Settings page: the engine's device, buffer size and channels,
    left on Automatic (shown greyed) or chosen by hand (Custom). Every change is written to
    the engine at once. Made by the engine while it is idle, owned by whoever shows it;
    message thread. */
class NamCaptureAudioEngine::SettingsPanel final : public juce::Component
{
public:
    enum BOX
    {
        SETTINGS = 0,
        DEVICE_TYPE,
        OUTPUT_DEVICE,
        INPUT_DEVICE,
        BUFFER_SIZE,
        RETURN_CHANNEL,
        SIGNAL_PAIR,
        LISTEN_PAIR,
        BOX_COUNT
    };

    static constexpr int kHeight = 416;
    static constexpr const char* kSameAsOutput = "Same as the output device";
    static constexpr const char* kNote =
        "NAM capture always runs at 48 kHz. Custom settings are for testing: they last until the editor quits, "
        "and on Windows they can use a driver other than ASIO, which can slip samples and fail training.";

    SettingsPanel (NamCaptureAudioEngine& engine, int width);
    ~SettingsPanel() override;

    juce::ComboBox& GetBox (BOX box) { return *m_boxes[(size_t) box]; }
    ncu::Button& GetControlPanelButton() { return m_controlPanel; }
    /** The working copy, as last written or about to be. */
    const AUDIO_SETTINGS& GetWorkingSettings() const { return m_settings; }

    /** "512 samples (10.7 ms)". */
    static juce::String BufferSizeText (int samples);

    void paint (juce::Graphics& g) override;
    void resized() override;

private:
    struct DEVICE_FACTS
    {
        juce::StringArray outputs, inputs;
        juce::Array<int> bufferSizes;
        int defaultBufferSize = 0;
        bool hasControlPanel = false;
        bool separateInputs = false;
    };

    AUDIO_SETTINGS ComputeAutomaticChoice();
    juce::AudioIODeviceType* FindType() const;
    std::unique_ptr<juce::AudioIODevice> CreateDevice() const;
    void FillTypes();
    void RefreshDevices();
    void RefreshFacts();
    void RefreshChannelCombos();
    void ApplyEnabling();
    void ApplyToEngine();

    void OnSettingsChanged();
    void OnTypeChanged();
    void OnDeviceChanged();
    void OnChannelsChanged();
    void OnControlPanel();

    NamCaptureAudioEngine& m_engine;
    AUDIO_SETTINGS m_settings;
    DEVICE_FACTS m_facts;
    std::array<std::unique_ptr<juce::ComboBox>, BOX_COUNT> m_boxes;
    ncu::Button m_controlPanel { "Control Panel", 0 };
    juce::Rectangle<int> m_noteArea;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SettingsPanel)
};
