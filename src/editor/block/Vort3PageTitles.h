#pragma once

#include "model/layout/EffectPage.h"

/** The title of a page tab on the live device family: an Amplifier's first page is
    "Tone" from firmware 19.02; every other page keeps its name from the layout. */
juce::String Vort3PageTitle (int effectType, const EffectPage& page, uint32_t major, uint32_t minor);
