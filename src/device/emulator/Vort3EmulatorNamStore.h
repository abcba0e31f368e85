#pragma once

#include "content/NamModelRecord.h"

#include <juce_core/juce_core.h>

#include <map>
#include <memory>

/** The NAM models written to the emulated device, as part of its state. Slots never
    written hold what the device lists for them (GetVort3EmulatorNamSlot), so only
    written models take memory. Stored records are never changed in place: a copy of
    the state shares them. */
struct VORT3_EMULATOR_NAMS
{
    using RECORD = std::shared_ptr<const NAM_MODEL_RECORD>;

    /** By slot number; the scratch pad under kScratchPad. */
    static constexpr int kScratchPad = -1;
    std::map<int, RECORD> written;

    /** The dump being written to the device: its messages since the last header. */
    juce::MemoryBlock incoming;
};
