/*
 * Holds the id and name tables for start-up. Effect types and layouts are fixed arrays closed by a
 * -1 row; the effect ids are built on first use, mostly as runs of numbered instances. In those
 * runs the position and the count decide the id, so an edit in the middle can move the ids after
 * it.
 */
#include "app/StartupTables.h"

// Readers must stop at the -1 row, as the header gives no size. Names repeat ("Input" is 42 to
// 45), so a name need not lead back to one id. Type ids are not effect ids: 10 is "Amp" here, but
// effect id 10 is ID_MODIFIER8.
const ID_NAME kStartupEffectTypeNames[] = {
    { 1, "Global" }, { 2, "Controllers" }, { 3, "Modifier" }, { 4, "Tuner" }, { 5, "IRCapture" },
    { 6, "Shunt" }, { 7, "Compressor" }, { 8, "GraphicEQ" }, { 9, "ParametricEQ" }, { 10, "Amp" },
    { 11, "Cab" }, { 12, "Reverb" }, { 13, "Delay" }, { 14, "MultiDelay" }, { 15, "PlexDelay" },
    { 16, "Chorus" }, { 17, "Flanger" }, { 18, "Rotary" }, { 19, "Phaser" }, { 20, "Wah" },
    { 21, "Formant" }, { 22, "Tremolo" }, { 23, "Pitch" }, { 24, "Filter" }, { 25, "Drive" },
    { 26, "Enhancer" }, { 27, "EffectsLoop" }, { 28, "Mixer" }, { 29, "FeedbackSend" },
    { 30, "FeedbackReturn" }, { 31, "Synth" }, { 32, "Vocoder" }, { 33, "MegaTap" },
    { 34, "Crossover" }, { 35, "GateExpander" }, { 36, "RingMod" }, { 37, "MultibandComp" },
    { 38, "TenTapDelay" }, { 39, "Resonator" }, { 40, "VolPan" }, { 41, "Input1/Instr" },
    { 42, "Input" }, { 43, "Input" }, { 44, "Input" }, { 45, "Input" },
    { 46, "Output" }, { 47, "Output" }, { 48, "Output" }, { 49, "Output" },
    { 50, "Looper" }, { 51, "EQMatch" }, { 52, "RTA" }, { 53, "MidiBlock" }, { 54, "Multiplexer" },
    { 55, "IRPlayer" }, { 56, "FootController" }, { 57, "PresetPedl" }, { 58, "Performance" },
    { 59, "DynamicDistortion" }, { 60, "NAMPlayer" },
    { -1, nullptr },
};

const ID_NAME kStartupLayoutNames[] = {
    { 1, "LAYOUT_MIXER0" }, { 2, "LAYOUT_MIXER1" }, { 3, "LAYOUT_MIXER2" }, { 4, "LAYOUT_MIXER2_XTRA" },
    { 5, "LAYOUT_MIXER3" }, { 6, "LAYOUT_MIXER3_XTRA" }, { 7, "LAYOUT_GEQ" }, { 8, "LAYOUT_GEQ_MIXER1" },
    { 9, "LAYOUT_AMP_GEQ" }, { 10, "LAYOUT_AMP_MIXER2" }, { 11, "LAYOUT_MBC" },
    { 12, "LAYOUT_LOOPER_MIXER1" }, { 13, "MODIFIER_DIALOG" }, { 14, "SEQUENCER_DIALOG" },
    { -1, nullptr },
};

namespace
{
void AddNumbered (std::vector<NamedId>& out, int firstId, const char* stem, int count)
{
    // Ids count from firstId, names from 1: 37, "INPUT" and 5 give ID_INPUT1 (37) to ID_INPUT5
    // (41), leaving 42 as the next free id.
    for (int i = 0; i < count; ++i)
        out.push_back ({ firstId + i, juce::String ("ID_") + stem + juce::String (i + 1) });
}

std::vector<NamedId> BuildEffectIdNames()
{
    std::vector<NamedId> out;
    out.push_back ({ 0, "ID_NULL" });
    out.push_back ({ 1, "ID_GLOBAL" });
    out.push_back ({ 2, "ID_CONTROL" });
    AddNumbered (out, 3, "MODIFIER", 32);
    out.push_back ({ 35, "ID_TUNER" });
    out.push_back ({ 36, "ID_IRCAPTURE" });
    AddNumbered (out, 37, "INPUT", 5);
    AddNumbered (out, 42, "OUTPUT", 4);

    // Four instances per block kind, from 46 on.
    static const char* const kinds[] = { "COMP", "GRAPHEQ", "PARAEQ", "DISTORT", "CAB", "REVERB",
                                         "DELAY", "MULTITAP", "CHORUS", "FLANGER", "ROTARY", "PHASER",
                                         "WAH", "FORMANT", "VOLUME", "TREMOLO", "PITCH", "FILTER",
                                         "FUZZ", "ENHANCER", "MIXER", "SYNTH", "VOCODER", "MEGATAP",
                                         "CROSSOVER", "GATE", "RINGMOD", "MULTICOMP", "TENTAP",
                                         "RESONATOR", "LOOPER", "TIMBREX", "RTA", "PLEX", "FBSEND",
                                         "FBRETURN" };
    // The 36 kinds fill 46 to 189, ending just below the fixed 190. DISTORT, fourth in the list,
    // gets 58 to 61. A kind added or removed shifts those behind it, and one more would collide
    // with 190.
    int id = 46;
    for (auto* kind : kinds)
    {
        AddNumbered (out, id, kind, 4);
        id += 4;
    }

    out.push_back ({ 190, "ID_MIDIBLOCK" });
    AddNumbered (out, 191, "MULTIPLEXER", 4);
    AddNumbered (out, 195, "IRPLAYER", 4);
    out.push_back ({ 199, "ID_FOOTCONTROLLER" });
    out.push_back ({ 200, "ID_PRESET_PEDL" });
    out.push_back ({ 201, "ID_PERFORM" });
    AddNumbered (out, 202, "DYNDIST", 4);
    AddNumbered (out, 206, "NAMPLAYER", 4);
    // Ids 0 to 209 have no gaps, so up to there the index equals the id. This row breaks that:
    // 1024 sits at index 210.
    out.push_back ({ 1024, "ID_SHUNT" });
    return out;
}
} // namespace

const std::vector<NamedId>& GetStartupEffectIdNames()
{
    // Built once, even when several threads make the first call together; later calls return the
    // same vector.
    static const std::vector<NamedId> names = BuildEffectIdNames();
    return names;
}
