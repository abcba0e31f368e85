#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace ui
{
/** A caption over an input its owner keeps (a text editor or combo box). Message thread. */
class Field : public juce::Component
{
public:
    Field (const juce::String& caption, juce::Component* editor);

    juce::Label caption;
    juce::Component* editor;

    void resized() override;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Field)
};
} // namespace ui
