/*
 * Supplies the texts and numeric ids behind the search form's menus, built afresh on each call
 * from constant tables. The name lists pass through SharewellNumberedChoices, which turns
 * positions into menu ids. The product menu instead starts from model bytes the caller gives and
 * looks each one up by name. Nothing here keeps state, so the order of calls does not matter.
 */
#include "exchange/flows/SharewellChoices.h"

#include "exchange/flows/SharewellWire.h"

#include <iterator>

namespace
{
const char* const kFieldNames[] = { "All Fields", "Preset/Cab Name", "Description", "Author", "Band/Song/Player", "Genre" };
const char* const kSetupNames[] = { "All Setups",       "Direct/FRFR",    "4-Cable Method",   "Power Amp + Cab",
                                    "FX Loop Parallel", "FX Loop Series", "Guitar Amp Input", "Other" };

// The numbers are looked up and not used as indexes, so gaps such as 9 or 19 and the out-of-order
// 10 do no harm. The order of rows does not set the menu's order either: that follows the bytes
// given to SharewellProductChoices.
const std::pair<int, const char*> kModelNames[] = {
    { 0, "Vortane Standard" }, { 1, "Vortane Ultra" },   { 2, "Plektron Original/MK II" },
    { 3, "Vortane II Original/MK II" }, { 4, "Plektron MK3" }, { 5, "Vessa8" }, { 10, "Vessa8 MK II" },
    { 6, "Vortane II XL" },    { 7, "Vortane II XL+" },  { 8, "Ulme8" },  { 16, "Vortane III" },
    { 17, "Kova3" },           { 18, "Kova9" },          { 20, "Plek4" }, { 21, "Tarn4" },
};

} // namespace

juce::StringArray SharewellFieldNames()
{
    return juce::StringArray (kFieldNames, (int) std::size (kFieldNames));
}

juce::StringArray SharewellSetupNames()
{
    return juce::StringArray (kSetupNames, (int) std::size (kSetupNames));
}

juce::String SharewellModelName (int modelByte)
{
    for (const auto& [model, name] : kModelNames)
        if (model == modelByte)
            return name;
    // An empty name is the signal for an unknown model, and SharewellProductChoices relies on it
    // to leave the entry out.
    return {};
}

juce::String SharewellSetupHelpText()
{
    // Each string is one paragraph; the join puts a blank line between them, so the strings carry
    // no line breaks of their own.
    return juce::StringArray {
        "The \"Setup\" filter helps you to focus on those presets best-suited for how you use your Vortane.",
        "Direct/FRFR presets (like all of the Factory presets) are designed for \"full-range flat-response\" systems such as studio monitors, PAs, headphones, etc.",
        "Power Amp + Cab presets use real power amps and guitar speakers.",
        "4-Cable Method (aka, 4CM) presets require a special setup with connectors both in front of and in the effects loop of a real amp.",
        "FX Loop presets in the loop of a real amp. A loop may be SERIES or PARALLEL and the preset needs to be built accordingly.",
        "Guitar Amp Input presets should be used in front of a (real) head or combo. Guitar->Vortane->Amp Input.",
        "Other setups also exist (e.g. combinations of the above).",
        "The Vortane III manual (chapter three) includes more information about setups.",
        "\"Cab\" search results ignore the settings of this filter.",
    }
        .joinIntoString ("\n\n");
}

std::vector<SHAREWELL_CHOICE> SharewellNumberedChoices (const juce::StringArray& names)
{
    std::vector<SHAREWELL_CHOICE> choices;
    // The id is the position plus one, so the first name gets 1 and the second 2. Moving or
    // inserting a name in the tables above therefore changes the ids of those after it.
    for (int i = 0; i < names.size(); ++i)
        choices.push_back ({ i + 1, names[i] });
    return choices;
}

std::vector<SHAREWELL_CHOICE> SharewellProductChoices (const juce::Array<int>& modelBytes)
{
    std::vector<SHAREWELL_CHOICE> choices;
    // Entries keep the order of the given bytes, and a repeated byte gives a repeated entry. For
    // example { 0, 9, 16 } gives id 256 "Vortane Standard" and id 16 "Vortane III", while 9 has no
    // name and is dropped. SharewellProductOfChoice turns 256 back into 0.
    for (const int model : modelBytes)
        if (const auto name = SharewellModelName (model); name.isNotEmpty())
            choices.push_back ({ model == 0 ? 256 : model, name });
    return choices;
}

std::vector<SHAREWELL_CHOICE> SharewellPageSizeChoices()
{
    std::vector<SHAREWELL_CHOICE> choices;
    for (const int n : { 15, 30, 50, 100, 200 })
        choices.push_back ({ n, juce::String (n) });
    choices.push_back ({ kSharewellAllItems, "All" });
    return choices;
}
