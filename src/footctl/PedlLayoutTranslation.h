#pragma once

#include "device/family/DeviceRecords.h"
#include "device/family/PedlRecords.h"

class PresetFamilyInfo;

/** Renumbers the category-4 block values of layouts read from a file saved by another
    model or firmware to the numbering of the connected device. Plain data; any thread. */

/** Same model, same firmware (beta bit ignored): nothing changes. Otherwise every valid
    category-4 function of a valid layout has its block index moved from the file's list
    to the connected device's. A block the connected device lacks, an index that names no
    block and a model without lists leave the function empty (category 0, numbers 0,
    still valid), so no -1 reaches the device as a block index. */
void TranslateLayoutFunctionValues (const DEVICE_INFO& connected, juce::Array<PEDL_LAYOUT>& layouts,
                                    const DEVICE_INFO& file, const PresetFamilyInfo& families);

/** The family definitions of the running program. */
void TranslateLayoutFunctionValues (const DEVICE_INFO& connected, juce::Array<PEDL_LAYOUT>& layouts,
                                    const DEVICE_INFO& file);
