#pragma once

#include "skin/SkinManager.h"

/** The updater's own skin archive, built into the executable, and the readers every
    updater component shares: sections and their widgets by name, and the three faces of
    "FontsSkin". Message thread. */

/** The bytes of "firmletResources.zip". */
juce::MemoryBlock GetFirmletSkinArchive();

/** Loads the built-in updater skin into the store; false (store unloaded) when it fails. */
bool LoadFirmletSkin (SkinManager& store);

/** The root's child of that name, or null without store, root or section. */
juce::XmlElement* FindFirmletSection (const SkinManager* skin, const juce::String& section);

/** The first "Widget" child of the section whose "name" is `name`, or null. */
juce::XmlElement* FindFirmletWidget (const SkinManager* skin, const juce::String& section, const juce::String& name);

/** The typeface "FontsSkin" names under the key ("regular", "medium", "bold"); null when
    the store, section or entry is missing. */
juce::Typeface::Ptr GetFirmletTypeface (const SkinManager* skin, const char* key);

/** A font of the typeface at that height, or the framework's default font at it. */
juce::Font MakeFirmletFont (const juce::Typeface::Ptr& typeface, float height);

/** Points to the updater's pixel heights: points x 1.172 to the nearest tenth. */
float ScaleFontSize (float points);
