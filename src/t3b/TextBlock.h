#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>
#include <vector>

namespace t3b
{
/** The web links in the text, as character ranges: http(s) in any case, ending before
    blanks, quotes and angle brackets, without trailing punctuation or an unmatched
    closing bracket. Any thread. */
juce::Array<juce::Range<int>> FindLinks (const juce::String& text);

/** Multi-line text at a fixed line pitch, cut after maxLines with an ellipsis, with its
    links coloured and hit-tested. A value its page owns and paints; message thread. */
class TextBlock
{
public:
    TextBlock() = default;

    void SetText (const juce::String& text, const juce::Font& font, juce::Colour colour, int maxLines,
                  bool detectLinks, float width, float lineHeight);
    /** Lays out again only when the width really changed. */
    void SetWidth (float width);
    /** hoveredLink is a link index or -1. */
    void Draw (juce::Graphics& g, int hoveredLink, float x, float y);
    /** The link under the point (block coordinates), or -1. */
    int LinkAt (juce::Point<float> point) const;
    juce::String LinkUrl (int index) const;

    const juce::String& GetText() const { return m_text; }
    int GetTotalLines() const { return m_totalLines; }
    float GetNaturalWidth() const { return m_naturalWidth; }
    bool IsTruncated() const { return m_truncated; }
    int GetLinkCount() const { return m_links.size(); }
    /** Links tagged in their paragraphs (at most 250 each). */
    int GetTaggedLinkCount() const;
    /** The text each laid-out line shows, for tests and accessibility. */
    juce::StringArray GetLineTexts() const;

    static constexpr int kMaxLinksPerParagraph = 250;

private:
    struct Paragraph
    {
        std::unique_ptr<juce::TextLayout> layout;
        juce::String shown;
        int firstLine = 0;
        int lineCount = 1;
        juce::Array<int> linkIndices;
    };
    struct LinkRun
    {
        int link, paragraph, line, run;
        juce::Rectangle<float> area;
    };

    void Layout();
    void LayoutParagraph (Paragraph& paragraph, const juce::String& text, int offset, int lineLimit);
    std::unique_ptr<juce::TextLayout> MakeLayout (const juce::String& text, int offset, Paragraph& paragraph,
                                                  bool tag) const;
    void CollectLinkRuns();

    juce::String m_text;
    juce::Font m_font;
    juce::Colour m_colour;
    float m_width = 0.0f;
    float m_lineHeight = 0.0f;
    int m_maxLines = 0;
    bool m_detectLinks = false;
    std::vector<Paragraph> m_paragraphs;
    juce::Array<juce::Range<int>> m_links;
    std::vector<LinkRun> m_linkRuns;
    int m_totalLines = 0;
    float m_naturalWidth = 0.0f;
    bool m_truncated = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (TextBlock)
};
} // namespace t3b
