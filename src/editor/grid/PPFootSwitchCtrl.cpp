/*
 * Shows a footswitch as a framed tile with a ring, a number label and one line each for tap and
 * hold. The setters store their value and rewrite the label concerned, while the frame and ring
 * are painted from the style kept by SetProperties.
 */
#include "editor/grid/PPFootSwitchCtrl.h"

#include "skin/SkinRectangle.h"

PPFootSwitchCtrl::PPFootSwitchCtrl (const juce::String& name) : SwitchTile (name) {}

// The labels are detached before the members that hold them are destroyed; any of them may be
// null.
PPFootSwitchCtrl::~PPFootSwitchCtrl()
{
    for (auto* label : { m_label.get(), m_labelTap.get(), m_labelHold.get() })
        if (label != nullptr)
            removeChildComponent (label);
}

void PPFootSwitchCtrl::ReadSkinProperties (const SkinManager* skin, const juce::XmlElement* element, PROPERTIES& out)
{
    // Resetting first means a reused record keeps nothing from an earlier read, and a null element
    // leaves plain defaults.
    out = PROPERTIES();
    if (element == nullptr)
        return;
    ReadStyle (*element, out);
    out.boundsLedRing = ParseSkinRectangle (element->getStringAttribute ("boundsLedRing"));
    for (const auto* child : element->getChildWithTagNameIterator ("Widget"))
    {
        const auto name = child->getStringAttribute ("name");
        // Widgets with any other name give null and are skipped.
        auto* record = name == "label" ? &out.label : name == "labelTap" ? &out.labelTap : name == "labelHold" ? &out.labelHold : nullptr;
        if (record != nullptr)
            VEXLLabelComponent::ReadSkinProperties (skin, child, record);
    }
}

void PPFootSwitchCtrl::SetProperties (const PROPERTIES& properties)
{
    m_properties = properties;
    ReplaceLabel (m_label, properties.label, true);
    ReplaceLabel (m_labelTap, properties.labelTap, true);
    ReplaceLabel (m_labelHold, properties.labelHold, true);
    repaint();
}

void PPFootSwitchCtrl::SetSwitchNumber (juce::uint16 number)
{
    m_switchNumber = number;
    // Numbers count from 0, so 0 shows as "PP#1".
    SetLabelText (m_label.get(), juce::String::formatted ("PP#%d", number + 1));
}

void PPFootSwitchCtrl::SetTapHoldText (const juce::String& text, bool tap)
{
    (tap ? m_tapText : m_holdText) = text;
    // Text and value arrive in separate calls, so each rebuilds the whole line from both stored
    // halves.
    UpdateTapHoldLine (tap);
}

void PPFootSwitchCtrl::SetTapHoldValue (const juce::String& value, bool tap)
{
    (tap ? m_tapValue : m_holdValue) = value;
    UpdateTapHoldLine (tap);
}

void PPFootSwitchCtrl::UpdateTapHoldLine (bool tap)
{
    // The separator stands even without a value, as the device's own pages show it.
    const auto line = tap ? "TAP: " + m_tapText + ", " + m_tapValue : "HOLD: " + m_holdText + ", " + m_holdValue;
    // With the text "Drive" and the value "On", the tap line reads "TAP: Drive, On".
    SetLabelText (GetLine (tap), line);
}

void PPFootSwitchCtrl::paintButton (juce::Graphics& g, bool highlighted, bool down)
{
    // The frame goes first so that the ring lies on top of it.
    PaintFrame (g, m_properties, BorderFor (getToggleState(), highlighted, down));
    PaintRing (g, m_properties.boundsLedRing);
}
