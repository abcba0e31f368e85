#pragma once

#include <map>

/** Effect 1's songs and set lists on the emulated device: every parameter of their
    blocks (names two characters a parameter, section presets and scenes, set-list
    slots), the current set list and the default scene, as whole numbers by parameter
    id. Parameters never written hold 0. Part of the emulator's state. */
struct VORT3_EMULATOR_SONGS
{
    std::map<int, int> values;
};
