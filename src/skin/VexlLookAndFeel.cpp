/*
 * Reads the skin's XML sections into colours, fonts, images and metrics, then draws the
 * application's menus, alert windows, tooltips and table headers from them. LoadSkinSections is
 * the entry point for skin data: it hands each section it finds to a reader, which registers
 * colours with JUCE's setColour or fills a member. The draw overrides run later, when the
 * framework paints, and use findColour and those same members. Title-bar work is passed on to
 * m_titleBar, and whatever is not drawn here falls through to the LookAndFeel_V2 or V3 base. Table
 * header values can also be set directly by setters, so the last writer wins.
 */
#include "skin/VexlLookAndFeel.h"

#include "skin/FocusedCaret.h"
#include "skin/MenuWindowTrail.h"
#include "skin/RackholdMenuBarModel.h"
#include "skin/SkinManager.h"
#include "skin/SkinRectangle.h"
#include "core/SkinValueParsers.h"
#include "core/UntrustedXml.h"

// The look-and-feel reads its colours as hexadecimal digits only (no colour names)
// and numbers with the framework's attribute conversion, unlike the widget readers.
namespace
{
// An absent attribute reaches the parser as an empty string, so a section that is present but
// incomplete overwrites the colour instead of keeping the previous one.
juce::uint32 HexColour (const juce::XmlElement& e, const char* attribute)
{
    return ParseSkinHexDigits (e.getStringAttribute (attribute));
}

float Real (const juce::XmlElement& e, const char* attribute)
{
    return (float) ParseRealNumber (e.getStringAttribute (attribute));
}

// A missing attribute gives 0, not the value the field held before.
int Integer (const juce::XmlElement& e, const char* attribute)
{
    return e.getIntAttribute (attribute, 0);
}

} // namespace

VexlLookAndFeel::VexlLookAndFeel()
{
    // Replaces the struct's grey default for this bar only, so its text is opaque black until a
    // skin section sets another colour.
    m_rackholdMenuBar.topLevelTextColor = 0xff000000;
    // Where the platform has no native alerts the framework's window is drawn in the skin's colours.
    setUsingNativeAlertWindows (true);
}

VexlLookAndFeel::~VexlLookAndFeel() = default;

// Only stores the flag. The cursor changes when the framework next asks getMouseCursorFor for one.
void VexlLookAndFeel::SetBusy (bool busy)
{
    JUCE_ASSERT_MESSAGE_THREAD
    m_busy = busy;
}

// No skin section writes these three values, so they survive a later LoadSkinSections. They take
// effect at the next getTooltipBounds call, and with all three at 0 the framework's box is used as
// it is.
void VexlLookAndFeel::SetTooltipMetrics (int paddingX, int paddingY, int offsetY)
{
    m_tooltipPaddingX = paddingX;
    m_tooltipPaddingY = paddingY;
    m_tooltipOffsetY = offsetY;
}

// Shares its fields with ReadTableHeaderSkin: loading a skin that has a "TableHeaderSkin" section
// afterwards replaces both colours. Nothing is repainted from here.
void VexlLookAndFeel::SetTableHeaderGradient (juce::uint32 top, juce::uint32 bottom)
{
    m_tableGradientTop = top;
    m_tableGradientBottom = bottom;
}

// The height carried by the font itself does not matter, because drawTableHeaderColumn applies the
// separate size on each paint. A later skin load replaces the colour and size, and the typeface
// too when the section names one the store has.
void VexlLookAndFeel::SetTableHeaderFont (const juce::Font& font, juce::uint32 colour, float size)
{
    m_tableFont = font;
    m_tableFontColour = colour;
    m_tableFontSize = size;
}

//==============================================================================
juce::Font VexlLookAndFeel::ReadTypeface (const juce::XmlElement& e, const char* attribute,
                                          const juce::Font& font) const
{
    // Wrapping the pointer in a Typeface::Ptr makes the font share ownership by reference count.
    // The new font starts at JUCE's default height, which is why callers set the height after this
    // call and not before it. m_skin is used without a null check, so this may run only once
    // LoadSkinSections has checked the store.
    if (auto* typeface = m_skin->GetTypeface (e.getStringAttribute (attribute)))
        return juce::Font (juce::Typeface::Ptr (typeface));
    return font;
}

// Images are looked up in the store by the hash of their name, not by the name itself. Like
// ReadTypeface, it needs a non-null m_skin.
juce::Image VexlLookAndFeel::ReadImage (const juce::XmlElement& e, const char* attribute) const
{
    return m_skin->GetImage (SkinManager::HashName (e.getStringAttribute (attribute)));
}

// May be called again for another skin: a section the new skin lacks keeps the old skin's values,
// while a section it has is read in full. Open windows are not repainted from here.
void VexlLookAndFeel::LoadSkinSections (SkinManager* skin)
{
    JUCE_ASSERT_MESSAGE_THREAD
    m_skin = skin;
    // The pointer is already stored at this point, so GetSkin returns even a store that is not
    // loaded, and null clears it. Leaving here keeps the fields as they were and keeps the
    // readers, which use m_skin unchecked, from running.
    if (skin == nullptr || ! skin->IsLoaded() || skin->GetSkinXml() == nullptr)
        return;
    const auto& root = *skin->GetSkinXml();

    if (auto* s = FirstChildTagged (root, "PopupMenuSkin"))
        ReadPopupMenuSkin (*s);
    // Both menu bars share one reader and differ only in the section name and the target struct.
    // MenuBarSkinFor picks between the two structs when drawing.
    if (auto* s = FirstChildTagged (root, "MenuBarSkin"))
        ReadMenuBarSkin (*s, m_mainMenuBar);
    if (auto* s = FirstChildTagged (root, "Rackhold-MenuBarSkin"))
        ReadMenuBarSkin (*s, m_rackholdMenuBar);
    if (auto* s = FirstChildTagged (root, "AlertWindowSkin"))
        ReadAlertWindowSkin (*s);
    if (auto* s = FirstChildTagged (root, "TooltipSkin"))
        ReadTooltipSkin (*s);
    if (auto* s = FirstChildTagged (root, "ScrollbarSkin"))
        ReadScrollbarSkin (*s);
    if (auto* s = FirstChildTagged (root, "TableHeaderSkin"))
        ReadTableHeaderSkin (*s);
    if (auto* s = FirstChildTagged (root, "GenericDialog"))
        ReadGenericDialog (*s);
    // The title bar reads its own section and is given the store as well as the element.
    if (auto* s = root.getChildByName ("TitlebarSkin"))
        m_titleBar.ReadSkinSection (*skin, *s);
}

//==============================================================================
void VexlLookAndFeel::drawDocumentWindowTitleBar (juce::DocumentWindow& window, juce::Graphics& g, int w, int h, int,
                                                  int, const juce::Image* icon, bool)
{
    // The title space and the text-on-left flag from the framework are ignored; the title bar gets
    // only the full width and height.
    m_titleBar.Draw (window, g, w, h, icon);
}

juce::Button* VexlLookAndFeel::createDocumentWindowButton (int buttonType)
{
    // The framework takes ownership of the returned raw pointer, hence the release. A null result
    // means the title bar makes no button of this type, and the stock V2 button is used.
    if (auto button = m_titleBar.CreateWindowButton (buttonType))
        return button.release();
    return juce::LookAndFeel_V2::createDocumentWindowButton (buttonType);
}

void VexlLookAndFeel::positionDocumentWindowButtons (juce::DocumentWindow&, int, int, int titleBarW, int,
                                                     juce::Button* minimiseButton, juce::Button* maximiseButton,
                                                     juce::Button* closeButton, bool)
{
    // Only the bar's width is passed on; its position, height and the buttons-on-left flag have no
    // influence on the layout.
    m_titleBar.PositionWindowButtons (titleBarW, minimiseButton, maximiseButton, closeButton);
}

// Colours with a JUCE id go through setColour so that the framework's own item drawing finds them.
// The border colour has no such id here and is kept in a member for drawPopupMenuBackground.
void VexlLookAndFeel::ReadPopupMenuSkin (const juce::XmlElement& s)
{
    setColour (juce::PopupMenu::backgroundColourId, juce::Colour (HexColour (s, "menuBackgroundColor")));
    m_menuBorderColour = HexColour (s, "menuBorderColor");
    setColour (juce::PopupMenu::headerTextColourId, juce::Colour (HexColour (s, "fontHeaderColor")));
    setColour (juce::PopupMenu::textColourId, juce::Colour (HexColour (s, "fontColor")));
    setColour (juce::PopupMenu::highlightedBackgroundColourId, juce::Colour (HexColour (s, "itemHighlightedColor")));
    setColour (juce::PopupMenu::highlightedTextColourId, juce::Colour (HexColour (s, "fontHighlightedColor")));
    // Read second, so a section without it leaves section headers transparent.
    setColour (juce::PopupMenu::headerTextColourId, juce::Colour (HexColour (s, "headerTextColour")));
    m_popupMenuFontSize = Real (s, "fontSize");
    m_popupMenuFont = ReadTypeface (s, "font", m_popupMenuFont);
    // Has to follow ReadTypeface, since a font newly made from a typeface has the default height
    // and would otherwise lose the skin's size.
    m_popupMenuFont.setHeight (m_popupMenuFontSize);
}

// Fills the struct passed in. The bounds are only stored here, for whoever places the bar; the
// drawing code below does not use them.
void VexlLookAndFeel::ReadMenuBarSkin (const juce::XmlElement& s, MENU_BAR_SKIN& bar)
{
    bar.topLevelTextColor = HexColour (s, "topLevelTextColor");
    bar.topLevelTextColorSelected = HexColour (s, "topLevelTextColorSelected");
    bar.itemHighlightedColor = HexColour (s, "itemHighlightedColor");
    bar.fontSize = Real (s, "fontSize");
    bar.font = ReadTypeface (s, "font", bar.font);
    bar.font.setHeight (bar.fontSize);
    bar.bounds = { Integer (s, "positionX"), Integer (s, "positionY"), Integer (s, "width"), Integer (s, "height") };
}

// The three colours are fetched again by drawAlertBox, where the outline colour also paints the
// plain icon. The general alert font and the message font are read separately, each with its own
// size.
void VexlLookAndFeel::ReadAlertWindowSkin (const juce::XmlElement& s)
{
    setColour (juce::AlertWindow::backgroundColourId, juce::Colour (HexColour (s, "backgroundColor")));
    setColour (juce::AlertWindow::textColourId, juce::Colour (HexColour (s, "fontColor")));
    setColour (juce::AlertWindow::outlineColourId, juce::Colour (HexColour (s, "borderColor")));
    m_alertFontSize = Real (s, "fontSize");
    m_alertFont = ReadTypeface (s, "font", m_alertFont);
    m_alertFont.setHeight (m_alertFontSize);
    m_alertMessageFontSize = Real (s, "msgFontSize");
    m_alertMessageFont = ReadTypeface (s, "msgFont", m_alertMessageFont);
    m_alertMessageFont.setHeight (m_alertMessageFontSize);
}

// No size is read here, so a typeface taken from the skin keeps the default height of a new JUCE
// font. An empty "font" attribute keeps the current font.
void VexlLookAndFeel::ReadTooltipSkin (const juce::XmlElement& s)
{
    setColour (juce::TooltipWindow::backgroundColourId, juce::Colour (HexColour (s, "backgroundColor")));
    setColour (juce::TooltipWindow::outlineColourId, juce::Colour (HexColour (s, "outlineColor")));
    setColour (juce::TooltipWindow::textColourId, juce::Colour (HexColour (s, "textColor")));
    if (s.getStringAttribute ("font").isNotEmpty())
        m_tooltipFont = ReadTypeface (s, "font", m_tooltipFont);
}

// Setting the colours is enough, as scroll bar drawing is left to the base class, which looks them
// up by id.
void VexlLookAndFeel::ReadScrollbarSkin (const juce::XmlElement& s)
{
    setColour (juce::ScrollBar::backgroundColourId, juce::Colour (HexColour (s, "backgroundColor")));
    setColour (juce::ScrollBar::thumbColourId, juce::Colour (HexColour (s, "thumbColor")));
    setColour (juce::ScrollBar::trackColourId, juce::Colour (HexColour (s, "trackColor")));
}

// The font height is not set here; size and font stay separate until drawTableHeaderColumn joins
// them.
void VexlLookAndFeel::ReadTableHeaderSkin (const juce::XmlElement& s)
{
    m_tableGradientTop = HexColour (s, "gradientTop");
    m_tableGradientBottom = HexColour (s, "gradientBtm");
    if (s.getStringAttribute ("font").isNotEmpty())
        m_tableFont = ReadTypeface (s, "font", m_tableFont);
    m_tableFontColour = HexColour (s, "fontColor");
    m_tableFontSize = Real (s, "fontSize");
    m_tableDividerColour = HexColour (s, "columnDividerColor");
    m_tableDividerWidth = Integer (s, "columnDividerWidth");
}

void VexlLookAndFeel::ReadGenericDialog (const juce::XmlElement& s)
{
    auto& d = m_genericDialog;
    // An empty or absent attribute keeps the image already held. A name that is present replaces
    // it with whatever the store returns, even an invalid image.
    auto image = [&] (const char* attribute, juce::Image& target)
    {
        if (s.getStringAttribute (attribute).isNotEmpty())
            target = ReadImage (s, attribute);
    };
    image ("iconStop", d.iconStop);
    image ("iconStopSmall", d.iconStopSmall);
    image ("iconQuestion", d.iconQuestion);
    image ("iconQuestionSmall", d.iconQuestionSmall);
    image ("iconWarning", d.iconWarning);
    image ("iconWarningSmall", d.iconWarningSmall);
    if (s.getStringAttribute ("imageLogo").isNotEmpty())
    {
        d.logo = ReadImage (s, "imageLogo");
        // The bounds are the image's own size at the origin, so they must be refreshed together
        // with the image. A 120 by 40 logo gives { 0, 0, 120, 40 }.
        d.logoBounds = { 0, 0, d.logo.getWidth(), d.logo.getHeight() };
    }
    d.backgroundColor = HexColour (s, "backgroundColor");
    // Also used by drawAlertBox, so this dialog value moves the icon in alert windows as well.
    d.yOffsetImage = Integer (s, "yOffsetImage");
    d.textFont = ReadTypeface (s, "textFont", d.textFont);
    d.textFontSize = Real (s, "textFontSize");
    d.textFont.setHeight (d.textFontSize);
    d.textFontColor = HexColour (s, "textFontColor");

    for (auto* w : ChildrenTagged (s, "Widget"))
    {
        // Only the widget named "okButton" supplies the button and label fields. The loop does not
        // stop at a match, so with several of that name the last one wins.
        if (w->getStringAttribute ("name") != "okButton")
            continue;
        if (w->getStringAttribute ("imageUp").isNotEmpty())
        {
            d.buttonImageUp = ReadImage (*w, "imageUp");
            d.buttonBounds = { 0, 0, d.buttonImageUp.getWidth(), d.buttonImageUp.getHeight() };
        }
        if (w->getStringAttribute ("imageDown").isNotEmpty())
            d.buttonImageDown = ReadImage (*w, "imageDown");
        d.labelFont = ReadTypeface (*w, "labelFont", d.labelFont);
        d.labelFontSize = Real (*w, "labelFontSize");
        d.labelFont.setHeight (d.labelFontSize);
        d.labelFontColor = HexColour (*w, "labelFontColor");
        d.labelFontColorOver = HexColour (*w, "labelFontColorOver");
        d.labelFontColorDown = HexColour (*w, "labelFontColorDown");
        d.labelFontColorActive = HexColour (*w, "labelFontColorActive");
        d.labelTextRect = ParseSkinRectangle (w->getStringAttribute ("labelTextRect"));
        d.labelTextJustify = Integer (*w, "labelTextJustify");
    }
    // Says that the section was present, not that its images or fonts were found.
    d.loaded = true;
}

//==============================================================================
juce::Rectangle<int> VexlLookAndFeel::WindowProperties::getOutlineBounds (juce::Component& c)
{
    // Works in screen coordinates. A component at 10, 20 sized 100 by 30 gives 9, 19 sized 102 by
    // 32, which is one pixel more on every side.
    const auto r = c.getScreenBounds();
    return { r.getX() - 1, r.getY() - 1, juce::jmax (0, r.getWidth() + 2), juce::jmax (0, r.getHeight() + 2) };
}

void VexlLookAndFeel::WindowProperties::drawOutline (juce::Graphics& g, int width, int height)
{
    juce::Path outline;
    outline.addRectangle (0.0f, 0.0f, (float) width, (float) height);
    // Three pixels drawn, then three left out. Both strokes below use the same pattern.
    const float dashes[] = { 3.0f, 3.0f };
    // Dark dashes in the white ones' gaps: the mark shows on the light dialogs too.
    const auto w = (float) width, h = (float) height;
    juce::Path gaps;
    // Starts three pixels along the top edge and runs round to the same point, so the last segment
    // closes the corner piece that was skipped.
    gaps.startNewSubPath (3.0f, 0.0f);
    gaps.lineTo (w, 0.0f);
    gaps.lineTo (w, h);
    gaps.lineTo (0.0f, h);
    gaps.lineTo (0.0f, 0.0f);
    gaps.lineTo (3.0f, 0.0f);
    juce::Path dark, dashed;
    juce::PathStrokeType (1.0f).createDashedStroke (dark, gaps, dashes, 2);
    juce::PathStrokeType (1.0f).createDashedStroke (dashed, outline, dashes, 2);
    // The dark dashes are filled first, so white wins wherever the two overlap.
    g.setColour (juce::Colour (0xff000000));
    g.fillPath (dark);
    g.setColour (juce::Colour (0xffffffff));
    g.fillPath (dashed);
}

std::unique_ptr<juce::FocusOutline> VexlLookAndFeel::createFocusOutlineForComponent (juce::Component&)
{
    // The outline owns its window properties, and the caller owns the outline.
    return std::make_unique<juce::FocusOutline> (std::make_unique<WindowProperties>());
}

juce::CaretComponent* VexlLookAndFeel::createCaretComponent (juce::Component* keyFocusOwner)
{
    // The framework's caller takes ownership of the raw pointer.
    return new FocusedCaret (keyFocusOwner);
}

juce::MouseCursor VexlLookAndFeel::getMouseCursorFor (juce::Component& component)
{
    // Tested before anything else, so the wait cursor overrides even a cursor the component has
    // set for itself.
    if (m_busy)
        return juce::MouseCursor::WaitCursor;
    return LookAndFeel_V3::getMouseCursorFor (component);
}

//==============================================================================
juce::Font VexlLookAndFeel::getAlertWindowMessageFont() { return m_alertMessageFont; }
juce::Font VexlLookAndFeel::getAlertWindowFont() { return m_alertFont; }

juce::Rectangle<int> VexlLookAndFeel::AlertIconBounds (juce::Rectangle<int> textArea, int iconWidth, int iconHeight,
                                                       int yOffset)
{
    auto w = juce::jmax (0, iconWidth), h = juce::jmax (0, iconHeight);
    // Only the width is limited; the height follows in proportion. A 160 by 120 icon becomes 80 by
    // 60, while a tall narrow one keeps its size. The height must be worked out first, because it
    // needs the original width.
    if (w > kAlertIconColumnWidth)
    {
        h = h * kAlertIconColumnWidth / w;
        w = kAlertIconColumnWidth;
    }
    // Half of the spare column width goes to the left: a 48-pixel icon starts (80 - 48) / 2 = 16
    // pixels into the column.
    return { textArea.getX() + (kAlertIconColumnWidth - w) / 2, textArea.getY() + yOffset, w, h };
}

juce::Image VexlLookAndFeel::GetAlertIcon (juce::MessageBoxIconType type) const
{
    // Information and no-icon types yield an invalid image. drawAlertBox tells them apart itself:
    // the first gets a plain sign, the second nothing.
    switch (type)
    {
        case juce::MessageBoxIconType::WarningIcon:  return m_genericDialog.iconWarning;
        case juce::MessageBoxIconType::QuestionIcon: return m_genericDialog.iconQuestion;
        case juce::MessageBoxIconType::InfoIcon:
        case juce::MessageBoxIconType::NoIcon:       break;
    }
    return {};
}

namespace
{
// For a type the skin has no image of (information; every type without a skin): a
// plain sign of the skin's icon size in the same place.
void DrawPlainAlertIcon (juce::Graphics& g, juce::MessageBoxIconType type, juce::Rectangle<float> area,
                         juce::Colour sign, juce::Colour mark)
{
    // Warnings get a triangle with "!", questions a disc with "?", and any other type a disc with
    // "i".
    const bool warning = type == juce::MessageBoxIconType::WarningIcon;
    juce::Path shape;
    if (warning)
        shape.addTriangle (area.getCentreX(), area.getY(), area.getRight(), area.getBottom(), area.getX(), area.getBottom());
    else
        shape.addEllipse (area);
    g.setColour (sign);
    g.fillPath (shape);

    const auto character = warning ? "!" : (type == juce::MessageBoxIconType::QuestionIcon ? "?" : "i");
    g.setColour (mark);
    g.setFont (juce::Font (area.getHeight() * 0.7f, juce::Font::bold));
    // A triangle is widest at its base, so its mark is centred in the lower four fifths. At 48
    // pixels the top 9.6 are cut off, which moves the mark down by 4.8.
    g.drawText (character, area.withTrimmedTop (warning ? area.getHeight() * 0.2f : 0.0f),
                juce::Justification::centred, false);
}
} // namespace

void VexlLookAndFeel::drawAlertBox (juce::Graphics& g, juce::AlertWindow& alert, const juce::Rectangle<int>& textArea,
                                    juce::TextLayout& textLayout)
{
    g.fillAll (alert.findColour (juce::AlertWindow::backgroundColourId));

    // The window keeps the column whatever the type, once it has an icon.
    int iconSpace = 0;
    const auto type = alert.getAlertType();
    if (type != juce::MessageBoxIconType::NoIcon)
    {
        // Reserved before the icon is looked up, so the text starts 80 pixels in even when the
        // skin has no image for the type.
        iconSpace = kAlertIconColumnWidth;
        const auto icon = GetAlertIcon (type);
        // The skin's small and large icons are 24 and 48 pixels; a sign without a skin
        // image takes the large size.
        constexpr int kPlainIconSize = 48;
        const auto size = icon.isValid() ? icon.getBounds() : juce::Rectangle<int> (kPlainIconSize, kPlainIconSize);
        // The skin image and the plain sign share this placement, so the skin's vertical offset
        // applies to both.
        const auto bounds = AlertIconBounds (textArea, size.getWidth(), size.getHeight(), m_genericDialog.yOffsetImage);
        if (icon.isValid())
            g.drawImage (icon, bounds.toFloat(), juce::RectanglePlacement::centred);
        else
            DrawPlainAlertIcon (g, type, bounds.toFloat(), alert.findColour (juce::AlertWindow::outlineColourId),
                                alert.findColour (juce::AlertWindow::backgroundColourId));
    }

    g.setColour (alert.findColour (juce::AlertWindow::textColourId));
    textLayout.draw (g, textArea.withTrimmedLeft (iconSpace).toFloat());

    // The frame comes last, so neither the icon nor the text can cover it.
    g.setColour (alert.findColour (juce::AlertWindow::outlineColourId));
    g.drawRect (0, 0, alert.getWidth(), alert.getHeight());
}

//==============================================================================
void VexlLookAndFeel::preparePopupMenuWindow (juce::Component& newWindow) { MenuWindowTrail::Follow (newWindow); }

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
    // Text without the marker passes through unchanged. For "shortcut: 'Q'" the part after the
    // marker is "Q'", and dropping the last character removes the closing quote.
    if (shortcut.contains (marker))
        shortcut = shortcut.fromFirstOccurrenceOf (marker, false, false).dropLastCharacters (1);
    LookAndFeel_V2::drawPopupMenuItem (g, area, isSeparator, isActive, isHighlighted, isTicked, hasSubMenu,
                                       text, shortcut, icon, textColour);
}

// The base class asks for this font both when it measures items and when it draws them, so the two
// agree.
juce::Font VexlLookAndFeel::getPopupMenuFont() { return m_popupMenuFont; }

//==============================================================================
const MENU_BAR_SKIN& VexlLookAndFeel::MenuBarSkinFor (juce::MenuBarComponent& menuBar) const
{
    // The bar is recognised by the type of its model. A bar without a model casts to null and gets
    // the main skin.
    if (dynamic_cast<RackholdMenuBarModel*> (menuBar.getModel()) != nullptr)
        return m_rackholdMenuBar;
    return m_mainMenuBar;
}

void VexlLookAndFeel::drawMenuBarBackground (juce::Graphics& g, int, int, bool, juce::MenuBarComponent&)
{
    // A fully transparent fill adds nothing, so whatever lies behind the bar stays visible in
    // place of the base class's background.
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
    // Checked before the hover and open states, so a disabled bar never shows a highlight; its
    // normal text colour is drawn at half strength.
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

    // Padding is added on both sides, hence twice: an 80 by 20 box with paddings 4 and 2 becomes
    // 88 by 24, and its left edge moves 4 to the left.
    const auto w = juce::jmax (0, box.getWidth() + 2 * paddingX);
    const auto h = juce::jmax (0, box.getHeight() + 2 * paddingY);
    const auto x = box.getX() - paddingX;
    // Compares the middle of the padded box with the mouse to learn on which side the framework
    // put it. The offset then pushes the box further away on that side.
    const auto belowMouse = (box.getY() - paddingY) + h / 2 > mouse.y;
    // Below the mouse, the top edge moves down by the offset; above it, the bottom edge moves up
    // by the offset. With vertical padding 2 and offset 6, a 20-high box at 60 above the mouse
    // goes to 60 - 4 - 6 = 50, and its bottom moves from 80 to 74.
    const auto y = belowMouse ? box.getY() + offsetY : box.getY() - 2 * paddingY - offsetY;

    // The size is cut to the parent area before the position is limited; the limits below depend
    // on the reduced size. In an area from 0 to 150, an 88-wide box can start no further right
    // than 62.
    const auto cw = juce::jmin (w, parentArea.getWidth());
    const auto ch = juce::jmin (h, parentArea.getHeight());
    const auto cx = juce::jlimit (parentArea.getX(), parentArea.getX() + juce::jmax (0, parentArea.getWidth() - cw), x);
    const auto cy = juce::jlimit (parentArea.getY(), parentArea.getY() + juce::jmax (0, parentArea.getHeight() - ch), y);
    return { cx, cy, cw, ch };
}

juce::Rectangle<int> VexlLookAndFeel::getTooltipBounds (const juce::String& tipText, juce::Point<int> screenPos,
                                                        juce::Rectangle<int> parentArea)
{
    // The base class chooses the size and side first; the skin's metrics only adjust its result.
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
    // The scale runs through 0, 0.3, 0.6 and 0.9, so the diagonals start at 0, 3.6, 7.2 and 10.8
    // and get shorter towards the bottom right corner.
    for (int i = 0; i < 4; ++i)
    {
        const auto d = 12.0f * s;
        g.setColour (juce::Colour (0x99909090));
        g.drawLine (d, 13.0f, 13.0f, d, 0.9f);
        g.setColour (juce::Colour (0xff222222));
        // Shifted by exactly one line thickness, so the dark line lies beside the light one
        // instead of over it.
        g.drawLine (d + 0.9f, 13.0f, 13.0f, d + 0.9f, 0.9f);
        s += 0.3f;
    }
}

//==============================================================================
void VexlLookAndFeel::drawTableHeaderBackground (juce::Graphics& g, juce::TableHeaderComponent& header)
{
    const auto h = (float) header.getHeight();
    // Both end points have x = 0, so the colour changes only from top to bottom.
    g.setGradientFill (juce::ColourGradient (juce::Colour (m_tableGradientTop), 0.0f, 0.0f,
                                             juce::Colour (m_tableGradientBottom), 0.0f, h, false));
    g.fillRect (0, 0, header.getWidth(), header.getHeight());
}

void VexlLookAndFeel::drawTableHeaderColumn (juce::Graphics& g, juce::TableHeaderComponent&,
                                             const juce::String& columnName, int, int width, int height,
                                             bool, bool, int columnFlags)
{
    g.setColour (juce::Colour (m_tableDividerColour));
    // The divider lies inside the column at its right edge, so neighbouring columns do not
    // overlap.
    g.fillRect (width - m_tableDividerWidth, 0, m_tableDividerWidth, height);

    const auto font = m_tableFont.withHeight (m_tableFontSize);
    // Leaves a margin of 4 pixels on each side, and stops at 0 for columns narrower than 8.
    auto tw = juce::jmax (0, width - 8);
    const auto th = juce::jmax (0, height);

    const auto sortedForwards = (columnFlags & juce::TableHeaderComponent::sortedForwards) != 0;
    const auto sortedBackwards = (columnFlags & juce::TableHeaderComponent::sortedBackwards) != 0;
    if (sortedForwards || sortedBackwards)
    {
        // Bounded by the text width, so the subtraction at the end of this block cannot make that
        // width negative.
        const auto s = juce::jmin (height / 2, tw);
        juce::Path arrow;
        // The y axis points down, so the negative tip gives an upward arrow for a forward sort.
        arrow.addTriangle (0.0f, 0.0f, 0.5f, sortedForwards ? -0.8f : 0.8f, 1.0f, 0.0f);
        // For a column 100 wide and 20 high, tw is 92 and s is 10, so the arrow area starts at 88
        // and is 6 by 16. The text then keeps 82 pixels from x = 4 and ends at 86, just short of
        // the arrow.
        const juce::Rectangle<int> arrowArea (tw + 4 - s + 2, 2, juce::jmax (0, s - 4), juce::jmax (0, th - 4));
        g.setColour (juce::Colour (0x99000000));
        // Proportions are kept, so the triangle is scaled to fit the area and is not stretched to
        // its full height.
        g.fillPath (arrow, arrow.getTransformToScaleToFit (arrowArea.toFloat(), true));
        tw -= s;
    }

    g.setColour (juce::Colour (m_tableFontColour));
    g.setFont (font);
    g.drawFittedText (columnName, 4, 0, tw, th, juce::Justification::centredLeft, 1);
}
