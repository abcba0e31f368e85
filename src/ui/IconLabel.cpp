/*
 * Paints a label's text with its icon characters as vector shapes, at half opacity when disabled.
 */
#include "ui/IconLabel.h"

#include "ui/Kit.h"

namespace ui
{
void IconLabel::paint (juce::Graphics& g)
{
    g.setColour (findColour (textColourId).withMultipliedAlpha (isEnabled() ? 1.0f : 0.5f));
    g.setFont (getFont());
    drawIconText (g, getText(), getBorderSize().subtractedFrom (getLocalBounds()), getJustificationType());
}
} // namespace ui
