#pragma once

#include "device/emulator/Vort3Emulator.h"
#include "device/emulator/Vort3EmulatorCatalogue.h"

#include <vector>

/*  The emulator's answers to a block editor: parameter sets through the emulated
    definition (82 normalised, 9 in the parameter's own units, 10-13 steps of its
    resolution, 15 its default, 0 a read-back), each reply with the normalised value and
    the definition's text; values per channel; the block change counter (132), levels
    (25), curve counters (34), the analyser's curve (35) and global-block links (114).
    Called by InstallVort3EmulatorAnswers after the other answers, whose handlers it
    keeps for what it does not serve (text parameters, images written whole). */
void InstallVort3EmulatorBlockEditing (Vort3Emulator& emulator);

/** Own units -> 0..1 along the definition's range (logarithmic for B_LOG). */
float Vort3EmulatorNormalise (const VORT3_EMULATOR_PARAM& param, float own);
/** 0..1 -> own units; list and integer kinds land on whole numbers. */
float Vort3EmulatorOwnUnits (const VORT3_EMULATOR_PARAM& param, float normalised);
/** The text the device shows for an own-units value: the value name of a named list,
    the integer of the other whole-number kinds, else the number at the definition's
    precision with its unit ("-12.5 dB"). */
juce::String Vort3EmulatorValueText (int effectType, int paramId, const VORT3_EMULATOR_PARAM& param, float own);
/** Where a parameter starts: 0 in own units, within the range. */
float Vort3EmulatorDefault (const VORT3_EMULATOR_PARAM& param);

/** The block-data values (function 0x1F) of a block: every channel's parameters, channel
    after channel at channel x the block state's count + parameter, as 16-bit words of the
    normalised value, as far as the one data message of the reply holds. */
std::vector<int32_t> BuildVort3EmulatorChannelImage (const VORT3_EMULATOR_STATE& state, int blockId);

/** Points of the Realtime Analyzer's curve: 32 << its parameter 1, at most what one reply holds. */
int GetVort3EmulatorAnalyzerPoints (const VORT3_EMULATOR_STATE& state, int blockId);
