/*
 * Gives SkinManager a final, non-copyable type of its own, adding no behaviour.
 */
#pragma once

#include "skin/SkinManager.h"

/** The editor's skin store. */
class Vort3SkinManager final : public SkinManager
{
public:
    Vort3SkinManager() = default;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Vort3SkinManager)
};
