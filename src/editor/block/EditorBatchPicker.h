#pragma once

#include "device/manager/ParamBatchServices.h"
#include "editor/EditorPicker.h"

/** The shared picker window as Set In Multiple Presets uses it. The editor's picker
    reports one chosen item, so the batch writer gets that preset; its own buttons
    (save, cancel, refresh, rename) are the picker's to show. Message thread. */
class EditorBatchPicker final : public ParamBatchPicker
{
public:
    explicit EditorBatchPicker (EditorPicker& picker) : m_picker (picker) {}

    juce::ChangeBroadcaster& GetBroadcaster() override { return m_picker.GetBroadcaster(); }
    void ShowPicker (juce::ChangeListener* listener, const std::vector<PICKER_ITEM>& items,
                     const std::vector<std::pair<juce::String, int>>& banks, int currentValue, bool presetsMode,
                     const juce::String& searchText) override;
    int GetResultItems (juce::Array<int32_t>& items) override;
    void ClosePicker() override { m_picker.ClosePicker(); }
    void ShowSaveCancelButtons (bool) override {}
    void ShowManageButton (bool show) override { m_picker.ShowManageButton (show); }
    void ShowRefreshButton (bool) override {}
    void SetRenameEnabled (bool) override {}

private:
    EditorPicker& m_picker;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (EditorBatchPicker)
};
