#pragma once

#include "device/family/DeviceRecords.h"
#include "footctl/PedlSwitchState.h"
#include "footctl/PedlWidgetMaking.h"

#include <array>
#include <cstdint>

class EditorPicker;
class Era3GlobalConfiguration;
class PedlEditorDevice;
class PedlSwitchEditorOwner;
class Vort3ComponentComm;

namespace juce
{
class Component;
}

/** One tap or hold function column as both switch editors edit it: where its parameters
    live, its clipboard, the lists of its drop-downs and the sends of its buttons. The
    layout switch editor gives block 199 addresses, the per-preset editor block 200 ones;
    the rules are the same. Message thread. */

/** The parameters of one switch's tap or hold function; -1 where the map has none. */
struct PEDL_FUNCTION_ADDRESS
{
    uint16_t block = 0;
    int category = -1, function = -1, display = -1, label = -1;
    std::array<int, 6> values { -1, -1, -1, -1, -1, -1 };

    static PEDL_FUNCTION_ADDRESS OfLayoutSwitch (bool tap, int layout, int switchIndex);
    static PEDL_FUNCTION_ADDRESS OfPresetSwitch (bool tap, int presetSwitch);
};

/** One tap or hold function copied in an editor. */
struct PEDL_FUNCTION_CLIPBOARD
{
    bool valid = false;
    int category = 0, function = 0, display = 0;
    juce::String custom;
    std::array<int, 6> values {};
};

/** What the lists are built from. */
struct PEDL_LIST_SOURCES
{
    PedlEditorDevice* device = nullptr;
    EditorPicker* picker = nullptr;   // the preset lists open in it
    int firstPresetNumber = 0;
    int bankSize = 0;
    DEVICE_INFO info;

    /** What an editor has: its device, the owner's picker, the settings' first preset
        number (config may be null), the bank size it read and the device's identity. */
    static PEDL_LIST_SOURCES Of (PedlEditorDevice* device, PedlSwitchEditorOwner* owner,
                                 const Era3GlobalConfiguration* config, int bankSize, const DEVICE_INFO& info);
};

namespace PedlFunctionColumn
{
constexpr int kLabelLength = PedlWidgetMaking::kCustomLabelLength;

/** Binds the column's drop-downs to the address. */
void Bind (PedlWidgetMaking::SIDE& w, const PEDL_FUNCTION_ADDRESS& address);

/** Names names[0 .. count-1] with ids from first, captioned by position; without names
    (or count 0) the drop-down takes typed numbers and shows select. */
void FillValueList (Vort3DropDownCtrl* dropDown, const juce::StringArray* names, int count, int first, int select);
void FillPresetList (Vort3DropDownCtrl* dropDown, const PEDL_LIST_SOURCES& sources, int select);
/** The device's value list of the parameter, nothing selected. */
void FillCategoryList (Vort3DropDownCtrl* dropDown, PedlEditorDevice* device, int blockId, int paramId);
/** Function, display and value lists of the column's category; false (lists kept) when
    the device has no table for it. */
bool RebuildValueLists (const PEDL_LIST_SOURCES& sources, PedlWidgetMaking::SIDE& w, const PEDL_SIDE_REQUESTS& side);
/** Shows exactly the value drop-downs the function has labels for, under those labels. */
void ShowValueDropDowns (PedlEditorDevice* device, PedlWidgetMaking::SIDE& w, const PEDL_SIDE_REQUESTS& side);
/** Selects the display value; the custom label is usable only with "Custom" shown. */
void UpdateCustomLabelField (PedlWidgetMaking::SIDE& w, const PEDL_SIDE_REQUESTS& side);
/** Category 4: the channel values list the channels of the block value 1 names. */
void UpdateChannelLists (const PEDL_LIST_SOURCES& sources, PedlWidgetMaking::SIDE& w, const PEDL_SIDE_REQUESTS& side,
                         int valueIndex);
/** Value valueIndex's reply (the signed word): taken, the channel lists of category 4
    updated from it, and shown in its drop-down, typed or by id. */
void TakeValue (const PEDL_LIST_SOURCES& sources, PedlWidgetMaking::SIDE& w, PEDL_SIDE_REQUESTS& side, int valueIndex,
                int word);

/** False (the clipboard kept, the user told) while a value the column shows is not
    answered yet. */
bool Copy (const PedlWidgetMaking::SIDE& w, const PEDL_SIDE_REQUESTS& side, PEDL_FUNCTION_CLIPBOARD& out);
/** Asks "Reset tap function for switch n?" (or hold); on OK, action 15 to category,
    function, display and the six values; the label is kept. The editor is both the
    component and the comm. */
void AskReset (juce::Component& editor, Vort3ComponentComm& comm, bool tap, int switchNumber,
               const PEDL_FUNCTION_ADDRESS& address);
/** Action 15 to category, function, display and the six values. */
void Reset (Vort3ComponentComm& comm, const PEDL_FUNCTION_ADDRESS& address);
/** Writes the clipboard (the user told when it is empty); answers the parameter and value
    of the last set (false when nothing was written). */
bool Paste (Vort3ComponentComm& comm, const PEDL_FUNCTION_ADDRESS& address, const PEDL_FUNCTION_CLIPBOARD& clip,
            int& lastParam, int& lastValue);
/** The trimmed text as length character parameters, zeros past its end. */
void SendText (Vort3ComponentComm& comm, int blockId, int firstParam, int length, const juce::String& text);
void Set (Vort3ComponentComm& comm, int blockId, int paramId, int action, int value, bool coalesce);
/** A drop-down's change code 4-9 as its send: value, steps, reset. Label drop-downs
    send their text. */
void SendDropDown (Vort3ComponentComm& comm, Vort3DropDownCtrl& dropDown, int changeCode, bool label);
} // namespace PedlFunctionColumn
