#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** What the drop-downs do alike with their item lists, whatever their item record (each
    has text, italic and value). Stateless; message thread, like the widgets. */
namespace DropDownItems
{
/** The first item with that device value, or 0 when none has it. */
template <typename Items, typename Value>
int IndexOfValue (const Items& items, Value value)
{
    for (size_t i = 0; i < items.size(); ++i)
        if (items[i].value == value)
            return (int) i;
    return 0;
}

/** One entry per item, id index + 1, the selected one ticked. */
template <typename Items>
juce::PopupMenu ItemMenu (const Items& items, int selected)
{
    juce::PopupMenu menu;
    for (size_t i = 0; i < items.size(); ++i)
        menu.addItem ((int) i + 1, items[i].text, true, (int) i == selected);
    return menu;
}

struct ITEM_STYLE
{
    const juce::Font& font;
    const juce::Font& italicFont;
    float height;
    juce::uint32 colour;
    int justification;
};

/** The selected item's text fitted into the field, on at most two lines. */
void DrawItemText (juce::Graphics& g, const juce::String& text, bool italic, const ITEM_STYLE& style,
                   juce::Rectangle<int> area);
} // namespace DropDownItems
