/*
 * Renumbers block values in two steps: the saving device's list turns the file's index into a
 * block id, and the connected device's list turns that id into its own index. The public function
 * skips the work when both devices match, and Translate leaves alone functions that are not valid
 * or not of category 4.
 */
#include "footctl/PedlLayoutTranslation.h"

#include "device/presets/Era3PresetFamilyInfo.h"

namespace
{
    constexpr int kEffectCategory = 4;

    // Leaves valid, label, ring colour and links as they are.
    void EmptyFunction (PEDL_SWITCH_FUNCTION& f)
    {
        f.category = 0;
        f.function = 0;
        f.displayFunction = 0;
        for (auto& v : f.values)
            v = 0;
    }

    void Translate (PEDL_SWITCH_FUNCTION& f, const DEVICE_INFO& connected, const DEVICE_INFO& file,
                    const PresetFamilyInfo& families)
    {
        if (f.valid == 0 || f.category != kEffectCategory)
            return;
        // Bypass names blocks from the first list, the channel functions from the second.
        const bool firstList = f.function == 0;
        // The argument 0 asks for index to id, the 1 below for id to index.
        const int id = families.MapPedlFunctionId (file.model, (int) FirmwareMajor (file), (int) file.minor, firstList, 0,
                                                   f.values[0]);
        // An id of 0 or less names no block, so the second lookup is skipped.
        const int index = id > 0 ? families.MapPedlFunctionId (connected.model, (int) FirmwareMajor (connected),
                                                               (int) connected.minor, firstList, 1, id)
                                 : -1;
        // Index 0 is a real position, so only negative results empty the function.
        if (index < 0)
            EmptyFunction (f);
        else
            f.values[0] = index;
    }
}

void TranslateLayoutFunctionValues (const DEVICE_INFO& connected, juce::Array<PEDL_LAYOUT>& layouts,
                                    const DEVICE_INFO& file, const PresetFamilyInfo& families)
{
    if (file.model == connected.model && FirmwareMajor (file) == FirmwareMajor (connected) && file.minor == connected.minor)
        return;
    for (auto& layout : layouts)
    {
        if (layout.valid == 0)
            continue;
        for (auto& s : layout.switches)
        {
            Translate (s.tap, connected, file, families);
            Translate (s.hold, connected, file, families);
        }
    }
}

void TranslateLayoutFunctionValues (const DEVICE_INFO& connected, juce::Array<PEDL_LAYOUT>& layouts,
                                    const DEVICE_INFO& file)
{
    TranslateLayoutFunctionValues (connected, layouts, file, Era3PresetFamilyInfo::Get());
}
