#include "updater/ui/FirmletLookAndFeel.h"

#include "core/SkinValueParsers.h"
#include "skin/TextWidth.h"
#include "updater/ui/FirmletButtons.h"
#include "updater/ui/FirmletSkin.h"

#include <cmath>

namespace
{
const juce::Colour kDimText { 0xff8c8c8c };

juce::Colour Hex (const juce::XmlElement& e, const char* key)
{
    return juce::Colour (ParseSkinHexDigits (e.getStringAttribute (key)));
}

void FillRounded (juce::Graphics& g, juce::Rectangle<float> r, float corner, juce::Colour colour)
{
    g.setColour (colour);
    g.fillRoundedRectangle (r, corner);
}

/** The 1-pixel outline inside (0, 0, w, h), never below zero size. */
void FrameInside (juce::Graphics& g, float w, float h, float corner, juce::Colour colour)
{
    g.setColour (colour);
    g.drawRoundedRectangle (0.5f, 0.5f, juce::jmax (w - 1.0f, 0.0f), juce::jmax (h - 1.0f, 0.0f), corner, 1.0f);
}
} // namespace

FirmletLookAndFeel::FirmletLookAndFeel (SkinManager* skin) : m_skin (skin)
{
    setUsingNativeAlertWindows (true);
}

FirmletLookAndFeel::~FirmletLookAndFeel() = default;

void FirmletLookAndFeel::LoadSkinSections()
{
    ReadFontsSkin();
    ReadControlsSkin();
    ReadPopupMenuSkin();
    ReadMenuBarSkin();
    ReadAlertWindowSkin();
    ReadTitlebarSkin();
}

juce::XmlElement* FirmletLookAndFeel::Section (const char* name, bool needsLoaded) const
{
    if (needsLoaded && (m_skin == nullptr || ! m_skin->IsLoaded()))
        return nullptr;
    return FindFirmletSection (m_skin, name);
}

void FirmletLookAndFeel::ReadFont (const juce::XmlElement& e, const char* fontKey, const char* sizeKey,
                                   juce::Font& font) const
{
    const auto name = e.getStringAttribute (fontKey);
    if (auto* typeface = m_skin->GetTypeface (name))
        font = juce::Font (juce::Typeface::Ptr (typeface));
    font.setHeight ((float) ParseRealNumber (e.getStringAttribute (sizeKey)));
}

void FirmletLookAndFeel::ReadFontsSkin()
{
    if (auto* e = Section ("FontsSkin", false))
    {
        m_regular = m_skin->GetTypeface (e->getStringAttribute ("regular"));
        m_medium = m_skin->GetTypeface (e->getStringAttribute ("medium"));
        m_bold = m_skin->GetTypeface (e->getStringAttribute ("bold"));
    }
}

void FirmletLookAndFeel::ReadControlsSkin()
{
    auto* e = Section ("ControlsSkin", false);
    if (e == nullptr)
        return;
    const auto name = e->getStringAttribute ("chevron");
    const auto* drawing = name.isNotEmpty() ? m_skin->GetDrawable (name, false) : nullptr;
    if (drawing == nullptr)
        return;
    // Recoloured once here, not on every paint.
    m_chevron = drawing->createCopy();
    m_chevron->replaceColour (juce::Colour (0xff1d1d1d), juce::Colour (0xff6a6a6a));
    m_chevronOver = drawing->createCopy();
    m_chevronOver->replaceColour (juce::Colour (0xff1d1d1d), juce::Colour (0xff9a9a9a));
}

void FirmletLookAndFeel::ReadPopupMenuSkin()
{
    auto* e = Section ("PopupMenuSkin", true);
    if (e == nullptr)
        return;
    // Stored just short of opaque: the framework then keeps the menu window non-opaque, so
    // its rounded corners show what lies behind; it is drawn at full alpha.
    setColour (juce::PopupMenu::backgroundColourId, Hex (*e, "menuBackgroundColor").withAlpha ((juce::uint8) 0xfe));
    m_menuBorderColour = Hex (*e, "menuBorderColor");
    setColour (juce::PopupMenu::headerTextColourId, Hex (*e, "fontHeaderColor"));
    setColour (juce::PopupMenu::textColourId, Hex (*e, "fontColor"));
    setColour (juce::PopupMenu::highlightedBackgroundColourId, Hex (*e, "itemHighlightedColor"));
    setColour (juce::PopupMenu::highlightedTextColourId, Hex (*e, "fontHighlightedColor"));
    m_popupMenuFontSize = (float) ParseRealNumber (e->getStringAttribute ("fontSize"));
    ReadFont (*e, "font", "fontSize", m_popupMenuFont);
}

void FirmletLookAndFeel::ReadMenuBarSkin()
{
    auto* e = Section ("MenuBarSkin", true);
    if (e == nullptr)
        return;
    m_menuBarText = Hex (*e, "topLevelTextColor");
    m_menuBarTextSelected = Hex (*e, "topLevelTextColorSelected");
    ReadFont (*e, "font", "fontSize", m_menuBarFont);
}

void FirmletLookAndFeel::ReadAlertWindowSkin()
{
    auto* e = Section ("AlertWindowSkin", true);
    if (e == nullptr)
        return;
    setColour (juce::AlertWindow::backgroundColourId, Hex (*e, "backgroundColor"));
    setColour (juce::AlertWindow::textColourId, Hex (*e, "fontColor"));
    setColour (juce::AlertWindow::outlineColourId, Hex (*e, "borderColor"));
    ReadFont (*e, "font", "fontSize", m_alertFont);
    ReadFont (*e, "msgFont", "msgFontSize", m_alertMessageFont);
}

void FirmletLookAndFeel::ReadTitlebarSkin()
{
    auto* e = Section ("TitlebarSkin", false);
    if (e == nullptr)
        return;
    if (e->getStringAttribute ("color").isNotEmpty())
        m_titleBarColour = juce::Colour (ParseSkinColour (e->getStringAttribute ("color")));
    for (auto* w : e->getChildWithTagNameIterator ("Widget"))
    {
        const auto name = w->getStringAttribute ("name");
        if (name == "titleText")
        {
            ReadFont (*w, "font", "fontSize", m_titleFont);
            m_titleTextColour = Hex (*w, "fontColorActive");
        }
        else if (name == "closeButton")
        {
            m_closeToolTip = w->getStringAttribute ("toolTip");
            m_closeX = ParseSkinInteger (w->getStringAttribute ("positionX"));
            m_closeY = ParseSkinInteger (w->getStringAttribute ("positionY"));
            const auto image = w->getStringAttribute ("image");
            if (auto* drawing = image.isNotEmpty() ? m_skin->GetDrawable (image, false) : nullptr)
                m_closeImage = drawing->createCopy();
            auto integer = [w] (const char* key, int& out)
            {
                if (w->hasAttribute (key))
                    out = ParseSkinInteger (w->getStringAttribute (key));
            };
            auto real = [w] (const char* key, float& out)
            {
                if (w->hasAttribute (key))
                    out = (float) ParseRealNumber (w->getStringAttribute (key));
            };
            integer ("width", m_closeWidth);
            integer ("height", m_closeHeight);
            real ("opacityNormal", m_closeNormal);
            real ("opacityOver", m_closeOver);
            real ("opacityDown", m_closeDown);
        }
    }
}

juce::Font FirmletLookAndFeel::Face (const juce::Typeface::Ptr& typeface, float height) const
{
    return MakeFirmletFont (typeface, height);
}

juce::Font FirmletLookAndFeel::GetFont (int weight, float points) const
{
    return Face (weight == 1 ? m_medium : weight == 2 ? m_bold : m_regular, ScaleFontSize (points));
}

juce::Path FirmletLookAndFeel::TickShape (juce::Point<float> at)
{
    juce::Path p;
    p.startNewSubPath (1, -5);
    p.lineTo (3, -5);
    p.lineTo (3, 5);
    p.lineTo (-3, 5);
    p.lineTo (-3, 3);
    p.lineTo (1, 3);
    p.closeSubPath();
    p.applyTransform (juce::AffineTransform::rotation (juce::MathConstants<float>::pi / 4.0f).translated (at));
    return p;
}

// Scroll bars, shadows, fonts -------------------------------------------------------------

void FirmletLookAndFeel::drawScrollbar (juce::Graphics& g, juce::ScrollBar&, int x, int y, int width, int height,
                                        bool vertical, int thumbStart, int thumbSize, bool isMouseOver,
                                        bool isMouseDown)
{
    if (thumbSize <= 0)
        return;
    const auto colour = juce::Colour ((isMouseOver || isMouseDown) ? 0xff555555 : 0xff444444);
    const auto thumb = vertical ? juce::Rectangle<int> (x + 2, thumbStart, width - 4, thumbSize)
                                : juce::Rectangle<int> (thumbStart, y + 2, thumbSize, height - 4);
    FillRounded (g, thumb.toFloat(), 3.0f, colour);
}

juce::Typeface::Ptr FirmletLookAndFeel::getTypefaceForFont (const juce::Font& font)
{
    if (font.getTypefaceName() == juce::Font::getDefaultSansSerifFontName())
    {
        const auto& face = font.isBold() ? m_bold : m_regular;
        if (face != nullptr)
            return face;
    }
    return juce::LookAndFeel_V2::getTypefaceForFont (font);
}

std::unique_ptr<juce::DropShadower> FirmletLookAndFeel::createDropShadowerForComponent (juce::Component& c)
{
    if (dynamic_cast<juce::TooltipWindow*> (&c) != nullptr)
        return nullptr;
    if (dynamic_cast<juce::TopLevelWindow*> (&c) != nullptr)
        return juce::LookAndFeel_V2::createDropShadowerForComponent (c);
    return std::make_unique<juce::DropShadower> (juce::DropShadow (juce::Colours::black.withAlpha (0.6f), 24, { 0, 8 }));
}

// Toggles and tick boxes --------------------------------------------------------------------

void FirmletLookAndFeel::drawToggleButton (juce::Graphics& g, juce::ToggleButton& b, bool highlighted, bool down)
{
    if (! b.isEnabled())
        g.beginTransparencyLayer (0.35f);
    drawTickBox (g, b, 0.0f, (float) ((b.getHeight() - 14) / 2), 14.0f, 14.0f, b.getToggleState(), b.isEnabled(),
                 highlighted, down);

    const auto text = b.getButtonText();
    juce::String main = text, note;
    const int open = text.indexOf (" (");
    if (open >= 1 && text.endsWith (")"))
    {
        main = text.substring (0, open);
        note = text.substring (open + 1);
    }
    const auto font = GetFont (0, 14.0f);
    g.setFont (font);
    g.setColour (b.findColour (juce::ToggleButton::textColourId));
    const int textWidth = b.getWidth() - 22;
    g.drawText (main, 22, 0, textWidth, b.getHeight(), juce::Justification::centredLeft, true);
    if (note.isNotEmpty())
    {
        const int m = juce::jmin (textWidth, (int) std::ceil (GetTextWidth (font, main + " ")));
        g.setColour (kDimText);
        g.drawText (note, 22 + m, 0, textWidth - m, b.getHeight(), juce::Justification::centredLeft, true);
    }
    if (! b.isEnabled())
        g.endTransparencyLayer();
}

void FirmletLookAndFeel::drawTickBox (juce::Graphics& g, juce::Component& c, float x, float y, float w, float h,
                                      bool ticked, bool enabled, bool highlighted, bool)
{
    const auto border = juce::Colour ((enabled && highlighted) ? 0xff9a9a9a : 0xff5a5a5a);
    auto* toggle = dynamic_cast<juce::ToggleButton*> (&c);
    const bool circular = toggle != nullptr && toggle->getRadioGroupId() != 0;
    const juce::Rectangle<float> box (x, y, w, h);
    const juce::Rectangle<float> inset (x + 0.5f, y + 0.5f, juce::jmax (w - 1.0f, 0.0f), juce::jmax (h - 1.0f, 0.0f));
    if (circular)
    {
        g.setColour (juce::Colour (ticked ? 0xff444444 : 0xff0c0c0c));
        g.fillEllipse (box);
        if (ticked)
        {
            g.setColour (juce::Colour (0xffe6e6e6));
            g.fillEllipse (x + 4.0f, y + 4.0f, 6.0f, 6.0f);
        }
        else
        {
            g.setColour (border);
            g.drawEllipse (inset, 1.0f);
        }
        return;
    }
    FillRounded (g, box, 3.0f, juce::Colour (ticked ? 0xff444444 : 0xff0c0c0c));
    if (ticked)
    {
        g.setColour (juce::Colour (0xffe6e6e6));
        g.fillPath (TickShape ({ x + 7.0f, y + 6.0f }));
    }
    else
    {
        g.setColour (border);
        g.drawRoundedRectangle (inset, 2.5f, 1.0f);
    }
}

// Progress bars and text fields ------------------------------------------------------------

void FirmletLookAndFeel::drawProgressBar (juce::Graphics& g, juce::ProgressBar& bar, int width, int height,
                                          double progress, const juce::String& text)
{
    juce::LookAndFeel_V2::drawProgressBar (g, bar, width, height, progress, {});
    if (text.isEmpty())
        return;
    g.setColour (juce::Colours::white);
    g.setFont (GetFont (0, 13.0f));
    g.drawText (text, 0, 0, width, height, juce::Justification::centred, false);
}

void FirmletLookAndFeel::fillTextEditorBackground (juce::Graphics& g, int width, int height, juce::TextEditor& editor)
{
    const auto& radius = editor.getProperties()["firmletFieldRadius"];
    if (! radius.isInt())
    {
        juce::LookAndFeel_V2::fillTextEditorBackground (g, width, height, editor);
        return;
    }
    FillRounded (g, { 0.0f, 0.0f, (float) width, (float) height }, (float) (int) radius,
                 editor.findColour (juce::TextEditor::backgroundColourId));
}

// Popup menus and the menu bar --------------------------------------------------------------

void FirmletLookAndFeel::drawPopupMenuBackground (juce::Graphics& g, int width, int height)
{
    const float w = (float) width, h = (float) height;
    FillRounded (g, { 0.0f, 0.0f, w, h }, 4.0f, findColour (juce::PopupMenu::backgroundColourId).withAlpha (1.0f));
    FrameInside (g, w, h, 3.5f, m_menuBorderColour);
}

void FirmletLookAndFeel::drawPopupMenuItem (juce::Graphics& g, const juce::Rectangle<int>& area, bool isSeparator,
                                            bool isActive, bool isHighlighted, bool isTicked, bool,
                                            const juce::String& text, const juce::String&, const juce::Drawable*,
                                            const juce::Colour* textColour)
{
    if (isSeparator)
    {
        g.setColour (juce::Colour (0xff2d2d2d));
        g.fillRect (area.getX(), area.getY() + 4, area.getWidth(), 1);
        return;
    }
    auto colour = textColour != nullptr ? *textColour : findColour (juce::PopupMenu::textColourId);
    if (isHighlighted && isActive)
    {
        g.setColour (findColour (juce::PopupMenu::highlightedBackgroundColourId));
        g.fillRect (area);
        colour = findColour (juce::PopupMenu::highlightedTextColourId);
    }
    else if (! isActive)
        colour = colour.withMultipliedAlpha (0.35f);
    if (isTicked)
    {
        g.setColour (colour);
        g.fillPath (TickShape ({ (float) (area.getX() + 18), (float) (area.getY() + (area.getHeight() - 14) / 2 + 6) }));
    }
    g.setColour (colour);
    g.setFont (getPopupMenuFont());
    g.drawFittedText (text, area.getX() + 28, area.getY(), juce::jmax (0, area.getWidth() - 40), area.getHeight(),
                      juce::Justification::centredLeft, 1);
}

void FirmletLookAndFeel::drawPopupMenuSectionHeader (juce::Graphics& g, const juce::Rectangle<int>& area,
                                                     const juce::String& sectionName)
{
    g.setFont (GetFont (1, 10.0f));
    g.setColour (findColour (juce::PopupMenu::headerTextColourId));
    g.drawFittedText (sectionName, area.getX() + 12, area.getY(), juce::jmax (0, area.getWidth() - 24),
                      area.getHeight(), juce::Justification::centredLeft, 1);
}

void FirmletLookAndFeel::getIdealPopupMenuItemSize (const juce::String& text, bool isSeparator,
                                                    int standardMenuItemHeight, int& idealWidth, int& idealHeight)
{
    if (isSeparator)
    {
        idealWidth = 50;
        idealHeight = 9;
        return;
    }
    idealHeight = standardMenuItemHeight < 1 ? 22 : standardMenuItemHeight;
    idealWidth = (int) std::ceil (GetTextWidth (getPopupMenuFont(), text)) + 40;
}

void FirmletLookAndFeel::drawMenuBarBackground (juce::Graphics& g, int, int, bool, juce::MenuBarComponent&)
{
    g.fillAll (juce::Colours::transparentBlack);
}

juce::Font FirmletLookAndFeel::getMenuBarFont (juce::MenuBarComponent&, int, const juce::String&)
{
    return m_menuBarFont;
}

void FirmletLookAndFeel::drawMenuBarItem (juce::Graphics& g, int width, int height, int itemIndex,
                                          const juce::String& itemText, bool isMouseOverItem, bool isMenuOpen, bool,
                                          juce::MenuBarComponent& bar)
{
    if (! bar.isEnabled())
        g.setColour (bar.findColour (juce::PopupMenu::textColourId).withMultipliedAlpha (0.5f));
    else if (isMenuOpen || isMouseOverItem)
    {
        g.fillAll (bar.findColour (juce::PopupMenu::highlightedBackgroundColourId));
        g.setColour (m_menuBarTextSelected);
    }
    else
        g.setColour (m_menuBarText);
    g.setFont (getMenuBarFont (bar, itemIndex, itemText));
    g.drawFittedText (itemText, 0, 0, width, height, juce::Justification::centred, 1);
}

// Drop-downs -------------------------------------------------------------------------------

void FirmletLookAndFeel::drawComboBox (juce::Graphics& g, int width, int height, bool isButtonDown, int, int, int, int,
                                       juce::ComboBox& box)
{
    const bool enabled = box.isEnabled();
    box.setAlpha (enabled ? 1.0f : 0.35f);
    const auto textColour = enabled ? box.findColour (juce::ComboBox::textColourId) : kDimText;
    for (auto* child : box.getChildren())
        if (auto* label = dynamic_cast<juce::Label*> (child))
            if (label->findColour (juce::Label::textColourId) != textColour)
                label->setColour (juce::Label::textColourId, textColour);

    const float w = (float) width, h = (float) height;
    FillRounded (g, { 0.0f, 0.0f, w, h }, 4.0f, juce::Colour ((enabled && isButtonDown) ? 0xff1c1c1c : 0xff0c0c0c));
    FrameInside (g, w, h, 3.5f, juce::Colour (0xff2d2d2d));
    const auto* chevron = GetChevron (enabled && box.isMouseOver (true));
    if (chevron != nullptr)
        chevron->drawWithin (g, { w - 20.0f, 10.0f, 11.0f, 6.0f }, juce::RectanglePlacement::stretchToFit, 1.0f);
}

juce::Font FirmletLookAndFeel::getComboBoxFont (juce::ComboBox&)
{
    return GetFont (1, 13.0f);
}

void FirmletLookAndFeel::positionComboBoxText (juce::ComboBox& box, juce::Label& label)
{
    label.setBorderSize ({});
    label.setBounds (11, 0, juce::jmax (box.getWidth() - 35, 0), box.getHeight());
    label.setFont (getComboBoxFont (box));
    label.setJustificationType (juce::Justification::centredLeft);
}

void FirmletLookAndFeel::drawComboBoxTextWhenNothingSelected (juce::Graphics& g, juce::ComboBox& box,
                                                              juce::Label& label)
{
    g.setColour (box.findColour (juce::ComboBox::textColourId));
    g.setFont (label.getFont());
    g.drawFittedText (box.getTextWhenNothingSelected(), label.getBounds(), label.getJustificationType(), 1);
}

// Sliders ----------------------------------------------------------------------------------

void FirmletLookAndFeel::drawLinearSlider (juce::Graphics& g, int x, int y, int width, int height, float sliderPos,
                                           float minSliderPos, float maxSliderPos,
                                           const juce::Slider::SliderStyle style, juce::Slider& slider)
{
    if (style != juce::Slider::LinearHorizontal)
    {
        juce::LookAndFeel_V2::drawLinearSlider (g, x, y, width, height, sliderPos, minSliderPos, maxSliderPos, style,
                                                slider);
        return;
    }
    const int cy = y + height / 2;
    FillRounded (g, { (float) x, (float) (cy - 2), (float) width, 4.0f }, 2.0f,
                 slider.findColour (juce::Slider::backgroundColourId));
    FillRounded (g, { (float) x, (float) (cy - 2), juce::jmax (sliderPos - (float) x, 0.0f), 4.0f }, 2.0f,
                 slider.findColour (juce::Slider::trackColourId));
    juce::Path thumb;
    thumb.addEllipse (sliderPos - 7.0f, (float) (cy - 7), 14.0f, 14.0f);
    juce::DropShadow (juce::Colours::black.withAlpha (0.5f), 4, { 0, 1 }).drawForPath (g, thumb);
    g.setColour (slider.findColour (juce::Slider::thumbColourId));
    g.fillPath (thumb);
}

void FirmletLookAndFeel::drawLinearSliderThumb (juce::Graphics& g, int x, int y, int width, int height,
                                                float sliderPos, float minSliderPos, float maxSliderPos,
                                                const juce::Slider::SliderStyle style, juce::Slider& slider)
{
    // The framework's thumb, in the thumb colour as it is: no focus, hover or press shading.
    const float radius = (float) (getSliderThumbRadius (slider) - 2);
    const auto colour = slider.findColour (juce::Slider::thumbColourId);
    const float outline = slider.isEnabled() ? 0.8f : 0.3f;
    const float cx = (float) x + (float) width * 0.5f, cy = (float) y + (float) height * 0.5f;
    using S = juce::Slider;
    if (style == S::LinearHorizontal || style == S::LinearVertical)
    {
        const float kx = style == S::LinearVertical ? cx : sliderPos;
        const float ky = style == S::LinearVertical ? sliderPos : cy;
        drawGlassSphere (g, kx - radius, ky - radius, radius * 2.0f, colour, outline);
        return;
    }
    if (style == S::ThreeValueVertical)
        drawGlassSphere (g, cx - radius, sliderPos - radius, radius * 2.0f, colour, outline);
    else if (style == S::ThreeValueHorizontal)
        drawGlassSphere (g, sliderPos - radius, cy - radius, radius * 2.0f, colour, outline);

    if (style == S::TwoValueVertical || style == S::ThreeValueVertical)
    {
        const float sr = juce::jmin (radius, (float) width * 0.4f);
        drawGlassPointer (g, juce::jmax (0.0f, cx - radius * 2.0f), minSliderPos - radius, radius * 2.0f, colour,
                          outline, 1);
        drawGlassPointer (g, juce::jmin ((float) x + (float) width - radius * 2.0f, cx), maxSliderPos - sr,
                          radius * 2.0f, colour, outline, 3);
    }
    else if (style == S::TwoValueHorizontal || style == S::ThreeValueHorizontal)
    {
        const float sr = juce::jmin (radius, (float) height * 0.4f);
        drawGlassPointer (g, minSliderPos - sr, juce::jmax (0.0f, cy - radius * 2.0f), radius * 2.0f, colour, outline,
                          2);
        drawGlassPointer (g, maxSliderPos - radius, juce::jmin ((float) y + (float) height - radius * 2.0f, cy),
                          radius * 2.0f, colour, outline, 4);
    }
}

int FirmletLookAndFeel::getSliderThumbRadius (juce::Slider& slider)
{
    if (slider.getSliderStyle() == juce::Slider::LinearHorizontal)
        return 7;
    return juce::LookAndFeel_V2::getSliderThumbRadius (slider);
}

// Tooltips ---------------------------------------------------------------------------------

juce::Rectangle<int> FirmletLookAndFeel::getTooltipBounds (const juce::String& tipText, juce::Point<int> screenPos,
                                                           juce::Rectangle<int> area)
{
    const int w = (int) std::ceil (GetTextWidth (GetFont (0, 12.0f), tipText)) + 16;
    const int x = juce::jlimit (area.getX(), area.getX() + juce::jmax (0, area.getWidth() - w), screenPos.x);
    const int y = juce::jlimit (area.getY(), area.getY() + juce::jmax (0, area.getHeight() - 22), screenPos.y + 20);
    return { x, y, juce::jmin (w, area.getWidth()), juce::jmin (22, area.getHeight()) };
}

void FirmletLookAndFeel::drawTooltip (juce::Graphics& g, const juce::String& text, int width, int height)
{
    const float w = (float) width, h = (float) height;
    FillRounded (g, { 0.0f, 0.0f, w, h }, 4.0f, juce::Colours::black);
    FrameInside (g, w, h, 3.5f, juce::Colour (0xff3a3a3a));
    g.setColour (juce::Colour (0xffd2d2d2));
    g.setFont (GetFont (0, 12.0f));
    g.drawText (text, 8, 0, width - 16, height, juce::Justification::centredLeft, false);
}

// Title bar --------------------------------------------------------------------------------

void FirmletLookAndFeel::drawDocumentWindowTitleBar (juce::DocumentWindow& window, juce::Graphics& g, int w, int h,
                                                     int, int, const juce::Image*, bool)
{
    g.setColour (m_titleBarColour);
    g.fillRect (0, 0, w, h);
    g.setColour (m_titleTextColour);
    g.setFont (m_titleFont);
    g.drawText (window.getName(), 0, 0, w, h, juce::Justification::centred, true);
}

juce::Button* FirmletLookAndFeel::createDocumentWindowButton (int buttonType)
{
    if (buttonType == juce::DocumentWindow::closeButton && m_closeImage != nullptr)
        return new firmletTitleBarButton (m_closeToolTip, m_closeImage.get(), m_closeNormal, m_closeOver, m_closeDown);
    return juce::LookAndFeel_V2::createDocumentWindowButton (buttonType);
}

void FirmletLookAndFeel::positionDocumentWindowButtons (juce::DocumentWindow&, int, int, int titleBarW, int, juce::Button*,
                                                        juce::Button*, juce::Button* closeButton, bool)
{
    if (closeButton != nullptr)
        closeButton->setBounds (titleBarW + m_closeX, m_closeY, m_closeWidth, m_closeHeight);
}
