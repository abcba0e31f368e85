#pragma once

#include <juce_core/juce_core.h>

/** Where a Timbrex block's result would be exported: the user cab slot its bank and
    slot parameters name, as texts for the question, the cab there, and whether the
    user typed a name (then the device's cab name no longer overwrites it). Filled from
    the block's values; cleared with the editor's request bookkeeping. */
struct TIMBREX_EXPORT_STATE
{
    int bank = 0, slot = 0; // slot 0-based
    juce::String bankText, slotText, cabName;
    bool nameEdited = false;
};

/** The question asked before an export overwrites the slot's cab. */
inline juce::String TimbrexExportQuestion (const TIMBREX_EXPORT_STATE& state, const juce::String& cabName)
{
    return "Do you want to overwrite the following cab?\n" + state.bankText + ": " + state.slotText + " : " + cabName;
}
