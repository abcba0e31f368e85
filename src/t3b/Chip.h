#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace t3b
{
/** One choice of a ChipGroup: a rounded pill with an optional coloured dot and asset; an
    unavailable chip is drawn faded and cannot be chosen. Owned by its group; message thread. */
class Chip final : public juce::Button
{
public:
    Chip (const juce::String& label, const char* asset, juce::Colour dotColour, bool hasDot, bool available);

    /** Label width in the chip font plus its margins (and dot). */
    int GetPreferredWidth() const;
    bool IsAvailable() const { return m_available; }
    bool IsFocused() const { return m_focused; }
    void SetFocused (bool focused);

    void paintButton (juce::Graphics& g, bool highlighted, bool down) override;

private:
    juce::String m_asset;
    juce::Colour m_colour;
    bool m_hasDot;
    bool m_available;
    bool m_focused = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Chip)
};
} // namespace t3b
