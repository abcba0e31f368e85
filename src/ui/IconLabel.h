#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace ui
{
/** A label whose text may hold the kit's icons; only the text is painted. Message thread. */
class IconLabel : public juce::Label
{
public:
    IconLabel() = default;
    void paint (juce::Graphics& g) override;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (IconLabel)
};
} // namespace ui
