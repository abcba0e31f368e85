/*
 * Answers parameter messages for the songs and set lists of block 1 from one map of whole numbers
 * keyed by parameter id. Each request is decoded and its id located among the known address
 * blocks; whatever doesn't match goes on to the handler that held the action before. Names are not
 * stored as text but put together from their parameters when read, so every change goes through
 * the same map and the same change counter.
 */
#include "device/emulator/Vort3EmulatorSongAnswers.h"

#include "device/emulator/EmulatorParamReply.h"
#include "device/family/PedlParamIds.h"
#include "device/link/DeviceProtocol.h"

#include <bit>
#include <cmath>
#include <cstring>

namespace
{
using Replies = juce::Array<juce::MidiMessage>;
using State = VORT3_EMULATOR_STATE;

// With two characters in each parameter, a name has at most ten.
constexpr int kGlobalBlock = 1, kNameParams = 5;

/** Where a parameter lies: the first parameter of its name (-1 for a number), or no
    song parameter at all. */
struct PLACE
{
    bool isSong = false;
    int nameStart = -1;
};

// One row per block of the song and set-list addresses: the inverse that recognises an
// id of the block, and the address of the name it belongs to (null for numbers).
struct BLOCK_ROW
{
    bool (*contains) (uint16_t param);
    int (*nameStart) (uint16_t param);
};

// Goes from the id to its song and back to that song's first name parameter, so every parameter of
// one name gives the same start; -1 means the id isn't part of a song name.
int SongNameStart (uint16_t p)
{
    int song = 0;
    uint16_t block = 0, first = 0;
    return SongFromNameParam (p, song) && SongNameParam (song, block, first) ? first : -1;
}

int SectionNameStart (uint16_t p)
{
    int song = 0, section = 0;
    uint16_t block = 0, first = 0;
    return SongSectionFromNameParam (p, song, section) && SongSectionNameParam (song, section, block, first) ? first : -1;
}

int SetListNameStart (uint16_t p)
{
    int list = 0;
    uint16_t block = 0, first = 0;
    return SetListFromNameParam (p, list) && SetListNameParam (list, block, first) ? first : -1;
}

// The first row that recognises an id decides, so the order would matter if two ranges overlapped.
// Name rows reuse their start function as the test, since any start from 0 up means a match.
const BLOCK_ROW kBlocks[] = {
    { [] (uint16_t p) { return SongNameStart (p) >= 0; }, SongNameStart },
    { [] (uint16_t p) { return SectionNameStart (p) >= 0; }, SectionNameStart },
    { [] (uint16_t p) { return SetListNameStart (p) >= 0; }, SetListNameStart },
    { [] (uint16_t p) { int s, c; return SongSectionFromPresetParam (p, s, c); }, nullptr },
    { [] (uint16_t p) { int s, c; return SongSectionFromSceneParam (p, s, c); }, nullptr },
    { [] (uint16_t p) { int s, c; return SetListFromEntryParam (p, s, c); }, nullptr },
    { [] (uint16_t p) { uint16_t b, f = 0; return CurrentSetListParam (b, f) && f == p; }, nullptr },
};

PLACE Locate (int effectId, int paramId)
{
    // The range is checked before the casts to 16 bits; without it, id 65537 would wrap to 1 and
    // could match a foreign parameter.
    if (effectId != kGlobalBlock || paramId < 0 || paramId > 0xFFFF)
        return {};
    for (const auto& row : kBlocks)
        if (row.contains ((uint16_t) paramId))
            return { true, row.nameStart != nullptr ? row.nameStart ((uint16_t) paramId) : -1 };
    return {};
}

int Value (const State& s, int paramId)
{
    const auto it = s.songs.values.find (paramId);
    return it != s.songs.values.end() ? it->second : 0;
}

// The characters from `from` to the end of the name starting at `start`.
juce::String NameText (const State& s, int start, int from)
{
    juce::String text;
    for (int p = from; p < start + kNameParams; ++p)
    {
        // The low byte is the earlier character: 0x6948 reads as 0x48 then 0x69, "Hi". The first
        // zero byte ends the name, even in the middle of a word.
        const int word = Value (s, p);
        for (const int byte : { word & 0xFF, (word >> 8) & 0xFF })
        {
            if (byte == 0)
                return text;
            text += (juce::juce_wchar) byte; // Latin-1, as the unit keeps its names
        }
    }
    return text;
}

// The counter moves on every write, even when the value stays the same.
void Change (State& s, int paramId, int value)
{
    s.songs.values[paramId] = value;
    ++s.editing.blockCounters[kGlobalBlock];
}

Replies Answer (const juce::MidiMessage& request, State& s, const Vort3Emulator::Handler& previous)
{
    PARAM_MESSAGE m;
    if (! DecodeEmulatorParamRequest (s.model, request, m))
        return previous ? previous (request, s) : Replies();
    const auto place = Locate (m.effectId, m.paramId);
    if (! place.isSong)
        return previous ? previous (request, s) : Replies();

    switch (m.action)
    {
        case ACTION_SET_PARAM:
        {
            // The message carries the bits of a float, which is rounded to a whole number: 2.5 is
            // kept as 3. NaN and infinity are kept as 0. The reply returns the bits as they were
            // sent.
            const float sent = std::bit_cast<float> (m.value);
            Change (s, m.paramId, std::isfinite (sent) ? (int) std::lround (sent) : 0);
            return { BuildEmulatorParamReply (s.model, m, m.value, RESULT_OK) };
        }
        case ACTION_RESET_PARAM:
            Change (s, m.paramId, 0);
            return { BuildEmulatorParamReply (s.model, m, 0, RESULT_OK) };
        case ACTION_GET_PARAM_VALUE_EX:
            return { BuildEmulatorParamReply (s.model, m, Value (s, m.paramId), RESULT_OK) };
        default: // ACTION_GET_PARAM_VALUE
        {
            const int whole = Value (s, m.paramId);
            // Reading a name from its third parameter gives the text from the fifth character on;
            // a number reads as its digits, so 3 gives the text "3" beside the bits of 3.0f.
            const auto text = place.nameStart >= 0 ? NameText (s, place.nameStart, m.paramId) : juce::String (whole);
            char raw[32];
            EmulatorTextField (text, raw);
            return { BuildEmulatorParamReply (s.model, m, std::bit_cast<int32_t> ((float) whole), RESULT_OK, raw, 32) };
        }
    }
}
} // namespace

juce::String GetVort3EmulatorSongName (const VORT3_EMULATOR_STATE& state, int firstParamId)
{
    return NameText (state, firstParamId, firstParamId);
}

int GetVort3EmulatorSongValue (const VORT3_EMULATOR_STATE& state, int paramId)
{
    return Value (state, paramId);
}

void InstallVort3EmulatorSongAnswers (Vort3Emulator& emulator)
{
    // The earlier handler is fetched and captured before SetParamHandler replaces it, so each
    // action keeps its own chain. Handlers that should still see other parameters must therefore
    // be installed before this runs.
    for (const int action : { (int) ACTION_SET_PARAM, (int) ACTION_RESET_PARAM, (int) ACTION_GET_PARAM_VALUE,
                              (int) ACTION_GET_PARAM_VALUE_EX })
        emulator.SetParamHandler (action, [previous = emulator.FindParamHandler (action)] (const juce::MidiMessage& r, State& s) {
            return Answer (r, s, previous);
        });
}
