#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>

namespace ui
{
/** A row of text tabs with an underline under the selected one; reports a changed selection.
    Message thread. */
class TabBar : public juce::Component
{
public:
    explicit TabBar (juce::StringArray texts) : tabs (std::move (texts)) {}

    std::function<void (int)> onChange;
    int selected = 0;
    juce::StringArray tabs;

    /** The x range of each tab, [start, end). */
    std::vector<juce::Range<int>> tabRanges() const;
    void paint (juce::Graphics& g) override;
    void mouseUp (const juce::MouseEvent& event) override;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (TabBar)
};
} // namespace ui
