#pragma once

#include "device/manager/ops/OpResult.h"

#include <juce_core/juce_core.h>

#include <cstdint>

/** What the connected model can do, and the reads that refresh what a panel shows of
    it. The device manager implements it; message thread. */
class DeviceModel
{
public:
    virtual ~DeviceModel() = default;

    /** Asks the device for the block's values again (the polling's next turn). */
    virtual void RequestBlockRefresh (uint16_t blockId) = 0;
    virtual bool QueryDeviceName (OpCompletion done = {}) = 0;
    virtual bool IsFirmwareAbove30() = 0;
    virtual bool SupportsMetronome() = 0;
    virtual bool SupportsNamPlayer() = 0;
    virtual bool SupportsAmpSoftReset() = 0;
    /** False with the text that says why. */
    virtual bool SupportsPerformanceView (juce::String& message) = 0;
    virtual bool CanInstallNamModels() = 0;
    /** The NAM slot number that stands for the scratch slot; 0 without NAM models. */
    virtual int GetNamScratchSlot() = 0;
    virtual bool SupportsPlenixScratchpad() = 0;
    virtual bool HasThirdUserCabBank() = 0;
    virtual bool HasExtendedLegacyBank() = 0;
    virtual int GetNamSlotCount() = 0;
    /** The parameter whose change tells a new firmware build; false when the model has none. */
    virtual bool GetEditorRefreshParam (uint16_t& effectId, uint16_t& paramId) = 0;
    /** Forgets the polled status and block states and the NAM model names, so nothing
        read of the previous device or preset is shown again. */
    virtual void ResetStatusCache() = 0;
};
