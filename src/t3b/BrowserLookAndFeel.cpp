/*
 * Paints the browser's popup menus and scroll bars in place of the JUCE defaults. For a menu, JUCE
 * asks getIdealPopupMenuItemSize for the size of each item and later has the background and the
 * items drawn into the resulting areas. Measuring and drawing share getPopupMenuFont and the
 * 12-pixel text margin, so the two have to change together.
 */
#include "t3b/BrowserLookAndFeel.h"

#include "t3b/KitText.h"

Tone3000View::BrowserLookAndFeel::BrowserLookAndFeel()
{
    // Transparent, so that the menu window's rounded corners show what lies behind.
    setColour (juce::PopupMenu::backgroundColourId, juce::Colour (0x001f1f1f));
    setColour (juce::PopupMenu::textColourId, juce::Colour (0xfff2f2f2));
    setColour (juce::PopupMenu::highlightedBackgroundColourId, juce::Colour (0xff2c2c2c));
    setColour (juce::PopupMenu::highlightedTextColourId, juce::Colour (0xffffffff));
}

void Tone3000View::BrowserLookAndFeel::drawScrollbar (juce::Graphics& g, juce::ScrollBar&, int x, int y, int width,
                                                      int height, bool isVertical, int thumbStart, int thumbSize,
                                                      bool, bool)
{
    if (thumbSize <= 0)
        return;
    // The thumb is inset by 3 pixels on every side: a 14-pixel bar shows a thumb 8 wide with a
    // corner radius of 4. A thumb of 6 pixels or less becomes empty and is not drawn.
    const auto thumb = isVertical
                         ? juce::Rectangle<int> (x + 3, thumbStart + 3, juce::jmax (0, width - 6), juce::jmax (0, thumbSize - 6))
                         : juce::Rectangle<int> (thumbStart + 3, y + 3, juce::jmax (0, thumbSize - 6), juce::jmax (0, height - 6));
    if (thumb.isEmpty())
        return;
    g.setColour (juce::Colour (0xff3a3a3a));
    g.fillRoundedRectangle (thumb.toFloat(), (float) juce::jmin (thumb.getWidth(), thumb.getHeight()) / 2.0f);
}

void Tone3000View::BrowserLookAndFeel::drawPopupMenuBackground (juce::Graphics& g, int width, int height)
{
    g.setColour (juce::Colour (0xff1f1f1f));
    g.fillRoundedRectangle (0.0f, 0.0f, (float) width, (float) height, 8.0f);
    g.setColour (juce::Colour (0xff333333));
    g.drawRoundedRectangle (0.5f, 0.5f, (float) width - 1.0f, (float) height - 1.0f, 8.0f, 1.0f);
}

void Tone3000View::BrowserLookAndFeel::drawPopupMenuItem (juce::Graphics& g, const juce::Rectangle<int>& area,
                                                          bool isSeparator, bool, bool isHighlighted, bool, bool,
                                                          const juce::String& text, const juce::String&,
                                                          const juce::Drawable*, const juce::Colour* textColour)
{
    // A separator is a single line at half height, 4 pixels down in its 9-pixel row, and needs
    // neither highlight nor text.
    if (isSeparator)
    {
        g.setColour (juce::Colour (0xff2e2e2e));
        g.fillRect (area.getX(), area.getY() + area.getHeight() / 2, area.getWidth(), 1);
        return;
    }
    if (isHighlighted)
    {
        g.setColour (juce::Colour (0xff2c2c2c));
        g.fillRoundedRectangle (area.toFloat(), 4.0f);
    }
    // A colour set on the item itself wins over the default. Ticks, submenu arrows, shortcut texts
    // and icons are not drawn here.
    t3b::DrawText (g, text, getPopupMenuFont(), textColour != nullptr ? *textColour : juce::Colour (0xfff2f2f2),
                   area.withTrimmedLeft (12), juce::Justification::centredLeft);
}

juce::Font Tone3000View::BrowserLookAndFeel::getPopupMenuFont()
{
    return t3b::MakeFont (15.0f);
}

void Tone3000View::BrowserLookAndFeel::getIdealPopupMenuItemSize (const juce::String& text, bool isSeparator, int,
                                                                  int& idealWidth, int& idealHeight)
{
    if (isSeparator)
    {
        idealWidth = 50;
        idealHeight = 9;
        return;
    }
    // 24 is the left margin of 12 used in drawing plus the same at the right: a text 80 wide asks
    // for 104.
    idealWidth = t3b::TextWidth (getPopupMenuFont(), text) + 24;
    idealHeight = 36;
}
