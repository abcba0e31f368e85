#pragma once

#include "model/layout/PageLayout.h"

#include <memory>

/** The page layout of this device family: adds where the bypass, ignore-scene and
    kill-dry buttons sit. */
class Vort3PageLayout : public PageLayout
{
public:
    Vort3PageLayout() = default;

    /** The layout of kind 1..14 as the shipped skin defines it (no background image);
        null for any other kind. */
    static std::unique_ptr<Vort3PageLayout> CreateSkinLayout (int kind);

    juce::Point<int> bypassButton, ignoreSceneButton, killDryButton;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Vort3PageLayout)
};
