#pragma once

#include <juce_core/juce_core.h>

#include <vector>

/*  The choices of the exchange's search form as the service numbers them: the fields and
    setups a search can be held to (menu ids from 1), the device models it knows by name,
    the page sizes, and the help text of the setups. Plain values; any thread. */

/** One entry of a chooser menu: its id (never 0) and its text. */
struct SHAREWELL_CHOICE
{
    int id = 0;
    juce::String name;
};

juce::StringArray SharewellFieldNames();
juce::StringArray SharewellSetupNames();
/** The model's name as the product menu shows it; empty for a model byte the service does not know. */
juce::String SharewellModelName (int modelByte);
/** The names as menu entries with ids from 1. */
std::vector<SHAREWELL_CHOICE> SharewellNumberedChoices (const juce::StringArray& names);
/** The product menu of the given model bytes: the ones with a name, model 0 (which cannot
    be a menu id) under 256. */
std::vector<SHAREWELL_CHOICE> SharewellProductChoices (const juce::Array<int>& modelBytes);
/** The model byte a product menu id stands for. */
inline int SharewellProductOfChoice (int id) { return id == 256 ? 0 : id; }
/** The page sizes: 15 to 200, then "All" (kSharewellAllItems). */
std::vector<SHAREWELL_CHOICE> SharewellPageSizeChoices();
/** Nine paragraphs on choosing the "Setup" filter. */
juce::String SharewellSetupHelpText();
