/*
 * Draws an image slider and converts between pixels, proportions from 0 to 1 and the device's
 * value. Presses and drags reach MoveThumbTo, which places the thumb through SetThumbPosition; if
 * it moved, PCC_VALUE is sent and GetParamValue reads the value back from the thumb's pixels.
 * Device values take the opposite way through SetValue, which leaves a thumb being dragged alone.
 * The track range holds positions of the thumb's corner, while the optional travel range holds
 * positions of the mouse. The readout is optional, and its text entries return through
 * changeListenerCallback.
 */
#include "widgets/VEXLSliderComponent.h"

#include "widgets/ImageDrawable.h"
#include "widgets/KnobMotion.h"
#include "widgets/VEXLSliderButton.h"
#include "widgets/VortaneReadout.h"

#include <cmath>

// Kinds 0 and 2 grow with c from the top or left, and 1 and 3 shrink as c grows. Kinds 4 and 5
// span the stretch between centre and c. Kind 4 with width 100 and centre 0.5 covers 25 to 50 for
// c = 0.25 and 50 to 75 for c = 0.75. Kind 5 counts upwards from the bottom, so with height 100, c
// = 0.75 covers 25 to 50 below the top. Other kinds give an empty bar, which paint skips.
juce::Rectangle<float> TRACK_GEOMETRY::BarFor (float c) const
{
    c = juce::jlimit (0.0f, 1.0f, c);
    const auto m = centre;
    switch (kind)
    {
        case 0: return { x, y, width, height * c };
        case 1: return { x, y, width, height * (1.0f - c) };
        case 2: return { x, y, width * c, height };
        case 3: return { x, y, width * (1.0f - c), height };
        case 4:
            return c < m ? juce::Rectangle<float> (x + c * width, y, (m - c) * width, height)
                         : juce::Rectangle<float> (x + m * width, y, (c - m) * width, height);
        case 5:
            return c < m ? juce::Rectangle<float> (x, y + (1.0f - m) * height, width, (m - c) * height)
                         : juce::Rectangle<float> (x, y + (1.0f - c) * height, width, (c - m) * height);
        default: return {};
    }
}

namespace
{
// The right and bottom edges are outside, so areas that touch never both claim a point, and an
// empty area contains none.
bool Inside (juce::Rectangle<int> r, juce::Point<int> p)
{
    return p.x >= r.getX() && p.y >= r.getY() && p.x < r.getRight() && p.y < r.getBottom();
}

// An invalid image keeps its place but gets size 0.
juce::Rectangle<int> ImageRect (const juce::Image& image, int x, int y)
{
    return image.isValid() ? juce::Rectangle<int> (x, y, image.getWidth(), image.getHeight()) : juce::Rectangle<int> (x, y, 0, 0);
}
} // namespace

// A slider made this way has no thumb until SetDrawables supplies one.
VEXLSliderComponent::VEXLSliderComponent()
{
    setName ("Slider");
}

VEXLSliderComponent::VEXLSliderComponent (juce::Rectangle<int> boundsWithUnits, juce::Rectangle<int> boundsWithoutUnits,
                                          int backgroundX, int backgroundY, int thumbX, int thumbY, int trackStart,
                                          int trackEnd, const juce::String& tooltip, bool vertical,
                                          const juce::Image& background, const juce::Image& thumb,
                                          const juce::Image& thumbDown)
    : m_vertical (vertical),
      m_boundsWithUnits (boundsWithUnits),
      m_boundsWithoutUnits (boundsWithoutUnits),
      m_trackStart (trackStart),
      m_trackEnd (trackEnd),
      m_tooltip (tooltip),
      m_background (MakeImageDrawable (background)),
      m_backgroundRect (ImageRect (background, backgroundX, backgroundY)),
      m_thumbDrawable (MakeImageDrawable (thumb)),
      m_thumbRect (ImageRect (thumb, thumbX, thumbY)),
      m_thumbDownDrawable (MakeImageDrawable (thumbDown)),
      m_thumbDownRect (ImageRect (thumbDown, thumbX, thumbY))
{
    setName ("Slider");
    // Starts in the size without units; UnitsChanged switches to the other once a unit text
    // arrives.
    setBounds (boundsWithoutUnits);
    CreateThumb();
    setWantsKeyboardFocus (true);
    setFocusContainerType (juce::Component::FocusContainerType::keyboardFocusContainer);
}

VEXLSliderComponent::~VEXLSliderComponent()
{
    // The readout must stop reporting to this object, and both children must leave the child list,
    // before the members are destroyed.
    if (m_readout != nullptr)
    {
        m_readout->removeChangeListener (this);
        removeChildComponent (m_readout.get());
    }
    if (m_thumb != nullptr)
        removeChildComponent (m_thumb.get());
}

// Builds the button afresh from the stored drawing and area. A grab point set earlier is lost with
// the old button, and the new one stands at m_thumbRect until the next SetThumbPosition.
void VEXLSliderComponent::CreateThumb()
{
    if (m_thumb != nullptr)
    {
        removeChildComponent (m_thumb.get());
        m_thumb.reset();
    }
    if (m_thumbDrawable == nullptr)
        return;
    m_thumb = std::make_unique<VEXLSliderButton> (m_thumbRect.getX(), m_thumbRect.getY(), m_vertical,
                                                  m_thumbDrawable.get(), m_thumbDownDrawable.get(), this);
    // The button sizes itself by its drawing; the stored area wins, as the skin may stretch the
    // thumb to another size.
    m_thumb->setBounds (m_thumbRect);
    m_thumb->setTooltip (m_tooltip);
    addAndMakeVisible (m_thumb.get());
}

//==============================================================================
void VEXLSliderComponent::SetBackgroundImage (const juce::Image& image, juce::Rectangle<int> area)
{
    // An invalid image keeps the earlier picture and its area.
    if (! image.isValid())
        return;
    m_background = MakeImageDrawable (image);
    m_backgroundRect = area;
}

// A null drawing leaves that part as it was. The drawings are copied, so the caller keeps its own.
// The direction changes just together with a thumb, because the button receives it when it is
// built.
void VEXLSliderComponent::SetDrawables (const juce::Drawable* slot, juce::Rectangle<int> slotRect,
                                        const juce::Drawable* thumb, juce::Rectangle<int> thumbRect, bool vertical)
{
    if (slot != nullptr)
    {
        m_slot = slot->createCopy();
        m_slotRect = slotRect;
    }
    if (thumb != nullptr)
    {
        m_thumbDrawable = thumb->createCopy();
        m_thumbDownDrawable = thumb->createCopy();
        m_thumbRect = m_thumbDownRect = thumbRect;
        m_vertical = vertical;
        CreateThumb();
    }
    repaint();
}

void VEXLSliderComponent::SetModifierImages (int x, int y, const juce::Image& on, const juce::Image& off)
{
    // Each state is replaced on its own; an invalid image leaves the earlier one in place.
    if (on.isValid())
    {
        m_modifierOn = MakeImageDrawable (on);
        m_modifierOnRect = ImageRect (on, x, y);
    }
    if (off.isValid())
    {
        m_modifierOff = MakeImageDrawable (off);
        m_modifierOffRect = ImageRect (off, x, y);
    }
}

void VEXLSliderComponent::SetValueIndicator (const TRACK_GEOMETRY& indicator)
{
    m_indicator = indicator;
    repaint();
}

// A width or height of 0 takes the component's present one, so the component should have its size
// by now. The box colour goes back to transparent, so SetCaptionBackgroundColour has to be called
// after this.
void VEXLSliderComponent::SetCaption (juce::Rectangle<int> bounds, int justification, const juce::Font* font,
                                      juce::uint32 textColour, float fontHeight)
{
    if (bounds.getWidth() == 0)
        bounds.setWidth (getWidth());
    if (bounds.getHeight() == 0)
        bounds.setHeight (getHeight());
    m_captionRect = bounds;
    m_captionJustification = justification;
    m_captionFont = font != nullptr ? *font : juce::Font();
    m_captionTextColour = textColour;
    m_captionFontHeight = fontHeight;
    m_captionBoxColour = 0;
    repaint();
}

void VEXLSliderComponent::SetCaptionTextColour (juce::uint32 colour)
{
    // The new colour is stored in any case; the old one that exchange returns decides whether a
    // repaint is needed.
    if (std::exchange (m_captionTextColour, colour) != colour)
        repaint();
}

void VEXLSliderComponent::SetCaptionBackgroundColour (juce::uint32 colour)
{
    if (std::exchange (m_captionBoxColour, colour) != colour)
        repaint();
}

void VEXLSliderComponent::CreateReadout (juce::Rectangle<int> bounds, const juce::Image& background,
                                         const juce::Font& font, int justification, int readoutFlags,
                                         float fontHeight, float minHorizontalScale, juce::Rectangle<int> textRect)
{
    // The old readout is detached before it is destroyed. Colours given through the two setters
    // below went to that object and aren't stored here, so they have to be given again.
    if (m_readout != nullptr)
    {
        m_readout->removeChangeListener (this);
        removeChildComponent (m_readout.get());
        m_readout.reset();
    }
    // readoutFlags is passed on as a colour value.
    m_readout = std::make_unique<VortaneReadout> (bounds.getX(), bounds.getY(), bounds.getWidth(), bounds.getHeight(),
                                                  juce::String(), fontHeight, background, &font,
                                                  juce::Colour ((juce::uint32) readoutFlags),
                                                  juce::Justification (justification), textRect);
    m_readout->addChangeListener (this);
    m_readout->SetMinimumHorizontalScale (minHorizontalScale);
    // Limits typing to 100 characters that can form a number.
    m_readout->SetInputRestrictions (100, "0123456789.-");
    addAndMakeVisible (m_readout.get());
}

void VEXLSliderComponent::SetReadoutFontColours (juce::uint32 normal, juce::uint32 highlighted)
{
    if (m_readout != nullptr)
        m_readout->SetFontColours (juce::Colour (normal), juce::Colour (highlighted));
}

void VEXLSliderComponent::SetReadoutBackgroundColour (juce::uint32 colour)
{
    if (m_readout != nullptr)
        m_readout->SetBackgroundColour (juce::Colour (colour));
}

//==============================================================================
void VEXLSliderComponent::SetTrackRange (int start, int end)
{
    // These are the thumb's left or top coordinates at the two ends, not its middle. The thumb
    // stays where it is until the next SetThumbPosition.
    m_trackStart = start;
    m_trackEnd = end;
}

void VEXLSliderComponent::GetTrackRange (int& start, int& end) const
{
    start = m_trackStart;
    end = m_trackEnd;
}

void VEXLSliderComponent::SetTravelRange (int start, int end)
{
    // The travel range is measured from the background's corner. If either end is -1, MoveThumbTo
    // works from the track range instead.
    m_travelStart = start;
    m_travelEnd = end;
}

void VEXLSliderComponent::GetTravelRange (int& start, int& end, bool absolute) const
{
    start = m_travelStart;
    end = m_travelEnd;
    if (absolute && start != -1 && end != -1)
    {
        // With the background at x = 5, a travel of 10 to 110 becomes 15 to 115 in the slider's
        // coordinates. An unset end leaves both numbers as they are.
        const auto offset = m_vertical ? m_backgroundRect.getY() : m_backgroundRect.getX();
        start += offset;
        end += offset;
    }
}

void VEXLSliderComponent::SetThumbGrabPoint (int x, int y)
{
    if (m_thumb != nullptr)
        m_thumb->SetGrabPoint (x, y);
}

void VEXLSliderComponent::GetStepSize (int& intervals, float& step) const
{
    // Five steps give 4 intervals of 0.25. No steps means a continuous slider and gives 0 for
    // both, and a single step gives 0 intervals with a step of 1.
    intervals = m_stepCount > 1 ? m_stepCount - 1 : 0;
    step = m_stepCount == 0 ? 0.0f : m_stepCount == 1 ? 1.0f : 1.0f / (float) (m_stepCount - 1);
}

//==============================================================================
float VEXLSliderComponent::QuantizePosition (float p) const
{
    // Splits 0 to 1 into n equal zones and returns the evenly spread value of the zone that p
    // falls in. With n = 4, p = 0.6 passes 0.25 and 0.5, stops at 0.75 in zone 2 and gives 2/3. A
    // p right on a boundary belongs to the lower zone, so 0.5 gives 1/3.
    p = juce::jlimit (0.0f, 1.0f, p);
    const int n = m_stepCount;
    if (n == 0)
        return p;
    const auto zone = 1.0f / (float) n;
    auto boundary = zone;
    int bin = n - 1; // a p above every summed boundary (rounding at 1.0) is in the last zone
    for (int i = 0; i < n; ++i, boundary += zone)
        if (boundary >= p)
        {
            bin = i;
            break;
        }
    // A single step has no interval to divide by, so it sits at 0.
    return n == 1 ? 0.0f : (float) bin / (float) (n - 1);
}

// The quantized position is kept even without a thumb, because paint draws the indicator from it.
void VEXLSliderComponent::SetThumbPosition (float p)
{
    m_position = QuantizePosition (p);
    if (m_thumb != nullptr)
    {
        const auto h = (float) (m_trackEnd - m_trackStart) * m_position;
        // A vertical track has its zero at the lower end, so the distance is taken off m_trackEnd.
        // On a track from 10 to 110, 0.25 puts a vertical thumb's top at 85 and a horizontal
        // thumb's left at 35.
        if (m_vertical)
            m_thumb->setTopLeftPosition (m_thumb->getX(), (int) std::nearbyint ((float) m_trackEnd - h));
        else
            m_thumb->setTopLeftPosition ((int) std::nearbyint ((float) m_trackStart + h), m_thumb->getY());
    }
    repaint();
}

// Reads the value back from the thumb's pixels, so it is no finer than one pixel: on a vertical
// track from 10 to 110, a top of 85 gives 0.25. It isn't limited to 0 to 1; GetParamValue does
// that. No thumb or an empty track gives 0.
float VEXLSliderComponent::GetNormalizedValue() const
{
    const auto length = m_trackEnd - m_trackStart;
    if (m_thumb == nullptr || length <= 0)
        return 0.0f;
    return m_vertical ? (float) (m_trackEnd - m_thumb->getY()) / (float) length
                      : (float) (m_thumb->getX() - m_trackStart) / (float) length;
}

uint16_t VEXLSliderComponent::GetParamValue()
{
    auto p = juce::jlimit (0.0f, 1.0f, GetNormalizedValue());
    // Quantizing again removes the pixel rounding. With three steps on a horizontal track from 0
    // to 25, the middle step stands at pixel 12, which reads back as 0.48 and becomes 0.5 again.
    if (m_stepCount != 0)
        p = QuantizePosition (p);
    return KnobMotion::DeviceWordOf (*this, p, m_stepCount);
}

float VEXLSliderComponent::KnobPositionToNormalized (uint16_t position)
{
    return KnobMotion::PositionToProportion (position);
}

void VEXLSliderComponent::SetValue (const juce::String& text, float normalized)
{
    // While the user drags, the device's position is ignored so the thumb doesn't jump under the
    // mouse. The readout still follows the device.
    if (m_thumb == nullptr || ! m_thumb->IsDragging())
        SetThumbPosition (normalized);
    if (m_readout != nullptr)
    {
        m_value = text.getFloatValue();
        m_readout->SetText (text);
    }
    UpdateAccessibilityTitle();
}

void VEXLSliderComponent::ShowDeviceValue (const PARAM_VALUE& value)
{
    SetValue (value.text, KnobPositionToNormalized ((uint16_t) PositionOf (value)));
}

void VEXLSliderComponent::SetKnobPosition (int16_t position)
{
    // Negative positions count as 0; without the limit, the cast to unsigned would turn -1 into
    // 65535. Unlike SetValue, this moves the thumb during a drag too.
    SetThumbPosition (KnobPositionToNormalized ((uint16_t) juce::jmax ((int16_t) 0, position)));
}

void VEXLSliderComponent::SetReadoutValue (const juce::String& text)
{
    if (m_readout == nullptr)
        return;
    // Keeps the number along with the text, where SetReadoutText changes the text alone.
    m_value = text.getFloatValue();
    m_readout->SetText (text);
}

void VEXLSliderComponent::SetReadoutText (const juce::String& text)
{
    if (m_readout != nullptr)
        m_readout->SetText (text);
}

//==============================================================================
bool VEXLSliderComponent::MoveThumbTo (int c)
{
    if (m_thumb == nullptr)
        return false;
    // Adding the grab point turns thumb positions into mouse positions. A horizontal track from 10
    // to 110 with a grab point of 8 gives 18 to 118, so a mouse at 68 is halfway and puts the
    // thumb's left at 60, with the mouse on its grab point. A set travel range is already in mouse
    // positions and needs no grab point.
    const auto g = m_thumb->GetGrabPoint();
    int lo, hi;
    if (m_travelStart != -1 && m_travelEnd != -1)
        GetTravelRange (lo, hi, true);
    else
    {
        lo = m_trackStart + g;
        hi = m_trackEnd + g;
    }
    // jlimit needs its lower limit not to exceed the upper, which jmax ensures for a reversed
    // range; the span test then turns such a range into position 0.
    c = juce::jlimit (lo, juce::jmax (lo, hi), c);
    const auto span = hi - lo;
    const auto p = span <= 0 ? 0.0f : m_vertical ? (float) (hi - c) / (float) span : (float) (c - lo) / (float) span;
    // Compares pixels after quantizing, so a mouse move within one step returns false and the
    // callers send no value.
    const auto before = m_thumb->getPosition();
    SetThumbPosition (p);
    return m_thumb->getPosition() != before;
}

// Expects the event in this component's coordinates and leaves the enabled check to its callers.
// The thumb's mouseDown ends up here as well, so right clicks and double clicks act the same on
// the thumb and the track.
void VEXLSliderComponent::HandleMouseDown (const juce::MouseEvent& event)
{
    if (event.mods.isRightButtonDown())
    {
        SendParamChange (IsStandalone() && IsModifiable() ? PCC_MODIFIER : KnobMotion::kContextMenuCode, false, 0);
        return;
    }
    if (event.getNumberOfClicks() >= 2)
    {
        SendParamChange (PCC_RESET, false, 0);
        return;
    }
    const auto at = event.getPosition();
    // The thumb is tested apart from the background because it may reach beyond it. Presses
    // elsewhere, on the caption for instance, move nothing.
    const auto inThumb = m_thumb != nullptr && Inside (m_thumb->getBounds(), at);
    if ((inThumb || Inside (m_backgroundRect, at)) && IsClickToEdit())
        if (MoveThumbTo (m_vertical ? at.y : at.x))
            SendParamChange (PCC_VALUE, false, 0);
}

void VEXLSliderComponent::mouseDown (const juce::MouseEvent& event)
{
    if (isEnabled())
        HandleMouseDown (event.getEventRelativeTo (this));
}

void VEXLSliderComponent::mouseWheelMove (const juce::MouseEvent& event, const juce::MouseWheelDetails& wheel)
{
    const auto direction = KnobMotion::WheelDirection (*this, wheel.deltaY);
    // The step is sent just when the slider is enabled and takes the wheel, but the base class
    // gets the event either way, and JUCE passes it on to the parent.
    if (direction != 0 && isEnabled() && IsMouseWheelEnabled())
        KnobMotion::SendStep (*this, direction > 0);
    juce::Component::mouseWheelMove (event, wheel);
}

bool VEXLSliderComponent::keyPressed (const juce::KeyPress& key)
{
    if (! isEnabled())
        return false;
    // Step and modifier keys are answered first. Any other key goes on to the test for return,
    // which opens the readout's editor if there is one.
    const auto common = KnobMotion::StepOrModifierKey (*this, key);
    if (common != KnobMotion::KeyAnswer::otherKey)
        return common == KnobMotion::KeyAnswer::handled;
    if (key.getKeyCode() != juce::KeyPress::returnKey || m_readout == nullptr)
        return false;
    m_readout->ShowEditor();
    return true;
}

void VEXLSliderComponent::focusGained (FocusChangeType cause)
{
    // Focus moved by the program itself isn't reported as a click.
    if (cause == focusChangedByMouseClick || cause == focusChangedByTabKey)
        SendParamChange (PCC_CLICK, false, 0);
}

bool VEXLSliderComponent::IsReadout (juce::ChangeBroadcaster* source) const
{
    // Compares addresses of the same base class. The null test comes first, otherwise a null
    // source would match a missing readout.
    return m_readout != nullptr && source == static_cast<juce::ChangeBroadcaster*> (m_readout.get());
}

void VEXLSliderComponent::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    if (! IsReadout (source))
        return;
    const auto code = m_readout->GetChangeCode();
    if (code == PCC_CLICK)
        SendParamChange (PCC_CLICK, false, 0);
    else if (code == PCC_TEXT_ENTRY)
    {
        // The typed number is stored before the code is sent, so a receiver finds it in place. The
        // thumb isn't moved here; the device's answer does that through SetValue.
        m_value = m_readout->GetValueAsFloat();
        SendParamChange (PCC_TEXT_ENTRY, false, 0);
    }
}

//==============================================================================
bool VEXLSliderComponent::IsTextEditing()
{
    return m_readout != nullptr && m_readout->IsBeingEdited();
}

void VEXLSliderComponent::CancelTextEdit()
{
    if (m_readout != nullptr)
        m_readout->HideEditor();
}

bool VEXLSliderComponent::IsMouseEventFor (const juce::MouseEvent& event)
{
    // Answers for the caption area alone, after turning the event into this component's
    // coordinates.
    return m_captionRect.contains (event.getEventRelativeTo (this).getPosition());
}

void VEXLSliderComponent::UpdateAccessibilityTitle()
{
    // The readout's present text is handed over before the title is updated; without a readout it
    // is empty.
    VEXLEffectParam::SetValueText (m_readout != nullptr ? m_readout->GetText() : juce::String());
    VEXLEffectParam_Impl::UpdateAccessibilityTitle();
}

void VEXLSliderComponent::UnitsChanged()
{
    const auto hasUnits = GetUnitText().isNotEmpty();
    // Just the size changes and the position stays. resized has filled in sizes the skin left
    // empty.
    const auto& size = hasUnits ? m_boundsWithUnits : m_boundsWithoutUnits;
    setSize (size.getWidth(), size.getHeight());
    if (m_readout != nullptr)
    {
        m_readout->SetUnits (GetUnitText());
        m_readout->SetNumericOnly (hasUnits);
    }
    repaint();
}

void VEXLSliderComponent::ValueRangeChanged (bool flag, float low, float high)
{
    if (m_readout != nullptr)
        m_readout->SetNumericInput (true, true, true, flag, low, high);
}

void VEXLSliderComponent::ClickToEditChanged (bool enabled)
{
    if (m_readout != nullptr)
        m_readout->SetClickToEdit (enabled);
}

void VEXLSliderComponent::Rescale (bool applyTransform)
{
    ApplyStandardRescale (*this, applyTransform);
    // The readout and thumb are scaled after this component, with its scale factor.
    if (m_readout != nullptr)
        m_readout->SetScaleFactor (applyTransform, m_scaleFactor);
    if (m_thumb != nullptr)
        m_thumb->SetScaleFactor (applyTransform, m_scaleFactor);
}

void VEXLSliderComponent::enablementChanged()
{
    if (m_readout != nullptr)
        m_readout->setEnabled (isEnabled());
    setAlpha (isEnabled() ? GetAlphaNormal() : GetAlphaDimmed());
}

void VEXLSliderComponent::resized()
{
    // A stored size with an empty side takes over the present size as a whole. From then on it is
    // positive, so later resizes leave it alone and UnitsChanged can switch between the two.
    for (auto* bounds : { &m_boundsWithUnits, &m_boundsWithoutUnits })
        if (bounds->getWidth() <= 0 || bounds->getHeight() <= 0)
            bounds->setSize (getWidth(), getHeight());
}

//==============================================================================
void VEXLSliderComponent::DrawInto (juce::Graphics& g, const juce::Drawable* drawable, juce::Rectangle<int> area) const
{
    // A missing drawing is skipped, which lets paint pass its optional pictures untested. The
    // drawing fills the area even if that changes its proportions.
    if (drawable != nullptr)
        drawable->drawWithin (g, area.toFloat(), juce::RectanglePlacement::stretchToFit, getAlpha());
}

void VEXLSliderComponent::DrawCaptionText (juce::Graphics& g) const
{
    g.setFont (m_captionFont.withHeight (m_captionFontHeight));
    g.setColour (juce::Colour (m_captionTextColour));
    // Allows two lines; the scale of 1.0 keeps the letters from being squeezed.
    g.drawFittedText (GetName(), m_captionRect, juce::Justification (m_captionJustification), 2, 1.0f);
}

// Paints from back to front: background, slot, indicator, caption box and caption text. The thumb
// and readout are children and appear above all of these.
void VEXLSliderComponent::paint (juce::Graphics& g)
{
    if (IsModifiable())
    {
        // A modifiable slider shows the picture for its modifier state in place of the background,
        // not over it. If that state has no picture, the background is drawn.
        const auto* image = IsModifierEnabled() ? m_modifierOn.get() : m_modifierOff.get();
        auto area = IsModifierEnabled() ? m_modifierOnRect : m_modifierOffRect;
        if (area.getWidth() == 0 || area.getHeight() == 0)
            area = m_backgroundRect;
        if (image != nullptr)
            DrawInto (g, image, area);
        else
            DrawInto (g, m_background.get(), m_backgroundRect);
    }
    else
    {
        DrawInto (g, m_background.get(), m_backgroundRect);
    }
    DrawInto (g, m_slot.get(), m_slotRect);

    const auto colour = juce::Colour (m_indicator.colour);
    // Scales the colour's own alpha: 0.8 with a dimmedAlpha of 0.5 is drawn at 0.4 while disabled.
    const auto alphaScale = isEnabled() ? 1.0f : m_indicator.dimmedAlpha;
    g.setColour (colour.withAlpha (colour.getFloatAlpha() * alphaScale));
    const auto bar = m_indicator.BarFor (m_position);
    if (! bar.isEmpty())
        g.fillRoundedRectangle (bar, m_indicator.cornerSize);

    // The box lies one pixel inside the caption area on each side, so 100 by 20 gives 98 by 18.
    // jmax keeps a tiny area from getting a negative size.
    const auto box = juce::Rectangle<float> ((float) m_captionRect.getX() + 1.0f, (float) m_captionRect.getY() + 1.0f,
                                             (float) juce::jmax (m_captionRect.getWidth() - 2, 0),
                                             (float) juce::jmax (m_captionRect.getHeight() - 2, 0));
    g.setColour (juce::Colour (m_captionBoxColour));
    g.fillRoundedRectangle (box, 4.0f);
    DrawCaptionText (g);
}

std::unique_ptr<juce::AccessibilityHandler> VEXLSliderComponent::createAccessibilityHandler()
{
    return std::make_unique<juce::AccessibilityHandler> (*this, juce::AccessibilityRole::slider);
}
