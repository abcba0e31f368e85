#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

class ScrollableListCell;

/** Describes a list cell to assistive technology: its texts as the title, its tooltip as
    help, its selection state, and a press that activates it. Made by the cell. */
class ScrollableListCellAccessibilityHandler : public juce::AccessibilityHandler
{
public:
    explicit ScrollableListCellAccessibilityHandler (ScrollableListCell& cell);

    juce::String getTitle() const override;
    juce::String getHelp() const override;
    juce::AccessibleState getCurrentState() const override;

private:
    ScrollableListCell& m_cell;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ScrollableListCellAccessibilityHandler)
};
