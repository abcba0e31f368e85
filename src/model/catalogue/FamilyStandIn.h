#pragma once

#include <juce_core/juce_core.h>

#include <cstdint>

// Stand-in for the device-family lookups until they reach main; same signatures.
bool IsShunt (uint16_t blockId);
int GetEffectType (uint16_t blockId);
bool GetBlockName (uint16_t blockId, juce::String& text, bool dropInstance = false);
int GetTypeParamId (uint16_t blockId);
