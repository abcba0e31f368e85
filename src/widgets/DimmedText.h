#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** How a label or a readout dims its text: the alpha of a disabled text, and the character
    mask that draws the tail of a one-line text fainter. A mixin of both widgets; a change
    reaches the widget through DimmingChanged so that it repaints. Message thread. */
class DimmedText
{
public:
    DimmedText (bool useAlpha, float alpha) : m_useAlpha (useAlpha), m_alpha (alpha) {}
    virtual ~DimmedText() = default;

    void SetUseAlpha (bool use);
    void SetAlpha (float alpha);
    void SetUseCharMask (bool use);
    /** All three mask settings at once; nothing is repainted. */
    void SetCharMask (bool use, int index, float alpha);

    bool GetUseAlpha() const { return m_useAlpha; }
    float GetAlpha() const { return m_alpha; }

protected:
    virtual void DimmingChanged() = 0;

    bool UseCharMask() const { return m_useCharMask; }
    float CharMaskAlpha() const { return m_charMaskAlpha; }

    /** The characters before the mask index in `head`, the rest in `tail` from where the
        first part ended (moved by whole pixels when asked), the area's width kept. */
    void DrawMasked (juce::Graphics& g, const juce::String& text, juce::Rectangle<float> area,
                     juce::Justification justification, const juce::Font& font, juce::Colour head, juce::Colour tail,
                     bool wholePixels) const;

private:
    bool m_useAlpha;
    float m_alpha;
    bool m_useCharMask = false;
    int m_charMaskIndex = 0;
    float m_charMaskAlpha = 1.0f;
};
