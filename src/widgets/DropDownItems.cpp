#include "widgets/DropDownItems.h"

namespace DropDownItems
{
void DrawItemText (juce::Graphics& g, const juce::String& text, bool italic, const ITEM_STYLE& style,
                   juce::Rectangle<int> area)
{
    auto font = italic ? style.italicFont : style.font;
    font.setHeight (style.height);
    g.setFont (font);
    g.setColour (juce::Colour (style.colour));
    // Squeezed as far as the framework goes before it cuts the text.
    g.drawFittedText (text, area, juce::Justification (style.justification), 2, 0.0f);
}
} // namespace DropDownItems
