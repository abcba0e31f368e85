/*
 * Turns a skin element into a button's style, paints the button in that style, and reports its
 * gestures as change codes. ReadSkinProperties fills a PROPERTIES record, CreateFromProperties
 * builds a button from it, and SetProperties restyles an existing one; both of those go through
 * ApplyProperties and the plain setters. Painting asks ChooseColours and ChooseImage what to show
 * for the current state, then draws from the stored members. Clicks, keys, focus and right presses
 * leave through SendParamChange, while device values come back through ShowDeviceValue. The order
 * of the setters matters, since the solid fill setters switch gradients off.
 */
#include "widgets/VEXLPaintedButton.h"

#include "widgets/RepaintOnChange.h"

#include "core/SkinValueParsers.h"
#include "skin/SkinRectangle.h"
#include "skin/SkinRectangle.h"

#include <cmath>

namespace
{
/** The text of an attribute that counts: present and not empty. */
bool Given (const juce::XmlElement& e, const char* name, juce::String& text)
{
    // A missing attribute reads as an empty string, so absent and empty count the same. The text
    // is overwritten either way.
    text = e.getStringAttribute (name);
    return text.isNotEmpty();
}

// Leaves `out` untouched when the attribute is not given. Callers rely on this: they put the
// default in `out` first and then try to read over it.
bool ReadColour (const juce::XmlElement& e, const char* name, juce::uint32& out)
{
    juce::String text;
    if (! Given (e, name, text))
        return false;
    out = ParseSkinColour (text);
    return true;
}

// Like ReadColour, keeps the value already in `out` when the attribute is not given, so an
// inherited flag survives. An explicit false does overwrite it.
bool ReadFlag (const juce::XmlElement& e, const char* name, bool& out)
{
    juce::String text;
    if (! Given (e, name, text))
        return false;
    out = e.getBoolAttribute (name);
    return true;
}

// A "bounds" attribute wins over the four single ones, which are then not read. Without it, each
// single attribute that is missing counts as 0.
juce::Rectangle<int> ReadBounds (const juce::XmlElement& e)
{
    juce::String text;
    if (Given (e, "bounds", text))
        return ParseSkinRectangle (text);
    return { e.getIntAttribute ("positionX"), e.getIntAttribute ("positionY"), e.getIntAttribute ("width"),
             e.getIntAttribute ("height") };
}

juce::Font FontOf (const juce::Font* font) { return font != nullptr ? *font : juce::Font(); }

// The copy belongs to the button, so the source drawing may go away afterwards; null stays null.
std::unique_ptr<juce::Drawable> CopyOf (const juce::Drawable* drawable)
{
    return drawable != nullptr ? drawable->createCopy() : nullptr;
}

/** Rounds halves to even, as the label's fallback area does. */
float RoundEven (float v) { return std::nearbyint (v); }
} // namespace

// The name doubles as the label that paintButton draws, so the placeholder shows until another
// name is set. Keyboard focus has to be wanted for keyPressed and focusGained to be of use.
VEXLPaintedButton::VEXLPaintedButton (int x, int y, int width, int height) : juce::Button ({})
{
    SetName ("<No Label>");
    setBounds (x, y, width, height);
    setWantsKeyboardFocus (true);
}

VEXLPaintedButton::~VEXLPaintedButton() = default;

void VEXLPaintedButton::SetCornerSize (float size) { RepaintOnChange (*this, m_cornerSize, size); }
void VEXLPaintedButton::SetBorderThickness (float thickness) { RepaintOnChange (*this, m_borderThickness, thickness); }

void VEXLPaintedButton::SetBorderColours (juce::uint32 normal, juce::uint32 down)
{
    RepaintOnChange (*this, m_borderNormal, normal);
    RepaintOnChange (*this, m_borderDown, down);
}

void VEXLPaintedButton::SetLabelColours (juce::uint32 normal, juce::uint32 down)
{
    RepaintOnChange (*this, m_labelNormal, normal);
    RepaintOnChange (*this, m_labelDown, down);
}

// Only the first colour of each fill is replaced; the second is read only while a gradient is on.
// Because the gradients go off here, a gradient setter has to come after this call, not before it.
void VEXLPaintedButton::SetFillColours (juce::uint32 normal, juce::uint32 down)
{
    m_fillNormal.colour1 = normal;
    m_fillDown.colour1 = down;
    m_fillNormal.gradient = m_fillDown.gradient = false;
    repaint();
}

// Clears the over gradient too, so SetOverGradient must follow it. SetUseOverColours can later
// switch the set off and on without losing these colours.
void VEXLPaintedButton::SetOverColours (juce::uint32 border, juce::uint32 fill, juce::uint32 label)
{
    m_borderOver = border;
    m_fillOver.colour1 = fill;
    m_fillOver.gradient = false;
    m_labelOver = label;
    m_useOverColours = true;
    repaint();
}

void VEXLPaintedButton::SetUseOverColours (bool use) { RepaintOnChange (*this, m_useOverColours, use); }

// ChooseColours consults this set only for a toggleable button that is held down while opacity
// mode is off. It has one solid fill and no gradient.
void VEXLPaintedButton::SetPressedColours (juce::uint32 border, juce::uint32 fill, juce::uint32 label)
{
    m_pressedBorder = border;
    m_pressedFill = fill;
    m_pressedLabel = label;
    m_usePressedColours = true;
    repaint();
}

void VEXLPaintedButton::SetOverWhenToggledOn (bool show) { RepaintOnChange (*this, m_overWhenToggledOn, show); }

void VEXLPaintedButton::SetNormalGradient (juce::uint32 colour1, juce::uint32 colour2)
{
    m_fillNormal = { true, colour1, colour2 };
    repaint();
}

void VEXLPaintedButton::SetOverGradient (juce::uint32 colour1, juce::uint32 colour2)
{
    m_fillOver = { true, colour1, colour2 };
    repaint();
}

void VEXLPaintedButton::SetDownGradient (juce::uint32 colour1, juce::uint32 colour2)
{
    m_fillDown = { true, colour1, colour2 };
    repaint();
}

void VEXLPaintedButton::SetLabelFont (const juce::Font* font, int justification, float size)
{
    m_labelFont = FontOf (font);
    m_labelJustification = justification;
    m_labelFontSize = size;
    repaint();
}

// No repaint here: this font and the secondary one stay in reserve until SelectLabelFont copies
// one of them into the label font.
void VEXLPaintedButton::SetAlternateLabelFont (const juce::Font* font) { m_alternateFont = FontOf (font); }
void VEXLPaintedButton::SetSecondaryLabelFont (const juce::Font* font) { m_secondaryFont = FontOf (font); }

// Overwrites the font given to SetLabelFont, which is not kept elsewhere. Size and justification
// stay as they were, because they are held apart from the font.
void VEXLPaintedButton::SelectLabelFont (bool secondary)
{
    m_labelFont = secondary ? m_secondaryFont : m_alternateFont;
    repaint();
}

void VEXLPaintedButton::SetLabelBounds (juce::Rectangle<int> bounds)
{
    m_labelBounds = bounds;
    repaint();
}

// Each opacity is clamped to 0..1, so -0.2 is stored as 0 and 1.5 as 1.
void VEXLPaintedButton::SetOpacity (bool use, float normal, float down, float over)
{
    RepaintOnChange (*this, m_useOpacity, use);
    RepaintOnChange (*this, m_opacityNormal, juce::jlimit (0.0f, 1.0f, normal));
    RepaintOnChange (*this, m_opacityDown, juce::jlimit (0.0f, 1.0f, down));
    RepaintOnChange (*this, m_opacityOver, juce::jlimit (0.0f, 1.0f, over));
}

void VEXLPaintedButton::SetAlpha (bool use, float enabled, float disabled)
{
    m_useAlpha = use;
    m_alphaEnabled = enabled;
    m_alphaDisabled = disabled;
}

void VEXLPaintedButton::SetUseFocusRect (bool use) { RepaintOnChange (*this, m_useFocusRect, use); }
void VEXLPaintedButton::SetMouseOverChangesLabelOnly (bool labelOnly) { RepaintOnChange (*this, m_mouseOverChangesLabelOnly, labelOnly); }

void VEXLPaintedButton::SetImages (const juce::Drawable* normal, const juce::Drawable* down, const juce::Drawable* over,
                                   juce::Rectangle<float> bounds)
{
    m_imageNormal = CopyOf (normal);
    m_imageDown = CopyOf (down);
    m_imageOver = CopyOf (over);
    m_imageBounds = bounds;
    repaint();
}

void VEXLPaintedButton::SetLabelLineCount (int lines) { RepaintOnChange (*this, m_labelLineCount, lines); }

// Skin ---------------------------------------------------------------------------------

void VEXLPaintedButton::ReadSkinProperties (const SkinManager* skin, const juce::XmlElement* element, PROPERTIES& out)
{
    // The reset comes before the null check, so a reused record never keeps an old style: after an
    // early return it holds defaults and `valid` is false.
    out = PROPERTIES();
    if (skin == nullptr || element == nullptr)
        return;
    const auto& e = *element;
    juce::String text;

    const auto bounds = ReadBounds (e);
    out.x = bounds.getX();
    out.y = bounds.getY();
    out.width = bounds.getWidth();
    out.height = bounds.getHeight();
    out.toggleMode = e.getBoolAttribute ("toggleMode");
    out.tooltip = e.getStringAttribute ("toolTip");
    out.accessibilityLabel = e.getStringAttribute ("accessibilityLabel");
    // "radius" wins over "buttonCornerSize": the second is read into `text` only when the first is
    // not given. With radius 4 and buttonCornerSize 9 the result is 4; with neither it stays 0.
    if (Given (e, "radius", text) || Given (e, "buttonCornerSize", text))
        out.cornerSize = text.getFloatValue();
    out.borderThickness = (float) e.getDoubleAttribute ("borderThickness");

    // Each "normal" value is the default of its over and down values; any over value
    // given switches the over set on.
    auto readSet = [&] (const char* normalName, const char* overName, const char* downName, juce::uint32& normal,
                        juce::uint32& over, juce::uint32& down) {
        // A normal colour that is not given keeps the record's 0, and over and down then start
        // from 0 as well. If only fillNormalColor1 and fillOverColor1 are given, down equals
        // normal and the over set is switched on.
        ReadColour (e, normalName, normal);
        over = down = normal;
        if (ReadColour (e, overName, over))
            out.useOverColours = true;
        ReadColour (e, downName, down);
    };
    readSet ("borderNormalColor", "borderOverColor", "borderDownColor", out.borderNormal, out.borderOver, out.borderDown);
    ReadFlag (e, "fillNormalGradient", out.normalGradient);
    // The normal flag is the default of the other two, so this must stand between reading it and
    // reading them.
    out.downGradient = out.overGradient = out.normalGradient;
    ReadFlag (e, "fillDownGradient", out.downGradient);
    ReadFlag (e, "fillOverGradient", out.overGradient);
    readSet ("fillNormalColor1", "fillOverColor1", "fillDownColor1", out.fillNormal1, out.fillOver1, out.fillDown1);
    readSet ("fillNormalColor2", "fillOverColor2", "fillDownColor2", out.fillNormal2, out.fillOver2, out.fillDown2);
    readSet ("labelNormalColor", "labelOverColor", "labelDownColor", out.labelNormal, out.labelOver, out.labelDown);

    out.labelText = e.getStringAttribute ("labelText");
    // A name for which the store returns null leaves the record's default font. The height is not
    // set here; paintButton applies the label size.
    if (Given (e, "labelFont", text))
        if (auto* typeface = skin->GetTypeface (text))
            out.labelFont = juce::Font (juce::Typeface::Ptr (typeface));
    if (Given (e, "labelJustify", text))
        out.labelJustification = ParseSkinJustification (text);
    out.labelFontSize = (float) e.getDoubleAttribute ("labelFontSize");
    if (Given (e, "labelBounds", text))
        out.labelBounds = ParseSkinRectangle (text);
    if (Given (e, "labelLineCount", text))
        out.labelLineCount = ParseSkinInteger (text);

    // These pointers are borrowed from the store. They must still be alive when the record is
    // applied, which is when SetImages copies them.
    auto drawing = [&] (const char* name) -> juce::Drawable* {
        juce::String entry;
        return Given (e, name, entry) ? skin->GetDrawable (entry, false) : nullptr;
    };
    out.imageNormal = drawing ("imageNormal");
    out.imageOver = drawing ("imageOver");
    out.imageDown = drawing ("imageDown");
    if (Given (e, "imageBounds", text))
        out.imageBounds = ParseSkinFloatRectangle (text);

    out.useOpacity = e.getBoolAttribute ("useOpacity");
    // A missing opacity means fully opaque, also for over, whose default in the record itself is
    // 0.
    out.opacityNormal = (float) e.getDoubleAttribute ("opacityNormal", 1.0);
    out.opacityDown = (float) e.getDoubleAttribute ("opacityDown", 1.0);
    out.opacityOver = (float) e.getDoubleAttribute ("opacityOver", 1.0);
    out.useAlpha = e.getBoolAttribute ("useAlpha");
    // An alpha the skin leaves out is full: read as 0, a skin that gives only the dimmed
    // alpha would make the enabled button invisible (issue 22).
    out.alphaEnabled = (float) e.getDoubleAttribute ("alphaEnabled", 1.0);
    out.alphaDisabled = (float) e.getDoubleAttribute ("alphaDisabled", 1.0);
    out.useFocusRect = e.getBoolAttribute ("useFocusRect");
    out.mouseOverChangesLabelOnly = e.getBoolAttribute ("mouseOverChangesLabelOnly");

    // Pressed colours fall back to the over colours, which in turn fall back to the normal ones,
    // so this has to follow the readSet calls.
    out.pressedBorder = out.borderOver;
    out.pressedFill = out.fillOver1;
    out.pressedLabel = out.labelOver;
    // `|=` evaluates its right side each time, so all three colours are read; a short-circuiting
    // `||` would skip the rest after the first hit. One given colour is enough to switch the set
    // on: with only fillPressedColor, the border and label are the over ones.
    out.usePressedColours |= ReadColour (e, "borderPressedColor", out.pressedBorder);
    out.usePressedColours |= ReadColour (e, "fillPressedColor", out.pressedFill);
    out.usePressedColours |= ReadColour (e, "labelPressedColor", out.pressedLabel);
    // Unlike the other switches, this one is on when the skin does not mention it.
    out.overWhenToggledOn = e.getBoolAttribute ("overWhenToggledOn", true);
    out.valid = true;
}

// The record's position and size are used only here. ApplyProperties does not touch them, so
// restyling a button later leaves it where its owner has put it.
std::unique_ptr<VEXLPaintedButton> VEXLPaintedButton::CreateFromProperties (const PROPERTIES& p)
{
    if (! p.valid)
        return nullptr;
    auto button = std::make_unique<VEXLPaintedButton> (p.x, p.y, p.width, p.height);
    button->ApplyProperties (p);
    // Comes after ApplyProperties, because the toggle mode set there decides whether the title
    // carries an On/Off value.
    button->UpdateAccessibilityTitle();
    return button;
}

void VEXLPaintedButton::ApplyProperties (const PROPERTIES& p)
{
    setClickingTogglesState (p.toggleMode);
    SetOpacity (p.useOpacity, p.opacityNormal, p.opacityDown, p.opacityOver);
    SetAlpha (p.useAlpha, p.alphaEnabled, p.alphaDisabled);
    SetCornerSize (p.cornerSize);
    SetBorderThickness (p.borderThickness);
    SetBorderColours (p.borderNormal, p.borderDown);
    // Sets solid fills first; the gradient calls further down then switch single states back to a
    // gradient. In the reverse order the gradients would be lost.
    SetFillColours (p.fillNormal1, p.fillDown1);
    SetLabelColours (p.labelNormal, p.labelDown);
    SetLabelFont (&p.labelFont, p.labelJustification, p.labelFontSize);
    SetName (p.labelText);
    SetImages (p.imageNormal, p.imageDown, p.imageOver, p.imageBounds);
    // An empty rectangle leaves the current label area alone. A new button then has none and
    // paintButton uses the area inside the border.
    if (p.labelBounds.getWidth() > 0 && p.labelBounds.getHeight() > 0)
        SetLabelBounds (p.labelBounds);
    if (p.useOverColours)
        SetOverColours (p.borderOver, p.fillOver1, p.labelOver);
    if (p.normalGradient)
        SetNormalGradient (p.fillNormal1, p.fillNormal2);
    if (p.downGradient)
        SetDownGradient (p.fillDown1, p.fillDown2);
    // Must follow SetOverColours, which clears this gradient. It does not switch the over set on
    // by itself, so an over gradient shows only when over colours are in use.
    if (p.overGradient)
        SetOverGradient (p.fillOver1, p.fillOver2);
    SetUseFocusRect (p.useFocusRect);
    SetMouseOverChangesLabelOnly (p.mouseOverChangesLabelOnly);
    if (p.usePressedColours)
        SetPressedColours (p.pressedBorder, p.pressedFill, p.pressedLabel);
    SetOverWhenToggledOn (p.overWhenToggledOn);
    setTooltip (p.tooltip);
    SetAccessibleName (p.accessibilityLabel);
    SetLabelLineCount (p.labelLineCount);
}

void VEXLPaintedButton::SetProperties (const PROPERTIES& properties)
{
    if (properties.valid)
        ApplyProperties (properties);
}

// Drawing ------------------------------------------------------------------------------

VEXLPaintedButton::COLOUR_SET VEXLPaintedButton::ChooseColours (bool highlighted, bool down) const
{
    auto set = [] (juce::uint32 border, const FILL& fill, juce::uint32 label) {
        return COLOUR_SET { border, fill.colour1, fill.colour2, label, fill.gradient, 1.0f };
    };
    const auto normal = set (m_borderNormal, m_fillNormal, m_labelNormal);
    const auto over = set (m_borderOver, m_fillOver, m_labelOver);
    const auto downSet = set (m_borderDown, m_fillDown, m_labelDown);
    // Under the mouse: the over label, and the over ring and fill unless only the label
    // is to change, when `base` keeps its own.
    auto hovered = [&] (const COLOUR_SET& base) {
        auto c = m_mouseOverChangesLabelOnly ? base : over;
        c.label = m_labelOver;
        return c;
    };
    const bool toggleable = isToggleable(), on = getToggleState();

    // Opacity mode ignores the over, down and pressed colours: every state has the normal set and
    // differs only in the fill's opacity. A toggleable button goes by its toggle state alone; a
    // push button goes by down first, then hover.
    if (m_useOpacity)
    {
        auto c = normal;
        if (toggleable)
            c.opacity = on ? m_opacityDown : m_opacityNormal;
        else
            c.opacity = down ? m_opacityDown : highlighted ? m_opacityOver : m_opacityNormal;
        return c;
    }
    if (! toggleable)
    {
        // Down is tested before hover because a button held under the mouse is usually both.
        if (down)
            return downSet;
        return highlighted && m_useOverColours ? hovered (normal) : normal;
    }
    // While held, the pressed set overrides both on and off. The fill fills both colour slots,
    // with the gradient off.
    if (down && m_usePressedColours)
        return { m_pressedBorder, m_pressedFill, m_pressedFill, m_pressedLabel, false, 1.0f };
    // A lit button is based on the down set, so with label-only hovering it keeps the down ring
    // and fill and changes just its label.
    if (on)
        return highlighted && m_useOverColours && m_overWhenToggledOn ? hovered (downSet) : downSet;
    return highlighted && m_useOverColours ? hovered (normal) : normal;
}

// A toggleable button shows the down drawing while on and never uses the over drawing. A push
// button's over drawing does not depend on the over colours being enabled. Null means that no
// drawing is painted for that state.
const juce::Drawable* VEXLPaintedButton::ChooseImage (bool highlighted, bool down) const
{
    if (isToggleable())
        return getToggleState() ? m_imageDown.get() : m_imageNormal.get();
    return down ? m_imageDown.get() : highlighted ? m_imageOver.get() : m_imageNormal.get();
}

void VEXLPaintedButton::paintButton (juce::Graphics& g, bool highlighted, bool down)
{
    const auto colours = ChooseColours (highlighted, down);
    const auto w = (float) getWidth(), h = (float) getHeight(), t = m_borderThickness;
    // The area inside the ring: a 100 x 30 button with thickness 2 gives x 2, y 2, 96 x 26. The
    // clamp keeps the size from going negative when the border is thicker than half the button.
    const juce::Rectangle<float> inner (t, t, juce::jmax (0.0f, w - 2 * t), juce::jmax (0.0f, h - 2 * t));
    // A negative corner size selects plain rectangles; 0 still takes the rounded path.
    const bool rounded = m_cornerSize >= 0.0f;

    // The ring is not stroked: the whole area is filled in the border colour and the inner fill is
    // laid over it. A translucent fill therefore lets the border colour show through.
    g.setColour (juce::Colour (colours.border));
    if (rounded)
        g.fillRoundedRectangle (0, 0, w, h, m_cornerSize);
    else
        g.fillRect (0.0f, 0.0f, w, h);

    if (colours.gradient)
        g.setGradientFill (juce::ColourGradient::vertical (juce::Colour (colours.fill1), 0.0f, juce::Colour (colours.fill2),
                                                           inner.getHeight()));
    else
        g.setColour (juce::Colour (colours.fill1));
    // Has to come after the colour or gradient is chosen, as it changes the current fill. The ring
    // is already drawn and the label sets its own colour later, so only the inner fill fades.
    if (m_useOpacity)
        g.setOpacity (colours.opacity);
    // The inner radius shrinks by the thickness to keep the ring even round the corners: size 6
    // with thickness 2 gives 4.
    if (rounded)
        g.fillRoundedRectangle (inner, juce::jmax (0.0f, m_cornerSize - t));
    else
        g.fillRect (inner);

    if (auto* image = ChooseImage (highlighted, down))
        image->drawWithin (g, m_imageBounds, juce::RectanglePlacement::stretchToFit, getAlpha());

    g.setColour (juce::Colour (colours.label));
    // Set at each paint, so a font brought in by SelectLabelFont gets the label size too.
    m_labelFont.setHeight (m_labelFontSize);
    g.setFont (m_labelFont);
    // Without a label area of its own, the text gets the inner area in whole pixels. A thickness
    // of 2.5 on a width of 100 gives x 2 and width 95.
    const auto labelArea = m_labelBounds.getWidth() > 0 && m_labelBounds.getHeight() > 0
                               ? m_labelBounds
                               : juce::Rectangle<int> ((int) RoundEven (inner.getX()), (int) RoundEven (inner.getY()),
                                                       (int) RoundEven (inner.getWidth()), (int) RoundEven (inner.getHeight()));
    g.drawFittedText (GetName(), labelArea, juce::Justification (m_labelJustification), m_labelLineCount, 0.0f);

    if (m_useFocusRect && hasKeyboardFocus (true))
    {
        // Drawn last, so it lies over the drawing and the label. It sits one pixel inside the
        // ring, and its colour is derived from the current fill so that it stands out from it.
        g.setColour (juce::Colour (colours.fill1).contrasting (1.0f));
        const juce::Rectangle<float> focus (t + 1, t + 1, juce::jmax (0.0f, inner.getWidth() - 2),
                                            juce::jmax (0.0f, inner.getHeight() - 2));
        if (rounded)
            g.drawRoundedRectangle (focus, m_cornerSize, 0.75f);
        else
            g.drawRect (focus, 0.75f);
    }
}

// Gestures -----------------------------------------------------------------------------

void VEXLPaintedButton::clicked()
{
    // The state the click asks for, so an owner that sends it changes something
    // (issue 22): a click-toggling button has switched already; a button the device
    // drives asks for the opposite of what it shows.
    if (isToggleable())
        m_reportedState = getClickingTogglesState() ? getToggleState() : ! getToggleState();
    // The state is stored before sending because GetParamValue and GetValueAsFloat answer from it.
    // A device-driven button showing on sends 0 and keeps showing on until ShowDeviceValue changes
    // it. A push button leaves the stored state as it is.
    SendParamChange (PCC_TOGGLE, false, m_reportedState ? 1 : 0);
    UpdateAccessibilityTitle();
}

void VEXLPaintedButton::mouseDown (const juce::MouseEvent& event)
{
    // Remembered for the whole gesture, so that the drag and release of a right press are held
    // back from the base class along with the press.
    m_rightPressHeld = event.mods.isRightButtonDown();
    if (m_rightPressHeld)
    {
        // A disabled button sends nothing but still swallows the right press.
        if (isEnabled())
            SendParamChange (IsStandalone() && IsModifiable() ? PCC_MODIFIER : PCC_CONTEXT_MENU, false, 0);
        return;
    }
    juce::Button::mouseDown (event);
}

void VEXLPaintedButton::mouseDrag (const juce::MouseEvent& event)
{
    if (! m_rightPressHeld)
        juce::Button::mouseDrag (event);
}

void VEXLPaintedButton::mouseUp (const juce::MouseEvent& event)
{
    if (m_rightPressHeld)
    {
        // Cleared on release, so the next left press takes the normal path through the base class.
        m_rightPressHeld = false;
        return;
    }
    juce::Button::mouseUp (event);
}

bool VEXLPaintedButton::keyPressed (const juce::KeyPress& key)
{
    if (! isEnabled())
        return false;
    if (key.isKeyCode (juce::KeyPress::returnKey))
    {
        // triggerClick posts the click, so clicked() runs later from the message loop and not
        // inside this call.
        triggerClick();
        return true;
    }
    const auto c = key.getKeyCode();
    // Ctrl+M is left unhandled, as is M on a button that is not modifiable; returning false lets
    // the key travel on to the parent.
    if ((c == 'M' || c == 'm') && ! key.getModifiers().isCtrlDown() && IsModifiable())
    {
        SendParamChange (PCC_MODIFIER, false, 0);
        return true;
    }
    return false;
}

void VEXLPaintedButton::focusGained (FocusChangeType cause)
{
    // Focus moved by code is not reported, only focus the user moved with the mouse or the Tab
    // key.
    if (cause == focusChangedByMouseClick || cause == focusChangedByTabKey)
        SendParamChange (PCC_CLICK, false, 0);
    juce::Button::focusGained (cause);
}

void VEXLPaintedButton::enablementChanged()
{
    // Fades the whole component, label and drawing included, unlike the opacity mode, which
    // affects only the fill. Without the switch the current alpha stays.
    if (m_useAlpha)
        setAlpha (isEnabled() ? m_alphaEnabled : m_alphaDisabled);
    juce::Button::enablementChanged();
}

void VEXLPaintedButton::ShowDeviceValue (const PARAM_VALUE& value)
{
    // Any nonzero word means on. No notification is sent, so a value coming from the device does
    // not run clicked() and go back out as a change.
    setToggleState (ValueWordOf (value) != 0, juce::dontSendNotification);
    UpdateAccessibilityTitle();
}

void VEXLPaintedButton::UpdateAccessibilityTitle()
{
    // A push button gets an empty value text. The text is read from the toggle state at this
    // moment, so code that changes the state without a click must call this again, as
    // ShowDeviceValue does.
    SetValueText (isToggleable() ? (getToggleState() ? "On" : "Off") : juce::String());
    VEXLEffectParam_Impl::UpdateAccessibilityTitle();
}

// The name is also the painted label, so a new one needs a repaint as well as a new title.
void VEXLPaintedButton::NameChanged()
{
    UpdateAccessibilityTitle();
    repaint();
}
