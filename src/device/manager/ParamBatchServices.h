#pragma once

#include "device/family/DeviceRecords.h"
#include "device/manager/DeviceEvents.h"

#include <juce_events/juce_events.h>

#include <utility>
#include <vector>

/** One row of the picker as the batch setter offers it; the picker makes list items of
    these. Named apart from the list control's SLC_ITEM, which has other fields. */
struct PICKER_ITEM
{
    int32_t number = 0;
    juce::String text1;
    int32_t justification1 = 0;
    juce::String text2;
    int32_t justification2 = 0;
    int32_t colour = 0;
    bool colourValid = false;
    int32_t renameMaxLength = 0;
    juce::String renameCharacters;
    bool showNumber = true;
    bool selectable = true;
};

/** Results of the picker window. */
enum PICKER_RESULT
{
    PICKER_NONE = 0,
    PICKER_CANCELLED = 1,
    PICKER_CHOSEN = 2,
    PICKER_REFRESH = 3,
    PICKER_MANAGE = 4
};

/** The shared picker window as the batch setter uses it; it reports its result to the
    listener it was shown with by a change message. Message thread. */
class ParamBatchPicker
{
public:
    virtual ~ParamBatchPicker() = default;

    virtual juce::ChangeBroadcaster& GetBroadcaster() = 0;
    virtual void ShowPicker (juce::ChangeListener* listener, const std::vector<PICKER_ITEM>& items,
                             const std::vector<std::pair<juce::String, int>>& banks, int currentValue,
                             bool presetsMode, const juce::String& searchText) = 0;
    /** The PICKER_RESULT, with the numbers of the selected items. */
    virtual int GetResultItems (juce::Array<int32_t>& items) = 0;
    virtual void ClosePicker() = 0;
    virtual void ShowSaveCancelButtons (bool show) = 0;
    virtual void ShowManageButton (bool show) = 0;
    virtual void ShowRefreshButton (bool show) = 0;
    virtual void SetRenameEnabled (bool enabled) = 0;
};

/** What the batch setter asks of the device manager; its events carry the end of Refresh
    Preset Names as code 20. Message thread. */
class ParamBatchDevice
{
public:
    virtual ~ParamBatchDevice() = default;

    /** The device manager's events, each told in order. */
    virtual DeviceEvents& GetEvents() = 0;
    virtual bool GetDeviceVersion (DEVICE_INFO& out, bool clearBeta) const = 0;
    virtual bool GetDeviceLimits (DEVICE_CAPS& out) const = 0;
    /** The preset names, the current preset's under its live name. */
    virtual void GetPresetNames (juce::StringArray& names) const = 0;
    virtual bool RefreshPresetNames() = 0;
    virtual bool GetCurrentPreset (int32_t& out) const = 0;
    virtual bool BatchSetParameter (const juce::Array<int32_t>& presets, int32_t channel, const PARAM_SET& param) = 0;
};
