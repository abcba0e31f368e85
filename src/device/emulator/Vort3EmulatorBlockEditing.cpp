/*
 * Gives parameters the behaviour of their definitions: ranges, steps, defaults, display texts and
 * image words. A value lives in two places, s.params with the number as sent and s.editing.current
 * with the own-units value, normalised value and text; Fresh accepts the second only while its raw
 * number equals the first. Values of channels other than the current one wait in otherChannels,
 * and SwitchChannel moves them in and out. Changes raise the block's counter, which a polling
 * panel compares to see that it must read again. Wrapped handlers fall back to the one registered
 * before them, so installation order matters.
 */
#include "device/emulator/Vort3EmulatorBlockEditing.h"
#include "device/emulator/EmulatorParamReply.h"

#include "device/link/DeviceProtocol.h"
#include "device/link/ParamMessageCodec.h"
#include "device/family/BlockIds.h"
#include "model/catalogue/EffectValueList.h"

#include <bit>
#include <cmath>
#include <cstring>

namespace
{
using Replies = juce::Array<juce::MidiMessage>;
using State = VORT3_EMULATOR_STATE;

constexpr int kAnalyzerType = 52;
// The number of whole floats that fit the data of one message.
constexpr int kMaxAnalyzerPoints = kParamMessageMaxData / (int) sizeof (float);

/** Parameters that carry characters, ids or slot words rather than a setting: the
    device stores what it is sent, as the plain answer does. */
struct RAW_RANGE
{
    int effectType, first, last;
};
// Both ends of a range are included: for type 56, parameter 2236 is raw and 2237 is a setting.
constexpr RAW_RANGE kRawParams[] = {
    { 1, 1334, 1365 },  // the device name, one character each
    { 1, 7148, 7497 },  // the global performance slots and their labels
    // Foot Controller: layout and switch names; the units' current layouts (2237-2240)
    // and views (5648-5651) are settings with a range.
    { 56, 0, 2236 },
    { 56, 2241, 5647 },
    { 56, 5652, 0xFFFF },
    { 57, 0, 0xFFFF },  // Preset Pedl: labels
    { 58, 0, 0xFFFF },  // Performance: slots and labels
};

bool IsRawParam (int effectType, int paramId)
{
    for (const auto& r : kRawParams)
        if (r.effectType == effectType && paramId >= r.first && paramId <= r.last)
            return true;
    return false;
}

// For these kinds the own-units value is rounded, shown as a name or index, and sent in an image
// as the index itself instead of a position along the range.
bool IsWholeNumberKind (int kind)
{
    return kind == B_INT || kind == B_INTXL || kind == B_BYP1 || kind == B_BYP2 || kind == B_BYP3;
}

// The definition's bits pack three fields of four bits: precision lowest, then kind, then units.
// For example 0x352 holds precision 2, kind 5 and units 3.
int KindOf (const VORT3_EMULATOR_PARAM& p) { return (int) ((p.bits >> 4) & 0x0F); }
int PrecisionOf (const VORT3_EMULATOR_PARAM& p) { return (int) (p.bits & 0x0F); }
int UnitsOf (const VORT3_EMULATOR_PARAM& p) { return (int) ((p.bits >> 8) & 0x0F); }

const char* UnitSuffix (int units)
{
    switch (units)
    {
        case B_DB: return " dB";
        case B_HZ: return " Hz";
        case B_SEC: return " sec";
        case B_MSEC: return " ms";
        case B_PRC: return " %";
        case B_DEG: return " deg";
        case B_CENTS: return " ct";
        case B_PF: return " pF";
        default: return "";
    }
}

float AsFloat (int32_t bits) { return std::bit_cast<float> (bits); }
int32_t Bits (float f) { return std::bit_cast<int32_t> (f); }

// A definition may have its limits in descending order, so they are sorted before limiting: with
// limits 10 and 0, a value of 12 becomes 10. Whole-number kinds are rounded afterwards.
float Clamp (const VORT3_EMULATOR_PARAM& p, float own)
{
    const float lo = juce::jmin (p.lowLimit, p.highLimit), hi = juce::jmax (p.lowLimit, p.highLimit);
    own = juce::jlimit (lo, hi, own);
    return IsWholeNumberKind (KindOf (p)) ? std::round (own) : own;
}

bool Decode (const juce::MidiMessage& request, PARAM_MESSAGE& out) { return ParamMessageCodec().ReadParamMessage (&request, &out); }

// Every answer here goes out in the device's own model byte.
template <typename... Extra>
juce::MidiMessage Reply (const State& s, const PARAM_MESSAGE& asked, int32_t value, int result, Extra... extra)
{
    return BuildEmulatorParamReply (s.model, asked, value, result, extra...);
}

// Fills the fixed 32-byte text field with at most 31 characters, so that a terminating zero
// remains. Characters above 0x7F are replaced by 0x7F.
void TextField (const juce::String& text, char (&field)[32])
{
    std::memset (field, 0, sizeof (field));
    for (int i = 0; i < 31 && i < text.length(); ++i)
        field[i] = (char) (uint8_t) juce::jmin<juce::juce_wchar> (text[i], 0x7F);
}

// Returns -1 for a block that is not there, which the callers test as "type < 0".
int TypeOf (const State& s, int blockId)
{
    const auto it = s.blocks.find (blockId);
    return it != s.blocks.end() ? it->second.effectType : -1;
}

/** The entry set through the definition, while the plain store still holds what went
    with it; null otherwise. */
const VORT3_EMULATOR_EDITING::STORED* Fresh (const State& s, int blockId, int paramId)
{
    const auto it = s.editing.current.find ({ blockId, paramId });
    if (it == s.editing.current.end())
        return nullptr;
    const auto plain = s.params.find ({ blockId, paramId });
    // If another handler has since stored 0.7 where this entry was made with 0.5, the entry is out
    // of date and the plain value counts. The negated equality makes a NaN count as out of date
    // too.
    if (plain == s.params.end() || ! (plain->second.value == it->second.raw))
        return nullptr;
    return &it->second;
}

int ChannelOf (const State& s, int blockId)
{
    const auto it = s.blocks.find (blockId);
    return it != s.blocks.end() ? it->second.channel : 0;
}

/** The definition of a parameter of a known block that holds a setting. */
bool SettingOf (const State& s, int blockId, int paramId, int& type, VORT3_EMULATOR_PARAM& p)
{
    // The type is filled in even when the result is false; the definition in p may be used only
    // when it is true.
    type = TypeOf (s, blockId);
    return type >= 0 && GetVort3EmulatorParam (type, paramId, p) && ! IsRawParam (type, paramId);
}

VORT3_EMULATOR_EDITING::STORED DefaultEntry (int type, int paramId, const VORT3_EMULATOR_PARAM& p)
{
    VORT3_EMULATOR_EDITING::STORED d;
    d.own = Vort3EmulatorDefault (p);
    d.normalised = Vort3EmulatorNormalise (p, d.own);
    d.text = Vort3EmulatorValueText (type, paramId, p, d.own);
    // With no number sent, the normalised default stands in for the raw one.
    d.raw = d.normalised;
    return d;
}

/** True when nothing holds a value of the current channel's parameter, so that a read
    answers the definition's default. */
bool Unset (const State& s, int blockId, int paramId)
{
    return s.params.count ({ blockId, paramId }) == 0 && s.editing.current.count ({ blockId, paramId }) == 0;
}

/** The value a read of one channel answers, given the parameter's definition when it
    holds a setting (null for characters and slot words). */
bool ChannelValue (const State& s, int blockId, int channel, int paramId, const VORT3_EMULATOR_PARAM* setting,
                   VORT3_EMULATOR_EDITING::STORED& out)
{
    // The current channel's values are in s.params and s.editing.current, those of the others in
    // otherChannels. Either way a setting with nothing stored falls through to its default.
    if (channel == ChannelOf (s, blockId))
    {
        if (const auto* fresh = Fresh (s, blockId, paramId))
        {
            out = *fresh;
            return true;
        }
        if (const auto it = s.params.find ({ blockId, paramId }); it != s.params.end())
        {
            const float value = it->second.value;
            // A number known only to the plain store is read as a proportion of the range; without
            // a definition it is passed on unconverted.
            out = { value, it->second.text, setting != nullptr ? Vort3EmulatorOwnUnits (*setting, value) : value, value };
            return true;
        }
    }
    else if (const auto it = s.editing.otherChannels.find ({ blockId, channel, paramId }); it != s.editing.otherChannels.end())
    {
        out = it->second;
        return true;
    }
    // Characters and slot words have no default to offer, so the caller learns that there is no
    // value.
    if (setting == nullptr)
        return false;
    out = DefaultEntry (TypeOf (s, blockId), paramId, *setting);
    return true;
}

int32_t DataWord (const VORT3_EMULATOR_PARAM* setting, const VORT3_EMULATOR_EDITING::STORED& value)
{
    // List and switch kinds carry their index; ranged kinds the position along the range
    // in steps of 1/65534, as the editor reads the word back.
    if (setting != nullptr && IsWholeNumberKind (KindOf (*setting)))
        return (int32_t) juce::jmax (0L, std::lround (value.own));
    // The normalised value is limited first, so the word stays within 0 to 65534; 0.5 becomes
    // 32767.
    return (int32_t) std::lround (juce::jlimit (0.0f, 1.0f, value.normalised) * 65534.0f);
}

/** The own-units value of the current channel: the one set here, else what the plain
    store holds read as a proportion, else the default. */
float CurrentOwn (const State& s, int blockId, int paramId, const VORT3_EMULATOR_PARAM& p)
{
    if (const auto* fresh = Fresh (s, blockId, paramId))
        return fresh->own;
    // A stored NaN or infinity is passed over, so that steps start from the default instead of
    // spreading it.
    if (const auto it = s.params.find ({ blockId, paramId }); it != s.params.end() && std::isfinite (it->second.value))
        return Vort3EmulatorOwnUnits (p, it->second.value);
    return Vort3EmulatorDefault (p);
}

// The plain store keeps the number as it was sent (a proportion for 82, own units
// otherwise), which the device manager's jobs read back; the reply carries the
// normalised value and the definition's text.
void Store (State& s, int type, int blockId, int paramId, const VORT3_EMULATOR_PARAM& p, float own, float raw)
{
    // Only the own-units value is limited; raw stays as given. Sending 15 to a range of 0 to 10
    // stores own 10, normalised 1 and raw 15.
    own = Clamp (p, own);
    VORT3_EMULATOR_EDITING::STORED stored;
    stored.own = own;
    stored.normalised = Vort3EmulatorNormalise (p, own);
    stored.text = Vort3EmulatorValueText (type, paramId, p, own);
    stored.raw = raw;
    // Both stores must receive the same raw number, or Fresh would reject the entry at the next
    // read.
    s.editing.current[{ blockId, paramId }] = stored;
    s.params[{ blockId, paramId }] = { raw, stored.text };
}

juce::MidiMessage ValueReply (const State& s, const PARAM_MESSAGE& m, float normalised, const juce::String& text)
{
    char field[32];
    TextField (text, field);
    return Reply (s, m, Bits (normalised), RESULT_OK, field, 32);
}

// Handles the actions that set, step or reset a parameter, and action 0, which reads it back. Raw
// parameters and unknown blocks or parameters go to the earlier handler.
Replies AnswerSet (const juce::MidiMessage& request, State& s, const Vort3Emulator::Handler& plain)
{
    PARAM_MESSAGE m {};
    if (! Decode (request, m))
        return {};
    const int type = TypeOf (s, m.effectId);
    VORT3_EMULATOR_PARAM p;
    const bool defined = type >= 0 && GetVort3EmulatorParam (type, m.paramId, p);
    if (type < 0 || ! defined || IsRawParam (type, m.paramId))
    {
        // The earlier handler does not go through Store, so the counter is raised here; a
        // read-back changes nothing and leaves it alone.
        if (type >= 0 && m.action != 0)
            ++s.editing.blockCounters[m.effectId];
        return plain ? plain (request, s) : Replies { Reply (s, m, 0, RESULT_REFUSED) };
    }

    const float sent = AsFloat (m.value);
    // Only these two actions have a float in m.value that is used; steps, jumps and the reset
    // ignore it.
    const bool valueAction = m.action == ACTION_SET_PARAM || m.action == ACTION_SET_PARAM_VALUE;
    if (m.action == 0 || (valueAction && ! std::isfinite (sent)))
    {
        // A read-back, or a value that is no number: the device keeps what it holds.
        if (const auto* fresh = Fresh (s, m.effectId, m.paramId))
            return { ValueReply (s, m, fresh->normalised, fresh->text) };
        if (const auto it = s.params.find ({ m.effectId, m.paramId }); it != s.params.end())
            return { ValueReply (s, m, it->second.value, it->second.text) };
        const float own = Vort3EmulatorDefault (p);
        return { ValueReply (s, m, Vort3EmulatorNormalise (p, own), Vort3EmulatorValueText (type, m.paramId, p, own)) };
    }

    // A definition without a resolution steps by 1. With a resolution of 0.5, a step moves the
    // value by 0.5 and a jump by 5.
    const float step = p.resolution > 0.0f ? p.resolution : 1.0f;
    float own = CurrentOwn (s, m.effectId, m.paramId, p);
    switch (m.action)
    {
        case ACTION_SET_PARAM: own = sent; break;
        // This action sends a proportion: on a linear range of 0 to 10, 0.25 sets 2.5.
        // ACTION_SET_PARAM sends the value in own units.
        case ACTION_SET_PARAM_VALUE: own = Vort3EmulatorOwnUnits (p, juce::jlimit (0.0f, 1.0f, sent)); break;
        case ACTION_PARAM_STEP_UP: own += step; break;
        case ACTION_PARAM_STEP_DOWN: own -= step; break;
        case ACTION_PARAM_JUMP_UP: own += 10.0f * step; break;
        case ACTION_PARAM_JUMP_DOWN: own -= 10.0f * step; break;
        case ACTION_RESET_PARAM: own = Vort3EmulatorDefault (p); break;
        default: return plain ? plain (request, s) : Replies();
    }
    // Has to be read before Store overwrites the value, as the comparison below decides whether
    // the preset was edited.
    const float before = Clamp (p, CurrentOwn (s, m.effectId, m.paramId, p));
    // A value action keeps the number as it was sent; a step, jump or reset has none, so its
    // limited own-units result is kept instead.
    Store (s, type, m.effectId, m.paramId, p, own, valueAction ? sent : Clamp (p, own));
    // Raised even when the value ends up the same, unlike the edited flag.
    ++s.editing.blockCounters[m.effectId];
    // Only a change marks the preset, and only of the preset's own blocks: the global
    // settings (1) and the foot controllers' layouts and views (199) are the unit's own.
    if (m.effectId != 1 && m.effectId != 199 && Clamp (p, own) != before)
        s.edit.edited = true;
    const auto& stored = s.editing.current[{ m.effectId, m.paramId }];
    return { ValueReply (s, m, stored.normalised, stored.text) };
}

Replies AnswerRead (const juce::MidiMessage& request, State& s, const Vort3Emulator::Handler& plain)
{
    PARAM_MESSAGE m {};
    if (! Decode (request, m))
        return {};
    // The entry may be answered only for a block that is still present; otherwise the request goes
    // on to the earlier handler.
    if (const auto* fresh = Fresh (s, m.effectId, m.paramId); fresh != nullptr && s.blocks.count (m.effectId) != 0)
        return { ValueReply (s, m, fresh->normalised, fresh->text) };
    int type = -1;
    VORT3_EMULATOR_PARAM p;
    // The default is answered only if neither store has an entry. A plain value written elsewhere
    // is left to the earlier handler, even if an outdated entry exists beside it.
    if (Unset (s, m.effectId, m.paramId) && SettingOf (s, m.effectId, m.paramId, type, p))
    {
        const auto d = DefaultEntry (type, m.paramId, p);
        return { ValueReply (s, m, d.normalised, d.text) };
    }
    return plain ? plain (request, s) : Replies();
}

// Follows the same order as AnswerRead but answers the own-units value: a setting at normalised
// 0.5 on a linear range of 0 to 10 reads as 5.
Replies AnswerWholeNumber (const juce::MidiMessage& request, State& s, const Vort3Emulator::Handler& plain)
{
    PARAM_MESSAGE m {};
    if (! Decode (request, m))
        return {};
    const auto* fresh = Fresh (s, m.effectId, m.paramId);
    if (fresh != nullptr && s.blocks.count (m.effectId) != 0)
        return { Reply (s, m, (int32_t) std::lround (fresh->own), RESULT_OK) };
    int type = -1;
    VORT3_EMULATOR_PARAM p;
    if (Unset (s, m.effectId, m.paramId) && SettingOf (s, m.effectId, m.paramId, type, p))
        return { Reply (s, m, (int32_t) std::lround (Vort3EmulatorDefault (p)), RESULT_OK) };
    return plain ? plain (request, s) : Replies();
}

// Looks for a level in s.editing.levels first, then for the parameter's fresh entry, then in the
// plain store. The earlier handler is asked only when all three have nothing, and without one the
// level is 0.
Replies AnswerLevel (const juce::MidiMessage& request, State& s, const Vort3Emulator::Handler& plain)
{
    PARAM_MESSAGE m {};
    if (! Decode (request, m))
        return {};
    if (s.blocks.count (m.effectId) == 0)
        return plain ? plain (request, s) : Replies { Reply (s, m, 0, RESULT_REFUSED) };
    float level = 0.0f;
    if (const auto it = s.editing.levels.find ({ m.effectId, m.paramId }); it != s.editing.levels.end())
        level = it->second;
    else if (const auto* fresh = Fresh (s, m.effectId, m.paramId))
        level = fresh->normalised;
    else if (const auto p = s.params.find ({ m.effectId, m.paramId }); p != s.params.end())
        level = p->second.value;
    else if (plain)
        return plain (request, s);
    return { Reply (s, m, Bits (level), RESULT_OK) };
}

Replies AnswerCurveCounter (const juce::MidiMessage& request, State& s)
{
    PARAM_MESSAGE m {};
    if (! Decode (request, m))
        return {};
    // Parameter ids 0 to 3 select the curve here; others are refused.
    if (s.blocks.count (m.effectId) == 0 || m.paramId < 0 || m.paramId > 3)
        return { Reply (s, m, 0, RESULT_REFUSED) };
    const auto bump = s.editing.lineBumps.find ({ m.effectId, m.paramId });
    // The sum moves when the block changes or when this one curve is bumped, so a panel comparing
    // it with its last reading notices both.
    const int value = s.editing.blockCounters[m.effectId] + (bump != s.editing.lineBumps.end() ? bump->second : 0);
    return { Reply (s, m, value, RESULT_OK) };
}

Replies AnswerAnalyzerCurve (const juce::MidiMessage& request, State& s, const Vort3Emulator::Handler& plain)
{
    PARAM_MESSAGE m {};
    if (! Decode (request, m))
        return {};
    if (TypeOf (s, m.effectId) != kAnalyzerType)
        return plain ? plain (request, s) : Replies();
    // The number of points depends on the block's own setting and is capped there to fit one
    // message.
    const int n = GetVort3EmulatorAnalyzerPoints (s, m.effectId);
    std::vector<float> points ((size_t) n);
    // A falling spectrum, as power: -10 dB at the first bin down to -110 dB at the last.
    for (int i = 0; i < n; ++i)
        points[(size_t) i] = std::pow (10.0f, (-10.0f - 100.0f * (float) i / (float) juce::jmax (1, n - 1)) / 10.0f);
    return { Reply (s, m, 0, RESULT_OK, points.data(), n * (int) sizeof (float)) };
}

Replies AnswerBlockCounter (const juce::MidiMessage& request, State& s)
{
    PARAM_MESSAGE m {};
    if (! Decode (request, m))
        return {};
    if (s.blocks.count (m.effectId) == 0)
        return { Reply (s, m, 0, RESULT_REFUSED) };
    // A panel takes a state of 0 for "not known yet" and reads the block again on every
    // pass; the unit's counters start at 1.
    auto& counter = s.editing.blockCounters[m.effectId];
    // The 1 is stored, not just reported: the next change then gives 2, which differs from what
    // the panel has seen.
    if (counter == 0)
        counter = 1;
    return { Reply (s, m, counter, RESULT_OK) };
}

// Gathers the block's values by parameter id as a copy, preferring fresh entries. Only parameters
// present in s.params are included, so settings still at their default are absent.
std::map<int, VORT3_EMULATOR_EDITING::STORED> CurrentValues (const State& s, int blockId)
{
    std::map<int, VORT3_EMULATOR_EDITING::STORED> values;
    for (const auto& [key, param] : s.params)
        if (key.first == blockId)
        {
            if (const auto* fresh = Fresh (s, key.first, key.second))
                values[key.second] = *fresh;
            else
                values[key.second] = { param.value, param.text, param.value, param.value };
        }
    return values;
}

// Writes each value to both stores with one raw number, which makes the entries fresh. Parameters
// not in the map keep what they have.
void Load (State& s, int blockId, const std::map<int, VORT3_EMULATOR_EDITING::STORED>& values)
{
    for (const auto& [paramId, v] : values)
    {
        s.params[{ blockId, paramId }] = { v.raw, v.text };
        s.editing.current[{ blockId, paramId }] = v;
    }
}

// Kind 0 with n + 1 links (the global block takes the block's values), kind 1 loads the
// global block's values, kind 2 links and loads; value 0 with kind 0 unlinks.
Replies AnswerGlobalBlock (const juce::MidiMessage& request, State& s)
{
    PARAM_MESSAGE m {};
    if (! Decode (request, m))
        return {};
    const int kind = m.paramId, number = m.value;
    // Number 0 means "no global block", so it is accepted only with kind 0, where it unlinks.
    if (s.blocks.count (m.effectId) == 0 || kind < 0 || kind > 2 || number < 0 || (kind != 0 && number == 0))
        return { Reply (s, m, 0, RESULT_REFUSED) };
    auto& links = s.blockData.globalLinks;
    auto& globals = s.editing.globalBlocks;
    if (kind == 0 && number == 0)
        links.erase (m.effectId);
    else
    {
        if (kind != 0)
        {
            // A number that has no stored values yet loads nothing, and the block keeps its own.
            const auto it = globals.find (number);
            if (it != globals.end())
                Load (s, m.effectId, it->second);
        }
        if (kind != 1)
        {
            links[m.effectId] = number;
            // Kind 0 with number 3 overwrites global block 3 with the block's values. Kind 2 fills
            // it only if it did not exist; otherwise its values have just been loaded into the
            // block and stay as they are.
            if (globals.count (number) == 0 || kind == 0)
                globals[number] = CurrentValues (s, m.effectId);
        }
    }
    ++s.editing.blockCounters[m.effectId];
    s.edit.edited = true;
    return { Reply (s, m, 0, RESULT_OK) };
}

// A channel change puts the block's values away under the old channel and brings back
// those of the new one.
void SwitchChannel (State& s, int blockId, int from, int to)
{
    // Only values are moved here; setting the block's channel is up to the caller.
    if (from == to)
        return;
    auto& edit = s.editing;
    // The loop runs over a copy, so erasing from s.params in its body does not disturb the
    // iteration.
    for (const auto& [paramId, value] : CurrentValues (s, blockId))
    {
        edit.otherChannels[{ blockId, from, paramId }] = value;
        edit.current.erase ({ blockId, paramId });
        s.params.erase ({ blockId, paramId });
    }
    std::map<int, VORT3_EMULATOR_EDITING::STORED> back;
    for (auto it = edit.otherChannels.begin(); it != edit.otherChannels.end();)
    {
        // These names refer into the map entry, so they may not be used once the entry is erased.
        // The erase returns the next position, which is why the loop header does not advance.
        const auto& [b, c, p] = it->first;
        if (b != blockId || c != to)
        {
            ++it;
            continue;
        }
        back[p] = it->second;
        it = edit.otherChannels.erase (it);
    }
    // Parameters the new channel has no value for are now in neither store, so reads answer their
    // defaults.
    Load (s, blockId, back);
}

// Leaves the change of channel to the earlier handler and moves the values to match the outcome.
// Without such a handler there is no reply and nothing changes.
Replies AnswerChannelChange (const juce::MidiMessage& request, State& s, const Vort3Emulator::Handler& plain)
{
    PARAM_MESSAGE m {};
    if (! plain || ! Decode (request, m))
        return plain ? plain (request, s) : Replies();
    const auto it = s.blocks.find (m.effectId);
    // Must be read before the earlier handler runs, since that may overwrite the channel.
    const int before = it != s.blocks.end() ? it->second.channel : 0;
    auto replies = plain (request, s);
    // The block is looked up afresh because the earlier handler works on the same state. The
    // counter rises even if the channel stayed the same.
    if (const auto after = s.blocks.find (m.effectId); after != s.blocks.end())
    {
        SwitchChannel (s, m.effectId, before, after->second.channel);
        ++s.editing.blockCounters[m.effectId];
    }
    return replies;
}

// Puts an answer in front of the handler registered for the action so far. That handler is
// captured before it is replaced and may be empty, which the answers check before calling it.
template <typename Answer>
void Wrap (Vort3Emulator& emulator, int action, Answer answer)
{
    emulator.SetParamHandler (action, [plain = emulator.FindParamHandler (action), answer] (const juce::MidiMessage& r, State& s) {
        return answer (r, s, plain);
    });
}
} // namespace

float Vort3EmulatorNormalise (const VORT3_EMULATOR_PARAM& p, float own)
{
    const float lo = p.lowLimit, hi = p.highLimit;
    // An empty range has no positions, so it answers 0 instead of dividing by zero.
    if (! std::isfinite (own) || hi == lo)
        return 0.0f;
    // Logarithmic kinds measure ratios: on 20 to 20000, a value of 200 is log(10) / log(1000),
    // about 0.333. This needs both limits above zero; otherwise the linear formula applies.
    if (KindOf (p) == B_LOG && lo > 0.0f && hi > 0.0f)
        return juce::jlimit (0.0f, 1.0f, std::log (juce::jmax (own, lo) / lo) / std::log (hi / lo));
    // Descending limits work as well: from 10 down to 0, a value of 2.5 gives -7.5 / -10 = 0.75.
    return juce::jlimit (0.0f, 1.0f, (own - lo) / (hi - lo));
}

// The inverse of Vort3EmulatorNormalise: on a logarithmic range of 20 to 20000, 0.5 gives about
// 632.5. Whole-number kinds are rounded by Clamp, so converting there and back may shift the
// proportion. A value that is not finite counts as 0, the low limit.
float Vort3EmulatorOwnUnits (const VORT3_EMULATOR_PARAM& p, float normalised)
{
    const float lo = p.lowLimit, hi = p.highLimit;
    const float t = std::isfinite (normalised) ? juce::jlimit (0.0f, 1.0f, normalised) : 0.0f;
    float own = lo + (hi - lo) * t;
    if (KindOf (p) == B_LOG && lo > 0.0f && hi > 0.0f)
        own = lo * std::pow (hi / lo, t);
    return Clamp (p, own);
}

float Vort3EmulatorDefault (const VORT3_EMULATOR_PARAM& p) { return Clamp (p, p.defaultValue); }

juce::String Vort3EmulatorValueText (int effectType, int paramId, const VORT3_EMULATOR_PARAM& p, float own)
{
    const int kind = KindOf (p);
    if (IsWholeNumberKind (kind))
    {
        const int index = (int) std::lround (own);
        juce::String name;
        // Falls back to the bare index when the definition has no device names or none for this
        // index.
        if (p.deviceNames && GetVort3EmulatorValueName (effectType, paramId, index, name))
            return name;
        return juce::String (index);
    }
    // The multiplier affects only the text: own 0.25 with multiplier 100, precision 1 and the
    // percent unit shows "25.0 %". A multiplier of 0 means the value is shown unscaled.
    const float shown = p.multiplier != 0.0f && std::isfinite (p.multiplier) ? own * p.multiplier : own;
    const int precision = PrecisionOf (p);
    const auto number = precision > 0 ? juce::String (shown, precision) : juce::String (juce::roundToInt (shown));
    return number + UnitSuffix (UnitsOf (p));
}

// Returns false for an unknown block, and for a parameter without a setting's definition that has
// nothing stored on that channel. In both cases out is left as it was.
bool GetVort3EmulatorChannelValue (const VORT3_EMULATOR_STATE& s, int blockId, int channel, int paramId,
                                   VORT3_EMULATOR_EDITING::STORED& out)
{
    if (s.blocks.count (blockId) == 0)
        return false;
    int type = -1;
    VORT3_EMULATOR_PARAM p;
    const bool setting = SettingOf (s, blockId, paramId, type, p);
    return ChannelValue (s, blockId, channel, paramId, setting ? &p : nullptr, out);
}

// Stores a value for one channel, whether or not it is the current one. The own-units value is
// taken unclamped, and neither the block counter nor the edited flag moves, so a caller that wants
// the change noticed must raise them.
void SetVort3EmulatorChannelValue (VORT3_EMULATOR_STATE& s, int blockId, int channel, int paramId, float own)
{
    int type = -1;
    VORT3_EMULATOR_PARAM p;
    VORT3_EMULATOR_EDITING::STORED stored;
    stored.own = own;
    if (SettingOf (s, blockId, paramId, type, p))
    {
        stored.normalised = Vort3EmulatorNormalise (p, own);
        stored.text = Vort3EmulatorValueText (type, paramId, p, own);
    }
    // Must follow the normalisation, as this number goes into both stores and is what Fresh
    // compares.
    stored.raw = stored.normalised;
    if (channel == ChannelOf (s, blockId))
    {
        s.editing.current[{ blockId, paramId }] = stored;
        s.params[{ blockId, paramId }] = { stored.raw, stored.text };
    }
    else
        s.editing.otherChannels[{ blockId, channel, paramId }] = stored;
}

int32_t Vort3EmulatorDataWord (int effectType, int paramId, const VORT3_EMULATOR_EDITING::STORED& value)
{
    VORT3_EMULATOR_PARAM p;
    const bool setting = GetVort3EmulatorParam (effectType, paramId, p) && ! IsRawParam (effectType, paramId);
    return DataWord (setting ? &p : nullptr, value);
}

bool Vort3EmulatorValueOfDataWord (int effectType, int paramId, int32_t word, VORT3_EMULATOR_EDITING::STORED& out,
                                   bool& isDefault)
{
    VORT3_EMULATOR_PARAM p;
    if (! GetVort3EmulatorParam (effectType, paramId, p) || IsRawParam (effectType, paramId))
        return false;
    // Compared as words, so a default that loses precision when rounded to a word is still
    // recognised. On a false return isDefault is not set.
    isDefault = DataWord (&p, DefaultEntry (effectType, paramId, p)) == word;
    if (IsWholeNumberKind (KindOf (p)))
    {
        out.own = (float) word;
        out.normalised = Vort3EmulatorNormalise (p, out.own);
    }
    else
    {
        // Kept as the word says, so that the value writes back as the same word.
        out.normalised = juce::jlimit (0.0f, 1.0f, (float) word / 65534.0f);
        // Word 32767 gives 0.5, the middle of the range, in own units.
        out.own = Vort3EmulatorOwnUnits (p, out.normalised);
    }
    out.text = Vort3EmulatorValueText (effectType, paramId, p, out.own);
    out.raw = out.normalised;
    return true;
}

void SwitchVort3EmulatorChannel (VORT3_EMULATOR_STATE& state, int blockId, int from, int to)
{
    SwitchChannel (state, blockId, from, to);
}

// Lays out all channels one after the other: with 100 parameters, parameter 5 of channel 2 is at
// 205. An unknown block gives an empty image, and a parameter with no value leaves its word at 0.
std::vector<int32_t> BuildVort3EmulatorChannelImage (const VORT3_EMULATOR_STATE& s, int blockId)
{
    const auto block = s.blocks.find (blockId);
    if (block == s.blocks.end())
        return {};
    const int type = block->second.effectType;
    const int count = juce::jmax (1, GetVort3EmulatorParamCount (type));
    const int channels = juce::jmax (1, GetChannelCount (type));
    const int size = channels * count;
    std::vector<int32_t> values ((size_t) size, 0);
    // Each definition once for every channel: the strip and the editor poll whole amps.
    for (int paramId = 0; paramId < count; ++paramId)
    {
        VORT3_EMULATOR_PARAM p;
        const bool setting = GetVort3EmulatorParam (type, paramId, p) && ! IsRawParam (type, paramId);
        for (int channel = 0; channel < channels; ++channel)
        {
            VORT3_EMULATOR_EDITING::STORED value;
            if (ChannelValue (s, blockId, channel, paramId, setting ? &p : nullptr, value))
                values[(size_t) (channel * count + paramId)] = DataWord (setting ? &p : nullptr, value);
        }
    }
    return values;
}

// Reads an image in the layout of BuildVort3EmulatorChannelImage back into the stores. False means
// that nothing was changed, because the block is unknown, the size differs or no parameter holds a
// setting; AnswerWriteImage then keeps the image as it came.
bool TakeVort3EmulatorChannelImage (VORT3_EMULATOR_STATE& s, int blockId, const std::vector<int32_t>& values)
{
    const int type = TypeOf (s, blockId);
    if (type < 0)
        return false;
    const int count = juce::jmax (1, GetVort3EmulatorParamCount (type));
    const int channels = juce::jmax (1, GetChannelCount (type));
    if ((int) values.size() != channels * count)
        return false;
    const int current = ChannelOf (s, blockId);
    bool took = false;
    for (int channel = 0; channel < channels; ++channel)
        for (int paramId = 0; paramId < count; ++paramId)
        {
            VORT3_EMULATOR_EDITING::STORED value;
            bool isDefault = false;
            // Characters, slot words and undefined parameters are skipped, so they keep their
            // present values.
            if (! Vort3EmulatorValueOfDataWord (type, paramId, values[(size_t) (channel * count + paramId)], value, isDefault))
                continue;
            took = true;
            if (channel == current)
            {
                s.editing.current[{ blockId, paramId }] = value;
                s.params[{ blockId, paramId }] = { value.raw, value.text };
            }
            else
                s.editing.otherChannels[{ blockId, channel, paramId }] = value;
        }
    // Raised once for the whole image, however many values it brought.
    if (took)
        ++s.editing.blockCounters[blockId];
    return took;
}

int GetVort3EmulatorAnalyzerPoints (const VORT3_EMULATOR_STATE& s, int blockId)
{
    int shift = 0;
    if (const auto* fresh = Fresh (s, blockId, 1))
        shift = (int) std::lround (fresh->own);
    else if (const auto p = s.params.find ({ blockId, 1 }); p != s.params.end())
        shift = (int) std::lround (p->second.value);
    // Limited before the shift, so that an odd stored value cannot shift too far. A setting of 3
    // gives 32 << 3 = 256 points, and larger results are cut to what one message holds.
    shift = juce::jlimit (0, 8, shift);
    return juce::jmin (32 << shift, kMaxAnalyzerPoints);
}

// Wrap takes over whatever is registered at this moment, so handlers meant as a fallback must be
// installed first. The last three registrations replace theirs outright and have no fallback.
void InstallVort3EmulatorBlockEditing (Vort3Emulator& emulator)
{
    for (const int action : { 0, (int) ACTION_SET_PARAM, (int) ACTION_PARAM_STEP_UP, (int) ACTION_PARAM_STEP_DOWN,
                              (int) ACTION_PARAM_JUMP_UP, (int) ACTION_PARAM_JUMP_DOWN, (int) ACTION_RESET_PARAM,
                              (int) ACTION_SET_PARAM_VALUE })
        Wrap (emulator, action, AnswerSet);
    Wrap (emulator, ACTION_GET_PARAM_VALUE, AnswerRead);
    Wrap (emulator, ACTION_GET_PARAM_VALUE_EX, AnswerWholeNumber);
    Wrap (emulator, ACTION_GET_PARAM_FLOAT, AnswerLevel);
    Wrap (emulator, ACTION_GET_GRAPH_DATA, AnswerAnalyzerCurve);
    Wrap (emulator, ACTION_SET_BLOCK_CHANNEL, AnswerChannelChange);
    Wrap (emulator, ACTION_RESET_BLOCK, AnswerChannelChange);
    emulator.SetParamHandler (ACTION_GET_PARAM_34, AnswerCurveCounter);
    emulator.SetParamHandler (ACTION_GET_BLOCK_STATE, AnswerBlockCounter);
    emulator.SetParamHandler (ACTION_UNLINK_GLOBAL_BLOCK, AnswerGlobalBlock);
}
