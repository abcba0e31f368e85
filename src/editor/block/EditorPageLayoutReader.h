#pragma once

#include "model/layout/Vort3PageLayout.h"

#include <juce_core/juce_core.h>

class EffectLayoutManager;
class EffectPage;
class PageLayout;
class SkinManager;

/** A PageLayout element of the skin as a page layout: its kind from the layout-name
    table (0 for a name not in it), background image, the two grids and the three button
    points ("x,y", also "x ; y" and with leading space; a single number gives (x, 0)).
    Null without an element or a skin store. Message thread. */
std::unique_ptr<Vort3PageLayout> ReadEditorPageLayout (const juce::XmlElement* element, const SkinManager* skin);

/** Adds to the manager every PageLayout of the skin's "PageLayouts" section it lacks
    (a kind it has already is kept). Message thread. */
void AddSkinPageLayouts (const SkinManager* skin, EffectLayoutManager& layouts);

/** The page of a variant's tab 0 that the firmware admits first, and its page layout
    (the skin's join the manager when it lacks it); false, with both null, when the
    effect type, the variant, such a page or its layout is missing. Message thread. */
bool FindVariantPage (const SkinManager* skin, EffectLayoutManager& layouts, int effectType, const juce::String& variant,
                      uint32_t major, uint32_t minor, const EffectPage*& page, const PageLayout*& pageLayout);
