#pragma once

#include "device/manager/ParamBatchServices.h"
#include "editor/EditorPicker.h"

/** The shared picker window as Set In Multiple Presets uses it: the batch writer's preset
    rows become the picker's items (with their colour marks and rename limits), and every
    preset the user selected before Save comes back. Message thread. */
class EditorBatchPicker final : public ParamBatchPicker
{
public:
    explicit EditorBatchPicker (EditorPicker& picker) : m_picker (picker) {}

    juce::ChangeBroadcaster& GetBroadcaster() override { return m_picker.GetBroadcaster(); }
    void ShowPicker (juce::ChangeListener* listener, const std::vector<PICKER_ITEM>& items,
                     const std::vector<std::pair<juce::String, int>>& banks, int currentValue, bool presetsMode,
                     const juce::String& searchText) override;
    int GetResultItems (juce::Array<int32_t>& items) override { return m_picker.GetResultItems (items); }
    void ClosePicker() override { m_picker.ClosePicker(); }
    void ShowSaveCancelButtons (bool show) override { m_picker.ShowSaveCancelButtons (show); }
    void ShowManageButton (bool show) override { m_picker.ShowManageButton (show); }
    void ShowRefreshButton (bool show) override { m_picker.ShowRefreshButton (show); }
    void SetRenameEnabled (bool enabled) override { m_picker.SetRenameEnabled (enabled); }

    /** One preset row of the batch writer as a picker item. */
    static SLC_ITEM ToPickerItem (const PICKER_ITEM& item);

private:
    EditorPicker& m_picker;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (EditorBatchPicker)
};
