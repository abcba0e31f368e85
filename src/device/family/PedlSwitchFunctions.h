#pragma once

#include "device/family/DeviceRecords.h"

#include <juce_core/juce_core.h>

#include <vector>

/** The foot-controller switch functions of each firmware generation: which functions
    a category holds, how each can be shown and which values it takes. Read-only
    tables built once; any thread. The device manager picks the generation from the
    connected firmware once it has checked that its records are valid. */

/** One value of a switch function; no option texts means it is shown as a number. */
struct PEDL_VALUE_DESC
{
    int32_t lowest = 0;
    int32_t highest = 0;
    juce::StringArray options;   // one text per value from lowest to highest, or empty
    int32_t defaultValue = 0;
    int32_t flag = 0;
};

struct PEDL_FUNCTION
{
    int32_t displayCount = 0;
    juce::StringArray displayNames;
    std::vector<PEDL_VALUE_DESC> values;
    int32_t valueCount = 0;
};

struct PEDL_CATEGORY
{
    int32_t category = 0;
    std::vector<PEDL_FUNCTION> functions;
    juce::StringArray functionNames;
    int32_t functionCount = 0;
};

/** A below 12.04, B to 19.01, C to 19.08, D to 32.06, E from 32.07. */
enum class PedlGeneration
{
    A, B, C, D, E
};

constexpr int kPedlCategoryCount = 14;
constexpr int kPedlMaxFunctions = 6;
constexpr int kPedlMaxValues = 6;

/** Generation of a firmware; the beta bit of the major number is ignored. */
PedlGeneration GetPedlGeneration (uint32_t major, uint32_t minor);
inline PedlGeneration GetPedlGeneration (const DEVICE_INFO& info) { return GetPedlGeneration (info.major, info.minor); }

/** Category 0-13 of the generation, or null (also for categories the generation lacks). */
const PEDL_CATEGORY* GetPedlCategory (PedlGeneration generation, int category);

/** Empties the text; true exactly for category 0-13, function 0-5 and value 0-5, with
    the value's name when the generation has one (a true answer may leave it empty). */
bool GetPedlValueName (PedlGeneration generation, int category, int function, int value, juce::String& text);
