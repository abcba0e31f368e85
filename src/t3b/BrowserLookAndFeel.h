/*
 * Declares the look-and-feel overrides for the browser's menus and scroll bars; the sizes given
 * inline here go together with the drawing code, which relies on them.
 */
#pragma once

#include "t3b/Tone3000View.h"

/** The browser's menus (rounded, dark, 36-pixel rows) and thin thumb-only scroll bars.
    Owned by the view, which sets it as its look-and-feel; message thread. */
class Tone3000View::BrowserLookAndFeel final : public juce::LookAndFeel_V4
{
public:
    BrowserLookAndFeel();

    /* The drawing takes 3 pixels off each side, which leaves a thumb 8 pixels wide; a bar of 6 or
       less would show none. */
    int getDefaultScrollbarWidth() override { return 14; }
    void drawScrollbar (juce::Graphics& g, juce::ScrollBar& scrollbar, int x, int y, int width, int height,
                        bool isVertical, int thumbStart, int thumbSize, bool isMouseOver, bool isMouseDown) override;
    void drawPopupMenuBackground (juce::Graphics& g, int width, int height) override;
    void drawPopupMenuItem (juce::Graphics& g, const juce::Rectangle<int>& area, bool isSeparator, bool isActive,
                            bool isHighlighted, bool isTicked, bool hasSubMenu, const juce::String& text,
                            const juce::String& shortcutText, const juce::Drawable* icon,
                            const juce::Colour* textColour) override;
    juce::Font getPopupMenuFont() override;
    void getIdealPopupMenuItemSize (const juce::String& text, bool isSeparator, int standardMenuItemHeight,
                                    int& idealWidth, int& idealHeight) override;
    /* Keeps the items, and with them the highlight's rounded box, away from the outline and the
       rounded corners of the menu. */
    int getPopupMenuBorderSize() override { return 6; }

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (BrowserLookAndFeel)
};
