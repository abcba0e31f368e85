/*
 * Draws a skinned tip with two texts and switches it on or off, at once or after a delay.
 * ReadSkinProperties fills a record from the skin element and CreateFromProperties turns that
 * record into a component. Show, a click and the timer all end in ApplyVisibility, which keeps the
 * fade, the alpha and the show time in step. At most one delayed change waits at a time:
 * SetVisibleAfter stores it, timerCallback carries it out and CancelPending drops it.
 */
#include "editor/controls/ParamValueBubble.h"

#include "core/Clock.h"
#include "core/SkinValueParsers.h"
#include "skin/SkinAttributeReaders.h"
#include "skin/SkinManager.h"

namespace
{
juce::Rectangle<int> ReadBoundsIfGiven (const juce::XmlElement& e, const char* attribute, juce::Rectangle<int> fallback)
{
    return HasSkinValue (e, attribute) ? ParseSkinRectangle (e.getStringAttribute (attribute)) : fallback;
}

// The prefix picks the attribute family: "param" reads paramBounds, paramFont and so on. Bounds,
// font, colour and justification are in-out, so an attribute the skin leaves out keeps the
// caller's value.
void ReadTextStyle (const SkinManager* skin, const juce::XmlElement& e, const char* prefix, juce::Rectangle<int>& bounds,
                    juce::Font& font, float& size, juce::uint32& colour, int& justification)
{
    const juce::String p (prefix);
    bounds = ReadBoundsIfGiven (e, (p + "Bounds").toRawUTF8(), bounds);
    if (HasSkinValue (e, (p + "Font").toRawUTF8()))
        font = ReadSkinFont (skin, e.getStringAttribute (p + "Font"), font);
    size = (float) ParseRealNumber (e.getStringAttribute (p + "FontSize"));
    if (HasSkinValue (e, (p + "FontColor").toRawUTF8()))
        colour = ParseSkinColour (e.getStringAttribute (p + "FontColor"));
    if (HasSkinValue (e, (p + "Justify").toRawUTF8()))
        justification = ParseSkinJustification (e.getStringAttribute (p + "Justify"));
}

void DrawText (juce::Graphics& g, const juce::String& text, const ParamValueBubble::TEXT_STYLE& style)
{
    if (style.bounds.isEmpty() || text.isEmpty())
        return;
    g.setColour (juce::Colour (style.colour));
    g.setFont (style.font);
    // The last argument lets JUCE shorten a text too wide for its bounds with an ellipsis.
    g.drawText (text, style.bounds, juce::Justification (style.justification), true);
}
} // namespace

ParamValueBubble::ParamValueBubble()
{
    m_paramStyle.font.setHeight (m_paramStyle.fontSize);
    m_valueStyle.font.setHeight (m_valueStyle.fontSize);
}

ParamValueBubble::~ParamValueBubble() { stopTimer(); }

int ParamValueBubble::ReadSkinProperties (const SkinManager* skin, const juce::XmlElement* element, PROPERTIES* out)
{
    const auto* e = StartSkinRecord (skin, element, out);
    if (e == nullptr)
        return 0;
    out->bounds = ParseSkinRectangle (e->getStringAttribute ("bounds"));
    ReadTextStyle (skin, *e, "param", out->paramBounds, out->paramFont, out->paramFontSize, out->paramFontColour,
                   out->paramJustify);
    ReadTextStyle (skin, *e, "value", out->valueBounds, out->valueFont, out->valueFontSize, out->valueFontColour,
                   out->valueJustify);
    // Only the word "true", in any case and with blanks around it, turns the fade on; "1" or "yes"
    // leaves it off.
    out->fade = e->getStringAttribute ("fade").trim().equalsIgnoreCase ("true");
    out->fadeInTime = ParseSkinInteger (e->getStringAttribute ("fadeInTime"));
    // A missing attribute counts as true; a present one decides for itself.
    out->alwaysOnTop = ! e->hasAttribute ("alwaysOnTop") || ParseSkinBoolean (e->getStringAttribute ("alwaysOnTop"));
    if (HasSkinValue (*e, "background"))
        out->background = skin->GetDrawable (e->getStringAttribute ("background"), false);
    return 0;
}

std::unique_ptr<ParamValueBubble> ParamValueBubble::CreateFromProperties (const PROPERTIES& p)
{
    auto bubble = std::make_unique<ParamValueBubble>();
    bubble->setBounds (p.bounds);
    bubble->SetParamStyle (p.paramBounds, p.paramFont, p.paramFontColour, p.paramJustify, p.paramFontSize);
    bubble->SetValueStyle (p.valueBounds, p.valueFont, p.valueFontColour, p.valueJustify, p.valueFontSize);
    bubble->SetFade (p.fade, p.fadeInTime);
    bubble->SetBackground (p.background);
    bubble->setAlwaysOnTop (p.alwaysOnTop);
    return bubble;
}

void ParamValueBubble::SetParamName (const juce::String& text)
{
    if (text == m_paramName)
        return;
    m_paramName = text;
    repaint();
}

void ParamValueBubble::SetValueText (const juce::String& text)
{
    if (text == m_valueText)
        return;
    m_valueText = text;
    repaint();
}

void ParamValueBubble::SetParamStyle (juce::Rectangle<int> bounds, const juce::Font& font, juce::uint32 colour,
                                      int justification, float fontSize)
{
    m_paramStyle = { bounds, font, colour, justification, fontSize };
    // The font arrives with a height of its own, so fontSize has to be applied after the copy or
    // the text would draw at the wrong size.
    m_paramStyle.font.setHeight (fontSize);
    repaint();
}

void ParamValueBubble::SetValueStyle (juce::Rectangle<int> bounds, const juce::Font& font, juce::uint32 colour,
                                      int justification, float fontSize)
{
    m_valueStyle = { bounds, font, colour, justification, fontSize };
    m_valueStyle.font.setHeight (fontSize);
    repaint();
}

void ParamValueBubble::SetBackground (const juce::Drawable* drawable)
{
    if (drawable != nullptr)
        m_background = drawable->createCopy();
    repaint();
}

void ParamValueBubble::SetFade (bool fade, int milliseconds)
{
    m_fade = fade;
    m_fadeInMs = milliseconds;
}

bool ParamValueBubble::GetFade (int& milliseconds) const
{
    milliseconds = m_fadeInMs;
    return m_fade;
}

void ParamValueBubble::Show (bool visible)
{
    if (isVisible() == visible)
        return;
    CancelPending();
    ApplyVisibility (visible);
}

void ParamValueBubble::SetVisibleAfter (bool visible, int delayMs)
{
    // The present visibility is not compared here but when the change falls due, since it may
    // differ by then.
    CancelPending();
    m_targetVisible = visible;
    m_delayMs = juce::jmax (0, delayMs);
    m_pendingSince = Clock::Get().Now();
    m_changePending = true;
    // A delay of 0 still goes through the timer, at 1 ms, so the change never happens inside this
    // call.
    startTimer (juce::jmax (1, m_delayMs));
}

void ParamValueBubble::timerCallback()
{
    stopTimer();
    if (! m_changePending)
        return;
    const auto elapsed = Clock::ElapsedSince (m_pendingSince);
    // With a delay of 500 and 480 ms elapsed, the timer restarts for the missing 20. The cast
    // loses nothing, because SetVisibleAfter keeps m_delayMs from going below 0.
    if (elapsed < (uint32_t) m_delayMs)
    {
        // The timer ran early against the clock the rest of the program reads.
        startTimer ((int) ((uint32_t) m_delayMs - elapsed));
        return;
    }
    m_changePending = false;
    if (m_targetVisible != isVisible())
        ApplyVisibility (m_targetVisible);
}

void ParamValueBubble::mouseDown (const juce::MouseEvent& event)
{
    if (isVisible())
    {
        // Without this, a delayed show still waiting would bring the bubble back after the click.
        CancelPending();
        ApplyVisibility (false);
    }
    juce::Component::mouseDown (event);
}

void ParamValueBubble::paint (juce::Graphics& g)
{
    if (m_background != nullptr)
        m_background->drawWithin (g, getLocalBounds().toFloat(), juce::RectanglePlacement::stretchToFit, 1.0f);
    DrawText (g, m_paramName, m_paramStyle);
    DrawText (g, m_valueText, m_valueStyle);
}

void ParamValueBubble::CancelPending()
{
    stopTimer();
    m_changePending = false;
}

void ParamValueBubble::ApplyVisibility (bool visible)
{
    if (! visible)
    {
        // A fade still running would go on changing the alpha of a hidden bubble. False stops it
        // where it stands instead of jumping to its end.
        juce::Desktop::getInstance().getAnimator().cancelAnimation (this, false);
        setVisible (false);
        m_shownSince = 0;
        return;
    }
    // The animator's fadeIn makes the component visible itself, so this branch needs no
    // setVisible. A fade time of 0 or less shows the bubble at once.
    if (m_fade && m_fadeInMs > 0)
        juce::Desktop::getInstance().getAnimator().fadeIn (this, m_fadeInMs);
    else
    {
        setAlpha (1.0f); // a fade-in cut short by a hide left it transparent
        setVisible (true);
    }
    m_shownSince = Clock::Get().Now();
}
