/*
 * Draws the "verified" asset over the component's own bounds; the constructor fixes the size and
 * both texts.
 */
#include "t3b/VerifiedMark.h"

#include "t3b/KitDrawing.h"

namespace t3b
{
VerifiedMark::VerifiedMark()
{
    setTitle ("Verified creator");
    setTooltip ("Verified");
    setSize (18, 18);
}

void VerifiedMark::paint (juce::Graphics& g)
{
    DrawAsset (g, "verified", getLocalBounds().toFloat(), juce::Colour (0xff000000), 1.0f);
}
} // namespace t3b
