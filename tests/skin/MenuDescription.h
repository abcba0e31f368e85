#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// A popup menu written out as text, so tests can compare whole menus: items are
// "id:text" (with "!" when disabled and "*" when ticked), separators "-", sub-menus
// "title[...]", all joined by "|".
inline juce::String DescribeMenu (const juce::PopupMenu& menu)
{
    juce::StringArray parts;
    for (juce::PopupMenu::MenuItemIterator it (menu); it.next();)
    {
        const auto& item = it.getItem();
        if (item.isSeparator)
            parts.add ("-");
        else if (item.subMenu != nullptr)
            parts.add (item.text + "[" + DescribeMenu (*item.subMenu) + "]");
        else
            parts.add (juce::String (item.itemID) + ":" + item.text + (item.isEnabled ? "" : "!")
                       + (item.isTicked ? "*" : ""));
    }
    return parts.joinIntoString ("|");
}
