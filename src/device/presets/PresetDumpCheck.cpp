#include "device/presets/PresetDumpCheck.h"

#include "device/link/SysExUtils.h"
#include "device/presets/PresetTranslator.h"

#include <vector>

const char* const kDamagedPresetText = "The selected preset file is damaged: its data does not match its checksum.";

bool ArePresetDumpsWhole (const juce::MemoryBlock& file, uint8_t model)
{
    // Bytes after the last message's end (a line break some tools add) are no part of it.
    const auto* bytes = static_cast<const uint8_t*> (file.getData());
    size_t size = file.getSize();
    while (size > 0 && bytes[size - 1] != 0xF7)
        --size;
    std::vector<juce::MemoryBlock> dumps;
    SplitSysExMessages (juce::MemoryBlock (bytes, size), kPresetDumpFunction, model, dumps);
    if (dumps.empty())
        return false;
    for (const auto& dump : dumps)
        if (PresetTranslator reader; ! reader.ParsePresetDump (dump, model))
            return false;
    return true;
}
