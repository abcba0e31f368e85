/*
 * Presents a list cell to screen readers as a list item whose press action runs the cell's
 * Activate. Title, help and state are read from the cell at each query, so nothing here needs
 * updating when the item changes.
 */
#include "widgets/ScrollableListCellAccessibilityHandler.h"

#include "widgets/VexlScrollableListCtrl.h"

ScrollableListCellAccessibilityHandler::ScrollableListCellAccessibilityHandler (ScrollableListCell& cell)
    : juce::AccessibilityHandler (cell, juce::AccessibilityRole::listItem,
                                  juce::AccessibilityActions().addAction (juce::AccessibilityActionType::press,
                                                                          [&cell] { cell.Activate(); })),
      m_cell (cell)
{
}

// Joins the parts that are not blank: number "12", name "Piano", badge letter "U" without a word,
// and sub-item " 3 s " give "12 Piano, U, 3 s". A badge word takes the place of its letter.
juce::String ScrollableListCellAccessibilityHandler::getTitle() const
{
    const auto& item = m_cell.Item();
    auto title = item.number.trim();
    const auto name = item.name.trim();
    if (name.isNotEmpty())
        title << (title.isNotEmpty() ? " " : "") << name;
    if (item.hasBadge)
    {
        const auto word = item.badgeWord.isNotEmpty() ? item.badgeWord : item.badgeLetter;
        if (word.isNotEmpty())
            title << ", " << word;
    }
    for (const auto& sub : item.subItems)
        if (sub.text.trim().isNotEmpty())
            title << ", " << sub.text.trim();
    return title;
}

juce::String ScrollableListCellAccessibilityHandler::getHelp() const
{
    return m_cell.Item().tooltip;
}

juce::AccessibleState ScrollableListCellAccessibilityHandler::getCurrentState() const
{
    auto state = juce::AccessibilityHandler::getCurrentState();
    // A cell without number and name is left out of the accessibility tree, whatever else its item
    // holds.
    if (! m_cell.HasText())
        return state.withIgnored();
    state = state.withAccessibleOffscreen();
    auto* list = m_cell.GetList();
    state = list != nullptr && list->IsMultiSelect() ? state.withMultiSelectable() : state.withSelectable();
    return m_cell.IsSelected() ? state.withSelected() : state;
}
