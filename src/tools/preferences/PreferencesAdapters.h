#pragma once

#include "tools/preferences/PreferencesServices.h"

class Era3DeviceManager;
class MidiProcessing;

/** The device manager as the preferences pages see it. Owned beside the dialog; message
    thread. */
class PreferencesDeviceOfManager final : public PreferencesDevice
{
public:
    explicit PreferencesDeviceOfManager (Era3DeviceManager& manager) : m_manager (manager) {}

    DeviceEvents& GetEvents() override;
    void RefreshPresetNames() override;
    void RefreshCabinetNames (bool scratchpadOnly) override;
    void QueryAllParamDefinitions() override;
    void LibraryLoad() override;

private:
    Era3DeviceManager& m_manager;

    JUCE_DECLARE_NON_COPYABLE (PreferencesDeviceOfManager)
};

/** The transport's port lists and states as the preferences pages see them. */
class PreferencesPortsOfTransport final : public PreferencesPorts
{
public:
    explicit PreferencesPortsOfTransport (MidiProcessing& midi) : m_midi (midi) {}

    juce::StringArray GetInputPortNames() const override;
    juce::StringArray GetOutputPortNames() const override;
    bool IsInputOpen() const override;
    bool IsOutputOpen() const override;

private:
    MidiProcessing& m_midi;

    JUCE_DECLARE_NON_COPYABLE (PreferencesPortsOfTransport)
};
