#pragma once

#include "device/manager/ParamBatchServices.h"

class GlobalConfiguration;

/** Carries out "Set In Multiple Presets...": shows the device's presets in the shared
    picker, once their name list is complete, and hands the chosen presets, the channel
    and the value to the device manager's batch set. The block editor keeps one.
    Message thread. */
class ParamBatchSetter final : public juce::ChangeListener, private DeviceEvents::Listener
{
public:
    static constexpr int32_t kRefreshPresetNamesEnded = 20;

    /** None of the three is owned; device and settings may be missing. */
    ParamBatchSetter (ParamBatchPicker* picker, ParamBatchDevice* deviceManager, GlobalConfiguration* config);
    ~ParamBatchSetter() override;

    /** channel -1 writes every channel of the block. */
    void Start (const PARAM_SET& param, int32_t channel);
    /** The picker's result. */
    void changeListenerCallback (juce::ChangeBroadcaster* source) override;
    void ShowPresetPicker (bool reloadNames);

    bool IsPickerShown() const { return m_pickerShown; }
    bool IsWaitingForNames() const { return m_waitingForNames; }

private:
    /** Each of the device manager's events, in order: the end of a names refresh shows the picker. */
    void OnDeviceEvent (const DeviceEvent& event) override;
    ParamBatchDevice* m_deviceManager = nullptr;
    GlobalConfiguration* m_config = nullptr;
    ParamBatchPicker* m_picker = nullptr;
    bool m_pickerShown = false;
    bool m_waitingForNames = false;
    juce::StringArray m_presetNames;
    PARAM_SET m_param;
    int32_t m_channel = -1;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ParamBatchSetter)
};
