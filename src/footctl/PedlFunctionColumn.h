#pragma once

#include "device/family/DeviceRecords.h"
#include "footctl/PedlSwitchState.h"
#include "footctl/PedlWidgetMaking.h"

#include <array>
#include <cstdint>

class EditorPicker;
class PedlEditorDevice;
class Vort3ComponentComm;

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
/** A value reply shown in its drop-down: typed or by id. */
void ShowValue (Vort3DropDownCtrl* dropDown, int value);

/** False (and the clipboard kept) while a value the column shows is not answered yet. */
bool Copy (const PedlWidgetMaking::SIDE& w, const PEDL_SIDE_REQUESTS& side, PEDL_FUNCTION_CLIPBOARD& out);
/** Action 15 to category, function, display and the six values; the label is kept. */
void Reset (Vort3ComponentComm& comm, const PEDL_FUNCTION_ADDRESS& address);
/** Writes the clipboard; answers the parameter and value of the last set (false when none). */
bool Paste (Vort3ComponentComm& comm, const PEDL_FUNCTION_ADDRESS& address, const PEDL_FUNCTION_CLIPBOARD& clip,
            int& lastParam, int& lastValue);
/** The trimmed text as length character parameters, zeros past its end. */
void SendText (Vort3ComponentComm& comm, int blockId, int firstParam, int length, const juce::String& text);
void Set (Vort3ComponentComm& comm, int blockId, int paramId, int action, int value, bool coalesce);
/** A drop-down's change code 4-9 as its send: value, steps, reset. Label drop-downs
    send their text. */
void SendDropDown (Vort3ComponentComm& comm, Vort3DropDownCtrl& dropDown, int changeCode, bool label);
} // namespace PedlFunctionColumn
