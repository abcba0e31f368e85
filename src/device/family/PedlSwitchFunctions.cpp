#include "device/family/PedlSwitchFunctions.h"

#include <array>
#include <memory>
#include <optional>

namespace
{
using juce::String;
using juce::StringArray;

struct NAMED_VALUE
{
    String name;
    PEDL_VALUE_DESC desc;
};

struct FUNCTION_DEF
{
    String name;
    StringArray displays;
    std::vector<NAMED_VALUE> values;
};

struct GENERATION_TABLES
{
    std::array<std::unique_ptr<PEDL_CATEGORY>, kPedlCategoryCount> categories;
    std::array<std::optional<StringArray>, kPedlCategoryCount * kPedlMaxFunctions> valueNames;
};

NAMED_VALUE Number (const String& name, int lo, int hi, int def, int flag)
{
    return { name, { lo, hi, {}, def, flag } };
}

NAMED_VALUE Texts (const String& name, int lo, int hi, int def, int flag, const StringArray& options)
{
    jassert (options.size() == hi - lo + 1);
    return { name, { lo, hi, options, def, flag } };
}

NAMED_VALUE NumberTexts (const String& name, int lo, int hi, int def, int flag)
{
    StringArray options;
    for (int v = lo; v <= hi; ++v)
        options.add (String (v));
    return Texts (name, lo, hi, def, flag, options);
}

NAMED_VALUE Signed (const String& name, int lo, int hi, int def, int flag)
{
    StringArray options;
    for (int v = lo; v <= hi; ++v)
        options.add (v < 0 ? String (v) : (v == 0 ? String() : "+" + String (v)));
    return Texts (name, lo, hi, def, flag, options);
}

NAMED_VALUE Numbered (const String& name, int lo, int hi, int def, const String& prefix)
{
    StringArray options;
    for (int v = lo; v <= hi; ++v)
        options.add (prefix + String (v));
    return Texts (name, lo, hi, def, 0, options);
}

NAMED_VALUE Wrap() { return Texts ("Wrap", 0, 1, 0, 0, { "Wrap", "No Wrap" }); }
NAMED_VALUE OffOn (const String& name) { return Texts (name, 0, 1, 0, 0, { "Off", "On" }); }
NAMED_VALUE PresetLoad() { return Texts ("Preset Load", 0, 2, 0, 0, { "None", "Current", "First" }); }
NAMED_VALUE SongLoad() { return Texts ("Song Load", 0, 1, 0, 0, { "None", "First" }); }

const StringArray kChannels { "A", "B", "C", "D", "E", "F" };
const StringArray kLevelSteps { "-2 dB", "-1 dB", "+1 dB", "+2 dB", "0 dB" };

StringArray Channels (int lo, int hi)
{
    StringArray options;
    for (int v = lo; v <= hi; ++v)
        options.add (kChannels[v]);
    return options;
}

StringArray Without (StringArray list, const StringArray& drop)
{
    for (const auto& d : drop)
        list.removeString (d);
    return list;
}

const StringArray kLatestBlocks {
    "Amp 1", "Amp 2", "Cab 1", "Cab 2", "Chorus 1", "Chorus 2", "Comp 1", "Comp 2", "Comp 3", "Comp 4",
    "Controllers", "Delay 1", "Delay 2", "Delay 3", "Delay 4", "Drive 1", "Drive 2", "Drive 3", "Drive 4",
    "Dyn Dist 1", "Dyn Dist 2", "Enhance 1", "Enhance 2", "FB Rtn 1", "FB Rtn 2", "FB Send 1", "FB Send 2",
    "Filter 1", "Filter 2", "Filter 3", "Filter 4", "Flanger 1", "Flanger 2", "Formant 1", "Formant 2",
    "Gate 1", "Gate 2", "Gate 3", "Gate 4", "GEQ 1", "GEQ 2", "GEQ 3", "GEQ 4", "In 1", "In 2", "In 3",
    "In 4", "In USB", "IR Player 1", "IR Player 2", "Looper", "Megatap 1", "Megatap 2", "Mixer 1",
    "Mixer 2", "Mixer 3", "Mixer 4", "MultCmp 1", "MultCmp 2", "MultDly 1", "MultDly 2", "MultPlx 1",
    "MultPlx 2", "NAM 1", "NAM 2", "Out 1", "Out 2", "Out 3", "Out 4", "PEQ 1", "PEQ 2", "PEQ 3", "PEQ 4",
    "Phaser 1", "Phaser 2", "Pitch 1", "Pitch 2", "Plex 1", "Plex 2", "Realtime Analyzer 1", "Reso 1",
    "Reso 2", "Reverb 1", "Reverb 2", "RingMod 1", "Rotary 1", "Rotary 2", "Scene MIDI", "Synth 1",
    "Synth 2", "Ten-Tap 1", "Ten-Tap 2", "Timbrex", "TremPan 1", "TremPan 2", "Vocoder", "Vol/Pan 1",
    "Vol/Pan 2", "Vol/Pan 3", "Vol/Pan 4", "Wah 1", "Wah 2", "X-Over 1", "X-Over 2",
};

using G = PedlGeneration;

StringArray BlockList (G g)
{
    auto list = kLatestBlocks;
    if (g < G::E)
        list = Without (list, { "NAM 1", "NAM 2" });
    if (g < G::D)
        list = Without (list, { "Dyn Dist 1", "Dyn Dist 2" });
    return list;
}

StringArray BypassBlockList (G g)
{
    StringArray blanked { "Controllers", "Mixer 1", "Mixer 2", "Mixer 3", "Mixer 4", "MultPlx 1", "MultPlx 2" };
    if (g >= G::C)
        blanked.addArray (StringArray { "FB Send 1", "FB Send 2", "Realtime Analyzer 1", "Scene MIDI" });
    auto list = BlockList (g);
    for (auto& name : list)
        if (blanked.contains (name))
            name = String();
    return list;
}

NAMED_VALUE Effect (G g, bool bypassForm)
{
    auto list = bypassForm ? BypassBlockList (g) : BlockList (g);
    return Texts ("Effect", 0, list.size() - 1, 0, 0, list);
}

// Display options that only newer firmware offers.
StringArray Displays (StringArray all, bool keepCurrent, const StringArray& currentOptions)
{
    return keepCurrent ? all : Without (all, currentOptions);
}

std::vector<std::vector<FUNCTION_DEF>> Categories (G g)
{
    const bool b = g >= G::B, c = g >= G::C;
    const StringArray currents { "Current Name", "Current #" };
    std::vector<std::vector<FUNCTION_DEF>> cats (kPedlCategoryCount);

    cats[0] = { { "--", { "--" }, {} } };

    {
        std::vector<NAMED_VALUE> select { Number ("Bank", 0, 51, 0, 0), PresetLoad() };
        if (c)
            select.push_back (OffOn ("2nd Press = Prev. Bank"));
        cats[1] = {
            { "Select", { "Number", "Custom" }, select },
            { "Toggle", Displays ({ "Both", "Destination", "Current", "Custom" }, b, { "Current" }),
              { Number ("Primary Bank", 0, 51, 0, 0), Number ("Secondary Bank", 0, 51, 1, 0), PresetLoad() } },
            { "Inc / Dec", Displays ({ "Action", "Destination", "Current", "Custom" }, c, { "Current" }),
              { Signed ("Increment/Decrement", -10, 10, 1, 0), Wrap(), Number ("Lower Limit", 0, 51, 0, 1),
                Number ("Upper Limit", 0, 51, 51, 1), PresetLoad() } },
        };
    }

    {
        std::vector<NAMED_VALUE> byNumber { Number ("Preset", 0, 511, 0, 0) };
        std::vector<NAMED_VALUE> inBank { NumberTexts ("Preset", 1, 12, 1, 0) };
        if (c)
        {
            byNumber.push_back (OffOn ("2nd Press = Prev. Preset"));
            inBank.push_back (OffOn ("2nd Press = Prev. Preset"));
        }
        cats[2] = {
            { "Select by #", { "Name", "Number", "Custom" }, byNumber },
            { "Select in Bank", { "Name", "P#", "Number", "Custom" }, inBank },
            { "Toggle by #", Displays ({ "Destination Name", "Both #", "Destination #", "Current Name", "Current #", "Custom" }, b, currents),
              { Number ("Primary Preset", 0, 511, 0, 0), Number ("Secondary Preset", 0, 511, 1, 0) } },
            { "Toggle in Bank", Displays ({ "Destination Name", "Both P#", "Both #", "Destination #", "Current Name", "Current #", "Custom" }, b, currents),
              { NumberTexts ("Primary Preset", 1, 12, 1, 0), NumberTexts ("Secondary Preset", 1, 12, 2, 0) } },
            { "Inc / Dec", Displays ({ "Destination Name", "Action", "Destination #", "Current Name", "Current #", "Custom" }, c, currents),
              { Signed ("Increment/Decrement", -10, 10, 1, 0), Wrap(), Number ("Lower Limit", 0, 511, 0, 1),
                Number ("Upper Limit", 0, 511, 511, 1) } },
        };
    }

    {
        std::vector<NAMED_VALUE> select { NumberTexts ("Scene", 1, 8, 1, 0) };
        if (c)
            select.push_back (OffOn ("2nd Press = Prev. Scene"));
        cats[3] = {
            { "Select", { "Name", "Number", "Custom" }, select },
            { "Toggle", Displays ({ "Destination Name", "Both #", "Destination #", "Current Name", "Current #", "Custom" }, b, currents),
              { NumberTexts ("Primary Scene", 1, 8, 1, 0), NumberTexts ("Secondary Scene", 1, 8, 2, 0) } },
            { "Inc / Dec", Displays ({ "Destination Name", "Action", "Destination #", "Current Name", "Current #", "Custom" }, c, currents),
              { Signed ("Increment/Decrement", -4, 4, 1, 0), Wrap(), NumberTexts ("Lower Limit", 1, 8, 1, 1),
                NumberTexts ("Upper Limit", 1, 8, 8, 1) } },
        };
    }

    cats[4] = {
        { "Bypass", { "Long Name", "Short Name", "Long Name +Channel", "Short Name +Channel", "Custom" }, { Effect (g, true) } },
        { "Chan Select", { "Short Name +Channel", "Long Name +Channel", "Custom" },
          { Effect (g, false), Texts ("Channel Select", 0, 5, 0, 0, kChannels),
            c ? Texts ("2nd Press", 0, 2, 0, 0, { "Off", "Smart Bypass", "Previous Channel" })
              : Texts ("Smart Bypass", 0, 1, 0, 0, { "ON", "OFF" }) } },
        { "Chan Toggle", Displays ({ "Both Channels", "Destination Channel", "Current Channel", "Custom" }, b, { "Current Channel" }),
          { Effect (g, false), Texts ("Primary Channel", 0, 5, 0, 0, kChannels), Texts ("Secondary Channel", 0, 5, 1, 0, kChannels) } },
        { "Chan Inc / Dec", Displays ({ "Action", "Destination Channel", "Current Channel", "Custom" }, c, { "Current Channel" }),
          { Effect (g, false), Signed ("Increment/Decrement", -2, 2, 1, 0), Wrap(),
            c ? Texts ("Lower Limit", 0, 4, 0, 1, Channels (0, 4)) : Texts ("Lower Limit", 0, 5, 0, 1, Channels (0, 5)),
            c ? Texts ("Upper Limit", 1, 3, 3, 0, Channels (1, 3)) : Texts ("Upper Limit", 1, 4, 4, 1, Channels (1, 4)) } },
    };

    {
        StringArray steps = kLevelSteps;
        if (! b)
            steps.remove (4);
        cats[5] = {
            { "Tuner", { "Function", "Custom" }, {} },
            { "Tap Tempo", { "Function", "BPM", "Custom" }, {} },
            { "Amp Level+Save", { "Function", "Custom" },
              { Texts ("Target Amp Block(s)", 0, 2, 0, 0, { "1", "2", "1 AND 2" }),
                Texts ("Increment/Decrement", 0, steps.size() - 1, 0, 0, steps) } },
            { "Reveal Hold", { "Function", "Custom" },
              { Texts ("Mode", 0, 1, 0, 0, { "Momentary", "Toggle" }), OffOn ("Sticky Function") } },
        };
        if (c)
            cats[5].push_back ({ "Scene Level+Save", { "Function", "Custom" },
                                 { Texts ("Target Output Block(s)", 0, 4, 0, 0, { "Out 1", "Out 2", "Out 3", "Out 4", "All Outs" }),
                                   Texts ("Increment/Decrement", 0, 4, 0, 0, kLevelSteps) } });
    }

    {
        const auto view = [] (int def) { return Texts ("View", 1, 2, def, 0, { "View 1", "View 2" }); };
        std::vector<NAMED_VALUE> select { Numbered ("Layout", 1, 9, 0, "Layout ") };
        std::vector<NAMED_VALUE> master;
        std::vector<NAMED_VALUE> incDec { Signed ("Increment/Decrement", -4, 4, 1, 0), Wrap(),
                                          Number ("Lower Limit", 1, 9, 1, 1), Number ("Upper Limit", 1, 9, 9, 1) };
        if (b)
        {
            select.push_back (view (0));
            master.push_back (view (1));
            incDec.push_back (view (1));
        }
        cats[6] = {
            { "Select", { "Name", "Number", "Custom" }, select },
            { "Master Layout", { "Function", "Custom" }, master },
            { "Inc / Dec", { "Action", "Destination #", "Destination Name", "Custom" }, incDec },
        };
    }

    {
        const auto cs = Texts ("Control Switch", 0, 5, 0, 0, { "CS1", "CS2", "CS3", "CS4", "CS5", "CS6" });
        cats[7] = { { "Momentary", { "Function", "Custom" }, { cs } }, { "Latching", { "Function", "Custom" }, { cs } } };
    }

    for (const char* name : { "Record", "Play/Stop", "Reverse", "Once", "Undo/Erase", "Half Speed" })
        cats[8].push_back ({ name, { "Function", "Custom" }, {} });

    cats[9] = { { "Placeholder", { "--" }, { Numbered ("Per-Preset Switch", 1, 24, 1, "PP# ") } } };

    if (b)
        cats[10] = {
            { "Select", { "Destination", "Custom" }, { Texts ("View", 1, 2, 1, 0, { "View 1", "View 2" }) } },
            { "Inc / Dec", { "Action", "Destination #", "Custom" },
              { Signed ("Increment/Decrement", -1, 1, 1, 0), Wrap(), Number ("Lower Limit", 1, 2, 1, 1), Number ("Upper Limit", 1, 2, 2, 1) } },
        };

    if (c)
    {
        const StringArray toggles { "Destination Name", "Both #", "Destination #", "Current Name", "Current #", "Custom" };
        const StringArray incDecs { "Destination Name", "Action", "Destination #", "Current Name", "Current #", "Custom" };
        cats[11] = {
            { "Select", { "Name", "Number", "Custom" }, { NumberTexts ("Setlist", 1, 4, 1, 0), SongLoad() } },
            { "Toggle", toggles, { NumberTexts ("Primary Setlist", 1, 4, 1, 0), NumberTexts ("Secondary Setlist", 1, 4, 2, 0), SongLoad() } },
            { "Inc / Dec", incDecs,
              { Signed ("Increment/Decrement", -1, 1, 1, 0), Wrap(), NumberTexts ("Lower Limit", 1, 4, 1, 0),
                NumberTexts ("Upper Limit", 1, 4, 4, 1), SongLoad() } },
        };
        cats[12] = {
            { "Select in Set", { "Name", "Number", "Custom" }, { NumberTexts ("Song", 1, 32, 1, 0) } },
            { "Toggle in Set", toggles, { NumberTexts ("Primary Song", 1, 32, 1, 0), NumberTexts ("Secondary Song", 1, 32, 2, 0) } },
            { "Inc / Dec in Set", incDecs,
              { Signed ("Increment/Decrement", -10, 10, 1, 0), Wrap(), NumberTexts ("Lower Limit", 1, 32, 1, 0),
                NumberTexts ("Upper Limit", 1, 32, 32, 1) } },
        };
        cats[13] = {
            { "Select", { "Name", "Number", "Custom" }, { NumberTexts ("Song Section", 1, 6, 1, 0) } },
            { "Toggle", toggles, { NumberTexts ("Primary Section", 1, 6, 1, 0), NumberTexts ("Secondary Section", 1, 6, 2, 0) } },
            { "Inc / Dec", incDecs,
              { Signed ("Increment/Decrement", -1, 1, 1, 0), Wrap(), NumberTexts ("Lower Limit", 1, 6, 1, 0),
                NumberTexts ("Upper Limit", 1, 6, 6, 1) } },
        };
    }
    return cats;
}

GENERATION_TABLES Build (G g)
{
    GENERATION_TABLES tables;
    const auto cats = Categories (g);
    for (int c = 0; c < kPedlCategoryCount; ++c)
    {
        if (cats[(size_t) c].empty())
            continue;
        auto category = std::make_unique<PEDL_CATEGORY>();
        category->category = c;
        for (size_t f = 0; f < cats[(size_t) c].size(); ++f)
        {
            const auto& def = cats[(size_t) c][f];
            PEDL_FUNCTION function;
            function.displayNames = def.displays;
            function.displayCount = def.displays.size();
            StringArray names;
            for (const auto& v : def.values)
            {
                function.values.push_back (v.desc);
                names.add (v.name);
            }
            function.valueCount = (int32_t) function.values.size();
            category->functions.push_back (function);
            category->functionNames.add (def.name);
            tables.valueNames[(size_t) (c * kPedlMaxFunctions) + f] = names;
        }
        category->functionCount = (int32_t) category->functions.size();
        tables.categories[(size_t) c] = std::move (category);
    }
    return tables;
}

const GENERATION_TABLES& Tables (G g)
{
    static const std::array<GENERATION_TABLES, 5> all { Build (G::A), Build (G::B), Build (G::C), Build (G::D), Build (G::E) };
    return all[(size_t) g];
}
} // namespace

PedlGeneration GetPedlGeneration (uint32_t major, uint32_t minor)
{
    major &= ~kFirmwareBetaBit;
    const auto atLeast = [major, minor] (uint32_t ma, uint32_t mi) { return major > ma || (major == ma && minor >= mi); };
    if (! atLeast (12, 4))
        return G::A;
    if (! atLeast (19, 2))
        return G::B;
    if (! atLeast (19, 9))
        return G::C;
    if (! atLeast (32, 7))
        return G::D;
    return G::E;
}

const PEDL_CATEGORY* GetPedlCategory (PedlGeneration generation, int category)
{
    if (category < 0 || category >= kPedlCategoryCount)
        return nullptr;
    return Tables (generation).categories[(size_t) category].get();
}

bool GetPedlValueName (PedlGeneration generation, int category, int function, int value, juce::String& text)
{
    text.clear();
    if (category < 0 || category >= kPedlCategoryCount || function < 0 || function >= kPedlMaxFunctions
        || value < 0 || value >= kPedlMaxValues)
        return false;
    const auto& names = Tables (generation).valueNames[(size_t) (category * kPedlMaxFunctions + function)];
    if (names.has_value() && value < names->size())
        text = (*names)[value];
    return true;
}
