#include "device/presets/PresetCarryCheck.h"

#include "device/link/DeviceModelTables.h"
#include "device/link/SysExUtils.h"
#include "device/presets/Era3PresetFamilyInfo.h"
#include "device/presets/PresetTranslatorEra3.h"

#include <algorithm>
#include <utility>

bool FindPresetBlocksNotCarried (const juce::MemoryBlock& dump, uint8_t deviceModel, PRESET_CARRY& out)
{
    uint8_t dumpModel = 0;
    bool differs = false;
    if (! ParseSysExHeaderModel (dump, dumpModel) || ! AreModelsCompatible (deviceModel, dumpModel, differs) || ! differs)
        return false;
    // A translation of its own, without a log: the one that imports it later logs.
    PresetTranslatorEra3 translator ({});
    if (! translator.ParsePresetDump (dump, dumpModel) || ! translator.Translate (deviceModel))
        return false;
    out.sourceModel = dumpModel;
    translator.GetPresetName (out.name);
    out.name = out.name.trim();
    out.blocks = translator.GetBlocksNotCarried();
    return true;
}

namespace
{
constexpr int kModifierType = 3;

// A preset holds all 32 Modifier records: more than one is told as a count where the first stood.
juce::String BlockNames (const std::vector<int>& blocks)
{
    const auto& family = Era3PresetFamilyInfo::Get();
    const auto modifiers = std::count_if (blocks.begin(), blocks.end(), [&] (int id) { return family.GetEffectType (id) == kModifierType; });
    juce::StringArray names;
    bool modifiersNamed = false;
    for (const int id : blocks)
    {
        if (family.GetEffectType (id) != kModifierType || modifiers == 1)
            names.add (family.GetBlockName (id));
        else if (! std::exchange (modifiersNamed, true))
            names.add (juce::String ((int) modifiers) + " Modifiers");
    }
    return names.joinIntoString (", ");
}
} // namespace

juce::String FormatPresetCarryQuestion (const std::vector<PRESET_CARRY>& presets, uint8_t deviceModel)
{
    juce::String lines;
    for (const auto& preset : presets)
        if (! preset.blocks.empty())
            lines << "\"" << preset.name << "\" (" << GetDeviceModelName (preset.sourceModel) << "): "
                  << BlockNames (preset.blocks) << "\n";
    const bool one = presets.size() == 1;
    return juce::String ("The settings of these blocks cannot be carried to the ") + GetDeviceModelName (deviceModel)
           + ":\n\n" + lines + "\nThey will be placed with their default settings; the rest of "
           + (one ? "the preset" : "each preset") + " is imported as it is.\nDo you want to import "
           + (one ? "the preset?" : "the presets?");
}

juce::String FormatLibraryCarryQuestion (const juce::String& entryName, uint8_t sourceModel, uint8_t deviceModel,
                                         bool settings, bool modifiers)
{
    const auto from = GetDeviceModelName (sourceModel), to = GetDeviceModelName (deviceModel);
    juce::String text = "\"" + entryName + "\" was saved on the " + from + ". ";
    if (settings)
        text << "Its settings cannot be carried to the " << to << ": the block will be placed with its default settings.";
    else if (modifiers)
        text << "Its modifiers cannot be carried to the " << to << ": the block will be placed without them.";
    return text + "\nDo you want to go on?";
}
