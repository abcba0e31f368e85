/*
 * Keeps a splitter on its track and tells listeners when it moves. The position is stored nowhere:
 * GetPosition works it out from the component's bounds and the drag limits, and SetPosition and
 * mouseDrag move the component itself. mouseDown, mouseDrag and mouseUp form one gesture, tied
 * together by m_dragging, which also keeps the grip lit. Each report goes through SetChangeState,
 * which stores the code before it sends the message, because listeners read the code back.
 */
#include "widgets/VEXLWindowSplitter.h"

#include "widgets/RepaintOnChange.h"

VEXLWindowSplitter::VEXLWindowSplitter() = default;
VEXLWindowSplitter::~VEXLWindowSplitter() = default;

void VEXLWindowSplitter::SetHorizontal (bool horizontal) { RepaintOnChange (*this, m_horizontal, horizontal); }

void VEXLWindowSplitter::SetColours (juce::uint32 background, juce::uint32 bar, juce::uint32 grip)
{
    RepaintOnChange (*this, m_backgroundColour, background);
    RepaintOnChange (*this, m_barColour, bar);
    RepaintOnChange (*this, m_gripColour, grip);
}

void VEXLWindowSplitter::SetGripHighlightColour (juce::uint32 colour) { RepaintOnChange (*this, m_gripHighlightColour, colour); }
void VEXLWindowSplitter::SetBarThickness (int thickness) { RepaintOnChange (*this, m_barThickness, thickness); }

void VEXLWindowSplitter::SetGripSize (int width, int height)
{
    RepaintOnChange (*this, m_gripWidth, width);
    RepaintOnChange (*this, m_gripHeight, height);
}

int VEXLWindowSplitter::Travel() const
{
    // The room to move is the track's length less the splitter's own: a track 400 wide with a
    // splitter 10 wide leaves 390.
    return m_horizontal ? m_dragLimits.getWidth() - getWidth() : m_dragLimits.getHeight() - getHeight();
}

double VEXLWindowSplitter::GetPosition() const
{
    const int travel = Travel();
    if (travel == 0)
        return 0.0; // nothing to divide by: the splitter fills its track
    // With a track starting at 100 and a travel of 390, x = 295 gives 195 / 390 = 0.5. The cast
    // keeps this from being an integer division.
    return m_horizontal ? (getX() - m_dragLimits.getX()) / (double) travel
                        : (getY() - m_dragLimits.getY()) / (double) travel;
}

void VEXLWindowSplitter::SetPosition (bool notify, double proportion)
{
    if (proportion > 1.0 || proportion < 0.0)
        proportion = m_defaultPosition;
    // Places are whole pixels, so GetPosition may read back another value: with a travel of 3, 0.5
    // becomes offset 2 and reads as 0.667.
    const int offset = juce::roundToInt (proportion * Travel());
    if (m_horizontal)
        setTopLeftPosition (m_dragLimits.getX() + offset, getY());
    else
        setTopLeftPosition (getX(), m_dragLimits.getY() + offset);
    if (notify)
        SetChangeState (2);
}

int VEXLWindowSplitter::GetChangeState() const
{
    const juce::ScopedLock lock (m_stateLock);
    return m_changeState;
}

void VEXLWindowSplitter::SetChangeState (int state)
{
    {
        // The lock covers the store only and is released before the message goes out. Delivery is
        // asynchronous and merges messages, so a 1 quickly followed by a 2 may be seen only as 2.
        const juce::ScopedLock lock (m_stateLock);
        m_changeState = state;
    }
    sendChangeMessage();
}

void VEXLWindowSplitter::mouseEnter (const juce::MouseEvent&)
{
    // Set before updateMouseCursor, which asks getMouseCursor, and that reads this flag.
    m_mouseOver = true;
    updateMouseCursor();
    repaint();
}

void VEXLWindowSplitter::mouseExit (const juce::MouseEvent&)
{
    m_mouseOver = false;
    updateMouseCursor();
    repaint();
}

void VEXLWindowSplitter::mouseDown (const juce::MouseEvent& event)
{
    if (! isEnabled())
        return;
    // The second press of a double click starts no drag, so the mouseUp after it finds m_dragging
    // false and sends nothing more.
    if (event.getNumberOfClicks() >= 2)
    {
        SetPosition (true, m_defaultPosition);
        return;
    }
    if (m_dragging)
        return;
    updateMouseCursor();
    m_dragger.startDraggingComponent (this, event);
    m_dragging = true;
}

void VEXLWindowSplitter::mouseDrag (const juce::MouseEvent& event)
{
    if (! m_dragging)
        return;
    m_dragger.dragComponent (this, event, nullptr);
    // The dragger moves the splitter freely, then its place is held to the track: with limits 100
    // to 500 and a width of 10, a left edge at 520 goes back to 490. The other axis is pinned to
    // the track's edge.
    auto b = getBounds();
    const auto& l = m_dragLimits;
    if (m_horizontal)
        b.setPosition (juce::jmax (l.getX(), juce::jmin (b.getX(), l.getRight() - b.getWidth())), l.getY());
    else
        b.setPosition (l.getX(), juce::jmax (l.getY(), juce::jmin (b.getY(), l.getBottom() - b.getHeight())));
    setBounds (b);
    SetChangeState (1);
}

void VEXLWindowSplitter::mouseUp (const juce::MouseEvent&)
{
    updateMouseCursor();
    if (! m_dragging)
        return;
    m_dragging = false;
    repaint();
    SetChangeState (2);
}

juce::MouseCursor VEXLWindowSplitter::getMouseCursor()
{
    if (m_mouseOver && isEnabled() && m_resizeCursor)
        return m_horizontal ? juce::MouseCursor::LeftRightResizeCursor : juce::MouseCursor::UpDownResizeCursor;
    if (auto* parent = getParentComponent())
        return parent->getMouseCursor();
    return juce::MouseCursor::NormalCursor;
}

void VEXLWindowSplitter::paint (juce::Graphics& g)
{
    const int w = getWidth(), h = getHeight(), t = m_barThickness;
    g.fillAll (juce::Colour (m_backgroundColour));

    // A bar as thick as the splitter or thicker covers all of it.
    g.setColour (juce::Colour (m_barColour));
    if (m_horizontal)
        g.fillRect (t < w ? juce::Rectangle<int> (w / 2 - t / 2, 0, t, h) : getLocalBounds());
    else
        g.fillRect (t < h ? juce::Rectangle<int> (0, h / 2 - t / 2, w, t) : getLocalBounds());

    // m_dragging keeps the grip lit when the pointer leaves the splitter during a drag.
    const bool lit = m_gripHighlightColour != 0 && (m_mouseOver || m_dragging);
    g.setColour (juce::Colour (lit ? m_gripHighlightColour : m_gripColour));
    // The halves are integer divisions: a width of 11 and a grip of 5 start at 5 - 2 = 3. A grip
    // larger than the splitter starts at 0.
    const juce::Rectangle<float> grip ((float) juce::jmax (0, w / 2 - m_gripWidth / 2),
                                       (float) juce::jmax (0, h / 2 - m_gripHeight / 2), (float) m_gripWidth,
                                       (float) m_gripHeight);
    g.fillRoundedRectangle (grip, juce::jmin (m_gripWidth, m_gripHeight) / 2.0f);
}
