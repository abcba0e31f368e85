#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace ncu
{
/** The capture-name field: the 31 characters the device keeps are drawn bright, the rest
    grey. It paints its text itself over the editor's transparent one. Message thread. */
class NameEditor final : public juce::TextEditor
{
public:
    static constexpr int kKeptLength = 31;

    NameEditor();

    void SetFontSize (float size);
    void SetNeeded (bool needed);

    void paintOverChildren (juce::Graphics& g) override;

private:
    float m_fontSize = 15.0f;
    bool m_needed = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (NameEditor)
};
} // namespace ncu
