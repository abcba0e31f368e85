/*
 * Input reaches this control by two routes. Arrow keys, the wheel and a right click leave at once
 * as change codes through SendParamChange, without touching the shown text. A typed number instead
 * arrives as a change message from the readout; changeListenerCallback checks it against the
 * offset before the base class handles it. GetParamValue and GetValueAsFloat then turn the shown
 * text back into a device value by subtracting the same offset.
 */
#include "editor/controls/CabNumReadout.h"

#include "editor/controls/ControlStepInput.h"

int CabNumReadout::ReadSkinProperties (const SkinManager* skin, const juce::XmlElement* element, PROPERTIES* out)
{
    Vort3ReadoutCtrl::ReadSkinProperties (skin, element, out);
    return 0;
}

std::unique_ptr<CabNumReadout> CabNumReadout::CreateFromProperties (const PROPERTIES& p)
{
    auto control = std::make_unique<CabNumReadout>();
    control->setBounds (p.bounds);
    control->SetReadout (p.readout);
    control->SetLabel (p.label);
    return control;
}

void CabNumReadout::SetReadout (const VortaneReadout::PROPERTIES& properties)
{
    Vort3ReadoutCtrl::SetReadout (properties);
    auto* readout = GetReadout();
    readout->setAlwaysOnTop (true);
    readout->SetInputRestrictions (kMaxDigits, "0123456789");
}

void CabNumReadout::SetText (const juce::String& text)
{
    if (auto* readout = GetReadout())
    {
        // Kept so that changeListenerCallback can restore it after refusing a typed number.
        m_shownText = text;
        readout->SetText (text);
    }
}

bool CabNumReadout::keyPressed (const juce::KeyPress& key)
{
    // Unlike a plain readout, the cab number steps even when it cannot be typed into.
    if (! isEnabled())
        return false;
    if (const auto step = ArrowKeyStepCode (key); step != PCC_NONE)
    {
        SendParamChange (step, false, 0);
        return true;
    }
    if (key.getKeyCode() == juce::KeyPress::returnKey && GetReadout() != nullptr)
        GetReadout()->ShowEditor(); // and the parent still sees the key
    return false;
}

void CabNumReadout::mouseDown (const juce::MouseEvent& event)
{
    if (! isEnabled() || ! event.mods.isRightButtonDown())
        return;
    SendParamChange (IsStandalone() && IsModifiable() ? PCC_MODIFIER : PCC_CONTEXT_MENU, false, 0);
}

void CabNumReadout::mouseWheelMove (const juce::MouseEvent& event, const juce::MouseWheelDetails& wheel)
{
    // The event goes on to juce::Component even after a step, so parents receive it too.
    if (isEnabled())
        SendWheelStep (*this, wheel);
    juce::Component::mouseWheelMove (event, wheel);
}

// Needs a readout: callers check for null first.
int CabNumReadout::TypedNumber() const { return GetReadout()->GetText().getIntValue(); }

uint16_t CabNumReadout::GetParamValue()
{
    if (GetReadout() == nullptr)
        return 0;
    // With the offset at 1, "12" gives 11 and "1" gives 0. Four digits reach at most 9998, which
    // fits in 16 bits.
    return (uint16_t) juce::jmax (0, TypedNumber() - m_numberOffset);
}

float CabNumReadout::GetValueAsFloat()
{
    if (GetReadout() == nullptr)
        return 0.0f;
    return juce::jmax (0.0f, GetReadout()->GetText().getFloatValue() - (float) m_numberOffset);
}

void CabNumReadout::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    auto* readout = GetReadout();
    if (readout == nullptr || source != static_cast<juce::ChangeBroadcaster*> (readout))
        return;
    // With the offset at 1, "0" is refused and "1" passes on as device value 0.
    if (readout->GetChangeCode() == PCC_TEXT_ENTRY && TypedNumber() < m_numberOffset)
    {
        // Issue 33: an empty or "0" entry read as 0 - 1 = 0xFFFF, which the page sent as
        // the cab number. There is no cab below the first: show the number again instead.
        readout->SetText (m_shownText);
        return;
    }
    Vort3ReadoutCtrl::changeListenerCallback (source);
}
