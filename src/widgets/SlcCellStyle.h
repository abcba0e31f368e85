#pragma once

#include "widgets/SlcItem.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>
#include <utility>
#include <vector>

class ScrollableListCell;

/** How a list draws: the fonts and colours its cells take, the fills, accents and flags
    its own painting reads, and the dividers and bank outlines under the cells. A colour
    given as 0 for the selected or highlighted text means the text's own. Value type;
    message thread for painting. */
class SlcCellStyle
{
public:
    void SetNumberFont (const juce::Font* font, juce::Colour colour, juce::Colour selected, float height);
    void SetNameFonts (const juce::Font* normal, const juce::Font* bold, const juce::Font* italic,
                       const juce::Font* boldItalic, juce::Colour colour, float height, juce::Colour selected,
                       juce::Colour highlighted);
    void SetSelectedNamesColour (juce::Colour colour);
    void SetDetailFont (const juce::Font* font, juce::Colour colour, juce::Colour alternate, float height);
    /** The detail font, or the name font when none was given. */
    void GetDetailFont (juce::Font& font, float& height, juce::Colour& colour, juce::Colour& alternate) const;
    void SetBadgeFont (const juce::Font* font, int badgeAreaWidth, float height);
    bool GetBadgeFont (juce::Font& out) const;
    void SetEditorColour (int colourId, juce::Colour colour);
    /** Whether anything changed. */
    bool SetColumnDivider (juce::Colour colour, int width);

    /** The fonts at their heights, as the layout measures with them. */
    juce::Font NumberFont() const { return numberFont.withHeight (numberHeight); }
    juce::Font NameFont() const { return nameFonts[0].withHeight (nameHeight); }
    juce::Font DetailFont() const;

    /** Gives a newly made cell every font, colour and flag it draws with. */
    void ApplyTo (ScrollableListCell& cell) const;
    void ApplyNumberFont (ScrollableListCell& cell) const;
    void ApplyNameFonts (ScrollableListCell& cell) const;
    void ApplyDetailFont (ScrollableListCell& cell) const;
    void ApplyBackgroundColours (ScrollableListCell& cell) const;

    /** Under the cells, only what is in view: the dividers by column, the outlines of the
        banks that hold cells in view (stroking an outline costs far more than finding it). */
    void PaintUnderCells (juce::Graphics& g, int rows, int cellCount, int areaHeight,
                          const std::vector<int>& cellsInView,
                          const std::function<juce::Rectangle<int> (int)>& cellBounds) const;

    juce::Font numberFont { 12.0f };
    float numberHeight = 12.0f;
    juce::Colour numberColour { juce::Colours::black }, numberSelectedColour { juce::Colours::black };
    juce::Font nameFonts[4] { juce::Font (12.0f), juce::Font (12.0f), juce::Font (12.0f), juce::Font (12.0f) };
    float nameHeight = 12.0f;
    juce::Colour nameColour { juce::Colours::black }, nameSelectedColour { juce::Colours::black },
        nameHighlightedColour { juce::Colours::black };
    juce::Colour hoverColour { 0xFFADD8E6 }, selectionColour { 0xFF00008B }, overlappingColour { 0xFFEE82EE };
    juce::Colour editorOutline;
    int badgeAreaWidth = 0;
    int fillInset = 0, rightMargin = 0;
    float cornerRadius = 0.0f;

    bool dimUnfocused = false;
    juce::Colour unfocusedSelectionColour;
    bool hoverOverlay = false;
    juce::Colour accentColour;
    int accentWidth = 0;
    bool boldCurrent = true, underlineCurrent = true;
    int bankGroup = 0;
    juce::Colour bankColour;
    float bankRadius = 4.0f;
    bool backgroundFill = false;
    juce::Colour backgroundColour { juce::Colours::white };
    bool keepsTextLayouts = true;
    OwnedDrawable cellIcon;

private:
    bool m_hasDetailFont = false;
    juce::Font m_detailFont { 12.0f };
    float m_detailHeight = 12.0f;
    juce::Colour m_detailColour { juce::Colours::black }, m_detailAlternate { juce::Colours::black };
    bool m_hasBadgeFont = false;
    juce::Font m_badgeFont { 12.0f };
    juce::Colour m_dividerColour;
    int m_dividerWidth = 1;
    std::vector<std::pair<int, juce::Colour>> m_editorColours;
};
