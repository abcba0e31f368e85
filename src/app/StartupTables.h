#pragma once

#include "device/link/IdName.h"

#include <juce_core/juce_core.h>

#include <vector>

/** The constant tables that start-up hands to the layout manager: effect-type names,
    effect-id names, layout-kind names and the layout files to read. Any thread. */

/** Effect-type names, ids 1 to 60; ends with -1. */
extern const ID_NAME kStartupEffectTypeNames[];
/** Layout-kind names, ids 1 to 14; ends with -1. */
extern const ID_NAME kStartupLayoutNames[];

struct NamedId
{
    int id;
    juce::String name;
};

/** The 211 effect-id names from "ID_NULL" (0) to "ID_SHUNT" (1024), in id order. */
const std::vector<NamedId>& GetStartupEffectIdNames();

struct LAYOUT_FILE_ROW
{
    const char* fileName;
    int isAmpLayout; // carried along; start-up does not use it
};

/** The built-in layout files in the order they are read. */
constexpr LAYOUT_FILE_ROW kStartupLayoutFiles[] = {
    { "__block_layout.xml", 0 },
    { "__amp_layout.xml", 1 },
    { "__amp_layout_v24p00.xml", 1 },
    { "__amp_layout_v24p05.xml", 1 },
    { "__amp_layout_v28p09.xml", 1 },
};
