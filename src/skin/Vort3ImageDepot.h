#pragma once

#include "skin/ImageDepot.h"

/** The depot of this device family: knows which block ids each named kind draws. */
class Vort3ImageDepot final : public ImageDepot
{
public:
    Vort3ImageDepot() = default;

    /** Appends to every set the block ids of its kind name (exact case). */
    void AssignBlockIds() override;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Vort3ImageDepot)
};
