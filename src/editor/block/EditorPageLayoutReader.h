#pragma once

#include "model/layout/Vort3PageLayout.h"

#include <juce_core/juce_core.h>

class SkinManager;

/** A PageLayout element of the skin as a page layout: its kind from the layout-name
    table (0 for a name not in it), background image, the two grids and the three button
    points ("x,y", also "x ; y" and with leading space; a single number gives (x, 0)).
    Null without an element or a skin store. Message thread. */
std::unique_ptr<Vort3PageLayout> ReadEditorPageLayout (const juce::XmlElement* element, const SkinManager* skin);
