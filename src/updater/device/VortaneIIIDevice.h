#pragma once

#include "device/link/ParamMessageCodec.h"
#include "updater/device/VortaneIIIBackupPlan.h"
#include "updater/device/firmletDevice.h"

/** The firmware updater's description of the Vortane III (model 0x10): which files it
    takes, how banks are renumbered for it, its backup plan and its preset numbering
    offset. The updater's host owns it; message thread. */
class VortaneIIIDevice final : public firmletDevice
{
public:
    VortaneIIIDevice();
    ~VortaneIIIDevice() override = default;

    bool BuildTransferModeMessage (bool on, juce::MidiMessage& out) const override;
    bool BuildPresetOffsetQuery (juce::MidiMessage& out) const override;
    void HandleReply (const SysExTransaction& finished) override;
    void UpdateDeviceInfo (uint8_t model, const DEVICE_INFO& info, const DEVICE_CAPS& caps) override;
    FILE_TYPE ClassifyFile (const juce::MemoryBlock& image, juce::String& message) override;
    void GetFollowUpText (juce::String& out) const override;
    bool PlanSend (const juce::String& itemName, const juce::MemoryBlock& image, SEND_PLAN& plan,
                   firmletSendSheets& sheets) override;

    void BuildBackupPlan (BACKUP_SELECTION selection) override;
    std::unique_ptr<SysExTransaction> NextBackupTransaction (juce::String& namePrefix, juce::String& fileName,
                                                             juce::String& progressText, double& progress,
                                                             bool& fileComplete) override;
    const VortaneIIIBackupPlan& GetBackupPlan() const { return m_backupPlan; }

    /** A copy of the image whose preset headers of the connected model count up from
        firstPreset. False, `out` empty, when a header is cut short or not of the
        expected size: such a file is not valid. */
    bool RenumberPresetBank (const juce::MemoryBlock& image, int32_t firstPreset, juce::MemoryBlock& out) const;
    /** Every cab of the image re-encoded for the device at bankCode x 1024 + its index;
        the cabs that could not be converted are left out and counted in `failureText`.
        True only when all converted. */
    bool ConvertCabBank (const juce::MemoryBlock& image, int32_t bankCode, juce::MemoryBlock& out,
                         juce::String& failureText) const;
    /** A copy of the image's NAM dumps for the connected model, slots counting up from
        firstSlot. False, `out` empty, without NAM slots or when the image is not whole
        NAM dumps end to end. */
    bool RenumberNamBank (const juce::MemoryBlock& image, int32_t firstSlot, juce::MemoryBlock& out) const;

    // What the last UpdateDeviceInfo found.
    bool IsRevision2() const { return m_revision2; }
    bool HasPlenixBank() const { return m_hasPlenixBank; }
    bool SupportsPlenix() const { return m_supportsPlenix; }
    bool SupportsSpherova() const { return m_supportsSpherova; }
    bool SupportsNam() const { return m_supportsNam; }
    bool HasSecondCabBank() const { return m_secondCabBank; }
    int32_t GetNamSlots() const { return m_namSlots; }

    const juce::StringArray& GetPresetBanks4() const { return m_presetBanks4; }
    const juce::StringArray& GetPresetBanks8() const { return m_presetBanks8; }
    const juce::StringArray& GetUserCabBanks() const { return m_userCabBanks; }
    const juce::StringArray& GetPlenixCabBanks() const { return m_plenixCabBanks; }
    const juce::StringArray& GetNamBanks() const { return m_namBanks; }
    const juce::StringArray& GetCabBankTargets() const { return m_cabBankTargets; }
    const juce::StringArray& GetPlenixBankTargets() const { return m_plenixBankTargets; }
    DLG_CAB_DATA& GetCabChoice() { return m_cabChoice; }

private:
    /** The connected model's table name and its hardware revision, as refusals name it. */
    juce::String GetDeviceName() const;
    /** Classification of an image with no cab headers, before the model check. */
    FILE_TYPE ClassifyContent (const juce::String& name, juce::String& message, bool& refused) const;
    BACKUP_DEVICE GetBackupDevice() const;
    /** "Warning!\n\nIf you continue, you will permanently overwrite N<unit>Vortane III." */
    juce::String MakeOverwriteWarning (int32_t count, const juce::String& unitPhrase) const;

    juce::StringArray m_presetBanks4, m_presetBanks8;
    juce::StringArray m_userCabBanks, m_plenixCabBanks, m_namBanks;
    juce::StringArray m_cabBankTargets, m_plenixBankTargets;
    DLG_CAB_DATA m_cabChoice;
    mutable ParamMessageCodec m_codec;
    VortaneIIIBackupPlan m_backupPlan;

    bool m_revision2 = false;
    bool m_hasPlenixBank = false;
    bool m_supportsPlenix = false;
    bool m_supportsSpherova = false;
    bool m_supportsNam = false;
    bool m_secondCabBank = false;
    int32_t m_namSlots = 0;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (VortaneIIIDevice)
};
