/*
 * Answers parameter reads for the foot controller: numbers from built-in defaults where nothing
 * was written, and texts for categories, functions and switch displays. Both read actions go
 * through Answer, which handles the cases it knows and passes the rest to the handler that was
 * installed before it. Values come from the state's parameter store, so a write shows up in the
 * next read and in display texts made from it.
 */
#include "device/emulator/Vort3EmulatorPedlAnswers.h"

#include "device/emulator/EmulatorParamReply.h"
#include "device/family/PedlParamIds.h"
#include "device/family/PedlSwitchFunctions.h"
#include "device/link/DeviceProtocol.h"

#include <bit>
#include <cmath>
#include <cstring>

namespace
{
using Replies = juce::Array<juce::MidiMessage>;
using State = VORT3_EMULATOR_STATE;

constexpr int kGlobal = 1, kFoot = 199, kPreset = 200;
constexpr int kLcdLayout = 5602, kLcdTexts = 5603, kSwitches = 12, kLabelLength = 11;
constexpr int kOverrides = 960, kOverrideCount = 108;
constexpr int kPresetSwitches = 24, kLinks = 4, kFirstView = 1;

// The names of the category parameter's values, as the device lists them.
const char* const kCategoryNames[kPedlCategoryCount] = {
    "--", "Bank", "Preset", "Scene", "Effect", "Utility", "Layout", "Control Switch", "Looper", "Per-Preset",
    "View", "Set List", "Song", "Song Section",
};

// What a fresh device holds where nothing was written: Pedl-6 numbering, default ring
// colours of categories 1-7 and 10-13 (the strip answers give the bank size), the
// units' state words.
struct DEFAULT_VALUE
{
    int block, param, value;
};
// Consulted only while the state has no value for the parameter. In the unit's state word, 0x13 is
// 19 and 0x02 is 2.
const DEFAULT_VALUE kDefaults[] = {
    { kGlobal, 7499, 0 },   { kGlobal, 6105, 5 },   { kGlobal, 6106, 4 },
    { kGlobal, 6107, 6 },   { kGlobal, 6108, 1 },   { kGlobal, 6109, 2 },   { kGlobal, 6110, 7 },
    { kGlobal, 6111, 3 },   { kGlobal, 7502, 9 },   { kGlobal, 14645, 10 }, { kGlobal, 14646, 11 },
    { kGlobal, 14647, 8 },
    // One unit attached, on firmware 19.02; the state words of the other three read 0.
    { kFoot, 5594, 0x1302 },
};

int Value (const State& s, int block, int param)
{
    // The store holds floats, so the value is rounded to the nearest whole number, not cut: 2.9999
    // reads as 3. A written value, even 0, wins over the default table.
    if (const auto it = s.params.find ({ block, param }); it != s.params.end())
        return (int) std::lround (it->second.value);
    for (const auto& d : kDefaults)
        if (d.block == block && d.param == param)
            return d.value;
    return 0;
}

PedlGeneration Generation (const State& s)
{
    return GetPedlGeneration ((uint32_t) s.firmwareMajor, (uint32_t) s.firmwareMinor);
}

juce::String CategoryName (int category)
{
    return category >= 0 && category < kPedlCategoryCount ? juce::String (kCategoryNames[category]) : juce::String();
}

juce::String FunctionName (const State& s, int category, int function)
{
    // The function lists depend on the firmware's generation, so the same number can name another
    // function, or none, after a firmware change. An unknown category or function gives empty
    // text.
    const auto* table = GetPedlCategory (Generation (s), category);
    return table != nullptr && function >= 0 && function < table->functionNames.size() ? table->functionNames[function]
                                                                                        : juce::String();
}

juce::String Label (const State& s, bool tap, int layout, int sw)
{
    uint16_t block = 0, first = 0;
    juce::String text;
    if (! PedlSwitchLabelParam (tap, layout, sw, block, first))
        return text;
    // Each character is a parameter of its own, in a row from the first. A zero, a negative or a
    // code above 0x7F ends the label: 72, 105, 0 reads "Hi".
    for (int i = 0; i < kLabelLength; ++i)
    {
        const int code = Value (s, block, first + i);
        if (code <= 0 || code > 0x7F)
            break;
        text += (juce::juce_wchar) code;
    }
    // A label of spaces alone becomes empty here, which lets SideText fall back on the function's
    // name.
    return text.trimEnd();
}

juce::String SideText (const State& s, bool tap, int layout, int sw)
{
    auto text = Label (s, tap, layout, sw);
    if (text.isEmpty())
    {
        uint16_t block = 0, category = 0, function = 0;
        if (PedlSwitchCategoryParam (tap, layout, sw, block, category) && PedlSwitchFunctionParam (tap, layout, sw, block, function))
        {
            // Category 0 means nothing is assigned, so the side stays blank instead of showing a
            // function name.
            const int k = Value (s, kFoot, category);
            text = k == 0 ? juce::String() : FunctionName (s, k, Value (s, kFoot, function));
        }
    }
    // The text is cut or padded to exactly 11 characters, so the hold half starts at the same
    // column whatever the tap half says.
    return text.substring (0, kLabelLength).paddedRight (' ', kLabelLength);
}

/** The display text the device gives a foot-controller parameter read as text; false for
    the parameters it shows as plain numbers. */
bool PresetDisplayText (const State& s, int param, juce::String& out)
{
    int w = 0;
    for (const bool tap : { true, false })
    {
        if (PresetPedlFromCategoryParam (tap, (uint16_t) param, w))
        {
            out = CategoryName (Value (s, kPreset, param));
            return true;
        }
        if (PresetPedlFromFunctionParam (tap, (uint16_t) param, w))
        {
            uint16_t b = 0, category = 0;
            // A function number has meaning only within its category, so the category parameter of
            // the same switch and the same tap or hold side is looked up first.
            PresetPedlCategoryParam (tap, w, b, category);
            out = FunctionName (s, Value (s, kPreset, category), Value (s, kPreset, param));
            return true;
        }
    }
    return false;
}

bool DisplayText (const State& s, int block, int param, juce::String& out)
{
    if (block == kPreset)
        return PresetDisplayText (s, param, out);
    if (block != kFoot)
        return false;
    // Parameters 5603 to 5614 are the display texts of switches 0 to 11, in whichever layout is
    // current.
    if (param >= kLcdTexts && param < kLcdTexts + kSwitches)
    {
        // The stored layout is clamped to 0 to 8, so an out-of-range value shows the nearest
        // layout. Parameter 5605 gives switch 2.
        out = GetVort3EmulatorLcdText (s, juce::jlimit (0, 8, Value (s, kFoot, kLcdLayout)), param - kLcdTexts);
        return true;
    }
    int layout = 0, sw = 0;
    for (const bool tap : { true, false })
    {
        if (PedlSwitchFromCategoryParam (tap, (uint16_t) param, layout, sw))
        {
            out = CategoryName (Value (s, kFoot, param));
            return true;
        }
        if (PedlSwitchFromFunctionParam (tap, (uint16_t) param, layout, sw))
        {
            uint16_t b = 0, category = 0;
            PedlSwitchCategoryParam (tap, layout, sw, b, category);
            out = FunctionName (s, Value (s, kFoot, category), Value (s, kFoot, param));
            return true;
        }
    }
    return false;
}

// Covers parameters 960 to 1067 of the preset block.
bool IsOverride (int block, int param) { return block == kPreset && param >= kOverrides && param < kOverrides + kOverrideCount; }

/** The view (1 or 2) a tap or hold layout link of a layout's switch or of a per-preset
    switch takes its unit to. */
bool IsLinkView (int block, int param)
{
    int layout = 0, sw = 0;
    if (block == kFoot)
        return PedlLayoutFromViewParam ((uint16_t) param, layout, sw);
    if (block != kPreset)
        return false;
    // Per-preset links are found by trying the forward mapping for 24 switches, two sides and four
    // links, at most 192 calls; the foot block above has a direct reverse lookup.
    for (int w = 0; w < kPresetSwitches; ++w)
        for (const bool tap : { true, false })
            for (int link = 1; link <= kLinks; ++link)
                if (uint16_t b = 0, p = 0; PresetPedlViewParam (tap, w, link, b, p) && p == param)
                    return true;
    return false;
}

Replies Answer (const juce::MidiMessage& request, State& s, const Vort3Emulator::Handler& previous)
{
    PARAM_MESSAGE m;
    if (! DecodeEmulatorParamRequest (s.model, request, m))
        return previous ? previous (request, s) : Replies();
    // Tells a written 0 from a parameter never written, which Value reports alike; the special
    // defaults below apply only to the latter.
    const bool stored = s.params.count ({ m.effectId, m.paramId }) != 0;
    // A link's view is 1 or 2; the device starts every one on view 1.
    if (! stored && IsLinkView (m.effectId, m.paramId))
    {
        if (m.action == ACTION_GET_PARAM_VALUE_EX)
            return { BuildEmulatorParamReply (s.model, m, kFirstView, RESULT_OK) };
        // The text form of the same view: "1" followed by zeros to fill the 32 bytes.
        char raw[32] = { '1' };
        // The reply's value field is an integer, so the float's bit pattern goes into it
        // unchanged; converting the number would send 1 instead of the bits of 1.0.
        return { BuildEmulatorParamReply (s.model, m, std::bit_cast<int32_t> ((float) kFirstView), RESULT_OK, raw, 32) };
    }
    if (m.action == ACTION_GET_PARAM_VALUE_EX)
    {
        // An override nobody wrote reads -1, which keeps it apart from one set to 0.
        if (! stored && IsOverride (m.effectId, m.paramId))
            return { BuildEmulatorParamReply (s.model, m, -1, RESULT_OK) };
        for (const auto& d : kDefaults)
            if (! stored && d.block == m.effectId && d.param == m.paramId)
                return { BuildEmulatorParamReply (s.model, m, d.value, RESULT_OK) };
        return previous ? previous (request, s) : Replies();
    }
    juce::String text;
    // Parameters without a display text go to the earlier handler, which answers them as plain
    // numbers.
    if (! DisplayText (s, m.effectId, m.paramId, text))
        return previous ? previous (request, s) : Replies();
    char raw[32];
    EmulatorTextField (text, raw);
    // The reply carries the number beside its text, so a reader can use either.
    const int whole = Value (s, m.effectId, m.paramId);
    return { BuildEmulatorParamReply (s.model, m, std::bit_cast<int32_t> ((float) whole), RESULT_OK, raw, 32) };
}
} // namespace

juce::String GetVort3EmulatorPedlCategoryName (int category)
{
    return CategoryName (category);
}

juce::String GetVort3EmulatorLcdText (const VORT3_EMULATOR_STATE& state, int layout, int switchIndex)
{
    // The tap half comes first and the hold half second, 11 characters each, 22 in all.
    return SideText (state, true, layout, switchIndex) + SideText (state, false, layout, switchIndex);
}

void InstallVort3EmulatorPedlAnswers (Vort3Emulator& emulator)
{
    // A panel takes a block state of 0 for "not known yet" and asks again every pass; the
    // device reports its foot-controller blocks as changed once already.
    emulator.WithState ([] (State& s) {
        // Only counters still at 0 are raised, so a block that has already counted changes keeps
        // its number.
        for (const int block : { kGlobal, kFoot, kPreset })
            if (s.editing.blockCounters[block] == 0)
                s.editing.blockCounters[block] = 1;
    });
    // Each action keeps its own earlier handler, captured before the new one takes its place, so
    // an unhandled read falls through to the answer for that same action.
    for (const int action : { (int) ACTION_GET_PARAM_VALUE, (int) ACTION_GET_PARAM_VALUE_EX })
        emulator.SetParamHandler (action, [previous = emulator.FindParamHandler (action)] (const juce::MidiMessage& r, State& s) {
            return Answer (r, s, previous);
        });
}
