#include "widgets/SkinWidgetFactory.h"

#include "core/SkinValueParsers.h"
#include "skin/SkinAttributeReaders.h"
#include "skin/SkinManager.h"
#include "skin/SkinRectangle.h"

namespace
{
juce::uint32 ColourOr (const juce::XmlElement& e, const char* attribute, juce::uint32 fallback)
{
    return HasSkinValue (e, attribute) ? ReadSkinColour (e, attribute) : fallback;
}

juce::Font FontOf (const SkinManager& skin, const juce::XmlElement& e, const char* attribute)
{
    if (auto* typeface = skin.GetTypeface (e.getStringAttribute (attribute)))
        return juce::Font (juce::Typeface::Ptr (typeface));
    return {};
}

float RealOf (const juce::XmlElement& e, const char* attribute, double fallback)
{
    return (float) e.getDoubleAttribute (attribute, fallback);
}
} // namespace

std::unique_ptr<VEXLPaintedButton> CreatePaintedButtonFromSkin (const SkinManager* skin, const juce::XmlElement* element,
                                                                bool wantsKeyboardFocus)
{
    if (skin == nullptr || element == nullptr)
        return nullptr;
    const auto& e = *element;
    const auto position = ReadSkinPosition (e);
    auto button = std::make_unique<VEXLPaintedButton> (position.getX(), position.getY(), position.getWidth(),
                                                       position.getHeight());

    const auto borderNormal = ReadSkinColour (e, "borderNormalColor");
    const auto borderOver = ColourOr (e, "borderOverColor", borderNormal);
    const auto borderDown = ColourOr (e, "borderDownColor", borderNormal);
    const auto fillNormal1 = ReadSkinColour (e, "fillNormalColor1");
    const auto fillOver1 = ColourOr (e, "fillOverColor1", fillNormal1);
    const auto fillDown1 = ColourOr (e, "fillDownColor1", fillNormal1);
    const auto fillNormal2 = ReadSkinColour (e, "fillNormalColor2");
    const auto fillOver2 = ColourOr (e, "fillOverColor2", fillNormal2);
    const auto fillDown2 = ColourOr (e, "fillDownColor2", fillNormal2);
    const auto labelNormal = ReadSkinColour (e, "labelNormalColor");
    const auto labelOver = ColourOr (e, "labelOverColor", labelNormal);
    const auto labelDown = ColourOr (e, "labelDownColor", labelNormal);
    // The fonts carry the label size, so that a width measured in them is the painted one.
    const float labelSize = RealOf (e, "labelFontSize", 0.0);
    const auto font = FontOf (*skin, e, "labelFont").withHeight (labelSize);
    const auto secondaryFont = FontOf (*skin, e, "labelFontSecondary").withHeight (labelSize);
    const int justification = HasSkinValue (e, "labelJustify")
                                  ? ParseSkinJustification (e.getStringAttribute ("labelJustify"))
                                  : (int) juce::Justification::centred;

    button->setClickingTogglesState (e.getBoolAttribute ("toggleMode"));
    button->SetOpacity (e.getBoolAttribute ("useOpacity"), RealOf (e, "opacityNormal", 1.0), RealOf (e, "opacityDown", 1.0),
                        RealOf (e, "opacityOver", 1.0));
    button->SetAlpha (e.getBoolAttribute ("useAlpha"), RealOf (e, "alphaEnabled", 0.0), RealOf (e, "alphaDisabled", 0.0));
    button->SetCornerSize (RealOf (e, "buttonCornerSize", 0.0));
    button->SetBorderThickness (RealOf (e, "borderThickness", 0.0));
    button->SetBorderColours (borderNormal, borderDown);
    button->SetFillColours (fillNormal1, fillDown1);
    button->SetLabelColours (labelNormal, labelDown);
    button->SetLabelFont (&font, justification, labelSize);
    button->SetAlternateLabelFont (&font);
    button->SetSecondaryLabelFont (&secondaryFont);
    button->SetName (e.getStringAttribute ("labelText"));
    if (HasSkinValue (e, "borderOverColor") || HasSkinValue (e, "fillOverColor1") || HasSkinValue (e, "fillOverColor2")
        || HasSkinValue (e, "labelOverColor"))
        button->SetOverColours (borderOver, fillOver1, labelOver);
    if (e.getBoolAttribute ("fillNormalGradient"))
        button->SetNormalGradient (fillNormal1, fillNormal2);
    if (e.getBoolAttribute ("fillDownGradient"))
        button->SetDownGradient (fillDown1, fillDown2);
    if (e.getBoolAttribute ("fillOverGradient"))
        button->SetOverGradient (fillOver1, fillOver2);
    button->SetUseFocusRect (e.getBoolAttribute ("useFocusRect"));
    if (HasSkinValue (e, "toolTip"))
        button->setTooltip (e.getStringAttribute ("toolTip"));
    button->setWantsKeyboardFocus (wantsKeyboardFocus);
    return button;
}

std::unique_ptr<juce::HyperlinkButton> CreateHyperlinkButtonFromSkin (const SkinManager* skin,
                                                                      const juce::XmlElement* element,
                                                                      const juce::String& name)
{
    if (skin == nullptr || element == nullptr)
        return nullptr;
    const auto& e = *element;
    const auto bounds = ParseSkinRectangle (e.getStringAttribute ("bounds"));
    const auto font = FontOf (*skin, e, "labelFont").withHeight (RealOf (e, "labelFontSize", 0.0));
    const int justification = HasSkinValue (e, "labelJustify")
                                  ? ParseSkinJustification (e.getStringAttribute ("labelJustify"))
                                  : (int) juce::Justification::horizontallyCentred;

    auto link = std::make_unique<juce::HyperlinkButton> (e.getStringAttribute ("labelText"),
                                                         juce::URL (e.getStringAttribute ("url")));
    link->setName (name);
    link->setBounds (bounds);
    link->setFont (font, e.getBoolAttribute ("resizeToFit"), juce::Justification (justification));
    link->setColour (juce::HyperlinkButton::textColourId, juce::Colour (ReadSkinColour (e, "labelFontColor")));
    return link;
}
