#pragma once

#include "device/family/DeviceFamilyTables.h"

/** Block ids, effect types and the routing grid of the live device family (model
    byte 0x10). Free functions over constant tables: no state, any thread. */

constexpr int kGridRows = 6;
constexpr int kGridColumns = 14;
constexpr int kGridCells = kGridRows * kGridColumns;
constexpr uint16_t kFirstShuntId = 1024;
constexpr int kShuntCount = 64;

/** The live family's tables, for code that walks them (the emulator's block list). */
const DeviceFamilyTables& LiveFamilyTables();

/** Unit suffixes of the live family, also those of the two families before it. */
extern const UNIT_ROW kLiveUnits[];

/** 61: effect types are 0 .. GetEffectTypeCount() - 1 (27 is an empty row). */
int GetEffectTypeCount();
/** Every block id that has a type, ascending: 0-209 and all 64 shunt ids. */
juce::Array<uint16_t> GetAllBlockIds();

/** row + 6 x column; -1 outside the 6 x 14 grid. */
int GridCellIndex (unsigned row, unsigned column);
/** Row and column of cell 0-83; false (outputs untouched) for other values. */
bool GridCellPosition (int cell, int& row, int& column);

bool IsShunt (uint16_t blockId);
/** A block id a block operation may take: neither 0 in its low half nor a shunt. */
bool IsBlockArgument (int blockId);
bool IsValidBlockId (uint16_t blockId);
bool CanSetChannel (uint16_t blockId, uint8_t model);
bool CanBypassBlock (uint16_t blockId, uint8_t model);

/** 6 for ids of 1024 and above, 0 for unassigned ids. */
int GetEffectType (uint16_t blockId);
/** Lowest block id of the type, -1 when it has none. */
int GetEffectIdOfType (int type);
void GetEffectIdsOfType (int type, juce::Array<uint16_t>& ids);
bool IsSameEffectType (uint16_t a, uint16_t b);

/** Display name; with dropInstance a single-instance block loses its number. */
bool GetBlockName (uint16_t blockId, juce::String& text, bool dropInstance = false);
bool GetEffectTypeName (int type, juce::String& text);
bool GetBlockTypeName (uint16_t blockId, juce::String& text);
int GetMaxInstances (int type);
int GetChannelCount (int type);

/** 8 for model byte 0x10, -1 for any other. */
int GetSceneCount (uint8_t model);
/** The text's digits as scene 1-8 give index 0-7; false (output untouched) otherwise. */
bool ParseSceneNumber (const juce::String& text, int& sceneIndex);

/** Appends labels prefix + bank letter + ":" + zero-padded number + suffix, 128 a bank. */
void BuildPresetLabelList (int count, int firstNumber, const juce::String& prefix,
                           const juce::String& suffix, juce::StringArray& labels);
