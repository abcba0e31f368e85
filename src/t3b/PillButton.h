#pragma once

#include "t3b/KitDrawing.h"

#include <optional>

namespace t3b
{
/** The kit's rounded button: a text, an optional icon before or after it, in one of four
    colour schemes. Owned by its page; message thread. */
class PillButton final : public juce::Button
{
public:
    enum VARIANT
    {
        NEUTRAL = 0,
        PRIMARY,
        DISABLED,
        DARK
    };

    PillButton (const juce::String& text, int variant, int icon = NONE, bool iconTrailing = false);

    /** Enabled unless DISABLED. */
    void SetVariant (int variant);
    int GetVariant() const { return m_variant; }
    void SetMetrics (int fontStyle, int sideMargin, int iconSize, float fontSize, float cornerRadius);
    /** Margins, text and icon; owners often add a minimum of their own. */
    int GetIdealWidth() const;

    bool iconFilled = false;
    std::optional<juce::Colour> iconColour;
    std::optional<std::pair<juce::Colour, juce::Colour>> fillAndBorder;
    std::optional<juce::Colour> textColour;

    void paintButton (juce::Graphics& g, bool highlighted, bool down) override;

private:
    juce::Font GetFont() const;

    int m_variant;
    int m_icon;
    bool m_iconTrailing;
    float m_fontSize = 15.0f;
    int m_fontStyle = 0;
    int m_sideMargin = 14;
    float m_cornerRadius = 7.0f;
    int m_iconSize = 16;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PillButton)
};
} // namespace t3b
