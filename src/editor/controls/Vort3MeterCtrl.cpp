/*
 * Combines a level meter with a readout, a label, a line indicator and an optional marker line,
 * built from one skin record. Values arrive through SetValue, SetValueDb or SetLevelAndText, which
 * move the meter and write the readout. The range stored by SetDbRange is handed to the meter with
 * every dB value. Parts may be absent, so the methods test for them before use. Clicks on the
 * readout, and focus taken by mouse or Tab, go out as parameter changes.
 */
#include "editor/controls/Vort3MeterCtrl.h"

#include "editor/controls/ControlStyleGroups.h"
#include "skin/SkinAttributeReaders.h"
#include "widgets/VEXLMeterComponent.h"

#include <cmath>

namespace
{
constexpr int kMarkerOverhang = 15; // the marker line sticks out as a tick on both sides
}

Vort3MeterCtrl::Vort3MeterCtrl() = default;

Vort3MeterCtrl::~Vort3MeterCtrl()
{
    // The parts go in the reverse order of their creation, and this object stops listening to the
    // label and the readout while they still exist.
    m_line.reset();
    if (m_label != nullptr)
        m_label->removeMouseListener (this);
    m_label.reset();
    m_meter.reset();
    if (m_readout != nullptr)
        m_readout->removeChangeListener (this);
    m_readout.reset();
}

int Vort3MeterCtrl::ReadSkinProperties (const SkinManager* skin, const juce::XmlElement* element, PROPERTIES* out)
{
    const auto* e = StartSkinRecord (skin, element, out);
    if (e == nullptr)
        return 0;
    out->bounds = ParseSkinRectangle (e->getStringAttribute ("bounds").trimStart());
    // Widgets with another name are skipped; when a name occurs twice, both are read into the same
    // record.
    for (auto* child : e->getChildWithTagNameIterator ("Widget"))
    {
        const auto name = child->getStringAttribute ("name");
        if (name == "readout")
            VortaneReadout::ReadSkinProperties (skin, child, &out->readout);
        else if (name == "slotMeter")
            VEXLCircle::ReadSkinProperties (child, &out->slot);
        else if (name == "meter")
            VEXLMeterComponent::ReadSkinProperties (child, out->meter);
        else if (name == "label")
            VEXLLabelComponent::ReadSkinProperties (skin, child, &out->label);
        else if (name == "lineIndicator")
            VEXLLine::ReadSkinProperties (skin, child, &out->lineIndicator);
    }
    return 0;
}

std::unique_ptr<Vort3MeterCtrl> Vort3MeterCtrl::CreateFromProperties (const PROPERTIES& p)
{
    auto control = std::make_unique<Vort3MeterCtrl>();
    control->setBounds (p.bounds);
    // A new child goes in front of the earlier ones, so the line indicator, added last, lies over
    // the meter.
    control->SetReadout (p.readout);
    control->SetMeter (p.meter, p.slot);
    control->SetLabel (p.label);
    control->SetLineIndicator (p.lineIndicator);
    return control;
}

void Vort3MeterCtrl::SetReadout (const VortaneReadout::PROPERTIES& properties)
{
    if (m_readout != nullptr)
    {
        m_readout->removeChangeListener (this);
        removeChildComponent (m_readout.get());
        m_readout.reset();
    }
    m_readout = VortaneReadout::CreateFromProperties (properties);
    if (m_readout == nullptr)
        return;
    m_readout->SetEditable (false);
    m_readout->addChangeListener (this);
    addAndMakeVisible (*m_readout);
}

void Vort3MeterCtrl::SetMeter (const VEXLMeter::PROPERTIES& meter, const VEXLCircle::PROPERTIES& slot)
{
    // The copy is needed after this call: SetContrast changes its colours and GetMarkerLine takes
    // the meter's bounds from it. It is kept even if no meter is created.
    m_meterSettings = meter;
    m_slot = slot;
    if (m_meter != nullptr)
        removeChildComponent (m_meter.get());
    m_meter = VEXLMeter::CreateFromProperties (meter);
    if (m_meter != nullptr)
        addAndMakeVisible (*m_meter);
    repaint();
}

void Vort3MeterCtrl::SetLabel (const VEXLLabelComponent::PROPERTIES& properties)
{
    ReplaceControlChild (*this, m_label, VEXLLabelComponent::CreateFromProperties (properties), this, true);
}

void Vort3MeterCtrl::SetLineIndicator (const VEXLLine::PROPERTIES& properties)
{
    if (m_line != nullptr)
        removeChildComponent (m_line.get());
    m_line = VEXLLine::CreateFromProperties (properties);
    if (m_line == nullptr)
        return;
    // Clicks pass through the line to whatever lies beneath it.
    m_line->setInterceptsMouseClicks (false, false);
    addAndMakeVisible (*m_line);
}

void Vort3MeterCtrl::SetValue (const juce::String& text, float value)
{
    if (m_meter == nullptr)
        return;
    const auto scale = m_meter->GetScale();
    // On the dB scales the caller's text is ignored, as SetValueDb writes its own from the value
    // the meter returns.
    if (scale == VEXLMeter::SCALE_AMPLITUDE_DB || scale == VEXLMeter::SCALE_POWER_DB
        || scale == VEXLMeter::SCALE_POWER_DB_FIXED)
    {
        SetValueDb (value);
        return;
    }
    m_meter->SetLevel (value);
    if (m_readout != nullptr)
        m_readout->SetText (text);
}

void Vort3MeterCtrl::SetValueDb (float value)
{
    // A damaged reply (NaN, infinity) reads as silence rather than "nan dB".
    if (! std::isfinite (value))
        value = 0.0f;
    // The meter returns the dB figure to print: -12.34 shows as "-12.3 dB". Without a meter the
    // readout shows "0.0 dB".
    const float db = m_meter != nullptr ? m_meter->SetValue (value, m_minDb, m_maxDb) : 0.0f;
    if (m_readout != nullptr)
        m_readout->SetText (juce::String::formatted ("%.1f dB", (double) db));
}

void Vort3MeterCtrl::SetLevelAndText (const juce::String& text, float level)
{
    if (m_meter != nullptr)
        m_meter->SetLevel (level);
    if (m_readout != nullptr)
        m_readout->SetText (text);
}

void Vort3MeterCtrl::SetDbRange (float minimumDb, float maximumDb)
{
    m_minDb = minimumDb;
    m_maxDb = maximumDb;
    // The meter is set to the value 0 under the new range; the readout keeps its old text until
    // the next value.
    if (m_meter != nullptr)
        m_meter->SetValue (0.0f, minimumDb, maximumDb);
}

void Vort3MeterCtrl::SetMarkerStyle (bool shown, juce::uint32 colour)
{
    if (shown == m_markerShown && colour == m_markerColour)
        return;
    m_markerShown = shown;
    m_markerColour = colour;
    repaint();
}

void Vort3MeterCtrl::SetMarker (float level)
{
    if (level == m_markerLevel)
        return;
    m_markerLevel = level;
    repaint();
}

void Vort3MeterCtrl::SetContrast (bool all, float factor)
{
    factor = juce::jlimit (0.0f, 1.0f, factor);
    // withAlpha replaces the alpha instead of scaling it, so repeated calls do not add up:
    // 0x40ff0000 with factor 1 becomes 0xffff0000, and a translucent skin colour loses its own
    // alpha.
    const auto withAlpha = [factor] (juce::uint32& colour) { colour = juce::Colour (colour).withAlpha (factor).getARGB(); };
    withAlpha (m_meterSettings.fillColorOn);
    withAlpha (m_meterSettings.fillColorOnPreClip);
    withAlpha (m_meterSettings.fillColorOnClip);
    if (all)
    {
        withAlpha (m_meterSettings.fillColorOff);
        withAlpha (m_meterSettings.fillColorOffPreClip);
        withAlpha (m_meterSettings.fillColorOffClip);
    }
    if (m_meter != nullptr)
        m_meter->SetProperties (m_meterSettings);
}

juce::Rectangle<int> Vort3MeterCtrl::GetMarkerLine() const
{
    if (! m_markerShown || m_markerLevel <= 0.0f)
        return {};
    const auto& meter = m_meterSettings.bounds;
    // For a meter 100 high with its bottom at 120, level 0.25 gives e = 25 and y = 95. Level 0.001
    // gives e = 0, which would put the line just below the meter, so it is moved up to row 119.
    const int e = (int) ((float) meter.getHeight() * m_markerLevel + 0.5f);
    const int y = e == 0 ? meter.getBottom() - 1 : meter.getBottom() - e;
    return { meter.getX() - kMarkerOverhang, y, meter.getWidth() + 2 * kMarkerOverhang, 1 };
}

void Vort3MeterCtrl::paint (juce::Graphics& g)
{
    const auto marker = GetMarkerLine();
    if (! marker.isEmpty())
    {
        g.setColour (juce::Colour (m_markerColour));
        g.fillRect (marker);
    }
    // Over the marker line: where the slot covers it only its ends show, as ticks.
    DrawCircleShape (g, m_slot);
}

void Vort3MeterCtrl::focusGained (FocusChangeType cause)
{
    // Focus set by code sends nothing; otherwise it would look to the receiver like a click by the
    // user.
    if (cause == focusChangedByMouseClick || cause == focusChangedByTabKey)
        SendParamChange (PCC_CLICK, false, 0);
}

void Vort3MeterCtrl::ShowDeviceValue (const PARAM_VALUE& value)
{
    if (m_readout != nullptr)
        m_readout->SetText (value.text);
}

void Vort3MeterCtrl::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    if (m_readout == nullptr || source != static_cast<juce::ChangeBroadcaster*> (m_readout.get()))
        return;
    const auto code = m_readout->GetChangeCode();
    if (code == PCC_CLICK || code == PCC_TEXT_ENTRY)
        SendParamChange ((PARAM_CHANGE_CODE) code, false, 0);
}

void Vort3MeterCtrl::NameChanged()
{
    // Sent without notification, so renaming the control does not reach label listeners as a text
    // change.
    if (m_label != nullptr)
        m_label->setText (GetName(), juce::dontSendNotification);
}

void Vort3MeterCtrl::Rescale (bool applyTransform) { ApplyStandardRescale (*this, applyTransform); }
