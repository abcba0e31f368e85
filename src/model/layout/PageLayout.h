#pragma once

#include <juce_graphics/juce_graphics.h>

/** A placement grid named by a page's layout kind: the origin and pitch of the
    parameter grid and of the mixer grid, and the page background. Filled by the
    block editor from the skin's PageLayouts section and owned by the
    EffectLayoutManager. Message thread. */
class PageLayout
{
public:
    PageLayout() = default;
    virtual ~PageLayout() = default;

    /** Where a grid-placed control at (row, col) sits. */
    juce::Point<int> GetParameterCell (int row, int col) const;
    juce::Point<int> GetMixerCell (int row, int col) const;

    int id = 0;   // the layout kind 1..14; 0 when the skin's name is not a kind
    juce::Image background;
    int backgroundX = 0, backgroundY = 0;
    int parametersX = 0, parametersY = 0, parametersSpacingX = 0, parametersSpacingY = 0;
    int mixerX = 0, mixerY = 0, mixerSpacingX = 0, mixerSpacingY = 0;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PageLayout)
};
