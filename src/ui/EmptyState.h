#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace ui
{
/** A centred title, message and optional action button for a screen with nothing to show.
    Its owner sets the texts and shows the action; message thread. */
class EmptyState : public juce::Component
{
public:
    EmptyState();

    juce::TextButton action;
    juce::Label title;
    juce::Label message;

    void resized() override;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (EmptyState)
};
} // namespace ui
