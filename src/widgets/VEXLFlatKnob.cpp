/*
 * Draws a rotary knob from ellipses and arcs and turns mouse, wheel and key input into change
 * codes. Values arrive as a proportion through SetNormalizedValue or ShowDeviceValue and become an
 * angle in SetAngleFrom, while mouseDrag writes the angle itself and then sends PCC_VALUE. Reading
 * the value back converts that angle to a proportion again. The label is a child that covers part
 * of the knob, so its mouse events are listened to as well and converted to knob coordinates. Size
 * the knob before giving it a label or modifier area, because a zero width or height is filled in
 * from its current size.
 */
#include "widgets/VEXLFlatKnob.h"

namespace
{
bool Inside (juce::Rectangle<int> r, juce::Point<int> p)
{
    return p.x >= r.getX() && p.y >= r.getY() && p.x < r.getRight() && p.y < r.getBottom();
}

// Only a zero width or height is replaced, each on its own: in a knob 60 by 80, a rectangle of 0
// by 14 becomes 60 by 14. The position is kept.
juce::Rectangle<int> OrOwnSize (juce::Rectangle<int> r, const juce::Component& c)
{
    if (r.getWidth() == 0)
        r.setWidth (c.getWidth());
    if (r.getHeight() == 0)
        r.setHeight (c.getHeight());
    return r;
}
} // namespace

VEXLFlatKnob::~VEXLFlatKnob()
{
    if (m_label != nullptr)
    {
        // The label holds a plain pointer to this knob as its listener, so the two are parted
        // before either goes away.
        m_label->removeMouseListener (this);
        removeChildComponent (m_label.get());
    }
}

//==============================================================================
void VEXLFlatKnob::SetDialBounds (juce::Rectangle<float> bounds)
{
    m_dial = bounds;
    repaint();
}

void VEXLFlatKnob::SetShadow (juce::Colour colour, juce::Colour overColour, float offsetX, float offsetY)
{
    m_shadowColour = colour;
    m_shadowOverColour = overColour;
    m_shadowOffset = { offsetX, offsetY };
    repaint();
}

// The last argument is ignored. The disc's size follows from the dial bounds less the inset on
// each side.
void VEXLFlatKnob::SetOuterDisc (int inset, juce::Colour colour, juce::Colour overColour, float)
{
    m_outerInset = inset;
    m_outerColour = colour;
    m_outerOverColour = overColour;
    repaint();
}

void VEXLFlatKnob::SetInnerDisc (int inset, juce::Colour colour, juce::Colour overColour, float arcDiameter)
{
    m_innerInset = inset;
    m_innerColour = colour;
    m_innerOverColour = overColour;
    m_arcDiameter = arcDiameter;
    repaint();
}

void VEXLFlatKnob::SetArcColours (juce::Colour valueArc, juce::Colour valueArcOver, juce::Colour track, float thickness)
{
    m_arcColour = valueArc;
    m_arcOverColour = valueArcOver;
    m_trackColour = track;
    m_arcThickness = thickness;
    repaint();
}

// May be called again: the old label is detached first and destroyed when the new one is assigned,
// so a pointer taken earlier from GetLabel is then invalid. The new label starts without text.
void VEXLFlatKnob::CreateLabel (juce::Rectangle<int> bounds, const juce::Font& font, juce::Colour textColour,
                                int justification, float fontHeight)
{
    if (m_label != nullptr)
    {
        m_label->removeMouseListener (this);
        removeChildComponent (m_label.get());
    }
    m_labelRect = OrOwnSize (bounds, *this);
    m_label = std::make_unique<juce::Label>();
    m_label->setFont (font.withHeight (fontHeight));
    m_label->setColour (juce::Label::textColourId, textColour);
    m_label->setColour (juce::Label::backgroundColourId, juce::Colours::transparentBlack);
    m_label->setColour (juce::TextEditor::focusedOutlineColourId, juce::Colours::transparentBlack);
    m_label->setColour (juce::TextEditor::textColourId, juce::Colours::black);
    m_label->setColour (juce::TextEditor::backgroundColourId, juce::Colours::white);
    m_label->setJustificationType (juce::Justification (justification));
    // A single click must not open the editor, because it may start a drag; a double click does,
    // if editing is allowed.
    m_label->setEditable (false, m_labelEditable);
    // A scale of 1 keeps long text from being squeezed horizontally to fit.
    m_label->setMinimumHorizontalScale (1.0f);
    m_label->setBounds (m_labelRect);
    // The label receives the mouse events over its own area, so without this the knob could not be
    // turned from there. With false, events of the label's children, such as its open text editor,
    // are not passed on.
    m_label->addMouseListener (this, false);
    addAndMakeVisible (m_label.get());
}

void VEXLFlatKnob::SetLabelEditable (bool editable)
{
    m_labelEditable = editable;
    if (m_label != nullptr)
        m_label->setEditable (false, editable);
}

// The result tells keyPressed whether the key was used, so Return stays available to others when
// there is nothing to edit.
bool VEXLFlatKnob::ShowEditor()
{
    if (m_label == nullptr || ! m_labelEditable)
        return false;
    m_label->showEditor();
    return true;
}

// Mode 0 leaves the enabled state alone. Otherwise the first character decides, in both
// directions: with character 45, a minus sign, the text "-3" disables the knob and "3" enables it
// again.
void VEXLFlatKnob::ApplyDisableRule (const juce::String& text)
{
    if (m_disableRuleMode != 0)
        setEnabled (! text.startsWithChar ((juce::juce_wchar) m_disableRuleCharacter));
}

// The enabled state counts only while a disable rule is set. Without one, m_labelEditable alone
// decides.
void VEXLFlatKnob::UpdateLabelEditing()
{
    if (m_label != nullptr)
        m_label->setEditable (false, m_labelEditable && (m_disableRuleMode == 0 || isEnabled()));
}

void VEXLFlatKnob::SetValueText (const juce::String& text)
{
    // Without a label the text still matters, since it can enable or disable the knob.
    ApplyDisableRule (text);
    // No notification is sent, so listeners do not take a value being shown for one the user
    // typed.
    if (m_label != nullptr)
        m_label->setText (text, juce::dontSendNotification);
}

void VEXLFlatKnob::SetModifierArea (juce::Rectangle<int> bounds, const juce::Font& font, juce::Colour textColour,
                                    juce::Colour highlightedColour, int justification, float fontHeight)
{
    m_modifierRect = OrOwnSize (bounds, *this);
    m_modifierFont = font;
    m_modifierColour = textColour;
    m_modifierHighlightColour = highlightedColour;
    m_modifierJustification = justification;
    m_modifierFontHeight = fontHeight;
    m_hasModifierArea = true;
    repaint();
}

void VEXLFlatKnob::SetModifierText (const juce::String& text)
{
    // The new text is stored in either case; the comparison with the old one only saves a repaint.
    if (std::exchange (m_modifierText, text) != text)
        repaint();
}

void VEXLFlatKnob::SetModifierTextColour (juce::Colour colour)
{
    m_modifierColour = colour;
    repaint();
}

void VEXLFlatKnob::SetDisableRule (int mode, int character)
{
    // Nothing is evaluated here. The rule takes effect with the next text from SetValueText or
    // ShowDeviceValue.
    m_disableRuleMode = mode;
    m_disableRuleCharacter = character;
}

void VEXLFlatKnob::SetDisabledAlpha (bool, float)
{
    // The flat knob draws the same whatever the alpha: nothing to keep.
    setEnabled (isEnabled());
}

//==============================================================================
void VEXLFlatKnob::SetAngleFrom (float normalized)
{
    // The input is held to 0..1, so the angle stays within the sweep. For a sweep of -2 to 2, 0.25
    // gives -2 + 4 * 0.25 = -1. At 0 the angle is -2, but the display angle is -1.9, so that a
    // short piece of the arc remains visible.
    m_angle = m_minAngle + Range() * juce::jlimit (0.0f, 1.0f, normalized);
    m_displayAngle = juce::jlimit (GetMinimumDisplayAngle(), m_maxAngle, m_angle);
    repaint();
}

void VEXLFlatKnob::SetNormalizedValue (float value)
{
    SetAngleFrom (value);
}

float VEXLFlatKnob::GetNormalizedValue() const
{
    // Uses the true angle, not the display angle, so the minimum reads back as exactly 0. An empty
    // sweep also gives 0 instead of dividing by zero.
    return Range() > 0.0f ? (m_angle - m_minAngle) / Range() : 0.0f;
}

float VEXLFlatKnob::GetMinimumDisplayAngle() const
{
    return m_minAngle + 0.025f * Range();
}

uint16_t VEXLFlatKnob::GetParamValue()
{
    // Adding a half before the cast rounds to the nearest step: 0.5 gives 32767 and 1 gives 65534,
    // the largest result.
    return (uint16_t) (GetNormalizedValue() * 65534.0f + 0.5f);
}

float VEXLFlatKnob::GetValueAsFloat()
{
    // Parses the number at the start of the label's text and ignores what follows: "-3.5 dB" gives
    // -3.5, and text without a number gives 0. Characters still being typed in an open editor are
    // not counted.
    return m_label != nullptr ? m_label->getText().getFloatValue() : 0.0f;
}

void VEXLFlatKnob::CancelTextEdit()
{
    // Passing true throws away what was typed instead of taking it over.
    if (m_label != nullptr)
        m_label->hideEditor (true);
}

void VEXLFlatKnob::ShowDeviceValue (const PARAM_VALUE& value)
{
    // During a drag the mouse owns the angle, and an incoming value would pull the knob away from
    // the pointer. With the modifier enabled mouseDrag does nothing, so the angle follows the
    // device again. The text is updated in both cases.
    if (! m_dragging || IsModifierEnabled())
        SetAngleFrom (KnobMotion::PositionToProportion (PositionOf (value)));
    // Must come before UpdateLabelEditing, which reads the enabled state set here.
    ApplyDisableRule (value.text);
    if (m_label != nullptr)
    {
        m_label->setText (value.text, juce::dontSendNotification);
        UpdateLabelEditing();
    }
}

//==============================================================================
void VEXLFlatKnob::SetOverModifier (bool over)
{
    if (std::exchange (m_overModifier, over) != over)
        repaint();
}

void VEXLFlatKnob::mouseMove (const juce::MouseEvent& event)
{
    // The event may come from the label, with coordinates relative to it, so it is converted
    // before the test.
    SetOverModifier (Inside (m_modifierRect, event.getEventRelativeTo (this).getPosition()));
}

void VEXLFlatKnob::mouseEnter (const juce::MouseEvent& event)
{
    if (Inside (m_modifierRect, event.getEventRelativeTo (this).getPosition()))
        SetOverModifier (true);
    repaint(); // the over colours
}

void VEXLFlatKnob::mouseExit (const juce::MouseEvent&)
{
    SetOverModifier (false);
    repaint();
}

void VEXLFlatKnob::StartDrag (juce::Point<int> at)
{
    m_dragging = true;
    m_lastMouse = m_dragStart = at;
    // Drags accumulate from this angle. It is taken on each press because values shown in between
    // change m_angle only.
    m_referenceAngle = m_angle;
}

// Sorts a press by where it lands: on the modifier mark, the label, both, the dial or none of
// them. The outcome is a drag, a single change code or nothing, never a drag and a code together.
void VEXLFlatKnob::mouseDown (const juce::MouseEvent& event)
{
    if (! isEnabled())
    {
        // A disabled knob still reports the click, but takes no focus and starts no drag.
        SendParamChange (PCC_CLICK, false, 0);
        return;
    }
    if (isShowing()) // the framework refuses focus to a component off screen
        grabKeyboardFocus();

    const auto at = event.getEventRelativeTo (this).getPosition();
    const auto inDial = m_dial.contains (at.toFloat());
    const auto inMark = Inside (m_modifierRect, at);
    const auto inLabel = Inside (m_labelRect, at);
    const auto isDouble = event.getNumberOfClicks() >= 2;
    const auto editing = m_label != nullptr && m_label->isBeingEdited();
    const auto rightOnModifiable = event.mods.isRightButtonDown() && IsModifiable();

    auto code = PCC_NONE;
    auto drag = false;
    // Where mark and label overlap, a single press belongs to the mark. A double click, or a press
    // during editing, does nothing here and is left to the label.
    if (inMark && inLabel)
    {
        if (! isDouble && ! editing)
        {
            if (IsModifiable())
                code = PCC_MODIFIER;
            else if (inDial)
                drag = true;
            else
                code = PCC_CLICK;
        }
    }
    else if (inMark)
    {
        // A double click on the mark resets, except outside the dial with the modifier enabled,
        // where it counts as a plain click.
        if (isDouble)
            code = IsModifierEnabled() && ! inDial ? PCC_CLICK : PCC_RESET;
        else if (IsModifiable())
            code = PCC_MODIFIER;
        else if (inDial)
            drag = true;
        else
            code = PCC_CLICK;
    }
    else if (inLabel)
    {
        if (! isDouble && ! editing)
        {
            if (! inDial)
                code = PCC_CLICK;
            else if (rightOnModifiable)
                code = PCC_MODIFIER;
            else
                drag = true;
        }
    }
    else if (isDouble)
        code = inDial ? PCC_RESET : PCC_CLICK;
    else if (! inDial)
        code = PCC_CLICK;
    else if (rightOnModifiable)
        code = PCC_MODIFIER;
    else
        drag = true;

    if (drag)
        StartDrag (at);
    if (code != PCC_NONE)
        SendParamChange (code, false, 0);
}

void VEXLFlatKnob::mouseDrag (const juce::MouseEvent& event)
{
    if (IsModifierEnabled() || ! isEnabled() || ! m_dragging)
        return;
    // The modifier key swaps modes 0 and 1; a knob in any other mode keeps it.
    const auto mode = IsDragModeModifierDown() ? (m_dragMode == 0 ? 1 : m_dragMode == 1 ? 0 : m_dragMode) : m_dragMode;
    const auto at = event.getEventRelativeTo (this).getPosition();
    const auto wanted = KnobMotion::DraggedAngle (mode, at, m_lastMouse, { getWidth() / 2, getHeight() / 2 },
                                                  m_referenceAngle, IsFineAdjustModifierDown());
    m_moved = true;
    // The reference takes the limited angle too, so overshoot is not stored up. With a maximum of
    // 2, a wanted 2.3 becomes 2, and moving back turns the knob at once instead of first using up
    // the extra 0.3.
    m_angle = m_referenceAngle = juce::jlimit (m_minAngle, m_maxAngle, wanted);
    m_displayAngle = juce::jlimit (GetMinimumDisplayAngle(), m_maxAngle, m_angle);
    m_lastMouse = at;
    // Sent after the angle is stored, so a receiver that calls GetParamValue gets the new value.
    SendParamChange (PCC_VALUE, false, 0);
    repaint();
}

void VEXLFlatKnob::mouseUp (const juce::MouseEvent&)
{
    m_dragging = m_moved = false;
    m_dragStart = {};
}

void VEXLFlatKnob::mouseWheelMove (const juce::MouseEvent& event, const juce::MouseWheelDetails& wheel)
{
    const auto direction = KnobMotion::WheelDirection (*this, wheel.deltaY);
    if (direction != 0 && ! IsModifierEnabled() && isEnabled())
        KnobMotion::SendStep (*this, direction > 0);
    // The base class hands the event on to the parent, whether or not a step was sent.
    juce::Component::mouseWheelMove (event, wheel);
}

bool VEXLFlatKnob::keyPressed (const juce::KeyPress& key)
{
    if (! isEnabled())
        return false;
    // The shared keys go first. Return is tried only if the helper answers otherKey; any other
    // answer is final.
    const auto common = KnobMotion::StepOrModifierKey (*this, key);
    if (common != KnobMotion::KeyAnswer::otherKey)
        return common == KnobMotion::KeyAnswer::handled;
    return key.getKeyCode() == juce::KeyPress::returnKey && ShowEditor();
}

//==============================================================================
void VEXLFlatKnob::paint (juce::Graphics& g)
{
    // Passing true includes child components, so the over colours stay while the pointer is on the
    // label.
    const auto over = isMouseOver (true);
    // An inset of more than half the dial gives an empty disc: a dial 20 wide with an inset of 12
    // would come to -4 and is held at 0.
    const auto insetDial = [this] (int inset)
    {
        auto r = m_dial.reduced ((float) inset);
        return r.withSize (juce::jmax (0.0f, r.getWidth()), juce::jmax (0.0f, r.getHeight()));
    };

    g.setColour (over ? m_shadowOverColour : m_shadowColour);
    g.fillEllipse (m_dial.translated (m_shadowOffset.x, m_shadowOffset.y));
    g.setColour (over ? m_outerOverColour : m_outerColour);
    g.fillEllipse (insetDial (m_outerInset));
    g.setColour (over ? m_innerOverColour : m_innerColour);
    g.fillEllipse (insetDial (m_innerInset));

    const auto centre = m_dial.getCentre();
    // A stroke lies half on each side of its path, so half the thickness is taken off to keep the
    // outer edge on the arc diameter. Diameter 40 and thickness 4 give radius 18, painted from 16
    // to 20.
    const auto radius = m_arcDiameter / 2.0f - m_arcThickness / 2.0f;
    const juce::PathStrokeType stroke (m_arcThickness, juce::PathStrokeType::curved, juce::PathStrokeType::butt);
    juce::Path track;
    track.addCentredArc (centre.x, centre.y, radius, radius, 0.0f, 0.0f, juce::MathConstants<float>::twoPi, true);
    g.setColour (m_trackColour);
    g.strokePath (track, stroke);
    juce::Path arc;
    // Angles are in radians, clockwise from the top. The value arc is drawn after the full track
    // circle and covers it.
    arc.addCentredArc (centre.x, centre.y, radius, radius, 0.0f, m_minAngle, m_displayAngle, true);
    g.setColour (over ? m_arcOverColour : m_arcColour);
    g.strokePath (arc, stroke);

    if (m_hasModifierArea)
    {
        auto font = m_modifierFont.withHeight (m_modifierFontHeight);
        font.setUnderline (IsModifiable());
        // The mark lights up for an enabled modifier or a hovering pointer, but only while the
        // parameter is modifiable.
        const auto highlighted = IsModifiable() && (IsModifierEnabled() || m_overModifier);
        g.setFont (font);
        g.setColour (highlighted ? m_modifierHighlightColour : m_modifierColour);
        g.drawFittedText (m_modifierText, m_modifierRect, juce::Justification (m_modifierJustification), 2, 1.0f);
    }
}
