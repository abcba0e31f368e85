/*
 * Draws a knob whose state is one angle in radians and turns user gestures into change codes.
 * Values from outside reach the angle through MoveAngleTo, which clamps, calls SetAngle and
 * repaints without reporting anything. Drags go through mouseDrag, which sets the angle first and
 * then sends PCC_VALUE, so a handler that calls GetParamValue reads the new position. The readout,
 * label and Global Mix button are optional children, and the methods that use them do nothing or
 * return a neutral result while they are absent. The knob listens to all three and turns their
 * events into codes of its own.
 */
#include "widgets/VEXLRotaryKnob.h"

#include "widgets/ImageDrawable.h"
#include "widgets/VEXLDrawableButton.h"
#include "widgets/VEXLLabelComponent.h"
#include "widgets/VortaneReadout.h"

namespace
{
// Places an image at its natural size. An invalid image gives an empty rectangle, and since
// Contains finds no point in an empty rectangle, a knob built without a pointer picture has no
// area where a drag can start.
juce::Rectangle<float> RectOfImage (const juce::Image& image, int x, int y)
{
    return image.isValid() ? juce::Rectangle<float> ((float) x, (float) y, (float) image.getWidth(), (float) image.getHeight())
                           : juce::Rectangle<float>();
}

// The right and bottom edges are outside: for a rectangle from x = 10 with width 40, x = 10 and x
// = 49 are inside and x = 50 is not.
bool Contains (juce::Rectangle<float> r, juce::Point<int> p)
{
    return (float) p.x >= r.getX() && (float) p.y >= r.getY() && (float) p.x < r.getRight() && (float) p.y < r.getBottom();
}
} // namespace

VEXLRotaryKnob::VEXLRotaryKnob()
{
    Initialise ({});
}

VEXLRotaryKnob::VEXLRotaryKnob (juce::Rectangle<int> bounds, const juce::Image& background, const juce::Image& pointer,
                                int backgroundX, int backgroundY, int pointerX, int pointerY)
    : m_backgroundDrawable (MakeImageDrawable (background)),
      m_backgroundRect (RectOfImage (background, backgroundX, backgroundY)),
      m_pointerDrawable (MakeImageDrawable (pointer)),
      m_pointerRect (RectOfImage (pointer, pointerX, pointerY))
{
    Initialise (bounds);
}

VEXLRotaryKnob::VEXLRotaryKnob (juce::Rectangle<int> bounds, const juce::Image& background,
                                juce::Rectangle<int> backgroundRect, const juce::Image& pointer,
                                juce::Rectangle<int> pointerRect)
    : m_backgroundDrawable (MakeImageDrawable (background)),
      m_backgroundRect (backgroundRect.toFloat()),
      m_pointerDrawable (MakeImageDrawable (pointer)),
      m_pointerRect (pointerRect.toFloat())
{
    Initialise (bounds);
}

// Shared end of the constructors. It runs in their bodies, when the drawables and rectangles are
// already set, and a virtual call made from here, such as resized() through setBounds, does not
// reach a subclass override.
void VEXLRotaryKnob::Initialise (juce::Rectangle<int> bounds)
{
    m_readoutAlpha = GetAlphaNormal();
    setBounds (bounds);
    setFocusContainerType (juce::Component::FocusContainerType::keyboardFocusContainer);
    setWantsKeyboardFocus (true);
}

// Each child is unhooked while it is still alive: first the listener link back to this knob, then
// the parent link. The unique_ptr members delete the children after this body has run.
VEXLRotaryKnob::~VEXLRotaryKnob()
{
    if (m_readout != nullptr)
    {
        m_readout->removeChangeListener (this);
        removeChildComponent (m_readout.get());
    }
    if (m_label != nullptr)
    {
        m_label->removeMouseListener (this);
        removeChildComponent (m_label.get());
    }
    if (m_globalMix != nullptr)
    {
        m_globalMix->removeListener (this);
        removeChildComponent (m_globalMix.get());
    }
}

//==============================================================================
void VEXLRotaryKnob::MoveAngleTo (float normalized)
{
    // Maps 0..1 linearly onto the sweep: with limits of -2 and 2, a value of 0.75 gives -2 + 0.75
    // * 4 = 1. Values outside 0..1 stop at the ends.
    const auto angle = m_minAngle + juce::jlimit (0.0f, 1.0f, normalized) * (m_maxAngle - m_minAngle);
    // An exact comparison is enough, because the same input gives the same float; a device that
    // repeats its value causes no SetAngle call and no repaint.
    if (angle != m_angle)
    {
        SetAngle (angle);
        repaint();
    }
}

void VEXLRotaryKnob::SetValue (const juce::String& text, float normalized)
{
    // During a drag the pointer stays with the mouse, but the text below is still updated, so the
    // readout can show what the device answers to each step.
    if (! AngleFrozen())
        MoveAngleTo (normalized);
    SetValueText (text);
    // Has to follow SetValueText, because the title is built from the text the readout holds by
    // then.
    UpdateAccessibilityTitle();
}

void VEXLRotaryKnob::ShowDeviceValue (const PARAM_VALUE& value)
{
    SetValue (value.text, KnobMotion::PositionToProportion (PositionOf (value)));
}

// Unlike SetValue, this does not test AngleFrozen, so it moves the pointer even in the middle of a
// drag, and it leaves the readout text alone.
void VEXLRotaryKnob::SetKnobPosition (int16_t position)
{
    MoveAngleTo (KnobMotion::PositionToProportion (position));
}

void VEXLRotaryKnob::SetNormalizedValue (float normalized)
{
    MoveAngleTo (normalized);
}

float VEXLRotaryKnob::GetNormalizedValue() const
{
    const auto range = m_maxAngle - m_minAngle;
    // A sweep of 0 degrees makes both limits equal; the test avoids dividing by zero and reports
    // 0.
    return range > 0.0f ? (m_angle - m_minAngle) / range : 0.0f;
}

// The device word comes from the pointer angle and not from the readout text, so it is as current
// as the last SetAngle.
uint16_t VEXLRotaryKnob::GetParamValue()
{
    return KnobMotion::DeviceWordOf (*this, GetNormalizedValue());
}

// The number comes from the readout text, not from the angle. getFloatValue reads the leading
// number and ignores what follows, so "-6.5 dB" gives -6.5, and text that does not start with a
// number gives 0.
float VEXLRotaryKnob::GetValueAsFloat()
{
    return m_readout != nullptr ? m_readout->GetText().trim().getFloatValue() : 0.0f;
}

// With the rule on, the first character of the text decides whether the knob is enabled. If the
// rule character is '-', the text "--" disables the knob and a later "12" enables it again.
void VEXLRotaryKnob::SetValueText (const juce::String& text)
{
    if (m_disableRuleMode != 0)
    {
        const auto enable = ! text.startsWithChar ((juce::juce_wchar) m_disableRuleCharacter);
        // Acts only on a change of state. Without this test, a second disabling text would store
        // the disabled tooltip in m_savedTooltip and the normal one would be lost.
        if (enable != isEnabled())
        {
            if (! enable)
            {
                m_savedTooltip = getTooltip();
                setTooltip (m_disabledTooltip);
            }
            else
            {
                setTooltip (m_savedTooltip);
            }
            // Leads to enablementChanged, which sets the alpha and the readout's editability.
            setEnabled (enable);
        }
    }
    if (m_readout != nullptr)
        m_readout->SetText (text);
}

// Only stores the rule; it is first applied by the next SetValueText.
void VEXLRotaryKnob::SetDisableRule (int mode, int character)
{
    m_disableRuleMode = mode;
    m_disableRuleCharacter = character;
}

// Splits the sweep evenly around 0: 270 degrees gives limits of about -2.356 and 2.356 radians.
// Half a turn each way is the most, so anything above 360 acts as 360, and a negative sweep
// becomes 0. The angle itself stays, so the same angle then reads as another proportion: pi/4 is
// 0.75 in a sweep of 180 degrees but 0.625 in one of 360.
void VEXLRotaryKnob::SetSweepAngle (float degrees)
{
    const auto half = juce::jlimit (0.0f, juce::MathConstants<float>::pi, juce::degreesToRadians (degrees) / 2.0f);
    m_minAngle = -half;
    m_maxAngle = half;
}

//==============================================================================
void VEXLRotaryKnob::SetDrawables (const juce::Drawable* background, juce::Rectangle<float> backgroundRect,
                                   const juce::Drawable* pointer, juce::Rectangle<float> pointerRect)
{
    // The knob keeps copies, so the caller still owns what it passed. A null argument removes that
    // drawing but keeps its old rectangle; for the pointer this means the area that starts a drag
    // stays where it was.
    m_backgroundDrawable.reset();
    m_pointerDrawable.reset();
    if (background != nullptr)
    {
        m_backgroundDrawable = background->createCopy();
        m_backgroundRect = backgroundRect;
    }
    if (pointer != nullptr)
    {
        m_pointerDrawable = pointer->createCopy();
        m_pointerRect = pointerRect;
    }
    repaint();
}

// The area places the on and off pictures only. The pointer picture is drawn into m_pointerRect,
// the same place as the pointer drawing.
void VEXLRotaryKnob::SetModifierImages (const juce::Image& on, const juce::Image& off, const juce::Image& pointer,
                                        juce::Rectangle<int> area)
{
    m_modifierOnImage = on;
    m_modifierOffImage = off;
    m_pointerImage = pointer;
    m_modifierImageRect = area;
    repaint();
}

void VEXLRotaryKnob::SetBackgroundImage (const juce::Image& image, juce::Rectangle<float> area)
{
    m_backgroundImage = image;
    m_backgroundImageRect = area;
    repaint();
}

void VEXLRotaryKnob::SetForegroundImage (const juce::Image& image, juce::Rectangle<float> area)
{
    // Images compare by the pixel data they share, not by content, so setting the same image again
    // asks for no repaint.
    const auto changed = image != m_foregroundImage;
    m_foregroundImage = image;
    m_foregroundImageRect = area;
    if (changed)
        repaint();
}

void VEXLRotaryKnob::SetFillColour (juce::Colour colour)
{
    m_fillColour = colour;
    repaint();
}

void VEXLRotaryKnob::SetHidePointerWhenDisabled (bool hide)
{
    // std::exchange stores the new flag and returns the old one, so a repaint is asked for only
    // when the flag really changes.
    if (std::exchange (m_hidePointerWhenDisabled, hide) != hide)
        repaint();
}

juce::AffineTransform VEXLRotaryKnob::GetPointerTransform (juce::Point<float> imageSize, juce::Point<float> position,
                                                           juce::Point<float> targetSize) const
{
    // An empty image side takes a scale of 1 instead of dividing by zero.
    const auto sx = imageSize.x > 0.0f ? targetSize.x / imageSize.x : 1.0f;
    const auto sy = imageSize.y > 0.0f ? targetSize.y / imageSize.y : 1.0f;
    // The order matters: the turn is about the centre in image pixels, so it has to come before
    // the scaling and the move. For a 40 x 40 image shown at 20 x 20 from (5, 5), the centre (20,
    // 20) stays put in the turn, scales to (10, 10) and lands on (15, 15) at every angle.
    return juce::AffineTransform::rotation (m_angle, imageSize.x / 2.0f, imageSize.y / 2.0f)
        .scaled (sx, sy)
        .translated (position);
}

//==============================================================================
void VEXLRotaryKnob::CreateReadout (juce::Rectangle<int> bounds, const juce::Image& background, const juce::Font& font,
                                    int justification, int readoutFlags, float fontHeight, float minHorizontalScale,
                                    juce::Rectangle<int> textRect)
{
    // Fields not set here keep their defaults: a transparent background colour and a readout that
    // stays visible when its editor closes. The call at the end goes to the other virtual
    // overload, so a subclass that overrides that one sees both ways in.
    READOUT_PROPERTIES p;
    p.x = bounds.getX();
    p.y = bounds.getY();
    p.width = bounds.getWidth();
    p.height = bounds.getHeight();
    p.backgroundImage = background;
    p.font = font;
    p.fontHeight = fontHeight;
    p.justification = justification;
    p.readoutFlags = readoutFlags;
    p.minHorizontalScale = minHorizontalScale;
    p.textRect = textRect;
    CreateReadout (p);
}

void VEXLRotaryKnob::CreateReadout (const READOUT_PROPERTIES& p)
{
    // The old readout's editor is closed and its listener link cut before it is deleted, so
    // nothing still points to it when the new one is built.
    if (m_readout != nullptr)
    {
        CancelTextEdit();
        m_readout->removeChangeListener (this);
        removeChildComponent (m_readout.get());
        m_readout.reset();
    }
    m_readout = std::make_unique<VortaneReadout> (p.x, p.y, p.width, p.height, juce::String(), p.fontHeight,
                                                  p.backgroundImage, &p.font, juce::Colour ((juce::uint32) p.readoutFlags),
                                                  juce::Justification (p.justification), p.textRect);
    m_readout->addChangeListener (this);
    m_readout->SetMinimumHorizontalScale (p.minHorizontalScale);
    m_readout->SetHideWhenEditorClosed (p.hideWhenEditorClosed);
    m_readout->SetBackgroundColour (juce::Colour (p.backgroundColour));
    m_readout->SetInputRestrictions (100, "0123456789.-");
    // Editability is the one setting the knob remembers by itself. Tooltip, font colours and
    // visibility set through the knob go only to a readout that exists, so they have to be set
    // after this call, and again after each new one.
    m_readout->SetEditable (m_readoutEditable);
    // A readout that hides with its editor starts invisible; OpenReadoutEditor shows it when it is
    // needed.
    if (p.hideWhenEditorClosed)
        addChildComponent (m_readout.get());
    else
        addAndMakeVisible (m_readout.get());
}

void VEXLRotaryKnob::SetReadoutEditable (bool editable)
{
    m_readoutEditable = editable;
    if (m_readout != nullptr)
        m_readout->SetEditable (editable);
}

void VEXLRotaryKnob::SetReadoutVisible (bool visible)
{
    if (m_readout != nullptr)
        m_readout->setVisible (visible);
}

void VEXLRotaryKnob::SetReadoutTooltip (const juce::String& text)
{
    if (m_readout != nullptr)
        m_readout->setTooltip (text);
}

void VEXLRotaryKnob::SetReadoutFontColours (juce::Colour normal, juce::Colour highlighted)
{
    if (m_readout != nullptr)
        m_readout->SetFontColours (normal, highlighted);
}

void VEXLRotaryKnob::SetReadoutBackgroundColour (juce::Colour colour)
{
    if (m_readout != nullptr)
        m_readout->SetBackgroundColour (colour);
}

// Stores the readout's alpha and applies it at once by running enablementChanged directly, though
// the enabled state has not changed.
void VEXLRotaryKnob::SetDisabledAlpha (bool overrideReadout, float alpha)
{
    m_readoutAlphaOverride = overrideReadout;
    m_readoutAlpha = alpha;
    enablementChanged();
}

void VEXLRotaryKnob::CreateLabel (juce::Rectangle<int> bounds, int justification, const juce::Font& font,
                                  juce::Colour colour, float fontHeight)
{
    if (m_label != nullptr)
    {
        m_label->removeMouseListener (this);
        removeChildComponent (m_label.get());
    }
    // A width or height of 0 means the knob's own: bounds of (0, 50, 0, 14) on a knob 60 wide give
    // a label 60 x 14. The knob therefore needs its size before this call.
    const auto w = bounds.getWidth() == 0 ? getWidth() : bounds.getWidth();
    const auto h = bounds.getHeight() == 0 ? getHeight() : bounds.getHeight();
    m_label = std::make_unique<VEXLLabelComponent> (bounds.getX(), bounds.getY(), w, h, "Label", fontHeight,
                                                    juce::String(), font, colour, juce::Justification (justification));
    // Presses on the label, or on a child of it, arrive in this knob's mouseDown, which tells them
    // apart by eventComponent.
    m_label->addMouseListener (this, true);
    m_label->setMinimumHorizontalScale (0.8f);
    m_label->setBorderSize (juce::BorderSize<int> (0));
    m_label->SetMaxLineCount (2);
    m_label->setText (GetName(), juce::dontSendNotification);
    addAndMakeVisible (m_label.get());
}

void VEXLRotaryKnob::SetLabelColour (juce::Colour colour)
{
    if (m_label != nullptr)
        m_label->setColour (juce::Label::textColourId, colour);
}

void VEXLRotaryKnob::CreateGlobalMixButton (const juce::Drawable* normal, const juce::Drawable* over,
                                            const juce::Drawable* down, juce::Rectangle<int> bounds)
{
    if (m_globalMix != nullptr)
    {
        m_globalMix->removeListener (this);
        removeChildComponent (m_globalMix.get());
    }
    m_globalMix = std::make_unique<VEXLDrawableButton> ("Global Mix", juce::DrawableButton::ImageStretched);
    // The "down" drawing also stands for all four toggled-on states, so a button that is on looks
    // pressed, even when disabled.
    m_globalMix->setImages (normal, over, down, normal, down, down, down, down);
    m_globalMix->setBounds (bounds);
    m_globalMix->setClickingTogglesState (true);
    // Keeps DrawableButton from filling a background behind the picture while the button is on.
    m_globalMix->setColour (juce::DrawableButton::backgroundOnColourId, juce::Colours::transparentBlack);
    m_globalMix->setAlwaysOnTop (true);
    m_globalMix->addListener (this);
    addAndMakeVisible (m_globalMix.get());
}

void VEXLRotaryKnob::CreateGlobalMixButton (const juce::Image& normal, const juce::Image& over,
                                            const juce::Image& down, juce::Rectangle<int> bounds)
{
    // These drawables live only until this method returns; that is enough, because
    // DrawableButton::setImages keeps copies.
    const auto n = MakeImageDrawable (normal), o = MakeImageDrawable (over), d = MakeImageDrawable (down);
    CreateGlobalMixButton (n.get(), o.get(), d.get(), bounds);
}

bool VEXLRotaryKnob::SetGlobalMixButtonVisible (bool visible)
{
    if (m_globalMix == nullptr)
        return false;
    m_globalMix->setVisible (visible);
    return true;
}

//==============================================================================
void VEXLRotaryKnob::CancelTextEdit()
{
    // Closes the editor and, for a readout that is shown only while editing, hides the readout as
    // well, undoing what OpenReadoutEditor did.
    if (m_readout == nullptr)
        return;
    m_readout->HideEditor();
    if (m_readout->GetHideWhenEditorClosed())
        m_readout->setVisible (false);
}

bool VEXLRotaryKnob::IsTextEditing()
{
    return m_readout != nullptr && m_readout->IsBeingEdited();
}

int16_t VEXLRotaryKnob::GetCompanionValue()
{
    return m_globalMix != nullptr && m_globalMix->getToggleState() ? 1 : 0;
}

void VEXLRotaryKnob::SetCompanionValue (int16_t value)
{
    // Sent without notification, so a value set from outside does not come back through
    // buttonClicked as PCC_COMPANION.
    if (m_globalMix != nullptr)
        m_globalMix->setToggleState (value != 0, juce::dontSendNotification);
}

VEXLEffectParam* VEXLRotaryKnob::GetCompanionParam()
{
    return m_globalMix.get();
}

juce::Component* VEXLRotaryKnob::GetNameLabel()
{
    return m_label.get();
}

void VEXLRotaryKnob::UpdateAccessibilityTitle()
{
    // The class name in the call matters: the knob's own SetValueText would apply the disable rule
    // and write the text back to the readout.
    VEXLEffectParam::SetValueText (m_readout != nullptr ? m_readout->GetText() : juce::String());
    VEXLEffectParam_Impl::UpdateAccessibilityTitle();
}

void VEXLRotaryKnob::UnitsChanged()
{
    if (m_readout == nullptr)
        return;
    m_readout->SetUnits (GetUnitText());
    // Typing is limited to numbers only when the parameter has a unit; without one the readout may
    // hold words.
    m_readout->SetNumericOnly (GetUnitText().isNotEmpty());
    repaint();
}

void VEXLRotaryKnob::ValueRangeChanged (bool flag, float low, float high)
{
    if (m_readout != nullptr)
        m_readout->SetNumericInput (true, true, true, flag, low, high);
}

void VEXLRotaryKnob::NameChanged()
{
    if (m_label != nullptr)
        m_label->setText (GetName(), juce::dontSendNotification);
}

void VEXLRotaryKnob::ClickToEditChanged (bool enabled)
{
    if (m_readout != nullptr)
        m_readout->SetClickToEdit (enabled);
}

// The children get the same flag and factor as the knob, so that all parts keep their relative
// size.
void VEXLRotaryKnob::Rescale (bool applyTransform)
{
    ApplyStandardRescale (*this, applyTransform);
    if (m_readout != nullptr)
        m_readout->SetScaleFactor (applyTransform, m_scaleFactor);
    if (m_label != nullptr)
        m_label->SetScaleFactor (applyTransform, m_scaleFactor);
    if (m_globalMix != nullptr)
        m_globalMix->SetScaleFactor (applyTransform, m_scaleFactor);
}

void VEXLRotaryKnob::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    if (m_readout == nullptr || source != static_cast<juce::ChangeBroadcaster*> (m_readout.get()))
        return;
    // Only a click and a finished text entry are passed on under the same code; other codes from
    // the readout stop here.
    const auto code = m_readout->GetChangeCode();
    if (code == PCC_CLICK || code == PCC_TEXT_ENTRY)
        SendParamChange ((PARAM_CHANGE_CODE) code, false, 0);
}

void VEXLRotaryKnob::buttonClicked (juce::Button* button)
{
    if (button != nullptr && button == m_globalMix.get())
        SendParamChange (PCC_COMPANION, false, 0);
}

//==============================================================================
void VEXLRotaryKnob::OpenReadoutEditor()
{
    // The callers have checked that m_readout exists. A readout that hides with its editor has to
    // be shown first, since an editor inside an invisible component cannot be seen.
    if (m_readout->GetHideWhenEditorClosed())
        m_readout->setVisible (true);
    m_readout->ShowEditor();
}

// Sorts a press by priority: right button, label, single press, double-click. A disabled knob
// ignores them all.
void VEXLRotaryKnob::mouseDown (const juce::MouseEvent& event)
{
    if (! isEnabled())
        return;
    if (event.mods.isRightButtonDown())
    {
        SendParamChange (IsStandalone() && IsModifiable() ? PCC_MODIFIER : KnobMotion::kContextMenuCode, false, 0);
        return;
    }
    // This has to be settled before the pointer test below, because the position of a label event
    // is relative to the label, not to the knob.
    const auto onLabel = m_label != nullptr
                      && (event.eventComponent == m_label.get() || m_label->isParentOf (event.eventComponent));
    if (onLabel)
    {
        SendParamChange (event.getNumberOfClicks() >= 2 ? PCC_RESET : PCC_CLICK, false, 0);
        return;
    }
    if (event.getNumberOfClicks() < 2)
    {
        // Only a press on the pointer's rectangle starts a drag. The mouse point and the angle are
        // stored together, as each drag step is worked out from this pair.
        if (Contains (m_pointerRect, event.getPosition()))
        {
            m_lastMouse = event.getPosition();
            m_referenceAngle = m_angle;
            m_dragging = true;
        }
        return;
    }
    // From the second click on, the reset modifier wins over the text editor; without an editable
    // readout a plain double-click does nothing.
    if (IsResetModifierDown())
        SendParamChange (PCC_RESET, false, 0);
    else if (m_readout != nullptr && m_readoutEditable)
        OpenReadoutEditor();
}

void VEXLRotaryKnob::mouseDrag (const juce::MouseEvent& event)
{
    if (! isEnabled() || ! IsClickToEdit() || ! m_dragging)
        return;
    // The modifier swaps modes 0 and 1 for as long as it is held; any other mode stays as it is.
    const auto mode = IsDragModeModifierDown() ? (m_dragMode == 0 ? 1 : m_dragMode == 1 ? 0 : m_dragMode) : m_dragMode;
    const auto position = event.getPosition();
    const auto wanted = KnobMotion::DraggedAngle (mode, position, m_lastMouse, { getWidth() / 2, getHeight() / 2 },
                                                  m_referenceAngle, IsFineAdjustModifierDown());
    const auto angle = juce::jlimit (m_minAngle, m_maxAngle, wanted);
    if (angle == m_angle)
        return; // the next step measures from the last point that moved the knob
    // The angle and both reference members are updated before the change is sent, so a handler
    // that reads the value, or moves the pointer in reply, finds the drag in a consistent state.
    SetAngle (angle);
    m_referenceAngle = angle;
    m_lastMouse = position;
    SendParamChange (PCC_VALUE, false, 0);
    repaint();
}

// Ends the freeze as well, so the next SetValue moves the pointer again.
void VEXLRotaryKnob::mouseUp (const juce::MouseEvent&)
{
    m_dragging = false;
}

void VEXLRotaryKnob::mouseWheelMove (const juce::MouseEvent& event, const juce::MouseWheelDetails& wheel)
{
    // One turn of the wheel can reach us more than once (through a child and directly).
    if (event.eventTime != m_lastWheelTime)
    {
        // The time is stored even if the knob is disabled or ignores the wheel, so a repeat of the
        // same event is skipped in every case.
        m_lastWheelTime = event.eventTime;
        const auto direction = KnobMotion::WheelDirection (*this, wheel.deltaY);
        if (direction != 0 && isEnabled() && IsMouseWheelEnabled())
            KnobMotion::SendStep (*this, direction > 0);
    }
    // Called whether or not a step was sent; the base class passes the event on to the parent, so
    // an enclosing view can react to it too.
    juce::Component::mouseWheelMove (event, wheel);
}

bool VEXLRotaryKnob::keyPressed (const juce::KeyPress& key)
{
    if (! isEnabled())
        return false;
    const auto common = KnobMotion::StepOrModifierKey (*this, key);
    // Keys shared by knobs are settled first. Any answer but otherKey is final, and returning
    // false lets the parent component try the key.
    if (common != KnobMotion::KeyAnswer::otherKey)
        return common == KnobMotion::KeyAnswer::handled;
    const auto code = key.getKeyCode();
    // Accepts g and G alike. The click takes the normal button path, so it toggles the state and
    // reports through buttonClicked.
    if (juce::CharacterFunctions::toUpperCase ((juce::juce_wchar) code) == 'G')
    {
        if (m_globalMix == nullptr)
            return false;
        m_globalMix->triggerClick();
        return true;
    }
    if (code == juce::KeyPress::returnKey && m_readout != nullptr && m_readoutEditable)
    {
        OpenReadoutEditor();
        return true;
    }
    return false;
}

// Focus given by code sends nothing; only the mouse and the Tab key count as the user choosing
// this knob. A single press on the knob's body reports its click here, as mouseDown itself sends
// none for it.
void VEXLRotaryKnob::focusGained (FocusChangeType cause)
{
    if (cause == focusChangedByMouseClick || cause == focusChangedByTabKey)
        SendParamChange (PCC_CLICK, false, 0);
}

void VEXLRotaryKnob::enablementChanged()
{
    const auto enabled = isEnabled();
    // A readout made read-only with SetReadoutEditable is left out, so enabling the knob again
    // does not make it editable.
    if (m_readout != nullptr && m_readoutEditable)
        m_readout->SetEditable (enabled);
    if (enabled)
    {
        setAlpha (GetAlphaNormal());
        // With the override on, the readout takes m_readoutAlpha while the knob is enabled and the
        // normal alpha while it is disabled. A child's alpha multiplies with its parent's: a
        // readout at 1.0 in a knob dimmed to 0.5 still shows at 0.5.
        if (m_readoutAlphaOverride && m_readout != nullptr)
            m_readout->setAlpha (m_readoutAlpha);
    }
    else
    {
        if (m_readoutAlphaOverride && m_readout != nullptr)
            m_readout->setAlpha (GetAlphaNormal());
        setAlpha (GetAlphaDimmed());
    }
}

// Paints from back to front: fill colour, background image, body with pointer, foreground image. A
// modifiable knob takes body and pointer from the modifier images and does not paint the drawables
// at all.
void VEXLRotaryKnob::paint (juce::Graphics& g)
{
    if (! m_fillColour.isTransparent())
        g.fillAll (m_fillColour);
    PaintBackgroundImage (g);

    if (IsModifiable())
    {
        const auto pointerPosition = m_pointerRect.getPosition();
        const juce::Point<float> pointerSize (m_pointerRect.getWidth(), m_pointerRect.getHeight());
        const auto& image = IsModifierEnabled() ? m_modifierOnImage : m_modifierOffImage;
        if (image.isValid())
            g.drawImage (image, m_modifierImageRect.toFloat(), juce::RectanglePlacement::stretchToFit);
        if (! PointerHidden() && m_pointerImage.isValid())
            g.drawImageTransformed (m_pointerImage,
                                    GetPointerTransform ({ (float) m_pointerImage.getWidth(), (float) m_pointerImage.getHeight() },
                                                         pointerPosition, pointerSize));
    }
    else
        PaintDrawables (g);
    if (m_foregroundImage.isValid())
        g.drawImage (m_foregroundImage, m_foregroundImageRect, juce::RectanglePlacement::stretchToFit);
}

void VEXLRotaryKnob::PaintBackgroundImage (juce::Graphics& g) const
{
    if (m_backgroundImage.isValid())
        g.drawImage (m_backgroundImage, m_backgroundImageRect, juce::RectanglePlacement::stretchToFit);
}

void VEXLRotaryKnob::PaintDrawables (juce::Graphics& g) const
{
    if (m_backgroundDrawable != nullptr)
        m_backgroundDrawable->drawWithin (g, m_backgroundRect, juce::RectanglePlacement::stretchToFit, getAlpha());
    if (! PointerHidden() && m_pointerDrawable != nullptr)
    {
        // Only the size of the drawing is used here; its place and final size come from
        // m_pointerRect.
        const auto size = m_pointerDrawable->getDrawableBounds();
        m_pointerDrawable->draw (g, getAlpha(),
                                 GetPointerTransform ({ size.getWidth(), size.getHeight() }, m_pointerRect.getPosition(),
                                                      { m_pointerRect.getWidth(), m_pointerRect.getHeight() }));
    }
}

std::unique_ptr<juce::AccessibilityHandler> VEXLRotaryKnob::createAccessibilityHandler()
{
    // Only the role is given here; the readout's text goes through UpdateAccessibilityTitle
    // instead.
    return std::make_unique<juce::AccessibilityHandler> (*this, juce::AccessibilityRole::slider);
}
