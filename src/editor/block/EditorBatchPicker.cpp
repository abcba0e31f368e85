#include "editor/block/EditorBatchPicker.h"

void EditorBatchPicker::ShowPicker (juce::ChangeListener* listener, const std::vector<PICKER_ITEM>& items,
                                    const std::vector<std::pair<juce::String, int>>& banks, int currentValue,
                                    bool presetsMode, const juce::String& searchText)
{
    std::vector<SLC_ITEM> rows (items.size());
    for (size_t i = 0; i < items.size(); ++i)
    {
        rows[i].id = items[i].number;
        rows[i].number = items[i].text1;
        rows[i].name = items[i].text2;
    }
    std::vector<EDITOR_PICKER_BANK> pickerBanks;
    for (const auto& [name, count] : banks)
        pickerBanks.push_back ({ name, count });
    m_picker.ShowPicker (listener, rows, pickerBanks, currentValue, presetsMode, searchText);
}

int EditorBatchPicker::GetResultItems (juce::Array<int32_t>& items)
{
    items.clear();
    int first = -1;
    const int result = m_picker.GetResult (first);
    if (result == EditorPicker::RESULT_CHOSEN && first >= 0)
        items.add (first);
    return result;
}
