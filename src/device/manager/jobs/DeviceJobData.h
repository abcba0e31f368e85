#pragma once

#include "device/family/DeviceRecords.h"
#include "device/family/PedlRecords.h"
#include "device/manager/roles/GridRecords.h"
#include "model/library/BlockLibraryEntry.h"

#include <juce_core/juce_core.h>

/** A name read from the device with its number (a cab code, a slot). */
struct NAME_ENTRY
{
    juce::String name;
    int32_t number = 0;
};

/** The inputs and results of the device jobs. The job thread owns one; the message
    thread sets the inputs and reads the results only while the thread does not run,
    and the job that runs on the thread reads and fills them. */
struct DeviceJobData
{
    DeviceJobData() = default;

    juce::Array<GRID_CONNECTION> connections;
    /** The block copies the copy jobs fill and the paste jobs take. */
    juce::OwnedArray<BlockLibraryEntry> blockEntries;
    juce::Array<PEDL_SWITCH> switches;
    juce::Array<PEDL_LAYOUT> layouts;
    /** A job that could not do what it was asked (a paste with nothing to paste). */
    bool jobFailed = false;
    juce::StringArray presetNames;
    juce::Array<NAME_ENTRY> names;
    juce::Array<NAM_SLOT_INFO> namSlots;
    juce::String listingText;
    juce::Array<int32_t> batchPresets;
    int32_t batchValue = 0;
    PARAM_SET batchParam;

    JUCE_DECLARE_NON_COPYABLE (DeviceJobData)
};
