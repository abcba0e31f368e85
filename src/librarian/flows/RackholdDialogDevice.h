#pragma once

#include "device/family/DeviceRecords.h"

#include <juce_core/juce_core.h>

class DeviceEvents;
class Era3DeviceManager;
class MidiProcessing;
class Vort3ComponentComm;
struct NAM_MODEL_RECORD;

/** What the librarian window reads of the device manager and asks of it: the name lists
    it mirrors, the capabilities that decide its tabs, the polling it stops while open
    and the few operations it queues. The real one is RackholdDialogDeviceForManager;
    tests give a fake. Message thread. */
class RackholdDialogDevice
{
public:
    virtual ~RackholdDialogDevice() = default;

    /** Copies of the identity (beta bit kept) and the limits; false while not valid. */
    virtual bool GetDeviceInfo (DEVICE_INFO& info, DEVICE_CAPS& caps) = 0;
    virtual bool ArePortsOpen() = 0;

    /** Without the live name; empty slots are "<EMPTY>". */
    virtual void GetPresetNames (juce::StringArray& names) = 0;
    virtual bool GetPresetStatus (PRESET_STATUS& status) = 0;
    /** The user cab banks of the standard kind (2, and 3 with a second bank), or the Plenix bank (6). */
    virtual void GetUserCabBanks (bool plenix, juce::Array<int32_t>& banks) = 0;
    /** Appends the bank's names, their resolution kinds and slot ids; gives their count. */
    virtual int GetCabBankNames (int bank, juce::StringArray& names, juce::Array<int32_t>& kinds,
                                 juce::Array<int16_t>& ids) = 0;
    virtual void GetNamSlots (juce::Array<NAM_SLOT_INFO>& slots) = 0;
    virtual int GetNamSlotCount() = 0;
    virtual bool GetNamSlot (int slot, NAM_SLOT_INFO& out) = 0;

    virtual bool HasPlenixCabBank() = 0;
    virtual bool IsNamSupported() = 0;
    virtual bool CanInstallNamModels() = 0;

    /** The periodic preset-status and block-state polling. */
    virtual void EnablePolling (bool on) = 0;
    /** Without the edited-preset question. */
    virtual void ChangePreset (int preset) = 0;
    virtual void RefreshPresetNames() = 0;
    virtual void RefreshNamModels() = 0;
    /** The transfer-mode parameter (Global 114, action 9); the window checks the firmware. */
    virtual void SetTransferMode (bool on) = 0;

    // Auditions: each queues one operation, false while the manager cannot take it
    /** The scratchpad bank that auditioned cabs go to; false without one. */
    virtual bool GetScratchpadCabBank (int32_t& bank) = 0;
    /** Raw cab data into a slot of a cab bank. */
    virtual bool ImportUserCab (int bank, int slot, const juce::MemoryBlock& cabData) = 0;
    /** A preset dump into a preset location (127, 127: the edit buffer). */
    virtual bool PastePreset (int bank, int preset, const juce::MemoryBlock& dump) = 0;
    virtual bool IsDownloadBusy() = 0;
    /** Into the NAM scratch pad. */
    virtual bool InstallNamModel (const NAM_MODEL_RECORD& record) = 0;
    virtual bool InstallNamDump (const juce::MemoryBlock& dump) = 0;
    /** The metadata the current NAM slot shows. */
    virtual void SetNamSlot (const NAM_SLOT_INFO& info) = 0;
    /** The device's events, each told in order; null without a device. */
    virtual DeviceEvents* GetEvents() { return nullptr; }
};

/** The device manager in the window's role; the transfer mode goes out through the
    window's own comm. Both outlive it. */
class RackholdDialogDeviceForManager final : public RackholdDialogDevice
{
public:
    RackholdDialogDeviceForManager (Era3DeviceManager& manager, Vort3ComponentComm& comm, MidiProcessing* transport)
        : m_manager (manager), m_comm (comm), m_transport (transport) {}

    bool GetDeviceInfo (DEVICE_INFO& info, DEVICE_CAPS& caps) override;
    bool ArePortsOpen() override;
    void GetPresetNames (juce::StringArray& names) override;
    bool GetPresetStatus (PRESET_STATUS& status) override;
    void GetUserCabBanks (bool plenix, juce::Array<int32_t>& banks) override;
    int GetCabBankNames (int bank, juce::StringArray& names, juce::Array<int32_t>& kinds,
                         juce::Array<int16_t>& ids) override;
    void GetNamSlots (juce::Array<NAM_SLOT_INFO>& slots) override;
    int GetNamSlotCount() override;
    bool GetNamSlot (int slot, NAM_SLOT_INFO& out) override;
    bool HasPlenixCabBank() override;
    bool IsNamSupported() override;
    bool CanInstallNamModels() override;
    void EnablePolling (bool on) override;
    void ChangePreset (int preset) override;
    void RefreshPresetNames() override;
    void RefreshNamModels() override;
    void SetTransferMode (bool on) override;
    bool GetScratchpadCabBank (int32_t& bank) override;
    bool ImportUserCab (int bank, int slot, const juce::MemoryBlock& cabData) override;
    bool PastePreset (int bank, int preset, const juce::MemoryBlock& dump) override;
    bool IsDownloadBusy() override;
    bool InstallNamModel (const NAM_MODEL_RECORD& record) override;
    bool InstallNamDump (const juce::MemoryBlock& dump) override;
    void SetNamSlot (const NAM_SLOT_INFO& info) override;
    DeviceEvents* GetEvents() override;

private:
    Era3DeviceManager& m_manager;
    Vort3ComponentComm& m_comm;
    MidiProcessing* m_transport;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (RackholdDialogDeviceForManager)
};

/** Whether the firmware knows the transfer mode: model 16 above 1.13, or model 18. */
bool HasTransferMode (const DEVICE_INFO& info);
