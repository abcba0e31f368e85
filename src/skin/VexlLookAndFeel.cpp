#include "skin/VexlLookAndFeel.h"

#include "skin/RackholdMenuBarModel.h"

VexlLookAndFeel::VexlLookAndFeel()
{
    m_rackholdMenuBar.topLevelTextColor = 0xff000000;
    // Where the platform has no native alerts the framework's window is drawn in the skin's colours.
    setUsingNativeAlertWindows (true);
}

VexlLookAndFeel::~VexlLookAndFeel() = default;

void VexlLookAndFeel::SetBusy (bool busy)
{
    JUCE_ASSERT_MESSAGE_THREAD
    m_busy = busy;
}

void VexlLookAndFeel::SetTooltipMetrics (int paddingX, int paddingY, int offsetY)
{
    m_tooltipPaddingX = paddingX;
    m_tooltipPaddingY = paddingY;
    m_tooltipOffsetY = offsetY;
}

void VexlLookAndFeel::SetTableHeaderGradient (juce::uint32 top, juce::uint32 bottom)
{
    m_tableGradientTop = top;
    m_tableGradientBottom = bottom;
}

void VexlLookAndFeel::SetTableHeaderFont (const juce::Font& font, juce::uint32 colour, float size)
{
    m_tableFont = font;
    m_tableFontColour = colour;
    m_tableFontSize = size;
}

//==============================================================================
juce::Rectangle<int> VexlLookAndFeel::WindowProperties::getOutlineBounds (juce::Component& c)
{
    const auto r = c.getScreenBounds();
    return { r.getX() - 1, r.getY() - 1, juce::jmax (0, r.getWidth() + 2), juce::jmax (0, r.getHeight() + 2) };
}

void VexlLookAndFeel::WindowProperties::drawOutline (juce::Graphics& g, int width, int height)
{
    juce::Path outline;
    outline.addRectangle (0.0f, 0.0f, (float) width, (float) height);
    const float dashes[] = { 3.0f, 3.0f };
    juce::Path dashed;
    juce::PathStrokeType (1.0f).createDashedStroke (dashed, outline, dashes, 2);
    g.setColour (juce::Colour (0xffffffff));
    g.fillPath (dashed);
}

std::unique_ptr<juce::FocusOutline> VexlLookAndFeel::createFocusOutlineForComponent (juce::Component&)
{
    return std::make_unique<juce::FocusOutline> (std::make_unique<WindowProperties>());
}

juce::MouseCursor VexlLookAndFeel::getMouseCursorFor (juce::Component& component)
{
    if (m_busy)
        return juce::MouseCursor::WaitCursor;
    return LookAndFeel_V3::getMouseCursorFor (component);
}

//==============================================================================
juce::Font VexlLookAndFeel::getAlertWindowMessageFont() { return m_alertMessageFont; }
juce::Font VexlLookAndFeel::getAlertWindowFont() { return m_alertFont; }

//==============================================================================
void VexlLookAndFeel::drawPopupMenuBackground (juce::Graphics& g, int width, int height)
{
    g.fillAll (findColour (juce::PopupMenu::backgroundColourId));
    g.setColour (juce::Colour (m_menuBorderColour));
    g.drawRect (0, 0, width, height, 1);
    // The text colour laid over the border softens it towards the menu's text.
    g.setColour (findColour (juce::PopupMenu::textColourId).withAlpha (0.6f));
    g.drawRect (0, 0, width, height, 1);
}

void VexlLookAndFeel::drawPopupMenuItem (juce::Graphics& g, const juce::Rectangle<int>& area, bool isSeparator,
                                         bool isActive, bool isHighlighted, bool isTicked, bool hasSubMenu,
                                         const juce::String& text, const juce::String& shortcutKeyText,
                                         const juce::Drawable* icon, const juce::Colour* textColour)
{
    // Command shortcuts arrive as "shortcut: 'Q'"; the menu shows the key alone.
    static const juce::String marker ("shortcut: '");
    auto shortcut = shortcutKeyText;
    if (shortcut.contains (marker))
        shortcut = shortcut.fromFirstOccurrenceOf (marker, false, false).dropLastCharacters (1);
    LookAndFeel_V2::drawPopupMenuItem (g, area, isSeparator, isActive, isHighlighted, isTicked, hasSubMenu,
                                       text, shortcut, icon, textColour);
}

juce::Font VexlLookAndFeel::getPopupMenuFont() { return m_popupMenuFont; }

//==============================================================================
const MENU_BAR_SKIN& VexlLookAndFeel::MenuBarSkinFor (juce::MenuBarComponent& menuBar) const
{
    if (dynamic_cast<RackholdMenuBarModel*> (menuBar.getModel()) != nullptr)
        return m_rackholdMenuBar;
    return m_mainMenuBar;
}

void VexlLookAndFeel::drawMenuBarBackground (juce::Graphics& g, int, int, bool, juce::MenuBarComponent&)
{
    g.fillAll (juce::Colour (0x00000000));
}

juce::Font VexlLookAndFeel::getMenuBarFont (juce::MenuBarComponent& menuBar, int, const juce::String&)
{
    const auto& bar = MenuBarSkinFor (menuBar);
    return bar.font.withHeight (bar.fontSize);
}

void VexlLookAndFeel::drawMenuBarItem (juce::Graphics& g, int width, int height, int itemIndex,
                                       const juce::String& itemText, bool isMouseOverItem, bool isMenuOpen,
                                       bool, juce::MenuBarComponent& menuBar)
{
    const auto& bar = MenuBarSkinFor (menuBar);
    if (! menuBar.isEnabled())
    {
        g.setColour (juce::Colour (bar.topLevelTextColor).withMultipliedAlpha (0.5f));
    }
    else if (isMenuOpen || isMouseOverItem)
    {
        g.fillAll (juce::Colour (bar.itemHighlightedColor));
        g.setColour (juce::Colour (bar.topLevelTextColorSelected));
    }
    else
    {
        g.setColour (juce::Colour (bar.topLevelTextColor));
    }
    g.setFont (getMenuBarFont (menuBar, itemIndex, itemText));
    g.drawFittedText (itemText, 0, 0, width, height, juce::Justification::centred, 1);
}

//==============================================================================
juce::Rectangle<int> VexlLookAndFeel::AdjustTooltipBounds (juce::Rectangle<int> box, juce::Point<int> mouse,
                                                           juce::Rectangle<int> parentArea,
                                                           int paddingX, int paddingY, int offsetY)
{
    if (paddingX == 0 && paddingY == 0 && offsetY == 0)
        return box;

    const auto w = juce::jmax (0, box.getWidth() + 2 * paddingX);
    const auto h = juce::jmax (0, box.getHeight() + 2 * paddingY);
    const auto x = box.getX() - paddingX;
    const auto belowMouse = (box.getY() - paddingY) + h / 2 > mouse.y;
    const auto y = belowMouse ? box.getY() + offsetY : box.getY() - 2 * paddingY - offsetY;

    const auto cw = juce::jmin (w, parentArea.getWidth());
    const auto ch = juce::jmin (h, parentArea.getHeight());
    const auto cx = juce::jlimit (parentArea.getX(), parentArea.getX() + juce::jmax (0, parentArea.getWidth() - cw), x);
    const auto cy = juce::jlimit (parentArea.getY(), parentArea.getY() + juce::jmax (0, parentArea.getHeight() - ch), y);
    return { cx, cy, cw, ch };
}

juce::Rectangle<int> VexlLookAndFeel::getTooltipBounds (const juce::String& tipText, juce::Point<int> screenPos,
                                                        juce::Rectangle<int> parentArea)
{
    return AdjustTooltipBounds (LookAndFeel_V2::getTooltipBounds (tipText, screenPos, parentArea), screenPos,
                                parentArea, m_tooltipPaddingX, m_tooltipPaddingY, m_tooltipOffsetY);
}

void VexlLookAndFeel::drawTooltip (juce::Graphics& g, const juce::String& text, int width, int height)
{
    g.setFont (m_tooltipFont);
    LookAndFeel_V2::drawTooltip (g, text, width, height);
}

//==============================================================================
void VexlLookAndFeel::drawCornerResizer (juce::Graphics& g, int, int, bool, bool)
{
    // A fixed 13-pixel grip at the origin, whatever the resizer's size.
    float s = 0.0f;
    for (int i = 0; i < 4; ++i)
    {
        const auto d = 12.0f * s;
        g.setColour (juce::Colour (0x99909090));
        g.drawLine (d, 13.0f, 13.0f, d, 0.9f);
        g.setColour (juce::Colour (0xff222222));
        g.drawLine (d + 0.9f, 13.0f, 13.0f, d + 0.9f, 0.9f);
        s += 0.3f;
    }
}

//==============================================================================
void VexlLookAndFeel::drawTableHeaderBackground (juce::Graphics& g, juce::TableHeaderComponent& header)
{
    const auto h = (float) header.getHeight();
    g.setGradientFill (juce::ColourGradient (juce::Colour (m_tableGradientTop), 0.0f, 0.0f,
                                             juce::Colour (m_tableGradientBottom), 0.0f, h, false));
    g.fillRect (0, 0, header.getWidth(), header.getHeight());
}

void VexlLookAndFeel::drawTableHeaderColumn (juce::Graphics& g, juce::TableHeaderComponent&,
                                             const juce::String& columnName, int, int width, int height,
                                             bool, bool, int columnFlags)
{
    g.setColour (juce::Colour (m_tableDividerColour));
    g.fillRect (width - m_tableDividerWidth, 0, m_tableDividerWidth, height);

    const auto font = m_tableFont.withHeight (m_tableFontSize);
    auto tw = juce::jmax (0, width - 8);
    const auto th = juce::jmax (0, height);

    const auto sortedForwards = (columnFlags & juce::TableHeaderComponent::sortedForwards) != 0;
    const auto sortedBackwards = (columnFlags & juce::TableHeaderComponent::sortedBackwards) != 0;
    if (sortedForwards || sortedBackwards)
    {
        const auto s = juce::jmin (height / 2, tw);
        juce::Path arrow;
        arrow.addTriangle (0.0f, 0.0f, 0.5f, sortedForwards ? -0.8f : 0.8f, 1.0f, 0.0f);
        const juce::Rectangle<int> arrowArea (tw + 4 - s + 2, 2, juce::jmax (0, s - 4), juce::jmax (0, th - 4));
        g.setColour (juce::Colour (0x99000000));
        g.fillPath (arrow, arrow.getTransformToScaleToFit (arrowArea.toFloat(), true));
        tw -= s;
    }

    g.setColour (juce::Colour (m_tableFontColour));
    g.setFont (font);
    g.drawFittedText (columnName, 4, 0, tw, th, juce::Justification::centredLeft, 1);
}
