/*
 * Implements a rotary level control and a two-part switch. In the knob, drag, wheel, double-click
 * and typed text all pass through one gate that refuses input while the knob is locked or
 * unavailable, snaps the value and reports it only if it changed. Values set by the program share
 * the snapping and storing but do not call onChange. The label and the tooltip are rebuilt from
 * the stored state, so each state change has to refresh them. The switch follows the same rule:
 * clicks notify, SetIndex does not.
 */
#include "capture/kit/LevelKnob.h"

#include "capture/kit/FormattedText.h"
#include "capture/kit/KitFields.h"
#include "t3b/KitText.h"

#include <cmath>

namespace ncu
{
namespace
{
const juce::Colour kArc (0xff00ccff);
const juce::Colour kGrey (0xff888888);

juce::String MinusSign()
{
    return juce::String (juce::CharPointer_UTF8 ("\xe2\x88\x92"));
}

// Maps the range onto a 270 degree sweep with 0 pointing straight up: 6 in a range of -12 to 12
// gives 18 / 24 * 270 - 135 = 67.5. The maximum must exceed the minimum, or this divides by zero;
// DrawDesign checks that first.
float AngleOf (float value, float minimum, float maximum)
{
    return (value - minimum) / (maximum - minimum) * 270.0f - 135.0f;
}
} // namespace

LevelKnob::LevelKnob (KIND kind) : m_kind (kind)
{
    setSize (100, 107);
    m_label.setFont (MakeFont (0, 13.0f));
    m_label.setJustificationType (juce::Justification::centred);
    m_label.setBorderSize ({});
    m_label.setColour (juce::Label::backgroundColourId, juce::Colours::transparentBlack);
    m_label.setColour (juce::Label::textWhenEditingColourId, juce::Colours::white);
    m_label.setColour (juce::Label::backgroundWhenEditingColourId, juce::Colours::black);
    m_label.setColour (juce::Label::outlineWhenEditingColourId, juce::Colours::transparentBlack);
    m_label.setColour (juce::TextEditor::highlightColourId, kArc.withAlpha (0.4f));
    m_label.setColour (juce::TextEditor::highlightedTextColourId, juce::Colours::white);
    m_label.setColour (juce::CaretComponent::caretColourId, juce::Colours::white);
    m_label.addListener (this);
    addAndMakeVisible (m_label);
    // Both limits are still 0 here, so the value starts at 0 for either kind. Call SetRange before
    // SetValue, or the value is clamped to 0.
    m_value = Snap (m_kind == GAIN ? 0.0f : 50.0f);
    UpdateLabel();
    ApplyTip();
}

LevelKnob::~LevelKnob()
{
    m_label.removeListener (this);
}

// Clamps first, then rounds to tenths: 12.34 in a range of 0 to 100 becomes 12.3. Since stored
// values come from here, the exact float comparisons in the callers reliably detect a change.
float LevelKnob::Snap (float value) const
{
    const float clamped = juce::jlimit (m_minimum, m_maximum, value);
    return (float) std::round ((double) clamped * 10.0) / 10.0f;
}

// Accepts the limits in either order. A value outside the new range is pulled in without a call to
// onChange, and a text override is dropped only if the value moved.
void LevelKnob::SetRange (float a, float b)
{
    if (a == m_minimum && b == m_maximum)
        return;
    m_minimum = juce::jmin (a, b);
    m_maximum = juce::jmax (a, b);
    const float snapped = Snap (m_value);
    if (snapped != m_value)
    {
        m_value = snapped;
        m_overrideText.clear();
        UpdateLabel();
    }
    repaint();
}

// Returns true only when the snapped value differs from the stored one, which is how
// ApplyUserValue knows whether to notify. A new value also discards any override text, as that
// described the old one.
bool LevelKnob::StoreValue (float value)
{
    const float snapped = Snap (value);
    if (snapped == m_value)
        return false;
    m_value = snapped;
    m_overrideText.clear();
    UpdateLabel();
    repaint();
    return true;
}

void LevelKnob::SetValue (float value)
{
    StoreValue (value);
}

// The text stands in for the number until the value next changes; an empty string brings the
// number back.
void LevelKnob::SetValueText (const juce::String& text)
{
    if (text == m_overrideText)
        return;
    m_overrideText = text;
    UpdateLabel();
}

juce::String LevelKnob::GetValueText() const
{
    if (m_overrideText.isNotEmpty())
        return m_overrideText;
    // The sign is added separately so that the typographic minus can be used: -3.5 is built from
    // 3.5 with the sign in front. A zero never gets a sign.
    return (m_value < 0.0f ? MinusSign() : juce::String()) + juce::String (std::abs (m_value), 1)
         + (m_kind == GAIN ? " dB" : " %");
}

void LevelKnob::SetLocked (bool locked)
{
    if (locked == m_locked)
        return;
    m_locked = locked;
    UpdateLabel();
    ApplyTip();
    repaint();
}

void LevelKnob::SetUnavailable (bool unavailable, const juce::String& reason)
{
    // The reason is compared too, because a new reason for the same state still has to reach the
    // tooltip.
    if (unavailable == m_unavailable && reason == m_reason)
        return;
    m_unavailable = unavailable;
    m_reason = reason;
    UpdateLabel();
    ApplyTip();
    repaint();
}

void LevelKnob::ApplyTip()
{
    // Being unavailable outranks being locked, so its reason shows when both hold. With neither,
    // the empty text removes the tooltip.
    if (m_unavailable)
        SetTip (*this, m_reason);
    else
        SetTip (*this, m_locked ? juce::String ("Locked while capturing.") : juce::String());
}

void LevelKnob::UpdateLabel()
{
    const bool active = IsActive();
    // A knob that turns inactive during typing closes the editor and discards the entry, so the
    // half-typed text is never applied.
    if (! active && m_label.isBeingEdited())
        m_label.hideEditor (true);
    m_label.setText (GetValueText(), juce::dontSendNotification);
    m_label.setColour (juce::Label::textColourId, active ? juce::Colours::white : kGrey);
    // The third argument makes a loss of focus discard the typed text instead of committing it.
    m_label.setEditable (true, true, true);
    // While inactive, clicks fall through the label to the knob, where ApplyUserValue refuses
    // them.
    m_label.setInterceptsMouseClicks (active, active);
}

void LevelKnob::ApplyUserValue (float value)
{
    // The order matters: an inactive knob must not store anything, and StoreValue has to run even
    // when no callback is set. The callback receives the snapped value, not the raw input.
    if (IsActive() && StoreValue (value) && onChange)
        onChange (m_value);
}

void LevelKnob::labelTextChanged (juce::Label*)
{
    // Turns dash variants into a plain minus and a decimal comma into a point, then drops units
    // and other characters: "-3,5 dB" parses as -3.5.
    auto text = m_label.getText().replace (MinusSign(), "-")
                    .replace (juce::String (juce::CharPointer_UTF8 ("\xe2\x80\x93")), "-")
                    .replace (",", ".")
                    .retainCharacters ("0123456789.-");
    if (text.containsAnyOf ("0123456789"))
        ApplyUserValue (text.getFloatValue());
    // Needed even when nothing was stored: typing 3.04 over 3.0 snaps to the same value, and the
    // label would otherwise keep the typed text.
    UpdateLabel();
}

void LevelKnob::editorShown (juce::Label*, juce::TextEditor& editor)
{
    editor.setInputRestrictions (16);
    editor.setJustification (juce::Justification::centred);
    editor.setColour (juce::TextEditor::outlineColourId, juce::Colours::transparentBlack);
    editor.setColour (juce::TextEditor::focusedOutlineColourId, juce::Colours::transparentBlack);
    editor.setMouseCursor (juce::MouseCursor::NormalCursor);
    // Editing starts from the bare number with a plain minus and no unit, even if an override text
    // was on show; false suppresses the change message.
    editor.setText (juce::String (m_value, 1), false);
    editor.selectAll();
    repaint();
}

void LevelKnob::editorHidden (juce::Label*, juce::TextEditor&)
{
    repaint();
}

void LevelKnob::resized()
{
    // Paint and paintOverChildren repeat this rectangle for the background and the edit frame, so
    // all three must change together.
    m_label.setBounds ((getWidth() - 60) / 2, 3, 60, 16);
}

void LevelKnob::mouseDown (const juce::MouseEvent&)
{
    m_dragStart = m_value;
}

void LevelKnob::mouseDrag (const juce::MouseEvent& e)
{
    // Measured from the value at mouse down, so rounding to 0.1 does not build up between events.
    // Moving up raises the value and 200 px covers the whole range: 40 px up in 0 to 100 adds 20.
    ApplyUserValue (m_dragStart - (float) e.getDistanceFromDragStartY() * 0.005f * (m_maximum - m_minimum));
}

void LevelKnob::mouseDoubleClick (const juce::MouseEvent&)
{
    ApplyUserValue (m_kind == GAIN ? 0.0f : 50.0f);
}

void LevelKnob::mouseWheelMove (const juce::MouseEvent&, const juce::MouseWheelDetails& wheel)
{
    if (wheel.deltaY == 0.0f)
        return;
    const float step = 0.01f * (m_maximum - m_minimum);
    // Each event moves 1 % of the range by direction alone, whatever the size of the delta: 0 to
    // 100 steps by 1.
    ApplyUserValue (m_value + (wheel.deltaY > 0.0f ? step : -step));
}

// Draws in fixed design coordinates with the dial centred on (41.5, 60); DrawDial and paint scale
// and move it through the transform.
void LevelKnob::DrawDesign (juce::Graphics& g) const
{
    const float a = IsActive() ? 1.0f : 0.45f;
    // These defaults serve an empty range, where no angle can be computed. The arc starts 3
    // degrees before the pointer's lowest position, so a short piece stays lit at the minimum.
    float valueAngle = -135.0f, arcEnd = -135.0f, arcStart = -138.0f;
    if (m_maximum > m_minimum)
    {
        valueAngle = AngleOf (m_value, m_minimum, m_maximum);
        arcEnd = juce::jlimit (-138.0f, 138.0f, valueAngle);
    }
    // Gain is drawn from the 0 dB position, or from the nearer end if the range leaves 0 out. In
    // -12 to 12 a value of 6 lights 0 to 67.5 degrees.
    if (m_kind == GAIN)
        arcStart = m_maximum > m_minimum ? AngleOf (juce::jlimit (m_minimum, m_maximum, 0.0f), m_minimum, m_maximum)
                                         : -135.0f;

    g.setColour (juce::Colours::black.withAlpha (0.5f * a));
    g.fillEllipse (12.075f, 30.575f, 58.85f, 58.85f);
    g.setColour (juce::Colour (0xff010101).withMultipliedAlpha (a));
    g.fillEllipse (15.925f, 34.425f, 51.15f, 51.15f);
    g.setGradientFill (juce::ColourGradient (juce::Colour (0xff4a4a4a).withMultipliedAlpha (a), 41.5f, 37.0f,
                                             juce::Colour (0xff141414).withMultipliedAlpha (a), 41.5f, 83.0f, false));
    g.fillEllipse (18.4f, 36.9f, 46.2f, 46.2f);
    g.setGradientFill (juce::ColourGradient (juce::Colour (0xff2e2e2e).withMultipliedAlpha (a), 41.5f, 40.0f,
                                             juce::Colour (0xff1c1c1c).withMultipliedAlpha (a), 41.5f, 80.0f, false));
    g.fillEllipse (21.15f, 39.65f, 40.7f, 40.7f);

    g.setColour (kArc.withMultipliedAlpha (a));
    if (std::abs (arcEnd - arcStart) > 0.1f)
    {
        juce::Path arc;
        // Gain below 0 ends to the left of its start, so the two angles are sorted before the arc
        // is built.
        arc.addCentredArc (41.5f, 60.0f, 27.425f, 27.425f, 0.0f,
                           juce::degreesToRadians (juce::jmin (arcStart, arcEnd)),
                           juce::degreesToRadians (juce::jmax (arcStart, arcEnd)), true);
        g.strokePath (arc, juce::PathStrokeType (3.0f, juce::PathStrokeType::curved, juce::PathStrokeType::butt));
    }
    juce::Path pointer;
    pointer.addRoundedRectangle (40.4f, 37.1f, 2.2f, 12.1f, 0.6f);
    g.fillPath (pointer, juce::AffineTransform::rotation (juce::degreesToRadians (valueAngle), 41.5f, 60.0f));
}

void LevelKnob::DrawDial (juce::Graphics& g, juce::Point<float> centre, float diameter) const
{
    juce::Graphics::ScopedSaveState state (g);
    // Moves the dial's centre to the origin before scaling, so that it lands exactly on the
    // requested point. A diameter of 117.7 doubles the 58.85 design.
    g.addTransform (juce::AffineTransform::translation (-41.5f, -60.0f)
                        .scaled (diameter / 58.85f)
                        .translated (centre.x, centre.y));
    DrawDesign (g);
}

void LevelKnob::paint (juce::Graphics& g)
{
    const int w = getWidth();
    g.setColour (juce::Colours::black);
    g.fillRect ((w - 60) / 2, 3, 60, 16);
    const auto font = MakeFont (0, 13.0f);
    g.setColour (kGrey);
    g.setFont (font);
    g.drawText (m_kind == GAIN ? "Recording" : "Analog IN 2", 0, 75, w, 16, juce::Justification::centred, false);
    g.drawText (m_kind == GAIN ? "Gain" : "Sensitivity", 0, 91, w, 16, juce::Justification::centred, false);
    juce::Graphics::ScopedSaveState state (g);
    // At width 100 the dial's centre lands at about (50, 45) and its lower edge near 67, clear of
    // the captions from 75 down.
    g.addTransform (juce::AffineTransform::scale (0.75f).translated ((float) (w - 62) / 2.0f, 0.0f));
    DrawDesign (g);
}

void LevelKnob::paintOverChildren (juce::Graphics& g)
{
    if (! m_label.isBeingEdited())
        return;
    // Drawn after the children because the open editor would cover a frame painted earlier.
    g.setColour (kArc);
    g.drawRect ((getWidth() - 60) / 2, 3, 60, 16, 1);
}

SegToggle::SegToggle (const juce::String& left, const juce::String& right) : m_left (left), m_right (right)
{
    setMouseCursor (juce::MouseCursor::PointingHandCursor);
}

void SegToggle::SetIndex (int index)
{
    if (index == m_index)
        return;
    m_index = index;
    repaint();
}

void SegToggle::paint (juce::Graphics& g)
{
    const auto bounds = getLocalBounds().toFloat();
    g.setColour (juce::Colours::black);
    g.fillRoundedRectangle (bounds, 6.0f);
    g.setColour (juce::Colour (0xff3a3a3a));
    g.drawRoundedRectangle (bounds.reduced (0.5f), 6.0f, 1.0f);
    const auto font = MakeFont (1, 14.0f);
    const int half = getWidth() / 2;
    const juce::Colour on (0xfff2b200), off (0xff777777);
    t3b::DrawText (g, m_left, font, m_index == 0 ? on : off, { 0, 0, half, getHeight() }, juce::Justification::centred);
    t3b::DrawText (g, m_right, font, m_index == 1 ? on : off, { half, 0, getWidth() - half, getHeight() },
                   juce::Justification::centred);
}

void SegToggle::mouseUp (const juce::MouseEvent& e)
{
    if (e.mouseWasDraggedSinceMouseDown() || ! isEnabled())
        return;
    // The exact middle counts as the right segment. Clicking the selected segment gives -1,
    // meaning none.
    const int segment = (float) e.position.x >= (float) getWidth() / 2.0f ? 1 : 0;
    m_index = segment == m_index ? -1 : segment;
    repaint();
    // Called last, so a callback that reads GetIndex sees the new choice.
    if (onChange)
        onChange (m_index);
}
} // namespace ncu
