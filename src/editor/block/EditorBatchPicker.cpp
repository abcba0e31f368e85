#include "editor/block/EditorBatchPicker.h"

SLC_ITEM EditorBatchPicker::ToPickerItem (const PICKER_ITEM& item)
{
    SLC_ITEM row;
    row.id = item.number;
    // The batch writer's justifications are the framework's flags.
    row.number = item.showNumber ? item.text1 : juce::String();
    row.numberJustification = item.justification1 != 0 ? item.justification1 : juce::Justification::centredLeft;
    row.name = item.text2;
    row.nameJustification = item.justification2 != 0 ? item.justification2 : juce::Justification::centredLeft;
    // The user's colour mark of the name; 0 is no mark (a name never given a colour).
    if (item.colourValid && item.colour != 0)
    {
        row.numberMarker = true;
        row.numberMarkerColour = juce::Colour ((juce::uint32) item.colour);
    }
    if (item.renameMaxLength > 0 || item.renameCharacters.isNotEmpty())
    {
        row.hasRenameLimits = true;
        row.renameMaxLength = item.renameMaxLength;
        row.renameAllowedCharacters = item.renameCharacters;
    }
    return row;
}

void EditorBatchPicker::ShowPicker (juce::ChangeListener* listener, const std::vector<PICKER_ITEM>& items,
                                    const std::vector<std::pair<juce::String, int>>& banks, int currentValue,
                                    bool presetsMode, const juce::String& searchText)
{
    std::vector<SLC_ITEM> rows;
    rows.reserve (items.size());
    for (const auto& item : items)
        rows.push_back (ToPickerItem (item));
    std::vector<PICKER_BANK> pickerBanks;
    for (const auto& [name, count] : banks)
        pickerBanks.push_back ({ name, count });
    m_picker.ShowPicker (listener, rows, pickerBanks, currentValue, presetsMode, searchText);
    // Several presets at once: the user selects them all, then Save.
    m_picker.SetMultiSelectEnabled (true);
}
