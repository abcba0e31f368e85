#pragma once

#include "device/family/PedlSwitchFunctions.h"

#include <juce_core/juce_core.h>

/** The item lists of the switch editor's function drop-downs, worked out apart from the
    drop-downs: which names a value offers, with which ids and captions, and how many
    channels a block's channel values list. Pure functions; any thread. */

/** Items of one drop-down; captions are the positions 1, 2, ... zero-padded to the
    digits of the item count, each followed by two spaces. */
struct PEDL_LIST_ITEMS
{
    juce::StringArray captions, texts;
    juce::Array<int> ids;
};

/** Names names[0 .. count-1] with ids first, first + 1, ...; empty names are skipped and
    the reading stops at the end of the names, however large count is. False (numeric
    entry) without names or with count 0. */
bool MakePedlListItems (const juce::StringArray* names, int count, int first, PEDL_LIST_ITEMS& out);

/** What value i of a function offers. */
struct PEDL_VALUE_SOURCE
{
    bool presets = false;   // the device's preset list
    int count = 0;          // otherwise the descriptor's names: count from lowest
    int first = 0;
};

/** Category 2's preset values list the presets; its bank values end at the bank size. */
PEDL_VALUE_SOURCE PlanPedlValueList (int category, int function, int valueIndex, const PEDL_VALUE_DESC& desc,
                                     int bankSize);

/** Items a channel value of a category-4 function lists for a block of channelCount
    channels; -1 when value i of that function is no channel list. */
int PedlChannelListCount (int function, int valueIndex, int channelCount);

/** The mini display's tap and hold texts of a raw 199/5603 + s text: characters 1-11
    and 12-22, trailing white space removed. */
void SplitPedlLcdText (const juce::String& raw, juce::String& tap, juce::String& hold);

/** Default ring colour of a switch function whose own colour is 0 (Default): the
    looper's fixed colours, Off for categories 0, 9 and 14 up, else the device's default
    colour of the category (defaultColour). */
int PedlDefaultRingColour (int category, int function, int defaultColour);
