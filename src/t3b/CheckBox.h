#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace t3b
{
/** A 16-pixel tick box: ticked (the toggle state), a dash while mixed, or empty. Owned by
    its row or toolbar; message thread. */
class CheckBox final : public juce::Button
{
public:
    explicit CheckBox (const juce::String& name);

    /** Drawn as a dash: some but not all of what it stands for is ticked. */
    bool mixed = false;

    void paintButton (juce::Graphics& g, bool highlighted, bool down) override;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (CheckBox)
};
} // namespace t3b
