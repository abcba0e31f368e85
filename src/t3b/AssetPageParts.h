#pragma once

#include "t3b/AssetPage.h"
#include "t3b/TextBlock.h"

#include <vector>

// The tone page's tag chips and its description with link rows. Children of the page;
// message thread.
namespace t3b
{
class AssetPage::TagChip final : public juce::Button
{
public:
    /** name as the service sent it, trimmed; shown upper-cased. */
    explicit TagChip (const juce::String& name);

    TextBlock dimText;
    TextBlock brightText;

    void paintButton (juce::Graphics& g, bool highlighted, bool down) override;
};

class AssetPage::DescriptionBox final : public juce::Component, public juce::TooltipClient
{
public:
    struct LinkRow
    {
        int icon;
        juce::String text;
        juce::String url;
        std::shared_ptr<TextBlock> block;
    };

    /** Fills the text and the rows: the tone's links, then its demo video. */
    void SetTone (const t3k::Tone& tone);
    bool IsEmpty() const;
    int GetTextHeight() const;
    /** Text and every link row. */
    int GetFullHeight() const;
    int GetNumRows() const { return (int) links.size(); }

    TextBlock text;
    std::vector<LinkRow> links;
    bool expanded = false;
    int hoveredLink = -1;
    int hoveredRow = -1;

    void mouseMove (const juce::MouseEvent& e) override;
    void mouseExit (const juce::MouseEvent& e) override;
    void mouseUp (const juce::MouseEvent& e) override;
    void paint (juce::Graphics& g) override;
    juce::String getTooltip() override;

private:
    void HitTest (juce::Point<int> p);
    int RowsTop() const;
};
} // namespace t3b
