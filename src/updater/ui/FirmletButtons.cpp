#include "updater/ui/FirmletButtons.h"

#include "core/SkinValueParsers.h"
#include "skin/SkinAttributeReaders.h"

#include <climits>
#include <cmath>

namespace
{
using SHAPE = RectTextButton::SHAPE_LAYER;

juce::uint32 ColourOr (const juce::XmlElement& e, const char* key, juce::uint32 fallback)
{
    return HasSkinValue (e, key) ? ParseSkinColour (e.getStringAttribute (key)) : fallback;
}

SHAPE Fill (juce::Rectangle<float> r, juce::uint32 colour, float opacity = 1.0f, float corner = 0.0f)
{
    SHAPE s;
    s.type = RectTextButton::RECT_FILL;
    s.rectangle = r;
    s.colour = colour;
    s.opacity = opacity;
    s.cornerRadius = corner;
    return s;
}

SHAPE Frame (juce::Rectangle<float> r, juce::uint32 colour)
{
    SHAPE s;
    s.type = RectTextButton::RECT_LINE;
    s.rectangle = r;
    s.colour = colour;
    s.lineThickness = 1.0f;
    s.cornerRadius = 3.0f;
    return s;
}

struct FACE_COLOURS
{
    juce::uint32 face, middle;
};

/** Shadow, face, bands and frame of one look. */
void AddBandedLook (RectTextButton& b, int state, bool mouseOver, float w, float h, FACE_COLOURS c)
{
    const float band = std::round (0.11f * h);
    for (auto layer : { Fill ({ 0, 0, w + 6, h + 6 }, 0xff000000, 0.37f, 6.0f), Fill ({ 3, 3, w, h }, c.face),
                        Fill ({ 3, 3, w, band }, 0xffffffff, 0.06f), Fill ({ 3, 3 + h - band, w, band }, 0xff000000, 0.16f),
                        Frame ({ 2.5f, 2.5f, w + 1, h + 1 }, c.middle) })
    {
        layer.mouseOver = mouseOver;
        b.AddLayer (state, layer);
    }
}

/** Shadow, a rounded face and the frame, without bands: the look while held. */
std::vector<SHAPE> HeldLayers (float w, float h, FACE_COLOURS c)
{
    return { Fill ({ 0, 0, w + 6, h + 6 }, 0xff000000, 0.37f, 6.0f), Fill ({ 2.5f, 2.5f, w + 1, h + 1 }, c.face, 1.0f, 3.0f),
             Frame ({ 2.5f, 2.5f, w + 1, h + 1 }, c.middle) };
}
} // namespace

std::unique_ptr<RectTextButton> CreateFirmletButton (const SkinManager* skin, const juce::XmlElement* element)
{
    const juce::XmlElement none ("Widget");
    const auto& e = (skin != nullptr && element != nullptr) ? *element : none;

    const auto bounds = ParseSkinFloatRectangle (e.getStringAttribute ("bounds"));
    const float w = bounds.getWidth(), h = bounds.getHeight();
    const auto text = e.getStringAttribute ("text");
    const bool toggle = e.getStringAttribute ("toggleType").contains ("basic");

    auto b = std::make_unique<RectTextButton> (text);
    b->setBounds ((int) (bounds.getX() - 3.0f), (int) (bounds.getY() - 3.0f), juce::roundToInt (w + 6.0f),
                  juce::roundToInt (h + 6.0f));
    b->setTooltip (e.getStringAttribute ("toolTip"));
    b->setClickingTogglesState (toggle);
    b->SetAlphaLevels (1.0f, 0.35f);
    b->SetDimLabelsWhenDisabled (false);
    b->setWantsKeyboardFocus (false);
    b->setMouseClickGrabsKeyboardFocus (false);

    const auto fontColorDown = ColourOr (e, "fontColorDown", 0xff00ccff);
    RectTextButton::LABEL_STYLE label;
    label.text = text;
    label.justification = juce::Justification::centred;
    label.fontHeight = HasSkinValue (e, "fontSize") ? (float) ParseRealNumber (e.getStringAttribute ("fontSize")) : 17.6f;
    label.font = HasSkinValue (e, "font") ? ReadSkinFont (skin, e.getStringAttribute ("font"), juce::Font()) : juce::Font();
    label.font.setHeight (label.fontHeight);
    label.rectangle = { 3, 3, w, h };
    label.dropShadowOn = true;
    label.shadowColour = 0x80000000;
    label.shadowRadius = 5;
    auto labelIn = [&label] (juce::uint32 colour, bool mouseOver)
    {
        auto l = label;
        l.colour = colour;
        l.mouseOver = mouseOver;
        return l;
    };
    const auto fontColorOver = ColourOr (e, "fontColorOver", 0xffffffff);
    b->SetLayerStyle (0, labelIn (ColourOr (e, "fontColor", 0xffbebebe), false));
    b->SetLayerStyle (0, labelIn (fontColorOver, true));
    b->SetLayerStyle (1, labelIn (fontColorOver, false));
    b->SetLayerStyle (2, labelIn (fontColorDown, false));
    b->SetLayerStyle (2, labelIn (ColourOr (e, "fontColorDownOver", 0xffffffff), true));

    const auto face = ColourOr (e, "clrBtnFace", 0);
    AddBandedLook (*b, 0, false, w, h, { face, ColourOr (e, "clrBtnMiddle", 0xff000000) });
    AddBandedLook (*b, 1, false, w, h, { ColourOr (e, "clrBtnFaceOver", face), ColourOr (e, "clrBtnMiddleOver", 0xff000000) });

    const FACE_COLOURS down { ColourOr (e, "clrBtnFaceDown", 0xff191919), ColourOr (e, "clrBtnMiddleDown", 0xff00ccff) };
    if (toggle)
    {
        AddBandedLook (*b, 2, false, w, h, down);
        AddBandedLook (*b, 2, true, w, h,
                       { ColourOr (e, "clrBtnFaceDownOver", 0xff191919), ColourOr (e, "clrBtnMiddleDownOver", 0xff00ccff) });
        for (const auto& layer : HeldLayers (w, h, { ColourOr (e, "clrBtnFacePressed", 0xff191919),
                                                     ColourOr (e, "clrBtnMiddlePressed", down.middle) }))
            b->AddPressedLayer (layer);
        b->SetPressedLabelStyle (labelIn (ColourOr (e, "fontColorPressed", fontColorDown), false));
        b->SetUsePressedLook (true);
    }
    else
    {
        for (const auto& layer : HeldLayers (w, h, down))
            b->AddLayer (2, layer);
    }
    return b;
}

// Link button ---------------------------------------------------------------------------

firmletLinkButton::firmletLinkButton (const juce::String& name, const juce::Drawable* drawing, juce::Colour colour,
                                      juce::Colour overColour, int hitMargin)
    : juce::Button (name), m_hitMargin (hitMargin)
{
    if (drawing != nullptr)
    {
        m_image = drawing->createCopy();
        m_overImage = drawing->createCopy();
        m_overImage->replaceColour (colour, overColour);
    }
    setMouseCursor (juce::MouseCursor::PointingHandCursor);
    setWantsKeyboardFocus (false);
    setMouseClickGrabsKeyboardFocus (false);
}

void firmletLinkButton::paintButton (juce::Graphics& g, bool over, bool down)
{
    auto* image = (over || down) ? m_overImage.get() : m_image.get();
    if (image == nullptr)
        return;
    const juce::Rectangle<float> area (0.0f, (float) m_hitMargin, (float) getWidth(),
                                       (float) juce::jmax (getHeight() - 2 * m_hitMargin, 0));
    image->drawWithin (g, area, juce::RectanglePlacement::stretchToFit, 1.0f);
}

std::unique_ptr<firmletLinkButton> CreateFirmletLinkButton (const SkinManager* skin, const juce::XmlElement* element)
{
    if (skin == nullptr || element == nullptr)
        return nullptr;
    const auto& e = *element;
    const auto imageName = e.getStringAttribute ("image");
    const auto* drawing = imageName.isNotEmpty() ? skin->GetDrawable (imageName, false) : nullptr;
    const int margin = ParseSkinInteger (e.getStringAttribute ("hitMargin"));
    auto b = std::make_unique<firmletLinkButton> (e.getStringAttribute ("name"), drawing,
                                                  juce::Colour (ParseSkinColour (e.getStringAttribute ("color"))),
                                                  juce::Colour (ParseSkinColour (e.getStringAttribute ("colorOver"))),
                                                  margin);
    const auto r = ParseSkinRectangle (e.getStringAttribute ("bounds"));
    // Saturated sums: the skin's numbers come from outside.
    const auto height = (juce::int64) r.getHeight() + 2 * (juce::int64) margin;
    b->setBounds (r.getX(), (int) juce::jlimit<juce::int64> (INT_MIN, INT_MAX, (juce::int64) r.getY() - margin),
                  juce::jmax (r.getWidth(), 0), (int) juce::jlimit<juce::int64> (0, INT_MAX, height));
    const auto label = e.getStringAttribute ("accessibilityLabel");
    b->setTitle (label);
    b->setDescription (label);
    return b;
}

// Title bar button ----------------------------------------------------------------------

firmletTitleBarButton::firmletTitleBarButton (const juce::String& toolTip, const juce::Drawable* drawing,
                                              float opacityNormal, float opacityOver, float opacityDown)
    : juce::Button (toolTip), m_opacityNormal (opacityNormal), m_opacityOver (opacityOver), m_opacityDown (opacityDown)
{
    if (drawing != nullptr)
        m_image = drawing->createCopy();
    setTooltip (toolTip);
    setWantsKeyboardFocus (false);
}

void firmletTitleBarButton::paintButton (juce::Graphics& g, bool over, bool down)
{
    if (m_image == nullptr)
        return;
    const float opacity = down ? m_opacityDown : over ? m_opacityOver : m_opacityNormal;
    m_image->drawWithin (g, getLocalBounds().toFloat(), juce::RectanglePlacement::stretchToFit, opacity);
}

void firmletDrawableImage::paint (juce::Graphics& g)
{
    g.setImageResamplingQuality (juce::Graphics::highResamplingQuality);
    juce::DrawableImage::paint (g);
}
