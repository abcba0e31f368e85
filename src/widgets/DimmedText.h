#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** How a label or a readout dims its text: the alpha of a disabled text, and the character
    mask that draws the tail of a one-line text fainter. A value its widget keeps; the
    setters answer whether anything changed, so the widget knows to repaint. */
class DimmedText
{
public:
    DimmedText (bool useAlpha, float alpha) : m_useAlpha (useAlpha), m_alpha (alpha) {}

    bool SetUseAlpha (bool use) { return Change (m_useAlpha, use); }
    bool SetAlpha (float alpha) { return Change (m_alpha, alpha); }
    bool SetUseCharMask (bool use) { return Change (m_useCharMask, use); }
    void SetCharMask (bool use, int index, float alpha);

    bool UseAlpha() const { return m_useAlpha; }
    float Alpha() const { return m_alpha; }
    bool UseCharMask() const { return m_useCharMask; }
    float CharMaskAlpha() const { return m_charMaskAlpha; }

    /** The characters before the mask index in `head`, the rest in `tail` from where the
        first part ended (moved by whole pixels when asked), the area's width kept. */
    void DrawMasked (juce::Graphics& g, const juce::String& text, juce::Rectangle<float> area,
                     juce::Justification justification, const juce::Font& font, juce::Colour head, juce::Colour tail,
                     bool wholePixels) const;

private:
    template <typename T>
    static bool Change (T& field, T value)
    {
        if (field == value)
            return false;
        field = value;
        return true;
    }

    bool m_useAlpha;
    float m_alpha;
    bool m_useCharMask = false;
    int m_charMaskIndex = 0;
    float m_charMaskAlpha = 1.0f;
};
