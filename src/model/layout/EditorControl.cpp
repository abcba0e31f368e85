/*
 * Works out a control's match, block and pixel position from its stored fields.
 */
#include "model/layout/EditorControl.h"

#include "model/layout/PageLayout.h"

#include <algorithm>

bool EditorControl::MatchesControllingValue (int16_t value) const
{
    // An empty list matches nothing here, whereas in LayoutConditions::Matches it matches any
    // value.
    if (! hasControllingParameter || controllingValues.empty())
        return false;

    return std::find (controllingValues.begin(), controllingValues.end(), value) != controllingValues.end();
}

uint16_t EditorControl::GetBoundEffectId (uint16_t pageBlockId) const
{
    return hasEffectId ? effectId : pageBlockId;
}

juce::Point<int> EditorControl::GetPosition (const PageLayout* layout, bool inMixerList) const
{
    if (positionExact)
        return { exactX, exactY };

    juce::Point<int> position;
    if (layout != nullptr)
        position = inMixerList ? layout->GetMixerCell (row, col) : layout->GetParameterCell (row, col);

    // Offsets are added even without a layout: an x offset of 5 alone then gives (5, 0).
    if (hasOffsetX)
        position.x += offsetX;
    if (hasOffsetY)
        position.y += offsetY;
    return position;
}
