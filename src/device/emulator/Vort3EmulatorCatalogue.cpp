#include "device/emulator/Vort3EmulatorCatalogue.h"

#include "device/emulator/Vort3EmulatorPedlAnswers.h"
#include "device/family/PedlSwitchFunctions.h"
#include "device/emulator/EmulatorParamReply.h"
#include "device/emulator/Vort3EmulatorModifierCatalogue.h"
#include "device/emulator/Vort3EmulatorNamAnswers.h"

#include "device/link/DeviceProtocol.h"
#include "device/link/ParamMessageCodec.h"
#include "device/family/BlockIds.h"
#include "device/family/ParamIds.h"
#include "model/catalogue/EffectValueList.h"
#include "model/layout/ParameterNameTables.h"
#include "model/layout/SwitchNameRule.h"

#include <cstring>
#include <memory>

namespace
{
using Replies = juce::Array<juce::MidiMessage>;

constexpr int kNamPlayerType = 60;
constexpr int kMidiBlockType = 53;
constexpr int kModifierType = 3;

uint32_t Bits (int kind, int units, int precision)
{
    return (uint32_t) (precision & 0x0F) | ((uint32_t) (kind & 0x0F) << 4) | ((uint32_t) (units & 0x0F) << 8);
}

VORT3_EMULATOR_PARAM Param (int kind, int units, int precision, float low, float high, bool modifier, bool names)
{
    VORT3_EMULATOR_PARAM p;
    p.bits = Bits (kind, units, precision);
    p.lowLimit = low;
    p.highLimit = high;
    p.multiplier = 1.0f;
    p.resolution = precision > 0 ? 1.0f / (float) (precision * 10) : 1.0f;
    p.flags = modifier ? 1 : 0;
    p.deviceNames = names;
    return p;
}

/** The layout name of the parameter without its block prefix ("AMP_BASS" gives "BASS"). */
juce::String ShortName (int effectType, int paramId)
{
    const auto* table = GetParameterNameTable (effectType);
    const auto name = table != nullptr ? LookupIdName (table, paramId) : juce::String();
    return name.containsChar ('_') ? name.fromFirstOccurrenceOf ("_", false, false) : name;
}

uint32_t Hash (int effectType, int paramId) { return (uint32_t) (effectType * 7919 + paramId * 31); }

int UnitsOfBits (uint32_t bits) { return (int) ((bits >> 8) & 0x0F); }

int ListSize (int effectType, int paramId) { return 3 + (int) (Hash (effectType, paramId) % 12); }

const char* const kBypassModeNames[] = { "Thru", "Mute FX Out", "Mute Out", "Mute In" };
const char* const kBypassNames[] = { "Engaged", "Bypassed" };
const char* const kSwitchNames[] = { "Off", "On", "Auto" };
const char* const kTempoNames[] = { "NONE", "1/64 TRIP", "1/64", "1/64 DOT", "1/32 TRIP", "1/32", "1/32 DOT",
                                    "1/16 TRIP", "1/16", "1/16 DOT", "1/8 TRIP", "1/8", "1/8 DOT", "1/4 TRIP",
                                    "1/4", "1/4 DOT", "1/2 TRIP", "1/2", "1/2 DOT", "WHOLE", "2 WHOLE" };

// Value names of the lists, our own words: a list takes the first of its pool in order.
const char* const kAmpModels[] = { "Copperline Clean", "Foxglove Crunch", "Ironbark Lead", "Harbor Jazz",
                                   "Cinder Drive",     "Slate Rhythm",    "Ember Boost",   "Quarry Gain",
                                   "Marigold Chime",   "Tundra Bass",     "Saltmarsh Blues", "Lantern Glow" };
const char* const kVoicings[] = { "Warm",  "Bright", "Dark",  "Smooth", "Classic", "Modern", "Vintage", "Tight",
                                  "Open",  "Deep",   "Crisp", "Round",  "Airy",    "Gritty", "Glassy",  "Velvet" };
const char* const kModes[] = { "Normal", "Stereo", "Mono", "Wide",   "Narrow", "Soft",      "Hard", "Fast",
                               "Slow",   "Auto",   "Manual", "Dual", "Reverse", "Ping-Pong", "Swell", "Freeze" };
const char* const kSources[] = { "None",    "Input 1", "Input 2",   "LFO 1",  "LFO 2",  "Envelope", "Pedal 1", "Pedal 2",
                                 "Pedal 3", "Tempo",   "Sequencer", "Scene",  "Manual", "Random",   "Pitch",   "Level" };
const char* const kOrders[] = { "Series",   "Parallel", "Left First", "Right First", "Split",  "Crossed", "Mirror", "Stacked",
                                "Inverted", "Cascade",  "Forward",    "Backward",    "Centre", "Outer",   "Inner",  "Even" };
// A cab's bank holds the bank kind the editor numbers its cab slots by.
const char* const kCabBanks[] = { "Factory 1", "Factory 2", "User 1", "User 2", "Legacy", "Scratchpad", "User 3 (PX)" };
const char* const kKeys[] = { "C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B" };
const char* const kScales[] = { "Major", "Minor", "Dorian", "Mixolydian", "Lydian", "Phrygian", "Locrian",
                                "Harmonic Minor", "Melodic Minor", "Custom" };
const char* const kInputSelects[] = { "Left", "Right", "Sum L+R", "Stereo" };
const char* const kSignalChannels[] = { "Left", "Right", "Sum" };
const char* const kSubdivisions[] = { "1/4", "1/8", "1/8 Triplet", "1/16", "1/16 Triplet", "1/32" };
const char* const kWindows[] = { "Rectangular", "Hann", "Hamming", "Blackman" };
const char* const kSlots[] = { "1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13", "14", "15", "16" };
constexpr int kAmplifierType = 10, kCabinetType = 11;

template <size_t N>
bool FromPool (const char* const (&pool)[N], int index, juce::String& out)
{
    if (index < 0 || index >= (int) N)
        return false;
    out = pool[index];
    return true;
}

// Settings whose names alone don't say what they hold, as the unit's own screens show
// them: a list of value names, or a range in the setting's units and where it starts.
struct SETTING
{
    const char* name; // the layout name
    std::initializer_list<const char*> names; // empty: a range
    int kind = B_INT, units = B_NONE, precision = 0;
    float low = 0.0f, high = 0.0f, start = 0.0f;
};
const SETTING kSettings[] = {
    { .name = "GLOBAL_TUNINGREF", .kind = B_LIN, .units = B_HZ, .precision = 1, .low = 420.0f, .high = 460.0f,
      .start = 440.0f },
    { .name = "GLOBAL_LINEFREQ", .names = { "50 Hz", "60 Hz" } },
    { .name = "GLOBAL_TUNERMUTE", .names = { "Off", "On" } },
    { .name = "GLOBAL_TUNER_SOURCE", .names = { "Input 1", "Input 2", "Input 3", "Input 4" } },
    { .name = "GLOBAL_DOWNTUNE", .names = { "Off", "-1 Semi", "-2 Semi", "-3 Semi", "-4 Semi", "-5 Semi" } },
    { .name = "GLOBAL_DEFAULT_SCENE", .names = { "As Saved", "1", "2", "3", "4", "5", "6", "7", "8" } },
    { .name = "GLOBAL_MIDI_CHAN",
      .names = { "Omni", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13", "14", "15", "16" } },
    { .name = "GLOBAL_MIDI_MAPPING", .names = { "Default", "Custom" } },
    { .name = "GLOBAL_CC_BYPASS_TYPE", .names = { "0 Bypasses", "0 Engages" } },
    { .name = "GLOBAL_PEDL_BANKSIZE", .names = { "1", "2", "3", "4", "5", "6", "7", "8", "9", "10" } },
    { .name = "GLOBAL_PEDL_TYPE_PPEDL1", .names = { "Expression", "Switch", "Dual Switch" } },
    { .name = "GLOBAL_PEDL_TYPE_PPEDL2", .names = { "Expression", "Switch", "Dual Switch" } },
    { .name = "GLOBAL_PEDL_TYPE_PPEDL3", .names = { "Expression", "Switch", "Dual Switch" } },
    { .name = "GLOBAL_PEDL_TYPE_PPEDL4", .names = { "Expression", "Switch", "Dual Switch" } },
    { .name = "GLOBAL_PEDL_PEDL6_PEDL12_MODE", .names = { "Switches", "Pedals" } },
    { .name = "GLOBAL_PEDL_HOLD_FUNCTION_MODE", .names = { "Hold", "Release" } },
    // How long a switch is held before its hold function runs, and how long the main
    // display keeps a message: the unit offers these as lists of times.
    { .name = "GLOBAL_PEDL_HOLD_TIMEOUT",
      .names = { "0.2 Sec", "0.3 Sec", "0.4 Sec", "0.5 Sec", "0.6 Sec", "0.8 Sec", "1.0 Sec", "1.5 Sec", "2.0 Sec" },
      .start = 3.0f },
    { .name = "GLOBAL_PEDL_MAINLCD_NOTIF_TIMEOUT",
      .names = { "Off", "0.5 Sec", "1 Sec", "1.5 Sec", "2 Sec", "3 Sec", "4 Sec", "5 Sec" },
      .start = 4.0f },
    // The switches' ring lights, lit and dimmed: a brightness, not a level in dB.
    { .name = "GLOBAL_PEDL_RING_BRIGHT_LEVEL", .kind = B_LIN, .units = B_PRC, .low = 0.0f, .high = 100.0f,
      .start = 80.0f },
    { .name = "GLOBAL_PEDL_RING_DIM_LEVEL", .kind = B_LIN, .units = B_PRC, .low = 0.0f, .high = 100.0f,
      .start = 20.0f },
    // The tuner's offset for each string, in cents.
    { .name = "GLOBAL_OFFSET1", .kind = B_LIN, .units = B_CENTS, .precision = 1, .low = -50.0f, .high = 50.0f },
    { .name = "GLOBAL_OFFSET2", .kind = B_LIN, .units = B_CENTS, .precision = 1, .low = -50.0f, .high = 50.0f },
    { .name = "GLOBAL_OFFSET3", .kind = B_LIN, .units = B_CENTS, .precision = 1, .low = -50.0f, .high = 50.0f },
    { .name = "GLOBAL_OFFSET4", .kind = B_LIN, .units = B_CENTS, .precision = 1, .low = -50.0f, .high = 50.0f },
    { .name = "GLOBAL_OFFSET5", .kind = B_LIN, .units = B_CENTS, .precision = 1, .low = -50.0f, .high = 50.0f },
    { .name = "GLOBAL_OFFSET6", .kind = B_LIN, .units = B_CENTS, .precision = 1, .low = -50.0f, .high = 50.0f },
    { .name = "GLOBAL_METRONOME", .names = { "Off", "On" } },
    { .name = "GLOBAL_DISPLAY_OFFSET", .low = 0.0f, .high = 1.0f },
    { .name = "GLOBAL_PC_OFFSET", .names = { "0", "1" } },
    // Each foot-controller unit's start-up layout (1-9) and view (1-2), as its current
    // ones, and the unit it mirrors.
    { .name = "GLOBAL_PEDL_DEFAULT_LAYOUT_PPEDL1", .low = 1.0f, .high = 9.0f, .start = 1.0f },
    { .name = "GLOBAL_PEDL_DEFAULT_LAYOUT_PPEDL2", .low = 1.0f, .high = 9.0f, .start = 1.0f },
    { .name = "GLOBAL_PEDL_DEFAULT_LAYOUT_PPEDL3", .low = 1.0f, .high = 9.0f, .start = 1.0f },
    { .name = "GLOBAL_PEDL_DEFAULT_LAYOUT_PPEDL4", .low = 1.0f, .high = 9.0f, .start = 1.0f },
    { .name = "GLOBAL_PEDL_STARTUP_WINDOW_PEDL1", .low = 1.0f, .high = 2.0f, .start = 1.0f },
    { .name = "GLOBAL_PEDL_STARTUP_WINDOW_PEDL2", .low = 1.0f, .high = 2.0f, .start = 1.0f },
    { .name = "GLOBAL_PEDL_STARTUP_WINDOW_PEDL3", .low = 1.0f, .high = 2.0f, .start = 1.0f },
    { .name = "GLOBAL_PEDL_STARTUP_WINDOW_PEDL4", .low = 1.0f, .high = 2.0f, .start = 1.0f },
    { .name = "GLOBAL_PEDL_CLONE_PPEDL1", .names = { "Off", "Pedl 1", "Pedl 2", "Pedl 3", "Pedl 4" } },
    { .name = "GLOBAL_PEDL_CLONE_PPEDL2", .names = { "Off", "Pedl 1", "Pedl 2", "Pedl 3", "Pedl 4" } },
    { .name = "GLOBAL_PEDL_CLONE_PPEDL3", .names = { "Off", "Pedl 1", "Pedl 2", "Pedl 3", "Pedl 4" } },
    { .name = "GLOBAL_PEDL_CLONE_PPEDL4", .names = { "Off", "Pedl 1", "Pedl 2", "Pedl 3", "Pedl 4" } },
    { .name = "GLOBAL_CS_CHAN_BEGIN", .low = 1.0f, .high = 16.0f, .start = 1.0f },
    { .name = "GLOBAL_CUSTOM_SCALE", .low = 1.0f, .high = 32.0f, .start = 1.0f },
    { .name = "GLOBAL_CUSTOM_SHIFT_BEGIN", .low = -24.0f, .high = 24.0f }, // semitones, as the rest of its run
    // A control switch's first command and how a layout's switches are laid out: choices,
    // not knob positions.
    { .name = "GLOBAL_CS_COMMAND_BEGIN", .names = { "None", "CC", "PC" } },
    { .name = "GLOBAL_PEDL_LAYOUT_SWITCHCFG_BEGIN", .names = { "Standard", "Custom" } },
    // The envelopes' curve, which is no tone word of the voicing lists.
    { .name = "CONTROLLERS_ADSR1_TYPE", .names = { "Linear", "Exponential" } },
    { .name = "CONTROLLERS_ADSR2_TYPE", .names = { "Linear", "Exponential" } },
    // The outputs' polarity, the copy of output 1 to output 2 and the lit logo: switches.
    { .name = "GLOBAL_OUT1_PHASE", .names = { "Normal", "Inverted" } },
    { .name = "GLOBAL_OUT2_PHASE", .names = { "Normal", "Inverted" } },
    { .name = "GLOBAL_OUT3_PHASE", .names = { "Normal", "Inverted" } },
    { .name = "GLOBAL_OUT4_PHASE", .names = { "Normal", "Inverted" } },
    { .name = "GLOBAL_COPY_OUTPUT", .names = { "Off", "On" } },
    { .name = "GLOBAL_LOGO", .names = { "Off", "On" } },
    // A control switch's controller number and the values it sends on and off: MIDI numbers.
    { .name = "GLOBAL_CS_CC_NUM_BEGIN", .low = 0.0f, .high = 127.0f },
    { .name = "GLOBAL_CS_ON_VAL_BEGIN", .low = 0.0f, .high = 127.0f, .start = 127.0f },
    { .name = "GLOBAL_CS_OFF_VAL_BEGIN", .low = 0.0f, .high = 127.0f },
    // The outputs' pads, the USB channel mapping and the USB buffer: choices the unit names,
    // no knob positions with decimals.
    { .name = "GLOBAL_OUT1_PAD", .names = { "Off", "On" } },
    { .name = "GLOBAL_OUT2_PAD", .names = { "Off", "On" } },
    { .name = "GLOBAL_OUT3_PAD", .names = { "Off", "On" } },
    { .name = "GLOBAL_OUT4_PAD", .names = { "Off", "On" } },
    { .name = "GLOBAL_USB_MAPPING", .names = { "Standard", "Alternate" } },
    { .name = "GLOBAL_USB_OUTEP_BUFF_SIZE", .names = { "32", "64", "128", "256", "512" } },
    // The colour the front panel's logo is lit in.
    { .name = "GLOBAL_LOGO_COLOR", .names = { "White", "Red", "Orange", "Yellow", "Green", "Cyan", "Blue", "Purple" } },
};

/** The layout name of the parameter with its block prefix ("DISTORT_BASS"). */
juce::String FullName (int effectType, int paramId)
{
    const auto* table = GetParameterNameTable (effectType);
    return table != nullptr ? LookupIdName (table, paramId) : juce::String();
}

const SETTING* FindSetting (int effectType, int paramId)
{
    if (effectType != GetEffectType (1) && effectType != GetEffectType (2))
        return nullptr;
    const auto name = FullName (effectType, paramId);
    for (const auto& row : kSettings)
        if (name == row.name)
            return &row;
    return nullptr;
}

const char* const kOffOn[] = { "Off", "On" };

/** The value names of a list the parameter's name calls for, in the words the generated
    layouts make drop-downs for; null when the name calls for none. */
struct WORD_POOL
{
    const char* word;
    const char* const* names;
    int count;
};
template <size_t N>
constexpr WORD_POOL Pool (const char* word, const char* const (&names)[N])
{
    return { word, names, (int) N };
}
const WORD_POOL kWordPools[] = {
    Pool ("INPUTSEL", kInputSelects), Pool ("SIDECHAIN", kSources), Pool ("SUBDIV", kSubdivisions),
    Pool ("WINDOW", kWindows),        Pool ("SCALE", kScales),      Pool ("KEY", kKeys),
    Pool ("CHAN", kSignalChannels),   Pool ("BANK", kCabBanks),     Pool ("SLOT", kSlots),
};
const WORD_POOL* PoolOfName (const juce::String& name)
{
    for (const auto& pool : kWordPools)
        if (name.replace ("CHANGE", "").contains (pool.word))
            return &pool;
    return nullptr;
}

// The global block's remote assignments (the editor's MIDI/Remote panel): which
// controller drives a function. The block bypass and channel rows and the looper and
// external-control rows the editor lists itself; the other functions name their choices.
constexpr int kControlSources = 163; // CC #0-127, None, Pedal 1-2, four controllers' pedals and switches
constexpr int kNoControlSource = 128;
bool IsRemoteAssignment (int paramId, bool& named)
{
    const auto within = [paramId] (int first, int last) { return paramId >= first && paramId <= last; };
    named = within (80, 92) || within (94, 95) || within (115, 116) || within (7113, 7114) || paramId == 8456
            || paramId == 14656;
    return named || within (134, 645) || within (1286, 1317);
}

juce::String ControlSourceName (int index)
{
    if (index < kNoControlSource)
        return "CC #" + juce::String (index);
    if (index == kNoControlSource)
        return "None";
    if (index <= kNoControlSource + 2)
        return "Pedal " + juce::String (index - kNoControlSource);
    const int rest = index - kNoControlSource - 3, controller = rest / 8 + 1, input = rest % 8;
    return "Pedl " + juce::String (controller) + (input < 4 ? " Pedal " : " Sw ") + juce::String (input % 4 + 1);
}

/** The remote panel's other rows: preset numbers, scenes and initial values. */
bool RemoteParam (int paramId, VORT3_EMULATOR_PARAM& out)
{
    bool named = false;
    if (IsRemoteAssignment (paramId, named))
    {
        out = Param (B_INT, B_NONE, 0, 0.0f, (float) (kControlSources - 1), false, named);
        out.defaultValue = (float) kNoControlSource;
        return true;
    }
    if ((paramId >= 117 && paramId <= 118) || (paramId >= 646 && paramId <= 773))
        out = Param (B_INT, B_NONE, 0, 0.0f, 511.0f, false, false); // a preset number, typed
    else if (paramId >= 774 && paramId <= 901)
        out = Param (B_INT, B_NONE, 0, 0.0f, 8.0f, false, false); // "As Saved" or a scene
    else if (paramId >= 1318 && paramId <= 1333)
        out = Param (B_LIN, B_PRC, 0, 0.0f, 100.0f, false, false); // an external control's start
    else
        return false;
    return true;
}
const char* const kLfoShapes[] = { "Sine", "Triangle", "Square", "Saw Up", "Saw Down", "Random", "Log", "Exp",
                                   "Trapezoid", "Astable" };
const char* const kClipShapes[] = { "Soft", "Hard", "Asymmetric", "Diode", "Fold", "Tube", "Germanium", "Silicon" };

void NamedParam (const juce::String& name, int effectType, int paramId, VORT3_EMULATOR_PARAM& p)
{
    auto has = [&name] (const char* part) { return name.contains (part); };
    if (has ("BYPASSMODE"))
        p = Param (B_INT, B_NONE, 0, 0.0f, 3.0f, false, true);
    else if (name == "BYPASS" || name.endsWith ("BYPASS"))
        p = Param (B_BYP1, B_NONE, 0, 0.0f, 1.0f, false, true);
    else if (has ("SCENEIGNORE"))
        p = Param (B_BYP2, B_NONE, 0, 0.0f, 1.0f, false, true);
    else if (IsSwitchParameterName (FullName (effectType, paramId)) || has ("POLARITY"))
        p = Param (B_INT, B_NONE, 0, 0.0f, 1.0f, false, true);
    else if (has ("LFO") && has ("TYPE"))
        p = Param (B_INT, B_NONE, 0, 0.0f, (float) (std::size (kLfoShapes) - 1), false, true);
    else if (has ("SHAPE"))
        p = Param (B_INT, B_NONE, 0, 0.0f, (float) (std::size (kClipShapes) - 1), false, true);
    else if (effectType == kCabinetType && has ("BANK"))
        p = Param (B_INT, B_NONE, 0, 0.0f, (float) (std::size (kCabBanks) - 1), false, true);
    else if (const auto* pool = ! has ("CMD") && effectType != kModifierType ? PoolOfName (name) : nullptr)
        p = Param (B_INT, B_NONE, 0, 0.0f, (float) (pool->count - 1), false, true);
    else if (has ("TEMPO"))
        p = Param (B_INTXL, B_NONE, 0, 0.0f, (float) (std::size (kTempoNames) - 1), false, true);
    else if (has ("TYPE") || has ("MODE") || has ("SOURCE") || has ("SELECT") || has ("CONFIG") || has ("ORDER"))
        p = Param (B_INT, B_NONE, 0, 0.0f, (float) (ListSize (effectType, paramId) - 1), false, true);
    else if (has ("LEVEL") || has ("GAIN") || has ("TRIM") || has ("VOLUME"))
        p = Param (B_LIN, B_DB, 1, -80.0f, 20.0f, true, false);
    else if (has ("FREQ") || has ("CUT"))
        p = Param (B_LOG, B_HZ, 0, 20.0f, 20000.0f, true, false);
    else if (has ("TIME") || has ("ATTACK") || has ("RELEASE") || has ("DECAY"))
        p = Param (B_LOG, B_MSEC, 1, 1.0f, 2000.0f, true, false);
    else if (has ("MIX"))
        p = Param (B_MIX, B_PRC, 0, 0.0f, 100.0f, true, false);
    else if (has ("PAN") || has ("BALANCE"))
        p = Param (B_PAN, B_NONE, 0, -100.0f, 100.0f, true, false);
    else
        p = Param (B_LIN, B_NONE, 2, 0.0f, 10.0f, true, false);
}

void UnnamedParam (int effectType, int paramId, VORT3_EMULATOR_PARAM& p)
{
    // The global block's custom scale shifts, in semitones.
    if (effectType == GetEffectType (1) && paramId >= 902 && paramId < 1286)
    {
        p = Param (B_INT, B_NONE, 0, -24.0f, 24.0f, false, false);
        return;
    }
    const auto h = Hash (effectType, paramId);
    if (h % 7 == 0)
        p = Param (B_BYP3, B_NONE, 0, 0.0f, 2.0f, false, true);
    else if (h % 5 == 0)
        p = Param (B_INT, B_NONE, 0, 0.0f, (float) (1 + h % 4), false, false); // names kept by the editor
    else
        p = Param (B_LIN, B_NONE, 2, 0.0f, 10.0f, true, false);
}

// The tuner's readings (block 35), the two Global settings the tuner polls, the
// Controllers block's sequencer and the foot-controller units: their own definitions, so
// that integer forms and the stage values read as the device gives them.
struct TOOL_PARAM
{
    int blockId, paramId, kind, units, precision;
    float low, high;
};
const TOOL_PARAM kToolParams[] = {
    { 35, 1, B_LIN, B_NONE, 0, -1000.0f, 1000.0f },  // note number
    { 35, 2, B_LIN, B_HZ, 1, 0.0f, 2000.0f },        // frequency
    { 35, 3, B_LIN, B_CENTS, 1, -1000.0f, 1000.0f }, // deviation
    { 35, 4, B_LIN, B_NONE, 0, -1000.0f, 1000.0f },  // string
    { 1, 8, B_INT, B_NONE, 0, 0.0f, 1.0f },          // string offsets in use
    { 1, 7500, B_INT, B_NONE, 0, 0.0f, 2.0f },       // note-name style
    { 2, 32, B_LIN, B_NONE, 0, 24.0f, 250.0f },      // tempo in BPM, not a list of note values
    { 2, 34, B_LOG, B_HZ, 2, 0.05f, 20.0f },         // sequencer rate
    { 2, 36, B_INT, B_NONE, 0, 1.0f, 32.0f },        // active stages
    { 2, 37, B_INT, B_NONE, 0, 0.0f, 1.0f },         // run
    { 2, 159, B_LOG, B_MSEC, 1, 0.0f, 1000.0f },     // damping time
    { 2, 175, B_INT, B_NONE, 0, 0.0f, 1.0f },        // step
    // Each foot-controller unit's current layout (1-9) and current view (1-2).
    { 199, 2237, B_INT, B_NONE, 0, 1.0f, 9.0f },
    { 199, 2238, B_INT, B_NONE, 0, 1.0f, 9.0f },
    { 199, 2239, B_INT, B_NONE, 0, 1.0f, 9.0f },
    { 199, 2240, B_INT, B_NONE, 0, 1.0f, 9.0f },
    { 199, 5648, B_INT, B_NONE, 0, 1.0f, 2.0f },
    { 199, 5649, B_INT, B_NONE, 0, 1.0f, 2.0f },
    { 199, 5650, B_INT, B_NONE, 0, 1.0f, 2.0f },
    { 199, 5651, B_INT, B_NONE, 0, 1.0f, 2.0f },
};
constexpr int kFirstStage = 38, kLastStage = 69;

// The IR capture and control-switch MIDI settings of the global block: lists whose value
// names the device gives.
struct NAMED_LIST
{
    int blockId, paramId;
    std::initializer_list<const char*> names;
};
const NAMED_LIST kNamedLists[] = {
    { 1, 37, { "Standard", "Standard Long", "Plenix" } }, // IR type
    { 1, 38, { "Mic Only", "Mic + DI" } },                // capture method
    { 1, 127, { "None", "Auto-Trim", "Minimum-Phase" } }, // IR processing
    { 1, 129, { "Conventional", "Reverse Filter" } },     // deconvolution
    { 1, 8, { "Off", "On" } },                            // string offsets in use
    { 1, 7500, { "Sharps", "Flats", "Both" } },           // note-name style
    { 2, 37, { "Off", "On" } },                           // sequencer run
    { 2, 175, { "Off", "On" } },                          // sequencer step
    // The control switches' external MIDI: each switch's enable, and the switch shown.
    { 1, 6979, { "Off", "On" } }, { 1, 6980, { "Off", "On" } }, { 1, 6981, { "Off", "On" } },
    { 1, 6982, { "Off", "On" } }, { 1, 6983, { "Off", "On" } }, { 1, 6984, { "Off", "On" } },
    { 1, 6985, { "CS 1", "CS 2", "CS 3", "CS 4", "CS 5", "CS 6" } },
};

const NAMED_LIST* FindNamedList (int effectType, int paramId)
{
    for (const auto& row : kNamedLists)
        if (GetEffectType ((uint16_t) row.blockId) == effectType && row.paramId == paramId)
            return &row;
    return nullptr;
}


bool ToolParam (int effectType, int paramId, VORT3_EMULATOR_PARAM& out)
{
    if (const auto* list = FindNamedList (effectType, paramId))
    {
        out = Param (B_INT, B_NONE, 0, 0.0f, (float) list->names.size() - 1.0f, false, true);
        return true;
    }
    if (effectType == GetEffectType (2) && paramId >= kFirstStage && paramId <= kLastStage)
    {
        out = Param (B_LIN, B_NONE, 2, 0.0f, 1.0f, true, false);
        return true;
    }
    for (const auto& row : kToolParams)
        if (GetEffectType ((uint16_t) row.blockId) == effectType && row.paramId == paramId)
        {
            out = Param (row.kind, row.units, row.precision, row.low, row.high, row.kind != B_INT, false);
            return true;
        }
    return false;
}

// ---- Defaults --------------------------------------------------------------------------

template <size_t N>
float Pick (uint32_t hash, const float (&choices)[N])
{
    return choices[(hash / 3) % N];
}

/** Where a parameter of a preset's block starts: a spread over its range, as a unit's
    factory presets have, fixed by the parameter so that every read agrees. */
float SpreadDefault (const juce::String& name, int effectType, int paramId, const VORT3_EMULATOR_PARAM& p)
{
    const auto h = Hash (effectType, paramId);
    const int kind = (int) ((p.bits >> 4) & 0x0F);
    auto has = [&name] (const char* part) { return name.contains (part); };
    if (kind == B_BYP1 || kind == B_BYP2 || kind == B_BYP3 || kind == B_INTXL || has ("BYPASSMODE"))
        return 0.0f;
    // What a meter or monitor shows is the signal's, not a setting: it starts at rest.
    if (has ("VU") || has ("METER") || has ("MONITOR") || name.endsWith ("MON") || has ("MON1") || has ("MON2")
        || has ("MON3"))
        return 0.0f;
    // A cab starts in a bank every unit has: Factory 1, Factory 2, User 1 or Legacy.
    if (effectType == kCabinetType && has ("BANK"))
    {
        static const float everyUnits[] = { 0.0f, 1.0f, 2.0f, 4.0f };
        return Pick (h, everyUnits);
    }
    if (kind == B_INT)
        return (float) (h % ((uint32_t) p.highLimit + 1));
    if (kind == B_PAN)
        return 0.0f;
    if (kind == B_MIX)
    {
        static const float mixes[] = { 25.0f, 30.0f, 40.0f, 50.0f, 100.0f };
        return Pick (h, mixes);
    }
    if (kind == B_LOG && p.lowLimit >= 20.0f)
    {
        if (has ("LOW") || name.startsWith ("LO"))
            return 100.0f;
        if (has ("HI"))
            return 8000.0f;
        static const float freqs[] = { 250.0f, 500.0f, 800.0f, 1200.0f, 2500.0f, 5000.0f };
        return Pick (h, freqs);
    }
    if (kind == B_LOG)
    {
        if (has ("ATTACK"))
            return 10.0f;
        if (has ("RELEASE"))
            return 150.0f;
        static const float times[] = { 250.0f, 350.0f, 500.0f, 750.0f };
        return Pick (h, times);
    }
    if (UnitsOfBits (p.bits) == B_DB)
    {
        static const float levels[] = { 0.0f, 0.0f, -3.0f, 3.0f, -6.0f };
        return Pick (h, levels);
    }
    static const float knobs[] = { 2.5f, 3.5f, 5.0f, 5.0f, 6.0f, 7.0f, 7.5f, 4.0f };
    return Pick (h, knobs);
}

/** Blocks the device keeps across presets start at zero: its settings, the controllers,
    the modifiers and the foot-controller pages are no preset's knobs. */
bool IsDeviceWideType (int effectType)
{
    return effectType == GetEffectType (1) || effectType == GetEffectType (2) || effectType == kModifierType
           || (effectType >= 56 && effectType <= 58);
}

// ---- Answers -------------------------------------------------------------------------

bool ReadRequest (const juce::MidiMessage& request, uint8_t model, PARAM_MESSAGE& asked)
{
    ParamMessageCodec codec;
    codec.SetModel (model);
    asked = {};
    return codec.ReadParamMessage (&request, &asked);
}

Replies Reply (uint8_t model, const PARAM_MESSAGE& asked, int result, int value, const void* data, int length)
{
    return { BuildEmulatorParamReply (model, asked, value, result, data, length) };
}

Replies Refuse (uint8_t model, const PARAM_MESSAGE& asked) { return Reply (model, asked, RESULT_REFUSED, 0, nullptr, 0); }

/** 32 bytes: the text's Latin-1 bytes, zero-filled. */
void TextField (const juce::String& text, uint8_t (&field)[32])
{
    std::memset (field, 0, sizeof (field));
    for (int i = 0; i < 32 && i < text.length(); ++i)
        field[i] = (uint8_t) juce::jmin<juce::juce_wchar> (text[i], 0xFF);
}

int TypeOfKnownBlock (const VORT3_EMULATOR_STATE& s, int blockId)
{
    const auto it = s.blocks.find (blockId);
    return it != s.blocks.end() ? it->second.effectType : -1;
}

Replies AnswerParamInfo (const juce::MidiMessage& request, VORT3_EMULATOR_STATE& s)
{
    PARAM_MESSAGE asked;
    if (! ReadRequest (request, s.model, asked))
        return {};
    const int type = TypeOfKnownBlock (s, asked.effectId);
    VORT3_EMULATOR_PARAM param;
    if (type < 0 || ! GetVort3EmulatorParam (type, asked.paramId, param))
        return Refuse (s.model, asked);
    const auto definition = BuildVort3EmulatorDefinition (type, asked.paramId, param);
    return Reply (s.model, asked, RESULT_OK, 0, definition.getData(), (int) definition.getSize());
}

Replies AnswerBlockString (const juce::MidiMessage& request, VORT3_EMULATOR_STATE& s)
{
    PARAM_MESSAGE asked;
    if (! ReadRequest (request, s.model, asked))
        return {};
    const int type = TypeOfKnownBlock (s, asked.effectId);
    juce::String name;
    if (type < 0 || ! GetVort3EmulatorValueName (type, asked.paramId, asked.value, name))
        return Refuse (s.model, asked);
    uint8_t field[32];
    TextField (name, field);
    return Reply (s.model, asked, RESULT_OK, asked.value, field, 32);
}

Replies AnswerCabName (const juce::MidiMessage& request, VORT3_EMULATOR_STATE& s)
{
    PARAM_MESSAGE asked;
    if (! ReadRequest (request, s.model, asked))
        return {};
    VORT3_EMULATOR_CAB cab;
    if (! GetVort3EmulatorCab (s, asked.value, cab))
        return Refuse (s.model, asked);
    uint8_t field[32];
    TextField (cab.name, field);
    if (cab.empty)
        field[0] = 0x80; // the device's mark of an empty slot
    return Reply (s.model, asked, RESULT_OK, cab.empty ? 0 : cab.rawCode, field, 32);
}

Replies AnswerNamModelName (const juce::MidiMessage& request, VORT3_EMULATOR_STATE& s)
{
    PARAM_MESSAGE asked;
    if (! ReadRequest (request, s.model, asked))
        return {};
    // The head of the slot's record: a model written there shows, else the listed one.
    auto record = std::make_unique<NAM_MODEL_RECORD>();
    if (! GetVort3EmulatorNamModel (s, asked.value, *record))
        return Refuse (s.model, asked);
    return Reply (s.model, asked, RESULT_OK, asked.value, record.get(), (int) sizeof (NAM_SLOT_INFO));
}

// The first tap and hold categories of the foot controller's layouts (199) and of its
// per-preset switches (200) list the category names.
bool IsPedlCategoryList (int effectType, int paramId)
{
    return (effectType == GetEffectType (199) && (paramId == 0 || paramId == 972))
        || (effectType == GetEffectType (200) && (paramId == 0 || paramId == 216));
}
} // namespace

int GetVort3EmulatorParamCount (int effectType)
{
    const int id = GetEffectIdOfType (effectType);
    return id < 0 ? 0 : GetParamCount ((uint16_t) id);
}

bool GetVort3EmulatorParam (int effectType, int paramId, VORT3_EMULATOR_PARAM& out)
{
    if (ToolParam (effectType, paramId, out))
        return true;
    if (paramId < 0 || paramId >= GetVort3EmulatorParamCount (effectType))
        return false;
    if (effectType == GetEffectType (1) && RemoteParam (paramId, out))
        return true;
    if (const auto* setting = FindSetting (effectType, paramId))
    {
        const bool list = setting->names.size() > 0;
        out = Param (setting->kind, setting->units, setting->precision, setting->low,
                     list ? (float) setting->names.size() - 1.0f : setting->high, setting->kind != B_INT, list);
        out.defaultValue = setting->start;
        return true;
    }
    // The model selector of the NAM player lists the NAM model names, which the editor
    // reads as a list of their own (block 206, parameter 0).
    if (effectType == kNamPlayerType && paramId == 0)
    {
        out = Param (B_INT, B_NONE, 0, 0.0f, 255.0f, false, false);
        return true;
    }
    // The amp's model: one of the twelve amps the emulated unit is made with.
    if (effectType == kAmplifierType && paramId == 0)
    {
        out = Param (B_INT, B_NONE, 0, 0.0f, (float) (std::size (kAmpModels) - 1), false, true);
        out.defaultValue = 1.0f;
        return true;
    }
    // The capture knobs of the global block: input 2's sensitivity and the USB 7/8
    // recording gain, whose own units are the value times the multiplier.
    if (effectType == GetEffectType (1) && (paramId == 45 || paramId == 14658))
    {
        out = Param (B_LIN, B_DB, 1, 0.0f, paramId == 45 ? 10.0f : 1.0f, false, false);
        out.multiplier = paramId == 45 ? 1.0f : 40.0f;
        return true;
    }
    if (effectType == kModifierType && GetVort3EmulatorModifierParam (paramId, out))
        return true;
    // The MIDI block's rows of commands, channels, numbers and values, which the editor names.
    if (effectType == kMidiBlockType && paramId < 256)
    {
        out = paramId < 64    ? Param (B_INT, B_NONE, 0, 0.0f, 2.0f, false, false)  // --, CC or PC
              : paramId < 128 ? Param (B_INT, B_NONE, 0, 1.0f, 16.0f, false, false) // MIDI channel
                              : Param (B_INT, B_NONE, 0, 0.0f, 127.0f, false, false);
        return true;
    }
    // The modifier's channel: all channels or one of A to D, which the editor names.
    if (effectType == kModifierType && paramId == 17)
    {
        out = Param (B_INT, B_NONE, 0, 0.0f, 4.0f, false, false);
        return true;
    }
    if (IsPedlCategoryList (effectType, paramId))
    {
        out = Param (B_INT, B_NONE, 0, 0.0f, (float) (kPedlCategoryCount - 1), false, true);
        return true;
    }
    const auto name = ShortName (effectType, paramId);
    if (name.isNotEmpty())
        NamedParam (name, effectType, paramId, out);
    else
        UnnamedParam (effectType, paramId, out);
    if (! IsDeviceWideType (effectType))
        out.defaultValue = SpreadDefault (name, effectType, paramId, out);
    return true;
}

bool GetVort3EmulatorValueName (int effectType, int paramId, int index, juce::String& out)
{
    if (VORT3_EMULATOR_PARAM modifier; effectType == kModifierType && GetVort3EmulatorModifierParam (paramId, modifier))
        return GetVort3EmulatorModifierValueName (paramId, index, out);
    VORT3_EMULATOR_PARAM p;
    if (! GetVort3EmulatorParam (effectType, paramId, p) || ! p.deviceNames)
        return false;
    if (index < (int) p.lowLimit || index > (int) p.highLimit)
        return false;
    if (const auto* list = FindNamedList (effectType, paramId))
    {
        out = list->names.begin()[index];
        return true;
    }
    if (const auto* setting = FindSetting (effectType, paramId))
    {
        out = setting->names.begin()[index];
        return true;
    }
    if (bool named = false; effectType == GetEffectType (1) && IsRemoteAssignment (paramId, named))
    {
        out = ControlSourceName (index);
        return true;
    }
    const auto name = ShortName (effectType, paramId);
    const int kind = (int) ((p.bits >> 4) & 0x0F);
    if (name.contains ("BYPASSMODE"))
        out = kBypassModeNames[index];
    else if (kind == B_BYP1)
        out = kBypassNames[index];
    else if (kind == B_BYP2 || kind == B_BYP3)
        out = kSwitchNames[index];
    else if (name.contains ("POLARITY"))
        out = index == 0 ? "Normal" : "Inverted";
    else if (IsSwitchParameterName (FullName (effectType, paramId)))
        out = kOffOn[index];
    else if (name.contains ("LFO") && name.contains ("TYPE"))
        out = kLfoShapes[index];
    else if (name.contains ("SHAPE") && FromPool (kClipShapes, index, out))
        return true;
    else if (const auto* pool = ! name.contains ("CMD") && effectType != kModifierType ? PoolOfName (name) : nullptr;
             pool != nullptr && index < pool->count)
        out = pool->names[index];
    else if (kind == B_INTXL)
        out = kTempoNames[index];
    else if (effectType == kAmplifierType && paramId == 0 && FromPool (kAmpModels, index, out))
        return true;
    else if (effectType == kCabinetType && name.contains ("BANK") && FromPool (kCabBanks, index, out))
        return true;
    else if (IsPedlCategoryList (effectType, paramId))
        out = GetVort3EmulatorPedlCategoryName (index);
    else
    {
        auto has = [&name] (const char* part) { return name.contains (part); };
        const bool named = has ("SOURCE") || has ("SELECT") ? FromPool (kSources, index, out)
                         : has ("CONFIG") || has ("ORDER")  ? FromPool (kOrders, index, out)
                         : has ("MODE")                     ? FromPool (kModes, index, out)
                                                            : FromPool (kVoicings, index, out);
        if (! named)
            out = juce::String (kVoicings[0]) + " " + juce::String (index + 1);
    }
    return true;
}

int GetVort3EmulatorDefinitionSize (int effectType) { return (effectType & 1) != 0 ? 36 : 32; }

juce::MemoryBlock BuildVort3EmulatorDefinition (int effectType, int paramId, const VORT3_EMULATOR_PARAM& param)
{
    const bool wide = GetVort3EmulatorDefinitionSize (effectType) == 36;
    juce::MemoryOutputStream out;
    out.writeInt (paramId);
    out.writeInt ((int) param.bits);
    out.writeFloat (param.lowLimit);
    out.writeFloat (param.highLimit);
    if (wide)
        out.writeInt (0);
    out.writeFloat (param.multiplier);
    out.writeFloat (param.resolution);
    out.writeInt (param.deviceNames ? 0x4E414D45 : 0); // any non-zero word says "ask for the names"
    out.writeShort ((short) param.flags);
    out.writeShort (0);
    return out.getMemoryBlock();
}

void InstallVort3EmulatorCatalogue (Vort3Emulator& emulator)
{
    emulator.SetParamHandler (ACTION_GET_PARAM_INFO, AnswerParamInfo);
    emulator.SetParamHandler (ACTION_GET_BLOCK_STRING, AnswerBlockString);
    emulator.SetParamHandler (ACTION_GET_CAB_NAME, AnswerCabName);
    emulator.SetParamHandler (ACTION_GET_NAM_MODEL_NAME, AnswerNamModelName);
}
