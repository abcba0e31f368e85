#pragma once

#include "device/family/DeviceRecords.h"
#include "model/catalogue/EffectValueSet.h"

#include <juce_gui_basics/juce_gui_basics.h>

/** The parameter context menu of the block editor's controls (Shift + right click):
    Set In Multiple Presets per channel or for all, and Edit Modifier; with what the
    choice asks for and what the batch writer is given. Pure logic; message thread
    (it builds a juce::PopupMenu). */
namespace ParamMenu
{
constexpr int kEditModifier = 100;
constexpr int kAllChannels = 101;

/** How a control hands its stored value to Set In Multiple Presets. */
enum BATCH_KIND
{
    BATCH_NORMALISED, // knobs and faders: the stored normalised value, action 82
    BATCH_TOGGLE,     // toggles: 1 or 0 from their state, action 82
    BATCH_INDEX,      // drop-downs and cab number readouts: the stored integer, action 9
    BATCH_OTHER       // anything else: the stored integer, action 9
};

juce::PopupMenu Build (int channelCount, bool modifiable);

struct CHOICE
{
    enum WHAT
    {
        NOTHING,
        EDIT_MODIFIER,
        SET_IN_PRESETS
    } what = NOTHING;
    int channel = -1; // of SET_IN_PRESETS: 0-based, -1 every channel
};
CHOICE Interpret (int itemId, int channelCount);

/** "Edit Modifier", then ": " and the block name, then " - " and the parameter name,
    each only when not empty. */
juce::String ModifierTitle (const juce::String& blockName, const juce::String& paramName);

/** The request for the batch writer; false when the catalogue holds no value for the
    parameter (a toggle needs none), so nothing is written (issue 38: it used to write 0 into every preset). */
bool BatchRequest (BATCH_KIND kind, uint16_t blockId, uint16_t paramId, const PARAM_VALUE* stored, bool toggleOn,
                   PARAM_SET& out);

constexpr const char* kEditedWarning = "Warning: If you use Set in Multiple Presets your unsaved changes will be discarded.\n"
                                       "Do you wish to continue?\n\n"
                                       "The current preset has unsaved changes.If you continue these will be lost.";
constexpr const char* kNoValueMessage = "The value of this parameter has not been read from the device yet, so it "
                                        "cannot be set in other presets. Please try again in a moment.";
} // namespace ParamMenu
