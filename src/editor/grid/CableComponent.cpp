/*
 * Draws a cable as a filled curve between two points given in the parent's coordinates and derives
 * its own bounds from them. SetEnds stores the points, and UpdatePath then rebuilds one path for
 * painting and a wider one for hit tests. A double click stores a request under the lock and sends
 * a change message, after which the listener reads GetRequest.
 */
#include "editor/grid/CableComponent.h"

#include <cmath>

CableComponent::CableComponent (juce::Colour normalColour, juce::Colour selectedColour, int endClearance, float thickness)
    : juce::Button ("CableComponent"),
      m_endClearance (endClearance),
      m_normalColour (normalColour),
      m_selectedColour (selectedColour),
      m_thickness (thickness)
{
}

void CableComponent::SetCells (juce::Point<int> from, juce::Point<int> to)
{
    m_fromCell = from;
    m_toCell = to;
}

void CableComponent::GetCells (juce::Point<int>& from, juce::Point<int>& to) const
{
    from = m_fromCell;
    to = m_toCell;
}

void CableComponent::SetEnds (juce::Point<int> start, juce::Point<int> end)
{
    m_start = start;
    m_end = end;
    UpdatePath();
    repaint();
}

void CableComponent::Refresh()
{
    UpdatePath();
    repaint();
}

int CableComponent::GetRequest() const
{
    // Reading does not clear the request.
    const juce::ScopedLock sl (m_lock);
    return m_request;
}

void CableComponent::UpdatePath()
{
    // Halves round to even, as the framework's roundToInt does not.
    const int m = (int) std::nearbyint (m_thickness * 0.5f);
    const int x1 = m_start.x, y1 = m_start.y, x2 = m_end.x, y2 = m_end.y;
    // The height gets 2 * m extra above and below for the stroke. Ends (100, 50) and (200, 90)
    // with thickness 4 give m = 2 and bounds of 100x48 at (100, 46).
    const juce::Rectangle<int> bounds (juce::jmin (x1, x2), juce::jmin (y1, y2) - 2 * m, std::abs (x2 - x1),
                                       juce::jmax (0, std::abs (y2 - y1) + 4 * m));
    if (bounds != getBounds())
        setBounds (bounds);
    const auto bx = (float) bounds.getX(), by = (float) bounds.getY();
    const int h = (x2 - x1) / 2;

    juce::Path curve;
    curve.startNewSubPath ((float) x1 - bx, (float) y1 - by);
    // The control points share the height of their ends, so the curve leaves and arrives
    // horizontally.
    curve.cubicTo ((float) (x1 + h) - bx, (float) y1 - by, (float) (x2 - h) - bx, (float) y2 - by, (float) x2 - bx,
                   (float) y2 - by);

    m_hitPath.clear();
    // The 8-pixel stroke is independent of the drawn thickness, which keeps thin cables easy to
    // hit.
    juce::PathStrokeType (8.0f).createStrokedPath (m_hitPath, curve);
    m_path.clear();
    juce::PathStrokeType (m_thickness).createStrokedPath (m_path, curve);
    m_path.setUsingNonZeroWinding (true);
}

bool CableComponent::hitTest (int x, int y)
{
    if (! m_hitPath.contains ((float) x, (float) y, 1.0f))
        return false;
    // The ends are in parent coordinates, so the point is moved there first. Distances are
    // truncated: with clearance 10, a point 10.9 away falls through and one 11 away hits.
    const juce::Point<int> p (x + getX(), y + getY());
    const int toStart = (int) p.getDistanceFrom (m_start);
    const int toEnd = (int) p.getDistanceFrom (m_end);
    return juce::jmin (toStart, toEnd) > m_endClearance;
}

void CableComponent::mouseDown (const juce::MouseEvent& e)
{
    juce::Component::SafePointer<CableComponent> self (this);
    juce::Button::mouseDown (e);
    if (self == nullptr || e.getNumberOfClicks() < 2)
        return;
    {
        const juce::ScopedLock sl (m_lock);
        m_request = kRequestDisconnect;
    }
    // Sent after the lock is released and the request stored.
    sendChangeMessage();
}

void CableComponent::paintButton (juce::Graphics& g, bool, bool)
{
    g.setColour (getToggleState() ? m_selectedColour : m_normalColour);
    g.fillPath (m_path);
}

void CableComponent::Rescale (bool applyTransform)
{
    ApplyStandardRescale (*this, applyTransform);
    // The bounds follow from the ends, so they are derived again together with the paths.
    UpdatePath();
    repaint();
}
