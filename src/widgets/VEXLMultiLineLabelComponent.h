#pragma once

#include "skin/SkinManager.h"

/** A word-wrapped text of several lines shown in a text editor that behaves as a label:
    read only, no caret, no visible selection, no reaction to presses. Owned by its
    panel; message thread only. */
class VEXLMultiLineLabelComponent : public juce::TextEditor
{
public:
    /** Without a font name the editor's font stays; without a store the default font. */
    VEXLMultiLineLabelComponent (const SkinManager* skin, int x, int y, int width, int height,
                                 const juce::String& componentName, const juce::String& text,
                                 juce::uint32 backgroundColour, juce::uint32 textColour, const juce::String& fontName);

    juce::Point<int> GetDesignSize() const { return { m_designWidth, m_designHeight }; }
    const juce::Font& GetTextFont() const { return m_textFont; }

    /** Presses do nothing: no caret, no menu. */
    void mouseDown (const juce::MouseEvent&) override {}

private:
    int m_designWidth = 0, m_designHeight = 0;
    juce::Font m_textFont;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (VEXLMultiLineLabelComponent)
};
