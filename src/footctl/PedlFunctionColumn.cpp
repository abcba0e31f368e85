/*
 * Fills the drop-downs of one tap or hold column and turns the user's changes into parameter
 * writes. An address is worked out for a switch, Bind gives its ids to the controls,
 * RebuildValueLists and ShowValueDropDowns shape them for the category and function, and TakeValue
 * enters replies as they arrive. In the other direction SendDropDown, Reset, Paste and SendText
 * all end in Set, which hands the write to the comm. The widgets, requests and clipboard belong to
 * the caller; nothing is remembered here between calls.
 */
#include "footctl/PedlFunctionColumn.h"

#include "core/Dialogs.h"
#include "core/GeneralHelpers.h"
#include "device/family/PedlParamIds.h"
#include "device/family/TextParamEncoding.h"
#include "device/manager/Vort3ComponentComm.h"
#include "footctl/PedlEditorDevice.h"
#include "footctl/PedlFunctionLists.h"
#include "model/settings/Era3GlobalConfiguration.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace
{
// The action a parameter write carries. Steps and resets are sent with value 0; a set carries the
// new value.
constexpr int kActionSet = 9, kActionStepUp = 10, kActionStepDown = 11, kActionLargeUp = 12, kActionLargeDown = 13,
              kActionReset = 15;
// Change codes a drop-down reports. The codes between these two, 5 to 8, are the steps that
// SendDropDown maps to actions.
constexpr int kCodeValue = 4, kCodeReset = 9;
constexpr int kEffectCategory = 4;

const char* const kTitle = "Rigwright III";

void Warn (const juce::String& text)
{
    Dialogs::Get().ShowMessage (Dialogs::Icon::Warning, kTitle, text);
}

// Runs one address lookup and folds its success flag into the result: the parameter id, or -1 when
// there is none. The result is an int so that -1 stays apart from every 16-bit id. The block is
// written only on success, so a failed lookup does not wipe the one found before it.
template <typename Find>
int ParamOf (uint16_t& block, Find&& find)
{
    uint16_t b = 0, p = 0;
    if (! find (b, p))
        return -1;
    block = b;
    return p;
}
} // namespace

// All lookups write the same block field, so an address relies on the parameters of one switch
// sharing a block. If none is found, the block stays 0 and the ids stay -1, which Bind, Reset and
// Paste skip.
PEDL_FUNCTION_ADDRESS PEDL_FUNCTION_ADDRESS::OfLayoutSwitch (bool tap, int L, int s)
{
    PEDL_FUNCTION_ADDRESS a;
    a.category = ParamOf (a.block, [&] (uint16_t& b, uint16_t& p) { return PedlSwitchCategoryParam (tap, L, s, b, p); });
    a.function = ParamOf (a.block, [&] (uint16_t& b, uint16_t& p) { return PedlSwitchFunctionParam (tap, L, s, b, p); });
    a.display = ParamOf (a.block, [&] (uint16_t& b, uint16_t& p) { return PedlSwitchDisplayParam (tap, L, s, b, p); });
    a.label = ParamOf (a.block, [&] (uint16_t& b, uint16_t& p) { return PedlSwitchLabelParam (tap, L, s, b, p); });
    for (int v = 0; v < 6; ++v)
        a.values[(size_t) v]
            = ParamOf (a.block, [&] (uint16_t& b, uint16_t& p) { return PedlSwitchValueParam (tap, L, s, v, b, p); });
    return a;
}

// Built like OfLayoutSwitch, but from a single switch number. The result has the same shape, so
// the functions below need not know which kind of switch they edit.
PEDL_FUNCTION_ADDRESS PEDL_FUNCTION_ADDRESS::OfPresetSwitch (bool tap, int n)
{
    PEDL_FUNCTION_ADDRESS a;
    a.category = ParamOf (a.block, [&] (uint16_t& b, uint16_t& p) { return PresetPedlCategoryParam (tap, n, b, p); });
    a.function = ParamOf (a.block, [&] (uint16_t& b, uint16_t& p) { return PresetPedlFunctionParam (tap, n, b, p); });
    a.display = ParamOf (a.block, [&] (uint16_t& b, uint16_t& p) { return PresetPedlDisplayParam (tap, n, b, p); });
    a.label = ParamOf (a.block, [&] (uint16_t& b, uint16_t& p) { return PresetPedlLabelParam (tap, n, b, p); });
    for (int v = 0; v < 6; ++v)
        a.values[(size_t) v]
            = ParamOf (a.block, [&] (uint16_t& b, uint16_t& p) { return PresetPedlValueParam (tap, n, v, b, p); });
    return a;
}

PEDL_LIST_SOURCES PEDL_LIST_SOURCES::Of (PedlEditorDevice* device, PedlSwitchEditorOwner* owner,
                                         const Era3GlobalConfiguration* config, int bankSize, const DEVICE_INFO& info)
{
    PEDL_LIST_SOURCES sources;
    sources.device = device;
    // An editor without an owner gets no picker, and one without settings numbers its presets from
    // 0.
    sources.picker = owner != nullptr ? owner->GetPicker() : nullptr;
    sources.firstPresetNumber = config != nullptr ? (int) config->m_presetNumberOffset : 0;
    sources.bankSize = bankSize;
    sources.info = info;
    return sources;
}

namespace PedlFunctionColumn
{
// The -1 check must come before the cast, which would turn -1 into id 65535. A control that is
// skipped keeps the ids it had.
void Bind (PedlWidgetMaking::SIDE& w, const PEDL_FUNCTION_ADDRESS& a)
{
    const auto bind = [&a] (VEXLEffectParam* control, int param) {
        if (control != nullptr && param >= 0)
        {
            control->SetEffectId (a.block);
            control->SetParamId ((uint16_t) param);
        }
    };
    bind (w.category.get(), a.category);
    bind (w.function.get(), a.function);
    bind (w.display.get(), a.display);
    bind (w.custom.get(), a.label);
    for (size_t v = 0; v < w.values.size(); ++v)
        bind (w.values[v].get(), a.values[v]);
}

void FillValueList (Vort3DropDownCtrl* dropDown, const juce::StringArray* names, int count, int first, int select)
{
    if (dropDown == nullptr)
        return;
    // Closed first, so that the picker is not left open over entries that are about to be cleared.
    dropDown->ClosePicker();
    dropDown->ClearItems();
    PEDL_LIST_ITEMS items;
    // Names make a list, anything else makes a typed field. With names "Off" and "On", first 0 and
    // select 1, the ids are 0 and 1 and "On" is selected; with null names and select 5 the field
    // shows "5".
    if (MakePedlListItems (names, count, first, items))
    {
        dropDown->SetNumericEntry (0);
        juce::Array<int> extras;
        // One zero for each item, sized from the ids and not from count, because empty names are
        // dropped and the list can be shorter.
        extras.insertMultiple (0, 0, items.ids.size());
        dropDown->SetItems (nullptr, items.captions, items.texts, items.ids, extras, -1);
        dropDown->setTooltip ("Click to show menu.");
        dropDown->SelectItemById (select, false);
    }
    else
    {
        dropDown->SetNumericEntry (1);
        dropDown->setTooltip ("Double-click to enter value.");
        dropDown->SetValueText (juce::String (select));
    }
}

// Empty names stay in this list, unlike in FillValueList, so an id is always the preset's position
// from 0. The first preset number goes into the captions only: select is a position, not the
// number the user sees. Without a device the list ends up empty.
void FillPresetList (Vort3DropDownCtrl* dropDown, const PEDL_LIST_SOURCES& sources, int select)
{
    if (dropDown == nullptr)
        return;
    dropDown->ClosePicker();
    dropDown->ClearItems();
    juce::StringArray names;
    if (sources.device != nullptr)
        sources.device->GetPresetNames (names);
    juce::StringArray captions;
    juce::Array<int> ids, extras;
    AppendNumberedStrings (sources.firstPresetNumber, names.size(), {}, "  ", true, captions);
    for (int i = 0; i < names.size(); ++i)
    {
        ids.add (i);
        extras.add (0);
    }
    dropDown->SetNumericEntry (0);
    dropDown->SetItems (sources.picker, captions, names, ids, extras, -1);
    dropDown->SelectItemById (select, false);
}

void FillCategoryList (Vort3DropDownCtrl* dropDown, PedlEditorDevice* device, int blockId, int paramId)
{
    if (dropDown == nullptr || device == nullptr)
        return;
    juce::StringArray captions, texts;
    juce::Array<int> ids, extras;
    // When the read fails the drop-down keeps its earlier items, as nothing is cleared beforehand.
    if (device->GetDropDownItems ((uint16_t) blockId, (uint16_t) paramId, captions, texts, ids, extras))
        dropDown->SetItems (nullptr, captions, texts, ids, extras, -1);
}

bool RebuildValueLists (const PEDL_LIST_SOURCES& sources, PedlWidgetMaking::SIDE& w, const PEDL_SIDE_REQUESTS& side)
{
    const int k = side.category.value;
    // The range is checked before the device is asked, so a category word outside the known count
    // counts as having no table, and no list is touched.
    const auto* table = k >= 0 && k < kPedlCategoryCount && sources.device != nullptr ? sources.device->GetPedlCategory (k)
                                                                                      : nullptr;
    if (table == nullptr)
        return false;
    FillValueList (w.function.get(), &table->functionNames, table->functionCount, 0, side.function.value);
    const int f = side.function.value;
    // The function list is already rebuilt here, and the result is true because the category has a
    // table; the display and value lists stay as they were. The last test is needed because
    // functionCount is stored apart from the array and does not prove that the entry exists.
    if (f < 0 || f >= table->functionCount || f >= (int) table->functions.size())
        return true;
    const auto& function = table->functions[(size_t) f];
    FillValueList (w.display.get(), &function.displayNames, function.displayCount, 0, side.display.value);
    // The smallest of the three limits keeps the index inside both the descriptions and the
    // widgets. Drop-downs past it keep their old lists; whether they show is decided by
    // ShowValueDropDowns.
    const int count = juce::jmin (function.valueCount, (int) function.values.size(), PedlWidgetMaking::kValueCount);
    for (int i = 0; i < count; ++i)
    {
        const auto& desc = function.values[(size_t) i];
        const int current = side.values[(size_t) i].value;
        // The plan gives either the preset list or a count. A count alone makes no list: a value
        // from 1 to 8 without option names has count 8, yet becomes a typed field, since
        // FillValueList gets null names.
        const auto source = PlanPedlValueList (k, f, i, desc, sources.bankSize);
        if (source.presets)
            FillPresetList (w.values[(size_t) i].get(), sources, current);
        else
            FillValueList (w.values[(size_t) i].get(), desc.options.isEmpty() ? nullptr : &desc.options, source.count,
                           source.first, current);
    }
    return true;
}

// The label starts empty for each value, so a missing device or an unnamed value hides the
// drop-down. Copy reads this visibility to decide which values must have been answered, so it has
// to be brought up to date when the category or function changes.
void ShowValueDropDowns (PedlEditorDevice* device, PedlWidgetMaking::SIDE& w, const PEDL_SIDE_REQUESTS& side)
{
    for (int i = 0; i < PedlWidgetMaking::kValueCount; ++i)
    {
        juce::String label;
        if (device != nullptr)
            device->GetPedlValueName (side.category.value, side.function.value, i, label);
        if (auto* dd = w.values[(size_t) i].get())
        {
            dd->setVisible (label.isNotEmpty());
            dd->SetName (label);
        }
    }
}

void UpdateCustomLabelField (PedlWidgetMaking::SIDE& w, const PEDL_SIDE_REQUESTS& side)
{
    if (w.display == nullptr)
        return;
    // Selected first, because the text of the selected item decides below whether the custom field
    // is enabled.
    w.display->SelectItemById (side.display.value, false);
    if (w.custom == nullptr)
        return;
    juce::String shown;
    w.display->GetSelectedItemText (shown);
    // Compares the exact text, case included, and not an id, so the entry may stand anywhere in a
    // function's display list. A differently spelled entry keeps the field disabled.
    const bool custom = shown == "Custom";
    w.custom->setEnabled (custom);
    w.custom->setTooltip (custom ? juce::String()
                                 : juce::String ("To use custom display text, set Mini-Display Label to \"Custom\"."));
}

void UpdateChannelLists (const PEDL_LIST_SOURCES& sources, PedlWidgetMaking::SIDE& w, const PEDL_SIDE_REQUESTS& side,
                         int valueIndex)
{
    const int f = side.function.value;
    // Value index 0 names the block, and only functions 1 to 3 have values that depend on its
    // channels. A change of any other value leaves the lists alone.
    if (side.category.value != kEffectCategory || valueIndex != 0 || f < 1 || f > 3 || sources.device == nullptr)
        return;
    const auto* table = sources.device->GetPedlCategory (kEffectCategory);
    if (table == nullptr || f >= (int) table->functions.size())
        return;
    const auto& function = table->functions[(size_t) f];
    // The stored word is a function id and has to be mapped to a block id for the connected
    // device. A result of 0 means no block, and the current lists stay.
    const int blockId = MapPedlFunctionId (sources.info, false, 0, side.values[0].value);
    if (blockId == 0)
        return;
    const int channels = sources.device->GetChannelCount (blockId);
    for (int j = 1; j < (int) function.values.size() && j < PedlWidgetMaking::kValueCount; ++j)
    {
        // A negative count marks a value that is not a channel. With function 3 and 4 channels,
        // index 3 lists 4 entries and index 4 lists 3. With an unknown effect type the channels
        // are 0, so function 1 gets count 0 and index 1 becomes a typed field.
        const int count = PedlChannelListCount (f, j, channels);
        if (count < 0)
            continue;
        const auto& desc = function.values[(size_t) j];
        FillValueList (w.values[(size_t) j].get(), desc.options.isEmpty() ? nullptr : &desc.options, count, desc.lowest,
                       side.values[(size_t) j].value);
    }
}

void TakeValue (const PEDL_LIST_SOURCES& sources, PedlWidgetMaking::SIDE& w, PEDL_SIDE_REQUESTS& side, int valueIndex,
                int word)
{
    // Taken first, because UpdateChannelLists reads the block from side.values[0] and would
    // otherwise build the lists for the previous one. The caller keeps valueIndex within the value
    // arrays, as it indexes both.
    side.values[(size_t) valueIndex].Take (word);
    UpdateChannelLists (sources, w, side, valueIndex);
    auto* dd = w.values[(size_t) valueIndex].get();
    if (dd == nullptr)
        return;
    // The last fill chose the mode, so it is asked for here: a typed field shows the number
    // itself, a list selects the entry with that id.
    if (dd->IsNumericEntry())
        dd->SetValueText (juce::String (word));
    else
        dd->SelectItemById (word, false);
}

bool Copy (const PedlWidgetMaking::SIDE& w, const PEDL_SIDE_REQUESTS& side, PEDL_FUNCTION_CLIPBOARD& out)
{
    // Values not answered since the switch was selected are zeros, not the device's.
    bool answered = side.category.replyCount > 0 && side.function.replyCount > 0 && side.display.replyCount > 0
                    && side.custom.replyCount > 0;
    // Hidden values are not waited for: the function has no label for them, and a missing reply
    // there must not block the copy.
    for (size_t v = 0; v < side.values.size(); ++v)
        if (w.values[v] != nullptr && w.values[v]->isVisible())
            answered = answered && side.values[v].replyCount > 0;
    if (! answered)
    {
        Warn ("The function has not been read from the device yet. Please try again.");
        return false;
    }
    PEDL_FUNCTION_CLIPBOARD c;
    c.valid = true;
    c.category = side.category.value;
    c.function = side.function.value;
    c.display = side.display.value;
    c.custom = side.custom.text;
    // All values are taken, hidden ones too. Paste writes them wherever the target address has a
    // parameter.
    for (size_t v = 0; v < c.values.size(); ++v)
        c.values[v] = side.values[v].value;
    out = c;
    return true;
}

void Set (Vort3ComponentComm& comm, int blockId, int paramId, int action, int value, bool coalesce)
{
    // The value travels as a float, which holds every 16-bit word exactly. Drop-down values and
    // steps ask for coalescing; text, reset and paste writes go without it.
    comm.SetParamValue (MakeParamSet (blockId, paramId, action, (float) value), coalesce, nullptr);
}

// Every one of the length parameters is written, so the tail of a longer earlier text is
// overwritten. "AB " with length 4 is sent as 65, 66, 0, 0; characters past length are dropped.
void SendText (Vort3ComponentComm& comm, int blockId, int firstParam, int length, const juce::String& text)
{
    const auto trimmed = text.trimEnd();
    // One Latin-1 code a parameter, as the unit keeps its names.
    for (int i = 0; i < length; ++i)
        Set (comm, blockId, firstParam + i, kActionSet, i < trimmed.length() ? (int) LatinByteOfNameCharacter (trimmed[i]) : 0,
             false);
}

void AskReset (juce::Component& editor, Vort3ComponentComm& comm, bool tap, int switchNumber,
               const PEDL_FUNCTION_ADDRESS& a)
{
    const auto text = juce::String::formatted (tap ? "Reset tap function for switch %d?" : "Reset hold function for switch %d?",
                                               switchNumber);
    // The comm is the editor itself: it lives exactly as long as the component.
    Dialogs::Get().AskYesNo (Dialogs::Icon::Warning, kTitle, text, "OK", "Cancel",
                             [safe = juce::Component::SafePointer<juce::Component> (&editor), &comm, a] (bool ok) {
                                 // The answer can come after the editor is gone, so comm may be
                                 // used only once the safe pointer is found to be set. The address
                                 // was captured by copy: the reset reaches the switch that was
                                 // asked about, even if another is selected by then.
                                 if (ok && safe != nullptr)
                                     Reset (comm, a);
                             });
}

void Reset (Vort3ComponentComm& comm, const PEDL_FUNCTION_ADDRESS& a)
{
    // Missing parameters have to be skipped, or -1 would be sent as an id.
    for (const int param : { a.category, a.function, a.display })
        if (param >= 0)
            Set (comm, a.block, param, kActionReset, 0, false);
    for (const int param : a.values)
        if (param >= 0)
            Set (comm, a.block, param, kActionReset, 0, false);
}

bool Paste (Vort3ComponentComm& comm, const PEDL_FUNCTION_ADDRESS& a, const PEDL_FUNCTION_CLIPBOARD& c, int& lastParam,
            int& lastValue)
{
    if (! c.valid)
    {
        Warn ("Function clipboard has no data.");
        return false;
    }
    const auto set = [&] (int param, int value) {
        if (param >= 0)
            Set (comm, a.block, param, kActionSet, value, false);
    };
    // The category goes first, then the function, then what depends on it, since a function number
    // has meaning only within its category.
    set (a.category, c.category);
    set (a.function, c.function);
    set (a.display, c.display);
    if (a.label >= 0)
        SendText (comm, a.block, a.label, kLabelLength, c.custom);
    // Tells only whether one of the values was written. Category, function, display and label do
    // not count: with no value parameter in the address the result is false and lastParam and
    // lastValue stay unchanged. If only the first three values exist, they end up with the third
    // one's id and word.
    bool any = false;
    for (size_t v = 0; v < a.values.size(); ++v)
        if (a.values[v] >= 0)
        {
            set (a.values[v], c.values[v]);
            lastParam = a.values[v];
            lastValue = c.values[v];
            any = true;
        }
    return any;
}

// A drop-down may carry its own action as its message id; -1 means it has none and a plain set is
// used. Codes outside 4 to 9 send nothing.
void SendDropDown (Vort3ComponentComm& comm, Vort3DropDownCtrl& dd, int code, bool label)
{
    // Ordered by change code, not by action number: code 5 sends action 10, code 6 sends 12, code
    // 7 sends 11 and code 8 sends 13.
    static constexpr int kSteps[] = { kActionStepUp, kActionLargeUp, kActionStepDown, kActionLargeDown };
    const int block = dd.GetEffectId(), param = dd.GetParamId();
    if (code == kCodeValue)
    {
        // The text is written from the drop-down's own parameter onwards, so a label drop-down has
        // to be bound to the first character.
        if (label)
            SendText (comm, block, param, kLabelLength, dd.GetNumericText());
        else
            Set (comm, block, param, dd.GetMessageId() != -1 ? dd.GetMessageId() : kActionSet, dd.GetSelectedItemId(), true);
    }
    else if (code >= 5 && code <= 8)
        Set (comm, block, param, kSteps[code - 5], 0, true);
    else if (code == kCodeReset)
        Set (comm, block, param, kActionReset, 0, false);
}
} // namespace PedlFunctionColumn
