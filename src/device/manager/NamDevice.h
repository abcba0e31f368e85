#pragma once

#include "content/NamModelRecord.h"
#include "device/family/DeviceRecords.h"

#include <juce_core/juce_core.h>

namespace VEXL_NAM
{
/** What the NAM tools (installer, TONE3000 browser, capture tool) may ask of the
    device: connection, model, the NAM model slots, installing a model and the capture
    mode. The device manager implements it; the tools hold only this. Message thread. */
class NamDevice
{
public:
    virtual ~NamDevice() = default;

    virtual bool IsCommunicationEnabled() const = 0;
    virtual bool IsNamSupported() = 0;
    virtual int GetUserCabBank3Size() = 0;
    virtual uint8_t GetModel() const = 0;
    virtual bool GetNamSlot (int n, NAM_SLOT_INFO& out) const = 0;
    virtual void GetNamSlots (juce::Array<NAM_SLOT_INFO>& out) const = 0;
    virtual bool DownloadNamData (const juce::MemoryBlock* data) = 0;
    virtual bool RefreshNamModels() = 0;
    virtual bool IsDownloadBusy() const = 0;
    /** Whether the last download ended complete: a transfer that failed or was cancelled
        did not install its model, though the device is no longer busy. */
    virtual bool DidLastDownloadComplete() const = 0;
    virtual double GetDownloadProgress() const = 0;
    virtual void SetNamCaptureMode (bool on) = 0;
    virtual bool CanInstallNamModels() = 0;
    virtual bool InstallNamModel (const NAM_MODEL_RECORD& model) = 0;
    virtual bool InstallNamFile (const juce::File& file, NAM_FILE_INFO* info) = 0;
    virtual bool InstallNamDump (const juce::MemoryBlock* dump) = 0;
    virtual bool SetNamSlot (const NAM_SLOT_INFO& record) = 0;
};
} // namespace VEXL_NAM

/** Blank names (the first 32 bytes as text, trimmed) become "<EMPTY>". */
void NormaliseNamSlotName (NAM_SLOT_INFO& record);
