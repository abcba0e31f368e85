/*
 * Maps kind names to block ids through a fixed table and adds those ids to the image sets that the
 * base class holds. The sets in m_blockImages must exist, with their names filled in, before
 * AssignBlockIds is called.
 */
#include "skin/Vort3ImageDepot.h"

namespace
{
// A run of consecutive ids: first 58 with count 2 stands for 58 and 59. No two rows overlap, so an
// id belongs to one kind; a new row has to keep this.
struct KIND_IDS
{
    const char* name;
    int first;
    int count;
};

// Only the first one, two or four instances of a kind have images.
constexpr KIND_IDS kKindIds[] = {
    { "shunt", 1024, 64 },       { "Amp", 58, 2 },            { "Cab", 62, 2 },
    { "Chorus", 78, 2 },         { "Compressor", 46, 4 },     { "Crossover", 142, 2 },
    { "Delay", 70, 4 },          { "Drive", 118, 4 },         { "DynamicDist", 202, 2 },
    { "Enhancer", 122, 2 },      { "FeedbackSend", 182, 2 },  { "FeedbackReturn", 186, 2 },
    { "Filter", 114, 4 },        { "Flanger", 82, 2 },        { "Formant", 98, 2 },
    { "GateExpander", 146, 4 },  { "Global", 1, 1 },          { "GraphicEQ", 50, 4 },
    { "IRPlayer", 195, 2 },      { "MegaTap", 138, 2 },       { "MidiBlock", 190, 1 },
    { "Mixer", 126, 4 },         { "MultibandComp", 154, 2 }, { "MultiDelay", 74, 2 },
    { "Multiplexer", 191, 2 },   { "NAMPlayer", 206, 2 },     { "ParametricEQ", 54, 4 },
    { "Perform", 201, 1 },       { "Phaser", 90, 2 },         { "Pitch", 110, 2 },
    { "PlexDelay", 178, 2 },     { "Resonator", 162, 2 },     { "Reverb", 66, 2 },
    { "RingMod", 150, 1 },       { "Rotary", 86, 2 },         { "RTA", 174, 1 },
    { "Synth", 130, 2 },         { "TenTapDelay", 158, 2 },   { "Vocoder", 134, 1 },
    { "VolPan", 102, 4 },        { "PanTrem", 106, 2 },       { "Wah", 94, 2 },
    { "Looper", 166, 1 },        { "Timbrex", 170, 1 },
    { "Input1", 37, 1 },         { "Input2", 38, 1 },         { "Input3", 39, 1 },
    { "Input4", 40, 1 },         { "InputUSB", 41, 1 },
    { "Output1", 42, 1 },        { "Output2", 43, 1 },        { "Output3", 44, 1 },
    { "Output4", 45, 1 },        { "Controllers", 2, 1 },
};
} // namespace

// A set whose name is not in the table gets no ids. Names are unique in the table, so a set
// matches one row at most. The highest id is 1087, well within the 16 bits of the cast.
void Vort3ImageDepot::AssignBlockIds()
{
    for (auto* images : m_blockImages)
        for (const auto& kind : kKindIds)
            if (images->name == kind.name)
                for (int i = 0; i < kind.count; ++i)
                    images->blockIds.add ((juce::uint16) (kind.first + i));
}
