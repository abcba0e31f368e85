/*
 * Draws a graph background, hosts a plot child with labels and shading markers, and keeps the
 * state per line that a polling page needs. Skin attributes are read into a PROPERTIES record;
 * CreateFromProperties turns it into a control, and ApplyProperties copies it and builds the plot
 * from it. Later changes of colour, thickness and joining go into that copy as well as the plot,
 * because SetLineData takes colour and thickness from it with each new set of points. The
 * bookkeeping checks its line indices here, while several plot calls pass theirs straight to the
 * display.
 */
#include "editor/controls/Vort3GraphCtrl.h"

#include "core/Clock.h"
#include "core/SkinValueParsers.h"
#include "skin/SkinAttributeReaders.h"
#include "skin/SkinManager.h"

#include <cmath>

namespace
{
constexpr juce::uint32 kOtherLineColour = 0xff000000;

/** True only for the exact text "true": a missing attribute turns a true default off. */
bool ExactlyTrue (const juce::XmlElement& e, const char* attribute) { return e.getStringAttribute (attribute) == "true"; }

float Number (const juce::XmlElement& e, const char* attribute)
{
    return (float) ParseRealNumber (e.getStringAttribute (attribute));
}

juce::Rectangle<float> FloatRectangle (const juce::String& text)
{
    const auto items = SplitSkinValueItems (text);
    const auto at = [&items] (int i) { return (float) ParseRealNumber (items[i]); };
    return { at (0), at (1), at (2), at (3) };
}

void ReadGraphProperties (const SkinManager& skin, const juce::XmlElement& g, Vort3GraphCtrl::PROPERTIES& out)
{
    out.graphBounds = ParseSkinRectangle (g.getStringAttribute ("graphBounds").trimStart());
    if (HasSkinValue (g, "graphLineColor"))
        out.lineColours.fill (ReadSkinColour (g, "graphLineColor"));
    for (int i = 0; i < Vort3GraphCtrl::kLineCount; ++i)
    {
        const auto name = "graphLineColor" + juce::String (i + 1);
        if (HasSkinValue (g, name.toRawUTF8()))
            out.lineColours[(size_t) i] = ReadSkinColour (g, name.toRawUTF8());
    }
    // Thickness works the other way round: the common value wins, and the numbered attributes are
    // read only when it is not given.
    if (HasSkinValue (g, "graphLineThickness"))
        out.lineThicknesses.fill (Number (g, "graphLineThickness"));
    else
        for (int i = 0; i < Vort3GraphCtrl::kLineCount; ++i)
            out.lineThicknesses[(size_t) i] = Number (g, ("graphLineThickness" + juce::String (i + 1)).toRawUTF8());

    out.centreYZero = ExactlyTrue (g, "graphCenterYZero");
    out.snapToRegion = ExactlyTrue (g, "graphSnapToRegion");
    out.barMode = ExactlyTrue (g, "graphBar");
    out.concatenate = ExactlyTrue (g, "graphConcatenate");
    // The cast keeps the low eight bits, so 300 becomes 44. The 1 is used only when the attribute
    // is absent altogether.
    out.barSpacing = (juce::uint8) (g.hasAttribute ("barGraphSpace") ? ParseSkinInteger (g.getStringAttribute ("barGraphSpace")) : 1);
    out.lfoColour = ReadSkinColour (g, "graphLfoColor");
    out.lfoFill = ParseSkinBoolean (g.getStringAttribute ("graphLfoFill"));
    out.cursorShown = ParseSkinBoolean (g.getStringAttribute ("cursorShow"));
    out.cursorColour = ReadSkinColour (g, "cursorColor");
    if (HasSkinValue (g, "cursorFont"))
        if (auto* typeface = skin.GetTypeface (g.getStringAttribute ("cursorFont")))
            out.cursorFont = juce::Font (juce::Typeface::Ptr (typeface));
    // The height comes after the typeface, because a Font newly built from a typeface would
    // discard a height set earlier.
    if (HasSkinValue (g, "cursorFontSize"))
        out.cursorFont.setHeight (Number (g, "cursorFontSize"));
    out.cursorLow = Number (g, "cursorLimitLow");
    out.cursorHigh = Number (g, "cursorLimitHigh");
    out.cursorUnits = g.getStringAttribute ("cursorStrUnits");
    if (HasSkinValue (g, "bgBounds"))
        out.bgBounds = FloatRectangle (g.getStringAttribute ("bgBounds"));
    out.bgRadius = Number (g, "bgRadius");
    out.bgStroke = Number (g, "bgStroke");
    out.dividerWidth = Number (g, "bgDividerStroke");
    out.bgFillColour = ReadSkinColour (g, "bgFillColor");
    out.bgStrokeColour = ReadSkinColour (g, "bgStrokeColor");
    out.dividerColour = ReadSkinColour (g, "bgDividerColor");
    out.dividersHorz = ParseSkinInteger (g.getStringAttribute ("bgDividerHorz"));
    out.dividersVert = ParseSkinInteger (g.getStringAttribute ("bgDividerVert"));
}
} // namespace

Vort3GraphCtrl::Vort3GraphCtrl() = default;

Vort3GraphCtrl::~Vort3GraphCtrl()
{
    for (auto& label : m_labels)
        removeChildComponent (label.get());
    m_labels.clear();
    m_display.reset();
    m_markerA.reset();
    m_markerB.reset();
}

int Vort3GraphCtrl::ReadSkinProperties (const SkinManager* skin, const juce::XmlElement* element, PROPERTIES* out)
{
    const auto* e = StartSkinRecord (skin, element, out);
    if (e == nullptr)
        return 0;
    out->bounds = ParseSkinRectangle (e->getStringAttribute ("bounds").trimStart());
    // Without this child the struct defaults stand, so centreYZero stays true; with the child but
    // no graphCenterYZero attribute it becomes false.
    if (const auto* graph = e->getChildByName ("GraphProperties"))
        ReadGraphProperties (*skin, *graph, *out);
    size_t next = 0;
    for (auto* label : e->getChildWithTagNameIterator ("Label"))
    {
        if (next >= out->labels.size())
            break;
        VEXLLabelComponent::ReadSkinProperties (skin, label, &out->labels[next++]);
    }
    return 0;
}

std::unique_ptr<Vort3GraphCtrl> Vort3GraphCtrl::CreateFromProperties (const PROPERTIES& properties)
{
    auto graph = std::make_unique<Vort3GraphCtrl>();
    // Bounds and labels are set here and not in ApplyProperties, so applying another record later
    // neither moves the control nor touches its labels.
    graph->setBounds (properties.bounds);
    graph->ApplyProperties (properties);
    graph->setWantsKeyboardFocus (false);
    for (const auto& label : properties.labels)
        if (label.valid)
            graph->AddLabel (label);
    return graph;
}

void Vort3GraphCtrl::ApplyProperties (const PROPERTIES& p)
{
    m_properties = p;
    if (m_display != nullptr)
        removeChildComponent (m_display.get());
    // The new plot has none of the old one's points, line visibility or cursor positions, so the
    // page must supply them again.
    m_display = std::make_unique<VEXLGraphDisplay>();
    m_display->setBounds (p.graphBounds);
    m_display->defaultColour = p.lineColours[0];
    m_display->defaultThickness = p.lineThicknesses[0];
    m_display->bipolar = p.centreYZero;
    m_display->cursorColour = p.lfoColour;
    m_display->bigCursor = p.lfoFill;
    m_display->clampToArea = p.snapToRegion;
    m_display->joinLines = p.concatenate;
    if (p.barMode)
    {
        m_display->style = VEXLGraphDisplay::STYLE_BARS;
        m_display->barGap = p.barSpacing;
    }
    m_display->setWantsKeyboardFocus (false);
    m_display->SetFrequencyReadout (p.cursorShown, p.cursorUnits, p.cursorFont, p.cursorColour, { 0, 0 }, p.cursorLow,
                                    p.cursorHigh);
    addAndMakeVisible (*m_display, 0); // below the labels and markers
    repaint();
}

VEXLLabelComponent* Vort3GraphCtrl::AddLabel (const VEXLLabelComponent::PROPERTIES& properties)
{
    auto label = VEXLLabelComponent::CreateFromProperties (properties);
    if (label == nullptr)
        return nullptr;
    addAndMakeVisible (*label);
    // The vector owns the label. The returned pointer stays good when the vector grows, because
    // only the unique_ptr moves.
    m_labels.push_back (std::move (label));
    return m_labels.back().get();
}

// Line bookkeeping ----------------------------------------------------------------------

void Vort3GraphCtrl::EnableLines (const std::vector<int32_t>& lines)
{
    for (auto line : lines)
        EnableLine (line);
}

void Vort3GraphCtrl::EnableLine (int line)
{
    if (IsLine (line))
        m_lines[(size_t) line].enabled = true;
}

bool Vort3GraphCtrl::IsLineEnabled (int line) const { return IsLine (line) && m_lines[(size_t) line].enabled; }

int Vort3GraphCtrl::GetLineSource (int line) const { return IsLine (line) ? m_lines[(size_t) line].source : 0; }

void Vort3GraphCtrl::SetLineSource (int line, int value)
{
    // In shared mode the line index is not looked at: SetLineSource (9, 5) gives all four lines
    // the source 5, while in the normal mode the same call is ignored.
    if (m_sharedSource)
    {
        for (auto& each : m_lines)
            each.source = value;
        return;
    }
    if (IsLine (line))
        m_lines[(size_t) line].source = value;
}

void Vort3GraphCtrl::SetCursorParams (int line, int cursorParam, int cursorParamY)
{
    if (! IsLine (line))
        return;
    m_lines[(size_t) line].cursorParam = cursorParam;
    m_lines[(size_t) line].cursorParamY = cursorParamY;
}

int Vort3GraphCtrl::GetCursorParamId (int line) const { return IsLine (line) ? m_lines[(size_t) line].cursorParam : kNoParam; }

int Vort3GraphCtrl::GetCursorParamIdY (int line) const
{
    return IsLine (line) ? m_lines[(size_t) line].cursorParamY : kNoParam;
}

void Vort3GraphCtrl::SetRequestPending (int line, int kind, bool pending)
{
    if (! IsLine (line) || kind < 0 || kind >= kRequestKinds)
        return;
    auto& request = m_lines[(size_t) line].requests[(size_t) kind];
    // MarkSent starts the time-out that IsRequestPending measures. Clearing leaves the old time in
    // place, as it is read only while pending is true.
    if (pending)
        request.MarkSent();
    else
        request.pending = false;
}

bool Vort3GraphCtrl::IsRequestPending (int line, int kind)
{
    if (! IsLine (line) || kind < 0 || kind >= kRequestKinds)
        return false;
    auto& request = m_lines[(size_t) line].requests[(size_t) kind];
    // The limit itself still counts as pending: at 3000 ms the answer is true, at 3001 ms the flag
    // drops. The flag changes here, inside the query, so no timer is needed and the method cannot
    // be const.
    if (request.pending && (int64_t) Clock::ElapsedSince (request.sentAt) > request.timeoutMs)
        request.pending = false; // never answered: it no longer holds the next one back
    return request.pending;
}

// Plot area -----------------------------------------------------------------------------

void Vort3GraphCtrl::SetLineData (int line, const float* points, int count)
{
    if (m_display == nullptr)
        return;
    // Other indices have no entry in the record, so they are drawn black and 1.0 thick, with -1 as
    // the draw count.
    if (! IsLine (line))
    {
        m_display->SetLineData (line, points, count, kOtherLineColour, -1, 1.0f);
        return;
    }
    // An oscilloscope graph uses the line's source as its draw count: with a source of 128 and 512
    // points, 128 is passed. It is read at this moment, so SetLineSource must come before the data
    // it applies to.
    const int drawCount = m_properties.oscilloscope ? m_lines[(size_t) line].source : -1;
    m_display->SetLineData (line, points, count, m_properties.lineColours[(size_t) line], drawCount,
                            m_properties.lineThicknesses[(size_t) line]);
}

void Vort3GraphCtrl::ClearAllLines()
{
    if (m_display != nullptr)
        m_display->ClearLines();
}

void Vort3GraphCtrl::ClearLine (int line)
{
    if (m_display != nullptr)
        m_display->ClearLineData (line);
}

void Vort3GraphCtrl::SetLineColour (int line, juce::uint32 colour)
{
    // A repeated value ends here and spares the display. A new colour also goes into m_properties,
    // so the next SetLineData keeps it; it lasts until ApplyProperties replaces the record.
    if (! IsLine (line) || m_properties.lineColours[(size_t) line] == colour)
        return;
    m_properties.lineColours[(size_t) line] = colour;
    if (m_display != nullptr)
        m_display->SetLineColour (line, colour);
}

void Vort3GraphCtrl::SetLineThickness (int line, float thickness)
{
    if (! IsLine (line) || m_properties.lineThicknesses[(size_t) line] == thickness)
        return;
    m_properties.lineThicknesses[(size_t) line] = thickness;
    if (m_display != nullptr)
        m_display->SetLineThickness (line, thickness);
}

void Vort3GraphCtrl::SetLineOption (int line, bool shown)
{
    if (m_display != nullptr)
        m_display->SetLineVisible (line, shown);
}

void Vort3GraphCtrl::ShowCursor (int line, bool shown)
{
    if (m_display != nullptr)
        m_display->ShowLineCursor (line, shown);
}

void Vort3GraphCtrl::SetCursorPosition (int line, float position)
{
    if (m_display != nullptr)
        m_display->SetLineCursorPosition (line, position);
}

void Vort3GraphCtrl::SetCursorIndex (int line, int index)
{
    // The index is held to the range 0 to 65535: -1 becomes 0 and 70000 becomes 65535.
    if (m_display != nullptr)
        m_display->SetLineCursorIndex (line, juce::jlimit (0, 65535, index));
}

void Vort3GraphCtrl::SetConcatenate (bool concatenate)
{
    m_properties.concatenate = concatenate;
    if (m_display == nullptr || m_display->joinLines == concatenate)
        return;
    m_display->joinLines = concatenate;
    m_display->repaint();
}

// Markers -------------------------------------------------------------------------------

juce::Label& Vort3GraphCtrl::Marker (std::unique_ptr<juce::Label>& marker)
{
    // Made on first use, so GetMarkerA and GetMarkerB return null until their marker has been
    // shown. Size and colour are taken from the background at that moment; MoveMarker changes only
    // the position.
    if (marker == nullptr)
    {
        const auto& b = m_properties.bgBounds;
        marker = std::make_unique<juce::Label>();
        marker->setBounds ((int) b.getX(), (int) b.getY(), (int) b.getWidth(), (int) b.getHeight());
        marker->setColour (juce::Label::backgroundColourId, juce::Colour (m_properties.bgStrokeColour).withAlpha ((juce::uint8) 127));
        addAndMakeVisible (*marker);
    }
    return *marker;
}

void Vort3GraphCtrl::ShowMarkerA (float position) { MoveMarker (m_markerA, position, true); }

void Vort3GraphCtrl::ShowMarkerB (float position) { MoveMarker (m_markerB, position, false); }

void Vort3GraphCtrl::MoveMarker (std::unique_ptr<juce::Label>& marker, float position, bool shadesLeft)
{
    const auto& b = m_properties.bgBounds;
    const int x = (int) b.getX(), w = (int) b.getWidth();
    // A's right edge and B's left edge stand at the position.
    const int edge = x + (int) ((float) w * position + 0.5f);
    // For a background at x 10 and 200 wide, position 0.25 gives an edge of 60: A then spans -140
    // to 60 and B spans 60 to 260. Whatever reaches past the control is clipped by juce.
    Marker (marker).setTopLeftPosition (shadesLeft ? edge - w : edge, (int) b.getY());
}

// Painting ------------------------------------------------------------------------------

std::vector<float> Vort3GraphCtrl::DividerOffsets (float length, int count)
{
    std::vector<float> offsets;
    // The dividers split the span into count + 1 equal gaps, with none on the edges: length 100
    // and count 3 give 25, 50 and 75. A count of zero or less gives an empty list.
    for (int k = 1; k <= count; ++k)
        offsets.push_back ((float) k * length / (float) (count + 1));
    return offsets;
}

void Vort3GraphCtrl::paint (juce::Graphics& g)
{
    const auto& p = m_properties;
    const auto& b = p.bgBounds;
    // The order matters: the outline goes over the fill and the dividers over both. Child
    // components are painted after this method, on top of it all.
    if (p.bgFillColour != 0)
    {
        g.setColour (juce::Colour (p.bgFillColour));
        g.fillRoundedRectangle (b, p.bgRadius);
    }
    if (p.bgStrokeColour != 0)
    {
        g.setColour (juce::Colour (p.bgStrokeColour));
        g.drawRoundedRectangle (b, p.bgRadius, p.bgStroke);
    }
    if (p.dividerColour == 0)
        return;
    g.setColour (juce::Colour (p.dividerColour));
    // dividersHorz counts horizontal lines, so they are spaced along the height.
    for (auto offset : DividerOffsets (b.getHeight(), p.dividersHorz))
        g.drawLine (b.getX(), b.getY() + offset, b.getRight(), b.getY() + offset, p.dividerWidth);
    for (auto offset : DividerOffsets (b.getWidth(), p.dividersVert))
        g.drawLine (b.getX() + offset, b.getY(), b.getX() + offset, b.getBottom(), p.dividerWidth);
}

void Vort3GraphCtrl::Rescale (bool applyTransform) { ApplyStandardRescale (*this, applyTransform); }
