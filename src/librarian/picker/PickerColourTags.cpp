/*
 * Keeps the tagging mode and the filter colour, and copies saved colours onto list items. SetMode
 * chooses the kind; ShowSaved and Assign then use that kind with an item's name as the key into
 * the saved colours.
 */
#include "librarian/picker/PickerColourTags.h"

#include "model/settings/ColorAssignments.h"

bool PickerColourTags::SetMode (bool enable, int kind)
{
    const bool changed = enable != m_on || kind != m_kind;
    m_on = enable;
    m_kind = kind;
    m_filter = 0;
    return changed;
}

void PickerColourTags::ShowSaved (std::vector<SLC_ITEM>& items, juce::uint32 assignedNumber) const
{
    for (auto& item : items)
    {
        item.numberMarker = m_on;
        // With tagging off the marker flag alone is cleared, and colours set earlier stay in the
        // item.
        if (! m_on)
            continue;
        const auto colour = m_saved != nullptr ? (juce::uint32) m_saved->GetColor (m_kind, item.name) : 0u;
        item.numberMarkerColour = juce::Colour (colour);
        item.hasNumberColour = colour != 0;
        if (colour != 0)
            item.numberColour = juce::Colour (assignedNumber);
    }
}

void PickerColourTags::Assign (std::vector<SLC_ITEM>& items, int id, juce::uint32 argb, juce::uint32 assignedNumber)
{
    for (auto& item : items)
        if ((item.id & 0xFFFF) == (id & 0xFFFF))
        {
            // The loop runs on after a match, so items whose ids share the low 16 bits, such as 5
            // and 0x10005, are coloured together.
            item.numberMarkerColour = juce::Colour (argb);
            item.numberMarker = item.hasNumberColour = argb != 0;
            item.numberColour = juce::Colour (assignedNumber);
            if (m_saved != nullptr)
                m_saved->SetColor (m_kind, item.name, (int32_t) argb);
        }
}
