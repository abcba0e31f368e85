#pragma once

#include "app/MainWindowTick.h"

class Era3GlobalConfiguration;

/** The settings behind the main window tick. Message thread. */
class SettingsForTick final : public MainWindowTick::Settings
{
public:
    explicit SettingsForTick (Era3GlobalConfiguration& settings) : m_settings (settings) {}

    juce::String GetMidiIn() const override;
    juce::String GetMidiOut() const override;
    void SetMidiPorts (const juce::String& in, const juce::String& out) override;
    /** The device list's choice by index, while the input's open-by-index flag is set. */
    bool GetOpenByIndex (int& inputIndex, int& outputIndex) const override;
    void ClearOpenByIndex() override;
    bool GetCheckForUpdate() const override;
    bool IsPollingPaused() const override;
    void ClearPollIntervals() override;
    void UpdatePollIntervals() override;

private:
    Era3GlobalConfiguration& m_settings;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SettingsForTick)
};
