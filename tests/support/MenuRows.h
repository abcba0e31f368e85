#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <vector>

/** The items of a popup menu as rows a test can look through; separators are left
    out. The rows point into the menu: keep it alive while they are read. */
namespace menurows
{
struct Row
{
    juce::String text;
    int id = 0;
    bool enabled = false;
    const juce::PopupMenu* sub = nullptr;
};

inline std::vector<Row> Rows (const juce::PopupMenu& menu)
{
    std::vector<Row> rows;
    for (juce::PopupMenu::MenuItemIterator it (menu); it.next();)
    {
        const auto& item = it.getItem();
        if (! item.isSeparator)
            rows.push_back ({ item.text, item.itemID, item.isEnabled, item.subMenu.get() });
    }
    return rows;
}

inline const Row* Find (const std::vector<Row>& rows, const juce::String& text)
{
    for (const auto& row : rows)
        if (row.text == text)
            return &row;
    return nullptr;
}

inline juce::StringArray Texts (const juce::PopupMenu& menu)
{
    juce::StringArray texts;
    for (const auto& row : Rows (menu))
        texts.add (row.text);
    return texts;
}
} // namespace menurows
