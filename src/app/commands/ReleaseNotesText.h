#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <vector>

/** The release notes laid out once, line by line with word wrap; painting walks only
    the lines inside the clip (found by binary search), so a long text scrolls cheaply.
    Held by ReleaseNotesView; message thread. */
class ReleaseNotesText final : public juce::Component
{
public:
    ReleaseNotesText();

    /** Lays the text out for `width` and sizes the component to it. */
    void SetText (const juce::String& text, int width);
    const juce::String& GetText() const { return m_text; }

    int GetNumLines() const { return (int) m_tops.size(); }
    int GetLineTop (int line) const { return m_tops[(size_t) line]; }
    int GetLineHeight (int line) const { return m_heights[(size_t) line]; }
    /** False for an empty line (it keeps no layout). */
    bool HasLayout (int line) const { return m_layouts[(size_t) line].getNumLines() > 0; }
    int GetWrapWidth() const { return m_wrapWidth; }
    /** The first line painted for a clip starting at y. */
    int FindFirstLineAt (int y) const;

    void paint (juce::Graphics& g) override;
    std::unique_ptr<juce::AccessibilityHandler> createAccessibilityHandler() override;

private:
    juce::String m_text;
    juce::Font m_font { 14.0f };
    std::vector<juce::TextLayout> m_layouts;
    std::vector<int> m_tops;
    std::vector<int> m_heights;
    int m_wrapWidth = 1;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ReleaseNotesText)
};
