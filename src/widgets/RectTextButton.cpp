/*
 * Keeps a table of looks, each with shapes, images and a label, and picks from it at paint time.
 * Callers address a look by state and mouse-over flag, which LookOf turns into a table index; the
 * pressed look has setters of its own. CreateFromSkin fills the same table through the public
 * setters. paintButton asks ChooseLook separately for shapes, images and label, so the three may
 * come from different looks, and draws them in that order with the master label last.
 */
#include "widgets/RectTextButton.h"

#include "core/SkinValueParsers.h"
#include "skin/SkinRectangle.h"
#include "widgets/RepaintOnChange.h"

#include <cmath>

namespace
{
/** The states a skin child's "btnState" names; every state for anything else. */
juce::Array<int> StatesOf (const juce::XmlElement& e)
{
    const auto name = e.getStringAttribute ("btnState");
    if (name == "buttonNormal")
        return { 0 };
    if (name == "buttonOver")
        return { 1 };
    if (name == "buttonDown")
        return { 2 };
    return { 0, 1, 2 };
}

int ShapeTypeOf (const juce::String& name)
{
    // The order must match SHAPE_TYPE, because the index found is used as the enum value:
    // "ellipse_line" is at 4, which is ELLIPSE_LINE. STROKED_PATH has no name here, and an unknown
    // name becomes a filled rectangle.
    const char* names[] = { "rect_fill", "rect_line", "rect_path", "ellipse_fill", "ellipse_line", "down_arrow" };
    for (int i = 0; i < (int) std::size (names); ++i)
        if (name == names[i])
            return i;
    return RectTextButton::RECT_FILL;
}

juce::Rectangle<float> RectangleOf (const juce::XmlElement& e, const char* name)
{
    return ParseSkinFloatRectangle (e.getStringAttribute (name));
}

/** A label or master label as the skin gives it; without a size it covers the button. */
RectTextButton::LABEL_STYLE ReadLabel (const SkinManager& skin, const juce::XmlElement& e, juce::Rectangle<int> buttonArea)
{
    RectTextButton::LABEL_STYLE style;
    style.text = e.getStringAttribute ("text");
    style.rectangle = RectangleOf (e, "bounds");
    if (style.rectangle.getWidth() <= 0 || style.rectangle.getHeight() <= 0)
        style.rectangle = buttonArea.toFloat();
    style.colour = ParseSkinColour (e.getStringAttribute ("color"));
    style.justification = ParseSkinJustification (e.getStringAttribute ("textJustify"));
    const auto fontName = e.getStringAttribute ("font");
    if (fontName.isNotEmpty())
        if (auto* typeface = skin.GetTypeface (fontName))
            style.font = juce::Font (juce::Typeface::Ptr (typeface));
    // Only recorded here; SetLayerStyle and SetMasterLabelStyle apply it to the font they store.
    style.fontHeight = (float) e.getDoubleAttribute ("fontSize", 12.0);
    return style;
}
} // namespace

RectTextButton::RectTextButton() : RectTextButton (juce::String()) {}

RectTextButton::RectTextButton (const juce::String& componentName) : juce::Button (componentName) {}

RectTextButton::~RectTextButton() = default;

// Looks --------------------------------------------------------------------------------

int RectTextButton::LookOf (int state, bool mouseOver) const
{
    // State 1 has a single look, so the flag is ignored there. Callers must check for -1 before
    // indexing m_looks.
    switch (state)
    {
        case 0: return mouseOver ? LOOK_NORMAL_OVER : LOOK_NORMAL;
        case 1: return LOOK_OVER;
        case 2: return mouseOver ? LOOK_DOWN_OVER : LOOK_DOWN;
        default: return -1;
    }
}

juce::Array<int> RectTextButton::LooksOf (int state, bool bothVariants, bool mouseOver) const
{
    // State 1 yields its look once, even when both variants are asked for. Unknown states yield an
    // empty list, so the loops over the result simply do nothing.
    if (state == 1)
        return { LOOK_OVER };
    if (state != 0 && state != 2)
        return {};
    if (bothVariants)
        return { LookOf (state, false), LookOf (state, true) };
    return { LookOf (state, mouseOver) };
}

bool RectTextButton::Has (int look, CONTENT kind) const
{
    const auto& l = m_looks[look];
    switch (kind)
    {
        case CONTENT_SHAPES: return ! l.shapes.empty();
        case CONTENT_IMAGES: return ! l.images.empty();
        // A label counts by its text alone: a style with colour and font but no text leaves the
        // look without a label.
        case CONTENT_LABEL: return l.label.text.isNotEmpty();
    }
    return false;
}

// A push button knows only down, over and normal. A toggle tries the pressed look if enabled, then
// the mouse-over variant of its on or off state, then the shared over look, and last the plain
// one. Because each kind is resolved alone, a hovered toggle that is on, with shapes in
// LOOK_DOWN_OVER but a label only in LOOK_DOWN, draws both.
int RectTextButton::ChooseLook (CONTENT kind, bool highlighted, bool down) const
{
    const bool over = highlighted || down;
    // There is no fallback for a push button: a kind missing from the look returned here is not
    // drawn in that state.
    if (! isToggleable())
        return down ? LOOK_DOWN : over ? LOOK_OVER : LOOK_NORMAL;
    const bool on = getToggleState();
    // While held, a toggle without pressed content of this kind shows its plain look, not the
    // hovered one.
    if (m_usePressedLook && down)
        return Has (LOOK_PRESSED, kind) ? LOOK_PRESSED : on ? LOOK_DOWN : LOOK_NORMAL;
    const int plain = on ? LOOK_DOWN : LOOK_NORMAL;
    const int hovered = on ? LOOK_DOWN_OVER : LOOK_NORMAL_OVER;
    // Having the variant decides, not the hovering: a state with its own mouse-over content does
    // not use LOOK_OVER for that kind.
    if (Has (hovered, kind))
        return over ? hovered : plain;
    if (over && Has (LOOK_OVER, kind))
        return LOOK_OVER;
    return plain;
}

void RectTextButton::AddLayer (int state, const SHAPE_LAYER& layer)
{
    const int look = LookOf (state, layer.mouseOver);
    if (look < 0)
        return;
    // Layers are painted in the order added, so a later one covers an earlier one, and that order
    // is also the index SetLayerColour takes.
    m_looks[look].shapes.push_back (layer);
    repaint();
}

void RectTextButton::ClearLayers (int state)
{
    // Both variants are emptied, unlike AddLayer, which fills just the one the layer's flag
    // selects.
    for (int look : LooksOf (state, true, false))
        m_looks[look].shapes.clear();
    repaint();
}

bool RectTextButton::SetLayerColour (int state, bool mouseOver, int index, juce::uint32 colour)
{
    const int look = LookOf (state, mouseOver);
    if (look < 0 || index < 0 || index >= (int) m_looks[look].shapes.size())
        return false;
    RepaintOnChange (*this, m_looks[look].shapes[(size_t) index].colour, colour);
    // True means the layer exists, even if it already had this colour.
    return true;
}

void RectTextButton::SetLayerStyle (int state, const LABEL_STYLE& style)
{
    const int look = LookOf (state, style.mouseOver);
    if (look < 0)
        return;
    auto& label = m_looks[look].label;
    label = style;
    // The copied font brings its own height, so fontHeight must be applied after the copy: a font
    // of height 15 with fontHeight 12 is drawn at 12.
    label.font.setHeight (style.fontHeight);
    repaint();
}

RectTextButton::LABEL_STYLE RectTextButton::GetLayerStyle (int state, bool mouseOver) const
{
    const int look = LookOf (state, mouseOver);
    return look < 0 ? LABEL_STYLE() : m_looks[look].label;
}

void RectTextButton::SetLabelText (LABEL_STYLE& label, const juce::String& text)
{
    RepaintOnChange (*this, label.text, text);
}

void RectTextButton::SetLayerText (int state, const juce::String& text, bool mouseOver)
{
    const int look = LookOf (state, mouseOver);
    if (look >= 0)
        SetLabelText (m_looks[look].label, text);
}

juce::String RectTextButton::GetLayerText (int state, bool mouseOver) const
{
    const int look = LookOf (state, mouseOver);
    return look < 0 ? juce::String() : m_looks[look].label.text;
}

void RectTextButton::SetAllTexts (const juce::String& text)
{
    for (int look : { LOOK_NORMAL, LOOK_NORMAL_OVER, LOOK_OVER, LOOK_DOWN, LOOK_DOWN_OVER })
        SetLabelText (m_looks[look].label, text);
    // Giving an empty pressed look a text would make Has report a label there, and a held toggle
    // using the pressed look would stop falling back to the label of its on or off state.
    if (m_looks[LOOK_PRESSED].label.text.isNotEmpty())
        SetLabelText (m_looks[LOOK_PRESSED].label, text);
}

void RectTextButton::SetLayerDrawable (int state, const juce::Drawable* drawable, juce::Rectangle<float> rectangle,
                                       bool mouseOver, float opacity)
{
    const int look = LookOf (state, mouseOver);
    if (look < 0 || drawable == nullptr)
        return;
    // The button owns a copy, so the caller keeps its drawable. Calls add up; to replace an image,
    // call ClearDrawables first.
    m_looks[look].images.push_back ({ drawable->createCopy(), rectangle, opacity });
    repaint();
}

void RectTextButton::ClearDrawables (int state)
{
    for (int look : LooksOf (state, true, false))
        m_looks[look].images.clear();
    repaint();
}

void RectTextButton::SetMasterLabelStyle (const LABEL_STYLE& style)
{
    m_masterLabel = style;
    m_masterLabel.font.setHeight (style.fontHeight);
    repaint();
}

void RectTextButton::SetText (const juce::String& text) { SetLabelText (m_masterLabel, text); }

void RectTextButton::SetDimLabelsWhenDisabled (bool dim)
{
    m_dimLabelsWhenDisabled = dim;
    repaint();
}

void RectTextButton::SetUsePressedLook (bool use)
{
    // Matters to toggles only, as ChooseLook returns earlier for a push button.
    m_usePressedLook = use;
    repaint();
}

void RectTextButton::AddPressedLayer (const SHAPE_LAYER& layer)
{
    m_looks[LOOK_PRESSED].shapes.push_back (layer);
    repaint();
}

void RectTextButton::SetPressedLabelStyle (const LABEL_STYLE& style)
{
    auto& label = m_looks[LOOK_PRESSED].label;
    label = style;
    label.font.setHeight (style.fontHeight);
    repaint();
}

void RectTextButton::SetBtnClickedChangeCode (PARAM_CHANGE_CODE code)
{
    m_clickChangeCode = code;
    // onClick is a single slot: a code replaces a handler the owner assigned there, and PCC_NONE
    // removes such a handler too. Owners that need both should register as button listeners.
    if (code == PCC_NONE)
        onClick = nullptr;
    else
        onClick = [this] { SendParamChange (m_clickChangeCode, false, 0); };
}

// Skin ---------------------------------------------------------------------------------

std::unique_ptr<RectTextButton> RectTextButton::CreateFromSkin (const SkinManager* skin, const juce::XmlElement* element)
{
    if (skin == nullptr || element == nullptr)
        return nullptr;
    const auto& e = *element;
    auto button = std::make_unique<RectTextButton> (e.getStringAttribute ("name"));

    const auto bounds = ParseSkinFloatRectangle (e.getStringAttribute ("bounds"));
    button->setBounds (juce::roundToInt (bounds.getX()), juce::roundToInt (bounds.getY()),
                       juce::roundToInt (bounds.getWidth()), juce::roundToInt (bounds.getHeight()));
    // Taken after setBounds, as labels and images without a rectangle of their own cover this
    // area.
    const auto local = button->getLocalBounds();
    const auto tooltip = e.getStringAttribute ("toolTip");
    button->setTooltip (tooltip);
    // The tooltip serves as the description unless the skin gives a separate one.
    button->setDescription (tooltip);
    if (const auto d = e.getStringAttribute ("accessibility_description"); d.isNotEmpty())
        button->setDescription (d);
    if (const auto title = e.getStringAttribute ("accessibilityLabel"); title.isNotEmpty())
    {
        // Kept as a property as well, because paintButton overwrites the title with one composed
        // from this label and the drawn text.
        button->getProperties().set ("accessibilityLabel", title);
        button->setTitle (title);
    }
    button->setToggleable (e.getBoolAttribute ("isToggle"));

    for (auto* child : e.getChildWithTagNameIterator ("shape"))
    {
        SHAPE_LAYER layer;
        layer.rectangle = RectangleOf (*child, "bounds");
        layer.mouseOver = child->getBoolAttribute ("mouseOver");
        layer.colour = ParseSkinColour (child->getStringAttribute ("color"));
        layer.opacity = (float) child->getDoubleAttribute ("opacity", 1.0);
        layer.cornerRadius = (float) child->getDoubleAttribute ("radius");
        layer.lineThickness = (float) child->getDoubleAttribute ("lineThickness");
        layer.type = ShapeTypeOf (child->getStringAttribute ("type"));
        // With mouseOver set and no state named, the layer goes to states 0, 1 and 2 and so lands
        // in LOOK_NORMAL_OVER, LOOK_OVER and LOOK_DOWN_OVER, leaving the plain looks alone.
        for (int state : StatesOf (*child))
            button->AddLayer (state, layer);
    }

    for (auto* child : e.getChildWithTagNameIterator ("label"))
    {
        auto style = ReadLabel (*skin, *child, local);
        style.mouseOver = child->getBoolAttribute ("mouseOver");
        style.dropShadowOn = child->getBoolAttribute ("useDropshadow");
        // A missing attribute gives 0, not the struct's default of 4, and DrawLabel then draws the
        // text without a shadow.
        style.shadowRadius = child->getIntAttribute ("dropshadowRadius");
        if (const auto c = child->getStringAttribute ("dropshadowColor"); c.isNotEmpty())
            style.shadowColour = ParseSkinColour (c);
        const auto offset = ParseSkinNumbers (child->getStringAttribute ("dropshadowOffset"), 2);
        // Missing numbers count as 0: a list holding just 3 gives the offset 3, 0.
        style.shadowOffsetX = offset.size() > 0 ? (int) offset[0] : 0;
        style.shadowOffsetY = offset.size() > 1 ? (int) offset[1] : 0;
        // A look holds one label, so a later child for the same look replaces the earlier one.
        for (int state : StatesOf (*child))
            button->SetLayerStyle (state, style);
    }

    if (auto* master = e.getChildByName ("master_label"))
        button->SetMasterLabelStyle (ReadLabel (*skin, *master, local));

    // An image without a name or a rectangle takes the previous one's; the first one
    // without a rectangle covers the button.
    juce::Drawable* previousDrawable = nullptr;
    auto previousRectangle = local.toFloat();
    for (auto* child : e.getChildWithTagNameIterator ("image"))
    {
        auto* drawable = previousDrawable;
        if (const auto name = child->getStringAttribute ("image"); name.isNotEmpty())
            drawable = skin->GetDrawable (name, false);
        if (const auto r = child->getStringAttribute ("imageBounds"); r.isNotEmpty())
            previousRectangle = ParseSkinFloatRectangle (r);
        // A null result is carried on as well: the following children without a name are skipped
        // until one names a drawable that is found. A skipped child still passes on its rectangle,
        // which was updated above.
        previousDrawable = drawable;
        if (drawable == nullptr)
            continue;
        const auto opacity = (float) child->getDoubleAttribute ("opacityNormal", 1.0);
        const bool mouseOver = child->getBoolAttribute ("mouseOver");
        for (int state : StatesOf (*child))
            button->SetLayerDrawable (state, drawable, previousRectangle, mouseOver, opacity);
    }
    return button;
}

// Drawing ------------------------------------------------------------------------------

void RectTextButton::DrawShape (juce::Graphics& g, const SHAPE_LAYER& layer) const
{
    // This applies to gradient layers too: they need a non-zero colour here although the fill uses
    // the gradient's own two.
    if (layer.colour == 0)
        return;
    const auto& r = layer.rectangle;
    // Handled before the opacity is set, so a stroked path keeps its colour's own alpha and
    // ignores the layer's opacity and gradient.
    if (layer.type == STROKED_PATH)
    {
        g.setColour (juce::Colour (layer.colour));
        g.strokePath (layer.path, juce::PathStrokeType (layer.lineThickness), layer.pathTransform);
        return;
    }
    if (layer.gradientOn)
        g.setGradientFill (juce::ColourGradient (juce::Colour (layer.gradientStartColour), layer.gradientStart,
                                                 juce::Colour (layer.gradientEndColour), layer.gradientEnd,
                                                 layer.radialGradient));
    else
        g.setColour (juce::Colour (layer.colour));
    // The layer's opacity replaces the colour's own alpha.
    g.setOpacity (layer.opacity);

    switch (layer.type)
    {
        case RECT_FILL:
            if (layer.cornerRadius != 0.0f)
                g.fillRoundedRectangle (r, layer.cornerRadius);
            else
                g.fillRect (r);
            break;
        case RECT_LINE:
            if (layer.cornerRadius != 0.0f)
                g.drawRoundedRectangle (r, layer.cornerRadius, layer.lineThickness);
            else
                g.drawRect (r, layer.lineThickness);
            break;
        case RECT_PATH:
        {
            // Rounds just the corners whose flags are set, by cornerSizeX and cornerSizeY;
            // cornerRadius plays no part in this type.
            juce::Path p;
            p.addRoundedRectangle (r.getX(), r.getY(), r.getWidth(), r.getHeight(), layer.cornerSizeX, layer.cornerSizeY,
                                   layer.curveTopLeft, layer.curveTopRight, layer.curveBottomLeft, layer.curveBottomRight);
            g.fillPath (p);
            break;
        }
        case ELLIPSE_FILL: g.fillEllipse (r); break;
        case ELLIPSE_LINE: g.drawEllipse (r, layer.lineThickness); break;
        case DOWN_ARROW:
        {
            juce::Path p;
            // Top left, top right, bottom centre: a 10 x 6 rectangle at 0, 0 gives the points 0, 0
            // and 10, 0 and 5, 6.
            p.addTriangle (r.getX(), r.getY(), r.getRight(), r.getY(), r.getCentreX(), r.getBottom());
            g.fillPath (p);
            break;
        }
        default: break;
    }
}

void RectTextButton::DrawLabel (juce::Graphics& g, const LABEL_STYLE& style, juce::DropShadowEffect& shadow)
{
    // A label of 100 x 24 leaves 90 x 22 for its text.
    const auto box = style.rectangle.toNearestIntEdges().reduced (5, 1);
    auto colour = juce::Colour (style.colour);
    // Halves the colour's alpha, 255 to 127, on top of the alpha that enablementChanged sets for
    // the whole button.
    if (! isEnabled() && m_dimLabelsWhenDisabled)
        colour = colour.withAlpha ((juce::uint8) (colour.getAlpha() / 2));
    // As many lines as fit, at least one: a box 30 high with a font of 12 allows 2. The inner jmax
    // keeps a font height near zero from blowing up the division.
    const int lines = juce::jmax (1, (int) (box.getHeight() / juce::jmax (1.0f, style.font.getHeight())));

    if (! style.dropShadowOn)
    {
        g.setColour (colour);
        g.setFont (style.font);
        g.drawFittedText (style.text, box, juce::Justification (style.justification), lines);
        return;
    }
    // The text goes through an image at the display's pixel scale, which the shadow is
    // made from.
    const float scale = g.getInternalContext().getPhysicalPixelScaleFactor();
    // Cleared to transparent, so that only the text casts a shadow. A 90 x 22 box at scale 2 needs
    // 180 x 44 pixels; an empty box still gets one pixel, as an image can't have a zero size.
    juce::Image image (juce::Image::ARGB, juce::jmax (1, juce::roundToInt (box.getWidth() * scale)),
                       juce::jmax (1, juce::roundToInt (box.getHeight() * scale)), true);
    {
        juce::Graphics ig (image);
        ig.addTransform (juce::AffineTransform::scale (scale));
        ig.setColour (colour);
        ig.setFont (style.font);
        // The image begins at the box's corner, so the text is laid out from 0, 0 and setOrigin
        // below supplies the position.
        ig.drawFittedText (style.text, box.withZeroOrigin(), juce::Justification (style.justification), lines);
    }
    juce::Graphics::ScopedSaveState saved (g);
    g.setOrigin (box.getPosition());
    // The image is already in physical pixels; scaling back puts its 180 pixels on 90 logical
    // ones, so the text stays sharp and keeps its size.
    g.addTransform (juce::AffineTransform::scale (1.0f / scale));
    // A radius that rounds to no physical pixel skips the effect, since JUCE's DropShadow expects
    // a positive radius.
    if (juce::roundToInt ((float) style.shadowRadius * scale) <= 0)
    {
        g.setOpacity (getAlpha());
        g.drawImageAt (image, 0, 0);
        return;
    }
    shadow.setShadowProperties (juce::DropShadow (juce::Colour (style.shadowColour), style.shadowRadius,
                                                  { style.shadowOffsetX, style.shadowOffsetY }));
    shadow.applyEffect (image, g, scale, getAlpha());
}

void RectTextButton::paintButton (juce::Graphics& g, bool highlighted, bool down)
{
    for (const auto& layer : m_looks[ChooseLook (CONTENT_SHAPES, highlighted, down)].shapes)
    {
        // Undoes the colour, gradient and opacity a layer sets, so they don't reach the next layer
        // or the images.
        juce::Graphics::ScopedSaveState saved (g);
        DrawShape (g, layer);
    }
    for (const auto& image : m_looks[ChooseLook (CONTENT_IMAGES, highlighted, down)].images)
        image.drawable->drawWithin (g, image.rectangle, juce::RectanglePlacement::stretchToFit, image.opacity);

    juce::String drawnText;
    // Not const, because DrawLabel sets up the look's shadow effect while drawing.
    auto& look = m_looks[ChooseLook (CONTENT_LABEL, highlighted, down)];
    if (look.label.text.isNotEmpty())
    {
        DrawLabel (g, look.label, look.shadow);
        drawnText = look.label.text;
    }
    if (m_masterLabel.text.isNotEmpty())
    {
        DrawLabel (g, m_masterLabel, m_masterShadow);
        // The master label is drawn over the look's own, and its text is the one used for the
        // title.
        drawnText = m_masterLabel.text;
    }
    // A button that shows no text keeps the title it has, such as the one CreateFromSkin set.
    if (drawnText.isEmpty())
        return;

    // A screen reader names the button by what it shows; the name stays the skin's, which
    // owners dispatch on.
    const auto label = getProperties()["accessibilityLabel"].toString();
    // A label "Bank" with the drawn text "A" gives "Bank: A"; a label equal to the text is not
    // repeated.
    const auto title = label.isNotEmpty() && label != drawnText ? label + ": " + drawnText : drawnText;
    // Paints are frequent, so the title is written only when it differs.
    if (getTitle() != title)
        setTitle (title);
}

void RectTextButton::enablementChanged()
{
    // Dims the whole button, shapes and images included; m_dimLabelsWhenDisabled weakens the
    // labels further.
    setAlpha (isEnabled() ? GetAlphaNormal() : GetAlphaDimmed());
    juce::Button::enablementChanged();
}
