#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

class SkinManager;

namespace t3b
{
/** The application's logo from the skin's "labelLogo" widget and the size the skin gives it;
    both left alone when the skin has none. Message thread. */
void LoadAppLogo (SkinManager* skin, std::unique_ptr<juce::Drawable>& logo, juce::Point<int>& size);
} // namespace t3b
