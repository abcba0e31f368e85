#pragma once

// The records the device manager's operation classes share: the manager owns each one
// (or the members a reference record points at) and hands it to the classes that read
// or change it. All of them live on the message thread.

#include "device/family/DeviceRecords.h"
#include "device/manager/PresetBundleDevice.h"
#include "device/manager/PresetCabBundleThread.h"
#include "device/presets/BUNDLE_MAP.h"

#include <juce_core/juce_core.h>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>

class DeviceManagerThread;
class SysExTransaction;

/** Which block ids the connected model has, by id; the availability step fills it. */
using BlockAvailability = std::array<bool, 210>;

/** The search for the connected model: the described models to try in turn, the model
    a device-query reply named, and a re-identification asked for while one runs. The
    identification steps and the query reply change it; Resync marks the requery. */
struct IDENTIFICATION_SEARCH
{
    juce::OwnedArray<DEVICE_DESCRIPTOR> descriptors;
    int32_t candidateIndex = 0;
    int32_t candidateTries = 0;
    bool modelDetected = false;
    uint8_t detectedModel = 0;
    bool requery = false;
};

/** How the last "Insert Block" went: the grid starter clears it, the insert steps and
    the device's insert replies fill it. `failure` keeps the first refusal (0 none, 2 no
    room for the type, 7 not enough CPU); `notInserted` the blocks the device refused. */
struct INSERT_RECORD
{
    int32_t failure = 0;
    bool typeAvailable = false;
    int32_t typeResult = 0;
    juce::Array<int16_t> notInserted;
};

/** What the reads brought for their operations' completions: the reply dispatcher
    stores the dumps, the listing job the preset and scene names. */
struct READ_RESULTS
{
    juce::MemoryBlock presetDump;
    juce::MemoryBlock cabDump;
    juce::String presetSceneList;
};

/** The preset bundle transfer the bundle steps run: the factory of the device it talks
    to, that device, its thread, and the bundle read by the last export (or to import). */
struct BUNDLE_TRANSFER
{
    std::function<std::unique_ptr<PresetBundleDevice>()> deviceFactory;
    // The thread goes before the device it talks to.
    std::unique_ptr<PresetBundleDevice> device;
    std::unique_ptr<PresetCabBundleThread> thread;
    BUNDLE_MAP map;
};

/** The hand-over between the steps and the manager's job thread: the thread a step
    runs (null between jobs), the request a step waits on (null when none), and the
    user's cancel of the preset re-save. References to the manager's members. */
struct STEP_JOBS
{
    std::unique_ptr<DeviceManagerThread>& jobThread;
    SysExTransaction*& stepTransaction;
    bool& cancelUpdateAll;
};
