/*
 * Turns a skin element into a line component in two steps: ReadSkinProperties fills a plain
 * record, and SetProperties copies that record into the component, which paint then draws.
 * CreateFromProperties joins creation and the second step.
 */
#include "widgets/VEXLLine.h"

#include "core/SkinValueParsers.h"
#include "skin/SkinAttributeReaders.h"

#include <algorithm>

void VEXLLine::ReadSkinProperties (const SkinManager* skin, const juce::XmlElement* element, PROPERTIES* out)
{
    if (out == nullptr)
        return;
    *out = PROPERTIES();
    // The record has already been reset, so a missing skin or element yields the defaults.
    if (skin == nullptr || element == nullptr)
        return;
    const auto& e = *element;
    if (e.getStringAttribute ("bounds").isNotEmpty())
        out->bounds = ParseSkinIntRect (e.getStringAttribute ("bounds"));
    out->colour = ParseSkinColour (e.getStringAttribute ("color"));
    // An absent attribute reads as 0 here, not as the record's default thickness of 1.
    out->thickness = (float) e.getDoubleAttribute ("lineThickness");
    out->start = { (float) e.getDoubleAttribute ("ptStartX"), (float) e.getDoubleAttribute ("ptStartY") };
    out->stop = { (float) e.getDoubleAttribute ("ptStopX"), (float) e.getDoubleAttribute ("ptStopY") };
    // Text that is not a number becomes 0, and a single 0 makes paint draw the line solid.
    if (e.getStringAttribute ("dashLengths").isNotEmpty())
        for (const auto& item : SplitAtEach (e.getStringAttribute ("dashLengths"), ",; "))
            out->dashLengths.add (item.trim().getFloatValue());
}

std::unique_ptr<VEXLLine> VEXLLine::CreateFromProperties (const PROPERTIES& properties)
{
    auto line = std::make_unique<VEXLLine>();
    line->SetProperties (properties);
    return line;
}

void VEXLLine::SetProperties (const PROPERTIES& p)
{
    m_start = p.start;
    m_stop = p.stop;
    m_dashLengths = p.dashLengths;
    m_colour = juce::Colour (p.colour);
    m_thickness = p.thickness;
    setBounds (p.bounds);
    // setBounds does not repaint when the bounds stay the same, so a change of colour or dashes
    // alone needs this call.
    repaint();
}

void VEXLLine::paint (juce::Graphics& g)
{
    g.setColour (m_colour);
    // The framework's dashing never advances past a length that is not positive, so such a
    // list is drawn solid.
    const bool dashed = ! m_dashLengths.isEmpty()
                     && std::all_of (m_dashLengths.begin(), m_dashLengths.end(), [] (float d) { return d > 0.0f; });
    const juce::Line<float> line (m_start, m_stop);
    // Entries alternate between drawn and skipped, starting with drawn: 4, 2 gives 4 pixels of
    // line, then a gap of 2.
    if (dashed)
        g.drawDashedLine (line, m_dashLengths.getRawDataPointer(), m_dashLengths.size(), m_thickness, 0);
    else
        g.drawLine (line, m_thickness);
}
