#pragma once

#include "device/manager/Era3DeviceManager.h"

#include <mutex>

class MidiProcessing;

/** The device manager of the live model family (model byte 0x10): which features the
    connected firmware has, its cab banks and their names, the block commands that
    depend on the firmware and the thread class of its jobs. Every answer is worked out
    on each call from the identity and limits the base holds, so a new firmware reply
    changes them all at once. The singleton container makes the one instance; the
    message thread uses it, and the job threads ask it the questions of
    DeviceJobQueries while they run. */
class Vort3DeviceManager : public Era3DeviceManager,
                           public DeviceJobQueries
{
public:
    /** The job threads talk to the transport directly; it may be null (no jobs). */
    explicit Vort3DeviceManager (const DEVICE_MANAGER_SERVICES& services, MidiProcessing* jobTransport = nullptr);
    ~Vort3DeviceManager() override;

    void RequestBlockRefresh (uint16_t blockId) override;
    void SoftResetAmpChannel (uint16_t blockId) override;
    bool SupportsBlockSets() override;
    bool GetTunerParam (uint16_t& effectId, uint16_t& paramId) override;
    bool GetPedlSwitchParams (uint16_t& effectA, uint16_t& paramA, uint16_t& effectB, uint16_t& paramB) override;
    bool SupportsLayoutLinkView (juce::String& message) override;
    bool GetPedlValueName (int category, int function, int valueIndex, juce::String& text) override;
    const PEDL_CATEGORY* GetPedlCategory (int category) override;
    bool SupportsSceneManager (juce::String& message) override;
    bool SupportsSceneSwap (juce::String& message) override;
    bool SupportsPerformanceView (juce::String& message) override;
    bool HasThirdUserCabBank() override;
    bool SupportsPlenixScratchpad() override;
    bool HasExtendedLegacyBank() override;
    bool SupportsDeviceName() override;
    bool SupportsCabRenameOnWrite() override;
    bool SupportsPresetBundles (juce::String& message) override;
    bool SupportsSetLists (juce::String& message) override;
    bool SupportsDynamicDistortion() override;
    bool SupportsCabSlotNames() override;
    bool SupportsNamPlayer() override;
    int GetNamSlotCount() override;
    int GetNamScratchSlot() override;
    bool GetMinUsbFirmwareForNamCapture (int& major, int& minor) override;
    bool SupportsAmpSoftReset() override;
    bool GetEditorRefreshParam (uint16_t& effectId, uint16_t& paramId) override;
    bool IsFirmwareAbove30() override;
    bool SupportsMetronome() override;
    bool GetNamCaptureParam (uint16_t& paramId) override;
    bool GetPedlExtraParam (uint16_t& paramId) override;
    bool HasUserCabNameLists() override;
    bool GetCabName (int bank, int index, juce::String& name, int32_t& code) override;
    int GetCabBankNames (int bank, juce::StringArray& names, juce::Array<int32_t>& codes,
                         juce::Array<int16_t>& slotIds) override;
    bool GetCabBankName (int bank, bool shortName, juce::String& text) override;
    bool IsWritableCabBank (int bank) override;
    bool IsUserCabBank (int bank) override;
    bool IsScratchpadBank (int bank) override;
    bool IsPlenixBank (int bank) override;
    bool CanClearCabSlots() override;
    void GetWritableCabBanks (bool withUserBanks, bool withThirdBank, bool withScratchpad,
                              juce::Array<int32_t>& banks) override;
    void SetCabName (int bank, int index, const juce::String& name, int32_t code) override;
    int FindEmptyCabSlot (int bank, int firstIndex) override;
    int ConvertCabCode (int rawValue) override;
    bool ConvertCabIr (int bank, int slot, const juce::MemoryBlock& ir, bool updateName,
                       juce::MemoryBlock& sysex) override;
    bool ExportUserCab (int bank, int slot, OpCompletion done = {}) override;
    std::unique_ptr<DeviceManagerThread> CreatePollingThread (const DEVICE_INFO& info,
                                                              const juce::String& name) override;
    void UpdateBlockAvailability() override;
    bool OnDeviceLimitsReply (SysExTransaction* transaction) override;
    void DispatchReply() override;
    bool SupportsNamModels() { return SupportsNamPlayer(); }

    // The NAM interface's questions.
    bool IsNamSupported();
    int GetUserCabBank3Size();
    bool CanInstallNamModels() override { return SupportsNamPlayer(); }

    bool KnowsCabBanks() override { return true; }
    bool HasTwoUserCabBanks() override;
    bool LinkViewsSupported() override
    {
        juce::String message;
        return SupportsLayoutLinkView (message);
    }
    bool GetDeviceLimits (DEVICE_CAPS& out) const override { return Era3DeviceManager::GetDeviceLimits (out); }
    bool GetCurrentPreset (int32_t& preset) const override { return Era3DeviceManager::GetCurrentPreset (preset); }

private:
    /** Valid identity and limits, and the firmware at least major.minor (beta bit cleared). */
    bool AtLeast (uint32_t major, uint32_t minor) const;
    bool IsIdentified() const { return m_identity.IsIdentified(); }
    /** One copy of the identity, for answers that read several of its fields; false
        unless version and limits are both valid. */
    bool GetIdentified (IDENTITY_RECORDS& out) const
    {
        out = m_identity.Get();
        return out.infoValid && out.capsValid;
    }
    bool Gate (uint32_t major, uint32_t minor, const char* version, const char* feature, juce::String& message) const;
    /** The catalogue list of a value-list bank; 0 for bank 5 and banks without one. */
    uint16_t CabListOfBank (int bank);

    MidiProcessing* m_jobTransport = nullptr;
    std::recursive_mutex m_cabNameLock;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Vort3DeviceManager)
};
