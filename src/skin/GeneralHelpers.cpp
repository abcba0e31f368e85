/*
 * Reads names from id tables and finds the running executable's folder.
 */
#include "skin/GeneralHelpers.h"

juce::String LookupIdName (const ID_NAME* table, int id)
{
    if (table == nullptr)
        return {};
    // Id -1 ends the scan before any comparison, so it can't be looked up.
    for (auto* row = table; row->id != -1; ++row)
        if (row->id == id)
            return row->name != nullptr ? juce::String (row->name) : juce::String();
    return {};
}

juce::String GetExecutableFolder()
{
    auto folder = juce::File::getSpecialLocation (juce::File::currentExecutableFile).getParentDirectory().getFullPathName();
    return folder.isEmpty() ? juce::String (".") : folder;
}
