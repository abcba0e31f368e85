/*
 * Works out which choices a block parameter's drop-down offers and which value id each choice
 * sends. Build takes a snapshot of the parameter's definition, picks a rule by effect type and
 * parameter number, and collects the result in a local list before it touches the caller's arrays.
 * BuildList settles some effect types itself and passes the others to BuildRemaining, whose last
 * line is the general rule. Name lists go through SortedNames or PlainNames, which differ in order
 * and in how ids are counted, and then through FinishNames. The ids, not the positions, carry the
 * meaning, so texts and ids must change together.
 */
#include "editor/controls/DropDownValueLists.h"

#include "core/GeneralHelpers.h"
#include "device/family/BlockIds.h"
#include "device/family/ParamIds.h"
#include "device/manager/roles/CabOps.h"
#include "device/manager/roles/DeviceModel.h"
#include "device/manager/roles/DeviceStatus.h"
#include "editor/controls/NoteNames.h"
#include "model/catalogue/EffectManager.h"

#include <algorithm>
#include <numeric>

namespace
{
// Values compared with the result of GetEffectType; they are a different numbering from the block
// ids passed to the lookups.
enum EFFECT_TYPE
{
    kGlobal = 1, kControllers = 2, kModifier = 3, kAmp = 10, kCab = 11, kReverb = 12, kDelay = 13,
    kMultiDelay = 14, kPlexDelay = 15, kChorus = 16, kFlanger = 17, kFormant = 21, kPitch = 23, kFilter = 24,
    kDrive = 25, kMidiBlock = 53, kFootController = 56, kPresetFootController = 57, kNamPlayer = 60
};

// A block id, not an effect type, although kGlobal has the same number.
constexpr uint16_t kGlobalBlock = 1;
constexpr uint16_t kGlobalResamplingParam = 37;
constexpr uint16_t kPitchKeyParam = 107;
constexpr uint16_t kControllerSwitchParam = 65530;
// This and the next constant are ids within a finished cab bank list, not parameter ids.
constexpr int kMissingUserBankId = 3;
constexpr int kMissingPlenixBankId = 6;

// Both ends are inclusive.
bool Within (int value, int first, int last) { return value >= first && value <= last; }

bool IsOneOf (int value, std::initializer_list<int> values)
{
    return std::find (values.begin(), values.end(), value) != values.end();
}

// Takes its text by value because FormatLabelCase changes its argument in place; the caller's
// string stays as it was.
juce::String DisplayCase (juce::String text)
{
    FormatLabelCase (text);
    return text;
}
} // namespace

// What the rules need of one parameter, copied once per build. While `found` is false the limits
// are 0 and the names empty, so a rule that depends on them has to test `found` first.
struct DropDownValueLists::DEFINITION
{
    bool found = false;
    int type = 0;
    uint16_t paramId = 0;
    float low = 0.0f, high = 0.0f, multiplier = 0.0f;
    int lo = 0, hi = 0; // the limits times the multiplier (1 when it is 0), truncated
    juce::StringArray names;
};

// The list under construction. Entry n of `texts` belongs to entry n of `ids`; `endsWithTemp`
// tells Build that the last entry gets a word instead of a number as its caption.
struct DropDownValueLists::LIST
{
    juce::StringArray texts;
    juce::Array<int> ids;
    bool endsWithTemp = false;

    void Add (const juce::String& text, int id, bool format)
    {
        texts.add (format ? DisplayCase (text) : text);
        ids.add (id);
    }

    // Text and id are the same scaled number: limits 0 and 1 with multiplier 10 list "0" to "10"
    // with ids 0 to 10. Without a definition both limits are 0, which leaves the single entry "0".
    void AddScaledRange (const DEFINITION& d)
    {
        for (int i = d.lo; i <= d.hi; ++i)
            Add (juce::String (i), i, true);
    }

    /** From the limits as they stand; `shown` gives each value's text. */
    template <typename Shown>
    void AddUnscaledRange (const DEFINITION& d, Shown shown)
    {
        // The id stays the unscaled value and only the text goes through `shown`. With limits 1 to
        // 3 and a doubling `shown`, the texts are "2", "4", "6" and the ids 1, 2, 3.
        for (int i = (int) d.low; i <= (int) d.high; ++i)
            Add (juce::String::formatted ("%d", shown (i)), i, true);
    }

    /** `first` .. `last` as texts, the ids counting from `firstId`. */
    void AddNumbers (int first, int last, int firstId)
    {
        // AddNumbers (1, 32, 0) gives "1" with id 0 up to "32" with id 31, for values stored from
        // zero but shown from one.
        for (int n = first; n <= last; ++n)
            Add (juce::String (n), firstId + n - first, true);
    }
};

// Device adapter ------------------------------------------------------------------------

int DeviceManagerListSource::GetBlockChannel (uint16_t blockId) const
{
    uint32_t channel = 0;
    return m_status.GetBlockChannel (blockId, channel) ? (int) channel : 0;
}

bool DeviceManagerListSource::KnowsCabBanks() const { return m_cabs.KnowsCabBanks(); }
bool DeviceManagerListSource::HasTwoUserCabBanks() const { return m_cabs.HasTwoUserCabBanks(); }
bool DeviceManagerListSource::HasPlenixCabBank() const { return m_model.HasThirdUserCabBank(); }
int DeviceManagerListSource::GetNamSlotCount() const { return m_model.GetNamSlotCount(); }
bool DeviceManagerListSource::CanInstallNamModels() const { return m_model.CanInstallNamModels(); }

// Lists ---------------------------------------------------------------------------------

DropDownValueLists::DropDownValueLists (const EffectManager& effects, const DropDownListDevice& device)
    : m_effects (effects), m_device (device)
{
}

const juce::StringArray& DropDownValueLists::GetControlSourceNames()
{
    // Built on the first call and shared afterwards. The index is the value id, so the order of
    // the additions is fixed: 0 to 127 are the CCs, 128 is "None", 129 and 130 the two pedals, and
    // from 131 each "Pedl" takes eight ids, which puts "Pedl 2 Sw 1" at 143.
    static const juce::StringArray names = [] {
        juce::StringArray out;
        for (int cc = 0; cc <= 127; ++cc)
            out.add ("CC #" + juce::String (cc));
        out.add ("None");
        out.add ("Pedal 1");
        out.add ("Pedal 2");
        for (int pedl = 1; pedl <= 4; ++pedl)
        {
            const auto prefix = "Pedl " + juce::String (pedl) + " ";
            for (int n = 1; n <= 4; ++n)
                out.add (prefix + "Pedal " + juce::String (n));
            for (int n = 1; n <= 4; ++n)
                out.add (prefix + "Sw " + juce::String (n));
        }
        return out;
    }();
    return names;
}

bool DropDownValueLists::Build (uint16_t blockId, uint16_t paramId, juce::StringArray& captions,
                                juce::StringArray& texts, juce::Array<int>& ids) const
{
    // Collecting into a local list is what keeps the caller's arrays untouched on failure. On
    // success everything is appended, so a caller wanting only this list passes empty arrays.
    LIST list;
    if (! BuildList (blockId, paramId, list))
        return false;
    // Captions are counted from the finished list, after any bank was dropped, so their numbers
    // have no gaps. Three entries ending with the temporary model get "01  ", "02  " and "TEMP  ".
    const int numbered = list.endsWithTemp ? list.texts.size() - 1 : list.texts.size();
    AppendNumberedStrings (1, numbered, {}, "  ", true, captions);
    if (list.endsWithTemp)
        captions.add ("TEMP  ");
    texts.addArray (list.texts);
    ids.addArray (list.ids);
    return true;
}

// Reads the parameter in the current channel of the block `channelOfBlock`, which is a block id
// and not a channel number. A parameter that is not found gives 0, which callers cannot tell from
// a stored 0.
int DropDownValueLists::CurrentValue (uint16_t blockId, uint16_t paramId, int channelOfBlock) const
{
    PARAM_VALUE value;
    if (! m_effects.FindParameter (blockId, paramId, m_device.GetBlockChannel ((uint16_t) channelOfBlock), value))
        return 0;
    return (int) ValueWordOf (value);
}

// Gathers the definition and the parameter's kind, then dispatches. A case either returns its list
// or breaks, and each break ends in BuildRemaining.
bool DropDownValueLists::BuildList (uint16_t blockId, uint16_t paramId, LIST& list) const
{
    DEFINITION d;
    d.type = GetEffectType (blockId);
    d.paramId = paramId;
    if (auto values = m_effects.GetValueList (blockId, paramId))
    {
        const auto definition = values->GetDefinition();
        d.found = true;
        d.low = definition.lowLimit;
        d.high = definition.highLimit;
        d.multiplier = definition.multiplier;
        // A multiplier of 0 counts as 1 here, since it would otherwise collapse the range to 0.
        // The raw multiplier is kept in `d` for the rules that scale only the shown text.
        const float scale = definition.multiplier == 0.0f ? 1.0f : definition.multiplier;
        d.lo = (int) (d.low * scale);
        d.hi = (int) (d.high * scale);
        d.names = values->GetStrings();
    }

    // -1 means the block has no type parameter; the test comes before the comparison with the id.
    const int typeParam = GetTypeParamId (blockId);
    const bool isTypeParam = typeParam != -1 && typeParam == (int) paramId;
    const bool modifierList = IsModifierListParam (blockId, paramId);
    // Plain means neither the type selector nor a modifier list. Rules tied to fixed parameter
    // numbers often require it, so that those two kinds fall through to the general rule.
    const bool plain = ! isTypeParam && ! modifierList;
    const int p = paramId;

    switch (d.type)
    {
        case kNamPlayer:
            // Only parameter 0 chooses a model; the block's other parameters are ordinary name
            // lists.
            return p == 0 ? BuildNamModels (d, list) : SortedNames (d, true, list);
        case kGlobal:
            return BuildGlobal (d, paramId, list);
        case kFootController:
            if (! plain)
                break;
            if (Within (p, 2237, 2240) || Within (p, 5648, 5651))
            {
                list.AddScaledRange (d);
                return true;
            }
            // These keep the definition's order and count ids from 0, unlike the sorted lists,
            // whose ids start at the scaled low limit.
            if (Within (p, 972, 1079) || Within (p, 0, 107))
                return PlainNames (d, true, list);
            return SortedNames (d, true, list);
        case kPresetFootController:
            if (! plain)
                break;
            if (Within (p, 216, 239) || Within (p, 0, 23))
                return PlainNames (d, true, list);
            return SortedNames (d, true, list);
        case kAmp:
            // The three listed parameters keep the spelling of their names; the others are put in
            // display case.
            return SortedNames (d, ! IsOneOf (p, { 0, 68, 128 }), list);
        case kFlanger:
            if (isTypeParam)
                return SortedNames (d, false, list);
            return modifierList ? PlainNames (d, true, list) : SortedNames (d, true, list);
        case kChorus:
            return modifierList ? PlainNames (d, true, list) : SortedNames (d, ! isTypeParam, list);
        case kDelay:
            // A modifier list must leave before the numbered rules below, which would otherwise
            // claim parameters 0 and 27.
            if (modifierList)
                break;
            if (p == 0)
                return SortedNames (d, false, list);
            return p == 27 ? PlainNames (d, true, list) : SortedNames (d, true, list);
        default:
            break;
    }
    return BuildRemaining (d, blockId, paramId, d.type, plain, modifierList, list);
}

// Rules for the global block, by parameter number. The controller sources, the "As Saved" list and
// parameters 72 and 96 have fixed entries and succeed without a definition.
bool DropDownValueLists::BuildGlobal (const DEFINITION& d, uint16_t paramId, LIST& list) const
{
    const int p = paramId;
    if (Within (p, 134, 645) || Within (p, 1286, 1317))
    {
        // The index in the shared table is the id, and the names are added with their spelling
        // unchanged.
        const auto& sources = GetControlSourceNames();
        for (int i = 0; i < sources.size(); ++i)
            list.Add (sources[i], i, false);
        return true;
    }
    if (Within (p, 774, 901))
    {
        // Id 0 stands for the saved choice, so here the numbers 1 to 8 equal their ids.
        list.Add ("As Saved", 0, false);
        for (int n = 1; n <= 8; ++n)
            list.Add (juce::String (n), n, false);
        return true;
    }
    if (Within (p, 0, 55))
        return SortedNames (d, true, list);
    if (IsOneOf (p, { 56, 57, 58, 59, 62, 63, 64, 99, 122, 132 }))
        return SortedNames (d, false, list);
    if (p == 72)
    {
        list.AddNumbers (0, 1, 0);
        return true;
    }
    if (p == 96)
    {
        // Shown from one, stored from zero: "32" has id 31.
        list.AddNumbers (1, 32, 0);
        return true;
    }
    if (p == 127)
    {
        if (! d.found)
            return false;
        // Names in the definition take precedence; the fixed entries below serve only a definition
        // that has none.
        if (! d.names.isEmpty())
            return SortedNames (d, true, list);
        list.Add ("None", 0, true);
        list.Add ("Auto-Trim", 1, true);
        // The third choice is left out while the resampling parameter of the same block is 2. If
        // that value cannot be read it counts as 0, and the choice is listed.
        if (CurrentValue (kGlobalBlock, kGlobalResamplingParam, kGlobalBlock) != 2)
            list.Add ("Minimum-Phase", 2, true);
        return true;
    }
    if (Within (p, 3602, 3605) || Within (p, 7010, 7033) || Within (p, 8465, 8468))
    {
        list.AddScaledRange (d);
        return true;
    }
    if (Within (p, 8370, 8373))
        return PlainNames (d, true, list);
    return SortedNames (d, true, list);
}

// Rules for the types BuildList did not settle; the first match returns, so order matters. Reverb,
// pitch and filter apply theirs only to plain parameters, while the other types test the number
// alone, even for a type parameter or modifier list.
bool DropDownValueLists::BuildRemaining (const DEFINITION& d, uint16_t blockId, uint16_t paramId, int type,
                                         bool plain, bool modifierList, LIST& list) const
{
    const int p = paramId;
    // Uses the raw multiplier and cuts the product towards zero: 3 times 2.5 is shown as "7" while
    // the id stays 3.
    const auto timesMultiplier = [&d] (int i) { return (int) ((float) i * d.multiplier); };
    const auto asIs = [] (int i) { return i; };
    const auto plusOne = [] (int i) { return i + 1; };

    if (type == kReverb && plain)
    {
        if (p == 19 || p == 23)
        {
            if (! d.found)
                return false;
            list.AddUnscaledRange (d, timesMultiplier);
            return true;
        }
        return p == 43 || p == 44 ? PlainNames (d, true, list) : SortedNames (d, true, list);
    }
    if (type == kPlexDelay)
    {
        if (p == 0)
            return SortedNames (d, false, list);
        if (p == 1)
        {
            if (! d.found)
                return false;
            list.AddUnscaledRange (d, timesMultiplier);
            return true;
        }
        if (p == 88)
            return PlainNames (d, true, list);
        return SortedNames (d, p != 90, list);
    }
    if (type == kPitch && plain)
    {
        if (p == 8)
            return PlainNames (d, true, list);
        if (p == 63)
        {
            list.AddScaledRange (d);
            return true;
        }
        if (Within (p, 64, 70))
        {
            // Returns true without asking for a definition; the limits are then both 0 and the
            // list is at most the key's own note.
            BuildKeyNotes (d, blockId, list);
            return true;
        }
        if (p == 76)
        {
            if (! d.found)
                return false;
            // Keeps the definition's order but counts ids from the unscaled low limit: two names
            // with a low limit of 1 get ids 1 and 2, where PlainNames would give 0 and 1.
            for (int i = 0; i < d.names.size(); ++i)
                list.Add (d.names[i], (int) ((float) i + d.low), true);
            return true;
        }
        if (p == 107)
        {
            // All twelve notes in table order, each with its note number 0 to 11 as id.
            // BuildKeyNotes reads this parameter back as the key.
            for (int note = 0; note < 12; ++note)
                list.Add (LookupIdName (NOTE_NAMES, note), note, true);
            return true;
        }
        return SortedNames (d, true, list);
    }
    if (type == kFormant)
        return SortedNames (d, ! Within (p, 0, 2), list);
    if (type == kDrive)
    {
        if (p == 33 || p == 35)
        {
            if (! d.found)
                return false;
            list.AddUnscaledRange (d, asIs);
            return true;
        }
        return SortedNames (d, p != 0, list);
    }
    if (type == kFilter && plain)
    {
        // Checked for each plain filter parameter, because the range needs the limits and the name
        // list needs the names.
        if (! d.found)
            return false;
        if (p == 22)
        {
            list.AddUnscaledRange (d, asIs);
            return true;
        }
        return SortedNames (d, true, list);
    }
    if (type == kMultiDelay)
    {
        if (p == 59 || p == 60)
        {
            if (! d.found)
                return false;
            // Limits 0 to 3 are shown as "1" to "4" with ids 0 to 3.
            list.AddUnscaledRange (d, plusOne);
            return true;
        }
        return SortedNames (d, p != 0 && p != 114, list);
    }
    if (type == kMidiBlock)
    {
        // The lists are fixed by parameter range and need no definition. In the second range "1"
        // to "16" have ids 0 to 15; in the third, text and id agree. A parameter above 255 gives
        // an empty list that still counts as built.
        if (Within (p, 0, 63))
        {
            list.Add ("--", 0, true);
            list.Add ("CC", 1, true);
            list.Add ("PC", 2, true);
        }
        else if (Within (p, 64, 127))
            list.AddNumbers (1, 16, 0);
        else if (Within (p, 128, 255))
            list.AddNumbers (0, 127, 0);
        return true;
    }
    if (type == kControllers && p == kControllerSwitchParam)
    {
        // Id 1 is skipped: after "Off" come "2" to "16", each with its own number as id.
        list.Add ("Off", 0, true);
        list.AddNumbers (2, 16, 2);
        return true;
    }
    if (type == kModifier)
    {
        if (p == 17)
        {
            if (! d.found)
                return false;
            // "All" takes id 0, which moves each channel up by one and makes the high limit
            // exclusive. Limits 0 and 4 give "Chan A" with id 1 to "Chan D" with id 4.
            list.Add ("All", 0, true);
            for (int i = (int) d.low; i < (int) d.high; ++i)
                list.Add (juce::String::formatted ("Chan %c", (char) ('A' + i)), i + 1, true);
            return true;
        }
        if (p == 0 || p == 20)
            return PlainNames (d, false, list);
        return SortedNames (d, true, list);
    }
    // The general rule: modifier lists keep the definition's order and other parameters are
    // sorted, both in display case.
    return modifierList ? PlainNames (d, true, list) : SortedNames (d, true, list);
}

// Ids are slot indices, so the names stay in slot order and keep their spelling. A negative slot
// count means no limit, and all names are listed.
bool DropDownValueLists::BuildNamModels (const DEFINITION& d, LIST& list) const
{
    if (! d.found)
        return false;
    const int slots = m_device.GetNamSlotCount();
    const int count = slots >= 0 ? juce::jmin (slots, d.names.size()) : d.names.size();
    for (int i = 0; i < count; ++i)
        list.Add (d.names[i], i, false);
    // One more item for the model loaded but not yet stored in a slot.
    if (m_device.CanInstallNamModels() && slots >= 0 && count == slots && d.names.size() > slots)
    {
        list.Add (d.names[slots], slots, false);
        list.endsWithTemp = true;
    }
    return true;
}

// Lists intervals under the names of the notes they reach from the current key; the id remains the
// interval. With key 2, interval -3 gives -1, which the remainder step turns into note 11.
void DropDownValueLists::BuildKeyNotes (const DEFINITION& d, uint16_t blockId, LIST& list) const
{
    const int key = CurrentValue (blockId, kPitchKeyParam, blockId);
    for (int i = d.lo; i <= d.hi; ++i)
    {
        // Issue 32: a note below the key still has a name; the remainder is taken
        // non-negative so intervals under the root are listed too.
        const auto name = LookupIdName (NOTE_NAMES, ((i + key) % 12 + 12) % 12);
        if (name.isNotEmpty())
            list.Add (name, i, true);
    }
}

// Sorts positions rather than names, so each id can still be taken from the original place. With a
// low limit of 5, the names "Hall", "Amp" become "Amp" with id 6, then "Hall" with id 5. Display
// case is applied afterwards and does not affect the order.
bool DropDownValueLists::SortedNames (const DEFINITION& d, bool format, LIST& list) const
{
    if (! d.found)
        return false;
    // Issue 32: a stable sort keeps each name on the id of its own position, so a value
    // whose name repeats an earlier one can still be chosen.
    std::vector<int> order ((size_t) d.names.size());
    std::iota (order.begin(), order.end(), 0);
    // Natural comparison reads digit runs as numbers, which puts "Room 2" before "Room 10".
    std::stable_sort (order.begin(), order.end(),
                      [&d] (int a, int b) { return d.names[a].compareNatural (d.names[b]) < 0; });
    for (auto index : order)
        list.Add (d.names[index], d.lo + index, false);
    FinishNames (d, format, list);
    return true;
}

// Position is both order and id; the low limit plays no part, so a definition starting at 5 still
// gets ids from 0.
bool DropDownValueLists::PlainNames (const DEFINITION& d, bool format, LIST& list) const
{
    if (! d.found)
        return false;
    for (int i = 0; i < d.names.size(); ++i)
        list.Add (d.names[i], i, false);
    FinishNames (d, format, list);
    return true;
}

void DropDownValueLists::FinishNames (const DEFINITION& d, bool format, LIST& list) const
{
    DropMissingCabBanks (d, list);
    if (format)
        for (auto& text : list.texts)
            FormatLabelCase (text);
}

// Applies to parameters 0 to 3 of a cab block, and only when the device can tell which banks it
// has; otherwise the list stays whole.
void DropDownValueLists::DropMissingCabBanks (const DEFINITION& d, LIST& list) const
{
    if (d.type != kCab || d.paramId > 3 || ! m_device.KnowsCabBanks())
        return;
    // Looks for the id because sorting may have moved the entry, and removes the same index from
    // both arrays to keep them aligned. The other ids are not renumbered: dropping 3 from 2, 3, 4
    // leaves 2 and 4. An id that is not listed changes nothing.
    const auto drop = [&list] (int id) {
        const int index = list.ids.indexOf (id);
        if (index < 0)
            return;
        list.ids.remove (index);
        list.texts.remove (index);
    };
    if (! m_device.HasTwoUserCabBanks())
        drop (kMissingUserBankId);
    if (! m_device.HasPlenixCabBank())
        drop (kMissingPlenixBankId);
}
