#include "updater/window/FirmletWidgets.h"

#include "skin/SkinAttributeReaders.h"
#include "skin/SkinRectangle.h"
#include "updater/ui/FirmletButtons.h"
#include "widgets/RectTextButton.h"

namespace
{
juce::Justification ReadJustification (const juce::String& text)
{
    if (text == "centredRight")
        return juce::Justification::centredRight;
    if (text == "centred")
        return juce::Justification::centred;
    return juce::Justification::centredLeft;
}
} // namespace

juce::Colour SkinColour (const juce::XmlElement& e, const char* key, juce::Colour fallback)
{
    return HasSkinValue (e, key) ? juce::Colour (ReadSkinColour (e, key)) : fallback;
}

std::unique_ptr<juce::Label> MakeLabel (const SkinManager* skin, const juce::XmlElement& e)
{
    auto label = std::make_unique<juce::Label> (e.getStringAttribute ("name"), e.getStringAttribute ("text"));
    label->setBounds (ParseSkinRectangle (e.getStringAttribute ("bounds")));
    auto font = ReadSkinFont (skin, e.getStringAttribute ("font"), juce::Font());
    font.setHeight (HasSkinValue (e, "fontSize") ? (float) e.getDoubleAttribute ("fontSize") : 17.6f);
    label->setFont (font);
    label->setColour (juce::Label::textColourId, SkinColour (e, "fontColor", juce::Colour (0xffaaaaaa)));
    label->setJustificationType (ReadJustification (e.getStringAttribute ("textJustify")));
    label->setBorderSize ({});
    label->setInterceptsMouseClicks (false, false);
    return label;
}

std::unique_ptr<juce::Component> MakeImage (const SkinManager* skin, const juce::XmlElement& e)
{
    if (skin == nullptr)
        return nullptr;
    const auto entry = e.getStringAttribute ("image");
    std::unique_ptr<juce::Drawable> drawing;
    juce::Rectangle<float> natural;
    if (entry.endsWithIgnoreCase (".png"))
    {
        const auto image = skin->GetImage (entry.hashCode64());
        if (! image.isValid())
            return nullptr;
        auto d = std::make_unique<firmletDrawableImage> (image);
        natural = { (float) image.getWidth(), (float) image.getHeight() };
        drawing = std::move (d);
    }
    else
    {
        std::unique_ptr<juce::Drawable> d (skin->GetDrawable (entry, true));
        if (dynamic_cast<juce::DrawableComposite*> (d.get()) == nullptr)
            return nullptr;
        natural = { (float) d->getWidth(), (float) d->getHeight() };
        drawing = std::move (d);
    }
    auto r = ParseSkinRectangle (e.getStringAttribute ("bounds"));
    if (r.getWidth() < 1 || r.getHeight() < 1)
        r = juce::Rectangle<float> ((float) e.getIntAttribute ("positionX"), (float) e.getIntAttribute ("positionY"),
                                    natural.getWidth(), natural.getHeight())
                .toNearestInt();
    drawing->setTransformToFit (r.toFloat(), juce::RectanglePlacement::stretchToFit);
    drawing->setInterceptsMouseClicks (false, false);
    if (e.getStringAttribute ("accessibilityLabel").isNotEmpty())
        drawing->setTitle (e.getStringAttribute ("accessibilityLabel"));
    return drawing;
}

std::unique_ptr<RectTextButton> MakeFooterButton (const SkinManager* skin, const juce::XmlElement& e)
{
    auto b = std::make_unique<RectTextButton> (e.getStringAttribute ("name"));
    const auto r = ParseSkinRectangle (e.getStringAttribute ("bounds"));
    b->setBounds (r);
    b->setTooltip (e.getStringAttribute ("toolTip"));
    b->SetAlphaLevels (1.0f, 0.35f);
    b->SetDimLabelsWhenDisabled (false);
    RectTextButton::LABEL_STYLE label;
    label.text = e.getStringAttribute ("text");
    label.justification = juce::Justification::centredLeft;
    label.fontHeight = HasSkinValue (e, "fontSize") ? (float) e.getDoubleAttribute ("fontSize") : 14.1f;
    label.font = ReadSkinFont (skin, e.getStringAttribute ("font"), juce::Font());
    label.font.setHeight (label.fontHeight);
    label.rectangle = { 0.0f, 0.0f, (float) r.getWidth(), (float) r.getHeight() };
    for (int state = 0; state < 3; ++state)
        for (bool over : { false, true })
        {
            auto l = label;
            l.mouseOver = over;
            l.colour = (state == 0 && ! over) ? SkinColour (e, "fontColor", juce::Colour (0xff979797)).getARGB() : 0xffffffff;
            b->SetLayerStyle (state, l);
        }
    return b;
}

