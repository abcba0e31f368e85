#include "widgets/VEXLCheckBox.h"

#include "core/SkinValueParsers.h"
#include "skin/SkinAttributeReaders.h"
#include "skin/TextWidth.h"
#include "widgets/VEXLControlField.h"

VEXLCheckBox::VEXLCheckBox (const juce::String& text, const juce::Font& font, int fontSize)
    : juce::ToggleButton (text)
{
    m_settings.text = text;
    m_settings.font = font;
    m_settings.fontSize = fontSize;
}

std::unique_ptr<VEXLCheckBox> VEXLCheckBox::CreateFromProperties (const PROPERTIES& p, bool wantsKeyboardFocus)
{
    auto box = std::make_unique<VEXLCheckBox> (p.text, p.font, p.fontSize);
    box->m_settings = p;
    box->setName (p.text);
    box->setBounds (p.bounds);
    if (box->getWidth() == 0)
        box->FitWidthToText();
    box->setColour (juce::ToggleButton::textColourId, juce::Colour (p.textColour));
    box->setColour (juce::ToggleButton::tickColourId, juce::Colour (p.tickColour));
    box->setColour (juce::ToggleButton::tickDisabledColourId, juce::Colour (p.tickDisabledColour));
    box->setColour (juce::TextEditor::focusedOutlineColourId, juce::Colour (p.focusedOutlineColour));
    box->setColour (juce::TextButton::buttonColourId, juce::Colour (p.buttonColour));
    box->setTooltip (p.toolTip);
    box->setWantsKeyboardFocus (wantsKeyboardFocus);
    return box;
}

void VEXLCheckBox::ReadSkinProperties (const SkinManager* skin, const juce::XmlElement* widget, PROPERTIES& out)
{
    out = PROPERTIES();
    if (widget == nullptr)
        return;
    const auto& e = *widget;
    auto colour = [&] (const char* attribute, juce::uint32& field)
    {
        if (e.getStringAttribute (attribute).isNotEmpty())
            field = ParseSkinColour (e.getStringAttribute (attribute));
    };
    if (e.getStringAttribute ("bounds").isNotEmpty())
        out.bounds = ParseSkinRectangle (e.getStringAttribute ("bounds"));
    out.text = e.getStringAttribute ("text");
    out.toolTip = e.getStringAttribute ("toolTip");
    out.maxLines = e.getIntAttribute ("maxLines", 1);
    if (e.getStringAttribute ("font").isNotEmpty())
        out.font = ReadSkinFont (skin, e.getStringAttribute ("font"), out.font);
    out.fontSize = e.getIntAttribute ("fontSize", 0);
    colour ("focusedOutlineColor", out.focusedOutlineColour);
    colour ("textColor", out.textColour);
    colour ("buttonColor", out.buttonColour);
    if (e.getStringAttribute ("tickColor").isNotEmpty())
        colour ("tickColor", out.tickColour);
    else
        out.tickColour = out.textColour;
    colour ("tickDisabledColor", out.tickDisabledColour);
    out.squareTickBox = e.getBoolAttribute ("squareTickBox", false);
    out.leftTickBox = e.getBoolAttribute ("leftTickBox", true);
    out.textJustify = ParseSkinJustification (e.getStringAttribute ("textJustify"));
}

void VEXLCheckBox::GetTickAndTextAreas (juce::Rectangle<float>& tickArea, juce::Rectangle<int>& textArea) const
{
    const auto f = (float) m_settings.fontSize;
    const auto w = (float) getWidth(), h = (float) getHeight();
    const auto tw = GetTextWidthCeil (m_settings.font.withHeight (f), getButtonText() + "   ");
    const auto square = m_settings.squareTickBox;
    const auto s = square ? f : f * 1.1f;
    const auto gap = square ? 8.0f : 5.0f;
    const auto y = (h - s) * 0.5f;

    if (m_settings.leftTickBox)
    {
        tickArea = { square ? 2.0f : 4.0f, y, s, s };
        textArea = { (int) (s + gap), 0, tw, getHeight() };
    }
    else
    {
        const auto x = m_settings.tickAfterText ? (float) tw + s + gap : w - s - 2.0f;
        tickArea = { x, y, s, s };
        textArea = { 0, 0, tw, getHeight() };
    }
}

void VEXLCheckBox::FitWidthToText()
{
    const auto f = (float) m_settings.fontSize;
    const auto box = juce::roundToInt (m_settings.squareTickBox ? f : f * 1.1f);
    setSize (box + GetTextWidthCeil (m_settings.font.withHeight (f), getButtonText() + "   "), getHeight());
}

void VEXLCheckBox::SetDisabledOpacity (float opacity)
{
    if (opacity == m_settings.disabledOpacity)
        return;
    m_settings.disabledOpacity = opacity;
    repaint();
}

void VEXLCheckBox::paintButton (juce::Graphics& g, bool highlighted, bool down)
{
    const auto font = GetTextFont();
    g.setFont (font);
    if (hasKeyboardFocus (true))
    {
        g.setColour (findColour (juce::TextEditor::focusedOutlineColourId));
        g.drawRect (getLocalBounds());
    }

    juce::Rectangle<float> tickArea;
    juce::Rectangle<int> textArea;
    GetTickAndTextAreas (tickArea, textArea);
    const auto enabled = isEnabled();

    if (m_settings.squareTickBox)
    {
        CONTROL_FIELD_FRAME frame;
        frame.radius = 2.0f;
        auto fill = findColour (juce::TextButton::buttonColourId);
        if (! enabled)
            fill = fill.withAlpha (0.6f);
        frame.fillColour = fill.getARGB();
        frame.strokeColour = findColour (juce::ToggleButton::textColourId).getARGB();
        frame.strokeWidth = ! enabled ? 0.3f : (highlighted || down) ? 1.1f : 0.5f;
        frame.bounds = tickArea;
        DrawControlField (g, frame);

        if (getToggleState())
        {
            juce::Path tick;
            tick.startNewSubPath (1.5f, 3.0f);
            tick.lineTo (3.0f, 7.0f);
            tick.lineTo (7.0f, 1.0f);
            tick.applyTransform (juce::AffineTransform::scale (tickArea.getWidth() / 9.0f, tickArea.getHeight() / 9.0f)
                                     .translated (tickArea.getX(), tickArea.getY()));
            g.setColour (findColour (enabled ? juce::ToggleButton::tickColourId
                                             : juce::ToggleButton::tickDisabledColourId));
            g.strokePath (tick, juce::PathStrokeType (2.5f));
        }
    }
    else
    {
        getLookAndFeel().drawTickBox (g, *this, tickArea.getX(), tickArea.getY(), tickArea.getWidth(),
                                      tickArea.getHeight(), getToggleState(), enabled, highlighted, down);
    }

    g.setColour (findColour (juce::ToggleButton::textColourId));
    if (! enabled)
        g.setOpacity (m_settings.disabledOpacity);
    g.drawFittedText (getButtonText(), textArea, juce::Justification (m_settings.textJustify), m_settings.maxLines,
                      1.0f);
}

void VEXLCheckBox::Rescale (bool applyTransform)
{
    ApplyStandardRescale (*this, applyTransform);
}
