/*
 * Turns a skin element into a picture with a draggable marker and converts between marker pixels
 * and two 0..1 values. ReadSkinProperties fills a record, CreateFromProperties builds the control
 * from it, and SetMic must have run before the marker can move. A drag goes from pixels through
 * Fraction to the stored positions and then out as one change notice; device values come in
 * through SetParamValue and move the marker only, leaving the stored drag positions as they were.
 */
#include "editor/controls/SpherovaControl.h"

#include "core/SkinValueParsers.h"
#include "skin/SkinAttributeReaders.h"
#include "skin/SkinManager.h"

namespace
{
juce::Rectangle<int> ReadRectangle (const juce::XmlElement& e, const char* attribute)
{
    return HasSkinValue (e, attribute) ? ParseSkinRectangle (e.getStringAttribute (attribute)) : juce::Rectangle<int>();
}

// The extension picks the lookup: an SVG is fetched by name, a PNG by the hash of its name and
// wrapped in a drawable. Another extension gives null, which later means no picture.
std::shared_ptr<const juce::Drawable> ReadSpeakerImage (const SkinManager& skin, const juce::String& name)
{
    if (name.endsWithIgnoreCase (".svg"))
    {
        std::unique_ptr<juce::Drawable> copy (skin.GetDrawable (name, true));
        return std::shared_ptr<const juce::Drawable> (std::move (copy));
    }
    if (name.endsWithIgnoreCase (".png"))
    {
        auto image = std::make_shared<juce::DrawableImage>();
        image->setImage (skin.GetImage (name.hashCode64()));
        return image;
    }
    return {};
}

// The square is centred on the given point: centre 7 and diameter 12 span 1 to 13. Only the
// outline type gets a line thickness.
RectTextButton::SHAPE_LAYER MarkerShape (int type, juce::uint32 colour, float cx, float cy, float diameter)
{
    RectTextButton::SHAPE_LAYER layer;
    layer.type = type;
    layer.colour = colour;
    layer.opacity = 1.0f;
    layer.lineThickness = type == RectTextButton::ELLIPSE_LINE ? 1.0f : 0.0f;
    layer.rectangle = { cx - 0.5f * diameter, cy - 0.5f * diameter, diameter, diameter };
    return layer;
}
} // namespace

SpherovaControl::SpherovaControl() = default;

SpherovaControl::~SpherovaControl()
{
    // The listener is taken off while the marker still exists, so the marker never holds a pointer
    // to a destroyed control.
    if (m_marker != nullptr)
        m_marker->removeMouseListener (this);
    m_marker.reset();
    m_speaker.reset();
}

int SpherovaControl::ReadSkinProperties (const SkinManager* skin, const juce::XmlElement* element, PROPERTIES* out)
{
    const auto* e = StartSkinRecord (skin, element, out);
    if (e == nullptr)
        return 0;
    out->bounds = ReadRectangle (*e, "bounds");
    for (auto* child : e->getChildWithTagNameIterator ("Widget"))
    {
        const auto name = child->getStringAttribute ("name");
        if (name == "imageSpeaker")
        {
            out->speakerImage = ReadSpeakerImage (*skin, child->getStringAttribute ("image"));
            out->imagePlacement = ReadRectangle (*child, "imagePlacement");
        }
        else if (name == "mic")
        {
            out->travelBounds = ReadRectangle (*child, "travel_bounds");
            out->markerColour = ReadSkinColour (*child, "color");
            out->ringDiameter = ParseSkinInteger (child->getStringAttribute ("diameter_ring"));
            out->centreDiameter = ParseSkinInteger (child->getStringAttribute ("diameter_center"));
            out->topIsZero = ParseSkinBoolean (child->getStringAttribute ("topIsZero"));
        }
    }
    return 0;
}

std::unique_ptr<SpherovaControl> SpherovaControl::CreateFromProperties (const PROPERTIES& p)
{
    auto control = std::make_unique<SpherovaControl>();
    control->setBounds (p.bounds);
    control->SetSpeakerImage (p.speakerImage.get(), p.imagePlacement);
    control->SetMic (p.markerColour, p.ringDiameter, p.centreDiameter, p.travelBounds, p.topIsZero);
    return control;
}

void SpherovaControl::SetSpeakerImage (const juce::Drawable* drawable, juce::Rectangle<int> placement)
{
    m_placement = placement;
    // A private copy lets the properties record go away after creation.
    m_speaker = drawable != nullptr ? drawable->createCopy() : nullptr;
    repaint();
}

void SpherovaControl::SetMic (juce::uint32 colour, int ringDiameter, int centreDiameter, juce::Rectangle<int> travel,
                              bool topIsZero)
{
    m_travel = travel;
    m_topIsZero = topIsZero;
    // A second call replaces the marker, so the old one is unhooked and removed before the
    // assignment below deletes it.
    if (m_marker != nullptr)
    {
        m_marker->removeMouseListener (this);
        removeChildComponent (m_marker.get());
    }
    m_marker = std::make_unique<RectTextButton>();
    // The two extra pixels leave room for the ring's line: a ring of 12 gives a 14 pixel box with
    // a one pixel margin on each side.
    m_marker->setBounds (0, 0, ringDiameter + 2, ringDiameter + 2);
    m_marker->addMouseListener (this, true);

    // The marker still sits at the origin here, so these parent coordinates equal its own local
    // ones, which the layers need. Moving it before this point would shift the drawing inside its
    // box.
    const auto cx = (float) (m_marker->getX() + m_marker->getWidth() / 2);
    const auto cy = (float) (m_marker->getY() + m_marker->getHeight() / 2);
    const auto dot = MarkerShape (RectTextButton::ELLIPSE_FILL, colour, cx, cy, (float) centreDiameter);
    const auto ring = MarkerShape (RectTextButton::ELLIPSE_LINE, colour, cx, cy, (float) ringDiameter);
    // All three states get the same two layers, so the marker looks alike in each.
    for (const auto* layer : { &dot, &ring })
        for (int state = 0; state < 3; ++state)
            m_marker->AddLayer (state, *layer);
    addAndMakeVisible (*m_marker, -1);

    // Puts the new marker at value 0 on both axes, which is the bottom of the travel when
    // topIsZero is false.
    SetMicPosition (true, 0.0f);
    SetMicPosition (false, 0.0f);
}

void SpherovaControl::SetMicPosition (bool vertical, float value)
{
    // NaN fails both comparisons of jlimit; it puts the marker at the start.
    const float v = std::isnan (value) ? 0.0f : juce::jlimit (0.0f, 1.0f, value);
    if (m_marker == nullptr)
        return;
    // Only one axis moves per call; the other coordinate is kept from the present centre.
    const auto centre = m_marker->getBounds().getCentre();
    if (! vertical)
    {
        m_marker->setCentrePosition (m_travel.getX() + juce::roundToInt ((float) m_travel.getWidth() * v), centre.y);
        return;
    }
    // With a travel from y 10, height 80 and value 0.25, the offset is 20: the centre lands on 30
    // when the top is zero, else on 70.
    const int e = juce::roundToInt ((float) m_travel.getHeight() * v);
    const int y = m_topIsZero ? m_travel.getY() + e : m_travel.getY() + m_travel.getHeight() - e;
    m_marker->setCentrePosition (centre.x, y);
}

void SpherovaControl::SetParamValue (uint16_t paramId, float value)
{
    // Device values arriving during a drag would pull the marker away from the mouse.
    if (m_dragging)
        return;
    if (paramId == GetParamId())
        SetMicPosition (false, value);
    else if (paramId == GetSecondaryParamId())
        SetMicPosition (true, value);
}

bool SpherovaControl::IsMarkerEvent (const juce::MouseEvent& event) const
{
    // The control's own mouse events reach the same handlers as those it listens to on the marker;
    // this keeps presses on the picture from starting a drag.
    return m_marker != nullptr && event.eventComponent == m_marker.get();
}

float SpherovaControl::Fraction (int at, int start, int length)
{
    // A travel of no length would divide by zero: the marker stays at its start.
    if (length <= 0)
        return 0.0f;
    // With start 20 and length 100, position 45 gives 0.25, and 150 is held at 120 and gives 1.
    return (float) (juce::jlimit (start, start + length, at) - start) / (float) length;
}

void SpherovaControl::mouseDown (const juce::MouseEvent& event)
{
    if (! IsMarkerEvent (event))
        return;
    // Set on the press itself, so device values are held off even before the mouse moves.
    m_dragging = true;
    if (event.getNumberOfClicks() >= 2)
        SendParamChange (PCC_RESET, false, 0);
}

void SpherovaControl::mouseDrag (const juce::MouseEvent& event)
{
    if (! IsMarkerEvent (event) || ! m_marker->isEnabled())
        return;
    // The event is relative to the marker, which moves during the drag, while the travel is in
    // this control's coordinates.
    const auto at = event.getEventRelativeTo (this).getPosition();
    m_horizontalPosition = Fraction (at.x, m_travel.getX(), m_travel.getWidth());
    SetMicPosition (false, m_horizontalPosition);
    const float down = Fraction (at.y, m_travel.getY(), m_travel.getHeight());
    // Mirrors the flip in SetMicPosition, so the value read from the mouse puts the marker back
    // under it.
    m_verticalPosition = m_topIsZero ? down : 1.0f - down;
    SetMicPosition (true, m_verticalPosition);
    // Sent once, after both positions are stored, because the notice carries neither and its
    // receiver reads them with GetPosition.
    SendParamChange (PCC_VALUE, false, 0);
}

void SpherovaControl::mouseUp (const juce::MouseEvent& event)
{
    // Does not ask whether the marker is enabled, so a drag also ends if it was disabled midway.
    if (IsMarkerEvent (event))
        m_dragging = false;
}

void SpherovaControl::paint (juce::Graphics& g)
{
    // Fills the placement exactly, without keeping the picture's proportions. The marker is a
    // child component and so is painted over it.
    if (m_speaker != nullptr)
        m_speaker->drawWithin (g, m_placement.toFloat(), juce::RectanglePlacement::stretchToFit, getAlpha());
}
