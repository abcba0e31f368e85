/*
 * Draws a slot's metadata as two columns of label and value rows. ReadSkinProperties fills a
 * style, CreateFromProperties copies it into a new pane, and SetMetadata and Clear change the four
 * string arrays that paint draws. A label and its value belong together only by their index in the
 * column's two arrays, so both arrays must keep the same order.
 */
#include "editor/controls/NamMetadataInfo.h"

#include "editor/controls/NamMetadataText.h"
#include "editor/controls/NamTypeHelpers.h"
#include "skin/SkinAttributeReaders.h"

NamMetadataInfo::NamMetadataInfo()
{
    // False for the pane and for its children: clicks go to whatever lies behind.
    setInterceptsMouseClicks (false, false);
    setWantsKeyboardFocus (false);
}

void NamMetadataInfo::ReadSkinProperties (const SkinManager* skin, const juce::XmlElement* element, PROPERTIES& out)
{
    const auto* e = StartSkinRecord (skin, element, &out);
    if (e == nullptr)
        return;
    NamMetadataText::ReadBoundsAndFont (*skin, *e, out.bounds, out.font);
    // The value already in `out` is the default, so a missing attribute leaves it as it was.
    out.labelWidth = e->getIntAttribute ("labelWidth", out.labelWidth);
    out.labelGap = e->getIntAttribute ("labelGap", out.labelGap);
    out.column2Offset = e->getIntAttribute ("column2Offset", out.column2Offset);
    out.lineHeight = e->getIntAttribute ("lineHeight", out.lineHeight);
    if (e->hasAttribute ("clrLabel"))
        out.labelColour = ReadSkinColour (*e, "clrLabel");
    if (e->hasAttribute ("clrText"))
        out.textColour = ReadSkinColour (*e, "clrText");
}

std::unique_ptr<NamMetadataInfo> NamMetadataInfo::CreateFromProperties (const PROPERTIES& style)
{
    auto pane = std::make_unique<NamMetadataInfo>();
    pane->m_style = style;
    pane->setBounds (style.bounds);
    return pane;
}

void NamMetadataInfo::SetMetadata (const juce::String& name, const NAM_SLOT_INFO& record)
{
    const auto texts = ReadNamSlotTexts (record);
    m_column1Labels = { "Name:", "Gear Make:", "Gear Model:", "Gear Type:" };
    m_column1Values = { name.isNotEmpty() ? name : texts.name, texts.gearMake, texts.gearModel, texts.gearType };
    m_column2Labels = { "Author:", "Trainer:", "Tone Type:", "Calibrated:", "Note:" };
    // One value short of the labels on purpose: the note is added below as the fifth and lands
    // beside "Note:".
    m_column2Values = { texts.author, texts.trainer, texts.toneType, texts.calibrated ? "Yes" : "No" };
    for (auto* values : { &m_column1Values, &m_column2Values })
        for (auto& value : *values)
            value = value.trim();
    // Empty for an unknown gear type; the row then shows its label with no value.
    m_column2Values.add (GetNamTypeLabel (texts.gearType));
    repaint();
}

void NamMetadataInfo::Clear()
{
    // All four arrays are empty only before the first SetMetadata or after a Clear, when there is
    // nothing to repaint.
    if (m_column1Labels.isEmpty() && m_column2Labels.isEmpty() && m_column1Values.isEmpty() && m_column2Values.isEmpty())
        return;
    m_column1Labels.clear();
    m_column2Labels.clear();
    m_column1Values.clear();
    m_column2Values.clear();
    repaint();
}

juce::Rectangle<int> NamMetadataInfo::GetLabelBox (int column, int row) const
{
    const int x = column == 0 ? 0 : m_style.column2Offset;
    return { x, row * m_style.lineHeight, m_style.labelWidth, m_style.lineHeight };
}

juce::Rectangle<int> NamMetadataInfo::GetValueBox (int column, int row) const
{
    // Column 0 gives up two gaps, one after its label and one before column 2. With the defaults
    // that is 440 - 110 - 24 = 306, running from x 122 to 428. Column 1 runs to the pane's right
    // edge: in a pane 900 wide it gets 900 - 440 - 110 - 12 = 338, from x 562.
    const int width = column == 0 ? m_style.column2Offset - m_style.labelWidth - 2 * m_style.labelGap
                                  : getWidth() - m_style.column2Offset - m_style.labelWidth - m_style.labelGap;
    const auto label = GetLabelBox (column, row);
    // A pane or column too narrow for its label gives a width of 0 instead of a negative one.
    return { label.getRight() + m_style.labelGap, label.getY(), juce::jmax (0, width), m_style.lineHeight };
}

void NamMetadataInfo::paint (juce::Graphics& g)
{
    g.setFont (m_style.font);
    for (int column = 0; column < 2; ++column)
    {
        const auto& labels = GetLabels (column);
        const auto& values = GetValues (column);
        // The shorter array sets the row count, so an index never runs past either one.
        for (int row = 0; row < juce::jmin (labels.size(), values.size()); ++row)
        {
            g.setColour (juce::Colour (m_style.labelColour));
            g.drawText (labels[row], GetLabelBox (column, row), juce::Justification::centredRight, false);
            // The note row is found by its label text; a new wording in SetMetadata has to be
            // repeated here or the row loses its colour.
            g.setColour (juce::Colour (labels[row] == "Note:" ? kNoteColour : m_style.textColour));
            g.drawText (values[row], GetValueBox (column, row), juce::Justification::centredLeft, true);
        }
    }
}
