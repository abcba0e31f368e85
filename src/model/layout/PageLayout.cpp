#include "model/layout/PageLayout.h"

juce::Point<int> PageLayout::GetParameterCell (int row, int col) const
{
    return { parametersX + col * parametersSpacingX, parametersY + row * parametersSpacingY };
}

juce::Point<int> PageLayout::GetMixerCell (int row, int col) const
{
    return { mixerX + col * mixerSpacingX, mixerY + row * mixerSpacingY };
}
