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
    keeps for what it does not serve (text parameters). Block data (0x1F) is answered
    from BuildVort3EmulatorChannelImage unless an image was written whole. */
void InstallVort3EmulatorBlockEditing (Vort3Emulator& emulator);

/** Own units -> 0..1 along the definition's range (logarithmic for B_LOG). */
float Vort3EmulatorNormalise (const VORT3_EMULATOR_PARAM& param, float own);
/** 0..1 -> own units; list and integer kinds land on whole numbers. */
float Vort3EmulatorOwnUnits (const VORT3_EMULATOR_PARAM& param, float normalised);
/** The text the device shows for an own-units value: the value name of a named list,
    the integer of the other whole-number kinds, else the number at the definition's
    precision with its unit ("-12.5 dB"). */
juce::String Vort3EmulatorValueText (int effectType, int paramId, const VORT3_EMULATOR_PARAM& param, float own);
/** Where a parameter starts: the definition's default, within the range. */
float Vort3EmulatorDefault (const VORT3_EMULATOR_PARAM& param);

/** The one value every read of a block's channel answers (the strip, the header, the
    pages, block data): on the block's current channel what was set through the
    definition, else the plain store's number read as a proportion; on another channel
    what that channel keeps; else the definition's default. False for an unknown block,
    and for a parameter without a setting (characters, slot words) that holds nothing. */
bool GetVort3EmulatorChannelValue (const VORT3_EMULATOR_STATE& state, int blockId, int channel, int paramId,
                                   VORT3_EMULATOR_EDITING::STORED& out);
/** Puts a value in own units on one channel of a block, as a set on that channel would
    leave it but without the range's clamp, so that a test can give a value no list
    names. */
void SetVort3EmulatorChannelValue (VORT3_EMULATOR_STATE& state, int blockId, int channel, int paramId, float own);
/** The block-data word of a value: the index of list and switch kinds, the normalised
    value in 1/65534 steps of the ranged ones. */
int32_t Vort3EmulatorDataWord (int effectType, int paramId, const VORT3_EMULATOR_EDITING::STORED& value);

/** The value a block-data word stands for, as a read of it answers (the inverse of
    Vort3EmulatorDataWord); `isDefault` tells whether it is where the definition starts
    the parameter. False for a parameter without a setting. */
bool Vort3EmulatorValueOfDataWord (int effectType, int paramId, int32_t word, VORT3_EMULATOR_EDITING::STORED& out,
                                   bool& isDefault);

/** Moves a block from one channel to another: the values in use go away under the old
    channel and those of the new one come back, so each channel keeps its own. */
void SwitchVort3EmulatorChannel (VORT3_EMULATOR_STATE& state, int blockId, int from, int to);

/** The block-data values (function 0x1F) of a block: every channel's parameters, channel
    after channel at channel x the block state's count + parameter, as data words
    (Vort3EmulatorDataWord). The reply carries them in as many data messages as they fill. */
std::vector<int32_t> BuildVort3EmulatorChannelImage (const VORT3_EMULATOR_STATE& state, int blockId);

/** A whole block-data image written to the block becomes its values, every channel's,
    as a set of each would leave them, and the block's change counter moves. False, with
    nothing changed, for an image of another size or a block none of whose parameters
    holds a setting (the performance slots), whose image is kept as written. */
bool TakeVort3EmulatorChannelImage (VORT3_EMULATOR_STATE& state, int blockId, const std::vector<int32_t>& values);

/** Points of the Realtime Analyzer's curve: 32 << its parameter 1, at most what one reply holds. */
int GetVort3EmulatorAnalyzerPoints (const VORT3_EMULATOR_STATE& state, int blockId);
