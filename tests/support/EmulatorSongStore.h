#pragma once

#include "device/emulator/Vort3Emulator.h"
#include "device/emulator/Vort3EmulatorSongAnswers.h"
#include "device/family/PedlParamIds.h"
#include "device/family/TextParamEncoding.h"

// The parameters of effect 1's songs and set lists.
inline int SlotParamOf (int list, int slot) { uint16_t b, p = 0; SetListEntryParam (list, slot, b, p); return p; }
inline int SetListNameOf (int list) { uint16_t b, p = 0; SetListNameParam (list, b, p); return p; }
inline int SongNameOf (int song) { uint16_t b, p = 0; SongNameParam (song, b, p); return p; }
inline int SectionNameOf (int song, int c) { uint16_t b, p = 0; SongSectionNameParam (song, c, b, p); return p; }
inline int SectionPresetOf (int song, int c) { uint16_t b, p = 0; SongSectionPresetParam (song, c, b, p); return p; }
inline int SectionSceneOf (int song, int c) { uint16_t b, p = 0; SongSectionSceneParam (song, c, b, p); return p; }

/** An emulated unit's songs and set lists as a test sets and reads them, straight in its
    state (no change counter moves). */
struct EmulatorSongStore
{
    void SetValue (int param, int value)
    {
        emulator.WithState ([=] (VORT3_EMULATOR_STATE& s) { s.songs.values[param] = value; });
    }
    void SetName (int first, const juce::String& name)
    {
        const auto words = EncodeTextParams (name, kNameParamChars);
        for (int k = 0; k < (int) words.size(); ++k)
            SetValue (first + k, words[(size_t) k]);
    }
    int Value (int param) const { return GetVort3EmulatorSongValue (emulator.GetState(), param); }
    juce::String Name (int first) const { return GetVort3EmulatorSongName (emulator.GetState(), first); }

    Vort3Emulator& emulator;
};
