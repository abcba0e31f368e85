#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>
#include <utility>
#include <vector>

namespace ncu
{
/** The capture tool's face: Arial of that size, style flags 0 plain, 1 bold. */
juce::Font MakeFont (int styleFlags, float size);

/** Read-only text in the capture tool's markup, laid out in word-wrapped paragraphs:
    "**bold**", "{!important}", "{~muted}", "{#rrggbb:coloured}", "[label](target)" links that
    call onLinkClicked, 0x02 before a character to show it as it is, a blank line between
    paragraphs and an optional bullet before each. Its owner sizes it (HeightForWidth).
    Message thread. */
class FormattedText final : public juce::Component
{
public:
    struct STYLE
    {
        float fontSize = 14.0f;
        float lineSpacing = 1.35f; // line height as a multiple of fontSize
        juce::Colour textColour { 0xffa0a0a0 };
        juce::Colour boldColour { 0xffe6e6e6 };
        juce::Colour mutedColour { 0xff8a8a8a };
        bool bullets = false;
        int paragraphGap = 16;
        int indent = 18; // with bullets
        int justification = juce::Justification::topLeft;
    };

    struct LINK
    {
        juce::String target;
        juce::Range<int> label; // characters of the paragraph's plain text
    };

    static constexpr juce::uint32 kLinkColour = 0xff0099cc;
    static constexpr juce::uint32 kHoverColour = 0xff33b3e0;
    static constexpr juce::uint32 kImportantColour = 0xfff5a623;

    FormattedText();
    explicit FormattedText (const STYLE& style);

    std::function<void (const juce::String& target)> onLinkClicked;

    /** Placeholders are not expanded here: pass ExpandPlaceholders of the text. */
    void SetText (const juce::String& markup);
    const juce::String& GetText() const { return m_text; }

    /** The height of the text laid out at that width; width 0 or less gives the last height. */
    int HeightForWidth (int width);
    /** Some paragraph of several lines ends in one word on a line of its own at that width. */
    bool HasOrphanWord (int width);

    /** The (paragraph, link) under a point of the component; (-1, -1) when none. */
    std::pair<int, int> LinkAt (juce::Point<float> point) const;
    std::pair<int, int> GetHoveredLink() const { return m_hovered; }

    int GetParagraphCount() const { return (int) m_paragraphs.size(); }
    const juce::AttributedString& GetParagraphText (int paragraph) const { return m_paragraphs[(size_t) paragraph].text; }
    const std::vector<LINK>& GetLinks (int paragraph) const { return m_paragraphs[(size_t) paragraph].links; }
    const juce::TextLayout& GetLayout (int paragraph) const { return m_paragraphs[(size_t) paragraph].layout; }
    int GetParagraphTop (int paragraph) const { return m_paragraphs[(size_t) paragraph].top; }
    /** How often the paragraphs were laid out: layouts are kept until text, hover or width change. */
    int GetLayoutCount() const { return m_layoutCount; }

    void mouseMove (const juce::MouseEvent& e) override;
    void mouseExit (const juce::MouseEvent& e) override;
    void mouseUp (const juce::MouseEvent& e) override;
    void paint (juce::Graphics& g) override;
    void resized() override;

private:
    struct PARAGRAPH
    {
        juce::AttributedString text;
        std::vector<LINK> links;
        juce::TextLayout layout;
        int top = 0;
        int height = 0;
    };

    void Build();
    void Layout (int width);
    void Relayout();
    void SetHovered (std::pair<int, int> link);
    int TextX() const { return m_style.bullets ? m_style.indent : 0; }

    STYLE m_style;
    juce::String m_text;
    std::vector<PARAGRAPH> m_paragraphs;
    int m_layoutWidth = -1;
    int m_height = 0;
    std::pair<int, int> m_hovered { -1, -1 };
    int m_layoutCount = 0;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (FormattedText)
};
} // namespace ncu
